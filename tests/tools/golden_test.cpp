// The golden-trace comparison: the first differing line with its section and
// both lines, the ends of either text, and the rewrite.

#include <gtest/gtest.h>

#include "support/golden.h"
#include "support/temp_dir.h"

namespace {

// The fixture has two sections, each opened by a line starting "== " with one line under it. Every
// mismatch case below edits a copy of it.
constexpr const char* kFixture = "== row 1 start\nsound a.ogg\n== row 2 key\nhotspot[3].isActive 1 -> 0\n";

struct Mismatch {
  const char* what;
  const char* produced;
  // These are substrings that must all appear in the message. The rest of its wording is left
  // free.
  std::vector<std::string> reported;
};

TEST(GoldenCompare, ReportsTheFirstDifferingLineWithItsSectionAndBothLines) {
  TempDir dir;
  dir.write("trace.txt", kFixture);
  const Mismatch cases[] = {
      {"a changed line",
       "== row 1 start\nsound a.ogg\n== row 2 key\nhotspot[3].isActive 1 -> 1\n",
       {"line 4 ", "section: row 2 key", "fixture:  \"hotspot[3].isActive 1 -> 0\"",
        "produced: \"hotspot[3].isActive 1 -> 1\""}},
      {"a changed section line", "== row 1 start\nsound a.ogg\n== row 2 door\nhotspot[3].isActive 1 -> 0\n",
       {"line 3 ", "fixture:  \"== row 2 key\"", "produced: \"== row 2 door\""}},
      {"a line before the first section", "sound b.ogg\n",
       {"line 1 ", "(before the first section)", "produced: \"sound b.ogg\""}},
      {"an extra line", "== row 1 start\nsound a.ogg\n== row 2 key\nhotspot[3].isActive 1 -> 0\nfade 2\n",
       {"line 5 ", "section: row 2 key", "fixture:  (end of text)", "produced: \"fade 2\"", "4 lines in the fixture, 5 produced"}},
      {"a missing line", "== row 1 start\nsound a.ogg\n",
       {"line 3 ", "section: row 1 start", "fixture:  \"== row 2 key\"", "produced: (end of text)"}},
      {"the last newline", "== row 1 start\nsound a.ogg\n== row 2 key\nhotspot[3].isActive 1 -> 0",
       {"final newline"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // With false the fixture is only compared. The rewrite runs below pass true.
    const auto result = matches_golden_file(dir.file("trace.txt"), c.produced, false);
    ASSERT_FALSE(result);
    const std::string message = result.message();
    // Every failure names the fixture's path and the script that rewrites it.
    EXPECT_NE(message.find(dir.file("trace.txt")), std::string::npos) << message;
    EXPECT_NE(message.find("tools/rewrite_golden.sh"), std::string::npos) << message;
    for (const auto& part : c.reported) EXPECT_NE(message.find(part), std::string::npos) << part << " in\n" << message;
  }
  // The unedited text passes, so each case above fails only because of its own edit.
  EXPECT_TRUE(matches_golden_file(dir.file("trace.txt"), kFixture, false));
}

TEST(GoldenCompare, AMissingFixtureFailsAndTheRewriteWritesIt) {
  TempDir dir;
  const std::string path = dir.file("screens/menu/main.txt");
  // Neither the fixture nor its "screens/menu" folders exist yet.
  const auto missing = matches_golden_file(path, kFixture, false);
  ASSERT_FALSE(missing);
  EXPECT_NE(std::string(missing.message()).find("missing"), std::string::npos) << missing.message();

  // With rewrite on, the missing fixture and its folders are written and the call passes. A plain
  // comparison afterwards then passes too.
  EXPECT_TRUE(matches_golden_file(path, kFixture, true));
  EXPECT_EQ(dir.read("screens/menu/main.txt"), kFixture);
  EXPECT_TRUE(matches_golden_file(path, kFixture, false));
  // Rewrite also replaces an existing fixture whose text differs.
  EXPECT_TRUE(matches_golden_file(path, "other\n", true));
  EXPECT_EQ(dir.read("screens/menu/main.txt"), "other\n");
}

}  // namespace
