// The SDL backend: a real window (desktop full screen with a logical size),
// an accelerated renderer, 60 Hz software pacing and the window's events.

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <string_view>
#include <thread>

#include "platform/gfx.h"
#include "platform/log.h"
#include "platform/media/frame_pacer.h"
#include "platform/media/media_backend.h"
#include "platform/sdl/sdl_keys.h"

namespace {

using Steady = std::chrono::steady_clock;
constexpr int kFirstDisplay = 0;  // where SDL_WINDOWPOS_CENTERED places the window

class SdlBackend : public MediaBackend {
public:
  // Before any thread of the process: SDL's video reads the input method's
  // compose table a character at a time, and stdio locks every read once a
  // second thread exists (SDL's audio starts one).
  void startDrivers() override { initVideo(false); }

  bool modeExists(const HeadlessMode& mode) override {
    if (!initVideo()) return false;
    const bool depthOk = mode.depth == 0 || mode.depth == 24 || mode.depth == 32;
    SDL_DisplayMode desktop{};
    if (!depthOk || SDL_GetDesktopDisplayMode(kFirstDisplay, &desktop) != 0) return false;
    // Sound: full screen is the desktop itself, scaled, and never a mode
    // switch: a size is offered when the desktop holds it unshrunk, so a
    // desktop narrower or lower than 1280x768 gets the 1024-wide layout 1:1
    // instead of the wide one shrunk. The rate is paced in software.
    const auto fits = [](int32_t asked, int desktopSide) { return asked >= 0 && asked <= desktopSide; };
    return fits(mode.width, desktop.w) && fits(mode.height, desktop.h);
  }

  SDL_Renderer* open(const HeadlessMode& mode, bool fullscreen) override {
    if (!initVideo()) return nullptr;
    // A full-screen window is made as large as the desktop: only a window
    // manager would resize a smaller one, and without one the logical size
    // would be scaled for a window that is not there (picture and pointer
    // shifted apart).
    int width = mode.width, height = mode.height;
    SDL_DisplayMode desktop{};
    if (fullscreen && SDL_GetDesktopDisplayMode(kFirstDisplay, &desktop) == 0) {
      width = desktop.w;
      height = desktop.h;
    }
    const Uint32 flags = fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
    // The window is made for OpenGL, the renderer SDL tries first: a plain
    // window is made anew by SDL_CreateRenderer, a second window set-up
    // (hundreds of milliseconds full screen). Without OpenGL, the plain one.
    window_ = SDL_CreateWindow(gAppTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               flags | SDL_WINDOW_OPENGL);
    if (!window_)
      window_ = SDL_CreateWindow(gAppTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window_) return fail("window");
    Uint32 rendererFlags = SDL_RENDERER_ACCELERATED;
    SDL_DisplayMode screen{};
    const int index = SDL_GetWindowDisplayIndex(window_);
    if (index >= 0 && SDL_GetCurrentDisplayMode(index, &screen) == 0 && screen.refresh_rate == 60)
      rendererFlags |= SDL_RENDERER_PRESENTVSYNC;
    renderer_ = SDL_CreateRenderer(window_, -1, rendererFlags);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) return fail("renderer");
    SDL_RenderSetLogicalSize(renderer_, mode.width, mode.height);
    SDL_StartTextInput();
    pacer_.start(Steady::now());
    return renderer_;
  }

  void close() override {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    renderer_ = nullptr;
    window_ = nullptr;
  }

  void present(int32_t hertz) override {
    SDL_RenderPresent(renderer_);
    pace(hertz);
  }

  void pollEvents(std::vector<InputEvent>& events) override {
    if (!videoUp_) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) translate(e, events);
  }

  void setPointerShown(bool shown) override {
    if (videoUp_) SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
  }

private:
  bool initVideo(bool sayWhy = true) {
    if (videoUp_) return true;
    // Ctrl+C and SIGTERM end the process; only the window's close button asks.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Sound: while an error box waits the game cannot answer the window
    // manager's ping, and the window manager would mark the window as not
    // responding and offer to kill the game. SDL reads this before it makes
    // the window; SDL_VIDEO_X11_NET_WM_PING=1 in the environment wins.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_PING, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      if (sayWhy) io_print(std::string("video could not start: ") + SDL_GetError());
      return false;
    }
    // Sound: without a window system SDL falls back to its off-screen
    // driver, and the game would run on where nobody sees it: that is no
    // display (unless it was asked for by name).
    if (offScreenFallback()) {
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      if (sayWhy) io_print("video could not start: no window system to show a window on");
      return false;
    }
    videoUp_ = true;
    return true;
  }

  static bool offScreenFallback() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    return driver && std::string_view(driver) == "offscreen" && !(asked && std::string_view(asked) == "offscreen");
  }

  SDL_Renderer* fail(const char* what) {
    io_print(std::string("display could not open (") + what + "): " + SDL_GetError());
    close();
    return nullptr;
  }

  // Waits for the next 60th of a second (or the display's rate): sleeps most
  // of the wait, spins the last millisecond.
  void pace(int32_t hertz) {
    const auto now = Steady::now();
    const auto until = now + pacer_.waitFor(now, hertz);
    const auto spin = std::chrono::milliseconds(1);
    if (until - Steady::now() > spin) std::this_thread::sleep_until(until - spin);
    while (Steady::now() < until) {
    }
  }

  void translate(const SDL_Event& e, std::vector<InputEvent>& events) {
    InputEvent in;
    switch (e.type) {
      case SDL_MOUSEMOTION:
        in.type = InputEvent::Move;
        in.a = e.motion.x;
        in.b = e.motion.y;
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        in.type = e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::ButtonDown : InputEvent::ButtonUp;
        in.a = buttonOf(e.button.button);
        if (in.a == 0) return;
        events.push_back(InputEvent{InputEvent::Move, e.button.x, e.button.y, false, {}});
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        in.type = e.type == SDL_KEYDOWN ? InputEvent::KeyDown : InputEvent::KeyUp;
        in.a = sdl_key_to_vk(e.key.keysym.sym);
        in.repeat = e.key.repeat != 0;
        if (in.a == 0) return;
        break;
      case SDL_TEXTINPUT:
        in.type = InputEvent::Text;
        in.text = e.text.text;
        break;
      case SDL_QUIT: in.type = InputEvent::Close; break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) in.type = InputEvent::Close;
        else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) in.type = InputEvent::FocusGained;
        else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) in.type = InputEvent::FocusLost;
        else return;
        break;
      case SDL_RENDER_DEVICE_RESET: media_renderer_lost(); return;
      default: return;
    }
    events.push_back(std::move(in));
  }

  static int32_t buttonOf(Uint8 sdlButton) {
    switch (sdlButton) {
      case SDL_BUTTON_LEFT: return 1;
      case SDL_BUTTON_RIGHT: return 2;
      case SDL_BUTTON_MIDDLE: return 3;
      default: return 0;
    }
  }

  bool videoUp_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  FramePacer pacer_;
};

}  // namespace

MediaBackend& media_sdl_backend() {
  static SdlBackend backend;
  return backend;
}
