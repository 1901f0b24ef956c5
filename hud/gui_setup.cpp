// TGui's set-up values, its small types and the fixed layout tables.
#include "hud/gui.h"
#include "hud/gui_support.h"

#include "platform/random.h"
#include "platform/text.h"

namespace {

// One HUD rectangle: the TGui field it fills, given as a pointer to member, and its layout values,
// which makeLayoutTables writes into that field.
struct RectRow {
  TRect TGui::*field;
  int32_t x, y, width, height;
};
// The HUD rectangles. rectButtonHint and rectJournalClose are set but no hit
// test reads them (the journal's close area is its own).
constexpr RectRow kRects[] = {
    {&TGui::rectButtonMap, 210, 619, 74, 87},       {&TGui::rectButtonJournal, 129, 631, 66, 92},
    {&TGui::rectButtonMenu, 146, 732, 128, 31},     {&TGui::rectButtonHint, 1032, 732, 99, 31},
    {&TGui::rectCrystal, 1036, 643, 85, 81},        {&TGui::rectJournalClose, 1061, 87, 55, 62},
    {&TGui::rectLeftArrow, 292, 679, 61, 79},       {&TGui::rectRightArrow, 931, 679, 61, 79},
};

// Top-left corners of the inventory slots.
constexpr TVector2 kSlots[kInventorySlots] = {{372, 683}, {468, 683}, {561, 683},
                                              {654, 683}, {749, 683}, {843, 683}};

// One map icon: its label, the top-left layout point of its hit box and the scene id that pressMap
// fades to when that scene is open.
struct MapIconRow {
  const char* name;
  int32_t x, y, sceneId;
};
// Width and height of every icon's hit box. For the first row, with gScreenOffsetX 0, mouseInside
// accepts x from 706 to 737 and y from 144 to 175.
constexpr int32_t kMapIconSize = 33;
// Icons 0-2 are on the second map, 3-6 on the first.
constexpr MapIconRow kMapIconRows[kMapIcons] = {
    {"Ruinen", 705, 143, 56},  {"Y-Gabelung", 663, 350, 51}, {"Inselstrand", 643, 455, 41},
    {"Bootshaus", 490, 123, 30}, {"Haus", 714, 482, 3},       {"Garten", 644, 375, 15},
    {"Tor", 593, 560, 0},
};

// The smoke ring around the hint picture, in layout positions (drawn less
// gScreenOffsetX).
constexpr TVector2 kSmokeRing[kHintSmokePuffs] = {
    {539, 225}, {450, 283}, {472, 382}, {543, 419}, {652, 436}, {586, 427}, {511, 403}, {494, 247}, {446, 331},
    {809, 364}, {592, 225}, {738, 249}, {720, 427}, {777, 403}, {831, 308}, {796, 240}, {721, 218}, {644, 207},
};
// Upper bound of the random starting rotation that init gives each smoke puff.
constexpr double kFullTurn = 360.0;

// The button and crystal cyclers: frame count, ms per frame.
struct Cycler {
  // The three TGui fields of one cycler, filled in by init, then the values written into them.
  int32_t TGui::*frameMax;
  int32_t TGui::*currentFrame;
  float TGui::*frameTime;
  // Stored as frameMax. Since cycle wraps when frame reaches frameMax - 1, a 54-frame row shows
  // frames 0 to 52.
  int32_t frames;
  float ms;
};
// Example: the first row wraps after 53 steps of at least 60 ms each, so one loop takes at least
// 3180 ms. The journal row has 10 frames, which stepButtonAnimations plays once up to frame 9 and
// then holds.
constexpr Cycler kCyclers[] = {
    {&TGui::animBusolaFrameMax, &TGui::animBusolaCurrentFrame, &TGui::animBusolaFrameTime, 54, 60.0f},
    {&TGui::animJournalFrameMax, &TGui::animJournalCurrentFrame, &TGui::animJournalFrameTime, 10, 40.0f},
    {&TGui::animButtonMenuFrameMax, &TGui::animButtonMenuCurrentFrame, &TGui::animButtonMenuFrameTime, 30, 20.0f},
    {&TGui::animButtonHintFrameMax, &TGui::animButtonHintCurrentFrame, &TGui::animButtonHintFrameTime, 30, 20.0f},
    {&TGui::animButtonSkipFrameMax, &TGui::animButtonSkipCurrentFrame, &TGui::animButtonSkipFrameTime, 30, 20.0f},
    {&TGui::animBlueCrystalSpinFrameMax, &TGui::animBlueCrystalSpinCurrentFrame,
     &TGui::animBlueCrystalSpinFrameTime, 16, 80.0f},
    {&TGui::animYellowCrystalSpinFrameMax, &TGui::animYellowCrystalSpinCurrentFrame,
     &TGui::animYellowCrystalSpinFrameTime, 16, 80.0f},
    {&TGui::animMagentaCrystalSpinFrameMax, &TGui::animMagentaCrystalSpinCurrentFrame,
     &TGui::animMagentaCrystalSpinFrameTime, 16, 80.0f},
};

// Stored in animCursorSparkFrameMax. update ends the spark on its own constant instead of reading
// this value.
constexpr int32_t kCursorSparkFrames = 14;
constexpr float kCursorSparkFrameMs = 15.0f;
// Minimum ms between two steps of the hint sparkle in update.
constexpr float kHintSparkleFrameMs = 20.0f;
// Minimum ms between two frames of the smoke puff in update.
constexpr float kSpoofFrameMs = 50.0f;

}  // namespace

