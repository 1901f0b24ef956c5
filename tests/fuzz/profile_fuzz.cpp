// The profile list reader: every name it takes is one the game could have
// made, each line is either a name or skipped, a delete takes out one name
// and keeps every other line, and the list written from the names reads back
// as the same names with nothing skipped.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/profile_names.h"
#include "fuzz_support.h"
#include "fuzz_target.h"

FUZZ_TARGET(profile) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const ProfileListRead read = readProfileList(bytes);
  for (const std::string& name : read.names) fuzz_check(isProfileName(name), "a read name is a valid name");

  size_t lineFeeds = 0;
  for (const char c : bytes) lineFeeds += c == '\n' ? 1 : 0;
  const size_t lines = lineFeeds + (bytes.empty() || bytes.back() == '\n' ? 0 : 1);
  fuzz_check(read.names.size() + read.skippedLines.size() == lines, "each line is a name or skipped");
  for (size_t i = 0; i < read.skippedLines.size(); ++i) {
    fuzz_check(read.skippedLines[i] >= 1 && static_cast<size_t>(read.skippedLines[i]) <= lines,
               "a skipped line is a line of the file");
    fuzz_check(i == 0 || read.skippedLines[i] > read.skippedLines[i - 1], "skipped lines in file order");
  }

  for (size_t i = 0; i < read.names.size(); ++i) {
    const ProfileListRead left = readProfileList(profileListWithout(bytes, i));
    std::vector<std::string> expected = read.names;
    expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(i));
    fuzz_check(left.names == expected, "a delete takes out that one name");
    fuzz_check(left.skippedLines.size() == read.skippedLines.size(), "a delete keeps every skipped line");
  }

  const ProfileListRead again = readProfileList(profileListText(read.names));
  fuzz_check(again.skippedLines.empty(), "a written list has no line to skip");
  fuzz_check(again.names == read.names, "a written list reads back the same names");
  return 0;
}
