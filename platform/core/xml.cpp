#include "platform/xml.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include "platform/files.h"

namespace {

// Sound: the parser stops at a DOCTYPE, before its internal subset (where entities
// would be declared) is read; the document is then refused.
void refuseDoctype(void* context, const xmlChar*, const xmlChar*, const xmlChar*) {
  auto* parser = static_cast<xmlParserCtxtPtr>(context);
  parser->_private = parser;  // marks the refusal
  xmlStopParser(parser);
}

struct ParserContext {
  xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
  ~ParserContext() {
    if (ctxt) xmlFreeParserCtxt(ctxt);
  }
};

// Safe options only: never NOENT, DTDLOAD, DTDATTR, XINCLUDE or HUGE; not
// NOBLANKS either, since field values keep their white space.
constexpr int kParseOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

}  // namespace

std::shared_ptr<TxmlDoc> TxmlDoc::parseFile(const std::string& path) {
  std::string bytes;
  if (io_file_type(path) != kFileTypeFile || !io_read_whole_file(path, bytes)) return nullptr;
  return parseBytes(bytes);
}

TxmlParse xml_parse_refusing_doctype(std::string_view bytes, const char* encoding) {
  TxmlParse result;
  xmlInitParser();
  ParserContext parser;
  if (!parser.ctxt || !parser.ctxt->sax) return result;
  parser.ctxt->sax->internalSubset = refuseDoctype;
  parser.ctxt->_private = nullptr;
  xmlDocPtr doc = xmlCtxtReadMemory(parser.ctxt, bytes.data(), static_cast<int>(bytes.size()), nullptr, encoding,
                                    kParseOptions);
  result.refused = parser.ctxt->_private != nullptr || (doc && (doc->intSubset || doc->extSubset));
  if (doc && (result.refused || !parser.ctxt->wellFormed)) {
    xmlFreeDoc(doc);
    doc = nullptr;
  }
  result.doc = doc;
  return result;
}

std::shared_ptr<TxmlDoc> TxmlDoc::parseBytes(std::string_view bytes) {
  if (bytes.size() > static_cast<size_t>(kXmlMaxFileBytes)) return nullptr;
  const TxmlParse parsed = xml_parse_refusing_doctype(bytes, nullptr);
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
