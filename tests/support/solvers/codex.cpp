// The codex: for each phrase not yet struck through, the horizontal slider,
// the vertical slider and the card are set to its combination; the press
// that completes the setting does the phrase. A slider is pressed where its
// knob should go and, as a player watching the knob would, pressed again a
// little further when it stopped a step short or long.

#include <gtest/gtest.h>

#include "minigames/codex.h"
#include "shell/game.h"
#include "state/game_globals.h"
#include "support/solvers/solvers.h"

namespace solvers {

namespace {

// The five combinations: horizontal step, vertical step, card.
struct Combination {
  int32_t horizontal, vertical, card;
};
constexpr Combination kCombinations[kCodexPhrases] = {{2, 3, 1}, {11, 17, 3}, {11, 9, 2}, {6, 5, 3}, {1, 17, 2}};

// Sliders (layout): the vertical one at x 780 from y 135, 13.6 pixels a
// step; the horizontal one at y 580 from x 454, 14.4 pixels a step.
constexpr int32_t kVerticalX = 780;
constexpr float kVerticalTop = 135.0f, kVerticalStep = 13.6f;
constexpr int32_t kHorizontalY = 580;
constexpr float kHorizontalLeft = 454.0f, kHorizontalStep = 14.4f;
// The middle of each card (layout).
constexpr Point kCards[kCodexCards] = {{955, 221}, {937, 383}, {1086, 351}};
constexpr int32_t kTries = 4;

// Presses along a slider until its step is `step`: the first at the middle of
// the step, the next ones moved by half a step towards it.
bool slide(PlayerHands& hands, const int32_t& current, int32_t step, float origin, float stepPixels,
           Point (*at)(int32_t)) {
  float position = origin + stepPixels * (static_cast<float>(step) + 0.5f);
  for (int32_t t = 0; t < kTries && current != step; ++t) {
    click(hands, at(static_cast<int32_t>(position)));
    position += 0.5f * stepPixels * static_cast<float>(step - current);
  }
  if (current == step) return true;
  ADD_FAILURE() << "a slider stays on step " << current << " instead of " << step;
  return false;
}

}  // namespace

bool solveCodex(PlayerHands& hands) {
  const TMiniGameCodex& codex = *gGame->minigameCodex;
  for (int32_t k = 0; k < kCodexPhrases; ++k) {
    if (codex.phraseDone[k] == 1) continue;
    const Combination& c = kCombinations[k];
    if (!slide(hands, codex.horizontalButon, c.horizontal, kHorizontalLeft, kHorizontalStep,
               [](int32_t x) { return Point{x, kHorizontalY}; }))
      return false;
    if (!slide(hands, codex.verticalButon, c.vertical, kVerticalTop, kVerticalStep,
               [](int32_t y) { return Point{kVerticalX, y}; }))
      return false;
    // The card's press tests the setting; it is pressed even when chosen already.
    click(hands, kCards[c.card - 1]);
    if (codex.phraseDone[k] != 1) {
      ADD_FAILURE() << "phrase " << k << " is not struck through by its setting";
      return false;
    }
  }
  return waitUntil(hands, [&] { return codex.isFinished == 1; }, "the codex to finish");
}

}  // namespace solvers
