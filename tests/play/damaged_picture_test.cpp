// Pictures of the archive met in play whose entries are there but cannot be
// read: the player is told once a run, and the game goes on without them.

#include "play_fixture.h"
#include "support/error_box_watch.h"
#include "support/png_writer.h"
#include "support/zip_writer.h"

namespace {

class PictureBoxTest : public PlayTest {
protected:
  // The boxes asked for while a new game is set up and a fade goes to
  // location 1.
  std::vector<ErrorBoxWatch::Box> playIntoLocationOne() {
    ErrorBoxWatch watch;
    testing::internal::CaptureStderr();
    startNewGame();
    if (requestFade(kFadeToLocation, 1) == 1) {
      framesWhileFadeState(kFadeCovering);
      framesWhileFadeState(kFadeUncovering);
    }
    testing::internal::GetCapturedStderr();
    return watch.boxes;
  }
};

class DamagedPictureTest : public PictureBoxTest {
protected:
  void writeGameFolder() override {
    PictureBoxTest::writeGameFolder();
    const std::string png = make_png_solid(4, 4, PngFormat::rgba, 0xFF204060u);
    ZipEntry cursor("graphics/gui/cursor.png", png);  // the HUD's, loaded as a game is set up
    cursor.wrongCrc = true;
    ZipEntry background("graphics/levels/scene.jpg", png);  // every location's
    background.brokenDeflate = true;
    game.write("graphics.zip", make_zip_bytes({cursor, background, ZipEntry("graphics/gui/navup.png", png)}));
  }
};

TEST_F(DamagedPictureTest, TheFirstDamagedPictureIsToldOnceAndTheGameGoesOn) {
  const std::vector<ErrorBoxWatch::Box> boxes = playIntoLocationOne();
  ASSERT_EQ(boxes.size(), 1u) << "once a run";
  EXPECT_EQ(boxes[0].text, "Die Bilder konnten nicht geladen werden: " + game.file("graphics.zip"));
  EXPECT_EQ(gGameState, kStatePlay);
  EXPECT_EQ(gGameLogic->currentSceneID, 1);
  EXPECT_EQ(gGame->myScene->objectBackgroundImage, nullptr);
  EXPECT_EQ(gGame->myGui->imageCursor, nullptr);
  EXPECT_NE(gGame->myGui->imageNav0, nullptr);
}

// The small game folder's archive holds no pictures at all: none is damaged.
using MissingPictureTest = PictureBoxTest;

TEST_F(MissingPictureTest, PicturesTheArchiveLacksAreNotTold) {
  EXPECT_TRUE(playIntoLocationOne().empty());
  EXPECT_EQ(gGameLogic->currentSceneID, 1);
  EXPECT_EQ(gGame->myScene->objectBackgroundImage, nullptr);
}

}  // namespace
