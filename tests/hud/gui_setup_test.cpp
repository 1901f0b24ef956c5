// TGui's set-up: its values after init, the layout tables and the pictures
// loadGraphics reads.

#include "hud_fixture.h"
#include "logic/hint_table.h"
#include "support/game_folder.h"

namespace {

using GuiSetupTest = HudTest;

// Stale values are planted before init so that each expectation below shows init overwriting them.
// The second half reruns init under a fixed seed to check the puff rotations.
TEST_F(GuiSetupTest, InitStartsEveryTimerGaugeAndTableAfresh) {
  // With the clock fixed, init must stamp both gauge start times with exactly 4321, the clock
  // reading at init.
  sys_clock_set_ms(4321);
  gui.flagMsgType = kMsgItemFound;
  gui.inventoryStart = 3;
  gui.invetoryLabel = "Seil";
  gui.animBlueCrystalFillCurrentFrame = 5;
  gui.init();
  EXPECT_EQ(gui.flagUIAnimationName, "null");
  EXPECT_EQ(std::tie(gui.flagMsgType, gui.flagButtonOkPressed, gui.isSkipButtonPressed), std::make_tuple(-1, -1, 0));
  EXPECT_EQ(std::tie(gui.animCursorSparkFrameMax, gui.animCursorSparkFrameTime), std::make_tuple(14, 15.0f));
  EXPECT_EQ(std::tie(gui.animBusolaFrameMax, gui.animBusolaFrameTime), std::make_tuple(54, 60.0f));
  EXPECT_EQ(std::tie(gui.animJournalFrameMax, gui.animJournalFrameTime), std::make_tuple(10, 40.0f));
  EXPECT_EQ(std::tie(gui.animButtonSkipFrameMax, gui.animButtonSkipFrameTime), std::make_tuple(30, 20.0f));
  EXPECT_EQ(std::tie(gui.animMagentaCrystalSpinFrameMax, gui.animMagentaCrystalSpinFrameTime),
            std::make_tuple(16, 80.0f));
  EXPECT_EQ(std::tie(gui.animHintFrameTime, gui.animSpoofFrameTime), std::make_tuple(20.0f, 50.0f));
  // Both gauges empty, stepping from now.
  EXPECT_EQ(std::tie(gui.animBlueCrystalFillCurrentFrame, gui.animYellowCrystalFillCurrentFrame),
            std::make_tuple(0, 0));
  EXPECT_EQ(std::tie(gui.animBlueCrystalFillTotalTimeElapsed, gui.animYellowCrystalFillTotalTimeElapsed),
            std::make_tuple(4321.0f, 4321.0f));
  EXPECT_EQ(gui.inventoryStart, 0);
  EXPECT_EQ(gui.invetoryLabel, "");
  EXPECT_EQ(gui.guiParticle.isActive, 0);

  // The slots share y 683 and run from x 372 to x 843, so only the two end slots are checked.
  ASSERT_EQ(gui.posSlot.size(), 6u);
  EXPECT_EQ(std::tie(gui.posSlot[0].X, gui.posSlot[0].Y), std::make_tuple(372, 683));
  EXPECT_EQ(std::tie(gui.posSlot[5].X, gui.posSlot[5].Y), std::make_tuple(843, 683));
  // Eighteen puffs are expected; only the first and last positions are pinned.
  ASSERT_EQ(gui.spoofHint.size(), 18u);
  EXPECT_EQ(std::tie(gui.spoofHint[0].posX, gui.spoofHint[0].posY), std::make_tuple(539, 225));
  EXPECT_EQ(std::tie(gui.spoofHint[17].posX, gui.spoofHint[17].posY), std::make_tuple(644, 207));
  // Whole degrees from the seeded generator, one draw per puff in order.
  math_set_seed(77);
  // Seeding 77, running init, then reseeding 77 replays the same sequence. Each puff must then
  // equal the matching draw truncated to a whole degree, which holds only if init draws once per
  // puff, in index order, with no other draw before them.
  gui.init();
  math_set_seed(77);
  for (const TSpoofHintAnimation& puff : gui.spoofHint) {
    EXPECT_EQ(puff.rotation, static_cast<int32_t>(math_random_between(0.0, 360.0)));
    EXPECT_GE(puff.rotation, 0);
    EXPECT_LT(puff.rotation, 360);
  }
}

// The skip gauge is primed with a pressed flag and frame 5 so that a reset leaving or clearing
// them is visible.
TEST_F(GuiSetupTest, ResetCrystalFillsTheHintGaugeOrEmptiesTheSkipGauge) {
  gui.isSkipButtonPressed = 1;
  gui.animYellowCrystalFillCurrentFrame = 5;
  sys_clock_set_ms(9000);
  // Resetting the hint gauge sets its frame to 5 and its start time to the clock reading, here
  // 9000.
  gui.resetCrystal(kCrystalHint);
  EXPECT_EQ(gui.animBlueCrystalFillCurrentFrame, 5);
  EXPECT_EQ(gui.animBlueCrystalFillTotalTimeElapsed, 9000.0f);
  EXPECT_EQ(gui.isSkipButtonPressed, 1);  // the skip gauge is not touched
  // The skip reset clears both the pressed flag and the yellow frame, and restamps the yellow
  // start time.
  gui.resetCrystal(kCrystalSkip);
  EXPECT_EQ(std::tie(gui.isSkipButtonPressed, gui.animYellowCrystalFillCurrentFrame), std::make_tuple(0, 0));
  EXPECT_EQ(gui.animYellowCrystalFillTotalTimeElapsed, 9000.0f);
  // Gauge 2 matches neither constant, and the blue frame must stay at 5 afterwards.
  gui.resetCrystal(2);  // no such gauge
  EXPECT_EQ(gui.animBlueCrystalFillCurrentFrame, 5);
}

// The pictures of the generated game folder.
class GuiPicturesTest : public HudTest {
protected:
  // The folder is pointed at the generated game directory instead of the fixture's written folder,
  // so these tests read real pictures.
  void writeGameFolder() override { io_set_game_folder(GLIMMER_GAME_DIR); }
};

TEST_F(GuiPicturesTest, LoadGraphicsReadsEveryPictureWithItsAddressAndFlags) {
  REQUIRE_GAME_FOLDER();
  gui.loadGraphics();
  // Most addresses share this lowercase prefix; items 80 and 95 expect a capitalised archive and
  // folder, so the address is compared exactly as loaded.
  const std::string gfx = "zip::graphics.zip//graphics/";
  // A reference to each image member lets the table be read after loadGraphics has filled the
  // members.
  struct Case {
    const Image& image;
    std::string address;
    bool filtered;  // flags -1 (automatic) rather than 0
    int32_t frames;
  };
  // Each row gives a picture, its full archive address, whether it loads with flags -1, and its
  // frame count; for example the compass needs 54 frames.
  const Case cases[] = {
      {gui.imageCursor, gfx + "gui/cursor.png", true, 1},
      {gui.cursorImage, gfx + "cursor.bmp", true, 1},
      {gui.imageCursorSpark, gfx + "gui/cursorspark.png", true, 14},
      {gui.imageBusola, gfx + "gui/busola.png", true, 54},
      {gui.imageJournal, gfx + "gui/journal.png", true, 10},
      {gui.animBlueCrystalFill, gfx + "gui/bluefill.png", true, 6},
      {gui.imageMagentaCrystalSpin, gfx + "gui/magentaspin.png", true, 16},
      {gui.imageMenuAnimation, gfx + "gui/menuanimation.png", true, 30},
      {gui.imageMapIcon, gfx + "gui/thumbs_map_1_03.png", true, 7},
      {gui.imageLeftArrow, gfx + "gui/leftArrow.png", false, 1},
      {gui.imageInventorySlots, gfx + "gui/slots_362x673.png", false, 1},
      {gui.imageMsgItemFound, gfx + "gui/object_found_dialog_471_226.png", false, 1},
      {gui.imageMenuBulina, gfx + "gui/bulina.png", false, 1},
      {gui.imageMap2UI, gfx + "gui/map_2.png", true, 1},
      {gui.particle1, gfx + "gui/p_smoke.png", true, 1},
      {gui.imageHintSmoke, gfx + "gui/smoke.png", true, 1},
      {gui.guiAnimationHint.Image, gfx + "anim/fxHint.png", true, 31},
      {gui.guiAnimationJournal1.Image, gfx + "anim/fxJournal.png", true, 44},
      {gui.guiAnimationSpoof.Image, gfx + "anim/spoof.png", true, 14},
      {gui.imageInventoryObject[0], gfx + "gui/inventory/chiesel.png", false, 1},
      {gui.imageInventoryObject[79], gfx + "gui/inventory/cross.png", false, 1},
      {gui.imageInventoryObject[80], "zip::Graphics.zip//Graphics/gui/inventory/magnet.png", false, 1},
      {gui.imageInventoryObject[95], "zip::Graphics.zip//Graphics/gui/inventory/acidPotion.png", false, 1},
      {gui.imageTutorialBox[7], gfx + "gui/tutorial/time_524_459.png", false, 1},
      {gui.imageJournalPage[15], gfx + "gui/journal/page16.png", false, 1},
      {gui.imageJournalPageMaze[0], gfx + "gui/journal/maze1.png", false, 1},
      {gui.imageJournalCharacter[3], gfx + "gui/journal/3.png", false, 1},
      {gui.imageDialogChar[0], gfx + "gui/char0.png", false, 1},
  };
  for (const Case& c : cases) {
    // ASSERT ends the loop at the first missing picture, because the lines below dereference it.
    ASSERT_NE(c.image, nullptr) << c.address;
    EXPECT_EQ(c.image->Address(), c.address);
    EXPECT_EQ(c.image->Filtered(), c.filtered) << c.address;
    EXPECT_EQ(c.image->Frames(), c.frames) << c.address;
    // Only the trail particle and the ring's puff are centred.
    const bool centred = c.image == gui.particle1 || c.image == gui.imageHintSmoke;
    // Handles are compared for identity, so a nonzero X handle is allowed only on those two
    // pictures.
    EXPECT_EQ(c.image->HandleX() != 0.0f, centred) << c.address;
  }
  // Ninety-six item pictures means valid indexes 0 to 95, so the table's last row checks the final
  // one.
  EXPECT_EQ(gui.imageInventoryObject.size(), 96u);
  EXPECT_EQ(std::tie(gui.numberOfTutorial, gui.currentTutorial), std::make_tuple(8, 0));
  EXPECT_EQ(gui.imageHintScene, nullptr);  // loaded on demand

  // The icon table gives names, rectangles and scene ids; icon 6 sits at 593,560 and is 33 pixels
  // square.
  ASSERT_EQ(gui.mapIcon.size(), 7u);
  EXPECT_EQ(gui.mapIcon[1].Name, "Y-Gabelung");
  EXPECT_EQ(std::tie(gui.mapIcon[6].Rect.X, gui.mapIcon[6].Rect.Y, gui.mapIcon[6].Rect.Width,
                     gui.mapIcon[6].Rect.Height, gui.mapIcon[6].SceneID),
            std::make_tuple(593, 560, 33, 33, 0));
  // Icon pictures stay unset after loadGraphics.
  for (const TMapIcon& icon : gui.mapIcon) EXPECT_EQ(icon.Image, nullptr) << icon.Name;
  EXPECT_EQ(std::tie(gui.rectCrystal.X, gui.rectCrystal.Y, gui.rectCrystal.Width, gui.rectCrystal.Height),
            std::make_tuple(1036, 643, 85, 81));
  EXPECT_EQ(std::tie(gui.rectRightArrow.X, gui.rectRightArrow.Y), std::make_tuple(931, 679));
}

// The hint picture of every location the hint table sends the player to, as
// the crystal asks for it.
TEST_F(GuiPicturesTest, EveryLocationOfTheHintTableHasItsHintPicture) {
  REQUIRE_GAME_FOLDER();
  // Each row loads its location's picture into imageHintScene, replacing the last one; a location
  // listed twice is simply loaded again.
  for (const THintRow& row : kHintTable) {
    gui.createHintSpoof(row.loc);
    ASSERT_NE(gui.imageHintScene, nullptr) << "row " << row.row << ", location " << row.loc;
    EXPECT_EQ(gui.imageHintScene->Address(),
              "zip::graphics.zip//graphics/gui/hint/" + std::to_string(row.loc) + ".png");
  }
  // Any printed line containing "not loaded" means some load during the loop failed, even one
  // whose address check passed.
  for (const std::string& line : printed) EXPECT_EQ(line.find("not loaded"), std::string::npos) << line;
}

}  // namespace
