#pragma once
// The per-location overlay table: the overlay pictures and animation slots
// each location loads on entry, and the overlays it draws for the game's
// flags. One row per location; locations without a row load and draw nothing
// of their own.

#include <cstdint>
#include <vector>

#include "scene/shared_pictures.h"

inline constexpr const char* kOverlayFolder = "zip::graphics.zip//graphics/levels/additional/";

// An overlay picture of slot `slot` of TScene::imageLogicFlag, drawn at (x, y)
// unless a drawing rule names another place. With `cells` > 0 it is a strip
// of `cells` frames of cellWidth x cellHeight, cut left to right.
struct TOverlayPicture {
  int32_t slot;
  const char* file;  // under graphics/levels/additional/
  int32_t flags;     // picture flags: kImageAutoFlags or 0
  int32_t x = 0;
  int32_t y = 0;
  int32_t cellWidth = 0;
  int32_t cellHeight = 0;
  int32_t cells = 0;
};

// What a drawing rule tests. fN means entry N of the model's logicFlag.
enum class TOverlayTest {
  Always,
  FlagIs,        // fA = B
  FlagIsEither,  // fA = B or fA = C
  FlagsBoth,     // fA = B and fC = D
  FlagsAllSet,   // fA, fB and fC all other than 0
  ObjectAlive,   // model object A has isAlive 1
};

struct TOverlayCondition {
  TOverlayTest test = TOverlayTest::Always;
  int32_t a = 0;
  int32_t b = 0;
  int32_t c = 0;
  int32_t d = 0;
};

// Where an overlay draw takes its place from: the overlay's own position.
inline constexpr int32_t kAtOverlayPosition = -1;
// A frame that is not read from a flag.
inline constexpr int32_t kNoFrameFlag = -1;

// One overlay drawn by a rule: frame `frame`, or the value of flag
// `frameFlag` when it names one; at the overlay's position or at (x, y).
struct TOverlayDraw {
  int32_t slot;
  int32_t frame = 0;
  int32_t frameFlag = kNoFrameFlag;
  int32_t x = kAtOverlayPosition;
  int32_t y = 0;
};

// When `when` holds, the slots of `draws` are drawn in their order.
struct TOverlayRule {
  TOverlayCondition when;
  std::vector<TOverlayDraw> draws;
};

// Where a row's rules are drawn: under the objects (drawSceneAdditional) or
// over the placed animations (drawSceneAdditionalLast).
enum class TOverlayLayer { Under, Last };

// What a row draws after its rules, in drawSceneAdditional.
enum class TOverlayEffect { None, Explosion, Sparkle };

struct TOverlayRow {
  int32_t location;
  std::vector<TOverlayPicture> overlays;
  std::vector<TStripSlotPicture> strips;
  std::vector<TNumberedSlotPicture> numbered;
  TOverlayLayer layer = TOverlayLayer::Under;
  std::vector<TOverlayRule> rules;
  TOverlayEffect effect = TOverlayEffect::None;
};

// Every row, in location order.
const std::vector<TOverlayRow>& overlayTable();
// The row of location `id`, or nullptr for a location without one.
const TOverlayRow* overlayRow(int32_t id);
