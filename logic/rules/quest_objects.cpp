// The quest-object pass: the last step of a press with an empty hand. The
// first alive quest object under the press is taken, with what its id adds
// before and after the pick-up (journal pages, maze pieces, objectives).
#include <string>

#include "logic/locations.h"
#include "logic/rules/registry.h"
#include "logic/rules/script.h"
#include "platform/log.h"

namespace rules {

using enum SoundEffect;

namespace {

// The effects of the journal pages: page step, trail, note sound, journal
// refresh and the journal view.
std::vector<Effect> pageEffects(int32_t page) {
  return {pageStep(page), particlesAtObjectCentre(), sound(soundAddNote), journalRefresh(), guiMode(kJournalView)};
}

// A maze piece: hint row, maze step, trail, note sound.
std::vector<Effect> mazePieceEffects(int32_t hintRow, int32_t piece) {
  return {hintDone(hintRow), mazeStep(piece), particlesAtObjectCentre(), sound(soundAddNote)};
}

// The dialogue block that starts when the last crystal (object 72) is taken.
constexpr int32_t kLastCrystalDialogue = 23;

}  // namespace

// Only object 36 can stop the pick-up.
const std::vector<QuestObjectRule>& questRulesBeforePickUp() {
  static const std::vector<QuestObjectRule> table = {
      {45, {}, {setAlive(46, 1)}},
      {46, {}, {setHotspot(29, 1), setFlag(63, 0)}},
      {38, {}, {setObjective(5, 0), setObjective(6, 1), journalNotice(), dialogue(23)}},
      // Sound: the row opens the dialogue view without naming a line, which
      // would show whatever line the story rests on (or none at all before the
      // first dialogue of a continued game); it starts the crystal block.
      {72, {}, {setObjective(17, 0), setObjective(18, 1), journalNotice(), dialogue(kLastCrystalDialogue)}},
      {65, {}, {setObjective(14, 0), setObjective(15, 1), journalNotice()}},
      {67, {}, {setObjective(15, 0), setObjective(16, 1), journalNotice()}},
      {36, {flag(43) == 1}, {hintDone(84), mazeStep(8), particlesAtObjectCentre(), sound(soundAddNote)}},
      {36, {flag(43) != 1}, {caption("Da komme ich nicht ran. Ich muss den Korken rausziehen!")}, kEndWithoutFlush},
  };
  return table;
}

const std::vector<QuestObjectRule>& questRulesAfterPickUp() {
  static const std::vector<QuestObjectRule> table = {
      {0, {}, {pageStep(1), particlesAtObjectCentre(), sound(soundAddNote), journalRefresh(), guiMode(kJournalView)}},
      {9, {}, {pageStep(2), particlesAtObjectCentre(), sound(soundAddNote), hintDone(15), journalRefresh(),
               guiMode(kJournalView)}},
      {16, {}, pageEffects(4)},
      {63, {}, {hintDone(139), countPages(), setSceneOpen(kLocationHutHiddenObjects, 1),
                setSceneOpen(kLocationChapelHiddenObjects, 1), takeCountedPage(7, 0), particlesAtObjectCentre(),
                sound(soundAddNote), journalRefresh(), guiMode(kJournalView)}},
      {73, {}, {hintDone(89), countPages(), takeCountedPage(8, 0), takeCountedPage(9, 1), particlesAtObjectCentre(),
                sound(soundAddNote), journalRefresh(), guiMode(kJournalView)}},
      {74, {}, pageEffects(10)},
      {75, {}, pageEffects(11)},
      {76, {}, pageEffects(12)},
      {77, {}, pageEffects(13)},
      {78, {}, pageEffects(14)},
      {71, {}, pageEffects(15)},
      {22, {}, {pageStep(5), particlesAtObjectCentre(), sound(soundAddNote),
                setSceneOpen(kLocationGardenshedHiddenObjects, 1), setSceneOpen(kLocationBoatshedHiddenObjects, 1),
                setSceneOpen(kLocationGreenhouseHiddenObjects, 1), setMinigameOpen(3, 1), hintDone(51),
                setObjective(3, 0), setObjective(4, 1), journalNotice(), journalRefresh(), guiMode(kJournalView)}},
      {18, {}, mazePieceEffects(67, 0)},
      {23, {}, mazePieceEffects(66, 1)},
      {19, {}, mazePieceEffects(73, 2)},
      {20, {}, mazePieceEffects(70, 3)},
      {29, {}, mazePieceEffects(59, 5)},
      {30, {}, mazePieceEffects(77, 6)},
      {32, {}, mazePieceEffects(76, 7)},
  };
  return table;
}

namespace {

// Runs the rows of object `id`; Ended when one of them ended the press.
Outcome runObjectRules(Interpreter& in, const std::vector<QuestObjectRule>& table, int32_t id) {
  for (const QuestObjectRule& row : table) {
    if (row.objectId != id || !in.holdsAll(row.when)) continue;
    in.applyAll(row.effects);
    if (row.ending == kEndWithFlush) in.effects().flushMouse();
    if (row.ending != kContinue) return Outcome::Ended;
  }
  return Outcome::Open;
}

bool underPress(const QuestObjectView& o, const Press& p) {
  const int32_t left = o.PosX - p.screenOffsetX;
  return left < p.x && p.x < left + o.imgWidth && o.PosY < p.y && p.y < o.PosY + o.imgHeight;
}

void pickUp(Interpreter& in, const QuestObjectView& o) {
  TGameLogic& model = in.model();
  model.logicObject[o.Id].isAlive = 0;
  if (o.InvetoryID != -1) {
    in.effects().showMsgBox(o.InvetoryID);
    model.InvetoryObject[o.InvetoryID].taken = 1;
    in.effects().setGuiMode(kMessageBoxView);
  } else {
    io_print("nu am ce poza sa arat!");
  }
  in.effects().playSound(soundGrab);
  io_print("Ai luat obiectul " + std::to_string(o.Id));
  model.updateTheHintSystem(o.InvetoryID);
}

}  // namespace

Outcome questObjectPass(Interpreter& in, std::span<const QuestObjectView> objects) {
  for (const QuestObjectView& o : objects) {
    if (in.model().logicObject[o.Id].isAlive != 1 || !underPress(o, in.press())) continue;
    in.setQuestObject(&o);
    Outcome outcome = runObjectRules(in, questRulesBeforePickUp(), o.Id);
    if (outcome == Outcome::Open) {
      pickUp(in, o);
      runObjectRules(in, questRulesAfterPickUp(), o.Id);
      in.effects().flushMouse();
    }
    in.setQuestObject(nullptr);
    return Outcome::Ended;
  }
  return Outcome::Open;
}

}  // namespace rules
