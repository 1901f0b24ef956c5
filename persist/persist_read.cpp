// The reader of TPersist: elements as objects.

#include <libxml/parser.h>
#include <libxml/parserInternals.h>

#include <algorithm>

#include "persist/persist.h"
#include "persist/persist_map.h"
#include "persist/persist_objects.h"
#include "persist/persist_xml.h"
#include "platform/xml.h"

using namespace persist_xml;

namespace {

// Dimensions beyond this are refused ("scales" with more pieces).
constexpr size_t kMaxDimensions = 8;

// The number type of a scalar type word, String for "string", null for
// others.
const TPersistType* scalarType(const std::string& word) {
  static const std::pair<const char*, TTypeKind> kWords[] = {
      {"byte", TTypeKind::Byte},   {"short", TTypeKind::Short},   {"int", TTypeKind::Int},
      {"long", TTypeKind::Long},   {"float", TTypeKind::Float},   {"double", TTypeKind::Double},
      {"string", TTypeKind::String}};
  for (const auto& [name, kind] : kWords) {
    if (word == name) return &persist_type(kind);
  }
  return nullptr;
}

// A double as a 64-bit integer, truncated; NaN and values beyond the range
// give the lowest value (as trunc_to_int does for 32 bits).
int64_t truncToInt64(double value) {
  if (!(value > -9223372036854775808.0 && value < 9223372036854775808.0)) return INT64_MIN;
  return static_cast<int64_t>(value);
}

// A scalar's text as written under the type word `word`, made into a text
// the field's declared type reads as that value: "2.5" written as "double"
// gives "2" for an int field; "5000000000" written as "int" wraps to 32 bits
// before it reaches a long field.
std::string convertedText(const TPersistType& word, const TPersistType& declared, std::string text) {
  if (word.kind == declared.kind || word.kind == TTypeKind::String) return text;
  if (word.isInteger()) {
    const int64_t value = word.kind == TTypeKind::Long ? txt_to_int64(text) : txt_to_int(text);
    if (declared.isInteger() || declared.kind == TTypeKind::String) return txt_from_int64(value);
    return txt_from_double(static_cast<double>(value));
  }
  const double value = txt_to_double(text);
  if (declared.kind == TTypeKind::Long) return txt_from_int64(truncToInt64(value));
  if (declared.isInteger()) return txt_from_int(trunc_to_int(value));
  return txt_from_double(value);
}

size_t product(const std::vector<int32_t>& lengths) {
  size_t total = 1;
  for (int32_t length : lengths) total *= static_cast<size_t>(length);
  return total;
}

}  // namespace

bool TPersist::parse(std::string_view text, const char* encoding) {
  // Sound: entities and DTDs are never part of a document; refusing the
  // DOCTYPE before parsing keeps entity expansion out of reach.
  if (text.find("<!DOCTYPE") != std::string_view::npos) throw TPersistException("document has a DOCTYPE");
  xmlParserMaxDepth = static_cast<unsigned int>(gPersistMaxDepth);
  const TxmlParse parse = xml_parse_refusing_doctype(text, encoding);
  xmlDocPtr parsed = parse.doc;
  const bool doctype = parse.refused;
  if (doctype) throw TPersistException("document has a DOCTYPE");
  if (!parsed) {
    lastError_ = "not well-formed XML";
    return false;
  }
  // Written again (ToString), the document keeps to the save format: no
  // encoding in the declaration, ASCII with character references.
  if (parsed->encoding) {
    xmlFree(const_cast<xmlChar*>(parsed->encoding));
    parsed->encoding = nullptr;
  }
  doc = parsed;
  ownsDoc_ = true;
  docWritten_ = false;
  return true;
}

std::shared_ptr<TObject> TPersist::readFirst() {
  xmlNode* root = xmlDocGetRootElement(doc);
  if (!root || (schema_ && !isElement(root, "bmo"))) throw TPersistException("root element is not bmo");
  fileVersion = txt_to_int(attribute(root, "ver"));
  xmlNode* element = firstElementChild(root);
  lastNode = element;
  childDepths_.clear();
  if (!element) {
    lastError_ = "document holds no object";
    return nullptr;
  }
  return readElement(element);
}

std::shared_ptr<TObject> TPersist::DeSerializeObject(std::string_view text, xmlNode* parent) {
  if (parent) return readHeld(parent);
  if (doc && docWritten_) {
    lastError_ = "the document held is being written";
    return nullptr;
  }
  if (doc) {
    // Sound: only objects read this way move lastNode, so reading on
    // continues after the last object of the root, not inside it.
    xmlNode* element = lastNode ? nextElementSibling(lastNode) : nullptr;
    if (!element) return nullptr;
    lastNode = element;
    childDepths_.clear();
    return readElement(element);
  }
  lastError_.clear();
  for (std::string_view bom : {"\xEF\xBB\xBF", "\xC3\xAF\xC2\xBB\xC2\xBF"}) {
    if (text.substr(0, bom.size()) == bom) {
      text.remove_prefix(bom.size());
      break;
    }
  }
  if (text.size() > kPersistMaxDocumentBytes) throw TPersistException("document too large");
  if (!parse(text, "UTF-8")) return nullptr;
  return readFirst();
}

