/*
 * Builds the message shown when a location cannot load, ending with its level file's name.
 */
#include "shell/location_not_loaded.h"

#include "scene/level.h"

namespace {
constexpr const char* kLocationNotLoadedText = "Der Ort konnte nicht geladen werden: ";
}  // namespace

std::string locationNotLoadedText(int32_t id) { return kLocationNotLoadedText + levelFileOnDisk(id); }
