/*
 * Plays the game through the headless frame loop by pressing layout points as a player would, and
 * reads the model only to choose and check. The constructor reads every level file once for its
 * exits and look points. travelTo plans a way by breadth-first search over the locations open now.
 * settle presses away overlays, fades, hidden-object locations and minigames until a plain
 * location is left. playRow tries hands at points until a hint row's status becomes 1. Snapshots
 * of the model tell whether a press changed anything, and any failure is recorded in `failure` and
 * returned as false, so callers stop at the first false.
 */
#include "walkthrough_bot.h"

#include <algorithm>
#include <deque>

#include "frontend/story.h"
#include "hud/gui.h"
#include "logic/game_logic.h"
#include "logic/hint_table.h"
#include "logic/locations.h"
#include "minigames/minigame_table.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "platform/text.h"
#include "scene/level.h"
#include "scene/scene.h"
#include "shell/frame_loop.h"
#include "shell/game.h"
#include "state/fade.h"
#include "state/game_globals.h"

namespace {

// Bounds the steps of settle and of playEnding; each step runs at least one frame, so a screen
// that stays in a fade or an overlay ends in a failure instead of looping for ever.
constexpr int32_t kSettleLimit = 2000;  // steps of settle before it gives up
// Each step of travelTo walks through one location and plans again from there.
constexpr int32_t kTravelLimit = 40;   // locations walked through on one way
// tryRow presses again with the same hand only while the last press changed the model and the row
// is still to do.
constexpr int32_t kTriesPerHand = 4;   // presses with one hand while each changes something
// A full round of playRow in which nothing changes ends it before this count is reached.
constexpr int32_t kRounds = 8;         // rounds of every hand at a row while one changes something

// HUD and overlay points (layout).
constexpr int32_t kOkX = 743, kOkY = 403;                // the message box's OK button
constexpr int32_t kDialogueX = 640, kDialogueY = 300;    // anywhere: the next line
constexpr int32_t kMapCloseX = 970, kMapCloseY = 75;
constexpr int32_t kJournalCloseX = 1089, kJournalCloseY = 118;
constexpr int32_t kResumeX = 643, kResumeY = 227;
constexpr int32_t kMainMenuX = 643, kMainMenuY = 449;
constexpr int32_t kYesX = 545, kYesY = 451;
// hold presses the centre of a slot: its posSlot corner plus half this size on each axis.
constexpr int32_t kSlotSize = 74;
// settle presses here to put back an item that stays on the cursor.
constexpr int32_t kReleaseX = 640, kReleaseY = 745;  // below the bar, where no rule looks
// A point of a minigame board away from its back area and its buttons,
// where a needed item is given.
constexpr int32_t kBoardX = 1000, kBoardY = 120;

// The crystals used in the machine room, and a point there.
constexpr int32_t kCrystals[] = {81, 38, 94};
constexpr int32_t kMachineX = 600, kMachineY = 300;

// Rows a single press does not do: what a player who has read the clue
// presses, in order, each press `count` times.
struct Move {
  // kNoItem for the empty hand, otherwise the inventory id held through hold before the press.
  int32_t hand;
  int32_t x, y;
  // How many times this press is repeated; playRow travels to the row's location again before each
  // one.
  int32_t count;
};
struct Combination {
  // Index into the hint rows, compared against playRow's argument.
  int32_t row;
  std::vector<Move> moves;
};
constexpr int32_t kKnobX = 636, kKnobY = 166, kWheelY = 350;
// Item 19 is held for the first press on the knob; the wheels are then pressed 3, 5, 7 and 9
// times, and the knob is pressed again with the empty hand, so the logged count is every press
// after the first.
const Combination kCombinations[] = {
    // The knob on the chest, the code 3-5-7-9 on its wheels, the knob turned.
    {22, {{19, kKnobX, kKnobY, 1}, {kNoItem, 454, kWheelY, 3}, {kNoItem, 583, kWheelY, 5},
          {kNoItem, 715, kWheelY, 7}, {kNoItem, 845, kWheelY, 9}, {kNoItem, kKnobX, kKnobY, 1}}},
};

// Rows whose hint marker lies beside the thing to press: where it lies.
struct PressPoint {
  int32_t row;
  int32_t x, y;
};
// Extra candidate points, tried after the row's own hint position; one row may list several.
constexpr PressPoint kPressPoints[] = {
    {13, 682, 270},  // the fuse in the fuse box
    // The four gear places of the office door mechanism.
    {45, 313, 266}, {45, 439, 444}, {45, 617, 201}, {45, 790, 340},
};

// Integer division rounds down: X 100 and Width 75 give 137.
int32_t centreX(const TRect& r) { return r.X + r.Width / 2; }
int32_t centreY(const TRect& r) { return r.Y + r.Height / 2; }

// The model state a press may change; the defaulted comparison compares every vector element by
// element, and `taken` keeps only the taken value of each inventory item.
struct Progress {
  std::vector<int32_t> flags;
  std::vector<TLogicScene> scenes, minigames;
  std::vector<TLogicObjects> objects;
  std::vector<int32_t> taken;
  std::vector<TLogicHotspot> hotspots;
  std::vector<TLogicJournalPage> journal;
  bool operator==(const Progress&) const = default;
};
Progress snapshot() {
  const TGameLogic& m = *gGameLogic;
  // Aggregate order follows the members; `taken` starts empty and is filled below.
  Progress p{m.logicFlag, m.logicScene, m.logicMinigame, m.logicObject, {}, m.logicHotspot, m.logicJournal};
  for (const TInventoryObject& item : m.InvetoryObject) p.taken.push_back(item.taken);
  return p;
}

std::string handName(int32_t item) {
  return item == kNoItem ? "the empty hand" : "item " + txt_from_int(item);
}

}  // namespace

