// The generator run again: the same bytes every time, and refusals of what
// it cannot do.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game_folder_files.h"
#include "support/temp_dir.h"

namespace {

int run_gendata(const std::string& arguments) {
  const std::string command = std::string("\"") + GENDATA_PROGRAM + "\" " + arguments + " > /dev/null 2>&1";
  return std::system(command.c_str());
}

}  // namespace

TEST(Gendata, WritesTheSameFolderAgain) {
  TempDir dir;
  ASSERT_EQ(run_gendata("--out \"" + dir.path().string() + "\" --font \"" GENDATA_FONT "\""), 0);
  EXPECT_EQ(dir.read("MANIFEST"), read_game_file("MANIFEST"));
}

TEST(Gendata, RefusesIncompleteOrUnknownOptions) {
  TempDir dir;
  const std::string out = "--out \"" + dir.path().string() + "\"";
  EXPECT_NE(run_gendata(out), 0);
  EXPECT_NE(run_gendata(out + " --font \"" + dir.file("no-such-font.ttf") + "\""), 0);
  EXPECT_NE(run_gendata(out + " --font \"" GENDATA_FONT "\" --colour red"), 0);
  EXPECT_EQ(dir.read("MANIFEST"), "");
}
