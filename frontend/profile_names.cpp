#include "frontend/profile_names.h"

#include "platform/text.h"

bool isProfileLetter(int codePoint) {
  return (codePoint >= 'a' && codePoint <= 'z') || (codePoint >= 'A' && codePoint <= 'Z');
}

bool isProfileName(std::string_view name) {
  if (name.empty() || name.size() > kMaxProfileNameLength) return false;
  for (const char c : name)
    if (c != ' ' && !isProfileLetter(static_cast<unsigned char>(c))) return false;
  return true;
}

bool sameProfileName(std::string_view a, std::string_view b) { return txt_equals_ignore_case(a, b); }

ProfileListRead readProfileList(std::string_view bytes) {
  ProfileListRead read;
  std::vector<std::string> lines = txt_split(bytes, "\n");
  // Sound: a last line without LF is a name too (an editor may leave it so);
  // an empty piece after the last LF is no line.
  if (lines.back().empty()) lines.pop_back();
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string name = lines[i];
    // Sound: only a CR is cut, so a list with LF line ends keeps every
    // name whole (cutting any last character renamed "Anna" to "Ann").
    if (!name.empty() && name.back() == '\r') name.pop_back();
    // Sound: a line that is no name the game could have made ("/", "..",
    // control characters, too long) never becomes a file name.
    if (isProfileName(name))
      read.names.push_back(name);
    else
      read.skippedLines.push_back(static_cast<int>(i + 1));
  }
  return read;
}

std::string profileListText(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += name + "\r\n";
  return text;
}