// A location whose level file does not read keeps a default Place with no exits and no looks.
// Hotspot centres use integer halves, exits are kept only when their target is a valid location
// id, and label and minigame hotspots become look points for playRow.
WalkthroughBot::WalkthroughBot() : places_(kNumberOfLocations) {
  for (int32_t id = 0; id < kNumberOfLocations; ++id) {
    TLevel level;
    if (level.parseDoc(levelFileName(id)) != kLevelRead) continue;
    Place& place = places_[static_cast<size_t>(id)];
    place.type = level.sceneType;
    place.backInTime = level.backInTime;
    for (const THotspot& h : level.sceneHotspot) {
      const int32_t x = h.posX + h.width / 2, y = h.posY + h.height / 2;
      if (h.hotspotType == kHotspotExit && h.jumpTo >= 0 && h.jumpTo < kNumberOfLocations)
        place.exits.push_back({h.jumpTo, x, y});
      if (h.hotspotType == kHotspotLabel || h.hotspotType == kHotspotMinigame) place.looks.emplace_back(x, y);
    }
  }
  // This runs as a second pass because every place's type must be known first; with these exits
  // gone, travelTo never plans a way into a hidden-object location.
  for (Place& place : places_) {
    std::erase_if(place.exits, [this](const Exit& e) {
      return places_[static_cast<size_t>(e.to)].type == kSceneTypeHiddenObject;
    });
  }
}

// Overwrites any earlier failure and always returns false, so `return fail(...)` ends the caller
// with false and the location, scene type and overlay are kept in the message.
bool WalkthroughBot::fail(const std::string& why) {
  failure = why + " (in location " + txt_from_int(gGameLogic->currentSceneID) + ", type " +
            txt_from_int(gGameLogic->currentSceneType) + ", overlay " + txt_from_int(gGuiMode) + ")";
  return false;
}

// The clock is advanced before runFrame so that timed steps move on. Items are added to found_ in
// the order they are first seen taken and are never removed, even after they are used; playRow
// tries them latest first.
void WalkthroughBot::frame() {
  ++framesRun;
  sys_clock_advance_ms(kFrameStepMs);
  runFrame();
  if (afterFrame) afterFrame();
  for (const TInventoryObject& item : gGameLogic->InvetoryObject)
    if (item.taken == 1 && std::find(found_.begin(), found_.end(), item.id) == found_.end()) found_.push_back(item.id);
}

void WalkthroughBot::frames(int32_t n) {
  for (int32_t i = 0; i < n; ++i) frame();
}

// Two frames follow each press before the caller reads the model.
void WalkthroughBot::click(int32_t x, int32_t y) {
  headless_click_layout(x, y);
  frame();
  frame();
}