void TPersist::enter(xmlNode* element, const std::shared_ptr<TObject>& object) {
  const std::string ref = attribute(element, "ref");
  if (!ref.empty()) objectMap[ref] = object;
}

std::shared_ptr<TObject> TPersist::lookUp(const std::string& ref) {
  auto it = objectMap.find(ref);
  if (it == objectMap.end()) throw TPersistException("Reference not mapped yet : " + ref);
  // Sound: objects are owned by shared pointers, so a ref back to an object
  // still being read (a cycle) would never be freed; it is refused.
  if (reading_.count(it->second.get())) throw TPersistException("cyclic reference " + ref);
  return it->second;
}

void TPersist::refuseRef(const std::string& ref) const {
  if (!objectMap.count(ref)) throw TPersistException("Reference not mapped yet : " + ref);
  throw TPersistException("shared object ref " + ref);
}

void TPersist::noteChild(const std::shared_ptr<TObject>& child) {
  if (!child || childDepths_.empty()) return;
  auto it = depths_.find(child.get());
  childDepths_.back() = std::max(childDepths_.back(), it == depths_.end() ? 1 : it->second);
}

// Sound: refs let a document chain objects far deeper than its own nesting;
// such a graph would overflow the stack when it is written or freed, so the
// chain is held to what a document of the nesting limit can hold.
void TPersist::endObject(const TObject& object) {
  const int32_t depth = childDepths_.back() + 1;
  childDepths_.pop_back();
  if (depth > kPersistMaxObjectDepth) {
    throw TPersistException("objects nest deeper than " + txt_from_int(kPersistMaxObjectDepth));
  }
  depths_[&object] = depth;
}

std::shared_ptr<TObject> TPersist::readHeld(xmlNode* holder) {
  xmlNode* element = firstElementChild(holder);
  return element ? readElement(element) : nullptr;
}

std::shared_ptr<TObject> TPersist::readElement(xmlNode* element) {
  const std::string name = nameOf(element);
  if (schema_ && (name == "_array_" || name == "String")) throw TPersistException(name + " is not part of a save");
  if (name == "_array_") return readArrayObject(element);
  if (name == "String") {
    auto text = std::make_shared<TString>(limitedText(element));
    enter(element, text);
    return text;
  }
  const TClassInfo* cls = persist_find_class(name);
  if (!cls || (schema_ && !schema_->contains(*cls))) throw TPersistException("unknown class " + name);
  if (name == "TMap") {
    const std::string nil = attribute(element, "nil");
    if (!nil.empty()) objectMap[nil] = TMap::endNode();
  }
  std::shared_ptr<TObject> object = cls->create();
  enter(element, object);
  reading_.insert(object.get());
  childDepths_.push_back(0);
  readFields(element, *object, *cls);
  endObject(*object);
  reading_.erase(object.get());
  return object;
}

std::shared_ptr<TObject> TPersist::readArrayObject(xmlNode* element) {
  const std::string typeName = attribute(element, "type");
  const TPersistType* arrayType = persist_find_type(typeName + "[]");
  if (!arrayType) throw TPersistException("unknown array type " + typeName);
  const int32_t size = txt_to_int(attribute(element, "size"));
  if (size < 0) throw TPersistException("array size " + txt_from_int(size));
  if (static_cast<size_t>(size) > kPersistMaxArrayElements) throw TPersistException("array too long");
  auto array = std::make_shared<TArray>(*arrayType->element, std::vector<int32_t>{size});
  enter(element, array);
  if (size == 0) return array;
  reading_.insert(array.get());
  childDepths_.push_back(0);
  const std::unique_ptr<TArrayView> view = array->arrayView();
  if (arrayType->element->isNumber()) {
    const std::string text = elementText(element);
    const std::vector<std::string_view> pieces = blankPieces(text, static_cast<size_t>(size), false);
    for (size_t i = 0; i < pieces.size(); ++i) view->setText(i, pieces[i]);
  } else {
    readArrayElements(elementChildren(element), *view, true);
  }
  endObject(*array);
  reading_.erase(array.get());
  return array;
}

void TPersist::readFields(xmlNode* element, TObject& object, const TClassInfo& cls) {
  for (xmlNode* child = element->children; child; child = child->next) {
    if (isElement(child, "field")) readField(child, object, cls);
  }
}

