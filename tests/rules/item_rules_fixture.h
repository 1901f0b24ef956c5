#pragma once
// Tables of held-item presses: each case sets the new game up, gives the held
// item and presses; the effects and the model after it are checked.

#include <functional>

#include "rules_fixture.h"

// The held item went back: the press was taken and nothing else happened.
inline const Log kReturned = {"release", "flush"};

// A held-item press: setup, location, press, held item -> effects and model.
struct ItemCase {
  const char* name;
  std::function<void(TGameLogic&)> setup;
  int32_t location;
  int32_t x, y;
  int32_t held;
  Log log;
  std::function<void(const TGameLogic&)> check;  // none: the model is unchanged
};

class ItemRulesTest : public RulesTest, public ::testing::WithParamInterface<ItemCase> {
protected:
  // The case's press with its item held, and its checks.
  void pressTheCase() {
    const ItemCase& c = GetParam();
    c.setup(model);
    model.InvetoryObject[c.held].taken = 1;
    const TGameLogic before = model;
    EXPECT_EQ(press(c.location, c.x, c.y, c.held), c.log);
    if (c.check)
      c.check(model);
    else
      EXPECT_EQ(model, before);
  }
};