// Each pass handles one thing and loops again. It returns true once the game leaves play (menu or
// outro), or in a plain location with no fade, overlay or held item; any other overlay, such as
// the exit confirmation, is a failure.
bool WalkthroughBot::settle() {
  for (int32_t step = 0; step < kSettleLimit; ++step) {
    if (gGameState != kStatePlay) return true;
    if (gFadeState != kFadeNone) {
      frame();
      continue;
    }
    const TGui& gui = *gGame->myGui;
    if (gui.isHintSpoofPlaying == 1) {
      click(kDialogueX, kDialogueY);
      continue;
    }
    switch (gGuiMode) {
      case kGuiModeNone: break;
      case kGuiModeDialog: click(kDialogueX, kDialogueY); continue;
      case kGuiModeMessage: click(kOkX, kOkY); continue;
      case kGuiModeMap: click(kMapCloseX, kMapCloseY); continue;
      case kGuiModeJournal: click(kJournalCloseX, kJournalCloseY); continue;
      case kGuiModeIngameMenu: click(kResumeX, kResumeY); continue;
      default: return fail("an exit confirmation is open");
    }
    const int32_t type = gGameLogic->currentSceneType;
    // In a minigame a held item stays, since playMinigame gives needed items by holding them and
    // pressing the board.
    if (gHeldItem != kNoItem && type != kSceneTypeMinigame) {
      // Kept on the cursor after a wrong use: any other press puts it back.
      click(kReleaseX, kReleaseY);
      if (gHeldItem != kNoItem) return fail("item " + txt_from_int(gHeldItem) + " stays on the cursor");
      continue;
    }
    // One hidden object is pressed per pass; the loop comes back for the next one.
    if (type == kSceneTypeHiddenObject) {
      if (!clearHiddenObjects()) return false;
      continue;
    }
    if (type == kSceneTypeMinigame) {
      if (!playMinigame(gGameLogic->currentSceneID)) return false;
      continue;
    }
    return true;
  }
  return fail("the screen did not settle");
}

// Presses the last findable, visible object that is not fading and checks that the press took: the
// object started fading or vanished, or the location changed. Returns true after one press, so
// settle calls it again.
bool WalkthroughBot::clearHiddenObjects() {
  const TScene& scene = *gGame->myScene;
  for (size_t i = scene.ho.size(); i-- > 0;) {
    const THiddenObject& o = scene.ho[i];
    if (o.isHO == 0 || o.isVisible == 0 || o.isFade != 0) continue;
    const int32_t id = scene.sceneID;
    const std::string name = o.objectName;
    click(o.objectPosX + o.imgWidth / 2, o.objectPosY + o.imgHeight / 2);
    const TScene& now = *gGame->myScene;
    if (now.sceneID == id && i < now.ho.size() && now.ho[i].isFade == 0 && now.ho[i].isVisible != 0)
      return fail("hidden object " + name + " of location " + txt_from_int(id) + " did not take its press");
    return true;
  }
  // Everything found: the objects fade out, then the reward box opens.
  const bool fading = std::any_of(scene.ho.begin(), scene.ho.end(), [](const THiddenObject& o) {
    return o.isFade != 0 && o.isVisible != 0;
  });
  frame();
  if (!fading && gGuiMode == kGuiModeNone && gFadeState == kFadeNone &&
      gGameLogic->currentSceneType == kSceneTypeHiddenObject) {
    return fail("hidden-object location " + txt_from_int(scene.sceneID) + " left nothing to press");
  }
  return true;
}

