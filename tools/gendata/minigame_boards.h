#pragma once
// What the minigames' placeholder pictures must show so that a player sees
// where to press: the band each ring turns on, and the marks on a board's
// background (its places, buttons and tracks).

#include <optional>
#include <span>
#include <string>

// A ring picture is drawn on the band of distances from its centre (in
// pixels) that turns it; the bounds are those of the press test.
struct RingBand {
  const char* file;  // the picture's file name
  float inner;
  float outer;
};
std::optional<RingBand> ring_band(const std::string& file);

// A mark on a minigame background, in layout pixels.
struct BoardMark {
  int x, y, w, h;
  bool filled;  // a part drawn on the board (an unlit bulb); else an outline
};
// The marks of the background with this file name (empty for other pictures).
std::span<const BoardMark> board_marks(const std::string& file);
