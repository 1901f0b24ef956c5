/*
 * Draws the HUD for one frame. TGui::draw picks what to draw from the GUI mode. In the plain mode,
 * drawGui_base draws the bottom bar and then the particle trail, journal notice, smoke puff, hint
 * picture, held item and hidden-object name list go over it. Other modes hand off to their own
 * drawers. drawGui_cursor runs last in every mode. Alpha, blend, colour, rotation and scale are
 * global drawing state, so each helper sets what it needs and puts rotation, scale and alpha back.
 * drawInventory renumbers the taken items every frame, and the click code's slot lookups rely on
 * that numbering.
 */
#include <array>
#include <string>

#include "frontend/story.h"
#include "hud/gui.h"
#include "hud/gui_draw_support.h"
#include "logic/game_ids.h"
#include "logic/game_logic.h"
#include "platform/font.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "scene/particles.h"
#include "state/game_globals.h"
#include "state/gui_object.h"

namespace {
// The bottom bar.
constexpr int32_t kBoardX = 235, kBoardY = 606;
constexpr int32_t kSlotsX = 362, kSlotsY = 673;
constexpr int32_t kMenuAndHintX = 109, kMenuAndHintY = 585;
constexpr int32_t kCompassX = 203, kCompassY = 616;
constexpr int32_t kJournalButtonX = 127, kJournalButtonY = 622;
constexpr int32_t kCrystalX = 1058, kCrystalY = 654;
constexpr int32_t kCrystalLabelX = 1057, kCrystalLabelY = 735;
constexpr int32_t kMenuLabelX = 169, kMenuLabelY = 735;
constexpr int32_t kHintLabelX = 1055, kHintLabelY = 733;
// Help and reset of a playable minigame: display positions, 256 pixels
// further left on the 1024-wide display.
constexpr float kMinigameButtonsX = 1118.0f;
constexpr float kNarrowMinigameButtonsX = 862.0f;
constexpr float kMinigameButtonsY = 450.0f;
// The tooltip and the held item, relative to the mouse.
constexpr int32_t kTooltipDx = -10, kTooltipDy = -25;
constexpr int32_t kTooltipTextDy = -21;
constexpr int32_t kHeldItemDx = -38, kHeldItemDy = -38;

// Effects over the bar and the location.
constexpr int32_t kJournalNoticeX = 120, kJournalNoticeY = 610;
constexpr int32_t kHintSceneX = 370, kHintSceneY = 137;
constexpr float kHintSmokeAlpha = 0.9f;
constexpr int32_t kTrailGreen = 127;

// The item-found box.
constexpr int32_t kItemBoxX = 471, kItemBoxY = 226;
constexpr int32_t kItemPictureX = 606, kItemPictureY = 312;
constexpr int32_t kItemNameX = 616, kItemNameY = 251;

// The dialogue view.
constexpr float kDimAlpha = 0.5f;
constexpr int32_t kPortraitX = 130, kPortraitY = 380;
constexpr int32_t kDialogBoxX = 380, kDialogBoxY = 500;
constexpr int32_t kDialogTextX = 400, kDialogTextY = 570;

// The list of objects to find: a grid of names, each centred on its column,
// entry 11 first.
constexpr std::array<int32_t, 4> kNameColumnCentres = {379, 551, 723, 895};
constexpr std::array<int32_t, 3> kNameRows = {691, 713, 735};

struct Place {
  int32_t x, y;
};
// Where each tutorial page shows.
constexpr std::array<Place, kTutorialPages> kTutorialPagePlaces = {{
    {181, 593}, {152, 483}, {223, 477}, {614, 485}, {730, 430}, {548, 459}, {652, 459}, {652, 459}}};

// The cursor shapes by flagNav, each drawn with the pointer at (dx, dy) of
// its picture.
struct CursorShape {
  // A pointer to a TGui member lets this table stay constant; drawGui_cursor looks it up on the
  // live object with this->*.
  Image TGui::*picture;
  int32_t dx, dy;
};
// Indexed by flagNav. Shape 4 with the mouse at (400, 300) draws its picture at (376, 278).
const std::array<CursorShape, 7> kCursorShapes = {{
    {&TGui::imageNav0, 36, 52},
    {&TGui::imageNav1, 66, 37},
    {&TGui::imageNav2, 36, 37},
    {&TGui::imageNav3, 66, 52},
    {&TGui::imageNavAction, 24, 22},
    {&TGui::imageNavGrab, 26, 32},
    {&TGui::imageNavObserve, 32, 32},
}};

// A picture at a display position (the mouse's, or a field that holds one).
void drawAtDisplay(const Image& image, int32_t x, int32_t y, int32_t frame = 0) {
  gfx_draw_image(image, static_cast<float>(x), static_cast<float>(y), frame);
}

// The argument is an index into InvetoryObject, and that entry's id picks the picture.
const Image& itemPicture(const TGui& gui, int32_t inventoryIndex) {
  return gui.imageInventoryObject[gGameLogic->InvetoryObject[inventoryIndex].id];
}

bool hintGaugeFull(const TGui& gui) { return gui.animBlueCrystalFillCurrentFrame == kGaugeFull; }
bool skipGaugeFull(const TGui& gui) { return gui.animYellowCrystalFillCurrentFrame == kGaugeFull; }
// Uses the current scene ID as the index into logicMinigame.
int32_t minigameMayBePlayed() { return gGameLogic->logicMinigame[gGameLogic->currentSceneID].sceneMayBePlayed; }

// Inventory positions: the taken items numbered 0, 1, 2, ... in item order.
void renumberInventory() {
  int32_t position = 0;
  for (TInventoryObject& item : gGameLogic->InvetoryObject)
    if (item.taken == 1) item.inventorySlot = position++;
}

// Only items with positions in [inventoryStart, inventoryStart + kInventorySlots) are drawn. With
// a start of 2, an item at position 3 lands in visible slot 1.
void drawInventory(const TGui& gui) {
  drawAtLayout(gui.imageInventorySlots, kSlotsX, kSlotsY);
  renumberInventory();
  for (size_t k = 0; k < gGameLogic->InvetoryObject.size(); ++k) {
    const TInventoryObject& item = gGameLogic->InvetoryObject[k];
    const int32_t slot = item.inventorySlot - gui.inventoryStart;
    if (item.taken != 1 || slot < 0 || slot >= kInventorySlots) continue;
    drawAtLayout(gui.imageInventoryObject[item.id], gui.posSlot[slot].X, gui.posSlot[slot].Y);
  }
  drawAtLayout(gui.imageLeftArrow, gui.rectLeftArrow.X, gui.rectLeftArrow.Y);
  drawAtLayout(gui.imageRightArrow, gui.rectRightArrow.X, gui.rectRightArrow.Y);
  // The tooltip shows only while the mouse is over a filled slot and nothing is held.
  if (!gui.invetoryLabel.empty() && gHeldItem == kNoItem) {
    const int32_t mx = inp_mouse_x();
    const int32_t my = inp_mouse_y();
    drawAtDisplay(gui.imageTooltip, mx + kTooltipDx, my + kTooltipDy);
    setWhite();
    gfx_draw_text(gui.invetoryLabel, static_cast<float>(mx), static_cast<float>(my + kTooltipTextDy));
  }
}

// In a minigame, a sceneMayBePlayed of 0 shows the hint gauge. A value of 1 shows the skip label,
// the yellow gauge and the help/reset buttons, and any other value draws nothing here.
void drawCrystal(const TGui& gui, int32_t sceneType) {
  const auto hintGauge = [&] {
    drawAtLayout(gui.animBlueCrystalFill, kCrystalX, kCrystalY, gui.animBlueCrystalFillCurrentFrame);
  };
  switch (sceneType) {
    case kSceneTypeAdventure:
    case kSceneTypeHiddenObject:
      hintGauge();
      break;
    case kSceneTypeAdventureBack:
      drawAtLayout(gui.imageButtonTime, kCrystalLabelX, kCrystalLabelY);
      drawAtLayout(gui.imageMagentaCrystalSpin, kCrystalX, kCrystalY, gui.animMagentaCrystalSpinCurrentFrame);
      break;
    case kSceneTypeMinigame:
      if (minigameMayBePlayed() == 0) {
        hintGauge();
      } else if (minigameMayBePlayed() == 1) {
        drawAtLayout(gui.imageButtonSkip, kCrystalLabelX, kCrystalLabelY);
        drawAtLayout(gui.animYellowCrystalFill, kCrystalX, kCrystalY, gui.animYellowCrystalFillCurrentFrame);
        // A screen offset of zero uses X 1118; any other offset uses 862.
        gfx_draw_image(gui.imageMinigameButtons, gScreenOffsetX == 0 ? kMinigameButtonsX : kNarrowMinigameButtonsX,
                       kMinigameButtonsY, 0);
      }
      break;
    default:
      break;
  }
}

// The spinning crystal while the mouse is over it.
void drawCrystalSpin(const TGui& gui, int32_t sceneType) {
  const auto spin = [](const Image& strip, int32_t frame) { drawAtLayout(strip, kCrystalX, kCrystalY, frame); };
  // The blue or yellow crystal spins only once its gauge is full, while the back-in-time crystal
  // always spins.
  if (sceneType == kSceneTypeAdventure || sceneType == kSceneTypeHiddenObject) {
    if (hintGaugeFull(gui)) spin(gui.imageBlueCrystalSpin, gui.animBlueCrystalSpinCurrentFrame);
  } else if (sceneType == kSceneTypeAdventureBack) {
    spin(gui.imageMagentaCrystalSpin, gui.animMagentaCrystalSpinCurrentFrame);
  } else if (sceneType == kSceneTypeMinigame) {
    if (minigameMayBePlayed() == 0 && hintGaugeFull(gui))
      spin(gui.imageBlueCrystalSpin, gui.animBlueCrystalSpinCurrentFrame);
    else if (minigameMayBePlayed() == 1 && skipGaugeFull(gui))
      spin(gui.imageYellowCrystalSpin, gui.animYellowCrystalSpinCurrentFrame);
  }
}

// The hover animation of the button flagUIAnimationName names.
void drawHoverAnimation(const TGui& gui, int32_t sceneType) {
  // Only one button animates at a time. The arrows are skipped in hidden-object scenes because
  // drawGui_base draws no inventory there. The hint label shows the skip animation in any minigame
  // and nothing in back-in-time scenes.
  const std::string& name = gui.flagUIAnimationName;
  if (name == kAnimNameButtonMenu) {
    drawAtLayout(gui.imageMenuAnimation, kMenuLabelX, kMenuLabelY, gui.animButtonMenuCurrentFrame);
  } else if (name == kAnimNameButtonHint) {
    if (sceneType == kSceneTypeAdventure || sceneType == kSceneTypeHiddenObject)
      drawAtLayout(gui.imageHintAnimation, kHintLabelX, kHintLabelY, gui.animButtonHintCurrentFrame);
    else if (sceneType == kSceneTypeMinigame)
      drawAtLayout(gui.imageSkipAnimation, kHintLabelX, kHintLabelY, gui.animButtonSkipCurrentFrame);
  } else if (name == kAnimNameSpinCrystal) {
    drawCrystalSpin(gui, sceneType);
  } else if (name == kAnimNameLeftArrow && sceneType != kSceneTypeHiddenObject) {
    drawAtLayout(gui.imageLeftArrowMouseOver, gui.rectLeftArrow.X, gui.rectLeftArrow.Y);
  } else if (name == kAnimNameRightArrow && sceneType != kSceneTypeHiddenObject) {
    drawAtLayout(gui.imageRightArrowMouseOver, gui.rectRightArrow.X, gui.rectRightArrow.Y);
  }
}

// The particle trail into the journal button: each live particle at its
// own alpha, scaled by it, turned by its rotation, in green light.
void drawParticleTrail(const TGui& gui) {
  gfx_set_blend(kBlendLight);
  gfx_set_color(0, kTrailGreen, 0);
  // Each particle sets its own alpha, rotation and scale and puts them back afterwards. Because
  // alpha is also the scale, a particle at alpha 0.5 is drawn half as opaque and half as large.
  for (const TParticle& particle : gui.guiParticle.particle) {
    if (particle.isActive != 1) continue;
    gfx_set_alpha(particle.alfa);
    gfx_set_rotation(static_cast<float>(particle.rotation));
    gfx_set_scale(particle.alfa, particle.alfa);
    drawAtDisplay(gui.particle1, particle.posX, particle.posY);
    gfx_set_scale(1.0f, 1.0f);
    gfx_set_rotation(0.0f);
    gfx_set_alpha(1.0f);
  }
  setWhite();
  gfx_set_blend(kBlendAlpha);
}

// The picture of the location a hint points to, in its ring of smoke.
void drawHintPicture(const TGui& gui) {
  setWhite();
  gfx_set_blend(kBlendAlpha);
  gfx_set_alpha(kHintSmokeAlpha);
  // Each puff is drawn rotated at alpha 0.9, and the location picture then goes on top of the
  // smoke at full alpha.
  for (const TSpoofHintAnimation& puff : gui.spoofHint) {
    gfx_set_rotation(static_cast<float>(puff.rotation));
    drawAtLayout(gui.imageHintSmoke, puff.posX, puff.posY);
    gfx_set_rotation(0.0f);
  }
  gfx_set_alpha(1.0f);
  drawAtLayout(gui.imageHintScene, kHintSceneX, kHintSceneY);
}

// Colour white, additive light, alpha 1: the journal notice and the smoke
// puff. The light stays on for what the frame draws next.
void lightUp() {
  setWhite();
  gfx_set_blend(kBlendLight);
  gfx_set_alpha(1.0f);
}
}  // namespace

