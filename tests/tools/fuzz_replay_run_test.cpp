// The fuzz corpus replay run as a program: the folder its targets write
// their inputs to goes when the program ends.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace {

TEST(FuzzReplayRun, LeavesNothingInTheTemporaryFolder) {
  const TempDir temp;
  const std::string output = temp.file("output");
  const std::string command = "TMPDIR=\"" + temp.path().string() +
                              "\" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \"" FUZZ_REPLAY_PROGRAM
                              "\" --gtest_filter=FuzzCorpus.level:FuzzCorpus.settings:FuzzCorpus.zip > \"" +
                              output + "\" 2>&1";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << temp.read("output");
  std::filesystem::remove(output);
  for (const auto& left : std::filesystem::directory_iterator(temp.path())) ADD_FAILURE() << left.path();
}

}  // namespace
