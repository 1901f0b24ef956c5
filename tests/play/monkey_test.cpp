// The monkey: random presses, holds, moves, keys, typed characters, close
// requests and focus changes (from a fixed seed) drive the whole program on
// the generated game folder, from the logos through the menu, new games and
// continued ones. Where the walk would not get there by itself it is led on
// as a player would go (a name typed, Play or a new game chosen, an overlay
// clicked away), and it jumps through the game's own fades to every location
// and minigame it has not seen yet.
//
// It fails on an exception or a sanitizer report, on a frame that does not
// return (a watchdog), on a save file the game cannot read back, and when
// some location or minigame was never reached.
//
// GLIMMER_MONKEY_FRAMES sets the length of each walk (default 5000),
// GLIMMER_MONKEY_SEED the seed of the first; GLIMMER_MONKEY_TRACE=1 prints
// where a walk goes. A long walk by hand, one walk of 100000 frames:
//   GLIMMER_MONKEY_FRAMES=100000 build/tests/test_play --gtest_filter='Walks/MonkeyTest.*/0'
// A walk of that length reaches every place, not only its share.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "logic/game_ids.h"
#include "minigames/minigame_table.h"
#include "platform/exceptions.h"
#include "platform/input.h"
#include "play_fixture.h"
#include "support/game_folder.h"

namespace {

namespace fs = std::filesystem;

// CI's 20000 frames as four walks that run side by side, each with a seed of
// its own and a share of the places to reach.
constexpr int kWalks = 4;
constexpr int64_t kDefaultFrames = 5000;
constexpr uint32_t kDefaultSeed = 22;
constexpr int32_t kFrameStepMs = 16;
// A frame that has not returned after this long is a hang; frames take
// milliseconds even in the sanitizer build.
constexpr int kHangSeconds = 120;

// How long the walk may stay somewhere before it is led on (frames).
constexpr int kMenuPatience = 300;
constexpr int kNameEntryPatience = 300;
constexpr int kOverlayPatience = 40;
constexpr int kOverlayRetry = 20;
constexpr int kIntroPatience = 400;
constexpr int kPlayBeforeJump = 10;
// After this long in play the walk leaves through the in-game menu (which
// saves) and comes back by Play.
constexpr int kPlayBeforeLeaving = 1500;
constexpr int kLeaveStep = 10;
constexpr int kSaveCheckEvery = 25;  // frames between looks at the save files

constexpr int32_t kLastLocation = kNumberOfLocations - 1;

struct LayoutPoint {
  int32_t x, y;
};
// Where a player presses to close the overlay of a gGuiMode.
LayoutPoint overlayCloser(int32_t guiMode) {
  switch (guiMode) {
    case kGuiModeMap: return {970, 75};         // its close button
    case kGuiModeJournal: return {1089, 118};   // its close button
    case kGuiModeMessage: return {743, 403};    // OK
    case kGuiModeIngameMenu: return {643, 227}; // resume
    case kGuiModeExitFromLocation:
    case kGuiModeExitFromHoOrMinigame: return {738, 451};  // no
    default: return {640, 300};                 // a dialogue line goes on at any press
  }
}

// The next press of a player who leaves the game through the in-game menu:
// x -1 for the Escape key.
LayoutPoint leavingStep(int32_t guiMode) {
  switch (guiMode) {
    case kGuiModeNone: return {-1, -1};
    case kGuiModeIngameMenu: return {643, 449};  // main menu
    case kGuiModeExitFromLocation:
    case kGuiModeExitFromHoOrMinigame: return {545, 451};  // yes
    default: return overlayCloser(guiMode);
  }
}

int64_t envNumber(const char* name, int64_t fallback) {
  const char* text = std::getenv(name);
  if (!text || !*text) return fallback;
  return std::strtoll(text, nullptr, 10);
}

// Ends the process when a frame does not return within kHangSeconds.
class Watchdog {
public:
  Watchdog() : thread_([this] { watch(); }) {}
  ~Watchdog() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      done_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }
  // Called before each frame with what the frame is about to get.
  void frameStarts(int64_t frame, const std::string& what) {
    std::lock_guard<std::mutex> lock(mutex_);
    frame_ = frame;
    what_ = what;
    since_ = std::chrono::steady_clock::now();
  }

private:
  void watch() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!done_) {
      wake_.wait_for(lock, std::chrono::seconds(1));
      if (done_ || frame_ < 0) continue;
      if (std::chrono::steady_clock::now() - since_ > std::chrono::seconds(kHangSeconds)) {
        std::fprintf(stderr, "monkey: frame %lld has not returned after %d s (input: %s)\n",
                     static_cast<long long>(frame_), kHangSeconds, what_.c_str());
        std::abort();
      }
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  bool done_ = false;
  int64_t frame_ = -1;
  std::string what_;
  std::chrono::steady_clock::time_point since_;
  std::thread thread_;
};

