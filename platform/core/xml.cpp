#include "platform/xml.h"

#include <libxml/SAX2.h>
#include <libxml/globals.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>

#include "platform/core/xml_input.h"
#include "platform/core/xml_scan.h"
#include "platform/files.h"

namespace {

// What one parse lets through, and whether it refused the document.
struct ParseGuard {
  bool doctypeRead = false;
  bool refused = false;
};

void refuse(void* context) {
  auto* parser = static_cast<xmlParserCtxtPtr>(context);
  static_cast<ParseGuard*>(parser->_private)->refused = true;
  xmlStopParser(parser);
}

// Sound: a save file never has a DOCTYPE: the scan stops at it (xml_scan),
// and so would the parser, before its internal subset is read; the document
// is refused. A level file's
// DOCTYPE is read (editors and XML tools write one that declares nothing);
// an external DTD it names is never loaded.
void readOrRefuseDoctype(void* context, const xmlChar* name, const xmlChar* externalId, const xmlChar* systemId) {
  auto* parser = static_cast<xmlParserCtxtPtr>(context);
  if (static_cast<ParseGuard*>(parser->_private)->doctypeRead) {
    xmlSAX2InternalSubset(context, name, externalId, systemId);
    return;
  }
  refuse(context);
}

// Sound: entities are never expanded: a document that declares one (general
// or parameter) or refers to one other than the five predefined is refused,
// also where a DOCTYPE would make an undeclared reference a mere warning.
// The five predefined entities and character references never reach these.
void refuseEntityDecl(void* context, const xmlChar*, int, const xmlChar*, const xmlChar*, xmlChar*) {
  refuse(context);
}
void refuseUnparsedEntityDecl(void* context, const xmlChar*, const xmlChar*, const xmlChar*, const xmlChar*) {
  refuse(context);
}
xmlEntityPtr refuseEntity(void* context, const xmlChar*) {
  refuse(context);
  return nullptr;
}
void refuseReference(void* context, const xmlChar*) { refuse(context); }

// An attribute declaration (one with a default never reaches the parser, see
// xml_scan) is dropped unregistered: the document's own registry rescans an
// element's attributes for each new ID, at a cost that grows with the square
// of their count.
void dropAttributeDeclaration(void*, const xmlChar*, const xmlChar*, int, int, const xmlChar*,
                              xmlEnumerationPtr tree) {
  xmlFreeEnumeration(tree);  // a handler owns the enumeration
}

// Sound: the parser's messages (validity errors among them, which
// XML_PARSE_NOERROR leaves on stderr, some raised without a parser context)
// are dropped for the length of a parse; a refused file gets the game's own
// log line. The handler that was there before comes back afterwards.
void dropMessage(void*, xmlErrorPtr) {}

class QuietParse {
public:
  QuietParse() : previous_(xmlStructuredError), previousContext_(xmlStructuredErrorContext) {
    xmlSetStructuredErrorFunc(nullptr, dropMessage);
  }
  ~QuietParse() { xmlSetStructuredErrorFunc(previousContext_, previous_); }
  QuietParse(const QuietParse&) = delete;
  QuietParse& operator=(const QuietParse&) = delete;

private:
  xmlStructuredErrorFunc previous_;
  void* previousContext_;
};

// Entities a tree holds in its DOCTYPE.
bool declaresEntities(const xmlDtd* dtd) { return dtd && (dtd->entities || dtd->pentities); }

struct ParserContext {
  xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
  ~ParserContext() {
    if (ctxt) xmlFreeParserCtxt(ctxt);
  }
};

// Safe options only: never NOENT, DTDLOAD, DTDATTR, XINCLUDE or HUGE; not
// NOBLANKS either, since field values keep their white space.
// Sound: NODICT: the tree does not keep short texts in the parser's name
// dictionary, which would cost the square of their count (xml_scan bounds
// the names it keeps). IGNORE_ENC: the text is UTF-8 already.
constexpr int kParseOptions =
    XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NODICT | XML_PARSE_IGNORE_ENC;

TxmlParse parseGuarded(std::string_view bytes, const char* encoding, bool doctypeRead) {
  TxmlParse result;
  xmlInitParser();
  const QuietParse quiet;
  // The parser reads the very characters the scan has counted.
  std::string decoded;
  std::string_view text;
  if (!xml_input_utf8(bytes, encoding, decoded, text)) return result;
  switch (xml_scan(text, doctypeRead)) {
    case TxmlScan::Read:
      break;
    case TxmlScan::Refused:
      return result;
    case TxmlScan::Doctype:
      result.refused = true;
      return result;
  }
  ParserContext parser;
  if (!parser.ctxt || !parser.ctxt->sax) return result;
  ParseGuard guard;
  guard.doctypeRead = doctypeRead;
  xmlSAXHandler* sax = parser.ctxt->sax;
  sax->internalSubset = readOrRefuseDoctype;
  if (doctypeRead) {
    sax->entityDecl = refuseEntityDecl;
    sax->unparsedEntityDecl = refuseUnparsedEntityDecl;
    sax->getEntity = refuseEntity;
    sax->getParameterEntity = refuseEntity;
    sax->reference = refuseReference;
    sax->attributeDecl = dropAttributeDeclaration;
  }
  parser.ctxt->_private = &guard;
  xmlDocPtr doc = xmlCtxtReadMemory(parser.ctxt, text.data(), static_cast<int>(text.size()), nullptr, nullptr,
                                    kParseOptions);
  parser.ctxt->_private = nullptr;
  if (doc) {
    if (doctypeRead) {
      guard.refused = guard.refused || doc->extSubset || declaresEntities(doc->intSubset);
    } else {
      guard.refused = guard.refused || doc->intSubset || doc->extSubset;
    }
  }
  result.refused = guard.refused;
  if (doc && (result.refused || !parser.ctxt->wellFormed)) {
    xmlFreeDoc(doc);
    doc = nullptr;
  }
  result.doc = doc;
  return result;
}

}  // namespace

