// Replays the committed fuzz corpus as ordinary tests: FuzzCorpus.<target>
// runs every file of tests/fuzz/corpus/<target>/ and every damaged fixture
// tests/fixtures/damaged/<target>_* through that target. A finding ends the
// program (abort or a sanitizer report) after naming its input.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz_target.h"

namespace {

namespace fs = std::filesystem;

// Collects the corpus folder's regular files, when that folder exists, and the damaged fixtures
// whose names start with the target and an underscore. The result is sorted by path so the order
// of the replay does not depend on the directory listing.
std::vector<fs::path> inputsOf(const std::string& target) {
  std::vector<fs::path> inputs;
  const fs::path corpus = fs::path(GLIMMER_SOURCE_DIR) / "tests/fuzz/corpus" / target;
  if (fs::is_directory(corpus))
    for (const auto& entry : fs::directory_iterator(corpus))
      if (entry.is_regular_file()) inputs.push_back(entry.path());
  const fs::path damaged = fs::path(GLIMMER_SOURCE_DIR) / "tests/fixtures/damaged";
  // The fixtures folder is not tested for existence as the corpus folder is: directory_iterator
  // throws when it cannot be opened.
  for (const auto& entry : fs::directory_iterator(damaged))
    if (entry.is_regular_file() && entry.path().filename().string().starts_with(target + "_"))
      inputs.push_back(entry.path());
  std::sort(inputs.begin(), inputs.end());
  return inputs;
}

class CorpusReplay : public ::testing::Test {
public:
  CorpusReplay(std::string target, FuzzFunction function) : target_(std::move(target)), function_(function) {}
  void TestBody() override {
    const std::vector<fs::path> inputs = inputsOf(target_);
    // A target with neither corpus files nor fixtures fails instead of passing with nothing run.
    ASSERT_FALSE(inputs.empty()) << "no corpus for " << target_;
    for (const fs::path& input : inputs) {
      std::ifstream in(input, std::ios::binary);
      ASSERT_TRUE(in) << input;
      const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      // The name is printed before the target runs, because an abort or sanitizer report gives no
      // chance to print afterwards.
      std::fprintf(stderr, "%s\n", input.filename().c_str());
      EXPECT_EQ(function_(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 0) << input;
    }
  }

private:
  std::string target_;
  FuzzFunction function_;
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // One test is registered at run time for each entry of fuzz_targets(). The factory captures
  // copies of the name and function, so each test keeps its own after the loop moves on.
  for (const auto& [name, function] : fuzz_targets()) {
    ::testing::RegisterTest("FuzzCorpus", name.c_str(), nullptr, nullptr, __FILE__, __LINE__,
                            [name = name, function = function]() -> ::testing::Test* {
                              return new CorpusReplay(name, function);
                            });
  }
  return RUN_ALL_TESTS();
}
