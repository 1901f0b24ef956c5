// Saving survives being killed: a child process saves the game in a loop
// through the game's own save writer and is killed with SIGKILL at a random
// (seeded) moment, again and again. After every kill the save reads back as
// the last model the child finished saving or the one it was writing, and a
// temporary file left behind is neither read as the save nor kept by the
// start-up clean-up.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "logic/game_logic.h"
#include "logic/game_save.h"
#include "platform/log.h"
#include "state/game_globals.h"
#include "state/profile.h"
#include "state/save_game.h"
#include "state/settings.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

constexpr int kKills = 200;
constexpr int kMaxDelayMicroseconds = 20000;

// The model of save number `k`: a new game with k in two flags.
TGameLogic modelNumber(int32_t k) {
  TGameLogic model;
  model.createNewGame();
  model.logicFlag[0] = k;
  model.logicFlag[1] = k * 7;
  return model;
}

// The save number of a model of modelNumber(), or -1 for any other model.
int32_t numberOf(const TGameLogic& model) {
  const int32_t k = model.logicFlag.empty() ? -1 : model.logicFlag[0];
  return k >= 0 && model == modelNumber(k) ? k : -1;
}

class SaveCrash : public ::testing::Test {
protected:
  void SetUp() override {
    gSettings = std::make_shared<TSettings>();
    gSettings->saveDataFolder = dir.path().string();
    gProfile = std::make_shared<TProfile>();
    gProfile->createNewProfile("Anna");
    gGameLogic = std::make_shared<TGameLogic>();
    io_set_print_capture([this](const std::string& line) { log.push_back(line); });
  }
  void TearDown() override {
    io_set_print_capture({});
    gSettings.reset();
    gProfile.reset();
    gGameLogic.reset();
  }

  std::string savePath() const { return gSettings->saveFilePath("Anna"); }

  // The files of the folder other than the save and the settings.
  std::vector<std::string> strayFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.path())) {
      const std::string name = entry.path().filename().string();
      if (name != "saveAnna.bmo" && name != "settings.txt") names.push_back(name);
    }
    return names;
  }

  // Saves models from number `from` on in a child process, writing each
  // number to `pipe` once its save has returned; never returns.
  [[noreturn]] static void saveForever(int32_t from, int pipe) {
    for (int32_t k = from;; ++k) {
      *gGameLogic = modelNumber(k);
      if (!saveCurrentGame()) _exit(3);
      if (::write(pipe, &k, sizeof k) != sizeof k) _exit(4);
    }
  }

  TempDir dir;
  std::vector<std::string> log;
};

TEST_F(SaveCrash, AKilledSaveLeavesTheOldOrTheNewModelAndNoStrayFile) {
  *gGameLogic = modelNumber(0);
  ASSERT_TRUE(saveCurrentGame());
  int32_t saved = 0;
  std::mt19937 random(22);
  std::uniform_int_distribution<int> delay(0, kMaxDelayMicroseconds);
  int straysLeft = 0;

  for (int round = 0; round < kKills; ++round) {
    int fds[2];
    ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(fds[0]);
      saveForever(saved + 1, fds[1]);
    }
    ::close(fds[1]);
    // The kill comes at a random moment after the child's first save, so
    // that it falls anywhere in the saves that follow.
    int32_t finished = saved;  // the last number whose save had returned
    int32_t k = 0;
    ASSERT_EQ(::read(fds[0], &k, sizeof k), static_cast<ssize_t>(sizeof k)) << "the child saved nothing";
    finished = k;
    std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the saving child ended by itself: " << status;

    ssize_t n = 0;
    while ((n = ::read(fds[0], &k, sizeof k)) == sizeof k) finished = k;
    ::close(fds[0]);
    ASSERT_EQ(n, 0) << "a number was half-written to the pipe";

    const TGameLoadResult load = loadGameLogicFile(savePath());
    ASSERT_NE(load.model, nullptr) << "round " << round << ": " << load.reason;
    const int32_t found = numberOf(*load.model);
    ASSERT_TRUE(found == finished || found == finished + 1)
        << "round " << round << ": save " << found << " after save " << finished << " had returned";
    saved = found;

    const std::vector<std::string> strays = strayFiles();
    ASSERT_LE(strays.size(), 1u) << "round " << round;
    if (strays.empty()) continue;
    ++straysLeft;
    EXPECT_TRUE(strays[0].starts_with("saveAnna.bmo.tmp-")) << strays[0];
    gSettings->loadSettings();  // the start-up clean-up
    EXPECT_TRUE(strayFiles().empty()) << "round " << round << ": " << strays[0] << " kept";
    const TGameLoadResult again = loadGameLogicFile(savePath());
    ASSERT_NE(again.model, nullptr) << again.reason;
    EXPECT_EQ(numberOf(*again.model), saved);
  }
  std::printf("%d kills, %d saves finished, %d temporary files left behind\n", kKills, saved, straysLeft);
}

// A temporary file beside the save (what a kill during its write leaves) is
// never read in its place, even when it holds a newer complete model, and
// the start-up clean-up removes it without touching the save.
TEST_F(SaveCrash, AStrayTemporaryFileIsNeverTakenForTheSave) {
  *gGameLogic = modelNumber(5);
  ASSERT_TRUE(saveCurrentGame());
  const std::string newer = gameLogicToSaveText(modelNumber(6));
  const struct {
    const char* name;
    std::string bytes;
  } strays[] = {
      {"saveAnna.bmo.tmp-Ab3dE9", newer},
      {"saveAnna.bmo.tmp-000000", newer.substr(0, newer.size() / 2)},
      {"settings.txt.tmp-xYz123", "0\r\n"},
  };
  for (const auto& stray : strays) dir.write(stray.name, stray.bytes);

  TGameLoadResult load = loadGameLogicFile(savePath());
  ASSERT_NE(load.model, nullptr) << load.reason;
  EXPECT_EQ(numberOf(*load.model), 5);

  gSettings->loadSettings();
  EXPECT_TRUE(strayFiles().empty());
  load = loadGameLogicFile(savePath());
  ASSERT_NE(load.model, nullptr) << load.reason;
  EXPECT_EQ(numberOf(*load.model), 5);
}

}  // namespace
