#pragma once
// The hidden-object location the play benchmarks measure: a 1280x768
// background, 30 hidden objects, 8 quest objects with their sparkles and 4
// placed animations, entered through a new game on the headless software
// renderer, with the clock standing still so every frame draws the same.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "support/zip_writer.h"

inline constexpr int32_t kBenchLocation = 50;
inline constexpr int32_t kBenchHiddenObjects = 30;
inline constexpr int32_t kBenchQuestObjects = 8;
inline constexpr int32_t kBenchAnimations = 4;

// A picture with detail and alpha, as the game's pictures have.
std::string benchPng(int32_t w, int32_t h, uint32_t seed);

// The game folder: graphics.zip with the location's pictures (and `more`),
// the shared animation strips, the label backdrop and a font; location 0 to
// start in and the benchmark location.
struct PlayFolder {
  explicit PlayFolder(const std::vector<ZipEntry>& more = {});
  TempDir game;
  TempDir user;
};

// A game started and moved into the benchmark location, every quest object
// alive and its sparkle on; the clock stands still from then on.
void enterTheLocation(PlayFolder& folder);
void leaveTheGame();
// Under a fade: the cover half drawn; it is put back every frame.
void holdTheFade(bool fade);
// "budget": the share of the 16.7 ms frame at 60 frames per second.
void reportBudget(benchmark::State& state);
