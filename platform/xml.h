#pragma once
// Reading XML documents (the level files) into trees, over libxml2.
//
// The reader is safe for any input: no network, no DTD loading, no entity
// substitution. A DOCTYPE is read as long as it declares no entity (an
// external DTD it names is never loaded); a document that declares an entity,
// or refers to one other than the five predefined, is refused. Nesting deeper
// than libxml2's limit of 256 elements is refused, and so are the counts that
// would cost libxml2 more than the document's length (platform/core/xml_scan.h:
// attributes on a tag, values of an enumeration, namespaces in scope, distinct
// names).
// Character references and the five predefined entities work. libxml2 prints
// nothing; a document that cannot be read simply gives no document.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct _xmlDoc;
struct _xmlNode;

// The parse of the save files: safe options only, and a DOCTYPE stops the
// parser before its internal subset (TxmlDoc reads one that declares no
// entity). The tree is the caller's (xmlFreeDoc); it is null when `refused`
// (a DOCTYPE) or the text is not well-formed, which includes a text past the
// counts that TxmlDoc refuses too.
struct TxmlParse {
  _xmlDoc* doc = nullptr;
  bool refused = false;
};
TxmlParse xml_parse_refusing_doctype(std::string_view bytes, const char* encoding);

// getChildren(kXmlElementNode) gives the element children.
constexpr int32_t kXmlElementNode = 1;

// The largest file parseFile reads, and the most bytes GetText returns.
// Sound: libxml2's name dictionary stops growing at 16,384 buckets, so a file
// of distinct names costs it more than its length; at this cap, about twice
// a plain file. No file the game or a tool writes comes near.
constexpr int32_t kXmlMaxFileBytes = 1024 * 1024;
constexpr int32_t kXmlMaxTextBytes = 64 * 1024;

// A node of a parsed document, or the null node. A node is valid only while
// its document lives; every call on the null node returns an empty result.
class TxmlNode {
public:
  TxmlNode() = default;
  explicit TxmlNode(_xmlNode* node) : node_(node) {}

  bool isNull() const { return node_ == nullptr; }

  // The children of that node type, in document order (type 1: elements).
  std::vector<TxmlNode> getChildren(int32_t nodeType) const;
  // The element's name, exactly as written (UTF-8).
  std::string getName() const;
  // The element's text and CDATA children joined, references replaced,
  // white space unchanged; at most kXmlMaxTextBytes bytes (cut at a
  // character boundary).
  std::string GetText() const;

private:
  _xmlNode* node_ = nullptr;
};

class TxmlDoc {
public:
  // The document of a file (path rules of platform/files.h), or nullptr when
  // the file is missing, larger than kXmlMaxFileBytes, not well-formed,
  // nested too deep, declares an entity or refers to one other than the five
  // predefined. Encoding from the XML declaration, UTF-8 by default.
  static std::shared_ptr<TxmlDoc> parseFile(const std::string& path);
  // The same for bytes held in memory.
  static std::shared_ptr<TxmlDoc> parseBytes(std::string_view bytes);
  // parseFile, telling whether the file was refused for its size, which is
  // checked before the file is read.
  static std::shared_ptr<TxmlDoc> parseFile(const std::string& path, bool& tooLarge);

  ~TxmlDoc();
  TxmlDoc(const TxmlDoc&) = delete;
  TxmlDoc& operator=(const TxmlDoc&) = delete;

  // The root element, or the null node when the document has none (or was
  // freed).
  TxmlNode getRootElement() const;
  // Releases the tree; every node of it becomes invalid. A second call does
  // nothing (the destructor calls it too).
  void free();

private:
  explicit TxmlDoc(_xmlDoc* doc) : doc_(doc) {}
  _xmlDoc* doc_ = nullptr;
};
