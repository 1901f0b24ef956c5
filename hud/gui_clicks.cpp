// checkInput: the HUD's input step while a location is on screen.
#include <string>

#include "hud/gui.h"
#include "hud/gui_support.h"
#include "logic/game_ids.h"
#include "logic/game_logic.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/text.h"
#include "scene/scene.h"
#include "state/fade.h"
#include "state/game_globals.h"
#include "state/game_sounds.h"
#include "state/settings.h"

namespace {

constexpr int32_t kFullyOpaque = 255;
// The click spark's corner from the mouse.
constexpr int32_t kSparkOffsetX = 32;
constexpr int32_t kSparkOffsetY = 10;
// Location 84's time crystal works once flag 107 is set.
constexpr int32_t kLocationWithLockedCrystal = 84;
constexpr int32_t kFlagCrystalUnlocked = 107;

bool isTaken(const TInventoryObject& item) { return item.taken == 1; }

}  // namespace

// Turns a terminate request into an exit-confirmation mode and handles Escape. It sets the cursor
// shape and tooltip every frame. Then, on a left click, it gives the click to the open overlay, or
// else works through bar buttons, inventory, hotspots, the time crystal and hidden objects in that
// order. It returns 0 except where an overlay's press handler passes back its own result.
int32_t TGui::checkInput(TScene& scene) {
  // A hidden-object scene asks for the hidden-object/minigame exit and either adventure type asks
  // for the location exit. Other scene types leave the mode as it is. The switch below then sends
  // the next click to pressExitConfirmation.
  if (inp_app_terminate_requested()) {
    const int32_t type = gGameLogic->currentSceneType;
    if (type == kSceneTypeHiddenObject) {
      gGuiMode = kGuiModeExitFromHoOrMinigame;
    } else if (type == kSceneTypeAdventure || type == kSceneTypeAdventureBack) {
      gGuiMode = kGuiModeExitFromLocation;
    }
  }
  if (pressEscape()) return 0;

  // The cursor goes back to plain on every call, so a shape from chooseCursorShape lasts one
  // frame. The shape is only worked out again while no overlay is open and nothing is held.
  flagNav = kCursorPlain;
  if (gGuiMode == kGuiModeNone && gHeldItem == kNoItem) chooseCursorShape(scene);
  // The label is cleared inside nameItemUnderMouse, so in hidden-object scenes it keeps whatever
  // it last held.
  if (scene.sceneType != kSceneTypeHiddenObject) nameItemUnderMouse();

  if (inp_mouse_down(kMouseLeft) == 0 || gFadeState == kFadeCovering) return 0;
  // A click while the hint picture plays only dismisses it. The flush stops the same press from
  // being read again on the next call.
  if (isHintSpoofPlaying == 1) {
    isHintSpoofPlaying = 0;
    inp_flush_mouse();
    return 0;
  }
  // An open overlay takes the whole click. Only kGuiModeNone falls through to the scene handling
  // below, and an unknown mode swallows the click.
  switch (gGuiMode) {
    case kGuiModeNone:
      break;
    case kGuiModeDialog:
      return pressDialogue();
    case kGuiModeMap:
      return pressMap();
    case kGuiModeJournal:
      return pressJournal();
    case kGuiModeMessage:
      return pressMessage(scene.sceneType);
    case kGuiModeIngameMenu:
      return pressInGameMenu();
    case kGuiModeExitFromLocation:
    case kGuiModeExitFromHoOrMinigame:
      return pressExitConfirmation();
    default:
      return 0;
  }

  if (pressBarButtons()) return 0;
  if (scene.sceneType != kSceneTypeHiddenObject) {
    // The hint crystal does not end the click: the inventory, hotspot and crystal checks still run
    // after useHint.
    if (scene.sceneType == kSceneTypeAdventure && mouseInside(rectCrystal)) useHint(kSceneTypeAdventure);
    if (pressInventory()) return 0;
  }

  // The spark goes up and left of the mouse. For example, a mouse at (500, 300) puts it at (468,
  // 290). drawGui_base shows it while the flag is 1, and travelByHotspot clears the flag when a
  // hotspot is under the mouse.
  flagCursorAnimation = 1;
  cursorSparkAnimationPosX = inp_mouse_x() - kSparkOffsetX;
  cursorSparkAnimationPosY = inp_mouse_y() - kSparkOffsetY;

  travelByHotspot(scene);

  // In a back-in-time scene, location 84's crystal needs flag 107 and every other location's
  // crystal always works.
  if (scene.sceneType == kSceneTypeAdventureBack &&
      (scene.sceneID != kLocationWithLockedCrystal || gGameLogic->logicFlag[kFlagCrystalUnlocked] == 1) &&
      mouseInside(rectCrystal)) {
    if (scene.backInTime >= 0 && scene.backInTime < kNumberOfLocations) {
      requestFade(scene.backInTime, kFadeToLocation, kFadeWhite);
      playEffect(gSounds->soundPortal);
    } else {
      // Sound: a way back of -1, or to no location, would start a fade that
      // is refused anyway, and the portal sound without a journey would
      // mislead the player; the crystal only says so in the log.
      io_print("time crystal of location " + txt_from_int(scene.sceneID) + " leads nowhere");
    }
  }

  // Both the hint crystal and object picking run on the same click, and the mouse is flushed
  // afterwards even when nothing was hit.
  if (scene.sceneType == kSceneTypeHiddenObject) {
    if (mouseInside(rectCrystal)) useHint(kSceneTypeHiddenObject);
    pickHiddenObject(scene);
    inp_flush_mouse();
  }
  return 0;
}

