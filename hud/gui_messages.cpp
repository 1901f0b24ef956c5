// The gauges, the use of a hint, the caption, the item-found box, the
// tutorial pages, the dialogue press and the small effects the puzzle
// script starts.
#include <memory>
#include <string>

#include "frontend/story.h"
#include "hud/gui.h"
#include "hud/gui_support.h"
#include "logic/game_logic.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/text.h"
#include "state/fade.h"
#include "state/game_globals.h"
#include "state/game_sounds.h"
#include "state/gui_object.h"

namespace {

// How long a caption from showMessage stays up; it is stored in blackLabelSeconds next to its
// start time in blackLabelTimer.
constexpr float kCaptionSeconds = 3.0f;
constexpr int32_t kSpoofHalf = 64;        // the puff is 128 wide and high
constexpr int32_t kHintSparkleHalf = 64;  // so is the sparkle
constexpr const char* kHintSceneFolder = "gui/hint/";

// The OK button of the item-found box.
constexpr int32_t kOkX1 = 705, kOkY1 = 387, kOkX2 = 781, kOkY2 = 420;

// After the tutorial pages: the first dialogue line of each way in.
constexpr int32_t kPagesAfterNewGame = 7;   // pages 0 to 6
constexpr int32_t kPagesAfterTimeCrystal = 8;  // page 7
constexpr int32_t kDialogueAfterNewGame = 0;
constexpr int32_t kDialogueAfterTimeCrystal = 10;

// A hint row whose status is 0 is still to do; nextHintRow returns kNoRow (-1) when no row has
// that status.
constexpr int32_t kHintToDo = 0;
constexpr int32_t kNoRow = -1;

// The lowest hint row still to do, kNoRow when every row is done.
int32_t nextHintRow() {
  // Rows are scanned from index 0, so with statuses {1, 0, 0} the result is 1: the hint always
  // points at the lowest row still to do.
  const std::vector<THintSystem>& rows = gGameLogic->logicHint;
  for (size_t r = 0; r < rows.size(); ++r)
    if (rows[r].status == kHintToDo) return static_cast<int32_t>(r);
  return kNoRow;
}

}  // namespace

// Restarts a gauge's fill animation at the HUD clock. The skip crystal goes back to empty and its
// press flag is cleared, and the hint crystal is set full. Any other kind changes nothing, and the
// result is always 0.
int32_t TGui::resetCrystal(int32_t kind) {
  const float now = static_cast<float>(hudClockMs());
  if (kind == kCrystalSkip) {
    isSkipButtonPressed = 0;
    animYellowCrystalFillCurrentFrame = kGaugeEmpty;
    animYellowCrystalFillTotalTimeElapsed = now;
  } else if (kind == kCrystalHint) {
    animBlueCrystalFillCurrentFrame = kGaugeFull;
    animBlueCrystalFillTotalTimeElapsed = now;
  }
  return 0;
}

// Spends the hint crystal; useHint refuses every further hint until this frame is back at
// kGaugeFull.
int32_t TGui::emptyTheBlueCrystal() {
  animBlueCrystalFillCurrentFrame = kGaugeEmpty;
  animBlueCrystalFillTotalTimeElapsed = static_cast<float>(hudClockMs());
  return 0;
}

// Starts a caption: drawCaption shows textToDisplay while blackLabelActive is 1, and the timer
// records when it began.
int32_t TGui::showMessage(const std::string& text) {
  textToDisplay = text;
  blackLabelSeconds = kCaptionSeconds;
  blackLabelActive = 1;
  blackLabelTimer = hudClockMs();
  return 0;
}

// Opens the item-found box for icon i; pressMessage closes it through hideMsgBox once OK is
// pressed.
int32_t TGui::showMsgBox(int32_t i) {
  flagMsgType = kMsgItemFound;
  flagButtonOkPressed = 0;
  objectFoundIconId = i;
  return 0;
}

int32_t TGui::hideMsgBox() {
  flagMsgType = kMsgNone;
  flagButtonOkPressed = -1;
  objectFoundIconId = -1;
  return 0;
}

// Each press handled by pressMessage turns one page from here.
int32_t TGui::showTutorial(int32_t page) {
  flagMsgType = kMsgTutorial;
  currentTutorial = page;
  gGuiMode = kGuiModeMessage;
  return 0;
}

int32_t TGui::showJournalNew() {
  flagNewEntryInJournalAnimation = 1;
  newJournalAnimationFrame = 0;
  playEffect(gSounds->soundAddNote);
  return 0;
}

// x and y are the puff's centre on screen. The corner is offset by half the 128-pixel cell, so a
// centre at (300, 200) draws from (236, 136).
int32_t TGui::createSpoof(int32_t x, int32_t y) {
  spoofPosX = x - kSpoofHalf;
  spoofPosY = y - kSpoofHalf;
  spoofFrame = 0;
  isSpoofPlaying = 1;
  animSpoofLastChecked = static_cast<float>(hudClockMs());
  return 0;
}

