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

namespace {
// One line of the list: where it starts, where the next begins, and its text
// without the LF and the CR before it.
struct ListLine {
  size_t start;
  size_t next;
  std::string name;
};

std::vector<ListLine> listLines(std::string_view bytes) {
  std::vector<ListLine> lines;
  // Sound: a last line without LF is a name too (an editor may leave it so);
  // an empty piece after the last LF is no line.
  for (size_t start = 0; start < bytes.size();) {
    const size_t lineFeed = bytes.find('\n', start);
    const size_t end = lineFeed == std::string_view::npos ? bytes.size() : lineFeed;
    std::string name(bytes.substr(start, end - start));
    // Sound: only a CR is cut, so a list with LF line ends keeps every
    // name whole (cutting any last character renamed "Anna" to "Ann").
    if (!name.empty() && name.back() == '\r') name.pop_back();
    const size_t next = lineFeed == std::string_view::npos ? bytes.size() : lineFeed + 1;
    lines.push_back({start, next, std::move(name)});
    start = next;
  }
  return lines;
}
}  // namespace

ProfileListRead readProfileList(std::string_view bytes) {
  ProfileListRead read;
  const std::vector<ListLine> lines = listLines(bytes);
  for (size_t i = 0; i < lines.size(); ++i) {
    // Sound: a line that is no name the game could have made ("/", "..",
    // control characters, too long) never becomes a file name.
    if (isProfileName(lines[i].name))
      read.names.push_back(lines[i].name);
    else
      read.skippedLines.push_back(static_cast<int>(i + 1));
  }
  return read;
}

std::string profileListWithout(std::string_view bytes, size_t nameIndex) {
  size_t names = 0;
  for (const ListLine& line : listLines(bytes)) {
    if (!isProfileName(line.name)) continue;
    if (names++ != nameIndex) continue;
    std::string left(bytes.substr(0, line.start));
    left += bytes.substr(line.next);
    return left;
  }
  return std::string(bytes);
}

std::string profileListText(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += name + "\r\n";
  return text;
}
