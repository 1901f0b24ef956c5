// checkInputMinigame: the HUD's input step while a minigame is on screen;
// the in-game menu and the exit confirmation, from either input step, and
// their drawing.
#include <string>

#include "frontend/menu.h"
#include "hud/gui.h"
#include "hud/gui_draw_support.h"
#include "hud/gui_support.h"
#include "logic/game_logic.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/text.h"
#include "state/fade.h"
#include "state/game_globals.h"
#include "state/game_sounds.h"
#include "state/save_game.h"
#include "state/settings.h"

namespace {

// Layout areas (x1, y1)-(x2, y2), strict bounds.
struct TArea {
  int32_t x1, y1, x2, y2;
};
constexpr TArea kInventoryArea{484, 593, 796, 662};
constexpr TArea kResume{559, 206, 727, 249};
constexpr TArea kMainMenu{559, 429, 727, 470};
constexpr TArea kMusicBar{541, 304, 733, 330};
constexpr TArea kEffectsBar{541, 388, 733, 410};
constexpr TArea kYes{463, 427, 628, 476};
constexpr TArea kNo{654, 427, 822, 476};
// Where the entries light up; a few pixels off their press areas.
constexpr TArea kResumeHover{562, 199, 725, 246};
constexpr TArea kMainMenuHover{562, 419, 725, 467};

constexpr int32_t kAboveTheBar = 608;  // presses above this y miss the part
constexpr const char* kMissingPartText = "Ich muss erst das fehlende Teil finden.";
constexpr const char* kNotSavedText = "Nicht gespeichert! Noch einmal Ja führt ohne Speichern ins Menü.";
// How long that warning is on screen before its Yes leaves without saving.
constexpr double kWarningReadMs = 500.0;

// The volume sliders: level = (layout x - 541) / 19.1, truncated; the
// single-precision step divides in double, so that the bar's last pixel
// still gives 9 (a single-precision quotient rounds up to 10 there).
constexpr int32_t kSliderLeft = 541;
constexpr float kSliderStep = 19.1f;
constexpr float kMusicKnobY = 304.0f;
constexpr float kEffectsKnobY = 385.0f;

// The location whose way back makes it of type 3 when the exit saves from a
// minigame or a hidden-object location entered from it.
constexpr int32_t kLocationWithWayBack = 36;

constexpr float kDimAlpha = 0.5f;

bool mouseIn(const TArea& a) { return mouseInArea(a.x1, a.y1, a.x2, a.y2); }
bool onYes(int x, int y) { return pointInArea(kYes.x1, kYes.y1, kYes.x2, kYes.y2, x, y); }

int32_t sliderLevel() {
  const int32_t layoutX = inp_mouse_x() + gScreenOffsetX;
  return static_cast<int32_t>(static_cast<double>(layoutX - kSliderLeft) / static_cast<double>(kSliderStep));
}

void drawAt(const Image& image, float layoutX, float y) {
  gfx_draw_image(image, layoutX - static_cast<float>(gScreenOffsetX), y, 0);
}

// The black veil over the whole display, then white at full alpha.
void dimTheDisplay() {
  gfx_set_blend(kBlendAlpha);
  gfx_set_color(0, 0, 0);
  gfx_set_alpha(kDimAlpha);
  gfx_draw_rect(0.0f, 0.0f, static_cast<float>(gfx_display_width()), static_cast<float>(gfx_display_height()));
  gfx_set_color(255, 255, 255);
  gfx_set_alpha(1.0f);
}

}  // namespace