// A place of the game: a location or a minigame.
struct Place {
  int32_t kind;  // kFadeToLocation or kFadeToMinigame
  int32_t id;
  bool operator<(const Place& o) const { return kind != o.kind ? kind < o.kind : id < o.id; }
};

class MonkeyTest : public HeadlessGameTest, public ::testing::WithParamInterface<int> {
protected:
  void SetUp() override {
    HeadlessGameTest::SetUp();
    io_set_game_folder(GLIMMER_GAME_DIR);
    REQUIRE_GAME_FOLDER();
    // A long walk logs a great deal: only the last lines are kept.
    io_set_print_capture([this](const std::string& line) {
      lastLines.push_back(line);
      if (lastLines.size() > kLinesKept) lastLines.pop_front();
    });
    headless_set_frame_step_ms(kFrameStepMs);
    startGame();
    // The walk's share first, every other place after it.
    // The minigames come between the locations, the last location (which
    // ends the game) last.
    std::vector<Place> places;
    size_t minigame = 0;
    for (int32_t id = 0; id < kLastLocation; ++id) {
      places.push_back({kFadeToLocation, id});
      if (id % 6 == 5 && minigame < kMinigames.size()) places.push_back({kFadeToMinigame, kMinigames[minigame++].id});
    }
    while (minigame < kMinigames.size()) places.push_back({kFadeToMinigame, kMinigames[minigame++].id});
    places.push_back({kFadeToLocation, kLastLocation});
    for (size_t i = 0; i < places.size(); ++i)
      if (static_cast<int>(i % kWalks) == GetParam()) share.insert(places[i]);
    for (const Place& p : places)
      if (share.contains(p)) toJump.push_back(p);
    for (const Place& p : places)
      if (!share.contains(p)) toJump.push_back(p);
    random.seed(static_cast<uint32_t>(envNumber("GLIMMER_MONKEY_SEED", kDefaultSeed) + GetParam()));
  }

