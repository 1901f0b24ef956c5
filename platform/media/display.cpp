// The display: backend choice, open and close, clear, flip with the event
// drain, the drain that drops presses, rectangles, the pointer, the focus
// test and framebuffer reads.

#include <utility>
#include <vector>

#include "platform/gfx.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/media/draw_log.h"
#include "platform/media/geometry.h"
#include "platform/media/input_state.h"
#include "platform/media/media_backend.h"

namespace {

// gfx_d3d9_2d_driver always returns this id, and gfx_set_graphics_driver ignores its arguments, so
// the id selects nothing.
constexpr int kDriverId = 1;
// Used when gfx_open_display gets hertz of zero or below: a request for 800x600 at 0 Hz opens an
// 800x600 mode at 60 Hz, and gfx_flip then presents at that rate.
constexpr int32_t kDefaultHertz = 60;

// The one display state. A non-null renderer means a display is open. generation rises on each
// open, close and media_renderer_lost, so textures made for an earlier renderer can be told apart.
// window is 0 while closed and otherwise the count of opens so far, so each open gets a new
// nonzero id.
struct Display {
  MediaBackend* backend = nullptr;  // nullptr: the SDL backend, chosen on first use
  SDL_Renderer* renderer = nullptr;
  uint64_t generation = 0;
  HeadlessMode mode{};
  intptr_t window = 0;
  intptr_t windowsOpened = 0;
  // Kept while no display is open and applied again on each open.
  bool pointerShown = true;
};

Display& display() {
  static Display d;
  return d;
}

MediaBackend& backend() {
  Display& d = display();
  // The SDL backend is chosen lazily, so a backend selected before first use is never replaced.
  if (!d.backend) d.backend = &media_sdl_backend();
  return *d.backend;
}

// Runs after each open and each flip, handing everything the backend queued to the input state.
void drain() {
  std::vector<InputEvent> events;
  backend().pollEvents(events);
  input_apply_drain(events);
}

}  // namespace

// Polls the queued events like drain, but hands them with the test `at` to input_drop_presses
// instead of applying them.
void inp_drop_presses(bool (*at)(int x, int y)) {
  std::vector<InputEvent> queued;
  backend().pollEvents(queued);
  input_drop_presses(queued, at);
}

SDL_Renderer* media_renderer() { return display().renderer; }
uint64_t media_renderer_generation() { return display().generation; }
// Keeps the renderer pointer but bumps the generation, so every picture makes its textures again
// on next use.
void media_renderer_lost() { ++display().generation; }

// Closes through the current backend first, so the backend that opened the renderer is the one
// that closes it.
void media_select_backend(MediaBackend& next) {
  gfx_close_display();
  display().backend = &next;
}

// Calling backend() here may itself choose the SDL backend.
bool gfx_backend_is_headless() { return &backend() == &media_headless_backend(); }
void gfx_use_sdl_backend() { media_select_backend(media_sdl_backend()); }

void gfx_start_drivers() { backend().startDrivers(); }
int gfx_d3d9_2d_driver() { return kDriverId; }
void gfx_set_graphics_driver(int, int) {}

int gfx_graphics_mode_exists(int width, int height, int depth, int hertz) {
  return backend().modeExists(HeadlessMode{width, height, depth, hertz}) ? 1 : 0;
}

// Any open display is closed first, so a refused size or a failed open leaves the display closed.
// Sizes are checked (1 to 16384) before the backend is asked. The renderer and generation are set
// before the pointer state and the first drain use them.
int gfx_open_display(int width, int height, int depth, int hertz, int) {
  gfx_close_display();
  Display& d = display();
  if (width <= 0 || height <= 0 || width > 16384 || height > 16384) return 0;
  const HeadlessMode mode{width, height, depth, hertz > 0 ? hertz : kDefaultHertz};
  SDL_Renderer* renderer = backend().open(mode, depth != 0);
  if (!renderer) return 0;
  d.renderer = renderer;
  ++d.generation;
  d.mode = mode;
  d.window = ++d.windowsOpened;
  input_set_focused(true);
  backend().setPointerShown(d.pointerShown);
  drain();
  return 1;
}

