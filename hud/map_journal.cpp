/*
 * Handles the map and journal screens: presses, map hover and drawing. Pressing a map icon fades
 * to its location when that location is open and otherwise shows a message. updateMapHover stores
 * the icon index under the mouse in flagMouseOverScene, which drawMap then highlights. openJournal
 * counts the taken pages and jumps to the highest page number, pressJournal turns pages within 0
 * to collected - 1, and drawJournal shows the taken page whose number matches. State is shared
 * through gGameLogic's journalPageCurrent, journalPageCollected and mapLocation.
 */
#include <array>
#include <string>

#include "hud/gui.h"
#include "hud/gui_draw_support.h"
#include "hud/gui_support.h"
#include "logic/game_logic.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/text.h"
#include "state/fade.h"
#include "state/game_globals.h"
#include "state/game_sounds.h"

namespace {
// Any other mapLocation value selects the second map and its icons.
constexpr int32_t kFirstMap = 0;  // mapLocation of the first map
// flagMouseOverScene when no offered icon is under the mouse. drawMap tests for values above it.
constexpr int32_t kNoIconUnderMouse = -1;
// Shown by pressMap when the pressed icon's scene is not open.
constexpr const char* kClosedLocationText = "Dort kann ich noch nicht hin.";

// The icons each map offers: the first map 3 to 6, the second 0 to 2.
struct IconRange {
  int32_t first, last;
};
// Both bounds are inclusive and are indexes into mapIcon.
IconRange offeredIcons() {
  return gGameLogic->mapLocation == kFirstMap ? IconRange{3, 6} : IconRange{0, 2};
}

// Press areas, (x1, y1)-(x2, y2) in layout coordinates.
struct Area {
  int32_t x1, y1, x2, y2;
};
// All four areas are tested strictly through mouseInArea, and none of them overlap.
constexpr Area kMapClose = {935, 42, 1006, 107};
constexpr Area kJournalClose = {1060, 87, 1118, 150};
constexpr Area kPreviousPage = {676, 565, 756, 602};
constexpr Area kNextPage = {953, 565, 1042, 602};
bool mouseIn(const Area& a) { return mouseInArea(a.x1, a.y1, a.x2, a.y2); }

// Map drawing.
constexpr int32_t kMapCloseX = 930, kMapCloseY = 50;
// Top-left layout point of the map picture for either map.
constexpr int32_t kMapX = 328, kMapY = 10;
// The highlight is drawn 45 left and 45 up from the icon's corner. The name is drawn 90 to the
// right, at the icon's y.
constexpr int32_t kIconHighlightDx = -45, kIconHighlightDy = -45;
constexpr int32_t kIconNameDx = 90;

// Journal drawing.
constexpr int32_t kMazePage = 6;  // the journal entry the maze pieces are drawn on
struct Place {
  int32_t x, y;
};
// Place k goes with journalMazeItem[k] and imageJournalPageMaze[k], so journalMazeItem needs at
// least nine entries.
constexpr std::array<Place, 9> kMazePiecePlaces = {{
    {677, 180}, {806, 180}, {923, 181}, {677, 298}, {805, 300}, {925, 303}, {678, 417}, {797, 418}, {926, 417}}};
constexpr int32_t kPortraitX = 478, kPortraitY = 400;
constexpr int32_t kCounterX = 839, kCounterY = 579;
constexpr int32_t kObjectiveX = 253, kObjectiveY = 150, kObjectiveLineHeight = 22;
}  // namespace

// Example: taken pages numbered 0, 1 and 2 give current 2 and collected 3. With no taken page,
// both stay 0.
int32_t TGui::openJournal() {
  gGameLogic->journalPageCurrent = 0;
  gGameLogic->journalPageCollected = 0;
  for (const TLogicJournalPage& page : gGameLogic->logicJournal) {
    if (page.taken != 1) continue;
    gGameLogic->journalPageCollected += 1;
    // The >= lets a taken page numbered 0 still become the current page.
    if (page.pageNumber >= gGameLogic->journalPageCurrent) gGameLogic->journalPageCurrent = page.pageNumber;
  }
  return 0;
}

// Only the first offered icon under the mouse is handled, and the close area is tried only when no
// icon was hit.
int32_t TGui::pressMap() {
  const IconRange icons = offeredIcons();
  for (int32_t k = icons.first; k <= icons.last; ++k) {
    const TMapIcon& icon = mapIcon[k];
    if (!mouseInside(icon.Rect)) continue;
    // isSceneOpen reads through at(), so a scene id outside logicScene throws std::out_of_range.
    if (gGameLogic->isSceneOpen(icon.SceneID) == 1) {
      gGuiMode = kGuiModeNone;
      requestFade(icon.SceneID, kFadeToLocation, kFadeBlack);
    } else {
      showMessage(kClosedLocationText);
    }
    // The press is flushed so that it does not reach the next input step.
    inp_flush_mouse();
    return 0;
  }
  if (mouseIn(kMapClose)) {
    gGuiMode = kGuiModeNone;
    playEffect(gSounds->soundCloseMap);
    inp_flush_mouse();
  }
  return 0;
}

