#pragma once
// The headless backend and the test API of the media layer.
//
// The headless backend implements platform/gfx.h, image.h, font.h and
// input.h without a window: the display is an off-screen surface drawn by
// SDL's software renderer (the same drawing code as the window), input is
// scripted, gfx_flip never waits. It needs no video device.
//
// How a test runs game code headless:
//
//   TempDir dir;                                  // tests/support/temp_dir.h
//   dir.write("logo.jpg", make_jpeg_bytes(...));  // the fixture game folder:
//   dir.write("graphics.zip", make_zip_bytes(...)); //  tests/support/*_writer.h
//   io_set_game_folder(dir.path().string());      // platform/files.h
//   archive_init();                               // "zip::graphics.zip//..." addresses
//   sys_clock_use_virtual(true);                  // platform/clock.h
//   sys_clock_set_ms(1000);
//   headless_init();                              // before any gfx_* call
//   headless_set_frame_step_ms(16);               // optional: clock moves per flip
//   gfx_open_display(1280, 768, 0, 60, 0);
//   gfx_set_image_font(gfx_stub_font(24));        // optional: fixed text metrics
//   headless_click_at(640, 400);                  // applied at the next drain
//   gfx_flip(-1);                                 // a frame: drain, press seen
//   ... game frame: clear, update, draw, gfx_flip(-1) ...
//   headless_read_pixel(10, 20);                  // 0xAARRGGBB of the back buffer
//   headless_frame_draws();                       // what the last frame drew
//   headless_save_png("/tmp/frame.png");          // to look at a frame
//   headless_shutdown();                          // back to the SDL backend
//
// A loop without an exit condition can be stopped with headless_stop_after_
// flips(n): the n-th gfx_flip from then on throws HeadlessStop.
//
// Scripted input is queued and applied at the next drain (the next gfx_flip,
// or gfx_open_display), in the order given, through the same state machine as
// window events. "Click"/"tap" = press at the next drain, release at the one
// after.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// ---- Backend choice --------------------------------------------------------

// Switches to the headless backend and resets the media layer to its start
// state: no display, drawing state and input cleared, pointer shown, draw log
// on and empty, default mode list, frame step 0, no stop. Pictures and fonts
// already loaded stay valid.
void headless_init();
// Closes the display and returns to the SDL backend (the default).
void headless_shutdown();
// Switches to the SDL backend (a real window; SDL's dummy driver in tests).
void gfx_use_sdl_backend();
bool gfx_backend_is_headless();

// Between tests (only tests call it): waits for the preloads, then forgets
// what loads keep from one to the next, as at the start of the program: the
// preloaded pictures, fonts and sounds, the living ones a load of the same
// file shares, the addresses already logged as not loaded (the game logs
// each once a run) and the damaged reads not yet taken
// (platform/damaged_reads.h).
void media_forget_loads();

// ---- Display model ---------------------------------------------------------

struct HeadlessMode {
  int32_t width, height, depth, hertz;
};
// The full-screen modes gfx_graphics_mode_exists answers from. Default:
// 1280x768x32@60 and 1024x768x32@60.
void headless_set_modes(std::vector<HeadlessMode> modes);
// Decides whether gfx_open_display succeeds (all succeed when unset).
void headless_set_open_filter(std::function<bool(const HeadlessMode& requested)> accept);

struct HeadlessDisplayEvent {
  bool open;  // false: a close of an open display
  HeadlessMode mode;
  bool ok;    // open: whether it opened
};
// Every gfx_open_display and every close of an open display, in order.
const std::vector<HeadlessDisplayEvent>& headless_display_events();
bool headless_display_fullscreen();

// ---- Frames and clock ------------------------------------------------------

// Milliseconds the virtual clock advances in every gfx_flip (0 = not at all).
void headless_set_frame_step_ms(int32_t ms);
// Off: a display opened from then on draws into a single pixel, so that a
// long test's frames cost little; its size as the game sees it, the draw
// log, the clock and input are unchanged, the framebuffer reads one pixel.
// headless_init turns it on.
void headless_set_pixels_drawn(bool on);
// gfx_flip calls since headless_init.
int64_t headless_flips();
// Pictures decoded from their files' bytes since the program started.
int64_t headless_pictures_decoded();
// The n-th gfx_flip from now on throws HeadlessStop (after presenting and
// draining); n <= 0 turns it off.
struct HeadlessStop {};
void headless_stop_after_flips(int32_t n);

// ---- Scripted input --------------------------------------------------------

void headless_move_mouse(int32_t x, int32_t y);  // display pixels
void headless_press(int32_t button);
void headless_release(int32_t button);
// Press at the next drain, release at the drain after.
void headless_click(int32_t button = 1);
// Move to (x, y), then click the left button.
void headless_click_at(int32_t x, int32_t y);
// Same for a point of the 1280-wide layout: x minus the offset of the open
// display, (1280 - width) / 2 (128 on a 1024-wide display).
void headless_click_layout(int32_t x, int32_t y);
void headless_key_press(int32_t vk);
void headless_key_release(int32_t vk);
void headless_key_tap(int32_t vk);  // press now, release at the drain after
// Typed characters (UTF-8), one queue entry per code point.
void headless_type_text(const std::string& utf8);
void headless_request_close();
void headless_set_focus(bool focused);

// ---- Framebuffer (both backends) -------------------------------------------

// The back buffer as 0xAARRGGBB (alpha 255), row by row: the renderer's
// output size, which is the display size except for an SDL full-screen
// display (the desktop size); empty while none is open. Read before gfx_flip
// in the SDL backend; the headless back buffer keeps the last frame after the
// flip too.
std::vector<uint32_t> gfx_read_framebuffer();
// One pixel (alpha always 255); 0 outside or without a display.
uint32_t headless_read_pixel(int32_t x, int32_t y);
// Writes the back buffer as an RGB PNG; false on failure.
bool headless_save_png(const std::string& path);

// ---- Draw log (both backends) ----------------------------------------------

class TImage;
enum class DrawKind { Image, Rect, Text };
// One drawing call with the state it drew with.
struct DrawCall {
  DrawKind kind = DrawKind::Image;
  bool drawn = false;       // false: nothing to draw (no picture, frame out of range, no font, no display)
  std::string image;        // Image: the picture's load address ("" for no picture)
  std::weak_ptr<TImage> picture;  // Image: the picture itself, for replaying the call
  int32_t frame = 0;        // Image: the frame asked for
  float x = 0, y = 0;       // as given
  float w = 0, h = 0;       // Rect: as given; Image: frame size; Text: width, font size
  float handleX = 0, handleY = 0;  // Image
  int32_t r = 255, g = 255, b = 255;
  float alpha = 1;          // clamped
  int32_t alpha8 = 255;     // as the renderer got it
  int32_t blend = 3;
  float rotation = 0, scaleX = 1, scaleY = 1;
  std::string font;         // Text: gfx_font_name of the current font ("" none)
  std::string text;         // Text
};
// Recording on/off (headless_init turns it on; off at start for the game).
void gfx_draw_log_enable(bool on);
// Draws since the last gfx_flip.
const std::vector<DrawCall>& headless_pending_draws();
// Draws of the frame the last gfx_flip presented.
const std::vector<DrawCall>& headless_frame_draws();