int32_t TGui::checkInputMinigame() {
  // The window's close request is not read while a minigame is on screen.
  if (pressEscape()) return 0;
  nameItemUnderMouse();

  if (inp_mouse_down(kMouseLeft) == 0 || gFadeState == kFadeCovering) return 0;
  switch (gGuiMode) {
    case kGuiModeNone:
      break;
    case kGuiModeMap:
      return pressMap();
    case kGuiModeJournal:
      return pressJournal();
    case kGuiModeIngameMenu:
      return pressInGameMenu();
    case kGuiModeExitFromHoOrMinigame:
      return pressExitConfirmation();
    default:
      return 0;
  }

  const int32_t mayBePlayed = gGameLogic->logicMinigame[gGameLogic->currentSceneID].sceneMayBePlayed;
  if (mayBePlayed == 0 && gHeldItem == kNoItem) {
    if (inp_mouse_y() < kAboveTheBar || mouseInsideOrOnEdge(rectCrystal)) {
      showMessage(kMissingPartText);
      return 0;
    }
    if (mouseIn(kInventoryArea)) blackLabelActive = 0;
  }
  if (mouseInsideOrOnEdge(rectCrystal)) {
    if (animYellowCrystalFillCurrentFrame != kGaugeFull) {
      playEffect(gSounds->soundWrong);
    } else if (mayBePlayed == 1) {
      isSkipButtonPressed = 1;
    }
  }
  if (pressBarButtons()) {
    // Over a minigame the press that opened the map is used up.
    if (gGuiMode == kGuiModeMap) inp_flush_mouse();
    return 0;
  }
  const int32_t k = slotUnderMouse();
  if (k >= 0) {
    // A press on an empty slot is left to the minigame.
    if (takeFromSlot(k)) {
      inp_flush_mouse();
      io_print("cursor: " + txt_from_int(gHeldItem));
    }
    return 0;
  }
  pressPagingArrows();
  return 0;
}

int32_t TGui::pressInGameMenu() {
  if (mouseIn(kResume)) {
    playEffect(gSounds->soundClick);
    gGuiMode = kGuiModeNone;
    // Sound: settings that were not written are lost at the next start; the
    // player who set them is told, in the words of the menu's options, by
    // the caption the game goes on under.
    if (!gSettings->saveSettings()) {
      io_print("settings not saved: " + gSettings->settingsFilePath());
      showMessage(kSettingsNotSavedText);
    }
    inp_flush_mouse();
    return 0;
  }
  if (mouseIn(kMainMenu)) {
    const int32_t type = gGameLogic->currentSceneType;
    if (type == kSceneTypeHiddenObject || type == kSceneTypeMinigame) {
      gGuiMode = kGuiModeExitFromHoOrMinigame;
    } else if (type == kSceneTypeAdventure || type == kSceneTypeAdventureBack) {
      gGuiMode = kGuiModeExitFromLocation;
    }
    inp_flush_mouse();
    return 0;
  }
  // The sliders take every frame of a held button.
  if (mouseIn(kMusicBar)) {
    gSettings->audioVolumeMusic = sliderLevel();
    if (gSounds->channelMusic) gSounds->channelMusic->SetVolume(levelToVolume(gSettings->audioVolumeMusic));
  } else if (mouseIn(kEffectsBar)) {
    gSettings->audioVolumeEffects = sliderLevel();
  }
  return 0;
}

namespace {
void leaveForTheMenu() {
  gGameState = kStateMenu;
  gMenuScreen = kMenuMain;
  sys_show_mouse();
}
}  // namespace

