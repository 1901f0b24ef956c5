// The game's path rules: Windows separators, the game folder, and file names
// matched without regard to ASCII case.
#include "platform/files.h"

#include "platform/text.h"

#include <dirent.h>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

std::string& gameFolder() {
  static std::string folder;
  return folder;
}

bool exists(const std::string& path) {
  struct stat st {};
  return lstat(path.c_str(), &st) == 0;
}

// "\" -> "/", runs of "/" collapsed, no trailing "/" (except the root).
std::string normalise(const std::string& path) {
  std::string out;
  out.reserve(path.size());
  for (char c : path) {
    if (c == '\\') c = '/';
    if (c == '/' && !out.empty() && out.back() == '/') continue;
    out.push_back(c);
  }
  if (out.size() > 1 && out.back() == '/') out.pop_back();
  return out;
}

// The entry of `folder` whose name equals `name` without regard to ASCII
// case; the first in byte order when several do; empty when none does.
std::string findIgnoringCase(const std::string& folder, const std::string& name) {
  DIR* dir = opendir(folder.empty() ? "/" : folder.c_str());
  if (!dir) return {};
  std::string best;
  while (const dirent* e = readdir(dir)) {
    const std::string candidate = e->d_name;
    if (txt_equals_ignore_case(candidate, name) && (best.empty() || candidate < best)) best = candidate;
  }
  closedir(dir);
  return best;
}

}  // namespace

std::string io_game_folder() {
  if (!gameFolder().empty()) return gameFolder();
  char buf[PATH_MAX];
  return getcwd(buf, sizeof buf) ? std::string(buf) : std::string(".");
}

void io_set_game_folder(const std::string& folder) { gameFolder() = normalise(folder); }

// Sound: relative paths are the executable's folder, not the working folder
// the game was started in, so that the game finds its folder however it is
// started (a desktop launcher, another folder in a terminal).
void io_use_executable_folder() {
  char buf[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return;
  std::string exe(buf, static_cast<size_t>(n));
  const size_t slash = exe.rfind('/');
  const std::string folder = slash == 0 ? "/" : exe.substr(0, slash);
  io_set_game_folder(folder);
  // Libraries that open relative paths themselves see the same folder.
  if (chdir(folder.c_str()) != 0) return;
}

std::string io_resolve_path(const std::string& path) {
  std::string p = normalise(path);
  if (p.empty() || p.front() != '/') {
    std::string base = io_game_folder();
    if (base.empty() || base.front() != '/') {
      char cwd[PATH_MAX];
      base = std::string(getcwd(cwd, sizeof cwd) ? cwd : "") + "/" + base;
    }
    p = normalise(base + "/" + p);
  }
  if (exists(p)) return p;

  // Walk from the root: each missing component is matched without regard to
  // case; from the first one without any match the rest stays as written.
  std::string resolved;
  size_t from = 1;
  bool matching = true;
  while (from <= p.size()) {
    size_t to = p.find('/', from);
    if (to == std::string::npos) to = p.size();
    const std::string name = p.substr(from, to - from);
    from = to + 1;
    std::string next = resolved + "/" + name;
    if (matching && name != "." && name != ".." && !exists(next)) {
      const std::string match = findIgnoringCase(resolved, name);
      if (match.empty()) matching = false;
      else next = resolved + "/" + match;
    }
    resolved = std::move(next);
  }
  return resolved.empty() ? "/" : resolved;
}