// Returns false without setting a failure when the item is out of range or not taken, so callers
// can treat a missing item as no progress. With items 2 and 5 taken, item 7 has position 2; the
// slot is that position minus inventoryStart, and the arrows are pressed (left when the slot is
// negative) up to 100 times until it shows.
bool WalkthroughBot::hold(int32_t item) {
  const TGameLogic& m = *gGameLogic;
  if (item < 0 || item >= static_cast<int32_t>(m.InvetoryObject.size()) || m.InvetoryObject[item].taken != 1)
    return false;
  if (gHeldItem == item) return true;
  if (gHeldItem != kNoItem) return fail("holds item " + txt_from_int(gHeldItem) + " still");
  // The bar numbers the taken items in id order.
  int32_t position = 0;
  for (int32_t k = 0; k < item; ++k) position += m.InvetoryObject[k].taken == 1 ? 1 : 0;
  const TGui& gui = *gGame->myGui;
  for (int32_t turns = 0; turns < 100; ++turns) {
    const int32_t slot = position - gui.inventoryStart;
    if (slot >= 0 && slot < kInventorySlots) {
      const TVector2& p = gui.posSlot[static_cast<size_t>(slot)];
      click(p.X + kSlotSize / 2, p.Y + kSlotSize / 2);
      return gHeldItem == item ? true : fail("item " + txt_from_int(item) + " was not taken from its slot");
    }
    const TRect& arrow = slot < 0 ? gui.rectLeftArrow : gui.rectRightArrow;
    click(centreX(arrow), centreY(arrow));
  }
  return fail("the bar never showed item " + txt_from_int(item));
}

// Gives each needed, taken item while the minigame stays locked, then solves it, then lets one
// frame pass. After that the minigame must be gone or a fade must have started; solved_ counts the
// minigames that end this way.
bool WalkthroughBot::playMinigame(int32_t id) {
  const TMinigameRow* row = minigameRow(id);
  if (row == nullptr) return fail("minigame " + txt_from_int(id) + " has no row");
  // Its needed items, one press each.
  for (int32_t item : row->items) {
    if (item == kNoItem || gGameLogic->logicMinigame[id].sceneMayBePlayed == 1) continue;
    if (gGameLogic->InvetoryObject[item].taken != 1) continue;
    if (!hold(item)) return false;
    click(kBoardX, kBoardY);
  }
  if (gGameLogic->logicMinigame[id].sceneMayBePlayed != 1)
    return fail("minigame " + txt_from_int(id) + " is still locked");
  if (!solveMinigame(id, *this)) return fail("minigame " + txt_from_int(id) + " was not solved");
  frame();
  if (gGameLogic->currentSceneType == kSceneTypeMinigame && gFadeState == kFadeNone)
    return fail("minigame " + txt_from_int(id) + " did not end");
  ++solved_;
  return true;
}

// Picks up quest objects still alive in the location shown, at most 20 presses. Each id is pressed
// only once even if the press does nothing, which stops a loop on the same object; rows this
// finishes are credited to the empty hand.
bool WalkthroughBot::collect() {
  std::vector<int32_t> tried;
  for (int32_t n = 0; n < 20; ++n) {
    if (!settle()) return false;
    const TScene& scene = *gGame->myScene;
    const auto lying = std::find_if(scene.qo.begin(), scene.qo.end(), [&tried](const TQuestObject& o) {
      return gGameLogic->logicObject[static_cast<size_t>(o.Id)].isAlive == 1 &&
             std::find(tried.begin(), tried.end(), o.Id) == tried.end();
    });
    if (lying == scene.qo.end()) return true;
    tried.push_back(lying->Id);
    const std::string how = "quest object " + txt_from_int(lying->Id) + " picked up on the way in location " +
                            txt_from_int(scene.sceneID);
    click(lying->PosX + lying->imgWidth / 2, lying->PosY + lying->imgHeight / 2);
    if (!settle()) return false;
    noteDone(how, kNoItem);
  }
  return settle();
}

void WalkthroughBot::noteDone(const std::string& how, int32_t hand) {
  for (int32_t r = 0; r < kNumberOfHintRows; ++r) {
    // Only rows whose status has become 1 and that are not credited yet; the first credit keeps
    // its hand.
    if (gGameLogic->logicHint[static_cast<size_t>(r)].status != 1 || rowHand[static_cast<size_t>(r)] != kNotDone)
      continue;
    log.push_back("row " + txt_from_int(r) + " (" + std::string(1, kHintTable[static_cast<size_t>(r)].by) +
                  ") done: " + how);
    rowHand[static_cast<size_t>(r)] = hand;
  }
}

