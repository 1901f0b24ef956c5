/*
 * Starts the game program with posix_spawn under an environment built from the test's own, with
 * three variables forced and those named in unset removed. Its standard output goes to /dev/null
 * and its standard error to a file in the object's temporary folder. waitForEnd polls for the
 * child's end and records its exit status. kill and the destructor reap a child that still runs,
 * and pid_ of -1 marks that no child is left to wait for.
 */
#include "support/game_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <string_view>
#include <utility>
#include <stdexcept>
#include <thread>
#include <vector>

extern char** environ;

namespace {
constexpr const char* kErrorFile = "stderr.txt";
}  // namespace

GameProcess::GameProcess(const std::string& program, const std::string& userBase,
                         const std::vector<std::string>& unset) {
  // The test's own environment, with these in place of its values.
  const std::pair<std::string, std::string> set[] = {
      {"XDG_DATA_HOME", userBase}, {"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"}};
  // True when the "NAME=value" entry starts with exactly name followed by '=', so "HOME" does not
  // match "HOMEDIR=x".
  const auto named = [](std::string_view variable, const std::string& name) {
    return variable.rfind(name + "=", 0) == 0;
  };
  const auto isUnset = [&](std::string_view variable) {
    return std::any_of(unset.begin(), unset.end(), [&](const std::string& name) { return named(variable, name); });
  };
  std::vector<std::string> variables;
  // A forced variable is dropped when it is also in unset, so listing SDL_VIDEODRIVER leaves the
  // program to its own drivers. isUnset gets "NAME=" so that the prefix test applies.
  for (const auto& [name, value] : set)
    if (!isUnset(name + "=")) variables.push_back(name + "=" + value);
  // Inherited entries are kept unless they are unset or forced, so each forced name appears at
  // most once.
  for (char** e = environ; *e; ++e) {
    const std::string_view variable = *e;
    if (!isUnset(variable) &&
        std::none_of(std::begin(set), std::end(set), [&](const auto& s) { return named(variable, s.first); }))
      variables.emplace_back(variable);
  }
  // envp points into the buffers of variables, which must stay unchanged until posix_spawn has
  // copied them.
  std::vector<char*> envp;
  for (std::string& v : variables) envp.push_back(v.data());
  envp.push_back(nullptr);
  const std::string errors = dir_.file(kErrorFile);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The file actions run in the child before the program starts, so the test's own standard output
  // and standard error are untouched.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::string path = program;
  char* argv[] = {path.data(), nullptr};
  // argv[0] is the program path. posix_spawn, unlike posix_spawnp, uses program as given, without
  // a PATH search.
  const int failed = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // The file actions are destroyed before this check, so a failed start leaks nothing.
  if (failed != 0) throw std::runtime_error("cannot start " + program);
}

GameProcess::~GameProcess() { kill(); }

bool GameProcess::waitForEnd(int seconds) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (pid_ > 0) {
    int raw = 0;
    // With WNOHANG, waitpid returns at once while the child runs, and the loop rechecks every 10
    // ms until the deadline. An end by signal stores -1.
    if (waitpid(pid_, &raw, WNOHANG) == pid_) {
      pid_ = -1;
      status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
      return true;
    }
    if (std::chrono::steady_clock::now() >= until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // This return is reached only when no child was left at the start, which counts as ended.
  return true;
}

void GameProcess::kill() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  int raw = 0;
  // The blocking wait reaps the killed child so it does not linger as a zombie; status_ is left
  // unchanged.
  waitpid(pid_, &raw, 0);
  pid_ = -1;
}

// Reads the file the child writes to, which also works while the child still runs.
std::string GameProcess::standardError() const { return dir_.read(kErrorFile); }
