// One play frame (update and draw through the frame loop) of a hidden-object
// location with a 1280x768 background, 30 hidden objects, 8 quest objects
// with their sparkles and 4 placed animations, on the headless software
// renderer; without a fade (argument 0) and under a fade's cover (1). The
// clock stands still while measuring, so every frame draws the same.
// Against it, the same frame's draw calls replayed straight through the
// drawing layer, with no game code around them. "budget" is the share of the
// 16.7 ms frame at 60 frames per second.

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "archive/stream_factories.h"
#include "frontend/menu.h"
#include "frontend/story.h"
#include "logic/game_logic.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/font.h"
#include "platform/gfx.h"
#include "platform/headless.h"
#include "platform/image.h"
#include "platform/log.h"
#include "scene/scene.h"
#include "shell/frame_loop.h"
#include "shell/game.h"
#include "shell/globals.h"
#include "shell/startup.h"
#include "shell/state/fade.h"
#include "shell/state/game_globals.h"
#include "support/jpeg_writer.h"
#include "support/png_writer.h"
#include "support/scenery.h"
#include "support/temp_dir.h"
#include "support/zip_writer.h"

namespace {

constexpr int32_t kLocation = 50;
constexpr int32_t kHiddenObjects = 30;
constexpr int32_t kQuestObjects = 8;
constexpr int32_t kAnimations = 4;
constexpr int32_t kFrameStepMs = 16;
constexpr double kBudgetSeconds = 1.0 / 60.0;

std::string png(int32_t w, int32_t h, uint32_t seed) {
  return make_png_bytes(w, h, PngFormat::rgba, scenery(w, h, seed, true));
}

std::string field(const char* name, const std::string& text) {
  return std::string("<") + name + ">" + text + "</" + name + ">";
}

// The game folder: graphics.zip with the location's pictures, the shared
// animation strips, the label backdrop and a font; location 0 to start in
// and the benchmark location.
struct PlayFolder {
  TempDir game;
  TempDir user;

  PlayFolder() {
    std::vector<ZipEntry> entries;
    entries.push_back(
        {"graphics/levels/bench.jpg", make_jpeg_bytes(1280, 768, scenery(1280, 768, 7, false), 90), false});
    entries.push_back({"graphics/anim/star.png", png(55 * 9, 55, 3), false});
    entries.push_back({"graphics/anim/star3.png", png(160 * 6, 160 * 5, 4), false});
    entries.push_back({"graphics/gui/blacklabel.png", png(1000, 60, 5), false});
    std::ifstream font("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", std::ios::binary);
    entries.push_back({"graphics/Melbourne_reg.otf", std::string(std::istreambuf_iterator<char>(font), {}), false});
    std::string level = "<?xml version=\"1.0\"?>\n<Level><SceneInfo>" + field("FileName", "bench.jpg") +
                        field("Type", "2") + field("Id", std::to_string(kLocation)) + field("FolderItems", "bench") +
                        field("BackInTime", "null") + "</SceneInfo>\n";
    for (int32_t i = 0; i < kHiddenObjects; ++i) {
      const std::string name = "ho" + std::to_string(i) + ".png";
      entries.push_back({"graphics/items/bench/" + name, png(128, 128, 100 + i), false});
      level += "<HiddenObject>" + field("Name", "Ding " + std::to_string(i)) + field("PosX", std::to_string(40 * i)) +
               field("PosY", std::to_string(20 * i)) + field("FileName", name) + "</HiddenObject>\n";
    }
    for (int32_t i = 0; i < kQuestObjects; ++i) {
      const std::string name = "qo" + std::to_string(i) + ".png";
      entries.push_back({"graphics/items/all/" + name, png(96, 96, 200 + i), false});
      level += "<QuestObject>" + field("Name", "Teil") + field("ID", std::to_string(i)) + field("InvetoryID", "null") +
               field("PosX", std::to_string(150 * i)) + field("PosY", "450") + field("FileName", name) +
               "</QuestObject>\n";
    }
    for (int32_t i = 0; i < kAnimations; ++i) {
      const bool star = i % 2 == 0;
      level += "<SceneAnimation>" + field("AnimID", star ? "1" : "6") + field("PosX", std::to_string(300 * i)) +
               field("PosY", "100") + field("Frames", star ? "9" : "30") + field("FrameTime", "30") +
               field("Alpha", "0.8") + field("LightBlend", star ? "1" : "0") + field("Pause", "0") +
               field("ScaleX", "1") + field("ScaleY", "1") + "</SceneAnimation>\n";
    }
    level += "</Level>\n";
    game.write("graphics.zip", make_zip_bytes(entries));
    game.write("levels/level" + std::to_string(kLocation) + ".xml", level);
    game.write("levels/level0.xml", "<?xml version=\"1.0\"?>\n<Level><SceneInfo>" + field("FileName", "bench.jpg") +
                                        field("Type", "0") + field("Id", "0") + field("FolderItems", "bench") +
                                        field("BackInTime", "null") + "</SceneInfo></Level>\n");
  }
};

// A game started and moved into the benchmark location, every quest object
// alive and its sparkle on.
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
  gGame->myMenu->menuResponse = 1;
  runFrame();
  gStory->textStoryToShow = 17;
  runFrame();
  gFadeTargetKind = kFadeToLocation;
  gFadeTargetId = kLocation;
  gFadeColor = kFadeBlack;
  Globals::GetInstance()->resetTheFadeEffect();
  while (gFadeState != kFadeNone) runFrame();
  const TScene& scene = *gGame->myScene;
  if (scene.sceneID != kLocation || !scene.objectBackgroundImage || scene.numberOfHO != kHiddenObjects ||
      scene.numberOfQO != kQuestObjects || scene.numberOfSceneAnims != kAnimations || !scene.font) {
    throw std::runtime_error("location not loaded");
  }
  gGameLogic->dificulty = 0;
  for (int32_t i = 0; i < kQuestObjects; ++i) gGameLogic->logicObject[i].isAlive = 1;
  // The clock stands still from here, with every sparkle in its playing
  // phase, so every measured frame draws the same calls.
  headless_set_frame_step_ms(0);
  for (TQuestObjectAnimation& sparkle : gGame->myScene->qoAnim) sparkle.pauseElapsed = 0.0f;
}

