#pragma once
// XML files, levels and saves, that cost a parser far more than their size,
// and their forms in other encodings.

#include <string>

// A level whose DOCTYPE declares `defaults` attribute defaults ("a0" ...,
// CDATA "") for the element H, followed by `elements` empty H elements: a
// parser that applies the defaults checks each against those gathered so
// far, on every element.
std::string attribute_defaults_level(int defaults, int elements);

// A level `<Level/>` whose DOCTYPE declares `ids` ID attributes ("a0" ...,
// #IMPLIED) for the element H, one ATTLIST each or all in one: a document
// that registers them checks each new ID against those of its element.
std::string id_declarations_level(int ids, bool inOneList);

// The forms of a document whose cost to a parser grows faster than the count
// of what they repeat.
enum class CostlyForm {
  Attributes,           // `count` attributes on one start tag
  NamespaceAttributes,  // `count` namespace declarations on one start tag
  Enumeration,          // an ATTLIST enumeration of `count` values
  NotationEnumeration,  // a NOTATION enumeration of `count` values
  NestedNamespaces,     // nested elements declaring 4 namespaces each, `count` in scope at the deepest
  DistinctNames,        // `count` elements, each of its own name
  DistinctTexts,        // `count` elements, each with its own text of three letters
};

// A level file of that form (root Level, plus `padding` empty H elements).
std::string costly_level(CostlyForm form, int count, int padding = 0);
// A save file of that form: root bmo ver="5", holding one String "s" that
// carries the attributes (the enumerations bring a DOCTYPE).
std::string costly_save(CostlyForm form, int count);
// An ASCII text as UTF-16 of either byte order, with a byte order mark.
std::string utf16_of(const std::string& ascii, bool bigEndian = false);
// A UTF-8 text in another encoding, converted by the C library (iconv);
// throws std::runtime_error where it cannot be.
std::string converted_to(const std::string& utf8, const char* encoding);
// An ASCII text that begins with an XML declaration naming no encoding, in
// `encoding`; where `declared`, the declaration names it.
std::string in_encoding(const std::string& ascii, const char* encoding, bool declared);
