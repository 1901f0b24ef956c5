// The save-file writer for screenshots run as a program: what it writes, the
// arguments it refuses before it writes anything, and a folder a game holds.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "logic/game_logic.h"
#include "logic/game_save.h"
#include "platform/folder_lock.h"
#include "support/temp_dir.h"

namespace {

constexpr const char* kUserFolder = "TesmarGames/Glimmerhold/";

// The exit status of a run on the per-user folder below `dir`, with what it
// printed on standard error.
int run_savegame(const std::string& arguments, const TempDir& dir, std::string& errors) {
  // XDG_DATA_HOME points into dir, so the writer's per-user folder is created as kUserFolder below
  // dir and never outside the test's temporary folder.
  const std::string command = "XDG_DATA_HOME=\"" + dir.path().string() + "\" \"" SAVEGAME_PROGRAM "\" " + arguments +
                              " > /dev/null 2> \"" + dir.file("errors") + "\"";
  const int status = std::system(command.c_str());
  errors = dir.read("errors");
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Savegame, WritesTheListAndASaveTheGameLoads) {
  // Registered before loadGameLogicFile reads back the save written below.
  registerLogicClasses();
  // The locations are the first, 36 (which the world test expects to be an adventure-back one) and
  // 85, the highest the writer accepts.
  for (const char* location : {"0", "36", "85"}) {
    SCOPED_TRACE(location);
    TempDir dir;
    std::string errors;
    // The arguments are the player name (quoted, so its blank stays inside one argument), the
    // location, then item numbers. The save is named "save" plus the name plus ".bmo", and
    // profiles.txt lines end in CRLF.
    ASSERT_EQ(run_savegame(std::string("\"Ab Cd\" ") + location + " 0 3 95", dir, errors), 0) << errors;
    EXPECT_EQ(dir.read(std::string(kUserFolder) + "profiles.txt"), "Ab Cd\r\n");
    const TGameLoadResult loaded = loadGameLogicFile(dir.file(std::string(kUserFolder) + "saveAb Cd.bmo"));
    ASSERT_TRUE(loaded.model) << loaded.reason;
    EXPECT_EQ(loaded.model->currentSceneID, std::stoi(location));
    // Only the listed items are marked taken. Item 4 stays untaken, and 95 is the highest item
    // number accepted.
    for (const int item : {0, 3, 95}) EXPECT_EQ(loaded.model->InvetoryObject[item].taken, 1) << item;
    EXPECT_EQ(loaded.model->InvetoryObject[4].taken, 0);
  }
}

TEST(Savegame, RefusesWhatTheGameCouldNotUseAndWritesNothing) {
  struct Case {
    const char* arguments;
    const char* message;
  };
  // Each message is checked as the start of standard error after the program's name and ": ".
  const char* const kName = "the player name must be 1 to 10 of the letters a-z, A-Z and blanks, not ";
  const char* const kLocation = "the location must be a whole number from 0 to 85, not ";
  const char* const kItem = "an item must be a whole number from 0 to 95, not ";
  const char* const kHidden =
      "the location must not be a hidden-object location (save the one it is entered from and go in), not ";
  // The names break the 1-to-10 letters-and-blanks rule: path characters, empty, eleven letters, a
  // byte outside a-z and A-Z. The locations are not numbers, negative, or 86, one past 85.
  // 4294967301 is 2^32 + 5, which would become 5 if cut to 32 bits. Items must be plain digits
  // from 0 to 95, so -5, 96, x and +3 are all refused.
  const Case cases[] = {
      {"../../evil 5", kName},
      {"'' 5", kName},
      {"Abcdefghijk 5", kName},
      {"'Zo\xEB' 5", kName},
      {"Anna abc", kLocation},
      {"Anna 12x", kLocation},
      {"Anna ''", kLocation},
      {"Anna -1", kLocation},
      {"Anna 86", kLocation},
      {"Anna 4294967301", kLocation},
      {"Anna 2", kHidden},
      {"Anna 21 3", kHidden},
      {"Anna 78", kHidden},
      {"Anna 4 -5", kItem},
      {"Anna 4 3 96", kItem},
      {"Anna 4 x", kItem},
      {"Anna 4 +3", kItem},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    TempDir dir;
    std::string errors;
    // Argument errors exit with 2, and the per-user folder is not even created.
    EXPECT_EQ(run_savegame(c.arguments, dir, errors), 2);
    EXPECT_EQ(errors.rfind(std::string("glimmerhold_savegame: ") + c.message, 0), 0u) << errors;
    EXPECT_FALSE(std::filesystem::exists(dir.file(kUserFolder)));
  }
}

// A running game holds its folder's lock (here this test process does):
// the writer changes nothing there until the game has ended.
TEST(Savegame, WritesNothingWhileAGameHoldsTheFolder) {
  TempDir dir;
  std::filesystem::create_directories(dir.file(kUserFolder));
  dir.write(std::string(kUserFolder) + "profiles.txt", "Bob\r\n");
  // This process takes the folder's lock as a running game would.
  ASSERT_EQ(io_lock_folder(dir.file(kUserFolder)), FolderLock::kHeld);
  std::string errors;
  // A held folder exits with 1, apart from the argument errors' 2. The message names the folder
  // without its trailing slash.
  EXPECT_EQ(run_savegame("Anna 4", dir, errors), 1);
  EXPECT_EQ(errors, "glimmerhold_savegame: a game is running on " + dir.file("TesmarGames/Glimmerhold") +
                        ", nothing written\n");
  EXPECT_EQ(dir.read(std::string(kUserFolder) + "profiles.txt"), "Bob\r\n");
  EXPECT_FALSE(std::filesystem::exists(dir.file(std::string(kUserFolder) + "saveAnna.bmo")));

  // Once the lock is released, the same run succeeds, and profiles.txt holds only the new name;
  // the earlier "Bob" line is gone.
  io_unlock_folder();
  EXPECT_EQ(run_savegame("Anna 4", dir, errors), 0) << errors;
  EXPECT_EQ(dir.read(std::string(kUserFolder) + "profiles.txt"), "Anna\r\n");
}

}  // namespace
