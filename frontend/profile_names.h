#pragma once
// Which names a profile may have, and the profile list file's text.
//
// A profile name becomes part of a file name ("save" + name + ".bmo" in the
// per-user folder), so only names of the letters a-z, A-Z and blanks, 1 to 10
// characters, are ever made current: typed or read from the list file.

#include <string>
#include <string_view>
#include <vector>

inline constexpr int kMaxProfileNameLength = 10;
// The largest list file read; a larger one cannot be read.
inline constexpr int kProfileListMaxFileBytes = 64 * 1024;

// A letter the name entry takes: a-z or A-Z (ASCII only).
bool isProfileLetter(int codePoint);
// 1 to 10 characters, each a letter or a blank.
bool isProfileName(std::string_view name);
// Two names that lead to the same save file: equal ignoring ASCII case.
bool sameProfileName(std::string_view a, std::string_view b);

struct ProfileListRead {
  std::vector<std::string> names;  // the valid names, in file order
  std::vector<int> skippedLines;   // 1-based numbers of lines that are no valid name
};
// The names of a list file's bytes: one per line, the line ending in LF with
// the CR before it cut; a last line without LF counts too.
ProfileListRead readProfileList(std::string_view bytes);
// The list's bytes without the line (and its line end) of the name at
// `nameIndex` of readProfileList's names; every other byte stays as it was,
// the lines skipped as no name too. Unchanged when there is no such name.
std::string profileListWithout(std::string_view bytes, size_t nameIndex);
// Each name followed by CR LF.
std::string profileListText(const std::vector<std::string>& names);
