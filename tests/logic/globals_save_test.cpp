/*
 * Tests Globals::saveGame and loadGame against a temporary save folder. SetUp points gSettings at
 * that folder, creates the profile Anna and a new game in gGameLogic, and routes printed lines
 * into log. Saves go to the profile's file, saveAnna.bmo. A success sets gAutoSaveTicks to 0, and
 * a failure prints exactly one line naming the path and the reason.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "logic/game_save.h"
#include "platform/log.h"
#include "shell/globals.h"
#include "state/game_globals.h"
#include "state/profile.h"
#include "state/settings.h"
#include "support/temp_dir.h"

namespace {

class GlobalsSave : public ::testing::Test {
protected:
  void SetUp() override {
    gSettings = std::make_shared<TSettings>();
    gSettings->saveDataFolder = dir.path().string();
    gProfile = std::make_shared<TProfile>();
    gProfile->createNewProfile("Anna");
    gGameLogic = std::make_shared<TGameLogic>();
    gGameLogic->createNewGame();
    // Every printed line lands in log, so each test can check exactly what a save or load
    // reported.
    io_set_print_capture([this](const std::string& line) { log.push_back(line); });
  }
  void TearDown() override {
    // The capture lambda refers to this fixture's log, so it is removed before the fixture goes
    // away and the shared globals are released.
    io_set_print_capture({});
    gSettings.reset();
    gProfile.reset();
    gGameLogic.reset();
  }

  TempDir dir;
  Globals globals;
  std::vector<std::string> log;
};

}  // namespace

// The file must hold exactly gameLogicToSaveText of the model. Loading into a replaced, empty
// model then restores an equal model, and neither call prints anything.
TEST_F(GlobalsSave, SavesToTheProfilesFileAndLoadsItBack) {
  gGameLogic->logicFlag[3] = 7;
  gAutoSaveTicks = 12;
  ASSERT_TRUE(globals.saveGame());
  EXPECT_EQ(gAutoSaveTicks, 0);
  EXPECT_EQ(dir.read("saveAnna.bmo"), gameLogicToSaveText(*gGameLogic));
  const TGameLogic saved = *gGameLogic;
  gGameLogic = std::make_shared<TGameLogic>();
  gAutoSaveTicks = 5;
  ASSERT_TRUE(globals.loadGame());
  EXPECT_EQ(gAutoSaveTicks, 0);
  EXPECT_TRUE(*gGameLogic == saved);
  EXPECT_TRUE(log.empty());
}

// With no file, loadGame returns false and gGameLogic still points to the same object, not to a
// new default model.
TEST_F(GlobalsSave, MissingSaveKeepsTheModelAndSaysWhy) {
  const auto before = gGameLogic;
  EXPECT_FALSE(globals.loadGame());
  EXPECT_EQ(gGameLogic, before);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0], "save file not loaded: " + dir.file("saveAnna.bmo") + ": no save file");
}

// A truncated save is refused as not well-formed XML, and the file on disk stays byte for byte as
// written.
TEST_F(GlobalsSave, DamagedSaveKeepsTheModelAndTheFile) {
  dir.write("saveAnna.bmo", "<?xml version=\"1.0\"?>\n<bmo ver=\"5\"><TGameLogic ref=\"000001\">");
  const auto before = gGameLogic;
  EXPECT_FALSE(globals.loadGame());
  EXPECT_EQ(gGameLogic, before);
  EXPECT_EQ(dir.read("saveAnna.bmo"), "<?xml version=\"1.0\"?>\n<bmo ver=\"5\"><TGameLogic ref=\"000001\">");
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0], "save file not loaded: " + dir.file("saveAnna.bmo") + ": not well-formed XML");
}

// A folder at the save path makes the write fail. Only the message prefix is compared, because the
// rest is the file system's own error text.
TEST_F(GlobalsSave, FailedSaveIsReported) {
  std::filesystem::create_directories(dir.file("saveAnna.bmo"));  // a folder where the save goes
  EXPECT_FALSE(globals.saveGame());
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].rfind("game not saved: " + dir.file("saveAnna.bmo") + ": ", 0), 0u);
}
