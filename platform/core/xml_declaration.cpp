/*
 * Reads the XML declaration at the start of a text with Reader, a cursor over a string_view that
 * moves only past what matches. xml_declaration checks for "<?xml" and a blank, then asks Reader
 * for version, an optional encoding and an optional standalone, in that order, and finally "?>".
 * Reader works on the text after "<?xml", so its positions get 5 added back. Any failure returns
 * at once, with present possibly set but wellFormed false.
 */
#include "platform/core/xml_declaration.h"

namespace {

bool blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool digit(char c) { return c >= '0' && c <= '9'; }

class Reader {
public:
  explicit Reader(std::string_view text) : text_(text) {}

  size_t at() const { return i_; }
  bool blanks() {
    const size_t from = i_;
    while (i_ < text_.size() && blank(text_[i_])) ++i_;
    return i_ > from;
  }
  bool eat(std::string_view word) {
    // A failed match leaves i_ where it was.
    if (!text_.substr(i_).starts_with(word)) return false;
    i_ += word.size();
    return true;
  }
  // `name` S? '=' S? and a quoted value whose characters `accept` takes,
  // given each character and its place in the value.
  template <class Accept>
  bool pseudoAttribute(std::string_view name, Accept accept, std::string_view& value) {
    if (!eat(name)) return false;
    blanks();
    if (!eat("=")) return false;
    blanks();
    // The value opens with ' or ", and only that same quote closes it.
    if (i_ >= text_.size() || (text_[i_] != '"' && text_[i_] != '\'')) return false;
    const char quote = text_[i_++];
    const size_t from = i_;
    while (i_ < text_.size() && text_[i_] != quote) {
      // For "1.0", accept sees '1' at 0, '.' at 1 and '0' at 2.
      if (!accept(text_[i_], i_ - from)) return false;
      ++i_;
    }
    if (i_ >= text_.size()) return false;
    value = text_.substr(from, i_ - from);
    ++i_;
    return true;
  }

private:
  std::string_view text_;
  size_t i_ = 0;
};

}  // namespace

TxmlDeclaration xml_declaration(std::string_view text) {
  TxmlDeclaration declaration;
  // Six characters at least, so that text[5] exists.
  if (text.size() < 6 || !text.starts_with("<?xml") || !blank(text[5])) return declaration;
  declaration.present = true;
  Reader reader(text.substr(5));
  std::string_view value;
  reader.blanks();
  // The parser takes a digit, a point and any digits as a version.
  const auto version = [](char c, size_t at) { return at == 1 ? c == '.' : digit(c); };
  // The size check refuses "1"; "10" already fails, as place 1 needs '.'.
  if (!reader.pseudoAttribute("version", version, value) || value.size() < 2) return declaration;
  // Encoding and standalone each need a blank before them.
  bool blank = reader.blanks();
  const auto encodingName = [](char c, size_t at) {
    return letter(c) || (at > 0 && (digit(c) || c == '.' || c == '_' || c == '-'));
  };
  if (blank && reader.pseudoAttribute("encoding", encodingName, value)) {
    if (value.empty()) return declaration;
    declaration.encoding = value;
    // Just past the closing quote, counted in the whole text.
    declaration.encodingEnd = 5 + reader.at();
    blank = reader.blanks();
  }
  const auto yesOrNo = [](char c, size_t) { return letter(c); };
  if (blank && reader.pseudoAttribute("standalone", yesOrNo, value)) {
    if (value != "yes" && value != "no") return declaration;
    reader.blanks();
  }
  if (!reader.eat("?>")) return declaration;
  declaration.wellFormed = true;
  declaration.end = 5 + reader.at();
  return declaration;
}
