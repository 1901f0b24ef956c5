#pragma once
// Level files that cost a parser far more than their size.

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
