// The level reader: a level file read into a level; what it takes keeps its
// counts and its records together.

#include <filesystem>

#include "fuzz_support.h"
#include "fuzz_target.h"
#include "platform/files.h"
#include "platform/log.h"
#include "scene/level.h"

// Writes each input to levels/fuzz.xml inside the temporary folder, which becomes the game folder,
// and checks that a fully read level's counters equal the sizes of their record vectors.
FUZZ_TARGET(level) {
  // Silencing output and creating the levels folder happen once per process; the level file itself
  // is rewritten on every input.
  static const bool ready = [] {
    io_set_print_capture([](const std::string&) {});
    std::filesystem::create_directories(fuzz_folder() + "/levels");
    return true;
  }();
  (void)ready;
  io_set_game_folder(fuzz_folder());
  fuzz_write_file("levels/fuzz.xml", std::string_view(reinterpret_cast<const char*>(data), size));
  TLevel level;
  // Inputs the reader refuses end the run with no checks.
  if (level.parseDoc("fuzz.xml") != kLevelRead) return 0;
  fuzz_check(level.numberOfHO == static_cast<int32_t>(level.ho.size()) &&
                 level.numberOfQO == static_cast<int32_t>(level.qo.size()) &&
                 level.numberOfSceneAnims == static_cast<int32_t>(level.sceneAnim.size()) &&
                 level.numberOfSceneAnims2 == static_cast<int32_t>(level.sceneAnim2.size()) &&
                 level.numberOfPoi == static_cast<int32_t>(level.scenePoi.size()) &&
                 level.numberOfHotspots == static_cast<int32_t>(level.sceneHotspot.size()) &&
                 level.numberOfHOspots == static_cast<int32_t>(level.sceneHOspot.size()),
             "record counts match the records");
  // The kMaxRecordsPerKind bound is asserted here against numberOfHO.
  fuzz_check(level.numberOfHO <= kMaxRecordsPerKind, "records per kind are limited");
  return 0;
}
