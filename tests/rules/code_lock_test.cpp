// The code lock of the outside chest.
#include "rules_fixture.h"

namespace {

constexpr int32_t kKnobX = 636, kKnobY = 166;
constexpr int32_t kWheelY = 350;
// Wheel w is pressed at kWheelX[w] on the row kWheelY; its digit lives in logicFlag[23 + w].
constexpr int32_t kWheelX[4] = {454, 583, 715, 845};

class CodeLock : public RulesTest {
protected:
  // Digits 0 to 9 for wheels 0 to 3, in the same order as kWheelX.
  void setDigits(int32_t a, int32_t b, int32_t c, int32_t d) {
    model.logicFlag[23] = a;
    model.logicFlag[24] = b;
    model.logicFlag[25] = c;
    model.logicFlag[26] = d;
  }
  Log pressKnob() { return press(kLocationOutsideChest, kKnobX, kKnobY); }
  Log pressWheel(int32_t w) { return press(kLocationOutsideChest, kWheelX[w], kWheelY); }
};

TEST_F(CodeLock, RightCodeOpensTheChestAndFadesBack) {
  // Flag 27 at 1 means the knob is in and the wheels turn. A knob press checks the code and moves
  // the flag to 2, which locks the wheels, and the next press moves it back to 1. At 0, every
  // press gets "Da fehlt etwas."
  model.logicFlag[27] = 1;
  model.previousScene = kLocationBeach;
  setDigits(3, 5, 7, 9);
  EXPECT_EQ(pressKnob(), (Log{"flush", "sound soundOpenChest", "msgBox 12", "mode 4", "fade 24"}));
  EXPECT_EQ(model.logicScene[kLocationOutsideChest].sceneOpen, 0);
  EXPECT_EQ(model.InvetoryObject[12].taken, 1);
  EXPECT_EQ(model.logicHint[22].status, 1);
  EXPECT_EQ(model.logicFlag[27], 2);
}

TEST_F(CodeLock, WrongCodeIsRefusedAndTheWheelsStayFixed) {
  model.logicFlag[27] = 1;
  setDigits(3, 5, 7, 8);
  // A wrong code still moves flag 27 to 2, so the wheels are locked until the knob is pressed
  // again.
  EXPECT_EQ(pressKnob(), (Log{"flush", "caption Das ist der falsche Code."}));
  EXPECT_EQ(model.logicFlag[27], 2);
  EXPECT_EQ(model.InvetoryObject[12].taken, 0);
  EXPECT_EQ(pressWheel(3), Log{"caption Ist jetzt nicht zu ändern. Ich muss den Knopf drehen."});
  EXPECT_EQ(model.logicFlag[26], 8);
  // The knob again frees the wheels.
  EXPECT_EQ(pressKnob(), Log{"flush"});
  EXPECT_EQ(model.logicFlag[27], 1);
}

TEST_F(CodeLock, WheelsTurnOneDigitPerPressAndWrapAfterNine) {
  model.logicFlag[27] = 1;
  setDigits(0, 9, 4, 1);
  EXPECT_EQ(pressWheel(1), (Log{"sound soundClickDigit", "flush"}));
  EXPECT_EQ(model.logicFlag[24], 0);
  // Each press adds one modulo 10, so ten presses bring the digit back to 4; the press on wheel 1
  // shows 9 wrapping to 0. The digits of the other wheels stay as set.
  for (int32_t i = 0; i < 10; ++i) pressWheel(2);
  EXPECT_EQ(model.logicFlag[25], 4);
  EXPECT_EQ(model.logicFlag[23], 0);
  EXPECT_EQ(model.logicFlag[26], 1);
}

TEST_F(CodeLock, WheelEdgesTurnNothing) {
  model.logicFlag[27] = 1;
  // Points just beside the wheel columns, and just above and below wheel 0, turn no digit and log
  // nothing.
  for (int32_t x : {402, 506, 528, 638}) EXPECT_EQ(press(kLocationOutsideChest, x, kWheelY), Log{}) << x;
  EXPECT_EQ(press(kLocationOutsideChest, 454, 281), Log{});
  EXPECT_EQ(press(kLocationOutsideChest, 454, 423), Log{});
  EXPECT_EQ(model.logicFlag[23], 0);
  EXPECT_EQ(model.logicFlag[24], 0);
}

TEST_F(CodeLock, WithoutItsKnobEveryPressSaysSomethingIsMissing) {
  const TGameLogic before = model;
  EXPECT_EQ(pressKnob(), Log{"caption Da fehlt etwas."});
  EXPECT_EQ(pressWheel(0), Log{"caption Da fehlt etwas."});
  // The whole model is compared, so a press without the knob writes no flag at all.
  EXPECT_EQ(model, before);
}

TEST_F(CodeLock, CaptionsLeaveThePressToTheQuestObjectPass) {
  model.logicObject[3].isAlive = 1;
  objects = {{3, -1, 600, 100, 80, 100}};
  // The caption does not consume the press, so quest object 3 under the knob is still picked up
  // after it.
  EXPECT_EQ(pressKnob(), (Log{"caption Da fehlt etwas.", "sound soundGrab", "flush"}));
  EXPECT_EQ(model.logicObject[3].isAlive, 0);
}

}  // namespace
