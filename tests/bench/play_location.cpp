/*
 * Builds a game folder for the play benchmarks, drives the game into its benchmark location on the
 * headless renderer, and restores the global settings afterwards. PlayFolder writes graphics.zip
 * with the background, two animation sheets, a label, a font and one picture per object, plus the
 * XML of the benchmark level and of a bare level 0. enterTheLocation needs a built PlayFolder. It
 * points the file layer at the folder, starts the game on a virtual clock, steps through the menu,
 * the story and the fade, checks the scene and then stops the clock. holdTheFade runs before each
 * measured frame and reportBudget after the loop. leaveTheGame undoes what enterTheLocation set.
 */
#include "play_location.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "frontend/menu.h"
#include "frontend/story.h"
#include "logic/game_logic.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/log.h"
#include "scene/scene.h"
#include "shell/frame_loop.h"
#include "shell/game.h"
#include "shell/globals.h"
#include "shell/startup.h"
#include "state/fade.h"
#include "state/game_globals.h"
#include "support/jpeg_writer.h"
#include "support/menu_choice.h"
#include "support/png_writer.h"
#include "support/scenery.h"

namespace {

// Each frame advances the virtual clock by this much while entering, so the menu, story and fade
// can progress. It is set to 0 once the location is up.
constexpr int32_t kFrameStepMs = 16;
// One frame at 60 frames per second, the unit the budget counter is measured against.
constexpr double kBudgetSeconds = 1.0 / 60.0;

// Wraps the text, inserted as is, in one element: field("Id", "5") gives "<Id>5</Id>".
std::string field(const char* name, const std::string& text) {
  return std::string("<") + name + ">" + text + "</" + name + ">";
}

}  // namespace

// The seed picks the noise, so pictures of the same size still differ; the pictures are RGBA with
// alpha.
std::string benchPng(int32_t w, int32_t h, uint32_t seed) {
  return make_png_bytes(w, h, PngFormat::rgba, scenery(w, h, seed, true));
}

// The caller's entries come first and the fixed ones are appended, all stored with false as their
// last field, as in the other benches. The star sheets hold 9 cells of 55 and 6x5 cells of 160,
// the 9 and 30 frames that the animations below ask for.
PlayFolder::PlayFolder(const std::vector<ZipEntry>& more) {
  std::vector<ZipEntry> entries = more;
  entries.push_back(
      {"graphics/levels/bench.jpg", make_jpeg_bytes(1280, 768, scenery(1280, 768, 7, false), 90), false});
  entries.push_back({"graphics/anim/star.png", benchPng(55 * 9, 55, 3), false});
  entries.push_back({"graphics/anim/star3.png", benchPng(160 * 6, 160 * 5, 4), false});
  entries.push_back({"graphics/gui/blacklabel.png", benchPng(1000, 60, 5), false});
  std::ifstream font("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", std::ios::binary);
  entries.push_back({"graphics/Melbourne_reg.otf", std::string(std::istreambuf_iterator<char>(font), {}), false});
  std::string level = "<?xml version=\"1.0\"?>\n<Level><SceneInfo>" + field("FileName", "bench.jpg") +
                      field("Type", "2") + field("Id", std::to_string(kBenchLocation)) + field("FolderItems", "bench") +
                      field("BackInTime", "null") + "</SceneInfo>\n";
  // Hidden object i sits at (40i, 20i), so object 29 is at (1160, 580), inside the 1280x768
  // background.
  for (int32_t i = 0; i < kBenchHiddenObjects; ++i) {
    const std::string name = "ho" + std::to_string(i) + ".png";
    entries.push_back({"graphics/items/bench/" + name, benchPng(128, 128, 100 + i), false});
    level += "<HiddenObject>" + field("Name", "Ding " + std::to_string(i)) + field("PosX", std::to_string(40 * i)) +
             field("PosY", std::to_string(20 * i)) + field("FileName", name) + "</HiddenObject>\n";
  }
  // Quest pictures go under items/all, while hidden ones go under the scene's FolderItems "bench".
  // Their IDs run from 0 up, which are the logic objects that enterTheLocation marks alive.
  for (int32_t i = 0; i < kBenchQuestObjects; ++i) {
    const std::string name = "qo" + std::to_string(i) + ".png";
    entries.push_back({"graphics/items/all/" + name, benchPng(96, 96, 200 + i), false});
    level += "<QuestObject>" + field("Name", "Teil") + field("ID", std::to_string(i)) + field("InvetoryID", "null") +
             field("PosX", std::to_string(150 * i)) + field("PosY", "450") + field("FileName", name) +
             "</QuestObject>\n";
  }
  // Even animations use AnimID 1 with 9 frames and light blending, and odd ones use AnimID 6 with
  // 30 frames, placed 300 apart.
  for (int32_t i = 0; i < kBenchAnimations; ++i) {
    const bool star = i % 2 == 0;
    level += "<SceneAnimation>" + field("AnimID", star ? "1" : "6") + field("PosX", std::to_string(300 * i)) +
             field("PosY", "100") + field("Frames", star ? "9" : "30") + field("FrameTime", "30") +
             field("Alpha", "0.8") + field("LightBlend", star ? "1" : "0") + field("Pause", "0") +
             field("ScaleX", "1") + field("ScaleY", "1") + "</SceneAnimation>\n";
  }
  level += "</Level>\n";
  game.write("graphics.zip", make_zip_bytes(entries));
  game.write("levels/level" + std::to_string(kBenchLocation) + ".xml", level);
  game.write("levels/level0.xml", "<?xml version=\"1.0\"?>\n<Level><SceneInfo>" + field("FileName", "bench.jpg") +
                                      field("Type", "0") + field("Id", "0") + field("FolderItems", "bench") +
                                      field("BackInTime", "null") + "</SceneInfo></Level>\n");
}

