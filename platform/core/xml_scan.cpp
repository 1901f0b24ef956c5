#include "platform/core/xml_scan.h"

#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/core/xml_declaration.h"

namespace {

// The parser refuses a longer name or name token.
constexpr size_t kMaxNameBytes = 50000;
// The parser refuses content models nested deeper.
constexpr size_t kMaxModelDepth = 128;

bool blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// XML 1.0 (fifth edition), as the parser has them.
bool nameStart(char32_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || (c >= 0xC0 && c <= 0xD6) ||
         (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF) || (c >= 0x370 && c <= 0x37D) ||
         (c >= 0x37F && c <= 0x1FFF) || (c >= 0x200C && c <= 0x200D) || (c >= 0x2070 && c <= 0x218F) ||
         (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFDCF) ||
         (c >= 0xFDF0 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0xEFFFF);
}
bool nameChar(char32_t c) {
  return nameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == 0xB7 || (c >= 0x300 && c <= 0x36F) ||
         (c >= 0x203F && c <= 0x2040);
}
bool pubidChar(char c) {
  static constexpr std::string_view kMarks = " \r\n-'()+,./:=?;!*#@$_%";
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         kMarks.find(c) != std::string_view::npos;
}
bool anyChar(char) { return true; }
bool notLt(char c) { return c != '<'; }

// The text up to its first NUL, where the parser stops reading; false where
// it holds bytes that are no UTF-8 or a character XML does not allow.
bool validCharacters(std::string_view& text) {
  for (size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      if (byte == 0) {
        text = text.substr(0, i);
        return true;
      }
      if (byte < 0x20 && !blank(static_cast<char>(byte))) return false;
      ++i;
      continue;
    }
    size_t length = 0;
    char32_t c = 0;
    char32_t least = 0;
    if (byte >= 0xC2 && byte <= 0xDF) {
      length = 2, c = byte & 0x1F, least = 0x80;
    } else if (byte >= 0xE0 && byte <= 0xEF) {
      length = 3, c = byte & 0x0F, least = 0x800;
    } else if (byte >= 0xF0 && byte <= 0xF4) {
      length = 4, c = byte & 0x07, least = 0x10000;
    } else {
      return false;
    }
    if (i + length > text.size()) return false;
    for (size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      c = (c << 6) | (next & 0x3F);
    }
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF) || c == 0xFFFE || c == 0xFFFF) return false;
    i += length;
  }
  return true;
}

class Scanner {
public:
  Scanner(std::string_view text, bool doctypeRead) : s_(text), doctypeRead_(doctypeRead) {}

  TxmlScan document() {
    const TxmlDeclaration declaration = xml_declaration(s_);
    if (declaration.present) {
      if (!declaration.wellFormed) return TxmlScan::Refused;
      i_ = declaration.end;
    }
    if (!misc()) return TxmlScan::Refused;
    if (at("<!DOCTYPE")) {
      if (!doctypeRead_) return TxmlScan::Doctype;
      if (!doctype() || !misc()) return TxmlScan::Refused;
    }
    if (!root() || !misc() || i_ != s_.size()) return TxmlScan::Refused;
    return TxmlScan::Read;
  }

private:
  std::string_view s_;
  size_t i_ = 0;
  bool doctypeRead_;
  std::string_view name_;  // the last name read
  // The open elements: each name and the namespaces it declares.
  std::vector<std::pair<std::string_view, int>> open_;
  int inScope_ = 0;
  std::unordered_set<std::string_view> names_;
  std::string_view lastKnown_;

