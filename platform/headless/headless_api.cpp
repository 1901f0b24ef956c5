// The test-facing calls of the headless backend (platform/headless.h).

#include <png.h>

#include <cstdio>
#include <memory>

#include "platform/font.h"
#include "platform/gfx.h"
#include "platform/headless/headless_state.h"
#include "platform/image.h"
#include "platform/media/damaged_reads_note.h"
#include "platform/media/draw_log.h"
#include "platform/media/draw_state.h"
#include "platform/media/media_backend.h"
#include "platform/media/preload.h"

namespace {

// The width the game's layout is made for; headless_click_layout centres a narrower display
// against it.
constexpr int32_t kLayoutWidth = 1280;

// Built once; every headless_state_reset copies this list into the state, because a
// default-constructed HeadlessState has no modes.
const std::vector<HeadlessMode>& defaultModes() {
  static const std::vector<HeadlessMode> modes = {
      {1280, 768, 32, 60},
      {1024, 768, 32, 60},
  };
  return modes;
}

// Appends to the queue that the backend's pollEvents hands over whole at the next drain, so events
// apply in the order these calls were made.
void script(InputEvent e) { headless_state().script.push_back(std::move(e)); }

// Shared by init and shutdown so that either backend starts from the same drawing state, font,
// auto-centre setting, input, pointer and draw log.
void resetMedia() {
  draw_state_reset();
  gfx_set_image_font(nullptr);
  gfx_set_auto_center_handle(0);
  input_reset();
  media_reset_pointer();
  draw_log_reset();
}

}  // namespace

// One state per program, made on first use and shared by the API and the backend.
HeadlessState& headless_state() {
  static HeadlessState s;
  return s;
}

// Replaces everything (filter, events, script, counters, flags) with defaults, then puts back the
// default mode list.
void headless_state_reset() {
  headless_state() = HeadlessState{};
  headless_state().modes = defaultModes();
}

void headless_init() {
  media_select_backend(media_headless_backend());
  headless_state_reset();
  resetMedia();
  // Enabled after resetMedia has emptied the log, so a test starts with recording on and nothing
  // recorded.
  gfx_draw_log_enable(true);
}

void headless_shutdown() {
  media_select_backend(media_sdl_backend());
  headless_state_reset();
  resetMedia();
  // Recording goes off again, as for the game at start.
  gfx_draw_log_enable(false);
}

void media_forget_loads() {
  media_preload_wait();
  image_forget_loads();
  font_forget_loads();
  snd_forget_loads();
  damaged_reads_forget();
}

void headless_set_modes(std::vector<HeadlessMode> modes) { headless_state().modes = std::move(modes); }

void headless_set_open_filter(std::function<bool(const HeadlessMode&)> accept) {
  headless_state().accept = std::move(accept);
}

const std::vector<HeadlessDisplayEvent>& headless_display_events() { return headless_state().displayEvents; }
// Checked against the open display as well as the flag the backend sets when it opens.
bool headless_display_fullscreen() { return gfx_display_open() && headless_state().fullscreen; }

void headless_set_frame_step_ms(int32_t ms) { headless_state().frameStepMs = ms; }
void headless_set_pixels_drawn(bool on) { headless_state().pixelsDrawn = on; }
int64_t headless_flips() { return headless_state().flips; }
// Any n <= 0 is stored as 0, which flipped() reads as no stop.
void headless_stop_after_flips(int32_t n) { headless_state().stopCountdown = n > 0 ? n : 0; }

// A move carries x and y in the two number fields; buttons and keys use only the first.
void headless_move_mouse(int32_t x, int32_t y) { script(InputEvent{InputEvent::Move, x, y, false, {}}); }
void headless_press(int32_t button) { script(InputEvent{InputEvent::ButtonDown, button, 0, false, {}}); }
void headless_release(int32_t button) { script(InputEvent{InputEvent::ButtonUp, button, 0, false, {}}); }

// A release drained with its press waits for the next drain (input state
// machine), so press and release go into one drain.
void headless_click(int32_t button) {
  headless_press(button);
  headless_release(button);
}

void headless_click_at(int32_t x, int32_t y) {
  headless_move_mouse(x, y);
  headless_click(1);
}

void headless_click_layout(int32_t x, int32_t y) {
  // Without a display the offset is 0. Example: on a 1024-wide display the offset is (1280 - 1024)
  // / 2 = 128, so layout x 640 clicks at 512.
  const int32_t offset = gfx_display_open() ? (kLayoutWidth - gfx_display_width()) / 2 : 0;
  headless_click_at(x - offset, y);
}

void headless_key_press(int32_t vk) { script(InputEvent{InputEvent::KeyDown, vk, 0, false, {}}); }
void headless_key_release(int32_t vk) { script(InputEvent{InputEvent::KeyUp, vk, 0, false, {}}); }

void headless_key_tap(int32_t vk) {
  headless_key_press(vk);
  headless_key_release(vk);
}

void headless_type_text(const std::string& utf8) { script(InputEvent{InputEvent::Text, 0, 0, false, utf8}); }
void headless_request_close() { script(InputEvent{InputEvent::Close, 0, 0, false, {}}); }

void headless_set_focus(bool focused) {
  script(InputEvent{focused ? InputEvent::FocusGained : InputEvent::FocusLost, 0, 0, false, {}});
}

bool headless_save_png(const std::string& path) {
  if (!gfx_display_open()) return false;
  const std::vector<uint32_t> pixels = gfx_read_framebuffer();
  int w = 0, h = 0;
  // False when the output size cannot be read or the pixel count differs from w * h, so the loop
  // below never runs past either buffer.
  if (SDL_GetRendererOutputSize(media_renderer(), &w, &h) != 0 || pixels.size() != static_cast<size_t>(w) * h)
    return false;
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
  if (!file) return false;
  std::vector<png_byte> rgb(static_cast<size_t>(w) * h * 3);
  // Each 0xAARRGGBB pixel becomes three bytes R, G, B; alpha is dropped.
  for (size_t i = 0; i < pixels.size(); ++i) {
    rgb[i * 3] = static_cast<png_byte>(pixels[i] >> 16);
    rgb[i * 3 + 1] = static_cast<png_byte>(pixels[i] >> 8);
    rgb[i * 3 + 2] = static_cast<png_byte>(pixels[i]);
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(w);
  image.height = static_cast<png_uint_32>(h);
  image.format = PNG_FORMAT_RGB;
  // Rows are packed, w * 3 bytes apart; true only when both the write and the flush succeed, and
  // the file is closed when it leaves scope.
  const bool ok = png_image_write_to_stdio(&image, file.get(), 0, rgb.data(), w * 3, nullptr) != 0;
  png_image_free(&image);
  return ok && std::fflush(file.get()) == 0;
}
