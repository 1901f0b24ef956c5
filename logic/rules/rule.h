#pragma once
// The puzzle rules as rows: where a press counts, what must hold, what
// happens in order, and how the press ends. The rule tables (one file per
// area, listed in registry.cpp, each opening with rule_table.h) are written
// with the helpers below so that they read like rows of their tables:
//
//   {kLocationBoatshed, kEmptyHand, area(640, 941, 354, 573), {flag(47) == 0},
//    {caption("Ich muss jetzt nirgendwohin segeln.")}, kEndWithoutFlush},
//
// The interpreter (interpreter.h) evaluates them.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "logic/rules/sound_effects.h"

namespace rules {

// The overlays the rules open: values of gGuiMode (named kGuiMode... beside
// it in the game-wide state, which the rules do not include).
inline constexpr int32_t kJournalView = 2;
inline constexpr int32_t kMessageBoxView = 4;  // item message box or tutorial page
inline constexpr int32_t kDialogueView = 7;

// ---- Areas -------------------------------------------------------------

// A rectangle of the 1280-wide layout. A press is inside when
// xFrom - gScreenOffsetX < x < xTo - gScreenOffsetX and yFrom < y < yTo:
// every bound strict, so a press on an edge is outside.
struct Area {
  int32_t xFrom = 0, xTo = 0, yFrom = 0, yTo = 0;
  bool anywhere = false;
};

constexpr Area area(int32_t xFrom, int32_t xTo, int32_t yFrom, int32_t yTo) { return {xFrom, xTo, yFrom, yTo, false}; }
// Any press in the location.
inline constexpr Area kAnywhere{0, 0, 0, 0, true};

// ---- Conditions --------------------------------------------------------

// What a condition reads from the model.
enum class Reads {
  Flag,             // logicFlag[k]
  SceneOpen,        // logicScene[s].sceneOpen
  SceneVisited,     // logicScene[s].sceneVisited
  MinigameOpen,     // logicMinigame[m].sceneOpen
  ObjectAlive,      // logicObject[k].isAlive
  HotspotActive,    // logicHotspot[h].isActive
  ObjectiveActive,  // logicObjective[o].isActive
  MazePiece,        // journalMazeItem[k]
  TutorialShown,    // tutorialTimeShow (no index)
};

// One value of the model, or a range of indexes first..last read together:
// every one of them (All) or at least one (Any) must pass the comparison.
struct Value {
  Reads what;
  int32_t first = 0;
  int32_t last = 0;
  enum Quantifier { All, Any } quantifier = All;
};

enum class Compare { Equal, NotEqual, Greater };

struct Condition {
  Value value;
  Compare compare;
  int32_t operand;
};

constexpr Condition operator==(Value v, int32_t n) { return {v, Compare::Equal, n}; }
constexpr Condition operator!=(Value v, int32_t n) { return {v, Compare::NotEqual, n}; }
constexpr Condition operator>(Value v, int32_t n) { return {v, Compare::Greater, n}; }

constexpr Value flag(int32_t k) { return {Reads::Flag, k, k}; }
// Flags from..to: all of them (`flags(30, 34) == 1`) or any (`anyOfFlags(48, 51) == 0`).
constexpr Value flags(int32_t from, int32_t to) { return {Reads::Flag, from, to, Value::All}; }
constexpr Value anyOfFlags(int32_t from, int32_t to) { return {Reads::Flag, from, to, Value::Any}; }
constexpr Value sceneOpen(int32_t s) { return {Reads::SceneOpen, s, s}; }
constexpr Value sceneVisited(int32_t s) { return {Reads::SceneVisited, s, s}; }
constexpr Value minigameOpen(int32_t m) { return {Reads::MinigameOpen, m, m}; }
constexpr Value alive(int32_t k) { return {Reads::ObjectAlive, k, k}; }
constexpr Value hotspotActive(int32_t h) { return {Reads::HotspotActive, h, h}; }
constexpr Value objectiveActive(int32_t o) { return {Reads::ObjectiveActive, o, o}; }
constexpr Value mazePieces(int32_t from, int32_t to) { return {Reads::MazePiece, from, to, Value::All}; }
constexpr Value tutorialTimeShow() { return {Reads::TutorialShown}; }

// ---- Effects -----------------------------------------------------------

enum class Op {
  SetFlag,          // logicFlag[a] := b
  AddFlag,          // logicFlag[a] += b
  TurnDigit,        // logicFlag[a] += 1; a digit that reaches 10 becomes 0
  SetSceneOpen,     // logicScene[a].sceneOpen := b
  SetMinigameOpen,  // logicMinigame[a].sceneOpen := b
  SetAlive,         // logicObject[a].isAlive := b
  SetHotspot,       // logicHotspot[a].isActive := b
  SetObjective,     // logicObjective[a].isActive := b
  HintDone,         // logicHint[a].status := 1
  UpdateHints,      // updateTheHintSystem(a)
  Give,             // InvetoryObject[a].taken := 1
  UseUp,            // InvetoryObject[a].taken := 0
  UseUpHeld,        // InvetoryObject[held item].taken := 0, the item held at that moment
  SetMapLocation,   // mapLocation := a
  SetMusicProgress, // musicProgress := a
  SetTutorialShown, // tutorialTimeShow := a
  Sound,            // sound
  Caption,          // showMessage(text)
  MsgBox,           // showMsgBox(a)
  Tutorial,         // showTutorial(a)
  JournalNotice,    // showJournalNew()
  Dialogue,         // currentDialogID := a, then gGuiMode := 7 (a must begin a dialogue block)
  GuiMode,          // gGuiMode := a
  Spoof,            // createSpoof at layout point (a, b)
  Particles,        // particle trail from layout point (a, b)
  ParticlesAtObject,// particle trail from the centre of the quest object being taken
  Explosion,        // createExplosion()
  FadeBack,         // black fade to previousScene
  FadeTo,           // black fade to location a
  PageStep,         // page a taken with the number of pages taken before it
  CountPages,       // n := the number of pages taken, for the next TakeCountedPage
  TakeCountedPage,  // page a taken with number n + b
  MazeStep,         // maze piece a found (the first one takes page 6)
  JournalRefresh,   // journalPageCurrent and journalPageCollected recounted
  Flush,            // inp_flush_mouse()
  Release,          // gHeldItem := -1
  OnlyIf,           // the effects `then` in order, when every condition of `when` holds
};

struct Effect {
  Op op;
  int32_t a = 0;
  int32_t b = 0;
  SoundEffect sound = SoundEffect::soundSteps;
  std::string_view text{};
  std::vector<Condition> when{};
  std::vector<Effect> then{};
};

inline Effect setFlag(int32_t k, int32_t v) { return {Op::SetFlag, k, v}; }
inline Effect addFlag(int32_t k, int32_t by) { return {Op::AddFlag, k, by}; }
inline Effect turnDigit(int32_t k) { return {Op::TurnDigit, k}; }
inline Effect setSceneOpen(int32_t s, int32_t v) { return {Op::SetSceneOpen, s, v}; }
inline Effect setMinigameOpen(int32_t m, int32_t v) { return {Op::SetMinigameOpen, m, v}; }
inline Effect setAlive(int32_t k, int32_t v) { return {Op::SetAlive, k, v}; }
inline Effect setHotspot(int32_t h, int32_t v) { return {Op::SetHotspot, h, v}; }
inline Effect setObjective(int32_t o, int32_t v) { return {Op::SetObjective, o, v}; }
inline Effect hintDone(int32_t r) { return {Op::HintDone, r}; }
inline Effect updateTheHintSystem(int32_t item) { return {Op::UpdateHints, item}; }
// InvetoryObject[k].taken := 1 ("item k given").
inline Effect give(int32_t k) { return {Op::Give, k}; }
// InvetoryObject[k].taken := 0 ("item k used up").
inline Effect useUp(int32_t k) { return {Op::UseUp, k}; }
inline Effect useUpHeldItem() { return {Op::UseUpHeld}; }
inline Effect setMapLocation(int32_t v) { return {Op::SetMapLocation, v}; }
inline Effect setMusicProgress(int32_t v) { return {Op::SetMusicProgress, v}; }
inline Effect setTutorialTimeShow(int32_t v) { return {Op::SetTutorialShown, v}; }
inline Effect sound(SoundEffect s) { return {Op::Sound, 0, 0, s}; }
inline Effect caption(std::string_view text) { return {Op::Caption, 0, 0, SoundEffect::soundSteps, text}; }
inline Effect showMsgBox(int32_t item) { return {Op::MsgBox, item}; }
inline Effect showTutorial(int32_t page) { return {Op::Tutorial, page}; }
inline Effect journalNotice() { return {Op::JournalNotice}; }
inline Effect dialogue(int32_t line) { return {Op::Dialogue, line}; }
inline Effect guiMode(int32_t mode) { return {Op::GuiMode, mode}; }
inline Effect spoofAt(int32_t x, int32_t y) { return {Op::Spoof, x, y}; }
inline Effect particlesAt(int32_t x, int32_t y) { return {Op::Particles, x, y}; }
inline Effect particlesAtObjectCentre() { return {Op::ParticlesAtObject}; }
inline Effect explosion() { return {Op::Explosion}; }
inline Effect fadeBack() { return {Op::FadeBack}; }
inline Effect fadeTo(int32_t location) { return {Op::FadeTo, location}; }
inline Effect pageStep(int32_t page) { return {Op::PageStep, page}; }
inline Effect countPages() { return {Op::CountPages}; }
inline Effect takeCountedPage(int32_t page, int32_t plus) { return {Op::TakeCountedPage, page, plus}; }
inline Effect mazeStep(int32_t piece) { return {Op::MazeStep, piece}; }
inline Effect journalRefresh() { return {Op::JournalRefresh}; }
inline Effect flushMouse() { return {Op::Flush}; }
inline Effect released() { return {Op::Release}; }
inline Effect onlyIf(std::vector<Condition> when, std::vector<Effect> then) {
  return {Op::OnlyIf, 0, 0, SoundEffect::soundSteps, {}, std::move(when), std::move(then)};
}

// ---- Rows --------------------------------------------------------------

// Which held item a row answers to.
struct Held {
  int32_t from;
  int32_t to;
  bool any = false;
};
// Empty-hand rows: no item on the cursor.
inline constexpr Held kEmptyHand{-1, -1};
// Completion rows: no item test at all (they also run after a release).
inline constexpr Held kAnyItem{0, 0, true};
constexpr Held item(int32_t k) { return {k, k}; }
constexpr Held items(int32_t from, int32_t to) { return {from, to}; }

// How a row that fired ends the press.
enum class Ending {
  Continue,         // the next row is tried (after the last: what follows the table)
  EndWithFlush,     // inp_flush_mouse(), then the script returns
  EndWithoutFlush,  // the script returns at once: the press stays visible to the HUD
};
inline constexpr Ending kContinue = Ending::Continue;
inline constexpr Ending kEndWithFlush = Ending::EndWithFlush;
inline constexpr Ending kEndWithoutFlush = Ending::EndWithoutFlush;

// Whether a held-item row that fired releases the held item after its
// effects (the usual case; a `released()` among the effects releases it
// where it stands) or leaves it on the cursor.
enum class Release { Releases, KeepsHeld };
inline constexpr Release kReleases = Release::Releases;
inline constexpr Release kKeepsHeld = Release::KeepsHeld;

// A row that is tried only when the row above did not fire ("else branch").
enum class Branch { Own, ElseOfPrevious };
inline constexpr Branch kOwnTest = Branch::Own;
inline constexpr Branch kElseOfPrevious = Branch::ElseOfPrevious;

// A press rule: it fires when the location is current, the held item
// matches, the press lies inside `where` and every condition holds; then
// its effects run in order and `ending` says how the press goes on.
struct Rule {
  int32_t location;
  Held held;
  Area where;
  std::vector<Condition> when{};
  std::vector<Effect> effects{};
  Ending ending = kContinue;
  Release release = kReleases;
  Branch branch = kOwnTest;
};

// A rule of the quest-object pass for the object with this id, before or
// after the pick-up.
struct QuestObjectRule {
  int32_t objectId;
  std::vector<Condition> when{};
  std::vector<Effect> effects{};
  Ending ending = kContinue;
};

// An entry rule: on every arrival in `location` through a fade, the effects
// run when the conditions hold.
struct EntryRule {
  int32_t location;
  std::vector<Condition> when{};
  std::vector<Effect> effects{};
};

// The hidden object (level-file order) that must be found on entry with 0,
// 1, 2 or 3 completed visits; kNoMark where that visit marks none.
inline constexpr int32_t kNoMark = -1;
struct MustFindRow {
  int32_t location;
  std::array<int32_t, 4> byVisits;
};

}  // namespace rules
