#pragma once
// The display, the one current drawing state and the drawing operations.
//
// Everything is drawn through SDL's renderer: accelerated in a real window,
// SDL's software renderer on an off-screen surface in the headless backend
// (platform/headless.h). Which backend runs is chosen by the program: the game
// uses the SDL backend (the default), tests call headless_init().
//
// Coordinates are display pixels with (0, 0) at the top left. A full-screen
// display has a logical size (1280x768 or 1024x768) that the window scales
// to the desktop, so the game always sees its logical size.
//
// All calls run on the game thread. Drawing calls made while no display is
// open do nothing (they are still written to the draw log).

#include <cstdint>
#include <string>

// The application title; the window caption. The game sets it before the
// display opens. Empty until then.
extern std::string gAppTitle;

// ---- Display ---------------------------------------------------------------

// Starts the drawing drivers: the window system's video, without a window.
// Start-up calls it first, before the audio drivers. Later calls return at
// once. A failure is quiet here: opening the display tries again and says why.
void gfx_start_drivers();
// The active backend's only 2D driver (a non-zero id).
int gfx_d3d9_2d_driver();
// Selects the driver; there is only one and the flags are ignored.
void gfx_set_graphics_driver(int driver, int flags);

// 1 when a full-screen display of that size can be opened, else 0; 0 in a
// field matches anything, depths 24 and 32 match each other. SDL backend:
// full screen is desktop full screen with a logical size, so a size is
// offered when it is at most as wide and as high as the desktop. Headless:
// the configured mode list (headless_set_modes).
int gfx_graphics_mode_exists(int width, int height, int depth, int hertz);

// Opens the display, closing one opened before: depth 0 = a window of
// width x height titled gAppTitle; any other depth = full screen at that
// logical size. hertz is the pacing rate of gfx_flip (0 or anything but a
// positive rate = 60). flags are ignored. Returns 1 when the display is open,
// 0 when it could not be opened; then no display is open and the caller
// decides what to try next. Drains the window events once. Pictures and fonts
// loaded before stay usable; the drawing state is kept.
int gfx_open_display(int width, int height, int depth, int hertz, int flags);
// Closes the display; nothing happens when none is open.
void gfx_close_display();
// 1 while a display is open.
int gfx_display_open();
// The opened logical size; 0 while no display is open.
int gfx_display_width();
int gfx_display_height();

// Fills the back buffer with black.
void gfx_clear_screen();
// Presents the back buffer, paces to the display's rate (SDL backend: 60 Hz
// in software, vertical sync in addition only on a 60 Hz screen; headless:
// no waiting, the optional clock step of headless_set_frame_step_ms), then
// drains the window events once (platform/input.h). sync is ignored (the game
// always passes kSyncDefault). Without an open display it only drains.
inline constexpr int kSyncDefault = -1;
void gfx_flip(int sync);

// ---- Drawing state ---------------------------------------------------------
// One state for all drawing, kept across frames and display reopen. At start:
// colour white, alpha 1, blend 3, rotation 0, scale (1, 1), no font.

inline constexpr int kBlendAlpha = 3;  // dst = src * a + dst * (1 - a)
inline constexpr int kBlendLight = 4;  // dst = src * a + dst (additive)

// Multiplies picture and glyph colours; the fill colour of rectangles. Each
// value is clamped to 0 ... 255.
void gfx_set_color(int r, int g, int b);
// Clamped to 0 ... 1 (NaN gives 0); drawn as round(alpha * 255).
void gfx_set_alpha(float alpha);
// 3 alpha blending, 4 additive light; any other value acts as 3.
void gfx_set_blend(int mode);
// Degrees, positive = clockwise on screen, about the picture's handle.
void gfx_set_rotation(float degrees);
// Scale about the handle; a negative factor mirrors.
void gfx_set_scale(float sx, float sy);

struct GfxState {
  int32_t r = 255, g = 255, b = 255;
  float alpha = 1.0f;  // clamped
  int32_t blend = kBlendAlpha;
  float rotation = 0.0f;
  float scaleX = 1.0f, scaleY = 1.0f;
};
// The current state (the current font: platform/font.h).
const GfxState& gfx_state();
// 8-bit alpha the renderer gets: round(alpha * 255).
int gfx_alpha8();

// ---- Primitives ------------------------------------------------------------

// A filled rectangle in the current colour, alpha and blend (rotation and
// scale are not applied). Pixel edges are rounded as floor(v + 0.5).
void gfx_draw_rect(float x, float y, float w, float h);

// gfx_draw_image and the pictures: platform/image.h. gfx_draw_text and
// gfx_text_width: platform/font.h.

// ---- Window and pointer ----------------------------------------------------

// Shows or hides the system pointer over the window; plain on/off state (no
// counter), kept across display reopen. Visible at start.
void sys_show_mouse();
void sys_hide_mouse();
// 1 while the pointer is shown.
int sys_mouse_shown();

// The focus test. sys_focus_window() is the open display's window handle
// (non-zero, a new one for every open; 0 while no display is open).
// sys_active_window() is the same handle while the window has the keyboard
// focus, else 0. A display counts as focused when it opens; focus changes
// come with the event drain.
intptr_t sys_focus_window();
intptr_t sys_active_window();
