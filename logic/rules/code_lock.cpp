// The code lock of the outside chest: four wheels (digits in flags 23 to 26)
// and a knob. Flag 27: 1 the wheels turn, 2 the wheels are fixed, any other
// value the lock is not ready (its knob is missing). A press on the knob
// fixes the wheels and judges the code, or frees them again.
#include "logic/rules/rule_table.h"

namespace rules {

namespace {

constexpr Area kKnob = area(547, 725, 79, 253);
constexpr int32_t kWheelsTop = 281, kWheelsBottom = 423;
constexpr Area kWheel0 = area(402, 506, kWheelsTop, kWheelsBottom);  // flag 23
constexpr Area kWheel1 = area(528, 638, kWheelsTop, kWheelsBottom);  // flag 24
constexpr Area kWheel2 = area(660, 770, kWheelsTop, kWheelsBottom);  // flag 25
constexpr Area kWheel3 = area(793, 898, kWheelsTop, kWheelsBottom);  // flag 26

constexpr int32_t kChest = kLocationOutsideChest;

}  // namespace

const std::vector<Rule>& codeLockRuleTable() {
  static const std::vector<Rule> table = {
      // The knob while the wheels turn: fixed, and the code judged.
      {kChest, kEmptyHand, kKnob,
       {flag(27) == 1, flag(23) == 3, flag(24) == 5, flag(25) == 7, flag(26) == 9},
       {setFlag(27, 2), flushMouse(), setSceneOpen(kChest, 0), sound(soundOpenChest), showMsgBox(12), give(12),
        guiMode(kMessageBoxView), hintDone(22), fadeBack()},
       kEndWithoutFlush},
      {kChest, kEmptyHand, kKnob,
       {flag(27) == 1},
       {setFlag(27, 2), flushMouse(), caption("Das ist der falsche Code.")},
       kEndWithoutFlush},
      // The knob while the wheels are fixed: they turn again.
      {kChest, kEmptyHand, kKnob, {flag(27) == 2}, {setFlag(27, 1)}, kEndWithFlush},
      // The wheels.
      {kChest, kEmptyHand, kWheel0, {flag(27) == 1}, {turnDigit(23), sound(soundClickDigit), flushMouse()}, kContinue},
      {kChest, kEmptyHand, kWheel1, {flag(27) == 1}, {turnDigit(24), sound(soundClickDigit), flushMouse()}, kContinue},
      {kChest, kEmptyHand, kWheel2, {flag(27) == 1}, {turnDigit(25), sound(soundClickDigit), flushMouse()}, kContinue},
      {kChest, kEmptyHand, kWheel3, {flag(27) == 1}, {turnDigit(26), sound(soundClickDigit), flushMouse()}, kContinue},
      // Anywhere else: the captions, which end nothing.
      {kChest, kEmptyHand, kAnywhere,
       {flag(27) == 2},
       {caption("Ist jetzt nicht zu ändern. Ich muss den Knopf drehen.")},
       kContinue},
      {kChest, kEmptyHand, kAnywhere, {flag(27) != 1, flag(27) != 2}, {caption("Da fehlt etwas.")}, kContinue},
  };
  return table;
}

}  // namespace rules