std::shared_ptr<TxmlDoc> TxmlDoc::parseFile(const std::string& path) {
  bool tooLarge = false;
  return parseFile(path, tooLarge);
}

std::shared_ptr<TxmlDoc> TxmlDoc::parseFile(const std::string& path, bool& tooLarge) {
  tooLarge = false;
  // Sound: the cap is held against the file's size before it is read.
  std::string bytes;
  if (io_file_type(path) != kFileTypeFile || !io_read_whole_file(path, bytes, kXmlMaxFileBytes, &tooLarge))
    return nullptr;
  return parseBytes(bytes);
}

TxmlParse xml_parse_refusing_doctype(std::string_view bytes, const char* encoding) {
  return parseGuarded(bytes, encoding, false);
}

std::shared_ptr<TxmlDoc> TxmlDoc::parseBytes(std::string_view bytes) {
  if (bytes.size() > static_cast<size_t>(kXmlMaxFileBytes)) return nullptr;
  const TxmlParse parsed = parseGuarded(bytes, nullptr, true);
  if (!parsed.doc) return nullptr;
  return std::shared_ptr<TxmlDoc>(new TxmlDoc(parsed.doc));
}

TxmlDoc::~TxmlDoc() { free(); }

void TxmlDoc::free() {
  if (doc_) xmlFreeDoc(doc_);
  doc_ = nullptr;
}

TxmlNode TxmlDoc::getRootElement() const { return TxmlNode(doc_ ? xmlDocGetRootElement(doc_) : nullptr); }

std::vector<TxmlNode> TxmlNode::getChildren(int32_t nodeType) const {
  std::vector<TxmlNode> children;
  if (!node_) return children;
  for (xmlNodePtr child = node_->children; child; child = child->next) {
    if (static_cast<int32_t>(child->type) == nodeType) children.emplace_back(child);
  }
  return children;
}

std::string TxmlNode::getName() const {
  if (!node_ || !node_->name) return {};
  return reinterpret_cast<const char*>(node_->name);
}

std::string TxmlNode::GetText() const {
  std::string text;
  if (!node_) return text;
  for (xmlNodePtr child = node_->children; child; child = child->next) {
    if ((child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) && child->content) {
      text += reinterpret_cast<const char*>(child->content);
      if (text.size() > static_cast<size_t>(kXmlMaxTextBytes)) break;
    }
  }
  if (text.size() > static_cast<size_t>(kXmlMaxTextBytes)) {
    size_t cut = kXmlMaxTextBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    text.resize(cut);
  }
  return text;
}
