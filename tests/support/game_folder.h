#pragma once
// The generated game folder (the game_data target writes build/game/), which
// the tests on the real levels, pictures and sounds play on.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

// Whether the tests run on a CI machine (CI=true), where every test must run.
inline bool running_under_ci() {
  const char* value = std::getenv("CI");
  return value && std::string_view(value) == "true";
}

inline bool game_folder_written(const std::string& folder) {
  return std::filesystem::is_regular_file(folder + "/MANIFEST");
}

inline constexpr const char* kGameFolderMissing = "the game folder is written by the game_data target";

// Copies the generated game folder's data (every entry but the programs
// built into it) into `folder`, a test's own game folder, so that the test
// may damage the copy.
inline void copy_game_folder(const std::string& folder) {
  namespace fs = std::filesystem;
  for (const fs::directory_entry& entry : fs::directory_iterator(GLIMMER_GAME_DIR)) {
    const bool program = entry.is_regular_file() && (entry.status().permissions() & fs::perms::owner_exec) != fs::perms::none;
    if (!program)
      fs::copy(entry.path(), fs::path(folder) / entry.path().filename(),
               fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  }
}

// In SetUp or a test body: without the game folder GLIMMER_GAME_DIR the test
// skips itself, and under CI=true it fails instead.
#define REQUIRE_GAME_FOLDER()                                  \
  do {                                                         \
    if (!game_folder_written(GLIMMER_GAME_DIR)) {              \
      if (running_under_ci()) FAIL() << kGameFolderMissing;    \
      GTEST_SKIP() << kGameFolderMissing;                      \
    }                                                          \
  } while (false)
