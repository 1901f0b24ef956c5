/*
 * Wraps the libxml2 tree calls shared by the persist reader and writer. Walks skip every node that
 * is not an element, and reads copy libxml2 strings into std::string, freeing libxml2's copies.
 * Size limits are enforced by throwing TPersistException. Text is cleaned before it is added to a
 * node, and a document is dumped to memory.
 */
#include "persist/persist_xml.h"

#include "persist/persist.h"

namespace persist_xml {

bool isElement(const xmlNode* node, const char* name) {
  // A null name matches any element, and a null node is never an element, so the walks below can
  // pass a child without checking it first.
  return node && node->type == XML_ELEMENT_NODE && (!name || xmlStrcmp(node->name, X(name)) == 0);
}

std::string nameOf(const xmlNode* node) { return reinterpret_cast<const char*>(node->name); }

std::string attribute(xmlNode* node, const char* name) {
  // xmlGetNoNsProp ignores namespaced attributes and returns an allocated copy, which must be
  // released with xmlFree once it is copied.
  xmlChar* value = xmlGetNoNsProp(node, X(name));
  if (!value) return {};
  std::string text = reinterpret_cast<const char*>(value);
  xmlFree(value);
  return text;
}

bool hasAttribute(xmlNode* node, const char* name) { return xmlHasProp(node, X(name)) != nullptr; }

xmlNode* firstElementChild(xmlNode* node) {
  for (xmlNode* child = node->children; child; child = child->next) {
    if (isElement(child)) return child;
  }
  return nullptr;
}

xmlNode* nextElementSibling(xmlNode* node) {
  for (xmlNode* next = node->next; next; next = next->next) {
    if (isElement(next)) return next;
  }
  return nullptr;
}

std::vector<xmlNode*> elementChildren(xmlNode* node) {
  std::vector<xmlNode*> children;
  for (xmlNode* child = node->children; child; child = child->next) {
    if (!isElement(child)) continue;
    // The check runs before each push, so once kPersistMaxArrayElements children are held, the
    // next element throws instead of growing the vector.
    if (children.size() == kPersistMaxArrayElements) throw TPersistException("array too long");
    children.push_back(child);
  }
  return children;
}

std::string elementText(xmlNode* node) {
  std::string text;
  for (xmlNode* child = node->children; child; child = child->next) {
    if ((child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) && child->content) {
      text += reinterpret_cast<const char*>(child->content);
      // Checked after each append, so an oversized text stops as soon as the running total passes
      // the document limit.
      if (text.size() > kPersistMaxDocumentBytes) throw TPersistException("text too long");
    }
  }
  return text;
}

std::string limitedText(xmlNode* node) {
  std::string text = elementText(node);
  if (text.size() > kPersistMaxTextBytes) throw TPersistException("text of " + nameOf(node) + " too long");
  return text;
}

// The limit holds while splitting, so a huge text is refused early.
std::vector<std::string_view> blankPieces(std::string_view text, size_t limit, bool refuseMore) {
  std::vector<std::string_view> pieces;
  size_t from = 0;
  while (true) {
    if (pieces.size() == limit) {
      if (refuseMore) throw TPersistException("array too long");
      return pieces;
    }
    const size_t at = text.find(' ', from);
    // When no blank follows, npos as the length takes the rest; two adjacent blanks give an empty
    // piece, so "a  b" splits into "a", "", "b".
    pieces.push_back(text.substr(from, at == std::string_view::npos ? at : at - from));
    if (at == std::string_view::npos) return pieces;
    from = at + 1;
  }
}

namespace {
// Sound: invalid UTF-8 and characters that XML 1.0 cannot hold (control characters
// other than tab, LF and CR; U+FFFE, U+FFFF) would make libxml2 write a
// document the reader refuses, so they become U+FFFD.
std::string xmlSafeText(const std::string& text) {
  std::string out;
  for (char32_t cp : txt_code_points(text)) {
    const bool control = cp < 0x20 && cp != '\t' && cp != '\n' && cp != '\r';
    txt_append_code_point(out, control || cp == 0xFFFE || cp == 0xFFFF ? U'\uFFFD' : cp);
  }
  return out;
}
}  // namespace

void addText(xmlNode* node, const std::string& text) {
  if (!text.empty()) xmlNodeAddContent(node, X(xmlSafeText(text)));
}

std::string dump(xmlDoc* doc) {
  xmlChar* buffer = nullptr;
  int length = 0;
  xmlDocDumpFormatMemoryEnc(doc, &buffer, &length, nullptr, gPersistFormat);
  if (!buffer) throw TPersistException("document could not be written");
  std::string text(reinterpret_cast<const char*>(buffer), static_cast<size_t>(length));
  xmlFree(buffer);
  return text;
}

}  // namespace persist_xml
