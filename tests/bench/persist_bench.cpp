// Saving and loading a late-game model, as the autosave does once a minute.
#include <benchmark/benchmark.h>

#include "logic/game_save.h"
#include "support/temp_dir.h"

namespace {

// Starts from a new game and fills it as late play would. Every scene is open and visited 3 times,
// every minigame is playable and every object is no longer alive. Every third inventory item is
// taken, and slot i/3 puts items 0 to 2 in slot 0. Flags cycle 0 to 6, every journal page is
// taken, objectives from 17 on are active, and the first 160 hints have status 1.
TGameLogic lateGame() {
  TGameLogic g;
  g.createNewGame();
  for (TLogicScene& s : g.logicScene) {
    s.sceneOpen = 1;
    s.sceneVisited = 3;
  }
  for (TLogicScene& m : g.logicMinigame) m.sceneMayBePlayed = 1;
  for (TLogicObjects& o : g.logicObject) o.isAlive = 0;
  for (int32_t i = 0; i < kNumberOfInventoryItems; ++i) {
    g.InvetoryObject[i].taken = i % 3 == 0;
    g.InvetoryObject[i].inventorySlot = i / 3;
  }
  for (int32_t i = 0; i < kNumberOfFlags; ++i) g.logicFlag[i] = i % 7;
  for (int32_t& piece : g.journalMazeItem) piece = 1;
  for (int32_t i = 0; i < kNumberOfJournalPages; ++i) {
    g.logicJournal[i].taken = 1;
    g.logicJournal[i].pageNumber = i;
  }
  for (int32_t i = 0; i < kNumberOfObjectives; ++i) g.logicObjective[i].isActive = i >= 17;
  for (int32_t i = 0; i < 160; ++i) g.logicHint[i].status = 1;
  g.currentSceneID = 79;
  g.previousScene = 39;
  g.journalPageCollected = 16;
  g.musicProgress = 2;
  return g;
}

// The model is built once outside the timed loop. bytes keeps the last text's size for the
// file_bytes counter.
void BM_SaveLateGameToText(benchmark::State& state) {
  const TGameLogic g = lateGame();
  size_t bytes = 0;
  for (auto _ : state) {
    std::string text = gameLogicToSaveText(g);
    bytes = text.size();
    benchmark::DoNotOptimize(text);
  }
  state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveLateGameToText)->Unit(benchmark::kMillisecond);

// The save text is produced once, so the loop times only the parsing. A load without a model marks
// the run as an error, with the load's reason.
void BM_LoadLateGameFromText(benchmark::State& state) {
  const std::string text = gameLogicToSaveText(lateGame());
  for (auto _ : state) {
    TGameLoadResult result = gameLogicFromSaveBytes(text);
    if (!result.model) state.SkipWithError(result.reason.c_str());
    benchmark::DoNotOptimize(result);
  }
  state.counters["file_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_LoadLateGameFromText)->Unit(benchmark::kMillisecond);

// The whole autosave: the text, a temporary file flushed to disk, the rename.
void BM_SaveLateGameToFile(benchmark::State& state) {
  // Each iteration saves to the same path, so every save after the first replaces the previous
  // file.
  const TGameLogic g = lateGame();
  TempDir dir;
  const std::string path = dir.file("saveBench.bmo");
  for (auto _ : state) {
    std::string error;
    if (!saveGameLogicFile(g, path, &error)) state.SkipWithError(error.c_str());
  }
}
BENCHMARK(BM_SaveLateGameToFile)->Unit(benchmark::kMillisecond);

void BM_LoadLateGameFromFile(benchmark::State& state) {
  TempDir dir;
  const std::string path = dir.file("saveBench.bmo");
  // The file is written once before timing, with no error text wanted, so the loop measures only
  // the load.
  saveGameLogicFile(lateGame(), path, nullptr);
  for (auto _ : state) {
    TGameLoadResult result = loadGameLogicFile(path);
    if (!result.model) state.SkipWithError(result.reason.c_str());
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_LoadLateGameFromFile)->Unit(benchmark::kMillisecond);

}  // namespace