  int pick(int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); }
  bool chance(int percentTenths) { return pick(0, 999) < percentTenths; }
  int32_t anyX() { return pick(0, std::max(1, gfx_display_width()) - 1); }
  int32_t anyY() { return pick(0, std::max(1, gfx_display_height()) - 1); }

  // The random input of one frame; returns what it did, for a hang report.
  std::string randomInput() {
    std::string did;
    if (heldButton != 0 && --holdFrames <= 0) {
      headless_release(heldButton);
      heldButton = 0;
      did += "release ";
    }
    if (focusLostFrames > 0 && --focusLostFrames == 0) {
      headless_set_focus(true);
      did += "focus ";
    }
    const int roll = pick(0, 999);
    if (roll < 200) {
      headless_move_mouse(anyX(), anyY());
      did += "move";
    } else if (roll < 420) {
      headless_click_at(anyX(), anyY());
      did += "click";
    } else if (roll < 450) {
      headless_move_mouse(anyX(), anyY());
      headless_click(kMouseRight);
      did += "right click";
    } else if (roll < 500 && heldButton == 0) {
      heldButton = chance(850) ? kMouseLeft : pick(kMouseRight, kMouseMiddle);
      holdFrames = pick(2, 90);
      headless_move_mouse(anyX(), anyY());
      headless_press(heldButton);
      did += "hold";
    } else if (roll < 530) {
      static constexpr int kKeys[] = {kVkEscape, kVkReturn, kVkBack, kVkSpace, 'A', 'Q', '7', 112, 37, 40};
      headless_key_tap(kKeys[pick(0, std::size(kKeys) - 1)]);
      did += "key";
    } else if (roll < 620) {
      static const char* const kTyped[] = {"a", "Z", "m", " ", "x", "0", "!", "/", ".", "\xC3\xA4", "\xE2\x82\xAC",
                                          "\xF0\x9F\x99\x82", "\t"};
      const int n = pick(1, 4);
      for (int i = 0; i < n; ++i) headless_type_text(kTyped[pick(0, std::size(kTyped) - 1)]);
      did += "type";
    } else if (roll < 622 && focusLostFrames == 0) {
      headless_set_focus(false);
      focusLostFrames = pick(1, 120);
      did += "focus lost";
    } else if (roll == 622 && chance(250)) {
      headless_request_close();
      did += "close";
    } else if (roll < 630) {
      sys_clock_advance_ms(pick(100, 3000));  // a slow frame
      did += "stall";
    }
    return did;
  }

  // Leads the walk on where it would stay too long; returns what it did.
  std::string leadOn() {
    if (gGameState != lastState) {
      lastState = gGameState;
      framesInState = 0;
    }
    ++framesInState;
    if (gGameState == kStateMenu) return leadThroughMenu();
    if (gGameState == kStateIntro && framesInState % kIntroPatience == 0) {
      headless_click_layout(640, 400);
      return "intro click";
    }
    if (gGameState == kStatePlay) return leadThroughPlay();
    return "";
  }

  std::string leadThroughMenu() {
    if (gMenuScreen == kMenuNameEntry && framesInState % kNameEntryPatience == 0) {
      headless_type_text("Affe");
      headless_key_tap(kVkReturn);
      return "name typed";
    }
    if (gMenuScreen == kMenuNameEntry || framesInState < kMenuPatience || gGame->myMenu->buttonPressed != kNothing)
      return "";
    framesInState = 0;
    const bool saved = io_file_type(gSettings->saveFilePath(gProfile->playerName)) == 1;
    ++menuChoices;
    // With a save: two continues to one new game.
    if (gMenuScreen != kMenuDifficulty && (saved ? menuChoices % 3 != 0 : menuChoices % 2 == 1)) {
      menuChoosesPlay();  // continues the save, or opens the difficulty screen
      return "play chosen";
    }
    menuChoosesNewGame();
    return "new game chosen";
  }

  std::string leadThroughPlay() {
    if (gFadeState != kFadeNone) {
      framesIdle = 0;
      return "";
    }
    if (framesInState >= kPlayBeforeLeaving) {
      if (framesInState % kLeaveStep != 0) return "";
      const LayoutPoint point = leavingStep(gGuiMode);
      if (point.x < 0)
        headless_key_tap(kVkEscape);
      else
        headless_click_layout(point.x, point.y);
      return "leaving";
    }
    if (gGuiMode != kGuiModeNone) {
      framesIdle = 0;
      if (++framesInOverlay < kOverlayPatience || framesInOverlay % kOverlayRetry != 0) return "";
      const LayoutPoint point = overlayCloser(gGuiMode);
      headless_click_layout(point.x, point.y);
      return "overlay closed";
    }
    framesInOverlay = 0;
    while (!toJump.empty() && seen.contains(toJump.front())) toJump.pop_front();
    if (++framesIdle < kPlayBeforeJump || toJump.empty()) return "";
    framesIdle = 0;
    const Place next = toJump.front();
    toJump.pop_front();
    // A press during the fade may lead elsewhere: the place comes round again
    // until it is seen, one of the share after the rest of the share.
    const auto others =
        std::find_if(toJump.begin(), toJump.end(), [this](const Place& p) { return !share.contains(p); });
    toJump.insert(share.contains(next) ? others : toJump.end(), next);
    const int32_t fromType = gGameLogic->currentSceneType;
    const int32_t from = gGameLogic->currentSceneID;
    gFadeTargetKind = next.kind;
    gFadeTargetId = next.id;
    gFadeColor = kFadeBlack;
    if (Globals::GetInstance()->resetTheFadeEffect() != 1) return "jump refused";
    // As a hotspot does: the place left is the one to come back to.
    if (fromType != kSceneTypeMinigame) gGameLogic->previousScene = from;
    ++jumps;
    return "jump";
  }

  void notePlace() {
    if (gGameState != kStatePlay || gFadeState != kFadeNone || !gGameLogic) return;
    const int32_t kind = gGameLogic->currentSceneType == kSceneTypeMinigame ? kFadeToMinigame : kFadeToLocation;
    const Place here{kind, gGameLogic->currentSceneID};
    seen.insert(here);
  }

  // Every save file that changed since the last look must load.
  void checkSaves() {
    if (!gSettings) return;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(gSettings->saveDataFolder, error)) {
      const std::string name = entry.path().filename().string();
      if (!name.starts_with("save") || !name.ends_with(".bmo") || !entry.is_regular_file()) continue;
      const auto stamp = std::make_pair(entry.last_write_time().time_since_epoch().count(), entry.file_size());
      auto& known = saveStamps[name];
      if (known == stamp) continue;
      known = stamp;
      ++savesChecked;
      const TGameLoadResult load = loadGameLogicFile(entry.path().string());
      if (!load.model) {
        ADD_FAILURE() << "frame " << frameNumber << ": " << name << " cannot be read back: " << load.reason
                    << "\nlast log lines:\n" << logTail();
        saveFailed = true;
      }
    }
  }

  std::string logTail() const {
    std::string text;
    for (const std::string& line : lastLines) text += "  " + line + "\n";
    return text;
  }

  // After the program ended itself: it starts again.
  void restart() {
    ++restarts;
    resetGameGlobals();
    startGame();
  }

  static constexpr size_t kLinesKept = 30;
  std::deque<std::string> lastLines;
  std::mt19937 random;
  int64_t frameNumber = 0;
  int heldButton = 0, holdFrames = 0, focusLostFrames = 0;
  int32_t lastState = -1;
  int framesInState = 0, framesIdle = 0, framesInOverlay = 0, menuChoices = 0;
  std::set<Place> share, seen;  // the places this walk must reach; those it reached
  std::deque<Place> toJump;     // where it jumps next
  std::map<std::string, std::pair<int64_t, uintmax_t>> saveStamps;
  bool saveFailed = false;
  int restarts = 0, jumps = 0, savesChecked = 0;
};

