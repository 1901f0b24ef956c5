#include "minigames/office_shelfs.h"

#include <string>

#include "minigames/minigame_common.h"
#include "platform/gfx.h"
#include "platform/log.h"
#include "platform/text.h"
#include "state/game_globals.h"

int32_t gBookColumnWidth = 0;

namespace {

// clang-format off
// Start places, book 0 to 13.
constexpr TBook kStart[kShelfBooks] = {
  // place, shelf
  {2, 1}, {5, 0}, {6, 1}, {4, 0}, {5, 1}, {1, 0}, {0, 1},
  {3, 1}, {0, 0}, {4, 1}, {3, 0}, {1, 1}, {2, 0}, {6, 0},
};
// clang-format on

constexpr int32_t kColumnWidth = 67;
constexpr int32_t kBooksLeft = 386;   // layout x of place 0
constexpr int32_t kBooksRight = 855;  // layout x, inclusive
constexpr int32_t kShelfTopY = 168;
constexpr int32_t kShelfTopBottomY = 379;
constexpr int32_t kShelfBottomY = 399;
constexpr int32_t kShelfBottomBottomY = 610;
constexpr int32_t kSelectedLift = 20;
constexpr int32_t kClueX = 840;
constexpr int32_t kClueY = 125;

// The place under (x, y), both bounds inclusive; false between the shelves
// or beside them. Column 7 (x = 855 - off) is a place that holds no book.
bool placeAt(int32_t x, int32_t y, TBook& place) {
  const int32_t left = kBooksLeft - gScreenOffsetX;
  if (x < left || x > kBooksRight - gScreenOffsetX) return false;
  place.posX = (x - left) / gBookColumnWidth;
  if (kShelfTopY <= y && y <= kShelfTopBottomY)
    place.posY = kShelfTop;
  else if (kShelfBottomY <= y && y <= kShelfBottomBottomY)
    place.posY = kShelfBottom;
  else
    return false;
  return true;
}

// Book i's own place: 0-6 on the top shelf, 7-13 on the bottom one.
bool onItsPlace(const TBook& b, int32_t i) {
  return b.posX == i % kShelfPlaces && b.posY == i / kShelfPlaces;
}

}  // namespace

int32_t TMiniGameOfficeShelfs::reset() {
  for (int32_t i = 0; i < kShelfBooks; ++i) book[i] = kStart[i];
  bookUp = kNoBook;
  return 0;
}

int32_t TMiniGameOfficeShelfs::checkHand() { return isAlphabet; }

int32_t TMiniGameOfficeShelfs::init() {
  imageBook.assign(kShelfBooks, nullptr);
  book.assign(kShelfBooks, TBook{});
  gBookColumnWidth = kColumnWidth;
  reset();
  initCommonFlags(*this, &isAlphabet);
  return 0;
}

int32_t TMiniGameOfficeShelfs::loadGraphics() {
  loadMinigameBackground(*this);
  const std::string folder = minigamePictureFolder(kId);
  for (int32_t i = 0; i < kShelfBooks; ++i)
    imageBook[i] = gfx_load_image(folder + "books_X386_Y168_Y399/" + txt_from_int(i) + ".png", 0);
  imageAlfabet = gfx_load_image(folder + "indicii_840_125.png", 0);
  loadBackAndHelp(*this);
  return 0;
}

int32_t TMiniGameOfficeShelfs::unloadGraphics() {
  unloadCommonPictures(*this);
  for (Image& picture : imageBook) picture = nullptr;
  imageAlfabet = nullptr;
  return 0;
}

int32_t TMiniGameOfficeShelfs::checkInput(int32_t x, int32_t y, int32_t heldItem) {
  if (checkInputPrologue(*this, x, y, heldItem, isAlphabet) != TPrologue::Own) return 0;
  // Once open, the back area leaves even with an item carried (it was dropped).
  if (inBackArea(x, y)) isAbandon = 1;
  TBook place;
  if (!placeAt(x, y, place)) return 0;
  for (int32_t i = 0; i < kShelfBooks; ++i) {
    if (book[i].posX != place.posX || book[i].posY != place.posY) continue;
    io_print("Ai dat click pe cartea " + txt_from_int(i));
    if (bookUp == kNoBook) {
      bookUp = i;
      io_print("a devenit bookUp");
    } else {
      // The selected book pressed again changes places with itself: deselected.
      const TBook selected = book[bookUp];
      book[bookUp] = book[i];
      book[i] = selected;
      bookUp = kNoBook;
      io_print("bookUp resetat");
    }
    break;
  }
  return 0;
}

int32_t TMiniGameOfficeShelfs::update() {
  isFinished = 1;
  for (int32_t i = 0; i < kShelfBooks; ++i)
    if (!onItsPlace(book[i], i)) isFinished = 0;
  return 0;
}

int32_t TMiniGameOfficeShelfs::render() {
  renderCommonStart(*this);
  const int32_t off = gScreenOffsetX;
  if (isAlphabet == 1) gfx_draw_image(imageAlfabet, static_cast<float>(kClueX - off), static_cast<float>(kClueY));
  for (int32_t i = 0; i < kShelfBooks; ++i) {
    const int32_t x = kBooksLeft + book[i].posX * gBookColumnWidth - off;
    int32_t y = book[i].posY == kShelfTop ? kShelfTopY : kShelfBottomY;
    if (i == bookUp) y -= kSelectedLift;
    gfx_draw_image(imageBook[i], static_cast<float>(x), static_cast<float>(y));
  }
  renderHelp(*this);
  return 0;
}

int32_t TMiniGameOfficeShelfs::renderCursor() {
  renderBackArrow(*this);
  return 0;
}