// Returns early when closed, so the generation changes only on a real close.
void gfx_close_display() {
  Display& d = display();
  if (!d.renderer) return;
  backend().close();
  d.renderer = nullptr;
  ++d.generation;
  d.mode = HeadlessMode{};
  d.window = 0;
}

int gfx_display_open() { return display().renderer ? 1 : 0; }
int gfx_display_width() { return display().renderer ? display().mode.width : 0; }
int gfx_display_height() { return display().renderer ? display().mode.height : 0; }

void gfx_clear_screen() {
  SDL_Renderer* r = display().renderer;
  if (!r) return;
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
}

// Presenting needs an open display, but the frame's draw log, the event drain and the backend's
// flipped step happen even while closed.
void gfx_flip(int) {
  Display& d = display();
  if (d.renderer) backend().present(d.mode.hertz);
  draw_log_end_frame();
  drain();
  backend().flipped();
}

// Every call is logged, drawn or not. Each edge is snapped on its own: x 10.4 and w 5.3 give x0 10
// and x1 16 (floor of 15.7 plus 0.5), so 6 pixels. A zero, negative or NaN size leaves drawn
// false.
void gfx_draw_rect(float x, float y, float w, float h) {
  DrawCall call = draw_log_call(DrawKind::Rect, x, y);
  call.w = w;
  call.h = h;
  SDL_Renderer* r = display().renderer;
  int32_t x0, y0, x1, y1;
  const bool inside = media_snap(x, x0) && media_snap(y, y0) && media_snap(static_cast<double>(x) + w, x1) &&
                      media_snap(static_cast<double>(y) + h, y1);
  call.drawn = r && inside && x1 > x0 && y1 > y0;
  if (call.drawn) {
    SDL_SetRenderDrawBlendMode(r, call.blend == kBlendLight ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    // The colour comes from the drawing state captured by draw_log_call; alpha8 is that alpha on a
    // 0 to 255 scale.
    SDL_SetRenderDrawColor(r, static_cast<Uint8>(call.r), static_cast<Uint8>(call.g), static_cast<Uint8>(call.b),
                           static_cast<Uint8>(call.alpha8));
    const SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};
    SDL_RenderFillRect(r, &rect);
  }
  draw_log_add(std::move(call));
}

void sys_show_mouse() {
  display().pointerShown = true;
  if (display().renderer) backend().setPointerShown(true);
}

void sys_hide_mouse() {
  display().pointerShown = false;
  if (display().renderer) backend().setPointerShown(false);
}

int sys_mouse_shown() { return display().pointerShown ? 1 : 0; }

intptr_t sys_focus_window() { return display().window; }
intptr_t sys_active_window() { return input_focused() ? display().window : 0; }

// Only the remembered flag changes; the backend is not told.
void media_reset_pointer() { display().pointerShown = true; }

// Returns an empty vector when closed or when the size query or the read fails; the pitch is width
// times 4 bytes of ARGB8888.
std::vector<uint32_t> gfx_read_framebuffer() {
  std::vector<uint32_t> pixels;
  SDL_Renderer* r = display().renderer;
  int w = 0, h = 0;
  if (!r || SDL_GetRendererOutputSize(r, &w, &h) != 0 || w <= 0 || h <= 0) return pixels;
  pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
  if (SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) != 0) {
    pixels.clear();
    return pixels;
  }
  // Alpha is forced opaque in each pixel.
  for (uint32_t& p : pixels) p |= 0xFF000000u;
  return pixels;
}

uint32_t headless_read_pixel(int32_t x, int32_t y) {
  SDL_Renderer* r = display().renderer;
  int w = 0, h = 0;
  // A failed or out-of-range read gives 0, which no successful read can give, since alpha is
  // forced to 0xFF.
  if (!r || SDL_GetRendererOutputSize(r, &w, &h) != 0 || x < 0 || y < 0 || x >= w || y >= h) return 0;
  uint32_t pixel = 0;
  const SDL_Rect one{x, y, 1, 1};
  if (SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4) != 0) return 0;
  return pixel | 0xFF000000u;
}
