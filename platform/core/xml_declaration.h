#pragma once
// The XML declaration at the start of a document's text, read as the parser
// reads it. The text is ASCII up to the end of the declaration, or UTF-8.

#include <cstddef>
#include <string_view>

struct TxmlDeclaration {
  bool present = false;     // the text starts with "<?xml" and a blank
  bool wellFormed = false;  // version, encoding and standalone as XML 1.0 has them, then "?>"
  std::string_view encoding;  // the encoding it names, empty if none
  size_t encodingEnd = 0;     // just past the quote that closes the encoding's name
  size_t end = 0;             // just past "?>"
};

TxmlDeclaration xml_declaration(std::string_view text);
