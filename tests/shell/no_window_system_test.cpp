// Without a window system the game program says there is no display and
// ends, instead of running on SDL's off-screen driver where nobody sees it.

#include <gmock/gmock.h>

#include <filesystem>

#include "shell_fixture.h"
#include "support/game_process.h"

namespace {
using NoWindowSystemTest = ShellTest;
using ::testing::HasSubstr;

constexpr int kSecondsToEnd = 30;  // far more than a refused start needs

TEST_F(NoWindowSystemTest, TheGameEndsWithAReasonInsteadOfPlayingUnseen) {
  // SDL would open a console display through the kernel's driver there.
  if (std::filesystem::exists("/dev/dri")) GTEST_SKIP() << "this machine has a console display";
  GameProcess game(GAME_PROGRAM, user.path().string(), {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
  ASSERT_TRUE(game.waitForEnd(kSecondsToEnd)) << "the game ran on without a display";
  EXPECT_EQ(game.status(), 1);
  const std::string err = game.standardError();
  EXPECT_THAT(err, HasSubstr("No display could be opened"));
}

}  // namespace