void TPersist::readField(xmlNode* fieldElement, TObject& object, const TClassInfo& cls) {
  const std::string name = attribute(fieldElement, "name");
  const TFieldInfo* field = cls.findField(name);
  if (schema_ && (!field || field->nopersist)) throw TPersistException("unknown field " + cls.name() + "." + name);
  // A field the class does not have is left out.
  if (!field) return;
  const std::string type = attribute(fieldElement, "type");
  const std::string ref = attribute(fieldElement, "ref");
  if (schema_) {
    if (type != field->typeWord()) {
      throw TPersistException("field " + field->name + " has type " + type + ", not " + field->typeWord());
    }
    if (!ref.empty()) refuseRef(ref);
    if (hasAttribute(fieldElement, "scales")) throw TPersistException("field " + field->name + " has scales");
  }
  const auto mismatch = [&] { return TPersistException("field " + field->name + " is not of type " + type); };

  if (const TPersistType* scalar = scalarType(type)) {
    if (!field->setText) throw mismatch();
    field->setText(object, convertedText(*scalar, *field->type, limitedText(fieldElement)));
  } else if (type.starts_with("array:")) {
    if (!field->array) throw mismatch();
    readArrayField(fieldElement, object, *field);
  } else {
    if (!field->setObject) throw mismatch();
    std::shared_ptr<TObject> value = ref.empty() ? readHeld(fieldElement) : lookUp(ref);
    noteChild(value);
    if (!field->setObject(object, value)) {
      throw TPersistException(value->classInfo().name() + " where " + field->type->name + " belongs");
    }
  }
}

void TPersist::readArrayField(xmlNode* fieldElement, TObject& object, const TFieldInfo& field) {
  const std::unique_ptr<TArrayView> array = field.array(object);
  if (fileVersion == 0) {
    // The first format's arrays: one element per child, no refs, no scales.
    const std::vector<xmlNode*> children = elementChildren(fieldElement);
    if (children.empty()) return;
    array->renew({static_cast<int32_t>(children.size())});
    readArrayElements(children, *array, false);
    return;
  }
  std::vector<int32_t> lengths;
  const std::string scales = attribute(fieldElement, "scales");
  const std::vector<std::string> pieces = txt_split(scales, ",");
  if (pieces.size() >= 2) {
    if (field.dims == 1 || pieces.size() > kMaxDimensions) {
      throw TPersistException("field " + field.name + " has scales " + scales);
    }
    size_t total = 1;
    for (const std::string& piece : pieces) {
      const int32_t length = txt_to_int(piece);
      if (length < 0) throw TPersistException("field " + field.name + " has scales " + scales);
      total *= static_cast<size_t>(length);
      if (total > kPersistMaxArrayElements) throw TPersistException("array too long");
      lengths.push_back(length);
    }
  }
  const auto fitted = [&](size_t count, bool empty) {
    if (lengths.empty()) return std::vector<int32_t>{static_cast<int32_t>(count)};
    if (product(lengths) != count && !(product(lengths) == 0 && empty)) {
      throw TPersistException("field " + field.name + " holds " + std::to_string(count) + " elements for scales " +
                              scales);
    }
    return lengths;
  };
  if (array->elementType().isNumber()) {
    const std::string text = elementText(fieldElement);
    const std::vector<std::string_view> values = blankPieces(text, kPersistMaxArrayElements, true);
    array->renew(fitted(values.size(), text.empty()));
    for (size_t i = 0; i < array->count(); ++i) array->setText(i, values[i]);
    return;
  }
  const std::vector<xmlNode*> children = elementChildren(fieldElement);
  if (children.empty()) return;
  array->renew(fitted(children.size(), false));
  readArrayElements(children, *array, true);
}

void TPersist::readArrayElements(const std::vector<xmlNode*>& children, TArrayView& array, bool lookUpRefs) {
  const TPersistType& type = array.elementType();
  const size_t count = std::min(children.size(), array.count());
  for (size_t i = 0; i < count; ++i) {
    xmlNode* child = children[i];
    const std::string ref = attribute(child, "ref");
    if (schema_ && lookUpRefs && !ref.empty()) refuseRef(ref);
    if (type.isNumber() || type.kind == TTypeKind::String) {
      array.setText(i, limitedText(child));
      continue;
    }
    std::shared_ptr<TObject> value = lookUpRefs && !ref.empty() ? lookUp(ref) : readHeld(child);
    noteChild(value);
    if (schema_ && !value) throw TPersistException("missing " + type.name + " record");
    if (!array.setObject(i, value)) {
      throw TPersistException(value->classInfo().name() + " where " + type.name + " belongs");
    }
  }
}