// Overwrites all four values with no checking of sign or size, and always returns 0.
int32_t TRect::Create(int32_t x, int32_t y, int32_t width, int32_t height) {
  X = x;
  Y = y;
  Width = width;
  Height = height;
  return 0;
}

// Rect is reset and then refilled, so nothing from an earlier icon is kept. Always returns 0.
int32_t TMapIcon::Create(const std::string& name, int32_t x, int32_t y, int32_t width, int32_t height,
                         int32_t sceneId) {
  Name = name;
  Rect = TRect{};
  Rect.Create(x, y, width, height);
  SceneID = sceneId;
  return 0;
}

// Resets the HUD's animation and flag state for a new run. The layout rectangles and map icons are
// left alone, because makeLayoutTables builds those.
int32_t TGui::init() {
  animCursorSparkFrameMax = kCursorSparkFrames;
  animCursorSparkCurrentFrame = 0;
  animCursorSparkFrameTime = kCursorSparkFrameMs;
  guiParticle = TParticleAnimation{};
  flagUIAnimationName = kAnimNameNull;
  flagJournalAnimationPlayed = 0;
  flagCursorAnimation = 0;
  flagPlayHintAnimation = 0;
  flagMsgType = kMsgNone;
  flagButtonOkPressed = -1;
  isSkipButtonPressed = 0;
  // Copies each cycler's frame count and frame time into its three fields and starts it at frame
  // 0.
  for (const Cycler& c : kCyclers) {
    this->*c.frameMax = c.frames;
    this->*c.currentFrame = 0;
    this->*c.frameTime = c.ms;
  }
  // One clock reading is shared by both gauges. Each starts empty, and its first level arrives one
  // period later: at difficulty 0, more than 10000 ms after init.
  const float now = static_cast<float>(hudClockMs());
  animBlueCrystalFillCurrentFrame = kGaugeEmpty;
  animBlueCrystalFillTotalTimeElapsed = now;
  animYellowCrystalFillCurrentFrame = kGaugeEmpty;
  animYellowCrystalFillTotalTimeElapsed = now;
  animHintFrameTime = kHintSparkleFrameMs;
  animSpoofFrameTime = kSpoofFrameMs;
  // Every puff is reset first, then given a random rotation in the full-turn range, truncated to
  // an integer.
  spoofHint.assign(kHintSmokePuffs, TSpoofHintAnimation{});
  for (TSpoofHintAnimation& puff : spoofHint) puff.rotation = trunc_to_int(math_random_between(0.0, kFullTurn));
  // The assign above makes spoofHint exactly kHintSmokePuffs long, so indexing it by i is in
  // range.
  for (int32_t i = 0; i < kHintSmokePuffs; ++i) {
    spoofHint[i].posX = kSmokeRing[i].X;
    spoofHint[i].posY = kSmokeRing[i].Y;
  }
  // The slot origins are copied from kSlots and then used as the inventory's top-left corners.
  posSlot.assign(std::begin(kSlots), std::end(kSlots));
  inventoryStart = 0;
  invetoryLabel.clear();
  return 0;
}

// The tables loadGraphics makes after the pictures.
void TGui::makeLayoutTables() {
  // Entry k of mapIcon is built from row k of kMapIconRows. pressMap and updateMapHover index
  // mapIcon through offeredIcons, so this must run before either of them.
  mapIcon.assign(kMapIcons, TMapIcon{});
  for (int32_t i = 0; i < kMapIcons; ++i) {
    const MapIconRow& row = kMapIconRows[i];
    mapIcon[i].Create(row.name, row.x, row.y, kMapIconSize, kMapIconSize, row.sceneId);
  }
  // Each rectangle is reset and then created from its row through the member pointer.
  for (const RectRow& row : kRects) {
    this->*row.field = TRect{};
    (this->*row.field).Create(row.x, row.y, row.width, row.height);
  }
}
