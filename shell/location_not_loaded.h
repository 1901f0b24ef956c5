#pragma once
// Telling the player that a location could not be entered.

#include <cstdint>
#include <string>

// "Der Ort konnte nicht geladen werden: " and location `id`'s level file as
// the player finds it in the game folder (levelFileOnDisk, scene/level.h).
std::string locationNotLoadedText(int32_t id);