// Later hotspots under the mouse override earlier ones, but an open minigame stops the scan. A
// closed exit with a label shows observe, and one without a label keeps the earlier shape. After
// that, any live quest object under the mouse sets grab whatever the hotspots chose.
void TGui::chooseCursorShape(TScene& scene) {
  for (int32_t i = 0; i < scene.numberOfHotspots; ++i) {
    const THotspot& h = scene.sceneHotspot[i];
    if (!mouseInside(h.posX, h.posY, h.width, h.height)) continue;
    if (h.hotspotType == kHotspotExit) {
      if (gGameLogic->isSceneOpen(h.jumpTo) == 1) {
        flagNav = h.navigationIcon;
      } else if (h.text != kNoLabelText) {
        flagNav = kCursorObserve;
      }
    } else if (h.hotspotType == kHotspotMinigame) {
      if (gGameLogic->logicMinigame[h.jumpToMinigame].sceneOpen == 1) {
        flagNav = h.navigationIcon;
        break;
      }
      if (h.text != kNoLabelText) flagNav = kCursorObserve;
    } else if (h.hotspotType == kHotspotLabel) {
      // A logicID of -1 means the label needs no logic hotspot and always shows observe.
      if (h.logicID == -1 || gGameLogic->logicHotspot[h.logicID].isActive == 1) flagNav = kCursorObserve;
    }
  }
  for (int32_t i = 0; i < scene.numberOfQO; ++i) {
    const TQuestObject& q = scene.qo[i];
    if (mouseInside(q.PosX, q.PosY, q.imgWidth, q.imgHeight) && gGameLogic->logicObject[q.Id].isAlive == 1)
      flagNav = kCursorGrab;
  }
}

// Returns the first visible slot whose square holds the mouse, or -1 when none does.
int32_t TGui::slotUnderMouse() const {
  for (int32_t k = 0; k < kInventorySlots; ++k)
    if (mouseInside(posSlot[k].X, posSlot[k].Y, kInventorySlotSize, kInventorySlotSize)) return k;
  return -1;
}

// The visible slot is turned into an inventory position by adding inventoryStart. With
// inventoryStart 2 and the mouse on slot 1, the label becomes the name of the taken item numbered
// 3.
void TGui::nameItemUnderMouse() {
  invetoryLabel.clear();
  const int32_t k = slotUnderMouse();
  if (k < 0) return;
  for (const TInventoryObject& item : gGameLogic->InvetoryObject)
    if (isTaken(item) && item.inventorySlot == k + inventoryStart) invetoryLabel = item.name;
}

bool TGui::pressEscape() {
  if (inp_key_down(kVkEscape) == 0) return false;
  inp_flush_keys();
  // Keys are flushed even during a fade, so an Escape pressed then is dropped, not saved. The
  // false return lets checkInput go on.
  if (gFadeState != kFadeNone) return false;
  gGuiMode = kGuiModeIngameMenu;
  playEffect(gSounds->soundClick);
  return true;
}

// The buttons are tested in the order map, journal, menu, and the first hit ends the click. Only
// the journal calls openJournal and flushes the mouse.
bool TGui::pressBarButtons() {
  if (mouseInside(rectButtonMap)) {
    gGuiMode = kGuiModeMap;
    playEffect(gSounds->soundOpenMap);
    return true;
  }
  if (mouseInside(rectButtonJournal)) {
    gGuiMode = kGuiModeJournal;
    playEffect(gSounds->soundOpenJournal);
    openJournal();
    inp_flush_mouse();
    return true;
  }
  if (mouseInside(rectButtonMenu)) {
    gGuiMode = kGuiModeIngameMenu;
    playEffect(gSounds->soundClick);
    return true;
  }
  return false;
}

// Every taken item at this position is checked, so when several match, the last one in item order
// ends up held. An empty slot leaves gHeldItem as it was and returns false.
bool TGui::takeFromSlot(int32_t k) {
  io_print("ai selectat slotul " + txt_from_int(k) + txt_from_int(inventoryStart));
  bool taken = false;
  for (const TInventoryObject& item : gGameLogic->InvetoryObject) {
    if (!isTaken(item) || item.inventorySlot != k + inventoryStart) continue;
    io_print("ai selectat obiectul " + item.name);
    gHeldItem = item.id;
    playEffect(gSounds->soundInventory);
    taken = true;
  }
  return taken;
}

