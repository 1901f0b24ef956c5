/*
 * Tests of the save file functions: saveGameLogicFile writes exactly the text gameLogicToSaveText
 * gives, and loadGameLogicFile reads it back to an equal model or returns a reason. Missing,
 * folder, truncated and oversized files are refused, and loading never changes the file on disk.
 * setAsideSaveFile renames an unreadable save to the first free ".bad" name, and a failed or
 * killed save still leaves a readable old or new file. Each test works in its own TempDir.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "logic/game_save.h"
#include "persist/persist.h"
#include "platform/files.h"
#include "support/temp_dir.h"

namespace {

TGameLogic newGame() {
  TGameLogic g;
  g.createNewGame();
  return g;
}

// A model differing from newGame in many fields (every hint status 1, every item taken, location
// 40), so its save text differs from a new game's.
TGameLogic laterGame() {
  TGameLogic g = newGame();
  for (THintSystem& h : g.logicHint) h.status = 1;
  for (TInventoryObject& item : g.InvetoryObject) item.taken = 1;
  g.currentSceneID = 40;
  return g;
}

}  // namespace

// The second save over the same path replaces the first, and the loaded model equals a new game in
// every field.
TEST(GameSaveFile, SaveAndLoadBack) {
  TempDir dir;
  const std::string path = dir.file("saveAnna.bmo");
  std::string error;
  ASSERT_TRUE(saveGameLogicFile(laterGame(), path, &error)) << error;
  EXPECT_EQ(dir.read("saveAnna.bmo"), gameLogicToSaveText(laterGame()));
  ASSERT_TRUE(saveGameLogicFile(newGame(), path, &error)) << error;
  const TGameLoadResult result = loadGameLogicFile(path);
  ASSERT_TRUE(result.model) << result.reason;
  EXPECT_TRUE(*result.model == newGame());
}

// A folder at the save path gives the same reason as no file at all.
TEST(GameSaveFile, MissingFileAndFolderAreNoSave) {
  TempDir dir;
  EXPECT_EQ(loadGameLogicFile(dir.file("saveNobody.bmo")).reason, "no save file");
  std::filesystem::create_directory(dir.file("saveFolder.bmo"));
  EXPECT_EQ(loadGameLogicFile(dir.file("saveFolder.bmo")).reason, "no save file");
}

// The first 5000 characters of a save do not load, and a failed load leaves the file byte for byte
// as it was; setting it aside takes a separate call.
TEST(GameSaveFile, RefusedSaveIsLeftUntouched) {
  TempDir dir;
  const std::string damaged = gameLogicToSaveText(newGame()).substr(0, 5000);
  dir.write("saveAnna.bmo", damaged);
  EXPECT_FALSE(loadGameLogicFile(dir.file("saveAnna.bmo")).model);
  EXPECT_EQ(dir.read("saveAnna.bmo"), damaged);
}

// The size is checked before any parsing: kPersistMaxDocumentBytes + 1 spaces are refused, and so
// is 1 MiB + 1, so the cap is at most 1 MiB.
TEST(GameSaveFile, OversizedFileIsRefusedUnread) {
  TempDir dir;
  dir.write("saveBig.bmo", std::string(kPersistMaxDocumentBytes + 1, ' '));
  EXPECT_EQ(loadGameLogicFile(dir.file("saveBig.bmo")).reason, "document too large");
  // The cap of the level files, 1 MiB.
  dir.write("saveBig.bmo", std::string((1u << 20) + 1, ' '));
  EXPECT_EQ(loadGameLogicFile(dir.file("saveBig.bmo")).reason, "document too large");
}

// The file moves to path + ".bad" and the new path is reported; a second call finds no file,
// succeeds and reports an empty path.
TEST(GameSaveFile, UnreadableSaveIsSetAside) {
  TempDir dir;
  const std::string path = dir.file("saveAnna.bmo");
  dir.write("saveAnna.bmo", "damaged");
  std::string aside;
  std::string error;
  ASSERT_TRUE(setAsideSaveFile(path, &aside, &error)) << error;
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_EQ(aside, path + ".bad");
  EXPECT_EQ(dir.read("saveAnna.bmo.bad"), "damaged");
  aside.clear();
  EXPECT_TRUE(setAsideSaveFile(path, &aside, &error));  // nothing there: nothing to do
  EXPECT_EQ(aside, "");
}

// Files set aside before are never replaced: each new one takes the first
// free number, and a name taken in another case counts as taken.
TEST(GameSaveFile, ASetAsideSaveNeverReplacesAnOlderOne) {
  // name labels the round through SCOPED_TRACE; goesTo is where the damaged save must land. A name
  // differing only in case, as in "another case", still takes up ".bad", so the new file goes to
  // ".bad2".
  struct Case {
    const char* name;
    std::vector<std::string> before;  // files already set aside
    const char* goesTo;
  };
  for (const Case& c : {
           Case{"one before", {"saveAnna.bmo.bad"}, "saveAnna.bmo.bad2"},
           Case{"two before", {"saveAnna.bmo.bad", "saveAnna.bmo.bad2"}, "saveAnna.bmo.bad3"},
           Case{"a gap", {"saveAnna.bmo.bad", "saveAnna.bmo.bad3"}, "saveAnna.bmo.bad2"},
           Case{"another case", {"SAVEANNA.BMO.BAD"}, "saveAnna.bmo.bad2"},
       }) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    for (const std::string& older : c.before) dir.write(older, "older " + older);
    dir.write("saveAnna.bmo", "damaged");
    std::string aside;
    std::string error;
    ASSERT_TRUE(setAsideSaveFile(dir.file("saveAnna.bmo"), &aside, &error)) << error;
    EXPECT_EQ(aside, dir.file(c.goesTo));
    EXPECT_EQ(dir.read(c.goesTo), "damaged");
    for (const std::string& older : c.before) EXPECT_EQ(dir.read(older), "older " + older);
    EXPECT_FALSE(std::filesystem::exists(dir.file("saveAnna.bmo")));
  }
}

// The save into the missing folder fails with error text, and the existing save keeps its earlier
// bytes.
TEST(GameSaveFile, FailedSaveKeepsTheOldFile) {
  TempDir dir;
  const std::string path = dir.file("saveAnna.bmo");
  ASSERT_TRUE(saveGameLogicFile(newGame(), path, nullptr));
  const std::string before = dir.read("saveAnna.bmo");
  // A save into a folder that does not exist cannot succeed.
  std::string error;
  EXPECT_FALSE(saveGameLogicFile(laterGame(), dir.file("gone/saveAnna.bmo"), &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(dir.read("saveAnna.bmo"), before);
}

// A process killed at any moment of saving leaves the old or the new save.
// Half of the rounds kill a loop of whole saves; the other half a loop of the
// file replacement alone, so that kills also land inside writing and renaming.
TEST(GameSaveFile, KilledWhileSavingLeavesAReadableSave) {
  // Each round forks a child that saves in an endless loop, alternating the two models, so only
  // SIGKILL ends it. The parent waits 3000 + 613 * round microseconds, from 3 ms up to 17.099 ms
  // in round 23, so kills land at different moments, then reaps the child so nothing writes while
  // the file loads. Odd rounds replace the file with ready texts, even rounds run whole saves.
  TempDir dir;
  const std::string path = dir.file("saveAnna.bmo");
  const TGameLogic first = newGame();
  const TGameLogic second = laterGame();
  const std::string texts[2] = {gameLogicToSaveText(first), gameLogicToSaveText(second)};
  ASSERT_TRUE(saveGameLogicFile(first, path, nullptr));
  for (int round = 0; round < 24; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int i = 0;; ++i) {
        if (round % 2) {
          io_replace_file_atomically(path, texts[i % 2], nullptr);
        } else {
          saveGameLogicFile(i % 2 ? first : second, path, nullptr);
        }
      }
    }
    usleep(static_cast<useconds_t>(3000 + round * 613));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    const TGameLoadResult result = loadGameLogicFile(path);
    ASSERT_TRUE(result.model) << "round " << round << ": " << result.reason;
    // Either complete save is accepted, but never a mix or a truncated file.
    EXPECT_TRUE(*result.model == first || *result.model == second) << round;
  }
}