// Each step first collects what lies in the location and then plans again, because pickups and
// presses can open locations. In cameFrom, -2 marks unseen and -1 the start, and a location joins
// the search only if isSceneOpen returns 1.
bool WalkthroughBot::travelTo(int32_t to) {
  for (int32_t step = 0; step < kTravelLimit; ++step) {
    if (!collect()) return false;
    const int32_t here = gGameLogic->currentSceneID;
    if (here == to) return true;
    // Breadth first over the exits that are open now.
    std::vector<int32_t> cameFrom(places_.size(), -2);
    std::deque<int32_t> queue{here};
    cameFrom[static_cast<size_t>(here)] = -1;
    auto reach = [&](int32_t from, int32_t next) {
      if (cameFrom[static_cast<size_t>(next)] != -2 || gGameLogic->isSceneOpen(next) != 1) return;
      cameFrom[static_cast<size_t>(next)] = from;
      queue.push_back(next);
    };
    while (!queue.empty()) {
      const int32_t at = queue.front();
      queue.pop_front();
      const Place& place = places_[static_cast<size_t>(at)];
      for (const Exit& e : place.exits) reach(at, e.to);
      // An AdventureBack location also reaches its backInTime location through the crystal, except
      // in the machine room, where the crystal leads to the finale.
      if (place.type == kSceneTypeAdventureBack && at != kLocationMachineRoom && place.backInTime >= 0)
        reach(at, place.backInTime);
    }
    if (cameFrom[static_cast<size_t>(to)] == -2) {
      return fail("no open way from location " + txt_from_int(here) + " to location " + txt_from_int(to));
    }
    int32_t next = to;
    while (cameFrom[static_cast<size_t>(next)] != here) next = cameFrom[static_cast<size_t>(next)];
    const Place& place = places_[static_cast<size_t>(here)];
    const auto exit = std::find_if(place.exits.begin(), place.exits.end(), [next](const Exit& e) { return e.to == next; });
    if (exit != place.exits.end()) {
      click(exit->x, exit->y);
    } else {
      const TRect& crystal = gGame->myGui->rectCrystal;
      click(centreX(crystal), centreY(crystal));
    }
    if (gFadeState == kFadeNone && gGameLogic->currentSceneID == here) {
      return fail("the way from location " + txt_from_int(here) + " to location " + txt_from_int(next) +
                  " did not open");
    }
  }
  return fail("walked too long to location " + txt_from_int(to));
}

// Presses up to kTriesPerHand times. The point moves to the centre of a living quest object whose
// InvetoryID is the row's object; when several match, the last wins. `row` refers to the live hint
// row, so its status is read after each press. A false return with `failure` empty means only that
// nothing was achieved.
bool WalkthroughBot::tryRow(int32_t r, int32_t item, int32_t px, int32_t py, int32_t& presses) {
  const THintSystem& row = gGameLogic->logicHint[static_cast<size_t>(r)];
  for (int32_t n = 0; n < kTriesPerHand; ++n) {
    if (!travelTo(row.sceneLocationId)) return false;
    int32_t x = px, y = py;
    // A quest object is pressed where it lies.
    for (const TQuestObject& o : gGame->myScene->qo) {
      if (row.objectId == kNoItem || o.InvetoryID != row.objectId) continue;
      if (gGameLogic->logicObject[static_cast<size_t>(o.Id)].isAlive == 1) {
        x = o.PosX + o.imgWidth / 2;
        y = o.PosY + o.imgHeight / 2;
      }
    }
    const Progress before = snapshot();
    if (item != kNoItem && !hold(item)) return false;
    click(x, y);
    ++presses;
    if (!settle()) return false;
    if (row.status == 1) return true;
    // A press that left the model unchanged ends the tries without a failure.
    if (snapshot() == before) return false;
  }
  return false;
}

