#include "persist/persist.h"

#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>

#include "platform/text.h"

int32_t gPersistFormat = 0;
int32_t gPersistCompress = 0;
int32_t gPersistMaxDepth = 256;

namespace {

const xmlChar* X(const char* text) { return reinterpret_cast<const xmlChar*>(text); }
const xmlChar* X(const std::string& text) { return X(text.c_str()); }

bool isElement(const xmlNode* node, const char* name = nullptr) {
  return node && node->type == XML_ELEMENT_NODE &&
         (!name || xmlStrcmp(node->name, X(name)) == 0);
}

std::string nameOf(const xmlNode* node) { return reinterpret_cast<const char*>(node->name); }

// The attribute's value, empty when absent.
std::string attribute(xmlNode* node, const char* name) {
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

// The element's own text and CDATA children joined.
std::string elementText(xmlNode* node) {
  std::string text;
  for (xmlNode* child = node->children; child; child = child->next) {
    if ((child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) && child->content) {
      text += reinterpret_cast<const char*>(child->content);
      if (text.size() > kPersistMaxDocumentBytes) throw TPersistException("text too long");
    }
  }
  return text;
}

std::string limitedText(xmlNode* node) {
  std::string text = elementText(node);
  if (text.size() > kPersistMaxTextBytes) {
    throw TPersistException("text of " + nameOf(node) + " too long");
  }
  return text;
}

// The numbers of a space-separated text (each piece as txt_to_int reads it);
// the length limit holds while splitting, so a huge text is refused early.
std::vector<int32_t> intsOfText(std::string_view text) {
  std::vector<int32_t> values;
  size_t from = 0;
  while (true) {
    if (values.size() == kPersistMaxArrayElements) throw TPersistException("array too long");
    const size_t at = text.find(' ', from);
    values.push_back(txt_to_int(text.substr(from, at == std::string_view::npos ? at : at - from)));
    if (at == std::string_view::npos) return values;
    from = at + 1;
  }
}

std::vector<xmlNode*> elementChildren(xmlNode* node) {
  std::vector<xmlNode*> children;
  for (xmlNode* child = node->children; child; child = child->next) {
    if (!isElement(child)) continue;
    if (children.size() == kPersistMaxArrayElements) throw TPersistException("array too long");
    children.push_back(child);
  }
  return children;
}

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

void addText(xmlNode* node, const std::string& text) {
  if (!text.empty()) xmlNodeAddContent(node, X(xmlSafeText(text)));
}

// Releases the document and the maps when an operation ends, also by an
// exception.
struct FreeAtEnd {
  TPersist& persist;
  ~FreeAtEnd() { persist.Free(); }
};

}  // namespace

TPersist::TPersist() { xmlInitParser(); }

TPersist::~TPersist() { Free(); }

void TPersist::Free() {
  if (doc) xmlFreeDoc(doc);
  doc = nullptr;
  objectMap.clear();
  serials_.clear();
  nextSerial_ = 1;
  refsRead_.clear();
  fileVersion = 0;
}

std::string TPersist::Base36(uint32_t value) {
  static constexpr char kDigits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::string ref(6, '0');
  for (int i = 5; i >= 0; --i) {
    ref[i] = kDigits[value % 36];
    value /= 36;
  }
  return ref;
}

std::string TPersist::GetObjRef(const TObject* object) {
  auto [it, added] = serials_.emplace(object, nextSerial_);
  if (added) ++nextSerial_;
  return Base36(it->second);
}

int32_t TPersist::Contains(const std::string& ref, const TObject* object) {
  auto it = objectMap.find(ref);
  if (it == objectMap.end()) return 0;
  if (it->second == object) return 1;
  throw TPersistCollisionException::CreateException(ref, object, it->second);
}

std::string TPersist::Serialize(const TObject* object) {
  TPersist persist;
  return persist.SerializeToString(object);
}

std::string TPersist::SerializeToString(const TObject* object) {
  Free();
  const FreeAtEnd release{*this};
  doc = xmlNewDoc(X("1.0"));
  xmlNode* root = xmlNewNode(nullptr, X("bmo"));
  xmlNewProp(root, X("ver"), X(txt_from_int(BMO_VERSION)));
  xmlDocSetRootElement(doc, root);
  if (object) SerializeObject(*object, root);
  xmlChar* buffer = nullptr;
  int length = 0;
  xmlDocDumpFormatMemoryEnc(doc, &buffer, &length, nullptr, gPersistFormat);
  if (!buffer) throw TPersistException("document could not be written");
  std::string text(reinterpret_cast<const char*>(buffer), static_cast<size_t>(length));
  xmlFree(buffer);
  return text;
}

void TPersist::SerializeObject(const TObject& object, xmlNode* parent) {
  const TClassInfo& cls = object.classInfo();
  xmlNode* element = xmlNewChild(parent, nullptr, X(cls.name()), nullptr);
  const std::string ref = GetObjRef(&object);
  xmlNewProp(element, X("ref"), X(ref));
  objectMap.emplace(ref, &object);
  // The accessors only read here.
  TObject& source = const_cast<TObject&>(object);
  for (const TFieldInfo& field : cls.fields()) {
    if (field.nopersist) continue;
    xmlNode* fieldElement = xmlNewChild(element, nullptr, X("field"), nullptr);
    xmlNewProp(fieldElement, X("name"), X(field.name));
    switch (field.kind) {
      case TFieldKind::Int: addText(fieldElement, txt_from_int(*field.intRef(source))); break;
      case TFieldKind::String: addText(fieldElement, *field.stringRef(source)); break;
      default: ProcessArray(source, field, fieldElement); break;
    }
    xmlNewProp(fieldElement, X("type"), X(field.typeWord()));
  }
}

void TPersist::ProcessArray(TObject& object, const TFieldInfo& field, xmlNode* element) {
  switch (field.kind) {
    case TFieldKind::IntArray: {
      std::string text;
      for (int32_t value : *field.intArrayRef(object)) {
        if (!text.empty()) text += ' ';
        text += txt_from_int(value);
      }
      addText(element, text);
      break;
    }
    case TFieldKind::StringArray:
      for (const std::string& line : *field.stringArrayRef(object)) {
        addText(xmlNewChild(element, nullptr, X("val"), nullptr), line);
      }
      break;
    case TFieldKind::ObjectArray: {
      const size_t count = field.arraySize(object);
      for (size_t i = 0; i < count; ++i) {
        const TObject& record = field.arrayElement(object, i);
        xmlNode* val = xmlNewChild(element, nullptr, X("val"), nullptr);
        const std::string ref = GetObjRef(&record);
        if (Contains(ref, &record)) {
          xmlNewProp(val, X("ref"), X(ref));
        } else {
          SerializeObject(record, val);
        }
      }
      break;
    }
    default: break;
  }
}

std::unique_ptr<TObject> TPersist::DeSerializeFromBytes(std::string_view bytes) {
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  if (bytes.size() > kPersistMaxDocumentBytes) throw TPersistException("document too large");
  return DeSerializeObject(txt_from_latin1(bytes));
}

std::unique_ptr<TObject> TPersist::DeSerialize(std::string_view text) {
  for (std::string_view bom : {"\xEF\xBB\xBF", "\xC3\xAF\xC2\xBB\xC2\xBF"}) {
    if (text.substr(0, bom.size()) == bom) {
      text.remove_prefix(bom.size());
      break;
    }
  }
  if (text.size() > kPersistMaxDocumentBytes) throw TPersistException("document too large");
  return DeSerializeObject(std::string(text));
}

std::unique_ptr<TObject> TPersist::DeSerializeObject(const std::string& utf8) {
  Free();
  lastError_.clear();
  // Sound: entities and DTDs are never part of a save; refusing the DOCTYPE before
  // parsing keeps entity expansion out of reach.
  if (utf8.find("<!DOCTYPE") != std::string::npos) throw TPersistException("document has a DOCTYPE");
  const FreeAtEnd release{*this};
  xmlParserMaxDepth = static_cast<unsigned int>(gPersistMaxDepth);
  doc = xmlReadMemory(utf8.data(), static_cast<int>(utf8.size()), nullptr, "UTF-8",
                      XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  if (!doc) {
    lastError_ = "not well-formed XML";
    return nullptr;
  }
  if (doc->intSubset || doc->extSubset) throw TPersistException("document has a DOCTYPE");
  xmlNode* root = xmlDocGetRootElement(doc);
  if (!isElement(root, "bmo")) throw TPersistException("root element is not bmo");
  fileVersion = txt_to_int(attribute(root, "ver"));
  xmlNode* element = firstElementChild(root);
  if (!element) {
    lastError_ = "document holds no object";
    return nullptr;
  }
  const TClassInfo* cls = persist_find_class(nameOf(element));
  if (!cls) throw TPersistException("unknown class " + nameOf(element));
  std::unique_ptr<TObject> result = cls->create();
  enterRef(element);
  readFields(element, *result, *cls);
  return result;
}

void TPersist::enterRef(xmlNode* element) {
  const std::string ref = attribute(element, "ref");
  if (!ref.empty()) refsRead_.insert(ref);
}

void TPersist::readFields(xmlNode* element, TObject& object, const TClassInfo& cls) {
  for (xmlNode* child = element->children; child; child = child->next) {
    if (isElement(child, "field")) readField(child, object, cls);
  }
}

namespace {
// A ref on a field or val element would share one object between two places;
// the saved classes never share, so any such ref is refused.
[[noreturn]] void refuseRef(const std::set<std::string>& refsRead, const std::string& ref) {
  if (!refsRead.count(ref)) throw TPersistException("Reference not mapped yet : " + ref);
  throw TPersistException("shared object ref " + ref);
}
}  // namespace

void TPersist::readField(xmlNode* fieldElement, TObject& object, const TClassInfo& cls) {
  const std::string name = attribute(fieldElement, "name");
  const TFieldInfo* field = cls.findField(name);
  if (!field || field->nopersist) throw TPersistException("unknown field " + cls.name() + "." + name);
  const std::string type = attribute(fieldElement, "type");
  if (type != field->typeWord()) {
    throw TPersistException("field " + field->name + " has type " + type + ", not " + field->typeWord());
  }
  const std::string ref = attribute(fieldElement, "ref");
  if (!ref.empty()) refuseRef(refsRead_, ref);
  if (hasAttribute(fieldElement, "scales")) throw TPersistException("field " + field->name + " has scales");

  switch (field->kind) {
    case TFieldKind::Int:
      *field->intRef(object) = txt_to_int(limitedText(fieldElement));
      return;
    case TFieldKind::String:
      *field->stringRef(object) = limitedText(fieldElement);
      return;
    case TFieldKind::IntArray: {
      std::vector<int32_t> values;
      if (fileVersion != 0) {
        values = intsOfText(elementText(fieldElement));
      } else {
        const std::vector<xmlNode*> children = elementChildren(fieldElement);
        if (children.empty()) return;
        for (xmlNode* child : children) values.push_back(txt_to_int(limitedText(child)));
      }
      *field->intArrayRef(object) = std::move(values);
      return;
    }
    case TFieldKind::StringArray: {
      const std::vector<xmlNode*> children = elementChildren(fieldElement);
      if (children.empty()) return;
      std::vector<std::string> values;
      for (xmlNode* child : children) {
        const std::string childRef = attribute(child, "ref");
        if (fileVersion != 0 && !childRef.empty()) refuseRef(refsRead_, childRef);
        values.push_back(limitedText(child));
      }
      *field->stringArrayRef(object) = std::move(values);
      return;
    }
    case TFieldKind::ObjectArray: {
      const std::vector<xmlNode*> children = elementChildren(fieldElement);
      if (children.empty()) return;
      field->arrayRenew(object, children.size());
      for (size_t i = 0; i < children.size(); ++i) {
        const std::string childRef = attribute(children[i], "ref");
        if (fileVersion != 0 && !childRef.empty()) refuseRef(refsRead_, childRef);
        readRecordInto(children[i], field->arrayElement(object, i), *field->elementClass);
      }
      return;
    }
  }
}

void TPersist::readRecordInto(xmlNode* holder, TObject& record, const TClassInfo& cls) {
  xmlNode* element = firstElementChild(holder);
  if (!element) throw TPersistException("missing " + cls.name() + " record");
  if (nameOf(element) != cls.name()) {
    throw TPersistException(nameOf(element) + " where " + cls.name() + " belongs");
  }
  enterRef(element);
  readFields(element, record, cls);
}
