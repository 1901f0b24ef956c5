#pragma once
// Minigame 1, the office shelves: fourteen books mixed up on two shelves of
// seven places. Once the alphabet clue (item 9) is put in, books swap places
// in pairs: press one to select it, then another to exchange them. Solved
// when books 0-6 stand in order on the top shelf and 7-13 on the bottom one.

#include <cstdint>
#include <vector>

#include "minigames/minigame.h"
#include "platform/image.h"

inline constexpr int32_t kShelfBooks = 14;
inline constexpr int32_t kShelfPlaces = 7;  // per shelf
inline constexpr int32_t kShelfTop = 0;
inline constexpr int32_t kShelfBottom = 1;
inline constexpr int32_t kNoBook = -1;

// The horizontal step between shelf places; set by the shelves' init.
extern int32_t gBookColumnWidth;

// Where one book stands.
class TBook {
public:
  int32_t posX = 0;  // place 0-6 from the left
  int32_t posY = 0;  // shelf: 0 top, 1 bottom
};

class TMiniGameOfficeShelfs {
public:
  static constexpr int32_t kId = kMinigameOfficeShelfs;

  // The books on their start places, nothing selected; the clue stays.
  int32_t reset();
  // isAlphabet: 1 once the clue has been put in.
  int32_t checkHand();
  int32_t init();
  int32_t loadGraphics();
  int32_t unloadGraphics();
  // Order E with item 9; then the back area leaves whatever was carried, and
  // a press on a book selects it or exchanges it with the selected one.
  int32_t checkInput(int32_t x, int32_t y, int32_t heldItem);
  // isFinished: 1 while every book stands on its own place, else 0.
  int32_t update();
  // The clue once put in, the books (the selected one 20 px higher), help.
  int32_t render();
  int32_t renderCursor();

  Image imageBackground;
  std::vector<Image> imageBook;  // index = book
  Image imageAlfabet;            // the clue
  std::vector<TBook> book;       // index = book
  int32_t bookUp = kNoBook;      // the selected book
  int32_t isAlphabet = 0;        // the item flag
  int32_t isFinished = 0;
  int32_t isAbandon = 0;
  int32_t mouseOverAbandon = 0;
  Image imageBack;
  Image imageHelp;
  int32_t showHelp = 0;
};

static_assert(Minigame<TMiniGameOfficeShelfs>);