// A listed combination is played move by move and must finish the row. Otherwise the candidates
// are the row's hint position, its extra press points and its location's look points, each tried
// with the empty hand and then every taken item.
bool WalkthroughBot::playRow(int32_t r) {
  const THintSystem& row = gGameLogic->logicHint[static_cast<size_t>(r)];
  if (row.status == 1) return true;
  for (const Combination& c : kCombinations) {
    if (c.row != r) continue;
    int32_t presses = 0;
    for (const Move& move : c.moves) {
      for (int32_t n = 0; n < move.count; ++n) {
        if (!travelTo(row.sceneLocationId)) return false;
        if (move.hand != kNoItem && !hold(move.hand)) return fail("row " + txt_from_int(r) + " needs " + handName(move.hand));
        click(move.x, move.y);
        ++presses;
        if (!settle()) return false;
      }
    }
    if (row.status != 1) return fail("row " + txt_from_int(r) + " stays to do after its moves");
    noteDone("in location " + txt_from_int(row.sceneLocationId) + " with " + handName(c.moves.front().hand) +
                 " and " + txt_from_int(presses - 1) + " presses after it",
             c.moves.front().hand);
    return true;
  }
  std::vector<std::pair<int32_t, int32_t>> points{{row.screenPosX, row.screenPosY}};
  for (const PressPoint& p : kPressPoints)
    if (p.row == r) points.emplace_back(p.x, p.y);
  for (const auto& look : places_[static_cast<size_t>(row.sceneLocationId)].looks) points.push_back(look);
  // Every hand at every point; a try that changes something starts the
  // round again, since it may have readied what an earlier hand does.
  std::string how;
  const int32_t solvedBefore = solved_;
  for (int32_t round = 0; round < kRounds; ++round) {
    // The empty hand, then the items, the latest found first.
    std::vector<int32_t> hands{kNoItem};
    for (auto it = found_.rbegin(); it != found_.rend(); ++it)
      if (gGameLogic->InvetoryObject[static_cast<size_t>(*it)].taken == 1) hands.push_back(*it);
    bool changed = false;
    for (const auto& [x, y] : points) {
      for (int32_t hand : hands) {
        const Progress before = snapshot();
        int32_t presses = 0;
        // Only a false that set `failure` aborts; a plain false moves on to the next hand.
        if (!tryRow(r, hand, x, y, presses) && !failure.empty()) return false;
        changed = row.status == 1 || !(snapshot() == before);
        if (!changed) continue;
        how += (how.empty() ? "" : ", ") + handName(hand) + (presses > 1 ? " x" + txt_from_int(presses) : "");
        if (row.status == 1) {
          if (solved_ > solvedBefore) how += ", a minigame played";
          noteDone("in location " + txt_from_int(row.sceneLocationId) + " with " + how, hand);
          return true;
        }
        // A change restarts the round with the hands rebuilt, since new items may have been found.
        break;
      }
      if (changed) break;
    }
    if (!changed) break;
  }
  return fail("row " + txt_from_int(r) + " (" + row.sceneLocationName + " at " + txt_from_int(row.screenPosX) + ";" +
              txt_from_int(row.screenPosY) + ") stays to do after " + (how.empty() ? "nothing changed" : how));
}

// Presses the menu button, main menu and Yes, then waits two frames; it succeeds only if the game
// is back in the menu.
bool WalkthroughBot::saveAndLeave() {
  if (!settle()) return false;
  const TGui& gui = *gGame->myGui;
  click(centreX(gui.rectButtonMenu), centreY(gui.rectButtonMenu));
  if (gGuiMode != kGuiModeIngameMenu) return fail("the in-game menu did not open");
  click(kMainMenuX, kMainMenuY);
  if (gGuiMode != kGuiModeExitFromLocation) return fail("the exit confirmation did not open");
  click(kYesX, kYesY);
  frames(2);
  if (gGameState != kStateMenu) return fail("the exit confirmation did not lead to the menu");
  log.push_back("saved in location " + txt_from_int(gGameLogic->currentSceneID));
  return true;
}

// Places each crystal in the machine room, presses the time crystal and then presses dialogue
// lines through any fades, at most 100 lines, until play ends; only the outro counts as success.
bool WalkthroughBot::playEnding() {
  if (!travelTo(kLocationMachineRoom)) return false;
  for (int32_t crystal : kCrystals) {
    if (!hold(crystal)) return fail("crystal " + txt_from_int(crystal) + " is not in the inventory");
    click(kMachineX, kMachineY);
    if (!settle()) return false;
  }
  const TRect& crystal = gGame->myGui->rectCrystal;
  click(centreX(crystal), centreY(crystal));
  for (int32_t n = 0, lines = 0; n < kSettleLimit && lines < 100 && gGameState == kStatePlay; ++n) {
    if (gFadeState != kFadeNone) {
      frame();
      continue;
    }
    click(kDialogueX, kDialogueY);
    ++lines;
  }
  return gGameState == kStateOutro ? true : fail("the outro did not start");
}
