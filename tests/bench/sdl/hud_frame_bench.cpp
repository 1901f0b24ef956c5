// The heaviest frame a player meets: a hidden-object location with its 30
// objects, quest-object sparkles and placed animations, the whole HUD over
// it (the bar, the turning hint crystal under the mouse, the list of
// objects to find, a caption, the cursor) and a fade cover, played through
// the frame loop on SDL's software renderer. Against it, exactly the draws
// of that frame replayed as bare SDL calls on the same textures and the same
// renderer, with no game code and none of the drawing layer around them.
// "budget" is the share of the 16.7 ms frame at 60 frames per second. Run:
//   build/tests/glimmer_sdl_bench --benchmark_repetitions=3

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "../play_location.h"
#include "hud/gui.h"
#include "platform/font.h"
#include "platform/gfx.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/media/media_backend.h"
#include "platform/media/replay.h"
#include "shell/frame_loop.h"
#include "shell/game.h"
#include "state/game_globals.h"

namespace {

// The HUD's pictures that this frame draws, at their sizes (a strip as one cell).
std::vector<ZipEntry> hudPictures() {
  struct Picture {
    const char* path;
    int32_t w, h;
  };
  const Picture pictures[] = {{"gui/inventoryBoard235_606.png", 810, 162}, {"gui/hud_109_585.png", 1062, 183},
                              {"gui/busola.png", 93, 99},                  {"gui/journal.png", 123, 122},
                              {"gui/bluefill.png", 49, 77},                {"gui/bluespin.png", 49, 77},
                              {"gui/cursor.png", 32, 32}};
  std::vector<ZipEntry> entries;
  uint32_t seed = 300;
  for (const Picture& p : pictures) entries.push_back({std::string("graphics/") + p.path, benchPng(p.w, p.h, seed++), false});
  return entries;
}

// The location with the HUD at its fullest: a caption, the mouse over the
// full hint crystal, and the fade's cover held half drawn.
void enterTheHeaviestFrame(PlayFolder& folder) {
  enterTheLocation(folder);
  TGui& gui = *gGame->myGui;
  if (gui.animBlueCrystalFillCurrentFrame != kGaugeFull || !gui.imageInventoryBoard || !gui.imageCursor)
    throw std::runtime_error("HUD not set up");
  gGuiMode = kGuiModeNone;  // past the tutorial
  gui.showMessage("Hier ist es unheimlich still.");
  headless_move_mouse(1078, 683);
  runFrame();  // the mouse arrives with this frame's drain
  runFrame();
  holdTheFade(true);
}

void readOnePixel(SDL_Renderer* renderer) {
  uint32_t pixel = 0;
  SDL_Rect one{0, 0, 1, 1};
  SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
  benchmark::DoNotOptimize(pixel);
}

void BM_HeaviestFrame(benchmark::State& state) {
  PlayFolder folder(hudPictures());
  enterTheHeaviestFrame(folder);
  gfx_draw_log_enable(false);
  for (auto _ : state) {
    holdTheFade(true);
    runFrame();
    readOnePixel(media_renderer());
  }
  reportBudget(state);
  leaveTheGame();
}
BENCHMARK(BM_HeaviestFrame)->Unit(benchmark::kMillisecond);

// One recorded draw as the renderer takes it.
struct BareDraw {
  SDL_Texture* texture = nullptr;  // nullptr: a filled rectangle
  bool plain = true;               // unrotated at scale 1: whole pixels
  SDL_Rect rect{};
  SDL_FRect frect{};
  SDL_FPoint centre{};
  double angle = 0;
  SDL_RendererFlip flip = SDL_FLIP_NONE;
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
};

SDL_BlendMode blendOf(int32_t blend) { return blend == kBlendLight ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }
int snap(double v) { return static_cast<int>(std::floor(v + 0.5)); }

BareDraw withState(const DrawCall& d) {
  BareDraw draw;
  draw.r = static_cast<Uint8>(d.r);
  draw.g = static_cast<Uint8>(d.g);
  draw.b = static_cast<Uint8>(d.b);
  draw.a = static_cast<Uint8>(d.alpha8);
  draw.blend = blendOf(d.blend);
  return draw;
}

// The frame's draw log turned into renderer calls: pictures placed by their
// handle, scale and rotation, texts as their glyphs, rectangles snapped.
std::vector<BareDraw> bareDrawsOf(const std::vector<DrawCall>& calls) {
  std::vector<BareDraw> draws;
  for (const DrawCall& d : calls) {
    if (!d.drawn) continue;
    BareDraw draw = withState(d);
    if (d.kind == DrawKind::Rect) {
      const int x0 = snap(d.x), y0 = snap(d.y);
      draw.rect = {x0, y0, snap(static_cast<double>(d.x) + d.w) - x0, snap(static_cast<double>(d.y) + d.h) - y0};
      draws.push_back(draw);
    } else if (d.kind == DrawKind::Text) {
      for (const GlyphPlace& glyph : media_text_glyphs(d.text, d.x, d.y)) {
        draw.texture = media_frame_texture(*glyph.picture, 0);
        draw.rect = {glyph.x, glyph.y, glyph.picture->Width(), glyph.picture->Height()};
        draws.push_back(draw);
      }
    } else {
      const Image picture = d.picture.lock();
      if (!picture) throw std::runtime_error("a drawn picture is gone");
      draw.texture = media_frame_texture(*picture, d.frame);
      const double w = picture->Width(), h = picture->Height();
      const double ax = std::fabs(d.scaleX), ay = std::fabs(d.scaleY);
      const double left = d.x - (d.scaleX < 0 ? w - d.handleX : d.handleX) * ax;
      const double top = d.y - (d.scaleY < 0 ? h - d.handleY : d.handleY) * ay;
      draw.flip = static_cast<SDL_RendererFlip>((d.scaleX < 0 ? SDL_FLIP_HORIZONTAL : 0) |
                                                (d.scaleY < 0 ? SDL_FLIP_VERTICAL : 0));
      draw.plain = d.rotation == 0.0f && ax == 1.0 && ay == 1.0;
      draw.rect = {snap(left), snap(top), picture->Width(), picture->Height()};
      draw.frect = {static_cast<float>(left), static_cast<float>(top), static_cast<float>(w * ax),
                    static_cast<float>(h * ay)};
      draw.centre = {static_cast<float>(d.x - left), static_cast<float>(d.y - top)};
      draw.angle = d.rotation;
      draws.push_back(draw);
    }
  }
  return draws;
}

// The recorded frame holds what the heaviest frame should: the bar with the
// turning crystal, the twelve names, the caption, the cover and the cursor.
void checkTheFrame(const std::vector<DrawCall>& calls) {
  int texts = 0, covers = 0;
  bool board = false, spin = false, cursor = false;
  for (const DrawCall& d : calls) {
    if (!d.drawn) continue;
    texts += d.kind == DrawKind::Text;
    covers += d.kind == DrawKind::Rect && d.w >= 1280;
    board |= d.image.ends_with("inventoryBoard235_606.png");
    spin |= d.image.ends_with("bluespin.png");
    cursor |= d.image.ends_with("gui/cursor.png");
  }
  if (texts < 13 || covers < 1 || !board || !spin || !cursor)
    throw std::runtime_error("not the heaviest frame: texts " + std::to_string(texts) + " covers " +
                             std::to_string(covers) + " board " + std::to_string(board) + " spin " +
                             std::to_string(spin) + " cursor " + std::to_string(cursor));
}

void BM_HeaviestFrameBareSdl(benchmark::State& state) {
  PlayFolder folder(hudPictures());
  enterTheHeaviestFrame(folder);
  gfx_draw_log_enable(true);
  holdTheFade(true);
  runFrame();
  const std::vector<DrawCall> calls = headless_frame_draws();
  checkTheFrame(calls);
  const std::vector<BareDraw> draws = bareDrawsOf(calls);
  gfx_draw_log_enable(false);
  SDL_Renderer* renderer = media_renderer();
  for (auto _ : state) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (const BareDraw& d : draws) {
      if (!d.texture) {
        SDL_SetRenderDrawBlendMode(renderer, d.blend);
        SDL_SetRenderDrawColor(renderer, d.r, d.g, d.b, d.a);
        SDL_RenderFillRect(renderer, &d.rect);
        continue;
      }
      SDL_SetTextureColorMod(d.texture, d.r, d.g, d.b);
      SDL_SetTextureAlphaMod(d.texture, d.a);
      SDL_SetTextureBlendMode(d.texture, d.blend);
      if (d.plain && d.flip == SDL_FLIP_NONE)
        SDL_RenderCopy(renderer, d.texture, nullptr, &d.rect);
      else if (d.plain)
        SDL_RenderCopyEx(renderer, d.texture, nullptr, &d.rect, 0.0, nullptr, d.flip);
      else
        SDL_RenderCopyExF(renderer, d.texture, nullptr, &d.frect, d.angle, &d.centre, d.flip);
    }
    SDL_RenderFlush(renderer);
    readOnePixel(renderer);
  }
  state.counters["draw_calls"] = static_cast<double>(calls.size());
  state.counters["sdl_calls"] = static_cast<double>(draws.size());
  reportBudget(state);
  leaveTheGame();
}
BENCHMARK(BM_HeaviestFrameBareSdl)->Unit(benchmark::kMillisecond);

}  // namespace