// A hit on any slot uses up the click, even an empty one. Otherwise the arrows are checked and
// false lets the click go on to the scene.
bool TGui::pressInventory() {
  const int32_t k = slotUnderMouse();
  if (k >= 0) {
    takeFromSlot(k);
    inp_flush_mouse();
    return true;
  }
  pressPagingArrows();
  return false;
}

// The arrows move the window by one item, not one page, and points on an arrow's edge count as
// inside.
void TGui::pressPagingArrows() {
  if (mouseInsideOrOnEdge(rectLeftArrow)) {
    if (--inventoryStart < 0) inventoryStart = 0;
    io_print("inventoryStart: " + txt_from_int(inventoryStart));
    inp_flush_mouse();
  }
  if (mouseInsideOrOnEdge(rectRightArrow)) {
    ++inventoryStart;
    int32_t taken = 0;
    for (const TInventoryObject& item : gGameLogic->InvetoryObject) taken += isTaken(item) ? 1 : 0;
    io_print("total: " + txt_from_int(taken));
    // Clamps the start to the last taken item. With 5 taken and a start of 4, the increment gives
    // 5, which is clamped back to 4.
    if (inventoryStart > taken - 1) inventoryStart = taken - 1;
    io_print("inventoryStart: " + txt_from_int(inventoryStart));
    inp_flush_mouse();
  }
}

// Every hotspot under the mouse gets clickOnHotspot and clears the spark. The first one that leads
// to an open location or minigame starts a black fade, records the current scene as previousScene
// and ends the scan.
void TGui::travelByHotspot(TScene& scene) {
  for (int32_t i = 0; i < scene.numberOfHotspots; ++i) {
    const THotspot& h = scene.sceneHotspot[i];
    if (!mouseInside(h.posX, h.posY, h.width, h.height)) continue;
    int32_t location = kNoFadeTarget;
    int32_t minigame = kNoFadeTarget;
    if (h.hotspotType == kHotspotExit) {
      io_print("ar trebui sa incarc scena " + txt_from_int(h.jumpTo));
      // A closed exit or minigame flushes the mouse, but the loop still goes on to later hotspots.
      if (gGameLogic->isSceneOpen(h.jumpTo) == 0) {
        inp_flush_mouse();
        io_print("e inchisa");
      } else {
        location = h.jumpTo;
        scene.blackLabelActive = 0;
        blackLabelActive = 0;
        playEffect(gSounds->soundSteps);
      }
    } else if (h.hotspotType == kHotspotMinigame) {
      if (gGameLogic->isMinigameOpen(h.jumpToMinigame) == 0) {
        inp_flush_mouse();
      } else {
        minigame = h.jumpToMinigame;
        scene.blackLabelActive = 0;
        blackLabelActive = 0;
      }
    }
    scene.clickOnHotspot(i);
    flagCursorAnimation = 0;
    // A location wins over a minigame, and when neither was set the target stays kNoFadeTarget and
    // the scan moves on.
    const int32_t kind = location != kNoFadeTarget ? kFadeToLocation : kFadeToMinigame;
    const int32_t target = location != kNoFadeTarget ? location : minigame;
    if (target == kNoFadeTarget) continue;
    requestFade(target, kind, kFadeBlack);
    gGameLogic->previousScene = scene.sceneID;
    break;
  }
}

// Objects are tested from the last in the array to the first. Only the first one hit and solid
// under the cursor is handled.
void TGui::pickHiddenObject(TScene& scene) {
  const float mx = static_cast<float>(inp_mouse_x());
  const float my = static_cast<float>(inp_mouse_y());
  for (int32_t i = scene.numberOfHO - 1; i >= 0; --i) {
    THiddenObject& o = scene.ho[i];
    if (o.isVisible == 0) continue;
    // Only x is moved by the screen offset; y is used as stored.
    const float x = static_cast<float>(o.objectPosX - gScreenOffsetX);
    if (gfx_images_collide(o.Image, x, static_cast<float>(o.objectPosY), 0, cursorImage, mx, my, 0) == 0 ||
        scene.clickOnObject(i) != kFullyOpaque) {
      continue;
    }
    // A hidden object that is not already fading starts fading from 1.0. A non-hidden object, or
    // one already fading, gets the wrong-click sound instead.
    if (o.isHO != 0 && o.isFade == 0) {
      o.isFade = 1;
      o.fadeValue = 1.0f;
      gSounds->playSoundOnChannel(gSounds->soundObjectClicked, gSettings->audioVolumeEffects);
    } else {
      playEffect(gSounds->soundWrong);
    }
    inp_flush_mouse();
    return;
  }
}
