// The headless backend: an off-screen surface drawn by SDL's software
// renderer, a configurable mode list, scripted events, no waiting.

#include <SDL.h>

#include "platform/clock.h"
#include "platform/headless/headless_state.h"
#include "platform/media/media_backend.h"

namespace {

bool depthsMatch(int32_t asked, int32_t listed) {
  // 24 is read as 32, so 24 and 32 match each other; an asked 0 matches any depth.
  const auto norm = [](int32_t d) { return d == 24 ? 32 : d; };
  return asked == 0 || norm(asked) == norm(listed);
}

// An asked 0 matches any listed value.
bool fieldMatches(int32_t asked, int32_t listed) { return asked == 0 || asked == listed; }

class HeadlessBackend : public MediaBackend {
public:
  bool modeExists(const HeadlessMode& m) override {
    for (const HeadlessMode& listed : headless_state().modes) {
      if (fieldMatches(m.width, listed.width) && fieldMatches(m.height, listed.height) &&
          depthsMatch(m.depth, listed.depth) && fieldMatches(m.hertz, listed.hertz))
        return true;
    }
    return false;
  }

  // The filter is asked first; each call records one open event whose ok is whether a renderer now
  // exists.
  SDL_Renderer* open(const HeadlessMode& mode, bool fullscreen) override {
    HeadlessState& s = headless_state();
    const bool accepted = !s.accept || s.accept(mode);
    if (accepted) {
      // Without pixels the display draws into one pixel: every draw is clipped.
      const int32_t width = s.pixelsDrawn ? mode.width : 1, height = s.pixelsDrawn ? mode.height : 1;
      surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
      if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
      // When the surface was made but the renderer was not, close() frees the surface and records
      // no close event, since no renderer exists.
      if (!renderer_) close();
    }
    s.displayEvents.push_back(HeadlessDisplayEvent{true, mode, renderer_ != nullptr});
    if (!renderer_) return nullptr;
    mode_ = mode;
    s.fullscreen = fullscreen;
    // Starts as opaque black, so reads before the first draw give 0xFF000000.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    return renderer_;
  }

  void close() override {
    if (renderer_) {
      SDL_DestroyRenderer(renderer_);
      // A close event is recorded only when a renderer existed.
      headless_state().displayEvents.push_back(HeadlessDisplayEvent{false, mode_, true});
    }
    if (surface_) SDL_FreeSurface(surface_);
    renderer_ = nullptr;
    surface_ = nullptr;
    headless_state().fullscreen = false;
  }

  void present(int32_t) override { SDL_RenderFlush(renderer_); }

  void pollEvents(std::vector<InputEvent>& events) override {
    HeadlessState& s = headless_state();
    // The queue is cleared after the move because a moved-from vector is left in an unspecified
    // state.
    events = std::move(s.script);
    s.script.clear();
  }

  void setPointerShown(bool) override {}

  void flipped() override {
    HeadlessState& s = headless_state();
    ++s.flips;
    if (s.frameStepMs != 0) sys_clock_advance_ms(s.frameStepMs);
    // Example: n = 2 means the first flip counts 2 to 1 and the second reaches 0 and throws; the
    // count then stays 0, so no further flip throws.
    if (s.stopCountdown > 0 && --s.stopCountdown == 0) throw HeadlessStop{};
  }

private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  HeadlessMode mode_{};
};

}  // namespace

MediaBackend& media_headless_backend() {
  static HeadlessBackend backend;
  return backend;
}
