// One play frame (update and draw through the frame loop) of a hidden-object
// location with a 1280x768 background, 30 hidden objects, 8 quest objects
// with their sparkles and 4 placed animations, on the headless software
// renderer; without a fade (argument 0) and under a fade's cover (1). The
// clock stands still while measuring, so every frame draws the same.
// Against it, the same frame's draw calls replayed straight through the
// drawing layer, with no game code around them. "budget" is the share of the
// 16.7 ms frame at 60 frames per second.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "play_location.h"
#include "platform/font.h"
#include "platform/gfx.h"
#include "platform/headless.h"
#include "platform/image.h"
#include "scene/scene.h"
#include "shell/frame_loop.h"
#include "shell/game.h"
#include "state/game_globals.h"

namespace {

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
