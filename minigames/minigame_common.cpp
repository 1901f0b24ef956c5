/*
 * Shared minigame helpers: hit tests for the back area and the help and reset buttons, picture
 * paths, the item gate, and drawing of the background, help picture and back arrow. Layout x
 * bounds are shifted left by gScreenOffsetX, while y bounds are not. useNeededItem writes both the
 * minigame's flag and the model's sceneMayBePlayed, so the Gate step passes and initCommonFlags
 * restores the flag on the next init.
 */
#include "minigames/minigame_common.h"

#include <cmath>

#include "platform/gfx.h"
#include "platform/text.h"

namespace {
// For example, an offset of 100 gives 384 < x < 696 for the back area.
constexpr int32_t kBackAreaLeft = 484;  // layout x
constexpr int32_t kBackAreaRight = 796;
constexpr int32_t kBackAreaTop = 593;
constexpr int32_t kBackAreaBottom = 662;
// The help and reset buttons stand at the right edge of the display: in the
// 1024-wide display their x range is its own, not the layout's shifted.
constexpr int32_t kButtonsLeft = 1173;  // display x, 1280 wide
constexpr int32_t kButtonsRight = 1257;
constexpr int32_t kButtonsLeftNarrow = 924;  // display x, 1024 wide
constexpr int32_t kButtonsRightNarrow = 993;
constexpr int32_t kHelpTop = 489;
constexpr int32_t kHelpBottom = 524;
constexpr int32_t kResetTop = 549;
constexpr int32_t kResetBottom = 587;
constexpr float kHelpX = 281.0f;  // layout
constexpr float kHelpY = 462.0f;
// The arrow is drawn so that this point of its picture sits under the mouse.
constexpr int32_t kBackArrowHandleX = 36;
constexpr int32_t kBackArrowHandleY = 37;

const char* const kLevelsFolder = "zip::graphics.zip//graphics/levels/";

// Both bounds are strict, so the bounds themselves never hit.
bool strictlyBetween(int32_t low, int32_t value, int32_t high) { return low < value && value < high; }

// Any nonzero offset selects the narrow range. x is compared unshifted.
bool inButtonColumn(int32_t x) {
  if (gScreenOffsetX == 0) return strictlyBetween(kButtonsLeft, x, kButtonsRight);
  return strictlyBetween(kButtonsLeftNarrow, x, kButtonsRightNarrow);
}
}  // namespace

bool inBackArea(int32_t x, int32_t y) {
  return strictlyBetween(kBackAreaLeft - gScreenOffsetX, x, kBackAreaRight - gScreenOffsetX) &&
         strictlyBetween(kBackAreaTop, y, kBackAreaBottom);
}

// The x range matches the back area, but the top comes from the row. Codex (627) shows the arrow
// only for 627 < y < 662, while leaving works from y 594.
bool inBackArrowArea(const TMinigameRow& row, int32_t x, int32_t y) {
  return strictlyBetween(kBackAreaLeft - gScreenOffsetX, x, kBackAreaRight - gScreenOffsetX) &&
         strictlyBetween(row.backArrowTop, y, kBackAreaBottom);
}

bool onHelpButton(int32_t x, int32_t y) { return inButtonColumn(x) && strictlyBetween(kHelpTop, y, kHelpBottom); }

bool onResetButton(int32_t x, int32_t y) {
  return inButtonColumn(x) && strictlyBetween(kResetTop, y, kResetBottom);
}

// For example, (0,0) to (3,4) gives 5, and (0,0) to (1,1) gives 1.414, which truncates to 1.
// Doubles keep the squares from overflowing.
int32_t truncatedDistance(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  const double dx = static_cast<double>(x1) - static_cast<double>(x2);
  const double dy = static_cast<double>(y1) - static_cast<double>(y2);
  return static_cast<int32_t>(std::sqrt(dx * dx + dy * dy));
}

std::string minigamePictureFolder(int32_t id) {
  // The folder comes from the row, not the id. For example, id 0 (folder 2) gives
  // ".../minigames/2/".
  return std::string(kLevelsFolder) + "minigames/" + txt_from_int(minigameRow(id)->folder) + "/";
}

std::string minigameBackgroundAddress(int32_t id) { return kLevelsFolder + std::string(minigameRow(id)->background); }

std::string minigameBackArrowAddress() { return "zip::graphics.zip//graphics/gui/navdown.png"; }

std::string minigameHelpAddress(int32_t id) { return minigamePictureFolder(id) + "help.png"; }

bool useNeededItem(int32_t id, int32_t heldItem, int32_t& itemFlag) {
  // Only the row's first item is compared.
  if (heldItem != minigameRow(id)->items[0]) return false;
  itemFlag = 1;
  gGameLogic->logicMinigame[id].sceneMayBePlayed = 1;
  gHeldItem = kNoItem;
  return true;
}

void drawMinigameBackground(const Image& background) {
  gfx_set_alpha(1.0f);
  gfx_set_blend(kBlendAlpha);
  gfx_set_color(255, 255, 255);
  // Drawn at -offset, so the picture's left edge sits at layout x 0.
  gfx_draw_image(background, static_cast<float>(-gScreenOffsetX), 0.0f, 0);
}

void drawTurnedAboutItsMiddle(const Image& picture, int32_t angle, int32_t cornerX, int32_t cornerY) {
  gfx_set_rotation(static_cast<float>(angle));
  // For example, a 60 by 94 picture with its corner at (100, 50) and offset 0 is drawn at (130,
  // 97).
  gfx_draw_image(picture, static_cast<float>(cornerX - gScreenOffsetX + gfx_image_width(picture) / 2),
                 static_cast<float>(cornerY + gfx_image_height(picture) / 2));
}

void drawMinigameHelp(int32_t showHelp, const Image& help) {
  // Any value other than 1 hides the help.
  if (showHelp != 1) return;
  gfx_draw_image(help, kHelpX - static_cast<float>(gScreenOffsetX), kHelpY, 0);
}

bool drawMinigameBackArrow(int32_t mouseOverAbandon, const Image& back) {
  // The arrow is hidden while an item is carried.
  if (mouseOverAbandon != 1 || gHeldItem != kNoItem) return false;
  gfx_draw_image(back, static_cast<float>(inp_mouse_x() - kBackArrowHandleX),
                 static_cast<float>(inp_mouse_y() - kBackArrowHandleY), 0);
  return true;
}
