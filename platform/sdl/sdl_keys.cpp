/*
 * Maps SDL key codes to the game's virtual-key codes: letters and digits by offset, a few named
 * keys through a table, any other key to 0.
 */
#include "platform/sdl/sdl_keys.h"

#include <SDL.h>

#include "platform/input.h"

namespace {
struct KeyRow {
  SDL_Keycode key;
  int32_t vk;
};

// The keys the game reads, apart from letters and digits.
constexpr KeyRow kKeyTable[] = {
    {SDLK_BACKSPACE, kVkBack},
    {SDLK_RETURN, kVkReturn},
    {SDLK_KP_ENTER, kVkReturn},
    {SDLK_ESCAPE, kVkEscape},
    {SDLK_SPACE, kVkSpace},
};
}  // namespace

int32_t sdl_key_to_vk(int32_t sdlKey) {
  // SDL letter codes run 'a'..'z', so SDLK_c gives 'A' + 2 = 'C'.
  if (sdlKey >= SDLK_a && sdlKey <= SDLK_z) return 'A' + (sdlKey - SDLK_a);
  if (sdlKey >= SDLK_0 && sdlKey <= SDLK_9) return '0' + (sdlKey - SDLK_0);
  for (const KeyRow& row : kKeyTable) {
    // Both Enter keys map to kVkReturn.
    if (row.key == sdlKey) return row.vk;
  }
  return 0;
}
