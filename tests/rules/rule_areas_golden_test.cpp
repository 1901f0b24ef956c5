// Every rule row with an area, pressed at its edges: a fresh new game per
// press, set up so that the row's conditions hold and its item is held; the
// press goes through the script's press entry. The outcome is what the
// effects did and what changed in the model. Then every condition of every
// such row broken in turn, one value at a time, the rest held, and pressed at
// the row's centre.
#include <gtest/gtest.h>

#include <string>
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
// effects) made true and its item taken.
TGameLogic setUpFor(const rules::Rule& row, int32_t held) {
  TGameLogic m;
  m.createNewGame();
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

// Each condition broken in turn: one index at a time where every index must
// pass, all of them where one passing is enough.
std::string conditionsTrace(const char* kind, RowsOf rowsOf) {
  std::string trace;
  forEachAreaRow(rowsOf, [&](int32_t location, int32_t number, const rules::Rule& row, int32_t held,
                             const TGameLogic& start) {
    std::vector<rules::Condition> conditions = row.when;
    collectConditions(row.effects, conditions);
    if (conditions.empty()) return;
    const rules::Area& a = row.where;
    const int32_t x = (a.xFrom + a.xTo) / 2, y = (a.yFrom + a.yTo) / 2;
    trace += std::string(kGoldenSection) + kind + " location " + std::to_string(location) + " row " +
             std::to_string(number) + (held >= 0 ? ", held " + std::to_string(held) : "") + ", pressed at " +
             std::to_string(x) + "," + std::to_string(y) + "\n";
    const std::string all = pressFor(start, held, location, x, y);
    trace += "all held -> " + all + "\n";
    for (const rules::Condition& c : conditions) {
      const std::string wanted = std::string(" ") + compareText(c.compare) + " " + std::to_string(c.operand);
      const auto pressBroken = [&](int32_t from, int32_t to, const std::string& name) {
        TGameLogic broken = start;
        for (int32_t i = from; i <= to; ++i) valueOf(broken, c.value.what, i) = failing(c);
        const std::string outcome = pressFor(broken, held, location, x, y);
        trace += name + " " + std::to_string(failing(c)) + ", not" + wanted + " -> " +
                 (outcome == all ? std::string("as all held") : outcome) + "\n";
      };
      if (c.value.quantifier == rules::Value::Any) {
        pressBroken(c.value.first, c.value.last,
                    "every one of " + fieldName(c.value.what, c.value.first) + " to " +
                        fieldName(c.value.what, c.value.last));
      } else {
        for (int32_t i = c.value.first; i <= c.value.last; ++i) pressBroken(i, i, fieldName(c.value.what, i));
      }
    }
  });
  return trace;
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

}  // namespace