// Replaces imageHintScene with the picture for location id; for example, id 12 reads
// gui/hint/12.png under the GUI graphics folder.
int32_t TGui::createHintSpoof(int32_t id) {
  imageHintScene =
      gfx_load_image(kGuiGraphicsFolder + std::string(kHintSceneFolder) + txt_from_int(id) + ".png", kImageAutoFlags);
  isHintSpoofPlaying = 1;
  return 0;
}

int32_t TGui::useHint(int32_t sceneType) {
  // Refused while a sparkle is still playing or the blue crystal is not full; the wrong sound
  // plays and no charge is spent.
  if (flagPlayHintAnimation != 0 || animBlueCrystalFillCurrentFrame != kGaugeFull) {
    playEffect(gSounds->soundWrong);
    // In a hidden-object location the pick still sees the press.
    if (sceneType != kSceneTypeHiddenObject) inp_flush_mouse();
    return 0;
  }
  emptyTheBlueCrystal();
  playEffect(gSounds->soundHint);

  // In a hidden-object location the sparkle marks the last visible object in gGuiObjects, and the
  // crystal is spent even when none is visible.
  if (sceneType == kSceneTypeHiddenObject) {
    // The first object still to find, from the end of the list.
    for (int32_t k = static_cast<int32_t>(gGuiObjects.size()) - 1; k >= 0; --k) {
      const std::shared_ptr<TGuiObject>& entry = gGuiObjects[k];
      if (!entry || entry->isVisible != 1) continue;
      // This centres the 128-pixel sparkle on the object in screen x: an object at layout x 900,
      // 60 wide, with offset 100, gives 900 - 100 + 30 - 64 = 766.
      hintAnimationPosX = entry->posX - gScreenOffsetX + entry->width / 2 - kHintSparkleHalf;
      hintAnimationPosY = entry->posY + entry->height / 2 - kHintSparkleHalf;
      hintAnimationFrame = 0;
      animHintLastCheck = static_cast<float>(hudClockMs());
      flagPlayHintAnimation = 1;
      break;
    }
    return 0;
  }

  // Elsewhere the hint follows the logic's hint rows; when none is left, the crystal has still
  // been emptied and nothing is shown.
  const int32_t r = nextHintRow();
  if (r == kNoRow) return 0;
  const THintSystem& row = gGameLogic->logicHint[r];
  const auto itemName = [&row] { return gGameLogic->InvetoryObject[row.objectId].name; };
  const std::string point = txt_from_int(row.screenPosX) + ";" + txt_from_int(row.screenPosY);
  // In another location the hint shows that location's picture. In the current location, a puff
  // marks the row's point, shifted from layout x to screen x.
  if (row.sceneLocationId != gGameLogic->currentSceneID) {
    io_print("You should go to: " + row.sceneLocationName);
    createHintSpoof(row.sceneLocationId);
    if (row.objectId != kNoItem) io_print("And search for the: " + itemName());
  } else {
    if (row.objectId != kNoItem) {
      io_print("Search for the: " + itemName() + " at: " + point);
    } else {
      io_print("nu e nimic de cautat. coordonate:  " + point);
    }
    createSpoof(row.screenPosX - gScreenOffsetX, row.screenPosY);
  }
  inp_flush_mouse();
  return 0;
}

// Only OK closes the item-found box, and outside adventure scenes it also fades back to the
// previous scene. Presses elsewhere on the box are ignored.
int32_t TGui::pressMessage(int32_t sceneType) {
  if (flagMsgType == kMsgItemFound) {
    if (!mouseInArea(kOkX1, kOkY1, kOkX2, kOkY2)) return 0;
    gGuiMode = kGuiModeNone;
    hideMsgBox();
    inp_flush_mouse();
    if (sceneType != kSceneTypeAdventure && sceneType != kSceneTypeAdventureBack)
      requestFade(gGameLogic->previousScene, kFadeToLocation, kFadeBlack);
  } else if (flagMsgType == kMsgTutorial) {
    // Pages 0 to 6 follow a new game, so reaching 7 starts dialogue 0. Page 7 follows the time
    // crystal, so reaching 8 starts dialogue 10.
    ++currentTutorial;
    inp_flush_mouse();
    if (currentTutorial == kPagesAfterNewGame) {
      gGuiMode = kGuiModeDialog;
      gStory->currentDialogID = kDialogueAfterNewGame;
    } else if (currentTutorial == kPagesAfterTimeCrystal) {
      gGuiMode = kGuiModeDialog;
      gStory->currentDialogID = kDialogueAfterTimeCrystal;
    }
  }
  return 0;
}

int32_t TGui::pressDialogue() {
  // A result of 1 from advanceInStory ends the dialogue and returns the HUD to no mode; the press
  // is flushed either way.
  if (gStory->advanceInStory() == 1) gGuiMode = kGuiModeNone;
  inp_flush_mouse();
  return 0;
}
