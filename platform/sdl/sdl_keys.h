#pragma once
// SDL key codes to the game's Windows virtual-key codes.

#include <cstdint>

// The virtual-key code of an SDL key code; 0 for keys the game has no code for.
int32_t sdl_key_to_vk(int32_t sdlKey);
