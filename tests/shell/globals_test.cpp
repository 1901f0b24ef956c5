// Globals.closeTheGame and the save file it writes.

#include <algorithm>
#include <filesystem>

#include "logic/game_logic.h"
#include "platform/gfx.h"
#include "shell/globals.h"
#include "state/profile.h"
#include "state/settings.h"
#include "shell_fixture.h"

namespace {
class GlobalsTest : public ShellTest {
protected:
  void SetUp() override {
    ShellTest::SetUp();
    gGlobalsMain = std::make_shared<Globals>();
    gGlobalsMain->nou();
    gSettings->loadSettings();
    gfx_open_display(1280, 768, 0, 60, 0);
    gProfile->createNewProfile("Anna");
    gGameLogic->createNewGame();  // a model that loads again
    printed.clear();
  }
  // closeTheGame ends by throwing ExitRequested, and this turns the throw into its status. A
  // result of -1 means the call returned without asking to exit.
  int closeStatus() {
    try {
      Globals::GetInstance()->closeTheGame();
    } catch (const ExitRequested& e) {
      return e.status;
    }
    return -1;
  }
};

TEST_F(GlobalsTest, ClosingTheGameSavesAndEndsWithStatusZero) {
  // A nonzero auto-save counter lets the test check that closing resets it to 0.
  gAutoSaveTicks = 42;
  EXPECT_EQ(closeStatus(), 0);
  EXPECT_TRUE(std::filesystem::is_regular_file(userFolder() + "/saveAnna.bmo"));
  EXPECT_EQ(printed, (std::vector<std::string>{"saving...", "game saved"}));
  EXPECT_EQ(gAutoSaveTicks, 0);
  // Closing also closes the display that SetUp opened.
  EXPECT_EQ(gfx_display_open(), 0);
}

TEST_F(GlobalsTest, ASaveThatFailsIsNotReportedAsSaved) {
  // Because a folder sits at the save path, the write fails. Closing still ends with status 0, but
  // it prints "saving..." without ever printing "game saved".
  std::filesystem::create_directories(userFolder() + "/saveAnna.bmo");  // a folder in the way
  EXPECT_EQ(closeStatus(), 0);
  EXPECT_EQ(printed.front(), "saving...");
  EXPECT_EQ(std::find(printed.begin(), printed.end(), "game saved"), printed.end());
}
}  // namespace