// Resets the drawing state first, since lightUp leaves additive blending on from the frame before.
// Always returns 0.
int32_t TGui::draw(int32_t mode, int32_t sceneType) {
  gfx_set_alpha(1.0f);
  setWhite();
  gfx_set_blend(kBlendAlpha);
  switch (mode) {
    case kGuiModeNone:
      drawGui_base(mode, sceneType);
      if (guiParticle.isActive == 1) drawParticleTrail(*this);
      if (flagNewEntryInJournalAnimation == 1) {
        lightUp();
        drawAtLayout(guiAnimationJournal1.Image, kJournalNoticeX, kJournalNoticeY, newJournalAnimationFrame);
      }
      if (isSpoofPlaying == 1) {
        lightUp();
        drawAtDisplay(guiAnimationSpoof.Image, spoofPosX, spoofPosY, spoofFrame);
      }
      if (isHintSpoofPlaying == 1) drawHintPicture(*this);
      // The held item is drawn up and left of the mouse, for example at (562, 362) for a mouse at
      // (600, 400). drawGui_cursor draws no cursor while an item is held.
      if (gHeldItem != kNoItem)
        drawAtDisplay(itemPicture(*this, gHeldItem), inp_mouse_x() + kHeldItemDx, inp_mouse_y() + kHeldItemDy);
      if (sceneType == kSceneTypeHiddenObject) {
        drawGui_objectsName();
        if (flagPlayHintAnimation == 1)
          drawAtDisplay(guiAnimationHint.Image, hintAnimationPosX, hintAnimationPosY, hintAnimationFrame);
      }
      break;
    case kGuiModeMap:
      drawMap(sceneType);
      break;
    case kGuiModeJournal:
      drawJournal(sceneType);
      break;
    case kGuiModeMessage:
      drawGui_base(mode, sceneType);
      gfx_set_alpha(1.0f);
      gfx_set_blend(kBlendAlpha);
      // objectFoundIconId is an inventory index and picks both the picture and the name. A
      // tutorial page outside the table's range draws no box.
      if (flagMsgType == kMsgItemFound) {
        drawAtLayout(imageMsgItemFound, kItemBoxX, kItemBoxY);
        drawAtLayout(itemPicture(*this, objectFoundIconId), kItemPictureX, kItemPictureY);
        drawTextAtLayout(gGameLogic->InvetoryObject[objectFoundIconId].name, kItemNameX, kItemNameY);
      } else if (flagMsgType == kMsgTutorial && currentTutorial >= 0 && currentTutorial < kTutorialPages) {
        const Place& place = kTutorialPagePlaces[currentTutorial];
        drawAtLayout(imageTutorialBox[currentTutorial], place.x, place.y);
      }
      break;
    case kGuiModeDialog:
      // A half-transparent black rectangle over the whole display dims the scene. This mode draws
      // no bottom bar.
      gfx_set_alpha(kDimAlpha);
      gfx_set_blend(kBlendAlpha);
      setBlack();
      gfx_draw_rect(0.0f, 0.0f, static_cast<float>(gfx_display_width()), static_cast<float>(gfx_display_height()));
      gfx_set_alpha(1.0f);
      setWhite();
      gfx_set_blend(kBlendAlpha);
      // Sound: the line and portrait come from the story's bounds-checked
      // view, so a dialogue id outside the table (-1 before the first block)
      // draws an empty box instead of reading outside the lines.
      drawAtLayout(imageDialogChar[gStory->speakerOnScreen()], kPortraitX, kPortraitY);
      drawAtLayout(imageDialog, kDialogBoxX, kDialogBoxY);
      setBlack();
      drawTextAtLayout(gStory->lineOnScreen(), kDialogTextX, kDialogTextY);
      setWhite();
      break;
    case kGuiModeIngameMenu:
      drawInGameMenu(sceneType);
      break;
    case kGuiModeExitFromLocation:
    case kGuiModeExitFromHoOrMinigame:
      drawExitConfirmation(mode, sceneType);
      break;
    default:
      break;
  }
  drawGui_cursor(mode, sceneType);
  return 0;
}

