/*
 * Tests for the lab minigame. It unlocks once the red, blue and yellow items and the recipe sheet
 * are each used: a primary fills its glass and the sheet shows the hint. Pouring picks a filled
 * glass and then presses the jar. Two primaries start a reaction that, more than a second later on
 * the virtual clock, fills their mixed glass. Once all three mixtures exist, pouring green,
 * magenta and orange in that order makes the acid, and pressing the acid finishes the game. The
 * lab's flags live in gGameLogic, so a fresh init or a saved and continued game rebuilds the
 * glasses from them.
 */
#include "minigames/lab.h"

#include <algorithm>

#include "board_test.h"
#include "support/golden.h"

namespace {

// Inventory items, then glass indices: primaries 0 to 2, mixtures 3 to 5.
constexpr int32_t kYellowItem = 90, kRedItem = 91, kBlueItem = 92, kRecipeItem = 93;
constexpr int32_t kRed = 0, kBlue = 1, kYellow = 2, kGreen = 3, kMagenta = 4, kOrange = 5;

// Press points (layout) that hit one glass only, and the jar beside them.
constexpr int32_t kGlassX[kLabGlasses] = {643, 699, 759, 682, 762, 833};
constexpr int32_t kGlassY[kLabGlasses] = {217, 248, 230, 446, 446, 559};
// A press point on the jar clear of every glass.
constexpr int32_t kJarX = 620, kJarY = 340;

class LabTest : public BoardTest {
protected:
  void SetUp() override {
    BoardTest::SetUp();
    std::vector<BoardPicture> pictures = {{"levels/minigames/13/acid_692_260.png", 76, 150},
                                          {"levels/minigames/13/hint_490_381.png", 300, 160}};
    for (int k = 0; k < 10; ++k) pictures.push_back({"levels/minigames/13/" + std::to_string(k) + ".png", 64, 96});
    for (int k = 0; k < 6; ++k) {
      pictures.push_back({"levels/minigames/13/pahar" + std::to_string(k) + ".png", 80, 130});
      pictures.push_back({"levels/minigames/13/icon" + std::to_string(k) + ".png", 60, 80});
    }
    writePictures(13, pictures);
    // The items are marked as taken so that using them counts.
    for (int32_t item : {kYellowItem, kRedItem, kBlueItem, kRecipeItem}) gGameLogic->InvetoryObject[item].taken = 1;
    lab.init();
    lab.loadGraphics();
  }
  // Unlike the other fixtures, this pressAt takes layout pixels and subtracts the offset itself.
  void pressAt(int32_t x, int32_t y) { pressOn(lab, x - gScreenOffsetX, y); }
  void use(int32_t item) {
    gHeldItem = item;
    // A point on no glass or jar; only the held item matters.
    pressAt(300, 100);
  }
  void unlock() {
    for (int32_t item : {kRedItem, kBlueItem, kYellowItem, kRecipeItem}) use(item);
    // The four uses may come in any order, and the lab is playable only after the last one.
    ASSERT_EQ(lab.isPlayable, 1);
  }
  void pressGlass(int32_t i) { pressAt(kGlassX[i], kGlassY[i]); }
  void pressJar() { pressAt(kJarX, kJarY); }
  void pour(int32_t i) {
    pressGlass(i);
    // A pour needs the glass to be picked first; an empty glass is not picked.
    ASSERT_EQ(lab.paharSelectat, i);
    pressJar();
  }
  // The reaction's second passes; the next update judges it.
  void react() {
    // The reaction needs strictly more than 1000 ms, and the test further down shows 1000 is not
    // enough.
    sys_clock_advance_ms(1001);
    lab.update(static_cast<float>(sys_clock_ms()));
  }
  void mix(int32_t a, int32_t b) {
    pour(a);
    pour(b);
    react();
  }
  void makeAllThree() {
    unlock();
    mix(kRed, kBlue);
    mix(kRed, kYellow);
    mix(kBlue, kYellow);
    ASSERT_EQ(lab.cele3Facute, 1);
    ASSERT_EQ(lab.statusBorcan3, kAcidReady);
  }
  std::vector<int32_t> filled() const {
    std::vector<int32_t> out;
    for (const TPahar& glass : lab.pahar) out.push_back(glass.isFill);
    return out;
  }
  bool logged(const std::string& line) const { return std::find(printed.begin(), printed.end(), line) != printed.end(); }

