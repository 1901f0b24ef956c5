#pragma once
// The characters the XML parser reads from a document's bytes, as UTF-8.

#include <string>
#include <string_view>

// The text of `bytes` in UTF-8 without a byte order mark, decoded as the
// parser decodes it: in `encoding` where one is given, otherwise by the byte
// order mark or the first characters (UTF-8, UTF-16 of either order, UCS-4
// big endian, EBCDIC) and the encoding the XML declaration names, from where
// the parser takes it up. False where the text cannot be decoded so: an
// encoding the parser does not know, bytes that are invalid in it, UCS-4 of
// another byte order, or UTF-16 named in an ASCII declaration.
// `text` then refers to `bytes` or to `storage`.
bool xml_input_utf8(std::string_view bytes, const char* encoding, std::string& storage, std::string_view& text);