// The mode argument is unused. Pieces are drawn in order, each over the ones before: board,
// inventory (not in hidden-object scenes), menu and hint, compass, journal, crystal, hover
// animation, spark in additive light, caption.
int32_t TGui::drawGui_base(int32_t, int32_t sceneType) {
  gfx_set_alpha(1.0f);
  gfx_set_blend(kBlendAlpha);
  setWhite();
  drawAtLayout(imageInventoryBoard, kBoardX, kBoardY);
  if (sceneType == kSceneTypeAdventure || sceneType == kSceneTypeAdventureBack || sceneType == kSceneTypeMinigame)
    drawInventory(*this);
  drawAtLayout(imageMenuAndHint, kMenuAndHintX, kMenuAndHintY);
  drawAtLayout(imageBusola, kCompassX, kCompassY, animBusolaCurrentFrame);
  drawAtLayout(imageJournal, kJournalButtonX, kJournalButtonY, animJournalCurrentFrame);
  drawCrystal(*this, sceneType);
  drawHoverAnimation(*this, sceneType);
  if (flagCursorAnimation == 1) {
    gfx_set_blend(kBlendLight);
    drawAtDisplay(imageCursorSpark, cursorSparkAnimationPosX, cursorSparkAnimationPosY, animCursorSparkCurrentFrame);
  }
  gfx_set_blend(kBlendAlpha);
  drawCaption(*this);
  return 0;
}