int32_t TGui::pressExitConfirmation() {
  if (mouseIn(kYes)) {
    if (exitSaveFailed == 1 && exitUnsavedYesReady == 0) {
      // Too soon after the warning to have read it (readyTheUnsavedYes):
      // this press is dropped.
      inp_flush_mouse();
      return 0;
    }
    playEffect(gSounds->soundClick);
    io_print("saving...");
    TGameLogic& model = *gGameLogic;
    const int32_t shownType = model.currentSceneType;
    const int32_t shownId = model.currentSceneID;
    if (gGuiMode == kGuiModeExitFromHoOrMinigame) {
      // A minigame or a hidden-object location is saved as the location it
      // was entered from.
      model.currentSceneType =
          model.previousScene == kLocationWithWayBack ? kSceneTypeAdventureBack : kSceneTypeAdventure;
      model.currentSceneID = model.previousScene;
    }
    inp_flush_mouse();
    if (!saveCurrentGame()) {
      // Sound: a save that was not written is never reported as saved. The
      // player stays in the game, as it was on screen, with the confirmation
      // still open and armed: its warning, drawn while it is armed, says
      // that this Yes again leaves without saving, once it can have been
      // read. Where saving keeps failing (a full disk, a folder that cannot
      // be written) every way out of the game, the window's close button
      // too, ends at this Yes.
      if (exitSaveFailed == 1) {
        io_print("game not saved, back to the menu without saving");
        leaveForTheMenu();
        return 0;
      }
      exitSaveFailed = 1;
      exitWarningUpdates = 0;
      exitUnsavedYesReady = 0;
      model.currentSceneType = shownType;
      model.currentSceneID = shownId;
      return 0;
    }
    io_print("game saved");
    leaveForTheMenu();
    return 0;
  }
  if (mouseIn(kNo)) {
    playEffect(gSounds->soundClick);
    gGuiMode = kGuiModeIngameMenu;
    inp_flush_mouse();
  }
  return 0;
}

// Sound: the Yes that leaves without saving is taken only from a press begun
// once its warning has been on screen for half a second. The rest of a double
// click, presses queued behind the failed Yes and presses made during a long
// frame are dropped, never acted on later: a press on Yes seen while the half
// second runs is dropped where it is seen, and those still queued when it
// ends (held back, or in the window system's queue) are dropped then, so that
// a Yes seen afterwards was pressed afterwards. A press anywhere else, No
// among them, is kept and answered as ever.
void TGui::readyTheUnsavedYes(float t) {
  if (exitUnsavedYesReady == 1) return;
  if (exitWarningUpdates < 2 && ++exitWarningUpdates == 2) exitWarningShownAt = t;
  if (exitWarningUpdates < 2) return;
  if (static_cast<double>(t) - static_cast<double>(exitWarningShownAt) < kWarningReadMs) return;
  inp_drop_presses(onYes);
  exitUnsavedYesReady = 1;
}

int32_t TGui::drawInGameMenu(int32_t sceneType) {
  drawGui_base(kGuiModeIngameMenu, sceneType);
  dimTheDisplay();
  drawAt(imageMenuInGame, 486.0f, 69.0f);
  if (mouseIn(kResumeHover)) drawAt(imageMouseOverResume, 579.0f, 208.0f);
  if (mouseIn(kMainMenuHover)) drawAt(imageMouseOverMainMenu, 579.0f, 429.0f);
  drawAt(imageMenuBulina, static_cast<float>(kSliderLeft) + static_cast<float>(gSettings->audioVolumeMusic) * kSliderStep,
         kMusicKnobY);
  drawAt(imageMenuBulina,
         static_cast<float>(kSliderLeft) + static_cast<float>(gSettings->audioVolumeEffects) * kSliderStep,
         kEffectsKnobY);
  return 0;
}

int32_t TGui::drawExitConfirmation(int32_t mode, int32_t sceneType) {
  drawGui_base(mode, sceneType);
  dimTheDisplay();
  drawAt(mode == kGuiModeExitFromLocation ? imageMenuInGameExit : imageMenuInGameExitHo, 418.0f, 218.0f);
  if (mouseIn(kYes)) {
    drawAt(imageMouseOverYes, 482.0f, 437.0f);
  } else if (mouseIn(kNo)) {
    drawAt(imageMouseOverNo, 675.0f, 437.0f);
  }
  // Sound: the caption bar again above the veil. While the question is armed
  // it holds the warning of the failed save, which speaks of this Yes, in
  // place of any caption.
  if (exitSaveFailed == 1) {
    drawCaptionBar(*this, kNotSavedText);
  } else {
    drawCaption(*this);
  }
  return 0;
}
