/*
 * Carries out rule rows for one press. runRows picks the rows whose held item, area and conditions
 * match, and applyAll runs each row's effects in order. Those effects write the model directly and
 * pass anything visible or audible to Effects. Conditions read model fields through read and test
 * an index range with an Any or All quantifier. The interpreter keeps its own copy of the press,
 * whose held item becomes -1 on release. It also keeps an optional quest object for particle
 * centres and a page count, which CountPages must set before TakeCountedPage uses it.
 */
#include "logic/rules/interpreter.h"

#include "logic/rules/script.h"

namespace rules {

namespace {

constexpr int32_t kMazePage = 6;       // the journal page of the maze map

int32_t takenPages(const TGameLogic& model) {
  int32_t n = 0;
  // Counts only pages whose taken is exactly 1.
  for (const TLogicJournalPage& page : model.logicJournal) n += page.taken == 1 ? 1 : 0;
  return n;
}

bool compare(int32_t value, Compare how, int32_t operand) {
  switch (how) {
    case Compare::Equal: return value == operand;
    case Compare::NotEqual: return value != operand;
    case Compare::Greater: return value > operand;
  }
  return false;
}

}  // namespace

// Counts before marking the page. With pages 0 and 3 taken, pageStep(model, 6) gives page 6 the
// number 2.
void pageStep(TGameLogic& model, int32_t page) {
  const int32_t n = takenPages(model);
  model.logicJournal[page].taken = 1;
  model.logicJournal[page].pageNumber = n;
}

void journalRefresh(TGameLogic& model) {
  model.journalPageCurrent = 0;
  model.journalPageCollected = 0;
  for (const TLogicJournalPage& page : model.logicJournal) {
    if (page.taken != 1) continue;
    model.journalPageCollected += 1;
    // Current becomes the highest number among the taken pages, or 0 when none are taken.
    if (page.pageNumber >= model.journalPageCurrent) model.journalPageCurrent = page.pageNumber;
  }
}

Interpreter::Interpreter(TGameLogic& model, Effects& effects, Press press)
    : model_(model), effects_(effects), press_(press) {}

int32_t Interpreter::read(Reads what, int32_t index) const {
  switch (what) {
    // TutorialShown ignores the index; every other kind reads element `index`.
    case Reads::Flag: return model_.logicFlag[index];
    case Reads::SceneOpen: return model_.logicScene[index].sceneOpen;
    case Reads::SceneVisited: return model_.logicScene[index].sceneVisited;
    case Reads::MinigameOpen: return model_.logicMinigame[index].sceneOpen;
    case Reads::ObjectAlive: return model_.logicObject[index].isAlive;
    case Reads::HotspotActive: return model_.logicHotspot[index].isActive;
    case Reads::ObjectiveActive: return model_.logicObjective[index].isActive;
    case Reads::MazePiece: return model_.journalMazeItem[index];
    case Reads::TutorialShown: return model_.tutorialTimeShow;
  }
  return 0;
}

bool Interpreter::holds(const Condition& c) const {
  const Value& v = c.value;
  // The range is inclusive. Any returns true at the first pass and All returns false at the first
  // failure. An empty range (first > last) gives true for All and false for Any.
  for (int32_t i = v.first; i <= v.last; ++i) {
    const bool passes = compare(read(v.what, i), c.compare, c.operand);
    if (v.quantifier == Value::Any && passes) return true;
    if (v.quantifier == Value::All && !passes) return false;
  }
  return v.quantifier == Value::All;
}

bool Interpreter::holdsAll(const std::vector<Condition>& conditions) const {
  for (const Condition& c : conditions)
    if (!holds(c)) return false;
  // An empty list of conditions holds.
  return true;
}

bool Interpreter::inside(const Area& a) const {
  if (a.anywhere) return true;
  const int32_t offset = press_.screenOffsetX;
  // Only the x bounds are moved by the offset. With an offset of 40, area(350, 396, ...) takes x
  // from 311 to 355.
  return a.xFrom - offset < press_.x && press_.x < a.xTo - offset && a.yFrom < press_.y && press_.y < a.yTo;
}

bool Interpreter::matches(const Held& held) const {
  // An any-row matches even an empty hand (-1). Ranges include both ends.
  return held.any || (held.from <= press_.heldItem && press_.heldItem <= held.to);
}

void Interpreter::release() {
  // Updating press_ means the rows that follow see an empty hand, and releaseHeldItem runs only
  // when an item was held.
  if (press_.heldItem == -1) return;
  press_.heldItem = -1;
  effects_.releaseHeldItem();
}

void Interpreter::fade(int32_t location) { effects_.fadeToLocation(location); }

void Interpreter::apply(const Effect& e) {
  const int32_t offset = press_.screenOffsetX;
  switch (e.op) {
    case Op::SetFlag: model_.logicFlag[e.a] = e.b; break;
    case Op::AddFlag: model_.logicFlag[e.a] += e.b; break;
    case Op::TurnDigit: {
      int32_t& digit = model_.logicFlag[e.a];
      digit += 1;
      // The digit wraps around: 9 becomes 10 and then 0.
      if (digit == 10) digit = 0;
      break;
    }
    case Op::SetSceneOpen: model_.logicScene[e.a].sceneOpen = e.b; break;
    case Op::SetMinigameOpen: model_.logicMinigame[e.a].sceneOpen = e.b; break;
    case Op::SetAlive: model_.logicObject[e.a].isAlive = e.b; break;
    case Op::SetHotspot: model_.logicHotspot[e.a].isActive = e.b; break;
    case Op::SetObjective: model_.logicObjective[e.a].isActive = e.b; break;
    case Op::HintDone: model_.logicHint[e.a].status = 1; break;
    case Op::UpdateHints: model_.updateTheHintSystem(e.a); break;
    case Op::Give: model_.InvetoryObject[e.a].taken = 1; break;
    case Op::UseUp: model_.InvetoryObject[e.a].taken = 0; break;
    case Op::UseUpHeld:
      // Reads the held item at this point, so it does nothing after an earlier release in the same
      // row.
      if (press_.heldItem >= 0) model_.InvetoryObject[press_.heldItem].taken = 0;
      break;
    case Op::SetMapLocation: model_.mapLocation = e.a; break;
    case Op::SetMusicProgress: model_.musicProgress = e.a; break;
    case Op::SetTutorialShown: model_.tutorialTimeShow = e.a; break;
    case Op::Sound: effects_.playSound(e.sound); break;
    case Op::Caption: effects_.showMessage(e.text); break;
    case Op::MsgBox: effects_.showMsgBox(e.a); break;
    case Op::Tutorial: effects_.showTutorial(e.a); break;
    case Op::JournalNotice: effects_.showJournalNew(); break;
    case Op::Dialogue:
      // The dialogue view is set only when the line starts a dialogue block.
      if (effects_.startDialogue(e.a)) effects_.setGuiMode(kDialogueView);
      break;
    case Op::GuiMode: effects_.setGuiMode(e.a); break;
    case Op::Spoof: effects_.createSpoof(e.a - offset, e.b); break;
    case Op::Particles: effects_.makeParticles(e.a - offset, e.b); break;
    case Op::ParticlesAtObject:
      // The particles start at the centre of the object's image; nothing happens when no object is
      // set.
      if (object_ != nullptr)
        effects_.makeParticles(object_->PosX + object_->imgWidth / 2 - offset, object_->PosY + object_->imgHeight / 2);
      break;
    case Op::Explosion: effects_.createExplosion(); break;
    case Op::FadeBack: fade(model_.previousScene); break;
    case Op::FadeTo: fade(e.a); break;
    case Op::PageStep: pageStep(model_, e.a); break;
    case Op::CountPages: countedPages_ = takenPages(model_); break;
    case Op::TakeCountedPage:
      model_.logicJournal[e.a].taken = 1;
      // With 4 pages counted and b = 1, the page gets the number 5.
      model_.logicJournal[e.a].pageNumber = countedPages_ + e.b;
      break;
    case Op::MazeStep:
      // The first maze piece takes the maze page and skips the map check; later pieces run
      // checkMazeMaps.
      if (model_.logicJournal[kMazePage].taken == 0) {
        pageStep(model_, kMazePage);
        model_.journalMazeItem[e.a] = 1;
      } else {
        model_.journalMazeItem[e.a] = 1;
        checkMazeMaps(*this);
      }
      break;
    case Op::JournalRefresh: journalRefresh(model_); break;
    case Op::Flush: effects_.flushMouse(); break;
    case Op::Release: release(); break;
    case Op::OnlyIf:
      // These conditions are tested after the row's earlier effects have run.
      if (holdsAll(e.when)) applyAll(e.then);
      break;
  }
}

void Interpreter::applyAll(const std::vector<Effect>& effects) {
  for (const Effect& e : effects) apply(e);
}

Outcome Interpreter::runRows(std::span<const Rule* const> rows) {
  bool aboveFired = false;
  for (const Rule* row : rows) {
    // aboveFired follows only the row just above. An else row that is not tried leaves it false,
    // so the next else row is tried.
    const bool tried = row->branch == kOwnTest || !aboveFired;
    const bool fires = tried && matches(row->held) && inside(row->where) && holdsAll(row->when);
    aboveFired = fires;
    if (!fires) continue;
    applyAll(row->effects);
    // The release comes after the effects and before the flush. kContinue lets the rows below
    // still be tried.
    if (row->release == kReleases) release();
    if (row->ending == kEndWithFlush) effects_.flushMouse();
    if (row->ending != kContinue) return Outcome::Ended;
  }
  return Outcome::Open;
}

}  // namespace rules
