// The generator run again: the same bytes every time, and refusals of what
// it cannot do.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "game_folder_files.h"
#include "support/temp_dir.h"

namespace {

// Runs the generator with its output streams thrown away and returns the raw std::system status,
// which the tests only compare with 0 or not 0.
int run_gendata(const std::string& arguments) {
  const std::string command = std::string("\"") + GENDATA_PROGRAM + "\" " + arguments + " > /dev/null 2>&1";
  return std::system(command.c_str());
}

// The exit status of a run, with what it printed on standard error.
int run_gendata(const std::string& arguments, const TempDir& dir, std::string& errors) {
  // Standard error goes to the file "errors" inside dir, so it can be read back once the run ends.
  // Standard output is discarded.
  const std::string command =
      std::string("\"") + GENDATA_PROGRAM + "\" " + arguments + " > /dev/null 2> \"" + dir.file("errors") + "\"";
  const int status = std::system(command.c_str());
  errors = dir.read("errors");
  // A run that did not exit normally, for example one killed by a signal, gives -1, so it can
  // never equal the expected statuses 0, 1 or 2.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(Gendata, WritesTheSameFolderAgain) {
  TempDir dir;
  // GENDATA_FONT is a string literal joined to its neighbours at compile time. A fresh run's
  // MANIFEST must equal the game folder's MANIFEST byte for byte.
  ASSERT_EQ(run_gendata("--out \"" + dir.path().string() + "\" --font \"" GENDATA_FONT "\""), 0);
  EXPECT_EQ(dir.read("MANIFEST"), read_game_file("MANIFEST"));
}

TEST(Gendata, RefusesIncompleteOrUnknownOptions) {
  TempDir dir;
  const std::string out = "--out \"" + dir.path().string() + "\"";
  // The runs here lack --font, name a font file that does not exist, or add an unknown option.
  // Each must fail, and none may leave a MANIFEST with any contents.
  EXPECT_NE(run_gendata(out), 0);
  EXPECT_NE(run_gendata(out + " --font \"" + dir.file("no-such-font.ttf") + "\""), 0);
  EXPECT_NE(run_gendata(out + " --font \"" GENDATA_FONT "\" --colour red"), 0);
  EXPECT_EQ(dir.read("MANIFEST"), "");
}

// The font's letters are scaled in its header: a file without one is refused.
TEST(Gendata, RefusesAFontFileWithoutAFontHeader) {
  TempDir dir;
  std::ifstream in(GENDATA_FONT, std::ios::binary);
  const std::string font((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // More than 100 bytes makes the 40-byte prefix below a real cut, not the whole file.
  ASSERT_GT(font.size(), 100u);
  const std::pair<const char*, std::string> cases[] = {
      {"text", "not a font at all\n"},
      {"cut in its table directory", font.substr(0, 40)},
  };
  for (const auto& [what, bytes] : cases) {
    dir.write("font.ttf", bytes);
    std::string errors;
    // The output goes to a "game" folder below dir, so the check after the run shows the refused
    // font left no manifest there. A font refusal exits with 1, an option error with 2.
    EXPECT_EQ(run_gendata("--out \"" + dir.path().string() + "/game\" --font \"" + dir.file("font.ttf") + "\"", dir,
                          errors),
              1)
        << what;
    // rfind(prefix, 0) == 0 is a starts-with test.
    EXPECT_EQ(errors.rfind("gendata: the font ", 0), 0u) << what << ": " << errors;
    EXPECT_EQ(dir.read("game/MANIFEST"), "") << what;
  }
}

TEST(Gendata, ABadNumberOfMusicSecondsIsAClearErrorWithStatusTwo) {
  TempDir dir;
  const std::string options = "--out \"" + dir.path().string() + "/game\" --font \"" GENDATA_FONT "\" --music-seconds ";
  // The values cover letters, trailing junk, zero, a negative number, one far too large for a
  // 32-bit int, and 3601, one past the limit.
  for (const char* value : {"abc", "12x", "0", "-3", "99999999999", "3601"}) {
    std::string errors;
    EXPECT_EQ(run_gendata(options + "\"" + value + "\"", dir, errors), 2) << value;
    EXPECT_EQ(errors, std::string("gendata: --music-seconds takes a whole number from 1 to 3600, not \"") + value +
                          "\"\n")
        << value;
  }
  std::string errors;
  // --font as the last argument, with no value after it, is also an option error with status 2.
  EXPECT_EQ(run_gendata("--out \"" + dir.path().string() + "/game\" --font", dir, errors), 2);
  EXPECT_NE(errors.find("--font needs a value"), std::string::npos) << errors;
  EXPECT_EQ(dir.read("game/MANIFEST"), "");
}
