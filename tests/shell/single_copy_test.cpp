// One running copy of the game on a per-user folder: a second copy started
// beside it (the game program itself) opens no game, says why and leaves the
// folder as it was, while the first plays on; a killed copy's lock goes with
// it.

#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <thread>

#include "platform/gfx.h"
#include "shell/frame_loop.h"
#include "shell_fixture.h"
#include "state/settings.h"
#include "support/game_process.h"

namespace {
namespace fs = std::filesystem;
using SingleCopyTest = ShellTest;

constexpr const char* kAlreadyRunning = "Glimmerhold läuft bereits. Ein zweites Spiel kann nicht gestartet werden.\n";
// Far more than a refused start needs, even on a busy machine.
constexpr int kSecondsToEnd = 30;

// Every file and folder below `folder` with its bytes and modification time.
std::map<std::string, std::string> filesBelow(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = fs::relative(entry.path(), folder).string();
    const std::string time = std::to_string(fs::last_write_time(entry.path()).time_since_epoch().count());
    std::string bytes;
    if (entry.is_regular_file()) io_read_whole_file(entry.path().string(), bytes, INT32_MAX);
    files[name] = time + ":" + bytes;
  }
  return files;
}

// Waits until the file exists, at most kSecondsToEnd.
bool appears(const std::string& path) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(kSecondsToEnd);
  while (!fs::exists(path)) {
    if (std::chrono::steady_clock::now() >= until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

TEST_F(SingleCopyTest, ASecondCopyEndsWithAMessageAndWritesNothingWhileTheFirstPlaysOn) {
  startGame();  // the first copy
  user.write("TesmarGames/Glimmerhold/profiles.txt", "Anna\r\n");
  // What start-up's clean-up would delete: it may be the first copy's write.
  user.write("TesmarGames/Glimmerhold/saveAnna.bmo.tmp-a1b2c3", "half a save");
  const std::map<std::string, std::string> before = filesBelow(user.path());

  for (int copy = 2; copy <= 3; ++copy) {
    SCOPED_TRACE(copy);
    GameProcess another(GAME_PROGRAM, user.path().string());
    ASSERT_TRUE(another.waitForEnd(kSecondsToEnd)) << "a second game was opened";
    EXPECT_EQ(another.status(), 1);
    EXPECT_THAT(another.standardError(), testing::EndsWith(kAlreadyRunning));
    EXPECT_EQ(filesBelow(user.path()), before);
  }

  // The first copy plays on and writes its folder, and the lock adds no file.
  runFrame();
  EXPECT_EQ(gfx_display_open(), 1);
  gSettings->audioVolumeMusic = 3;
  EXPECT_TRUE(gSettings->saveSettings());
  EXPECT_EQ(settingsBytes(), "1\r\n3\r\n6\r\n");
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(userFolder()))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"profiles.txt", "saveAnna.bmo.tmp-a1b2c3", "settings.txt"}));
}

TEST_F(SingleCopyTest, StartUpBesideARunningCopyEndsBeforeAnyWindowAndAKilledCopyBlocksNothing) {
  GameProcess first(GAME_PROGRAM, user.path().string());
  // A first start writes its settings once it holds the new folder.
  ASSERT_TRUE(appears(userFolder() + "/settings.txt")) << first.standardError();
  user.write("TesmarGames/Glimmerhold/saveAnna.bmo.tmp-a1b2c3", "half a save");

  const Ending refused = startGameToItsEnd();
  EXPECT_EQ(refused.status, 1);
  EXPECT_THAT(refused.err, testing::EndsWith(kAlreadyRunning));
  EXPECT_TRUE(headless_display_events().empty()) << "no window";
  EXPECT_TRUE(fs::exists(userFolder() + "/saveAnna.bmo.tmp-a1b2c3"));
  EXPECT_FALSE(first.waitForEnd(0)) << "the first copy plays on";

  first.kill();
  resetGameGlobals();
  headless_init();
  const Ending started = startGameToItsEnd();
  EXPECT_EQ(started.status, 0) << started.err;
  EXPECT_EQ(gfx_display_open(), 1);
  EXPECT_FALSE(fs::exists(userFolder() + "/saveAnna.bmo.tmp-a1b2c3")) << "the clean-up ran";
}
}  // namespace
