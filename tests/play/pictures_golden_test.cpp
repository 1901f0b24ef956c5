// The pictures and fonts a new game holds, as a golden trace (tests/
// fixtures/golden/pictures.txt), on the generated game folder: the menu's,
// the HUD's and the pictures every location shares, each with its address,
// frame size, frame count, sampling and handle, one line each. What a
// picture shows on screen is the screen goldens' matter; this trace holds
// how each one was loaded, also those drawn rarely or never.

#include <charconv>
#include <string>
#include <vector>

#include "minigame_play_fixture.h"
#include "platform/font.h"
#include "support/golden.h"

namespace {

// The shortest text that reads back as the same float.
std::string number(float value) {
  char buffer[32];
  // std::to_chars writes no terminating zero, so the string is built from the buffer's start up to
  // the returned end pointer; called without a format it gives the shortest text that parses back
  // to the same float, which 32 characters hold, e.g. 0.5f becomes "0.5".
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

// Writes the address whole, then frame size, frame count and sampling; a null image is "(none)".
std::string pictureText(const Image& picture) {
  if (!picture) return "(none)";
  std::string text = picture->Address() + " " + std::to_string(picture->Width()) + "x" +
                     std::to_string(picture->Height()) + " frames " + std::to_string(picture->Frames()) +
                     (picture->Filtered() ? " filtered" : " plain");
  // The handle is appended only when either coordinate is nonzero, so most lines stay short and a
  // picture whose handle moves off 0,0 changes the trace.
  if (picture->HandleX() != 0 || picture->HandleY() != 0)
    text += " handle " + number(picture->HandleX()) + "," + number(picture->HandleY());
  return text;
}

// An absent font is written as "(none)" rather than passed to gfx_font_name.
std::string fontText(const Font& font) { return font ? gfx_font_name(font) : "(none)"; }

class PicturesGoldenTest : public MinigamePlayTest {
protected:
  // After the base class writes the game folder, pixel drawing in the headless display is switched
  // off; this test reads only how pictures were loaded.
  void writeGameFolder() override {
    MinigamePlayTest::writeGameFolder();
    headless_set_pixels_drawn(false);
  }
  // One trace line per picture: the given name, a space, then pictureText.
  void picture(const std::string& name, const Image& image) { trace += name + " " + pictureText(image) + "\n"; }
  template <class Pictures>
  void pictures(const std::string& name, const Pictures& list) {
    // Writes every slot of the list, empty ones as "(none)", named name[k]; any container with
    // size() and operator[] yielding an Image fits.
    for (size_t k = 0; k < list.size(); ++k) picture(name + "[" + std::to_string(k) + "]", list[k]);
  }
  // The slots that hold a picture.
  template <class Pictures>
  void filledSlots(const std::string& name, const Pictures& list) {
    // Empty slots are skipped, but the index in the name stays the slot number, so a gap in the
    // list shows as a missing index.
    for (size_t k = 0; k < list.size(); ++k)
      if (list[k]) picture(name + "[" + std::to_string(k) + "]", list[k]);
  }
  // A section header, kGoldenSection followed by the name, groups the lines that follow it.
  void section(const std::string& name) { trace += std::string(kGoldenSection) + name + "\n"; }

  // Collects every line of the test, in call order, for the single golden comparison at the end.
  std::string trace;
};

// Starting a new game loads the menu, the intro story, the HUD and the first location, so every
// field read below is populated; the order of the calls fixes the order of lines in the golden
// file.
TEST_F(PicturesGoldenTest, OfTheMenuTheHudAndEveryLocation) {
  ASSERT_NO_FATAL_FAILURE(startNewGame());

  const TMenu& menu = *gGame->myMenu;
  section("menu");
  picture("imageLogoPublisher", menu.imageLogoPublisher);
  picture("imageLogoTesmar", menu.imageLogoTesmar);
  picture("imageMenuBackground", menu.imageMenuBackground);
  picture("imageLoadingScreen", menu.imageLoadingScreen);
  picture("imageGameLogo", menu.imageGameLogo);
  // Every biography slot is written, including empty ones, while the three button lists below
  // write only their filled slots.
  pictures("imageBio", menu.imageBio);
  filledSlots("imageMenuButton", menu.imageMenuButton);
  filledSlots("imageMenuButtonOver", menu.imageMenuButtonOver);
  filledSlots("imageMenuButtonPressed", menu.imageMenuButtonPressed);
  picture("imageMenuCheckbox", menu.imageMenuCheckbox);
  picture("imageMenuCheckboxOver", menu.imageMenuCheckboxOver);
  picture("imageMenuCheckboxSelect", menu.imageMenuCheckboxSelect);
  picture("imageMenuSlider", menu.imageMenuSlider);
  picture("imageMenuSliderOver", menu.imageMenuSliderOver);
  picture("imageMenuSelectNormal", menu.imageMenuSelectNormal);
  picture("imageMenuSelectHard", menu.imageMenuSelectHard);
  pictures("imageMenuWindow", menu.imageMenuWindow);
  // Fonts are recorded by the name gfx_font_name returns.
  trace += "fontProfilesList " + fontText(menu.fontProfilesList) + "\n";
  trace += "fontNewProfile " + fontText(menu.fontNewProfile) + "\n";

  const TStory& story = *gStory;
  section("intro");
  pictures("frame", story.frame);
  picture("imageStoryBk1", story.imageStoryBk1);
  picture("imageStoryBk2", story.imageStoryBk2);
  picture("storyBoard", story.storyBoard);
  trace += "fontIntro " + fontText(story.fontIntro) + "\n";

  const TGui& gui = *gGame->myGui;
  section("hud");
  picture("imageCursor", gui.imageCursor);
  picture("imageNav0", gui.imageNav0);
  picture("imageNav1", gui.imageNav1);
  picture("imageNav2", gui.imageNav2);
  picture("imageNav3", gui.imageNav3);
  picture("imageNavAction", gui.imageNavAction);
  picture("imageNavGrab", gui.imageNavGrab);
  picture("imageNavObserve", gui.imageNavObserve);
  picture("imageCursorSpark", gui.imageCursorSpark);
  picture("cursorImage", gui.cursorImage);
  picture("particle1", gui.particle1);
  picture("imageHintSmoke", gui.imageHintSmoke);
  picture("imageMenuAndHint", gui.imageMenuAndHint);
  picture("imageInventoryBoard", gui.imageInventoryBoard);
  picture("imageBusola", gui.imageBusola);
  picture("imageJournal", gui.imageJournal);
  picture("imageButtonSkip", gui.imageButtonSkip);
  picture("imageButtonTime", gui.imageButtonTime);
  picture("imageMinigameButtons", gui.imageMinigameButtons);
  picture("imageMinigameReset", gui.imageMinigameReset);
  picture("imageMinigameHint", gui.imageMinigameHint);
  picture("imageBlueCrystalSpin", gui.imageBlueCrystalSpin);
  picture("imageYellowCrystalSpin", gui.imageYellowCrystalSpin);
  picture("imageMagentaCrystalSpin", gui.imageMagentaCrystalSpin);
  picture("animBlueCrystalFill", gui.animBlueCrystalFill);
  picture("animYellowCrystalFill", gui.animYellowCrystalFill);
  picture("imageMenuAnimation", gui.imageMenuAnimation);
  picture("imageHintAnimation", gui.imageHintAnimation);
  picture("imageSkipAnimation", gui.imageSkipAnimation);
  picture("imageTimeAnimation", gui.imageTimeAnimation);
  picture("imageTooltip", gui.imageTooltip);
  picture("imageLeftArrow", gui.imageLeftArrow);
  picture("imageRightArrow", gui.imageRightArrow);
  picture("imageLeftArrowMouseOver", gui.imageLeftArrowMouseOver);
  picture("imageRightArrowMouseOver", gui.imageRightArrowMouseOver);
  picture("imageInventorySlots", gui.imageInventorySlots);
  picture("imageJournalBig", gui.imageJournalBig);
  picture("imageMap1UI", gui.imageMap1UI);
  picture("imageMap2UI", gui.imageMap2UI);
  picture("imageMapIcon", gui.imageMapIcon);
  picture("imageMapClose", gui.imageMapClose);
  picture("imageMsgItemFound", gui.imageMsgItemFound);
  picture("blackLabel", gui.blackLabel);
  picture("imageDialog", gui.imageDialog);
  picture("imageMenuInGame", gui.imageMenuInGame);
  picture("imageMouseOverResume", gui.imageMouseOverResume);
  picture("imageMouseOverMainMenu", gui.imageMouseOverMainMenu);
  picture("imageMouseOverYes", gui.imageMouseOverYes);
  picture("imageMouseOverNo", gui.imageMouseOverNo);
  picture("imageMenuInGameExit", gui.imageMenuInGameExit);
  picture("imageMenuInGameExitHo", gui.imageMenuInGameExitHo);
  picture("imageMenuBulina", gui.imageMenuBulina);
  // These three HUD animations hold their picture in the Image member.
  picture("guiAnimationHint", gui.guiAnimationHint.Image);
  picture("guiAnimationJournal1", gui.guiAnimationJournal1.Image);
  picture("guiAnimationSpoof", gui.guiAnimationSpoof.Image);
  pictures("imageTutorialBox", gui.imageTutorialBox);
  pictures("imageJournalPage", gui.imageJournalPage);
  pictures("imageJournalCharacter", gui.imageJournalCharacter);
  pictures("imageJournalPageMaze", gui.imageJournalPageMaze);
  pictures("imageDialogChar", gui.imageDialogChar);
  pictures("imageInventoryObject", gui.imageInventoryObject);

  const TScene& scene = *gGame->myScene;
  section("every location");
  // Only the strip slots every location shares are written here; the overlay golden trace leaves
  // exactly these slots out through isShared, so each picture is recorded in one trace.
  for (int32_t slot : {kAnimPoiStar, kAnimQuestSparkle})
    picture("anim[" + std::to_string(slot) + "]", scene.anim[slot]->Image);
  const std::string marker = "anim2[" + std::to_string(kAnim2HiddenObjectMarker) + "]";
  // The numbered marker animation first gets a line with its frame count, then one line per
  // picture in its Image list under the same anim2[...] name.
  trace += marker + " frames " + std::to_string(scene.anim2[kAnim2HiddenObjectMarker]->numberOfFrames) + "\n";
  pictures(marker, scene.anim2[kAnim2HiddenObjectMarker]->Image);
  picture("animExplosion", scene.animExplosion->Image);
  // Both sparkle picture lists are written slot by slot, empty slots included.
  pictures("imageScanteie", scene.imageScanteie);
  pictures("imageScanteieGlow", scene.imageScanteieGlow);
  picture("blackLabel", scene.blackLabel);
  trace += "font " + fontText(scene.font) + "\n";

  // matches_golden compares the whole trace with pictures.txt; a changed, added or reordered line
  // makes the test fail.
  EXPECT_TRUE(matches_golden("pictures.txt", trace));
}

}  // namespace
