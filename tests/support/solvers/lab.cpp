// The laboratory: the missing mixed colours are made two primaries at a time
// (red and blue magenta, red and yellow orange, blue and yellow green), then
// green, magenta and orange are poured in that order, and the acid is
// pressed. A pour is a press on the glass, then on the jar.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logic/game_logic.h"
#include "minigames/lab.h"
#include "shell/game.h"
#include "state/game_globals.h"
#include "support/solvers/solvers.h"

namespace solvers {

namespace {

constexpr int32_t kRed = 0, kBlue = 1, kYellow = 2, kGreen = 3, kMagenta = 4, kOrange = 5;
constexpr Point kJar = {625, 339};
constexpr Point kAcid = {726, 333};
constexpr int32_t kStepLimit = 24;

struct Mixture {
  int32_t first, second, glass;
};
constexpr Mixture kMixtures[] = {{kBlue, kYellow, kGreen}, {kRed, kBlue, kMagenta}, {kRed, kYellow, kOrange}};

Box boxOf(const TPahar& glass) { return {glass.posX, glass.posY, glass.width, glass.height}; }

// Glasses of one row of three overlap, and the higher one takes the press.
void pour(PlayerHands& hands, const TMiniGameLab& lab, int32_t glass) {
  std::vector<Box> above;
  for (int32_t i = glass + 1; i < (glass < kGreen ? kGreen : kLabGlasses); ++i) above.push_back(boxOf(lab.pahar[i]));
  click(hands, pointIn(boxOf(lab.pahar[glass]), above));
  click(hands, kJar);
}

int32_t glassOfColour(const TMiniGameLab& lab, const std::string& colour) {
  for (int32_t i = 0; i < kLabGlasses; ++i)
    if (lab.pahar[i].color == colour) return i;
  return kNoGlass;
}

}  // namespace

bool solveLab(PlayerHands& hands) {
  const TMiniGameLab& lab = *gGame->minigameLab;
  if (lab.isPlayable != 1) {
    ADD_FAILURE() << "the laboratory still waits for its four items";
    return false;
  }
  for (int32_t step = 0; step < kStepLimit; ++step) {
    if (!waitUntil(hands, [&] { return lab.isMakingReaction == 0; }, "the reaction")) return false;
    if (gGameLogic->labChemicalAcidFacut == 1) {
      click(hands, kAcid);
      return true;
    }
    if (lab.cele3Facute == 1) {
      // The acid sequence: green, magenta, orange; a wrong glass starts it anew.
      if (lab.statusBorcan3 == kAcidMagentaPoured)
        pour(hands, lab, kOrange);
      else if (lab.statusBorcan3 == kAcidGreenPoured)
        pour(hands, lab, kMagenta);
      else
        pour(hands, lab, kGreen);
      continue;
    }
    const int32_t inJar = glassOfColour(lab, lab.statusBorcan1);
    bool poured = false;
    for (const Mixture& m : kMixtures) {
      if (lab.pahar[m.glass].isFill == 1 || poured) continue;
      if (inJar == kNoGlass) {
        pour(hands, lab, m.first);
        pour(hands, lab, m.second);
        poured = true;
      } else if (inJar == m.first || inJar == m.second) {
        // A colour poured before finishes a mixture it belongs to.
        pour(hands, lab, inJar == m.first ? m.second : m.first);
        poured = true;
      }
    }
    // A colour poured before that no missing mixture needs: any second one empties the jar.
    if (!poured) pour(hands, lab, inJar == kRed ? kBlue : kRed);
  }
  ADD_FAILURE() << "no acid after " << kStepLimit << " steps";
  return false;
}

}  // namespace solvers