  char cur() const { return i_ < s_.size() ? s_[i_] : '\0'; }
  bool at(std::string_view word) const { return s_.substr(i_).starts_with(word); }
  bool eat(std::string_view word) {
    if (!at(word)) return false;
    i_ += word.size();
    return true;
  }
  bool eatOneOf(std::string_view chars) {
    if (i_ >= s_.size() || chars.find(s_[i_]) == std::string_view::npos) return false;
    ++i_;
    return true;
  }
  bool blanks() {
    const size_t from = i_;
    while (i_ < s_.size() && blank(s_[i_])) ++i_;
    return i_ > from;
  }
  // Past the next `close`; false if there is none.
  bool past(std::string_view close) {
    const size_t found = s_.find(close, i_);
    if (found == std::string_view::npos) return false;
    i_ = found + close.size();
    return true;
  }
  // The character at i_ (valid UTF-8) and its length.
  char32_t codePoint(size_t& length) const {
    const auto byte = [&](size_t k) { return static_cast<char32_t>(static_cast<unsigned char>(s_[i_ + k])); };
    const char32_t first = byte(0);
    if (first < 0x80) return length = 1, first;
    if (first < 0xE0) return length = 2, ((first & 0x1F) << 6) | (byte(1) & 0x3F);
    if (first < 0xF0) return length = 3, ((first & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
    return length = 4, ((first & 0x07) << 18) | ((byte(1) & 0x3F) << 12) | ((byte(2) & 0x3F) << 6) | (byte(3) & 0x3F);
  }
  // A Name, or with `token` a name token (Nmtoken).
  bool name(bool token = false) {
    const size_t from = i_;
    size_t length = 0;
    if (i_ >= s_.size() || !(token ? nameChar(codePoint(length)) : nameStart(codePoint(length)))) return false;
    i_ += length;
    while (i_ < s_.size() && nameChar(codePoint(length))) i_ += length;
    name_ = s_.substr(from, i_ - from);
    return name_.size() <= kMaxNameBytes && (token || known(name_));
  }
  // Counts a name (or namespace URI) the parser keeps in its dictionary.
  bool known(std::string_view name) {
    if (name == lastKnown_) return true;
    lastKnown_ = name;
    names_.insert(name);
    return names_.size() <= kXmlMaxDistinctNames;
  }
  // A literal in quotes whose characters `accept` takes.
  bool quoted(bool (*accept)(char)) {
    const char quote = cur();
    if (quote != '"' && quote != '\'') return false;
    for (++i_; i_ < s_.size() && s_[i_] != quote; ++i_) {
      if (!accept(s_[i_])) return false;
    }
    if (i_ >= s_.size()) return false;
    ++i_;
    return true;
  }

  bool comment() {
    i_ += 4;  // "<!--"
    const size_t dashes = s_.find("--", i_);
    if (dashes == std::string_view::npos || s_.substr(dashes, 3) != "-->") return false;
    i_ = dashes + 3;
    return true;
  }
  bool processingInstruction() {
    i_ += 2;  // "<?"
    if (!name()) return false;
    const auto lower = [](char c) { return static_cast<char>(c | 0x20); };
    if (name_.size() == 3 && lower(name_[0]) == 'x' && lower(name_[1]) == 'm' && lower(name_[2]) == 'l') return false;
    if (eat("?>")) return true;
    return blanks() && past("?>");
  }
  // White space, comments and processing instructions.
  bool misc() {
    while (true) {
      blanks();
      if (at("<!--")) {
        if (!comment()) return false;
      } else if (at("<?")) {
        if (!processingInstruction()) return false;
      } else {
        return true;
      }
    }
  }

  // The root element and everything in it.
  bool root() {
    if (cur() != '<' || !startTag()) return false;
    while (!open_.empty()) {
      if (!past("<")) return false;
      --i_;
      bool ok = true;
      if (at("</")) {
        ok = endTag();
      } else if (at("<!--")) {
        ok = comment();
      } else if (at("<![CDATA[")) {
        ok = past("]]>");
      } else if (at("<?")) {
        ok = processingInstruction();
      } else {
        ok = startTag();
      }
      if (!ok) return false;
    }
    return true;
  }
  bool startTag() {
    ++i_;  // '<'
    if (!name()) return false;
    const std::string_view element = name_;
    int attributes = 0;
    int namespaces = 0;
    while (true) {
      const bool spaced = blanks();
      if (eat("/>")) return inScope_ + namespaces <= kXmlMaxNamespacesInScope;
      if (eat(">")) {
        open_.emplace_back(element, namespaces);
        inScope_ += namespaces;
        return inScope_ <= kXmlMaxNamespacesInScope;
      }
      if (!spaced || !name()) return false;
      const bool declaration = name_ == "xmlns" || name_.starts_with("xmlns:");
      if (declaration) ++namespaces;
      blanks();
      if (!eat("=")) return false;
      blanks();
      const size_t value = i_ + 1;
      if (!quoted(notLt) || ++attributes > kXmlMaxAttributes) return false;
      if (declaration && !known(s_.substr(value, i_ - 1 - value))) return false;
    }
  }
  bool endTag() {
    i_ += 2;  // "</"
    if (!name() || name_ != open_.back().first) return false;
    blanks();
    if (!eat(">")) return false;
    inScope_ -= open_.back().second;
    open_.pop_back();
    return true;
  }

  bool doctype() {
    i_ += 9;  // "<!DOCTYPE", which the parser lets its name follow at once
    blanks();
    if (!name()) return false;
    if (blanks() && (at("SYSTEM") || at("PUBLIC"))) {
      if (!externalId(false)) return false;
      blanks();
    }
    if (eat("[")) {
      if (!internalSubset()) return false;
      blanks();
    }
    return eat(">");
  }
  // SYSTEM and a literal, or PUBLIC, an identifier and a literal, which a
  // NOTATION may leave out.
  bool externalId(bool notation) {
    if (eat("SYSTEM")) return blanks() && quoted(anyChar);
    if (!eat("PUBLIC") || !blanks() || !quoted(pubidChar)) return false;
    if (!blanks() || (cur() != '"' && cur() != '\'')) return notation;
    return quoted(anyChar);
  }
  bool internalSubset() {
    while (true) {
      blanks();
      if (eat("]")) return true;
      bool ok = false;
      if (at("<!ELEMENT")) {
        ok = elementDeclaration();
      } else if (at("<!ATTLIST")) {
        ok = attributeListDeclaration();
      } else if (at("<!ENTITY")) {
        ok = entityDeclaration();
      } else if (at("<!NOTATION")) {
        ok = notationDeclaration();
      } else if (at("<!--")) {
        ok = comment();
      } else if (at("<?")) {
        ok = processingInstruction();
      } else if (eat("%")) {
        ok = name() && eat(";");
      }
      if (!ok) return false;
    }
  }
  bool elementDeclaration() {
    i_ += 9;  // "<!ELEMENT"
    if (!blanks() || !name() || !blanks()) return false;
    if (!eat("EMPTY") && !eat("ANY") && !contentModel()) return false;
    blanks();
    return eat(">");
  }
  // Mixed content, or groups of names (kept as a stack of their
  // separators, ',' or '|' once seen).
  bool contentModel() {
    if (!eat("(")) return false;
    blanks();
    if (eat("#PCDATA")) {
      blanks();
      if (eat(")")) {
        eatOneOf("*");
        return true;
      }
      bool names = false;
      while (eat("|")) {
        blanks();
        if (!name()) return false;
        blanks();
        names = true;
      }
      return names && eat(")*");
    }
    std::vector<char> groups{'\0'};
    while (true) {
      if (eat("(")) {
        if (groups.size() == kMaxModelDepth) return false;
        groups.push_back('\0');
        blanks();
        continue;
      }
      if (!name()) return false;
      eatOneOf("?*+");
      while (true) {
        blanks();
        if (!eat(")")) break;
        groups.pop_back();
        eatOneOf("?*+");
        if (groups.empty()) return true;
      }
      const char separator = cur();
      if (separator != ',' && separator != '|') return false;
      if (groups.back() == '\0') groups.back() = separator;
      if (groups.back() != separator) return false;
      ++i_;
      blanks();
    }
  }
  // Sound: an attribute default (a value or #FIXED) is applied by the
  // parser to every start tag of its element, at a cost that grows with the
  // square of the defaults: a small file could stall the game for hours.
  // The level reader reads no attributes, so a DOCTYPE that declares one is
  // refused here, before the parser registers it (which it does also where
  // an earlier fault has silenced the handlers).
  bool attributeListDeclaration() {
    i_ += 9;  // "<!ATTLIST"
    if (!blanks() || !name()) return false;
    blanks();
    while (!eat(">")) {
      if (!name() || !blanks() || !attributeType() || !blanks()) return false;
      if (!eat("#REQUIRED") && !eat("#IMPLIED")) return false;
      if (cur() != '>' && !blanks()) return false;
    }
    return true;
  }
  bool attributeType() {
    if (cur() == '(') return enumeration(true);
    if (!name()) return false;
    if (name_ == "NOTATION") return blanks() && enumeration(false);
    for (std::string_view type : {"CDATA", "ID", "IDREF", "IDREFS", "ENTITY", "ENTITIES", "NMTOKEN", "NMTOKENS"}) {
      if (name_ == type) return true;
    }
    return false;
  }
  // Name tokens in parentheses, or with `tokens` false names (of notations).
  bool enumeration(bool tokens) {
    if (!eat("(")) return false;
    int values = 0;
    do {
      blanks();
      if (!name(tokens) || ++values > kXmlMaxEnumerationValues) return false;
      blanks();
    } while (eat("|"));
    return eat(")");
  }
  bool entityDeclaration() {
    i_ += 8;  // "<!ENTITY"
    if (!blanks()) return false;
    const bool parameter = eat("%");
    if ((parameter && !blanks()) || !name() || !blanks()) return false;
    if (cur() == '"' || cur() == '\'') {
      if (!quoted(anyChar)) return false;
    } else {
      if (!externalId(false)) return false;
      if (!parameter && blanks() && eat("NDATA") && (!blanks() || !name())) return false;
    }
    blanks();
    return eat(">");
  }
  bool notationDeclaration() {
    i_ += 10;  // "<!NOTATION"
    if (!blanks() || !name() || !blanks() || !externalId(true)) return false;
    blanks();
    return eat(">");
  }
};

}  // namespace

TxmlScan xml_scan(std::string_view text, bool doctypeRead) {
  if (!validCharacters(text)) return TxmlScan::Refused;
  return Scanner(text, doctypeRead).document();
}
