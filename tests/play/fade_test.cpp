// Fades: their steps, the target loaded at full cover, refused targets, the
// cover drawn over the display, and minigame pictures dropped afterwards.

#include "play_fixture.h"
#include "minigames/front_door.h"
#include "minigames/minigame_table.h"
#include "support/png_writer.h"
#include "support/zip_writer.h"

namespace {
using FadeTest = PlayTest;

TEST_F(FadeTest, BlackCoversInFortyOneFramesAndGreysInAHundredAndOne) {
  struct Case {
    int32_t colour;
    int frames;
  };
  ASSERT_NO_FATAL_FAILURE(startNewGame());
  for (const Case& c : {Case{0, 41}, Case{255, 101}, Case{1, 101}}) {
    SCOPED_TRACE(c.colour);
    // Alternates between locations 1 and 7 so that each case fades to a location the game is not
    // already in; the first case goes from location 0 to 1.
    const int32_t target = gGameLogic->currentSceneID == 1 ? 7 : 1;
    ASSERT_EQ(requestFade(kFadeToLocation, target, c.colour), 1);
    EXPECT_EQ(gFadeAlpha, 0.0f);
    // Covering and uncovering take the same number of frames for a given colour: 41 for black, 101
    // for white and for colour 1.
    EXPECT_EQ(framesWhileFadeState(kFadeCovering), c.frames);
    // Loaded in the frame that reached full cover.
    EXPECT_EQ(gFadeState, kFadeUncovering);
    EXPECT_EQ(gFadeAlpha, 1.0f);
    EXPECT_EQ(gGameLogic->currentSceneID, target);
    EXPECT_EQ(gGame->myScene->sceneID, target);
    EXPECT_EQ(framesWhileFadeState(kFadeUncovering), c.frames);
    EXPECT_EQ(gFadeState, kFadeNone);
    EXPECT_EQ(gFadeAlpha, 0.0f);
  }
}

// A new request restarts a full 41-frame cover from alpha 0 and loads only the newest target. This
// holds whether it comes while covering (after 10 frames) or while uncovering (5 frames in).
TEST_F(FadeTest, ASecondRequestStartsTheCoverAgainWithTheNewTarget) {
  ASSERT_NO_FATAL_FAILURE(startNewGame());
  requestFade(kFadeToLocation, 1);
  frames(10);
  requestFade(kFadeToLocation, 7);  // while covering
  EXPECT_EQ(gFadeAlpha, 0.0f);
  EXPECT_EQ(framesWhileFadeState(kFadeCovering), 41);
  EXPECT_EQ(gGameLogic->currentSceneID, 7);
  frames(5);
  requestFade(kFadeToLocation, 1);  // while uncovering
  EXPECT_EQ(gFadeState, kFadeCovering);
  EXPECT_EQ(framesWhileFadeState(kFadeCovering), 41);
  EXPECT_EQ(gGameLogic->currentSceneID, 1);
}

TEST_F(FadeTest, TargetsThatDoNotExistAreRefused) {
  struct Case {
    int32_t kind, id;
    const char* line;
  };
  ASSERT_NO_FATAL_FAILURE(startNewGame());
  // Out-of-range location ids and negative ids are refused, and so is minigame 4, which lies
  // between accepted minigame ids.
  for (const Case& c : {Case{kFadeToLocation, 86, "fade refused: there is no location 86"},
                        Case{kFadeToLocation, -1, "fade refused: there is no location -1"},
                        Case{kFadeToMinigame, 4, "fade refused: there is no minigame 4"},
                        Case{kFadeToMinigame, 14, "fade refused: there is no minigame 14"},
                        Case{kFadeToMinigame, -1, "fade refused: there is no minigame -1"}}) {
    SCOPED_TRACE(c.line);
    // A refused request returns 0, leaves the fade state at none and prints one line naming the
    // target.
    EXPECT_EQ(requestFade(c.kind, c.id), 0);
    EXPECT_EQ(gFadeState, kFadeNone);
    EXPECT_TRUE(printedLine(c.line));
  }
  // A target spoilt after the request loads nothing.
  requestFade(kFadeToLocation, 1);
  // Overwriting the target after an accepted request: the cover still runs its 41 frames, but the
  // check at full cover prints a line and the game stays in location 0.
  gFadeTargetId = 99;
  EXPECT_EQ(framesWhileFadeState(kFadeCovering), 41);
  EXPECT_EQ(gGameLogic->currentSceneID, 0);
  EXPECT_TRUE(printedLine("fade target not loaded: there is no location 99"));
}

TEST_F(FadeTest, AnotherKindCoversAndUncoversWithoutLoading) {
  ASSERT_NO_FATAL_FAILURE(startNewGame());
  const TScene* scene = gGame->myScene.get();
  // Kind 2 is a kind the fade does not load for. It covers and uncovers in 41 frames each, the
  // scene object stays the same object, and the model's current scene is untouched.
  requestFade(2, 1);
  EXPECT_EQ(framesWhileFadeState(kFadeCovering), 41);
  EXPECT_EQ(framesWhileFadeState(kFadeUncovering), 41);
  EXPECT_EQ(gGameLogic->currentSceneID, 0);
  EXPECT_EQ(gGameLogic->currentSceneType, 0);
  EXPECT_EQ(gGame->myScene.get(), scene);
  EXPECT_EQ(scene->sceneID, 0);
}

TEST_F(FadeTest, ALevelThatCannotBeReadKeepsThePlayerWhereTheyAre) {
  ASSERT_NO_FATAL_FAILURE(startNewGame());
  // Location 50 has no level file. The cover still completes, the failed load prints a line, and
  // uncovering follows as usual.
  requestFade(kFadeToLocation, 50);
  EXPECT_EQ(framesWhileFadeState(kFadeCovering), 41);
  EXPECT_EQ(gGameLogic->currentSceneID, 0);
  EXPECT_EQ(gGame->myScene->sceneID, 0);
  EXPECT_TRUE(printedLine("location 50 not entered: its level file was not read"));
  EXPECT_EQ(framesWhileFadeState(kFadeUncovering), 41);
}

TEST_F(FadeTest, EnteringAMinigameMakesItTheSceneOnScreen) {
  ASSERT_NO_FATAL_FAILURE(startNewGame());
  requestFade(kFadeToMinigame, 5);
  EXPECT_EQ(framesWhileFadeState(kFadeCovering), 41);
  EXPECT_EQ(gGameLogic->currentSceneType, kSceneTypeMinigame);
  EXPECT_EQ(gGameLogic->currentSceneID, 5);
  // Entering a minigame changes only the model's current type and id; the location's scene object
  // stays loaded.
  EXPECT_EQ(gGame->myScene->sceneID, 0);  // the location stays loaded
}

TEST_F(FadeTest, MinigamePicturesAreDroppedWhenTheUncoveringEnds) {
  ASSERT_NO_FATAL_FAILURE(startNewGame());
  requestFade(kFadeToMinigame, 5);
  framesWhileFadeState(kFadeCovering);
  framesWhileFadeState(kFadeUncovering);
  // The unload request survives the whole cover and 40 frames of uncovering; a limit of 40 reached
  // while still uncovering gives -1. It is cleared to -1 only in the frame that ends the fade.
  gMinigameToUnload = 5;  // finished: back to the location, then drop it
  requestFade(kFadeToLocation, 0);
  framesWhileFadeState(kFadeCovering);
  EXPECT_EQ(gMinigameToUnload, 5);
  EXPECT_EQ(framesWhileFadeState(kFadeUncovering, 40), -1);
  EXPECT_EQ(gMinigameToUnload, 5);
  frame();
  EXPECT_EQ(gFadeState, kFadeNone);
  EXPECT_EQ(gMinigameToUnload, -1);
}

// Finished minigame, the way back leads to a location without a level file:
// the player stays in the minigame, which keeps its pictures.
TEST_F(FadeTest, AFinishedMinigameThatCannotBeLeftKeepsItsPictures) {
  // The archive holds one picture, enough for the front door's imageBack to load, so it can be
  // checked that the picture is kept.
  game.write("graphics.zip", make_zip_bytes({{"graphics/gui/navdown.png", make_png_solid(4, 4, PngFormat::rgba, 0xFF102030u)}}));
  ASSERT_NO_FATAL_FAILURE(startNewGame());
  requestFade(kFadeToMinigame, kMinigameFrontDoor);
  framesWhileFadeState(kFadeCovering);
  framesWhileFadeState(kFadeUncovering);
  ASSERT_TRUE(gGame->minigameFrontDoor->imageBack);
  gMinigameToUnload = kMinigameFrontDoor;
  requestFade(kFadeToLocation, 50);
  framesWhileFadeState(kFadeCovering);
  framesWhileFadeState(kFadeUncovering);
  EXPECT_EQ(gGameLogic->currentSceneType, kSceneTypeMinigame);
  EXPECT_EQ(gGameLogic->currentSceneID, kMinigameFrontDoor);
  EXPECT_TRUE(gGame->minigameFrontDoor->imageBack) << "pictures kept";
  // The unload request is cleared even though the minigame's pictures are not dropped.
  EXPECT_EQ(gMinigameToUnload, kNoMinigame);
  EXPECT_TRUE(printedLine("minigame 0 stays: its pictures are kept"));
}

TEST_F(FadeTest, TheCoverFillsTheWholeDisplayInBothModes) {
  struct Case {
    int32_t width, offset, colour;
  };
  // The two cases are a 1280-wide display with no offset and a black cover, and a 1024-wide
  // display with offset 128 and a white cover. In both, the cover starts at 0,0 and is exactly as
  // wide as the display, whatever gScreenOffsetX is.
  for (const Case& c : {Case{1280, 0, 0}, Case{1024, 128, 255}}) {
    SCOPED_TRACE(c.width);
    gfx_open_display(c.width, 768, 32, 60, 0);
    gScreenOffsetX = c.offset;
    ASSERT_NO_FATAL_FAILURE(startNewGame());
    requestFade(kFadeToLocation, 1, c.colour);
    frames(3);
    const std::vector<DrawCall>& draws = headless_frame_draws();
    const auto cover =
        std::find_if(draws.begin(), draws.end(), [](const DrawCall& d) { return d.kind == DrawKind::Rect; });
    ASSERT_NE(cover, draws.end());
    EXPECT_EQ(std::tie(cover->x, cover->y, cover->w, cover->h),
              std::make_tuple(0.0f, 0.0f, static_cast<float>(c.width), 768.0f));
    EXPECT_EQ(std::tie(cover->r, cover->g, cover->b, cover->blend),
              std::make_tuple(c.colour, c.colour, c.colour, kBlendAlpha));
    EXPECT_EQ(cover->alpha, gFadeAlpha);
    // While fading, the HUD's navigation flag is set back to the plain cursor.
    EXPECT_EQ(gGame->myGui->flagNav, kCursorPlain);
    // The limit of 200 runs each fade to its end before the next case opens another display.
    framesWhileFadeState(kFadeCovering, 200);
    framesWhileFadeState(kFadeUncovering, 200);
  }
}

TEST_F(FadeTest, TheCursorIsHiddenWhileCoveringAndOverTheCoverWhileUncovering) {
  game.write("cursor.png", make_png_solid(8, 8, PngFormat::rgba, 0xffffffff));
  ASSERT_NO_FATAL_FAILURE(startNewGame());
  // The picture is loaded by its bare file name, so the draw log names it "cursor.png".
  gGame->myGui->imageCursor = gfx_load_image("cursor.png", -1);
  ASSERT_NE(gGame->myGui->imageCursor, nullptr);
  headless_move_mouse(300, 200);
  // The cursor is drawn last in a frame, over everything else.
  auto lastDraw = []() { return headless_frame_draws().back(); };

  gGame->myGui->flagNav = kCursorPlain;
  frames(2);
  EXPECT_EQ(lastDraw().image, "cursor.png");
  EXPECT_EQ(std::make_tuple(lastDraw().x, lastDraw().y, lastDraw().alpha), std::make_tuple(300.0f, 200.0f, 1.0f));

  // The HUD chooses its own cursor shape this frame and draws it itself.
  const float t = static_cast<float>(sys_clock_ms());
  gfx_clear_screen();
  // Update and draw are run by hand so that flagNav can be set to kCursorDown after the update has
  // chosen a shape.
  gGame->updateGame(t);
  gGame->myGui->flagNav = kCursorDown;
  gGame->drawGame(t);
  gfx_flip(-1);
  EXPECT_NE(lastDraw().image, "cursor.png");

  requestFade(kFadeToLocation, 1);  // the fade brings the plain cursor back
  frames(2);
  EXPECT_EQ(lastDraw().image, "cursor.png");
  // While covering, the plain cursor is drawn at alpha 0, which hides it. Once uncovering starts
  // it is drawn at alpha 1, last and so above the cover.
  EXPECT_EQ(lastDraw().alpha, 0.0f);
  framesWhileFadeState(kFadeCovering);
  frame();
  EXPECT_EQ(lastDraw().image, "cursor.png");
  EXPECT_EQ(lastDraw().alpha, 1.0f);
}
}  // namespace
