#pragma once
// Press areas pressed at their edges, as a golden trace. An area is written
// by its bounds; after one press at its centre, each bound is pressed one
// pixel below, on it and one pixel above, on the middle line of the other
// axis:
//   == rule Front Door row 1, held 1: x 695..780, y 382..429
//   press 737,405 centre -> logicFlag[0] 0 -> 1; sound soundInsertObject; release; flush
//   press 694,405 -> release; flush
//   press 695,405 -> release; flush
//   press 696,405 -> as centre
// An outcome equal to the centre's reads "as centre", so a bound that counts
// as inside shows "as centre" on it and one that is strict does not.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct EdgeArea {
  std::string name;  // the section's label
  int32_t xFrom = 0, xTo = 0, yFrom = 0, yTo = 0;
  // Where the centre press goes when the middle of the area is not inside it
  // (a ring, an area with a hole); the middle lines of the edge presses too.
  bool ownCentre = false;
  int32_t centreX = 0, centreY = 0;
};

// What one press at (x, y) did, as one line of text ("" for nothing); each
// call starts from the same state.
using EdgePress = std::function<std::string(int32_t x, int32_t y)>;

// The area's section: its header, the centre press and the twelve presses at
// its bounds.
std::string edgeTrace(const EdgeArea& area, const EdgePress& press);

// A band of distances from a centre (a ring): presses on the rays to the
// right and downwards at each bound's three distances, after one press in
// the band's middle on the first ray.
//   == gate ring 2: centre 640,329, d 53..118
struct EdgeBand {
  std::string name;
  int32_t centreX = 0, centreY = 0;
  int32_t dFrom = 0, dTo = 0;
};
std::string edgeBandTrace(const EdgeBand& band, const EdgePress& press);

// "a; b; c" of the lines, "nothing" when there are none.
std::string joinOutcome(const std::vector<std::string>& lines);