TEST_P(MonkeyTest, RandomInputOverEveryPlaceNeverCrashesHangsOrLosesTheSave) {
  const int64_t frames = envNumber("GLIMMER_MONKEY_FRAMES", kDefaultFrames);
  const int64_t trace = envNumber("GLIMMER_MONKEY_TRACE", 0);
  Watchdog watchdog;
  std::map<int32_t, int64_t> framesPerState;
  int newGames = 0, continues = 0;
  int32_t stateBefore = gGameState, guiBefore = gGuiMode, fadeBefore = gFadeState;
  // A walk that has not reached its share goes on, up to twice its length.
  auto shareLeft = [this] {
    return std::any_of(share.begin(), share.end(), [this](const Place& p) { return !seen.contains(p); });
  };
  for (frameNumber = 0; (frameNumber < frames || (frameNumber < 2 * frames && shareLeft())) && !saveFailed;
       ++frameNumber) {
    const std::string what = randomInput() + " " + leadOn();
    watchdog.frameStarts(frameNumber, what);
    try {
      runFrame();
    } catch (const ExitRequested& exit) {
      ASSERT_EQ(exit.status, 0) << "frame " << frameNumber << ": the program failed (" << what << ")\n" << logTail();
      checkSaves();
      restart();
    } catch (const TException& e) {
      FAIL() << "frame " << frameNumber << ": " << e.ToString() << " (" << what << ")\n" << logTail();
    } catch (const std::exception& e) {
      FAIL() << "frame " << frameNumber << ": " << e.what() << " (" << what << ")\n" << logTail();
    }
    if (trace && (gGameState != stateBefore || gGuiMode != guiBefore || (trace > 1 && gFadeState != fadeBefore) || what.find("jump") != std::string::npos ||
                  what.find("chosen") != std::string::npos))
      std::printf("monkey %lld: state %d screen %d place %d/%d gui %d fade %d: %s\n", static_cast<long long>(frameNumber),
                  gGameState, gMenuScreen, gGameLogic ? gGameLogic->currentSceneType : -1,
                  gGameLogic ? gGameLogic->currentSceneID : -1, gGuiMode, gFadeState, what.c_str());
    if (gGameState == kStatePlay && stateBefore != kStatePlay) ++(stateBefore == kStateIntro ? newGames : continues);
    stateBefore = gGameState;
    guiBefore = gGuiMode;
    fadeBefore = gFadeState;
    ++framesPerState[gGameState];
    notePlace();
    if (frameNumber % kSaveCheckEvery == 0) checkSaves();
  }
  checkSaves();

  std::string missed;
  for (const Place& p : share)
    if (!seen.contains(p)) missed += (p.kind == kFadeToMinigame ? " minigame " : " location ") + std::to_string(p.id);
  EXPECT_TRUE(missed.empty()) << "never reached:" << missed;
  std::printf("monkey: %lld frames (logos %lld, menu %lld, intro %lld, play %lld, outro %lld), %d new games, "
              "%d continued, %d restarts, %d jumps, %zu places seen, %d saves read back\n",
              static_cast<long long>(frameNumber), static_cast<long long>(framesPerState[kStateLogos]),
              static_cast<long long>(framesPerState[kStateMenu]), static_cast<long long>(framesPerState[kStateIntro]),
              static_cast<long long>(framesPerState[kStatePlay]), static_cast<long long>(framesPerState[kStateOutro]),
              newGames, continues, restarts, jumps, seen.size(), savesChecked);
}

INSTANTIATE_TEST_SUITE_P(Walks, MonkeyTest, ::testing::Range(0, kWalks));

}  // namespace
