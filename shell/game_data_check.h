#pragma once
// Start-up's check that the game folder holds what every screen needs.

#include <cstdint>
#include <string>

// The text for the player when the game folder cannot be listed, or when its
// picture archive "graphics.zip" does not open as an archive (missing, of
// another kind, cut short): what is missing and where it was looked for.
// Empty when both are there. A damaged entry of a good archive is no reason
// here (the menu's loads find it).
std::string missingGameDataText();

// "Die Bilder konnten nicht geladen werden: " and the picture archive's path:
// the archive does not open, or pictures in it cannot be read.
std::string picturesNotLoadedText();

// "Der Ort konnte nicht geladen werden: " and location `id`'s level file as
// the player finds it in the game folder (levelFileOnDisk, scene/level.h).
std::string locationNotLoadedText(int32_t id);

// When missingGameDataText() is not empty: shows it in a message box (none
// without a display), writes it to standard error and ends the program with
// status 1. Else returns.
void requireGameData();