void leaveTheGame() {
  resetGameGlobals();
  headless_shutdown();
  io_set_print_capture(nullptr);
  io_set_user_data_base("");
  sys_clock_use_virtual(false);
}

// Under a fade: the cover half drawn; it is put back every frame.
void holdTheFade(bool fade) {
  if (!fade) return;
  gFadeState = kFadeUncovering;
  gFadeAlpha = 0.5f;
}

void reportBudget(benchmark::State& state) {
  state.counters["budget"] = benchmark::Counter(static_cast<double>(state.iterations()) * kBudgetSeconds,
                                                benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_PlayFrame(benchmark::State& state) {
  PlayFolder folder;
  enterTheLocation(folder);
  gfx_draw_log_enable(false);
  for (auto _ : state) {
    holdTheFade(state.range(0) != 0);
    runFrame();
    benchmark::DoNotOptimize(headless_read_pixel(0, 0));
  }
  reportBudget(state);
  leaveTheGame();
}
BENCHMARK(BM_PlayFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Every picture the location can draw, by its load address.
std::map<std::string, Image> picturesOf(const TScene& scene) {
  std::map<std::string, Image> pictures;
  auto add = [&pictures](const Image& image) {
    if (image) pictures[image->Address()] = image;
  };
  add(scene.objectBackgroundImage);
  add(scene.blackLabel);
  for (const THiddenObject& o : scene.ho) add(o.Image);
  for (const TQuestObject& o : scene.qo) add(o.Image);
  for (const auto& a : scene.anim)
    if (a) add(a->Image);
  for (const auto& a : scene.anim2)
    if (a)
      for (const Image& image : a->Image) add(image);
  return pictures;
}

// The draw calls of one play frame, made again through the drawing layer
// alone: the state each call drew with, then the call.
void BM_PlayFrameDrawCallsOnly(benchmark::State& state) {
  PlayFolder folder;
  enterTheLocation(folder);
  gfx_draw_log_enable(true);
  holdTheFade(state.range(0) != 0);
  runFrame();
  const std::vector<DrawCall> draws = headless_frame_draws();
  const std::map<std::string, Image> pictures = picturesOf(*gGame->myScene);
  gfx_draw_log_enable(false);
  for (auto _ : state) {
    gfx_clear_screen();
    for (const DrawCall& d : draws) {
      gfx_set_color(d.r, d.g, d.b);
      gfx_set_alpha(d.alpha);
      gfx_set_blend(d.blend);
      gfx_set_rotation(d.rotation);
      gfx_set_scale(d.scaleX, d.scaleY);
      if (d.kind == DrawKind::Image) {
        const auto found = pictures.find(d.image);
        if (found != pictures.end()) gfx_draw_image(found->second, d.x, d.y, d.frame);
      } else if (d.kind == DrawKind::Rect) {
        gfx_draw_rect(d.x, d.y, d.w, d.h);
      } else {
        gfx_draw_text(d.text, d.x, d.y);
      }
    }
    gfx_flip(-1);
    benchmark::DoNotOptimize(headless_read_pixel(0, 0));
  }
  state.counters["draw_calls"] = static_cast<double>(draws.size());
  reportBudget(state);
  leaveTheGame();
}
BENCHMARK(BM_PlayFrameDrawCallsOnly)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
