// Every rule row with an area, pressed at its edges: a fresh new game per
// press, set up so that the row's conditions hold and its item is held; the
// press goes through the script's press entry. The outcome is what the
// effects did and what changed in the model. Then every condition of every
// such row broken in turn, one value at a time, the rest held, and pressed at
// the row's centre; the rows that answer a press anywhere pressed beside
// every area. The same for the entry rows (through the arrival), the rows of
// the quest-object pass and the maze check.
#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "logic/game_ids.h"
#include "logic/game_logic.h"
#include "logic/rules/registry.h"
#include "logic/rules/script.h"
#include "support/edge_trace.h"
#include "support/golden.h"
#include "support/model_fields.h"
#include "support/recording_effects.h"

namespace {

int32_t& valueOf(TGameLogic& m, rules::Reads what, int32_t index) {
  using rules::Reads;
  switch (what) {
    case Reads::Flag: return m.logicFlag[index];
    case Reads::SceneOpen: return m.logicScene[index].sceneOpen;
    case Reads::SceneVisited: return m.logicScene[index].sceneVisited;
    case Reads::MinigameOpen: return m.logicMinigame[index].sceneOpen;
    case Reads::ObjectAlive: return m.logicObject[index].isAlive;
    case Reads::HotspotActive: return m.logicHotspot[index].isActive;
    case Reads::ObjectiveActive: return m.logicObjective[index].isActive;
    case Reads::MazePiece: return m.journalMazeItem[index];
    case Reads::TutorialShown: break;
  }
  return m.tutorialTimeShow;
}

// Makes the condition hold for every index it reads.
void satisfy(TGameLogic& m, const rules::Condition& c) {
  for (int32_t i = c.value.first; i <= c.value.last; ++i) {
    int32_t& v = valueOf(m, c.value.what, i);
    switch (c.compare) {
      case rules::Compare::Equal: v = c.operand; break;
      case rules::Compare::NotEqual:
        if (v == c.operand) v = c.operand + 1;
        break;
      case rules::Compare::Greater:
        if (v <= c.operand) v = c.operand + 1;
        break;
    }
  }
}

// The conditions of the effects that run only when they hold.
void satisfyEffects(TGameLogic& m, const std::vector<rules::Effect>& effects) {
  for (const rules::Effect& e : effects) {
    for (const rules::Condition& c : e.when) satisfy(m, c);
    satisfyEffects(m, e.then);
  }
}

// The other value of a stored one: 1 for 0, else 0.
int32_t other(int32_t v) { return v == 0 ? 1 : 0; }

// Every value the effects store set to another value first, so that a
// store shows in the outcome even where a new game already holds it.
void primeStores(TGameLogic& m, const std::vector<rules::Effect>& effects) {
  using rules::Op;
  for (const rules::Effect& e : effects) {
    switch (e.op) {
      case Op::SetFlag: m.logicFlag[e.a] = other(e.b); break;
      case Op::SetSceneOpen: m.logicScene[e.a].sceneOpen = other(e.b); break;
      case Op::SetMinigameOpen: m.logicMinigame[e.a].sceneOpen = other(e.b); break;
      case Op::SetAlive: m.logicObject[e.a].isAlive = other(e.b); break;
      case Op::SetHotspot: m.logicHotspot[e.a].isActive = other(e.b); break;
      case Op::SetObjective: m.logicObjective[e.a].isActive = other(e.b); break;
      case Op::Give: m.InvetoryObject[e.a].taken = 0; break;
      case Op::UseUp: m.InvetoryObject[e.a].taken = 1; break;
      case Op::SetMapLocation: m.mapLocation = other(e.a); break;
      case Op::SetMusicProgress: m.musicProgress = other(e.a); break;
      case Op::SetTutorialShown: m.tutorialTimeShow = other(e.a); break;
      case Op::OnlyIf: primeStores(m, e.then); break;
      default: break;
    }
  }
}

// The item a row answers to: its own, or for a row that takes any item the
// first one that no other row of the location names; -1 for an empty hand.
int32_t heldFor(const rules::Rule& row, const std::vector<const rules::Rule*>& rows) {
  if (!row.held.any) return row.held.from;
  for (int32_t k = 0;; ++k) {
    bool named = false;
    for (const rules::Rule* other : rows) named = named || (!other->held.any && other->held.from <= k && k <= other->held.to);
    if (!named) return k;
  }
}

// The new game with the row's conditions (and those of its conditional
// effects) made true and its item taken; `primed`: the values its effects
// store set to others first.
TGameLogic setUpFor(const rules::Rule& row, int32_t held, bool primed = false) {
  TGameLogic m;
  m.createNewGame();
  if (primed) primeStores(m, row.effects);
  satisfyEffects(m, row.effects);
  for (const rules::Condition& c : row.when) satisfy(m, c);
  if (held >= 0) m.InvetoryObject[held].taken = 1;
  return m;
}

// One press at screen point (x, y) with `held` on the cursor.
std::string pressFor(const TGameLogic& start, int32_t held, int32_t location, int32_t x, int32_t y) {
  TGameLogic m = start;
  RecordingEffects effects;
  rules::answerPress(m, effects, rules::Press{x, y, 0, held}, location, {});
  std::vector<std::string> lines = modelChanges(modelFields(start), modelFields(m));
  lines.insert(lines.end(), effects.log.begin(), effects.log.end());
  return joinOutcome(lines);
}

using RowsOf = const std::vector<const rules::Rule*>& (*)(int32_t);

// Every row of every location that answers a press inside its area, with its
// number in its location (from 1), the item it is pressed with (-1: none) and
// the model set up for it.
template <typename Visit>
void forEachAreaRow(RowsOf rowsOf, Visit visit) {
  for (int32_t location = 0; location < kNumberOfLocations; ++location) {
    int32_t number = 0;
    const std::vector<const rules::Rule*>& rows = rowsOf(location);
    for (const rules::Rule* row : rows) {
      ++number;
      if (row->where.anywhere) continue;
      const int32_t held = heldFor(*row, rows);
      visit(location, number, *row, held, setUpFor(*row, held));
    }
  }
}

std::string rowsTrace(const char* kind, RowsOf rowsOf) {
  std::string trace;
  forEachAreaRow(rowsOf, [&](int32_t location, int32_t number, const rules::Rule& row, int32_t held,
                             const TGameLogic& start) {
    std::string name = std::string(kind) + " location " + std::to_string(location) + " row " + std::to_string(number);
    if (held >= 0) name += std::string(row.held.any ? ", any item: held " : ", held ") + std::to_string(held);
    const rules::Area& a = row.where;
    trace += edgeTrace({name, a.xFrom, a.xTo, a.yFrom, a.yTo},
                       [&](int32_t x, int32_t y) { return pressFor(start, held, location, x, y); });
  });
  return trace;
}

// The model field a condition reads at `index`, named as in the model traces.
std::string fieldName(rules::Reads what, int32_t index) {
  using rules::Reads;
  const std::string i = "[" + std::to_string(index) + "]";
  switch (what) {
    case Reads::Flag: return "logicFlag" + i;
    case Reads::SceneOpen: return "logicScene" + i + ".sceneOpen";
    case Reads::SceneVisited: return "logicScene" + i + ".sceneVisited";
    case Reads::MinigameOpen: return "logicMinigame" + i + ".sceneOpen";
    case Reads::ObjectAlive: return "logicObject" + i + ".isAlive";
    case Reads::HotspotActive: return "logicHotspot" + i + ".isActive";
    case Reads::ObjectiveActive: return "logicObjective" + i + ".isActive";
    case Reads::MazePiece: return "journalMazeItem" + i;
    case Reads::TutorialShown: break;
  }
  return "tutorialTimeShow";
}

// A value that fails the comparison.
int32_t failing(const rules::Condition& c) {
  if (c.compare == rules::Compare::Equal) return c.operand == 0 ? 1 : 0;
  return c.operand;
}

const char* compareText(rules::Compare c) {
  switch (c) {
    case rules::Compare::Equal: return "==";
    case rules::Compare::NotEqual: return "!=";
    case rules::Compare::Greater: return ">";
  }
  return "?";
}

// The conditions of a row, then those of its conditional effects.
void collectConditions(const std::vector<rules::Effect>& effects, std::vector<rules::Condition>& out) {
  for (const rules::Effect& e : effects) {
    out.insert(out.end(), e.when.begin(), e.when.end());
    collectConditions(e.then, out);
  }
}

std::vector<rules::Condition> conditionsOf(const std::vector<rules::Condition>& when,
                                           const std::vector<rules::Effect>& effects) {
  std::vector<rules::Condition> conditions = when;
  collectConditions(effects, conditions);
  return conditions;
}

// What one run of a rule did from a set-up model, as one outcome line.
using RunFrom = std::function<std::string(const TGameLogic&)>;

// A rule's section: the run with every condition held, then with each
// condition broken in turn: one index at a time where every index must
// pass, all of them where one passing is enough.
std::string brokenInTurn(const std::string& header, const std::vector<rules::Condition>& conditions,
                         const TGameLogic& start, const RunFrom& run) {
  std::string trace = std::string(kGoldenSection) + header + "\n";
  const std::string all = run(start);
  trace += "all held -> " + all + "\n";
  for (const rules::Condition& c : conditions) {
    const std::string wanted = std::string(" ") + compareText(c.compare) + " " + std::to_string(c.operand);
    const auto runBroken = [&](int32_t from, int32_t to, const std::string& name) {
      TGameLogic broken = start;
      for (int32_t i = from; i <= to; ++i) valueOf(broken, c.value.what, i) = failing(c);
      const std::string outcome = run(broken);
      trace += name + " " + std::to_string(failing(c)) + ", not" + wanted + " -> " +
               (outcome == all ? std::string("as all held") : outcome) + "\n";
    };
    if (c.value.quantifier == rules::Value::Any) {
      runBroken(c.value.first, c.value.last,
                "every one of " + fieldName(c.value.what, c.value.first) + " to " +
                    fieldName(c.value.what, c.value.last));
    } else {
      for (int32_t i = c.value.first; i <= c.value.last; ++i) runBroken(i, i, fieldName(c.value.what, i));
    }
  }
  return trace;
}

constexpr int32_t kLayoutWidth = 1280, kLayoutHeight = 768, kGridStep = 8;

// A point of the location that no row's area holds, for the rows that
// answer a press anywhere: the middle of the screen, else the first such
// point of a coarse grid.
std::pair<int32_t, int32_t> pointBesideEveryArea(int32_t location) {
  const auto free = [location](int32_t x, int32_t y) {
    for (RowsOf rowsOf : {RowsOf{rules::itemRules}, RowsOf{rules::emptyHandRules}}) {
      for (const rules::Rule* row : rowsOf(location)) {
        const rules::Area& a = row->where;
        if (!a.anywhere && a.xFrom < x && x < a.xTo && a.yFrom < y && y < a.yTo) return false;
      }
    }
    return true;
  };
  if (free(kLayoutWidth / 2, kLayoutHeight / 2)) return {kLayoutWidth / 2, kLayoutHeight / 2};
  for (int32_t y = kGridStep; y < kLayoutHeight; y += kGridStep)
    for (int32_t x = kGridStep; x < kLayoutWidth; x += kGridStep)
      if (free(x, y)) return {x, y};
  ADD_FAILURE() << "location " << location << " has no point beside its areas";
  return {0, 0};
}

// Every press rule with conditions pressed at its centre, and every rule
// that answers a press anywhere (with conditions or none, the values it
// stores primed) pressed beside every area of its location.
std::string conditionsTrace(const char* kind, RowsOf rowsOf) {
  std::string trace;
  for (int32_t location = 0; location < kNumberOfLocations; ++location) {
    int32_t number = 0;
    const std::vector<const rules::Rule*>& rows = rowsOf(location);
    for (const rules::Rule* row : rows) {
      ++number;
      const std::vector<rules::Condition> conditions = conditionsOf(row->when, row->effects);
      const rules::Area& a = row->where;
      if (!a.anywhere && conditions.empty()) continue;
      const int32_t held = heldFor(*row, rows);
      const auto [x, y] = a.anywhere ? pointBesideEveryArea(location)
                                     : std::pair{(a.xFrom + a.xTo) / 2, (a.yFrom + a.yTo) / 2};
      const std::string header = std::string(kind) + " location " + std::to_string(location) + " row " +
                                 std::to_string(number) + (held >= 0 ? ", held " + std::to_string(held) : "") +
                                 (a.anywhere ? ", anywhere: pressed at " : ", pressed at ") + std::to_string(x) +
                                 "," + std::to_string(y);
      trace += brokenInTurn(header, conditions, setUpFor(*row, held, a.anywhere),
                            [&](const TGameLogic& start) { return pressFor(start, held, location, x, y); });
    }
  }
  return trace;
}

// What a run through the effects did: the model's changed fields, then the
// effects in order.
template <typename Act>
std::string outcomeOf(const TGameLogic& start, Act act) {
  TGameLogic m = start;
  RecordingEffects effects;
  act(m, effects);
  std::vector<std::string> lines = modelChanges(modelFields(start), modelFields(m));
  lines.insert(lines.end(), effects.log.begin(), effects.log.end());
  return joinOutcome(lines);
}

// A new game with the values the effects store primed, then the conditions
// made true.
TGameLogic newGameWith(const std::vector<rules::Condition>& conditions, const std::vector<rules::Effect>& effects) {
  TGameLogic m;
  m.createNewGame();
  primeStores(m, effects);
  for (const rules::Condition& c : conditions) satisfy(m, c);
  return m;
}

// Every entry row, entered through the arrival as the fade does it (its
// completed visits as they stand): the location's other rows run too.
std::string entryTrace() {
  std::string trace;
  for (int32_t location = 0; location < kNumberOfLocations; ++location) {
    int32_t number = 0;
    for (const rules::EntryRule* row : rules::entryRules(location)) {
      ++number;
      const std::vector<rules::Condition> conditions = conditionsOf(row->when, row->effects);
      trace += brokenInTurn("entry location " + std::to_string(location) + " row " + std::to_string(number),
                            conditions, newGameWith(conditions, row->effects), [location](const TGameLogic& start) {
                              return outcomeOf(start, [location](TGameLogic& m, RecordingEffects& effects) {
                                rules::enterLocation(m, effects, location, m.logicScene[location].sceneVisited);
                              });
                            });
    }
  }
  return trace;
}

// The one quest object of the pass, alive, without an item of its own, and
// the press on its middle.
constexpr int32_t kObjectX = 400, kObjectY = 300, kObjectWidth = 100, kObjectHeight = 80;

// Every row of the quest-object pass: its object alive under the press.
std::string questTrace(const char* when, const std::vector<rules::QuestObjectRule>& table) {
  std::string trace;
  int32_t number = 0;
  for (const rules::QuestObjectRule& row : table) {
    ++number;
    const std::vector<rules::Condition> conditions = conditionsOf(row.when, row.effects);
    TGameLogic start = newGameWith(conditions, row.effects);
    start.logicObject[row.objectId].isAlive = 1;
    const rules::QuestObjectView object{row.objectId, -1, kObjectX, kObjectY, kObjectWidth, kObjectHeight};
    trace += brokenInTurn(std::string("quest ") + when + " row " + std::to_string(number) + ", object " +
                              std::to_string(row.objectId),
                          conditions, start, [&object](const TGameLogic& s) {
                            return outcomeOf(s, [&object](TGameLogic& m, RecordingEffects& effects) {
                              rules::Interpreter in(m, effects,
                                                    rules::Press{kObjectX + kObjectWidth / 2,
                                                                 kObjectY + kObjectHeight / 2, 0, -1});
                              rules::questObjectPass(in, std::span(&object, 1));
                            });
                          });
  }
  return trace;
}

std::string mazeTrace() {
  const rules::Rule& rule = rules::mazeOpensRule();
  const std::vector<rules::Condition> conditions = conditionsOf(rule.when, rule.effects);
  return brokenInTurn("maze check", conditions, newGameWith(conditions, rule.effects), [](const TGameLogic& start) {
    return outcomeOf(start, [](TGameLogic& m, RecordingEffects& effects) {
      rules::Interpreter in(m, effects);
      rules::checkMazeMaps(in);
    });
  });
}

TEST(RuleAreasGolden, EmptyHandRowsAtTheirEdges) {
  EXPECT_TRUE(matches_golden("edges/empty_hand_rules.txt", rowsTrace("empty-hand", rules::emptyHandRules)));
}

TEST(RuleAreasGolden, ItemRowsAtTheirEdges) {
  EXPECT_TRUE(matches_golden("edges/item_rules.txt", rowsTrace("item", rules::itemRules)));
}

TEST(RuleAreasGolden, EmptyHandRowsWithEachConditionBroken) {
  EXPECT_TRUE(matches_golden("rules/empty_hand_conditions.txt", conditionsTrace("empty-hand", rules::emptyHandRules)));
}

TEST(RuleAreasGolden, ItemRowsWithEachConditionBroken) {
  EXPECT_TRUE(matches_golden("rules/item_conditions.txt", conditionsTrace("item", rules::itemRules)));
}

TEST(RuleAreasGolden, EntryRowsWithEachConditionBroken) {
  EXPECT_TRUE(matches_golden("rules/entry_conditions.txt", entryTrace()));
}

TEST(RuleAreasGolden, QuestObjectRowsWithEachConditionBroken) {
  EXPECT_TRUE(matches_golden("rules/quest_conditions.txt", questTrace("before pick-up", rules::questRulesBeforePickUp()) +
                                                              questTrace("after pick-up", rules::questRulesAfterPickUp())));
}

TEST(RuleAreasGolden, MazeCheckWithEachPieceMissing) {
  EXPECT_TRUE(matches_golden("rules/maze_conditions.txt", mazeTrace()));
}

}  // namespace
