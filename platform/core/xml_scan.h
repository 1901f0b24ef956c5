#pragma once
// A look over a document's characters before the XML parser reads them.

#include <string_view>

// Sound: the parser compares each attribute of a start tag with every
// earlier one, each value of an enumeration in a DOCTYPE with every earlier
// one (and frees such a list by recursion, once per value), and walks the
// namespace declarations in scope for every element, all before any handler
// of the game is asked: a file under the size cap could stall the game for
// minutes or crash it. A document whose counts pass these bounds is refused
// as one that does not parse; no file the game or a tool writes comes near.
constexpr int kXmlMaxAttributes = 256;        // on one start tag, namespace declarations counted
constexpr int kXmlMaxEnumerationValues = 256;  // in one (a|b|...) or NOTATION (...)
constexpr int kXmlMaxNamespacesInScope = 256;  // declared on an element and its ancestors
// Sound: the parser keeps each name in a dictionary that stops growing at a
// few thousand buckets, so its cost grows with the square of the distinct
// names (and namespace URIs) of a document: at the size cap, five times that
// of a plain file. A level or save has a few dozen.
constexpr size_t kXmlMaxDistinctNames = 32768;

enum class TxmlScan {
  Read,     // the parser may read it
  Refused,  // not well-formed, or past one of the bounds
  Doctype,  // a DOCTYPE where none may be; nothing after its start was looked at
};

// `text` is UTF-8, as the parser will read it (xml_input_utf8). The look is
// as strict as the parser about what it reads, and refuses at the first
// fault, so what it counts is what the parser would read. `doctypeRead`
// false: a DOCTYPE gives Doctype.
TxmlScan xml_scan(std::string_view text, bool doctypeRead);
