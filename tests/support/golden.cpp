/*
 * Compares a produced trace with its golden fixture byte for byte, or writes the fixture instead
 * when GLIMMER_REWRITE_GOLDEN is "1". On a mismatch both texts are split into lines and the first
 * differing line is found. The failure then names that line's number, the section heading above it
 * in the produced text, both lines and the two line counts. matches_golden adds the fixture folder
 * and refuses to compare outside tests whose suite or name holds "Golden", because the rewrite
 * script only runs those.
 */
#include "support/golden.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

#include "support/fixture_files.h"

namespace {

constexpr const char* kRewriteVariable = "GLIMMER_REWRITE_GOLDEN";
constexpr const char* kRewriteCommand = "bash tools/rewrite_golden.sh";
constexpr const char* kGoldenNameMark = "Golden";

// The text's lines without their newlines; a last line without a newline
// counts as a line.
std::vector<std::string_view> split_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  // A trailing newline adds no empty line: "a\nb\n" and "a\nb" both give {"a", "b"}, and "" gives
  // no lines.
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// The label of the last section line before line `index` (or at it), or
// "(before the first section)".
std::string section_of(const std::vector<std::string_view>& lines, size_t index) {
  const std::string_view mark = kGoldenSection;
  // Counts down from index to 0 without unsigned wrap-around. index may equal lines.size() when
  // the produced text ended first, hence the bounds check.
  for (size_t i = index + 1; i-- > 0;) {
    if (i < lines.size() && lines[i].substr(0, mark.size()) == mark) return std::string(lines[i].substr(mark.size()));
  }
  return "(before the first section)";
}

// A line past the end of a text shows as "(end of text)".
std::string shown(const std::vector<std::string_view>& lines, size_t index) {
  return index < lines.size() ? "\"" + std::string(lines[index]) + "\"" : "(end of text)";
}

bool read_file(const std::string& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

}  // namespace

bool golden_rewrite_mode() {
  const char* value = std::getenv(kRewriteVariable);
  return value && std::string_view(value) == "1";
}

::testing::AssertionResult matches_golden_file(const std::string& path, const std::string& produced, bool rewrite) {
  // In rewrite mode the old fixture is never read, and the result is success once the bytes are
  // flushed.
  if (rewrite) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(produced.data(), static_cast<std::streamsize>(produced.size()));
    if (!out.flush()) return ::testing::AssertionFailure() << "cannot write the golden fixture " << path;
    return ::testing::AssertionSuccess();
  }
  std::string expected;
  if (!read_file(path, expected)) {
    return ::testing::AssertionFailure() << "golden fixture " << path << " is missing; write it with "
                                         << kRewriteCommand;
  }
  if (expected == produced) return ::testing::AssertionSuccess();
  const auto want = split_lines(expected);
  const auto got = split_lines(produced);
  size_t line = 0;
  while (line < want.size() && line < got.size() && want[line] == got[line]) ++line;
  auto failure = ::testing::AssertionFailure();
  failure << "golden fixture " << path;
  // Equal lines with unequal bytes can only mean the texts differ in the trailing newline, by the
  // split rule above.
  if (line == want.size() && line == got.size()) {
    failure << " differs only in its final newline";
  } else {
    // section_of reads the produced lines, so the label is the section the new output was in at
    // that point.
    failure << " differs at line " << line + 1 << " in section: " << section_of(got, line) << "\n"
            << "  fixture:  " << shown(want, line) << "\n"
            << "  produced: " << shown(got, line);
  }
  failure << "\n(" << want.size() << " lines in the fixture, " << got.size()
          << " produced; after an intended change: " << kRewriteCommand << ")";
  return failure;
}

::testing::AssertionResult matches_golden(const std::string& name, const std::string& produced) {
  // With no running test the info is null, and the call fails as it does for a wrong name.
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const bool named = test && (std::string_view(test->test_suite_name()).find(kGoldenNameMark) != std::string_view::npos ||
                              std::string_view(test->name()).find(kGoldenNameMark) != std::string_view::npos);
  if (!named) {
    return ::testing::AssertionFailure() << "golden fixture " << name << " compared outside a test named \""
                                         << kGoldenNameMark << "\": " << kRewriteCommand << " would not reach it";
  }
  // The rewrite mode is read from the environment on every call.
  return matches_golden_file(fixture_path("golden/" + name), produced, golden_rewrite_mode());
}