  TMiniGameLab lab;
};

TEST_F(LabTest, TheFourItemsComeOnePerPressInAnyOrder) {
  struct Use {
    int32_t item;
    int32_t glass;  // filled by it, -1 the sheet
  };
  const std::vector<Use> orders[] = {
      {{kRedItem, kRed}, {kBlueItem, kBlue}, {kYellowItem, kYellow}, {kRecipeItem, -1}},
      {{kRecipeItem, -1}, {kYellowItem, kYellow}, {kRedItem, kRed}, {kBlueItem, kBlue}},
  };
  for (const auto& order : orders) {
    // A new game resets the model, so each order starts locked.
    gGameLogic->createNewGame();
    for (int32_t item : {kYellowItem, kRedItem, kBlueItem, kRecipeItem}) gGameLogic->InvetoryObject[item].taken = 1;
    lab.init();
    for (size_t n = 0; n < order.size(); ++n) {
      EXPECT_EQ(lab.isPlayable, 0);
      const Use& u = order[n];
      use(u.item);
      EXPECT_EQ(gGameLogic->InvetoryObject[u.item].taken, 0) << u.item;
      EXPECT_EQ(gHeldItem, -1);
      if (u.glass >= 0) {
        EXPECT_EQ(lab.pahar[u.glass].isFill, 1) << u.item;
      } else {
        EXPECT_EQ(gGameLogic->labChemicalHintUsed, 1);
        EXPECT_EQ(drawsOfPicture(drawsOf([&] { lab.render(); }), "levels/minigames/13/hint_490_381.png").size(), 1u);
      }
      // The model flag is set only by the fourth use.
      EXPECT_EQ(gGameLogic->logicMinigame[13].sceneMayBePlayed, n + 1 == order.size() ? 1 : 0);
    }
    EXPECT_EQ(lab.isPlayable, 1);
    EXPECT_EQ(lab.checkHand(), 0);
  }
}

TEST_F(LabTest, AWrongItemIsOnlyDropped) {
  gHeldItem = 12;
  gGameLogic->InvetoryObject[12].taken = 1;
  pressAt(300, 100);
  EXPECT_EQ(gHeldItem, -1);
  // A wrong item stays taken in the inventory and only leaves the hand.
  EXPECT_EQ(gGameLogic->InvetoryObject[12].taken, 1);
  EXPECT_EQ(filled(), (std::vector<int32_t>{0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(gGameLogic->labChemicalHintUsed, 0);
}

TEST_F(LabTest, LockedItPicksNothing) {
  use(kRedItem);
  pressGlass(kRed);
  EXPECT_EQ(lab.paharSelectat, -1);
  pressAt(1200, 500);  // help
  EXPECT_EQ(lab.showHelp, 0);
}

TEST_F(LabTest, TwoPrimariesReactASecondLaterIntoTheirMixture) {
  unlock();
  pour(kRed);
  EXPECT_EQ(lab.statusBorcan1, "red");
  EXPECT_EQ(lab.paharSelectat, -1);
  EXPECT_EQ(lab.pahar[kRed].isFill, 1);  // a pour does not empty the glass
  const int32_t start = sys_clock_ms();
  pour(kBlue);
  EXPECT_EQ(lab.statusBorcan2, "blue");
  EXPECT_EQ(lab.isMakingReaction, 1);
  // The reaction's start is the clock at the second pour.
  EXPECT_EQ(lab.timeLastCheck, static_cast<float>(start));
  const auto jar = drawsOf([&] { lab.render(); });
  const auto layer0 = drawsOfPicture(jar, "levels/minigames/13/0.png");
  ASSERT_EQ(layer0.size(), 1u);
  // The jar's layers are drawn at 594, 297.
  EXPECT_EQ(layer0[0].x, 594);
  EXPECT_EQ(layer0[0].y, 297);
  EXPECT_EQ(drawsOfPicture(jar, "levels/minigames/13/3.png").size(), 1u);

  pressGlass(kYellow);  // nothing while the reaction runs
  EXPECT_EQ(lab.paharSelectat, -1);
  sys_clock_advance_ms(1000);
  lab.update(static_cast<float>(sys_clock_ms()));
  // Exactly 1000 ms has passed, not more, so magenta is still empty.
  EXPECT_EQ(lab.pahar[kMagenta].isFill, 0);
  sys_clock_advance_ms(1);
  lab.update(static_cast<float>(sys_clock_ms()));
  EXPECT_EQ(lab.pahar[kMagenta].isFill, 1);
  // Red and blue filled magenta and emptied the jar.
  EXPECT_EQ(lab.statusBorcan1, "null");
  EXPECT_EQ(lab.statusBorcan2, "null");
  EXPECT_EQ(lab.isMakingReaction, 0);
  EXPECT_TRUE(logged("red"));
  EXPECT_TRUE(logged("blue"));
  EXPECT_TRUE(logged("before isMakingReaction"));

  // A colour twice reacts and fills nothing.
  mix(kRed, kRed);
  // Magenta was already full, so red twice adds nothing.
  EXPECT_EQ(filled(), (std::vector<int32_t>{1, 1, 1, 0, 1, 0}));
  mix(kYellow, kRed);
  EXPECT_EQ(lab.pahar[kOrange].isFill, 1);
  // Green is still empty, so the three mixtures are not all made.
  EXPECT_EQ(lab.cele3Facute, 0);
}

TEST_F(LabTest, SelectionStaysUntilAJarPressAndTheHigherGlassWins) {
  unlock();
  pressGlass(kBlue);
  pressAt(560, 450);  // beside the jar
  EXPECT_EQ(lab.paharSelectat, kBlue);
  // Blue stays selected whichever glass was picked before, so at an overlap blue wins over red.
  pressAt(670, 250);  // where the red and blue glasses overlap
  EXPECT_EQ(lab.paharSelectat, kBlue);
  pressGlass(kRed);
  EXPECT_EQ(lab.paharSelectat, kRed);
  pressAt(670, 250);
  EXPECT_EQ(lab.paharSelectat, kBlue);
  pressGlass(kGreen);  // an empty glass is not picked
  EXPECT_EQ(lab.paharSelectat, kBlue);
  pressJar();
  EXPECT_EQ(lab.paharSelectat, -1);
  pressJar();  // the jar with nothing selected
  // The first jar press poured blue into slot 1, and the second, with nothing selected, leaves
  // slot 2 empty.
  EXPECT_EQ(lab.statusBorcan2, "null");
}

TEST_F(LabTest, TheAcidSequenceGoesBackToReadyOnAWrongGlass) {
  makeAllThree();
  // Once all three mixtures are made, primaries are no longer picked.
  pressGlass(kRed);  // the primaries no longer react
  EXPECT_EQ(lab.paharSelectat, -1);
  pour(kGreen);
  EXPECT_EQ(lab.statusBorcan3, kAcidGreenPoured);
  // Orange after green is out of order and drops back to ready. Magenta from ready is also
  // refused, because the sequence has to start with green.
  pour(kOrange);
  EXPECT_EQ(lab.statusBorcan3, kAcidReady);
  pour(kMagenta);
  EXPECT_EQ(lab.statusBorcan3, kAcidReady);
  pour(kGreen);
  pour(kMagenta);
  EXPECT_EQ(lab.statusBorcan3, kAcidMagentaPoured);
  pour(kOrange);
  EXPECT_EQ(lab.statusBorcan3, kAcidAllPoured);
  EXPECT_EQ(lab.isMakingReaction, 1);
  const auto jar = drawsOfPicture(drawsOf([&] { lab.render(); }), "levels/minigames/13/8.png");
  EXPECT_EQ(jar.size(), 1u);
  react();
  EXPECT_EQ(gGameLogic->labChemicalAcidFacut, 1);

  use1024();
  const auto acid = drawsOfPicture(drawsOf([&] { lab.render(); }), "levels/minigames/13/acid_692_260.png");
  ASSERT_EQ(acid.size(), 1u);
  // At 1024 wide the acid is drawn 128 left of its name's x.
  EXPECT_EQ(acid[0].x, 692 - 128);
  EXPECT_EQ(acid[0].y, 260);
  pressGlass(kGreen);
  EXPECT_EQ(lab.paharSelectat, -1);
  pressAt(685, 300);
  EXPECT_EQ(lab.isFinished, 0);
  // Layout 686 is the first x at y 300 whose press finishes the game.
  pressAt(686, 300);
  EXPECT_EQ(lab.isFinished, 1);
  EXPECT_TRUE(logged("acid facut = 1"));
  EXPECT_TRUE(logged("isFInished = 1"));
}

TEST_F(LabTest, TheGreenGlassOverTheJarPoursInOnePress) {
  makeAllThree();
  // One press on a spot shared by the green glass and the jar picks and pours at once.
  pressAt(650, 380);  // green glass and jar
  EXPECT_EQ(lab.statusBorcan3, kAcidGreenPoured);
  EXPECT_EQ(lab.paharSelectat, -1);
  pressGlass(kMagenta);
  pressAt(650, 380);  // green is picked over the carried magenta and poured
  // Green poured a second time is out of order, so the acid status falls back to ready.
  EXPECT_EQ(lab.statusBorcan3, kAcidReady);
}

TEST_F(LabTest, HitHeightsOfTheMixedGlasses) {
  makeAllThree();
  struct Case {
    int32_t glass, y;
    bool picked;
  };
  // Orange is picked up to y 745 and green and magenta up to 519, with the next pixel missing each
  // time.
  for (const Case& c : {Case{kOrange, 745, true}, Case{kOrange, 746, false}, Case{kGreen, 519, true},
                        Case{kGreen, 520, false}, Case{kMagenta, 519, true}, Case{kMagenta, 520, false}}) {
    // The selection is cleared by hand, so each case shows only its own pick.
    lab.paharSelectat = -1;
    pressAt(kGlassX[c.glass], c.y);
    EXPECT_EQ(lab.paharSelectat, c.picked ? c.glass : -1) << c.glass << " at " << c.y;
  }
}

TEST_F(LabTest, ResetDropsTheMixturesUnlessTheAcidIsMade) {
  makeAllThree();
  pour(kGreen);
  pressAt(1200, 560);  // reset
  // Reset empties the mixed glasses, clears the sequence and keeps the primaries.
  EXPECT_EQ(filled(), (std::vector<int32_t>{1, 1, 1, 0, 0, 0}));
  EXPECT_EQ(lab.statusBorcan3, kAcidNotReady);
  EXPECT_EQ(lab.cele3Facute, 0);

  mix(kRed, kBlue);
  mix(kRed, kYellow);
  mix(kBlue, kYellow);
  pour(kGreen);
  pour(kMagenta);
  pour(kOrange);
  ASSERT_EQ(lab.isMakingReaction, 1);
  pressAt(1200, 500);  // help works during a reaction
  EXPECT_EQ(lab.showHelp, 1);
  pressAt(300, 100);   // which the next press hides
  EXPECT_EQ(lab.showHelp, 0);
  pressAt(1200, 560);  // and so does reset
  EXPECT_EQ(lab.isMakingReaction, 0);
  EXPECT_EQ(filled(), (std::vector<int32_t>{1, 1, 1, 0, 0, 0}));
  // Reset cancelled the reaction, so the later update makes no acid.
  react();
  EXPECT_EQ(gGameLogic->labChemicalAcidFacut, 0);

  gGameLogic->labChemicalAcidFacut = 1;
  lab.reset();
  // With the acid made, reset fills all six glasses.
  EXPECT_EQ(filled(), (std::vector<int32_t>{1, 1, 1, 1, 1, 1}));
}

TEST_F(LabTest, LeavingWorksDuringAReactionAndWithAnItemCarried) {
  unlock();
  pour(kRed);
  pour(kBlue);
  gHeldItem = 12;
  pressAt(640, 620);
  EXPECT_EQ(lab.isAbandon, 1);
  // The back area abandons even with a reaction running and empties the hand.
  EXPECT_EQ(gHeldItem, -1);
}

TEST_F(LabTest, AContinuedGameRebuildsWhatTheModelHolds) {
  use(kBlueItem);
  use(kRecipeItem);
  TMiniGameLab continued;
  continued.init();
  // With only two items used the lab is still locked, but blue's glass is rebuilt.
  EXPECT_EQ(continued.isPlayable, 0);
  EXPECT_EQ(continued.pahar[kBlue].isFill, 1);
  EXPECT_EQ(continued.pahar[kRed].isFill, 0);

  use(kRedItem);
  use(kYellowItem);
  mix(kRed, kBlue);
  continued.init();
  EXPECT_EQ(continued.isPlayable, 1);
  // Mixtures are not stored, so the continued init leaves magenta empty.
  EXPECT_EQ(continued.pahar[kMagenta].isFill, 0);  // mixtures are not kept

  gGameLogic->labChemicalAcidFacut = 1;
  continued.init();
  std::vector<int32_t> all;
  for (const TPahar& glass : continued.pahar) all.push_back(glass.isFill);
  // The acid flag alone rebuilds every glass full and clears the jar and the selection.
  EXPECT_EQ(all, (std::vector<int32_t>{1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(continued.statusBorcan1, "null");
  EXPECT_EQ(continued.paharSelectat, -1);
}

TEST_F(LabTest, TheLaboratoryFlagsSurviveASave) {
  makeAllThree();
  pour(kGreen);
  pour(kMagenta);
  pour(kOrange);
  react();
  ASSERT_NO_FATAL_FAILURE(continueTheSavedModel());
  EXPECT_EQ(gGameLogic->labChemicalRedUsed, 1);
  EXPECT_EQ(gGameLogic->labChemicalBlueUsed, 1);
  EXPECT_EQ(gGameLogic->labChemicalYellowUsed, 1);
  EXPECT_EQ(gGameLogic->labChemicalHintUsed, 1);
  EXPECT_EQ(gGameLogic->labChemicalAcidFacut, 1);
  EXPECT_EQ(gGameLogic->InvetoryObject[kRedItem].taken, 0);

  TMiniGameLab continued;
  continued.init();
  continued.loadGraphics();
  EXPECT_EQ(continued.isPlayable, 1);
  const auto draws = drawsOf([&] { continued.render(); });
  EXPECT_EQ(drawsOfPicture(draws, "levels/minigames/13/hint_490_381.png").size(), 1u);
  EXPECT_EQ(drawsOfPicture(draws, "levels/minigames/13/acid_692_260.png").size(), 1u);
  // Layout 700, 300 presses the acid, since the offset is 0 at 1280 wide.
  pressOn(continued, 700, 300);
  EXPECT_EQ(continued.isFinished, 1);
}

TEST_F(LabTest, PrimariesAreDrawnTwiceAndACarriedGlassLeavesItsPlace) {
  unlock();
  pressGlass(kBlue);
  moveTo(300, 300);
  const auto draws = drawsOf([&] { lab.render(); });
  // Red and yellow are each drawn twice, while the carried blue is not drawn at its place. The
  // carried glass's icon follows the mouse instead.
  EXPECT_EQ(drawsOfPicture(draws, "levels/minigames/13/pahar0.png").size(), 2u);
  EXPECT_EQ(drawsOfPicture(draws, "levels/minigames/13/pahar1.png").size(), 0u);
  EXPECT_EQ(drawsOfPicture(draws, "levels/minigames/13/pahar2.png").size(), 2u);
  const auto cursor = drawsOf([&] { lab.renderCursor(); });
  ASSERT_EQ(cursor.size(), 1u);
  EXPECT_EQ(cursor[0].image, address("levels/minigames/13/icon1.png"));
  EXPECT_EQ(cursor[0].x, 300);
  EXPECT_EQ(cursor[0].y, 300);

  moveTo(640, 620);  // over the back area: the glass and the arrow
  lab.checkInput(640, 620, -1);
  // Over the back area the cursor draws both the carried glass and the arrow.
  EXPECT_EQ(drawsOf([&] { lab.renderCursor(); }).size(), 2u);
}

// Every ordered pair of primaries poured, then the acid sequence: after each
// pour the jar's layers, after each reaction the mixed glasses drawn.
TEST_F(LabTest, GoldenJarOfEveryPour) {
  const char* const names[kLabGlasses] = {"red", "blue", "yellow", "green", "magenta", "orange"};
  const auto jar = [&] {
    std::string line = "jar:";
    for (const DrawCall& call : drawsOf([&] { lab.render(); })) {
      // Only draws at the jar's place, 594, 297, are the jar's layers.
      if (call.x != 594 || call.y != 297) continue;
      line += " " + call.image.substr(call.image.find_last_of('/') + 1);
    }
    return line + "\n";
  };
  const auto mixedGlasses = [&] {
    std::string line = "mixed glasses:";
    for (const DrawCall& call : drawsOf([&] { lab.render(); })) {
      for (int32_t k = kGreen; k <= kOrange; ++k)
        if (call.image == address("levels/minigames/13/pahar" + std::to_string(k) + ".png"))
          line += " pahar" + std::to_string(k) + ".png at " + std::to_string(static_cast<int32_t>(call.x)) + "," +
                  std::to_string(static_cast<int32_t>(call.y));
    }
    return line + "\n";
  };
  std::string trace;
  unlock();
  // All nine ordered pairs are run, same colour included, with a reset before each so every pair
  // starts with the mixtures empty.
  for (int32_t a = kRed; a <= kYellow; ++a) {
    for (int32_t b = kRed; b <= kYellow; ++b) {
      pressAt(1200, 560);  // reset: the mixed glasses empty
      trace += std::string("== ") + names[a] + " then " + names[b] + "\n";
      pour(a);
      trace += "pour " + std::string(names[a]) + ", " + jar();
      pour(b);
      trace += "pour " + std::string(names[b]) + ", " + jar();
      react();
      trace += "reacted, " + jar() + mixedGlasses();
    }
  }
  pressAt(1200, 560);
  mix(kRed, kBlue);
  mix(kRed, kYellow);
  mix(kBlue, kYellow);
  trace += "== acid sequence\n" + mixedGlasses();
  // The wrong orange after the first green records the fall back to ready before the right order
  // is poured.
  for (int32_t g : {kGreen, kOrange, kGreen, kMagenta, kOrange}) {
    pour(g);
    trace += "pour " + std::string(names[g]) + ", " + jar();
  }
  react();
  trace += "reacted, " + jar();
  for (const DrawCall& call : drawsOfPicture(drawsOf([&] { lab.render(); }), "levels/minigames/13/acid_692_260.png"))
    trace += "acid at " + std::to_string(static_cast<int32_t>(call.x)) + "," + std::to_string(static_cast<int32_t>(call.y)) + "\n";
  // The whole trace is compared against the stored golden file.
  EXPECT_TRUE(matches_golden("minigames/lab_jar.txt", trace));
}

}  // namespace
