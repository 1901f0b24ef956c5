// Preloaded into a program under measurement (LD_PRELOAD): writes a line
// "<event> <microseconds of the real-time clock> [detail]" to the file named
// by GLIMMER_TIMING_LOG for the SDL and minizip calls start-up goes through,
// and hands every call on unchanged:
//   loaded      every library is loaded, before the program's own start
//   audio       SDL_OpenAudioDevice returned (opened or not)
//   video       SDL's video has started (SDL_Init / SDL_InitSubSystem)
//   window      SDL_CreateWindow returned
//   renderer-ask / renderer   SDL_CreateRenderer called / returned
//   present     SDL_RenderPresent returned
//   pointer     SDL_ShowCursor(0 or 1)
//   entry       a zip entry was opened (its name): what the program decodes
// The program itself is not changed; the same file serves the game and the
// bare programs, so both are timed the same way.

#include <SDL.h>
#include <dlfcn.h>
#include <unzip.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace {

std::mutex& lock() {
  static std::mutex m;
  return m;
}

std::FILE* logFile() {
  static std::FILE* f = [] {
    const char* path = std::getenv("GLIMMER_TIMING_LOG");
    return path ? std::fopen(path, "a") : nullptr;
  }();
  return f;
}

void note(const char* event, const char* detail = nullptr) {
  const auto us = std::chrono::duration_cast<std::chrono::microseconds>(
                      std::chrono::system_clock::now().time_since_epoch())
                      .count();
  const std::lock_guard<std::mutex> guard(lock());
  std::FILE* f = logFile();
  if (!f) return;
  std::fprintf(f, "%s %lld%s%s\n", event, static_cast<long long>(us), detail ? " " : "", detail ? detail : "");
  std::fflush(f);
}

template <class Fn>
Fn next(const char* name) {
  return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name));
}

}  // namespace

__attribute__((constructor)) static void noteLoaded() { note("loaded"); }

extern "C" {

int SDL_Init(Uint32 flags) {
  static const auto real = next<int (*)(Uint32)>("SDL_Init");
  const int r = real(flags);
  if (r == 0 && (flags & SDL_INIT_VIDEO)) note("video");
  return r;
}

int SDL_InitSubSystem(Uint32 flags) {
  static const auto real = next<int (*)(Uint32)>("SDL_InitSubSystem");
  const int r = real(flags);
  if (r == 0 && (flags & SDL_INIT_VIDEO)) note("video");
  return r;
}

SDL_AudioDeviceID SDL_OpenAudioDevice(const char* device, int capture, const SDL_AudioSpec* desired,
                                      SDL_AudioSpec* obtained, int allowed) {
  static const auto real = next<SDL_AudioDeviceID (*)(const char*, int, const SDL_AudioSpec*, SDL_AudioSpec*, int)>(
      "SDL_OpenAudioDevice");
  const SDL_AudioDeviceID id = real(device, capture, desired, obtained, allowed);
  note("audio");
  return id;
}

SDL_Window* SDL_CreateWindow(const char* title, int x, int y, int w, int h, Uint32 flags) {
  static const auto real = next<SDL_Window* (*)(const char*, int, int, int, int, Uint32)>("SDL_CreateWindow");
  SDL_Window* window = real(title, x, y, w, h, flags);
  note("window");
  return window;
}

SDL_Renderer* SDL_CreateRenderer(SDL_Window* window, int index, Uint32 flags) {
  static const auto real = next<SDL_Renderer* (*)(SDL_Window*, int, Uint32)>("SDL_CreateRenderer");
  note("renderer-ask");
  SDL_Renderer* renderer = real(window, index, flags);
  note("renderer");
  return renderer;
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
  static const auto real = next<void (*)(SDL_Renderer*)>("SDL_RenderPresent");
  real(renderer);
  note("present");
}

int SDL_ShowCursor(int toggle) {
  static const auto real = next<int (*)(int)>("SDL_ShowCursor");
  if (toggle == SDL_ENABLE || toggle == SDL_DISABLE) note("pointer", toggle == SDL_ENABLE ? "1" : "0");
  return real(toggle);
}

int unzOpenCurrentFile(unzFile file) {
  static const auto real = next<int (*)(unzFile)>("unzOpenCurrentFile");
  const int r = real(file);
  char name[512] = {};
  unz_file_info info{};
  if (r == UNZ_OK && unzGetCurrentFileInfo(file, &info, name, sizeof name - 1, nullptr, 0, nullptr, 0) == UNZ_OK)
    note("entry", name);
  return r;
}

}  // extern "C"