// Names are read from the last entry to the first, and position p is column p % 4 and row p / 4.
// For example, p = 5 is centred on x 551 at y 713. An empty name is skipped but keeps its cell, so
// found objects leave gaps.
int32_t TGui::drawGui_objectsName() {
  const int32_t columns = static_cast<int32_t>(kNameColumnCentres.size());
  const int32_t entries = static_cast<int32_t>(gGuiObjects.size());
  for (int32_t p = 0; p < entries; ++p) {
    const std::string& name = gGuiObjects[entries - 1 - p]->name;
    if (name.empty()) continue;
    const int32_t centre = kNameColumnCentres[p % columns];
    drawTextAtLayout(name, centre - gfx_text_width(name) / 2, kNameRows[p / columns]);
  }
  return 0;
}

int32_t TGui::drawGui_cursor(int32_t mode, int32_t sceneType) {
  // No cursor is drawn in minigames, while an item is held, or in any overlay mode. A flagNav
  // outside the shape table draws nothing.
  if (sceneType == kSceneTypeMinigame || gHeldItem != kNoItem || mode != kGuiModeNone) return 0;
  if (flagNav < 0 || flagNav >= static_cast<int32_t>(kCursorShapes.size())) return 0;
  const CursorShape& shape = kCursorShapes[flagNav];
  drawAtDisplay(this->*shape.picture, inp_mouse_x() - shape.dx, inp_mouse_y() - shape.dy);
  return 0;
}
