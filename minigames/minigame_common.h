#pragma once
// What the minigames share: the back area, the help and reset buttons, the
// item gate, the steps that handle a press before a minigame's own handling,
// the common pictures, the start and end of render and the back-arrow
// cursor. Each helper works on any class with the common fields
// (minigames/minigame.h); there is no base class.
//
// Positions: x and y are display pixels; layout x values are shifted left by
// gScreenOffsetX (`off`). Every bound is strict.

#include <array>
#include <cstdint>
#include <string>

#include "logic/game_logic.h"
#include "minigames/minigame.h"
#include "minigames/minigame_table.h"
#include "platform/image.h"
#include "platform/input.h"
#include "state/game_globals.h"

// ---- Layout ----------------------------------------------------------------

// 484 - off < x < 796 - off and 593 < y < 662.
bool inBackArea(int32_t x, int32_t y);
// Where the back arrow shows: the back area from the row's backArrowTop down.
bool inBackArrowArea(const TMinigameRow& row, int32_t x, int32_t y);
// 1173 < x < 1257 when off is 0, else 924 < x < 993 (display positions); 489 < y < 524.
bool onHelpButton(int32_t x, int32_t y);
// The help button's x range; 549 < y < 587.
bool onResetButton(int32_t x, int32_t y);

// The distance between two points: the square root in double precision,
// truncated toward zero.
int32_t truncatedDistance(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

// ---- Pictures --------------------------------------------------------------

// "zip::graphics.zip//graphics/levels/minigames/<folder>/" of minigame `id`.
std::string minigamePictureFolder(int32_t id);
// "zip::graphics.zip//graphics/levels/" + the row's background.
std::string minigameBackgroundAddress(int32_t id);
// The back arrow "zip::graphics.zip//graphics/gui/navdown.png".
std::string minigameBackArrowAddress();
// "help.png" in the minigame's picture folder.
std::string minigameHelpAddress(int32_t id);

// The background with flags -1 into imageBackground.
template <MinigameFields M>
void loadMinigameBackground(M& m) {
  m.imageBackground = gfx_load_image(minigameBackgroundAddress(M::kId), kImageAutoFlags);
}
// imageBack with flags -1 and imageHelp with flags 0.
template <MinigameFields M>
void loadBackAndHelp(M& m) {
  m.imageBack = gfx_load_image(minigameBackArrowAddress(), kImageAutoFlags);
  m.imageHelp = gfx_load_image(minigameHelpAddress(M::kId), 0);
}
// The three common pictures back to none.
template <MinigameFields M>
void unloadCommonPictures(M& m) {
  m.imageBackground = nullptr;
  m.imageBack = nullptr;
  m.imageHelp = nullptr;
}

// ---- init ------------------------------------------------------------------

// isFinished, isAbandon and showHelp 0; the item flag (when the minigame has
// one) 1 when the model says the needed item was used here, else 0.
template <MinigameFields M>
void initCommonFlags(M& m, int32_t* itemFlag = nullptr) {
  m.isFinished = 0;
  m.isAbandon = 0;
  m.showHelp = 0;
  if (itemFlag != nullptr) *itemFlag = gGameLogic->logicMinigame[M::kId].sceneMayBePlayed == 1 ? 1 : 0;
}

// ---- The item gate -----------------------------------------------------------

// The item check of one needed item: with `heldItem` the needed item, sets
// the item flag and the model's sceneMayBePlayed to 1, empties the cursor and
// returns true (the press ends); else false.
bool useNeededItem(int32_t id, int32_t heldItem, int32_t& itemFlag);

// ---- The checkInput prologue -------------------------------------------------

// How a call of checkInput goes on after the prologue.
enum class TPrologue {
  NoPress,  // the left button is not held: the call ends (some minigames still test their state)
  Ended,    // a step ended the press
  Own,      // the press goes on to the minigame's own handling
};

enum class TPrologueStep {
  HelpHide,            // help shown: hide it, flush, end
  Leave,               // back area with an empty hand: isAbandon 1, end
  Drop,                // the press drops the carried item
  ItemCheck,           // the needed item: taken, end
  FlagGatedItemCheck,  // while the item flag is 0: the item check, and the press ends either way
  Gate,                // the item is not in yet: end
  Help,                // help button: showHelp 1, flush, go on
  Reset,               // reset button: reset(), go on
  Own,                 // the minigame's own handling
};

namespace minigame_prologue_detail {
using enum TPrologueStep;
// clang-format off
inline constexpr std::array<std::array<TPrologueStep, 8>, 5> kOrders = {{
  /* A */ {HelpHide, Leave, Drop, Help, Reset, Own},
  /* B */ {HelpHide, Help, Reset, Leave, Drop, Own},
  /* C */ {HelpHide, Leave, Drop, ItemCheck, Gate, Help, Reset, Own},
  /* D */ {Leave, Drop, ItemCheck, Gate, HelpHide, Help, Reset, Own},
  /* E */ {Leave, Drop, FlagGatedItemCheck, Gate, HelpHide, Help, Reset, Own},
}};
// clang-format on
}  // namespace minigame_prologue_detail

// The steps of an order, ending with Own.
constexpr const std::array<TPrologueStep, 8>& prologueSteps(TPrologueOrder order) {
  return minigame_prologue_detail::kOrders[static_cast<size_t>(order)];
}

// The start of every checkInput: mouseOverAbandon from the back-arrow area;
// then, on a press, the steps of the minigame's order. `itemFlag` is the item
// flag of an item minigame (nullptr in the others); `itemCheck(heldItem)` is
// its item check, true when it took the item.
template <MinigameFields M, class ItemCheck>
TPrologue checkInputPrologue(M& m, int32_t x, int32_t y, int32_t heldItem, int32_t* itemFlag,
                             ItemCheck&& itemCheck) {
  const TMinigameRow& row = *minigameRow(M::kId);
  m.mouseOverAbandon = inBackArrowArea(row, x, y) ? 1 : 0;
  if (inp_mouse_down(kMouseLeft) == 0) return TPrologue::NoPress;
  for (TPrologueStep step : prologueSteps(row.order)) {
    switch (step) {
      case TPrologueStep::HelpHide:
        if (m.showHelp == 1) {
          m.showHelp = 0;
          inp_flush_mouse();
          return TPrologue::Ended;
        }
        break;
      case TPrologueStep::Leave:
        if (inBackArea(x, y) && gHeldItem == kNoItem) {
          m.isAbandon = 1;
          return TPrologue::Ended;
        }
        break;
      case TPrologueStep::Drop: gHeldItem = kNoItem; break;
      case TPrologueStep::ItemCheck:
        if (itemCheck(heldItem)) return TPrologue::Ended;
        break;
      case TPrologueStep::FlagGatedItemCheck:
        if (*itemFlag == 0) {
          itemCheck(heldItem);
          return TPrologue::Ended;
        }
        break;
      case TPrologueStep::Gate:
        if (gGameLogic->logicMinigame[M::kId].sceneMayBePlayed == 0) return TPrologue::Ended;
        break;
      case TPrologueStep::Help:
        if (onHelpButton(x, y)) {
          m.showHelp = 1;
          inp_flush_mouse();
        }
        break;
      case TPrologueStep::Reset:
        if (onResetButton(x, y)) m.reset();
        break;
      case TPrologueStep::Own: return TPrologue::Own;
    }
  }
  return TPrologue::Own;
}

// A minigame without an item (orders A and B).
template <MinigameFields M>
TPrologue checkInputPrologue(M& m, int32_t x, int32_t y) {
  return checkInputPrologue(m, x, y, gHeldItem, nullptr, [](int32_t) { return false; });
}

// An item minigame with one needed item (orders C, D and E).
template <MinigameFields M>
TPrologue checkInputPrologue(M& m, int32_t x, int32_t y, int32_t heldItem, int32_t& itemFlag) {
  return checkInputPrologue(m, x, y, heldItem, &itemFlag,
                            [&itemFlag](int32_t held) { return useNeededItem(M::kId, held, itemFlag); });
}

// ---- Drawing -----------------------------------------------------------------

// Alpha 1, alpha blending, white, and the background frame 0 at (-off, 0).
void drawMinigameBackground(const Image& background);
// A picture loaded with a centred handle, with rotation `angle` (left set),
// drawn at (cornerX - off + w/2, cornerY + h/2), the halves truncated: it
// turns about its middle while its corner stays at the layout's (cornerX, cornerY).
void drawTurnedAboutItsMiddle(const Image& picture, int32_t angle, int32_t cornerX, int32_t cornerY);
// When `showHelp` is 1: the help picture frame 0 at (281 - off, 462).
void drawMinigameHelp(int32_t showHelp, const Image& help);
// When `mouseOverAbandon` is 1 and the cursor is empty: the back arrow frame 0
// at (mouse x - 36, mouse y - 37). True when it was drawn.
bool drawMinigameBackArrow(int32_t mouseOverAbandon, const Image& back);

// The start of every render.
template <MinigameFields M>
void renderCommonStart(const M& m) {
  drawMinigameBackground(m.imageBackground);
}
// The end of every render, over everything else.
template <MinigameFields M>
void renderHelp(const M& m) {
  drawMinigameHelp(m.showHelp, m.imageHelp);
}
// The back-arrow cursor; true when the arrow shows.
template <MinigameFields M>
bool renderBackArrow(const M& m) {
  return drawMinigameBackArrow(m.mouseOverAbandon, m.imageBack);
}
