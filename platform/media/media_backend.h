#pragma once
// What a display backend provides to the backend-independent media code.
// The drawing itself is shared: every backend hands out an SDL renderer.

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/headless.h"
#include "platform/media/input_state.h"

class MediaBackend {
public:
  virtual ~MediaBackend() = default;
  // Starts what open and modeExists need, as gfx_start_drivers describes it.
  virtual void startDrivers() {}
  // A full-screen mode check as gfx_graphics_mode_exists describes it.
  virtual bool modeExists(const HeadlessMode& mode) = 0;
  // Opens a window (fullscreen false) or a full-screen display of the
  // logical size; nullptr on failure.
  virtual SDL_Renderer* open(const HeadlessMode& mode, bool fullscreen) = 0;
  // Closes what open made; the renderer dies with it.
  virtual void close() = 0;
  // Presents the frame and waits for its turn.
  virtual void present(int32_t hertz) = 0;
  // Appends the window events that arrived since the last call.
  virtual void pollEvents(std::vector<InputEvent>& events) = 0;
  virtual void setPointerShown(bool shown) = 0;
  // Called at the end of every gfx_flip, with or without a display.
  virtual void flipped() {}
};

MediaBackend& media_sdl_backend();
MediaBackend& media_headless_backend();

// The open display's renderer, or nullptr. Every renderer gets a new
// generation number; textures made for an older one are gone.
SDL_Renderer* media_renderer();
uint64_t media_renderer_generation();
// Textures of the current renderer are lost (device reset): remake them.
void media_renderer_lost();

// Closes the display and makes `backend` the active one.
void media_select_backend(MediaBackend& backend);
// The pointer is shown again (the start state).
void media_reset_pointer();
