#pragma once
// The libxml2 helpers the writer and reader share (private to persist/).

#include <libxml/tree.h>

#include <string>
#include <string_view>
#include <vector>

namespace persist_xml {

inline const xmlChar* X(const char* text) { return reinterpret_cast<const xmlChar*>(text); }
inline const xmlChar* X(const std::string& text) { return X(text.c_str()); }

bool isElement(const xmlNode* node, const char* name = nullptr);
std::string nameOf(const xmlNode* node);
// The attribute's value, empty when absent.
std::string attribute(xmlNode* node, const char* name);
bool hasAttribute(xmlNode* node, const char* name);
xmlNode* firstElementChild(xmlNode* node);
xmlNode* nextElementSibling(xmlNode* node);
// The element children, at most kPersistMaxArrayElements (TPersistException beyond).
std::vector<xmlNode*> elementChildren(xmlNode* node);
// The element's own text and CDATA children joined (at most the document's size).
std::string elementText(xmlNode* node);
// The same, at most kPersistMaxTextBytes (TPersistException beyond).
std::string limitedText(xmlNode* node);
// The pieces of a text split at single blanks; an empty text is one empty
// piece. More than `limit` pieces: TPersistException when `refuseMore`, else
// only the first `limit`.
std::vector<std::string_view> blankPieces(std::string_view text, size_t limit, bool refuseMore);
// Adds the text as the node's content (nothing for an empty text).
void addText(xmlNode* node, const std::string& text);
// The document's text without indentation.
std::string dump(xmlDoc* doc);

}  // namespace persist_xml