// The three areas are checked one after another with no else, so each one flushes its own press.
int32_t TGui::pressJournal() {
  TGameLogic& logic = *gGameLogic;
  if (mouseIn(kJournalClose)) {
    gGuiMode = kGuiModeNone;
    inp_flush_mouse();
  }
  // Example: from page 0 the page goes to -1 and is set back to 0, with no sound.
  if (mouseIn(kPreviousPage)) {
    logic.journalPageCurrent -= 1;
    if (logic.journalPageCurrent < 0)
      logic.journalPageCurrent = 0;
    else
      playEffect(gSounds->soundTurnPage);
    inp_flush_mouse();
  }
  if (mouseIn(kNextPage)) {
    logic.journalPageCurrent += 1;
    // Example: with 3 collected, page 2 goes to 3 and back to 2, silently. With 0 collected the
    // page becomes -1.
    if (logic.journalPageCurrent > logic.journalPageCollected - 1)
      logic.journalPageCurrent = logic.journalPageCollected - 1;
    else
      playEffect(gSounds->soundTurnPage);
    inp_flush_mouse();
  }
  return 0;
}

// Uses the same strict test as mouseInside but with the given point. When icons overlap, the last
// match wins, whereas pressMap takes the first.
int32_t TGui::updateMapHover(int32_t mx, int32_t my) {
  flagMouseOverScene = kNoIconUnderMouse;
  const IconRange icons = offeredIcons();
  for (int32_t k = icons.first; k <= icons.last; ++k) {
    const TRect& r = mapIcon[k].Rect;
    const int32_t left = r.X - gScreenOffsetX;
    if (left < mx && mx < left + r.Width && r.Y < my && my < r.Y + r.Height) flagMouseOverScene = k;
  }
  return 0;
}

int32_t TGui::drawMap(int32_t sceneType) {
  drawGui_base(kGuiModeMap, sceneType);
  gfx_set_alpha(1.0f);
  gfx_set_blend(kBlendAlpha);
  drawAtLayout(imageMapClose, kMapCloseX, kMapCloseY);
  drawAtLayout(gGameLogic->mapLocation == kFirstMap ? imageMap1UI : imageMap2UI, kMapX, kMapY);
  // flagMouseOverScene also selects which frame of imageMapIcon is drawn.
  if (flagMouseOverScene > kNoIconUnderMouse) {
    const TMapIcon& icon = mapIcon[flagMouseOverScene];
    drawAtLayout(imageMapIcon, icon.Rect.X + kIconHighlightDx, icon.Rect.Y + kIconHighlightDy, flagMouseOverScene);
    setBlack();
    drawTextAtLayout(icon.Name, icon.Rect.X + kIconNameDx, icon.Rect.Y);
    setWhite();
  }
  gfx_set_blend(kBlendAlpha);
  drawCaption(*this);
  return 0;
}

// Page j of logicJournal is drawn with imageJournalPage[j]. Only the first taken page whose number
// equals the current page is drawn.
int32_t TGui::drawJournal(int32_t sceneType) {
  const TGameLogic& logic = *gGameLogic;
  drawGui_base(kGuiModeJournal, sceneType);
  gfx_set_alpha(1.0f);
  gfx_set_blend(kBlendAlpha);
  drawAtLayout(imageJournalBig, 0, 0);
  for (size_t j = 0; j < logic.logicJournal.size(); ++j) {
    const TLogicJournalPage& page = logic.logicJournal[j];
    // Sound: only a taken page is shown; at page -1 (turning on with no page
    // taken) an untaken page would otherwise match.
    if (page.pageNumber != logic.journalPageCurrent || page.taken != 1) continue;
    drawAtLayout(imageJournalPage[j], page.posX, page.posY);
    if (j == kMazePage) {
      for (size_t k = 0; k < kMazePiecePlaces.size(); ++k)
        if (logic.journalMazeItem[k] == 1)
          drawAtLayout(imageJournalPageMaze[k], kMazePiecePlaces[k].x, kMazePiecePlaces[k].y);
    }
    if (page.character != kNoPortrait) drawAtLayout(imageJournalCharacter[page.character], kPortraitX, kPortraitY);
    break;
  }
  setBlack();
  // Example: current 2 with 3 collected shows "3 / 3".
  drawTextAtLayout(txt_from_int(logic.journalPageCurrent + 1) + " / " + txt_from_int(logic.journalPageCollected),
                   kCounterX, kCounterY);
  // Every active objective starts at the same point, with line k drawn at y 150 + 22k.
  for (const TLogicObjective& objective : logic.logicObjective) {
    if (objective.isActive != 1) continue;
    for (int32_t k = 0; k < objective.numberOfLines; ++k)
      drawTextAtLayout(objective.descriptionLine[k], kObjectiveX, kObjectiveY + kObjectiveLineHeight * k);
  }
  setWhite();
  return 0;
}
