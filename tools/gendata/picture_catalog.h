#pragma once
// The pictures with fixed names that the game loads from the picture archive,
// as rows of a table. Pictures named by the level files come from the world
// tables instead.

#include <span>
#include <string>

// How a placeholder is drawn and stored. The format follows the extension
// (.png, .jpg, .bmp); the look picks the colour type and the content.
enum class Look {
  Plain,         // flat colour, border, name (RGBA PNG, RGB JPEG)
  Grey,          // grey PNG without alpha
  GreyAlpha,     // grey PNG with a transparent margin
  GreyJpeg,      // grey JPEG
  Ring,          // a flat ring on a transparent square (centred ring pictures)
  Window,        // opaque with transparent windows (coin pockets)
  HudBar,        // transparent top right corner, inventory window and tooltip, so what lies under them shows
  Book,          // pale opaque page area with a transparent margin, its name in the bottom-left corner
  CaptionBar,    // dark RGB PNG, its name small at the left end (white captions are centred on it)
  TextBox,       // pale, its name small in the bottom-right corner (black text is written across it)
  DarkPanel,     // dark, its name small in the top-left corner (white text is written below it)
  DarkStrip,     // dark and unnamed (the white name of the item under the mouse fills it)
  NameButton,    // a dark band across the top, its name small at the band's bottom left (the player's name is written on it)
  ListBoard,     // dark, its name small along the top (the white list of objects to find fills the rest)
  Frame,         // an opaque band along the edges around a transparent middle
  ProbeCursor,   // black (transparent when masked) with an arrow in the top-left
  MenuButton,    // a band across the middle with transparent margins (menu buttons overlap)
  CheckMark,     // a tick on a transparent square
};

struct PictureRow {
  const char* name;  // under "graphics/"; "{}" stands for each number first..last
  int first;         // -1: the name is used as it is
  int last;
  int width;         // of the picture, or of one cell of a strip
  int height;
  int frames;        // 0: one picture; else a strip of that many cells
  int columns;       // cells per row of a strip
  Look look;
};

std::span<const PictureRow> picture_catalog();

// The inventory pictures "gui/inventory/<name>.png" by item id; items from
// kFirstUpperCaseItem on are asked for as "zip::Graphics.zip//Graphics/...".
std::span<const char* const> inventory_pictures();
inline constexpr int kFirstUpperCaseItem = 80;
inline constexpr int kInventoryPictureSize = 74;
// The hint pictures "gui/hint/<location>.png", one for every location.
inline constexpr int kHintPictureWidth = 540;
inline constexpr int kHintPictureHeight = 370;
