#pragma once
// A player that follows the hint walkthrough on the generated game folder.
//
// It drives only the game's input: presses at layout points (exits, quest
// objects, hidden objects, the inventory bar, overlay buttons, the crystal)
// and frames with the virtual clock moving on. It reads the model and the
// location on screen to decide where to go and what to try, never writes
// them. Every row it marks done is logged with what did it.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "logic/game_ids.h"
#include "support/minigame_solver.h"

class WalkthroughBot : public PlayerHands {
public:
  // Reads the exits of every level file of the game folder.
  WalkthroughBot();

  // A left press at a layout point and the frames that see its press and its
  // release.
  void click(int32_t x, int32_t y) override;
  // n frames, the clock kFrameStepMs on each.
  void frames(int32_t n) override;

  // Plays hint row `row` until it is done; false (with `failure` set) when
  // nothing the bot knows to try marks it done.
  bool playRow(int32_t row);
  // From a done walkthrough to the outro: the crystals used in the machine
  // room, then the time crystal into the finale and its last lines.
  bool playEnding();
  // Leaves through the in-game menu with the exit confirmation, which saves
  // the game and shows the main menu.
  bool saveAndLeave();

  // Waits out fades and clicks through overlays, hidden-object locations and
  // minigames until a location is on screen with nothing open.
  bool settle();
  // Walks to adventure location `to` through open exits (and the time
  // crystal between a location and its past).
  bool travelTo(int32_t to);

  // Called after every frame the bot runs (a recorder watching the game).
  std::function<void()> afterFrame;

  int64_t framesRun = 0;
  std::string failure;
  std::vector<std::string> log;  // one line per row done and per save
  // The hand each row was done with: an item id, kNoItem for the empty
  // hand, kNotDone while it is not done by the bot.
  static constexpr int32_t kNotDone = -2;
  std::vector<int32_t> rowHand = std::vector<int32_t>(kNumberOfHintRows, kNotDone);

  static constexpr int32_t kFrameStepMs = 40;

private:
  struct Exit {
    int32_t to;
    int32_t x, y;  // the middle of its hotspot
  };
  struct Place {
    int32_t type = -1;
    int32_t backInTime = -1;
    std::vector<Exit> exits;
    std::vector<std::pair<int32_t, int32_t>> looks;  // the middle of each label and minigame
  };

  bool fail(const std::string& why);
  void frame();
  // Holds inventory item `item` (pages the bar until its slot shows);
  // false when it is not in the inventory.
  bool hold(int32_t item);
  // Tries at a row: travel, take the hand, press at (x, y), again while each
  // press changes something; true when the row is done.
  bool tryRow(int32_t row, int32_t item, int32_t x, int32_t y, int32_t& presses);
  bool clearHiddenObjects();
  // Logs the rows done since the last note, by `how`, with `hand`.
  void noteDone(const std::string& how, int32_t hand);
  // Picks up every quest object lying in the location on screen, as a player
  // does on the way.
  bool collect();
  bool playMinigame(int32_t id);
  // A text snapshot of the progress the model holds, to see whether a press
  // changed anything.
  static std::string progress();

  std::vector<Place> places_;
  int32_t solved_ = 0;
  std::vector<int32_t> found_;  // every item that was in the inventory, in the order found
};