// The order is needed. The clock and folders are set before startGame reads them, the menu and
// story each need a frame, and the fade target is set before the fade is reset. The loop then runs
// frames until the location is faded in. Any missing part of the scene throws. Reviving the quest
// objects and zeroing each sparkle's pause after the clock stops keeps every measured frame
// identical.
void enterTheLocation(PlayFolder& folder) {
  sys_clock_use_virtual(true);
  sys_clock_set_ms(1000);
  io_set_game_folder(folder.game.path().string());
  io_set_user_data_base(folder.user.path().string());
  io_set_print_capture([](const std::string&) {});
  headless_init();
  headless_set_frame_step_ms(kFrameStepMs);
  resetGameGlobals();
  startGame();
  gGameState = kStateMenu;
  menuChoosesNewGame();
  runFrame();
  gStory->textStoryToShow = TStory::kIntroLines;
  runFrame();
  gFadeTargetKind = kFadeToLocation;
  gFadeTargetId = kBenchLocation;
  gFadeColor = kFadeBlack;
  Globals::GetInstance()->resetTheFadeEffect();
  while (gFadeState != kFadeNone) runFrame();
  const TScene& scene = *gGame->myScene;
  if (scene.sceneID != kBenchLocation || !scene.objectBackgroundImage || scene.numberOfHO != kBenchHiddenObjects ||
      scene.numberOfQO != kBenchQuestObjects || scene.numberOfSceneAnims != kBenchAnimations || !scene.font) {
    throw std::runtime_error("location not loaded");
  }
  gGameLogic->dificulty = 0;
  for (int32_t i = 0; i < kBenchQuestObjects; ++i) gGameLogic->logicObject[i].isAlive = 1;
  // The clock stands still from here, with every sparkle in its playing
  // phase, so every measured frame draws the same calls.
  headless_set_frame_step_ms(0);
  for (TQuestObjectAnimation& sparkle : gGame->myScene->qoAnim) sparkle.pauseElapsed = 0.0f;
}

// Undoes enterTheLocation's settings so that the next benchmark starts from defaults.
void leaveTheGame() {
  resetGameGlobals();
  headless_shutdown();
  io_set_print_capture(nullptr);
  io_set_user_data_base("");
  sys_clock_use_virtual(false);
}

// Called before every frame, it overwrites whatever runFrame did to the fade, holding it half
// uncovered. With false, the fade is left as it is, which is none after entering.
void holdTheFade(bool fade) {
  if (!fade) return;
  gFadeState = kFadeUncovering;
  gFadeAlpha = 0.5f;
}

// iterations × 1/60 s, taken as a rate and inverted, is reported as the measured time divided by
// that product. For example, 1000 frames in 4 s give 4 / 16.67 = 0.24 of a frame's budget.
void reportBudget(benchmark::State& state) {
  state.counters["budget"] = benchmark::Counter(static_cast<double>(state.iterations()) * kBudgetSeconds,
                                                benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

