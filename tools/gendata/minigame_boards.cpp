#include "minigame_boards.h"

namespace {

constexpr RingBand kRingBands[] = {
    // The gate: outer, middle and inner ring around (640, 329).
    {"a_403_93.png", 178, 225},
    {"b_456_147.png", 122, 169},
    {"c_516_206.png", 53, 118},
    // The beach: four rings around (647, 356), the innermost a disc.
    {"cerc1_647_356.png", 0, 45},
    {"cerc2.png", 45, 90},
    {"cerc3.png", 90, 135},
    {"cerc4.png", 135, 180},
};

// The fuse box: its buttons up and its bulbs dark are part of the board.
constexpr BoardMark kFuseBox[] = {
    {547, 461, 24, 48, true}, {571, 460, 24, 48, true}, {595, 461, 24, 48, true}, {620, 462, 24, 48, true},
    {645, 461, 24, 48, true}, {668, 461, 24, 48, true}, {692, 461, 24, 48, true}, {716, 462, 24, 48, true},
    {527, 157, 28, 40, true}, {557, 157, 28, 40, true}, {585, 157, 28, 40, true}, {614, 157, 28, 40, true},
    {643, 157, 28, 40, true}, {672, 157, 28, 40, true}, {698, 157, 28, 40, true}, {728, 157, 28, 40, true},
};

// The codex: the tracks of the vertical and the horizontal slider.
constexpr BoardMark kCodex[] = {
    {768, 135, 26, 274, false},
    {451, 572, 197, 18, false},
};

// The towers: the three tower columns.
constexpr BoardMark kTowers[] = {
    {433, 401, 79, 155, false},
    {610, 401, 77, 155, false},
    {785, 401, 74, 155, false},
};

// The seasons: the twelve places of the side columns and the four groups of three.
constexpr BoardMark kSeasons[] = {
    {332, 171, 58, 60, false}, {332, 236, 58, 60, false}, {332, 301, 58, 60, false}, {332, 365, 58, 60, false},
    {332, 431, 58, 60, false}, {332, 496, 58, 60, false}, {898, 171, 58, 60, false}, {898, 236, 58, 60, false},
    {898, 301, 58, 60, false}, {898, 365, 58, 60, false}, {898, 431, 58, 60, false}, {898, 496, 58, 60, false},
    {546, 200, 58, 60, false}, {613, 200, 58, 60, false}, {674, 200, 58, 60, false}, {742, 265, 58, 60, false},
    {742, 331, 58, 60, false}, {742, 396, 58, 60, false}, {546, 460, 58, 60, false}, {613, 460, 58, 60, false},
    {674, 460, 58, 60, false}, {481, 266, 58, 60, false}, {481, 331, 58, 60, false}, {481, 396, 58, 60, false},
};

// The laboratory: the six glasses, the jar and the place of the acid.
constexpr BoardMark kLab[] = {
    {603, 152, 80, 130, false}, {660, 183, 79, 130, false}, {721, 164, 77, 133, false},
    {640, 373, 85, 147, false}, {720, 373, 85, 147, false}, {791, 373, 85, 147, false},
    {594, 297, 64, 96, false},  {692, 260, 76, 150, false},
};

struct Board {
  const char* file;
  std::span<const BoardMark> marks;
};
const Board kBoards[] = {
    {"minigame5.jpg", kFuseBox}, {"minigame7.jpg", kCodex}, {"minigame8.jpg", kTowers},
    {"minigame10.jpg", kSeasons}, {"minigame13.jpg", kLab},
};

}  // namespace

std::optional<RingBand> ring_band(const std::string& file) {
  for (const RingBand& band : kRingBands) {
    if (file == band.file) return band;
  }
  return std::nullopt;
}

std::span<const BoardMark> board_marks(const std::string& file) {
  for (const Board& board : kBoards) {
    if (file == board.file) return board.marks;
  }
  return {};
}
