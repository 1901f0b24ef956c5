// Every minigame's press areas pressed at their edges: the back area, the
// help and reset buttons and the minigame's own areas. Each minigame is set
// up once on the generated game folder with its item used; every press then
// starts from a copy of it and goes through its checkInput. The outcome is
// what changed in the minigame's common flags, the held item and the model's
// gate, the effects and log lines, and what the minigame then draws
// differently: the draws of render gone and new, and what renderCursor shows.
// The kitchen's fixture begins with its board as entered: every draw of
// render, each picture with its frame size and number of frames (its pieces
// are strips cut by the table's frame sizes).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "archive/stream_factories.h"
#include "minigame_fixture.h"
#include "minigames/beach.h"
#include "minigames/codex.h"
#include "minigames/front_door.h"
#include "minigames/fusebox.h"
#include "minigames/gate.h"
#include "minigames/kitchen.h"
#include "minigames/lab.h"
#include "minigames/match2.h"
#include "minigames/office_shelfs.h"
#include "minigames/puzzle.h"
#include "minigames/seasons.h"
#include "minigames/seif.h"
#include "minigames/towers.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/image.h"
#include "platform/random.h"
#include "platform/text.h"
#include "support/edge_trace.h"
#include "support/golden.h"

namespace {

std::string text(int32_t v) { return std::to_string(v); }

std::string fileName(const std::string& path) {
  const size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A coordinate: whole numbers without decimals.
std::string coord(float v) {
  const int32_t whole = static_cast<int32_t>(v);
  return static_cast<float>(whole) == v ? text(whole) : txt_from_float(v);
}

std::string describe(const DrawCall& c) {
  std::string line;
  switch (c.kind) {
    case DrawKind::Image: line = fileName(c.image) + " frame " + text(c.frame); break;
    case DrawKind::Rect: line = "rect " + coord(c.w) + "x" + coord(c.h); break;
    case DrawKind::Text: line = "text \"" + c.text + "\""; break;
  }
  line += " at " + coord(c.x) + "," + coord(c.y);
  if (c.rotation != 0.0f) line += " rotation " + coord(c.rotation);
  if (c.scaleX != 1.0f || c.scaleY != 1.0f) line += " scale " + coord(c.scaleX) + "," + coord(c.scaleY);
  if (c.alpha != 1.0f) line += " alpha " + coord(c.alpha);
  return line;
}

// Every draw of render, pictures with their frame size and frames.
template <class M>
std::string board(M m) {
  headless_move_mouse(0, 0);
  gfx_flip(-1);
  m.render();
  std::string out = "== board as entered\n";
  for (const DrawCall& c : headless_pending_draws()) {
    out += describe(c);
    if (c.kind == DrawKind::Image) {
      const Image picture = c.picture.lock();
      out += " size " + coord(c.w) + "x" + coord(c.h) + " of " + text(gfx_image_frames(picture));
    }
    out += "\n";
  }
  gfx_flip(-1);
  return out;
}

// What the minigame draws now, the mouse resting at the top-left corner, so
// that a piece carried on the mouse is drawn at one place whatever was pressed.
template <class M>
std::vector<std::string> drawn(M& m) {
  headless_move_mouse(0, 0);
  gfx_flip(-1);
  m.render();
  std::vector<std::string> lines;
  for (const DrawCall& c : headless_pending_draws()) lines.push_back(describe(c));
  // The cursor follows the mouse: what it shows, not where.
  const size_t rendered = headless_pending_draws().size();
  m.renderCursor();
  const std::vector<DrawCall>& all = headless_pending_draws();
  for (size_t i = rendered; i < all.size(); ++i)
    lines.push_back("cursor shows " + fileName(all[i].image) + " frame " + text(all[i].frame));
  return lines;
}

// The draws gone and the draws added, each in drawing order.
std::vector<std::string> drawChanges(const std::vector<std::string>& before, const std::vector<std::string>& after) {
  std::vector<std::string> gone = before, added = after;
  for (auto it = gone.begin(); it != gone.end();) {
    auto match = std::find(added.begin(), added.end(), *it);
    if (match != added.end()) {
      added.erase(match);
      it = gone.erase(it);
    } else {
      ++it;
    }
  }
  std::vector<std::string> lines;
  for (const std::string& g : gone) lines.push_back("gone " + g);
  for (const std::string& a : added) lines.push_back("new " + a);
  return lines;
}

template <class M>
std::vector<std::pair<std::string, std::string>> flags(const M& m) {
  return {{"isFinished", text(m.isFinished)},
          {"isAbandon", text(m.isAbandon)},
          {"mouseOverAbandon", text(m.mouseOverAbandon)},
          {"showHelp", text(m.showHelp)},
          {"gHeldItem", text(gHeldItem)},
          {"sceneMayBePlayed", text(gGameLogic->logicMinigame[M::kId].sceneMayBePlayed)}};
}

// One frame of a press as the shell runs it: checkInput, checkHand (not the
// laboratory's, which the shell never calls), the press used up, update.
template <class M>
void pressInto(M& m, int32_t x, int32_t y) {
  headless_move_mouse(x, y);
  headless_press(kMouseLeft);
  gfx_flip(-1);
  if constexpr (TakesPositionAndHeldItem<M>) m.checkInput(x, y, gHeldItem);
  else m.checkInput(x, y);
  if constexpr (HasCheckHand<M>) {
    if (M::kId != kMinigameLab) m.checkHand();
  }
  inp_flush_mouse();
  const float t = static_cast<float>(sys_clock_ms());
  if constexpr (UpdatesWithoutArgs<M>) m.update();
  else if constexpr (UpdatesWithTime<M>) m.update(t);
  else m.update(t, 0);
  headless_release(kMouseLeft);
  gfx_flip(-1);
}

class MinigameAreasGolden : public MinigameTest {
protected:
  void SetUp() override {
    // The deal of the memory pairs: the generator as a process starts, so
    // that the trace does not hang on the tests run before it.
    math_set_seed(1);
    MinigameTest::SetUp();
    archive_init();
    ASSERT_EQ(io_file_type(std::string(GLIMMER_GAME_DIR) + "/MANIFEST"), 1) << "the generated game folder is missing";
    io_set_game_folder(GLIMMER_GAME_DIR);
  }

  // The minigame entered with its item used, its pictures loaded, then `setUp`.
  template <class M>
  M entered(const std::function<void(M&)>& setUp = {}) {
    gGameLogic->logicMinigame[M::kId].sceneMayBePlayed = 1;
    M m;
    m.init();
    m.loadGraphics();
    if (setUp) setUp(m);
    model = *gGameLogic;
    return m;
  }

  // One press at (x, y) with `held` on the cursor, from a copy of `start`.
  template <class M>
  std::string press(const M& start, int32_t held, int32_t x, int32_t y) {
    M m = start;
    *gGameLogic = model;
    gHeldItem = held;
    const auto before = flags(m);
    const std::vector<std::string> drawsBefore = drawn(m);
    snd_set_log(true);
    printed.clear();
    pressInto(m, x, y);
    std::vector<std::string> lines;
    const auto after = flags(m);
    for (size_t i = 0; i < before.size(); ++i)
      if (before[i].second != after[i].second)
        lines.push_back(after[i].first + " " + before[i].second + " -> " + after[i].second);
    for (const SndLogEntry& e : snd_log())
      if (e.call == "cue") lines.push_back("sound " + fileName(e.path));
    for (const std::string& line : printed) lines.push_back("log \"" + line + "\"");
    const std::vector<std::string> changed = drawChanges(drawsBefore, drawn(m));
    lines.insert(lines.end(), changed.begin(), changed.end());
    return joinOutcome(lines);
  }

  template <class M>
  std::string area(const M& start, const std::string& name, int32_t x1, int32_t x2, int32_t y1, int32_t y2,
                   int32_t held = kNoItem) {
    return edgeTrace({name, x1, x2, y1, y2}, [&](int32_t x, int32_t y) { return press(start, held, x, y); });
  }
  template <class M>
  std::string band(const M& start, const std::string& name, int32_t cx, int32_t cy, int32_t dFrom, int32_t dTo) {
    return edgeBandTrace(EdgeBand{name, cx, cy, dFrom, dTo}, [&](int32_t x, int32_t y) { return press(start, kNoItem, x, y); });
  }

  // The back area, the help button, and the reset button after one press at
  // (moveX, moveY) has moved the puzzle off its start.
  template <class M>
  std::string commonAreas(const M& start, int32_t moveX, int32_t moveY) {
    std::string trace = area(start, "back area", 484, 796, 593, 662);
    trace += area(start, "back area with item 0 held", 484, 796, 593, 662, 0);
    trace += area(start, "help button", 1173, 1257, 489, 524);
    M moved = start;
    pressInto(moved, moveX, moveY);
    trace += area(moved, "reset button, the puzzle moved", 1173, 1257, 549, 587);
    M helped = start;
    helped.showHelp = 1;
    trace += area(helped, "help shown: back area", 484, 796, 593, 662);
    return trace;
  }

  TGameLogic model;
};

TEST_F(MinigameAreasGolden, FrontDoor) {
  const auto m = entered<TMiniGameFrontDoor>([](TMiniGameFrontDoor& d) { d.isPlayAnimation = 0; });
  std::string trace = commonAreas(m, 718, 258);
  for (int32_t i = 0; i < kFrontDoorPins; ++i) {
    const TPicior& pin = m.leg[i];
    trace += area(m, "pin " + text(i), pin.rectX, pin.rectX + pin.rectWidth, pin.rectY, pin.rectY + pin.rectHeight);
  }
  EXPECT_TRUE(matches_golden("edges/minigame_front_door.txt", trace));
}

TEST_F(MinigameAreasGolden, OfficeShelfs) {
  const auto m = entered<TMiniGameOfficeShelfs>();
  std::string trace = commonAreas(m, 400, 200);
  for (int32_t shelf = 0; shelf < 2; ++shelf)
    for (int32_t k = 0; k < 7; ++k)
      trace += area(m, "shelf " + text(shelf) + " place " + text(k), 386 + 67 * k, 386 + 67 * k + 66,
                    shelf == 0 ? 168 : 399, shelf == 0 ? 379 : 610);
  EXPECT_TRUE(matches_golden("edges/minigame_office_shelfs.txt", trace));
}

TEST_F(MinigameAreasGolden, Gate) {
  const auto m = entered<TMiniGameGate>();
  std::string trace = commonAreas(m, 640 + 80, 329);
  trace += band(m, "ring 2, 90 degrees", 640, 329, 53, 118);
  trace += band(m, "ring 1, 45 degrees", 640, 329, 122, 169);
  trace += band(m, "ring 0, 30 degrees", 640, 329, 178, 225);
  EXPECT_TRUE(matches_golden("edges/minigame_gate.txt", trace));
}

TEST_F(MinigameAreasGolden, Kitchen) {
  const auto m = entered<TMiniGameKitchen>();
  std::string trace = board(m) + commonAreas(m, 800, 200);
  const int32_t pieces[6][4] = {{580, 700, 54, 174},  {750, 870, 154, 274}, {750, 870, 350, 470},
                                {580, 700, 449, 569}, {412, 532, 350, 470}, {412, 532, 154, 274}};
  for (int32_t i = 0; i < 6; ++i)
    trace += area(m, "piece " + text(i), pieces[i][0], pieces[i][1], pieces[i][2], pieces[i][3]);
  EXPECT_TRUE(matches_golden("edges/minigame_kitchen.txt", trace));
}

TEST_F(MinigameAreasGolden, Fusebox) {
  const auto m = entered<TMiniGameFusebox>();
  std::string trace = commonAreas(m, 547 + 24 * 4 + 12, 480);  // button 4, the first of the order
  trace += area(m, "button row", 547, 740, 451, 509);
  for (int32_t i = 0; i < 8; ++i) trace += area(m, "button " + text(i), 547 + 24 * i, 547 + 24 * i + 24, 451, 509);
  EXPECT_TRUE(matches_golden("edges/minigame_fusebox.txt", trace));
}

TEST_F(MinigameAreasGolden, Beach) {
  const auto m = entered<TMiniGameBeach>();
  std::string trace = commonAreas(m, 647 + 20, 356);
  trace += band(m, "ring 0", 647, 356, 0, 45);
  trace += band(m, "ring 1", 647, 356, 45, 90);
  trace += band(m, "ring 2", 647, 356, 90, 135);
  trace += band(m, "ring 3", 647, 356, 135, 180);
  EXPECT_TRUE(matches_golden("edges/minigame_beach.txt", trace));
}

TEST_F(MinigameAreasGolden, Codex) {
  const auto m = entered<TMiniGameCodex>();
  std::string trace = commonAreas(m, 780, 200);
  trace += area(m, "back arrow hover", 484, 796, 627, 662);
  trace += area(m, "vertical slider", 768, 793, 135, 408);
  trace += area(m, "horizontal slider", 451, 647, 572, 589);
  // Each card pressed while another one is chosen.
  const int32_t cards[3][4] = {{881, 1029, 146, 296}, {871, 1003, 298, 469}, {1029, 1143, 276, 426}};
  for (int32_t c = 0; c < 3; ++c) {
    auto other = m;
    other.cardId = (c + 1) % 3 + 1;
    trace += area(other, "card " + text(c + 1) + ", card " + text(other.cardId) + " chosen", cards[c][0], cards[c][1],
                  cards[c][2], cards[c][3]);
  }
  EXPECT_TRUE(matches_golden("edges/minigame_codex.txt", trace));
}

TEST_F(MinigameAreasGolden, Towers) {
  const auto m = entered<TMiniGameTowers>();
  std::string trace = commonAreas(m, 470, 480);
  trace += area(m, "left tower", 432, 512, 400, 556);
  auto carrying = m;
  pressInto(carrying, 470, 480);  // the top ring of the left tower in hand
  trace += area(carrying, "middle tower, a ring in hand", 609, 687, 400, 556);
  trace += area(carrying, "right tower, a ring in hand", 784, 859, 400, 556);
  EXPECT_TRUE(matches_golden("edges/minigame_towers.txt", trace));
}

TEST_F(MinigameAreasGolden, Puzzle) {
  const auto m = entered<TMiniGamePuzzle>();
  std::string trace = commonAreas(m, 450, 180);
  trace += area(m, "lever", 898, 966, 259, 467);
  trace += area(m, "left column", 420, 478, 153, 553);
  trace += area(m, "right column", 797, 855, 153, 553);
  for (int32_t r = 0; r < 8; ++r)
    trace += area(m, "left column row " + text(r), 420, 478, 153 + 50 * r, 153 + 50 * r + 50);
  auto done = m;
  done.isDone = 1;
  trace += area(done, "the ring, doors open", 572, 693, 300, 405);
  EXPECT_TRUE(matches_golden("edges/minigame_puzzle.txt", trace));
}

TEST_F(MinigameAreasGolden, Seasons) {
  const auto m = entered<TMiniGameSeasons>();
  std::string trace = commonAreas(m, m.slot[0].posX + 20, m.slot[0].posY + 20);
  // A place with a rune is pressed with an empty hand, a free one with rune 0 lifted.
  auto lifted = m;
  pressInto(lifted, m.slot[m.rune[0]].posX + 20, m.slot[m.rune[0]].posY + 20);
  for (size_t i = 0; i < m.slot.size(); ++i) {
    const TSlot& s = m.slot[i];
    const bool taken = std::find(m.rune.begin(), m.rune.end(), static_cast<int32_t>(i)) != m.rune.end();
    trace += area(taken ? m : lifted, "place " + text(static_cast<int32_t>(i)) + (taken ? "" : ", rune 0 in hand"),
                  s.posX, s.posX + m.slotWidth, s.posY, s.posY + m.slotHeight);
  }
  EXPECT_TRUE(matches_golden("edges/minigame_seasons.txt", trace));
}

TEST_F(MinigameAreasGolden, Match2) {
  const auto m = entered<TMiniGameMatch2>();
  std::string trace = commonAreas(m, m.slot[0].posX + 20, m.slot[0].posY + 20);
  for (size_t i = 0; i < m.slot.size(); ++i) {
    const TSlot& s = m.slot[i];
    trace += area(m, "place " + text(static_cast<int32_t>(i)), s.posX, s.posX + m.slotWidth, s.posY, s.posY + m.slotHeight);
  }
  EXPECT_TRUE(matches_golden("edges/minigame_match2.txt", trace));
}

TEST_F(MinigameAreasGolden, Seif) {
  const auto m = entered<TMiniGameSeif>();
  std::string trace = commonAreas(m, m.slotDown[0].posX + 10, m.slotDown[0].posY + 10);
  for (size_t i = 0; i < m.slotDown.size(); ++i) {
    const TSlotSeif& s = m.slotDown[i];
    trace += area(m, "coin " + text(static_cast<int32_t>(i)) + " on the table", s.posX, s.posX + s.width, s.posY,
                  s.posY + s.height);
  }
  for (size_t i = 0; i < m.slot.size(); ++i) {
    auto selected = m;
    selected.coinSelected = static_cast<int32_t>(i);
    const TSlotSeif& s = m.slot[i];
    trace += area(selected, "compartment " + text(static_cast<int32_t>(i)) + ", its coin selected", s.posX,
                  s.posX + s.width, s.posY, s.posY + s.height);
  }
  EXPECT_TRUE(matches_golden("edges/minigame_seif.txt", trace));
}

TEST_F(MinigameAreasGolden, Lab) {
  // All four items used: the primary glasses filled, the recipe shown.
  gGameLogic->labChemicalRedUsed = 1;
  gGameLogic->labChemicalYellowUsed = 1;
  gGameLogic->labChemicalBlueUsed = 1;
  gGameLogic->labChemicalHintUsed = 1;
  const auto m = entered<TMiniGameLab>();
  std::string trace = commonAreas(m, m.pahar[0].posX + 10, m.pahar[0].posY + 10);
  // The primary glasses while mixing, the mixed ones in the acid sequence.
  auto acidReady = m;
  acidReady.cele3Facute = 1;
  acidReady.statusBorcan3 = 5;
  for (int32_t k = 3; k < 6; ++k) acidReady.pahar[k].isFill = 1;  // the three mixed colours made
  for (size_t i = 0; i < m.pahar.size(); ++i) {
    const TPahar& g = m.pahar[i];
    trace += area(i < 3 ? m : acidReady, "glass " + text(static_cast<int32_t>(i)) + (i < 3 ? ", mixing" : ", acid sequence"),
                  g.posX, g.posX + g.width, g.posY, g.posY + g.height);
  }
  auto selected = m;
  selected.paharSelectat = 0;
  trace += area(selected, "jar, mixing, glass 0 selected", 591, 659, 287, 391);
  acidReady.paharSelectat = 3;
  trace += area(acidReady, "jar, acid sequence, glass 3 selected", 591, 659, 287, 391);
  gGameLogic->labChemicalAcidFacut = 1;
  model = *gGameLogic;
  trace += area(m, "acid made: the flask", 685, 768, 252, 414);
  EXPECT_TRUE(matches_golden("edges/minigame_lab.txt", trace));
}

}  // namespace
