// The writer of TPersist: objects as elements.

#include "persist/persist.h"
#include "persist/persist_map.h"
#include "persist/persist_objects.h"
#include "persist/persist_xml.h"

using namespace persist_xml;

namespace {

// An object written is entered in the map without being owned by it.
std::shared_ptr<TObject> unowned(const TObject* object) {
  // The aliasing constructor with an empty owner gives a non-null pointer with no control block.
  // The map never keeps the object alive or frees it, so the object must outlive the map's use of
  // it.
  return std::shared_ptr<TObject>(std::shared_ptr<TObject>(), const_cast<TObject*>(object));
}

// For example, lengths {2,3} give "2,3".
std::string joined(const std::vector<int32_t>& lengths) {
  std::string text;
  for (int32_t length : lengths) {
    if (!text.empty()) text += ',';
    text += txt_from_int(length);
  }
  return text;
}

}  // namespace

// docWritten_ marks the document as one being written, and DeSerializeObject refuses to read it.
void TPersist::newDocument() {
  doc = xmlNewDoc(X("1.0"));
  ownsDoc_ = true;
  docWritten_ = true;
  xmlNode* root = xmlNewNode(nullptr, X("bmo"));
  xmlNewProp(root, X("ver"), X(txt_from_int(BMO_VERSION)));
  xmlDocSetRootElement(doc, root);
}

void TPersist::SerializeObject(const TObject* object, xmlNode* parent) {
  // A document held from parsing is freed, so writing starts a new document rather than adding to
  // the parsed one.
  if (doc && !docWritten_) Free();
  if (!doc) newDocument();
  if (!parent) parent = xmlDocGetRootElement(doc);
  if (!object) return;
  // The views and accessors only read here.
  TObject& source = const_cast<TObject&>(*object);
  const std::unique_ptr<TArrayView> array = source.arrayView();
  // Any object that offers an array view is written as "_array_". Every other object is written
  // under its class name.
  xmlNode* element = xmlNewChild(parent, nullptr, X(array ? "_array_" : object->classInfo().name()), nullptr);
  const std::string ref = GetObjRef(object);
  xmlNewProp(element, X("ref"), X(ref));
  // The ref is entered before any field is written, so a later meeting with the same object, even
  // one nested inside it, can be written as a ref.
  objectMap[ref] = unowned(object);

  if (dynamic_cast<const TMap*>(object)) {
    const TObject* end = TMap::endNode().get();
    const std::string nil = GetObjRef(end);
    // Only the first map written names the shared end node in a "nil" attribute. Later maps refer
    // to it by that ref.
    if (!Contains(nil, end)) {
      xmlNewProp(element, X("nil"), X(nil));
      objectMap[nil] = unowned(end);
    }
  }
  if (array) {
    // Empty lengths mark the general array with no element type, which is written with type
    // "Object".
    const bool typed = !array->lengths().empty();
    const size_t size = array->count();
    xmlNewProp(element, X("type"), X(typed ? array->elementType().name : std::string("Object")));
    xmlNewProp(element, X("size"), X(std::to_string(size)));
    if (size > 0) ProcessArray(*array, size, element);
    return;
  }
  if (const auto* text = dynamic_cast<const TString*>(object)) {
    addText(element, text->text);
    return;
  }
  for (const TFieldInfo& field : object->classInfo().fields()) {
    if (field.nopersist) continue;
    xmlNode* fieldElement = xmlNewChild(element, nullptr, X("field"), nullptr);
    xmlNewProp(fieldElement, X("name"), X(field.name));
    writeField(source, field, fieldElement);
    // The type attribute is added after writeField, so any "ref" or "scales" that writeField adds
    // come before it.
    xmlNewProp(fieldElement, X("type"), X(field.typeWord()));
  }
}

void TPersist::writeField(const TObject& object, const TFieldInfo& field, xmlNode* element) {
  switch (field.type->kind) {
    case TTypeKind::Array: {
      const std::unique_ptr<TArrayView> array = field.array(const_cast<TObject&>(object));
      const std::vector<int32_t> lengths = array->lengths();
      // Scales are written only for more than one dimension. On reading, a one-dimensional length
      // is taken from the element count.
      if (lengths.size() > 1) xmlNewProp(element, X("scales"), X(joined(lengths)));
      ProcessArray(*array, array->count(), element);
      return;
    }
    case TTypeKind::Object: writeObjectOrRef(field.getObject(object), element); return;
    default: addText(element, field.getText(object)); return;
  }
}

void TPersist::writeObjectOrRef(const TObject* object, xmlNode* holder) {
  // A null object leaves the holder empty, and the reader's readHeld returns null for it.
  if (!object) return;
  const std::string ref = GetObjRef(object);
  if (Contains(ref, object)) {
    xmlNewProp(holder, X("ref"), X(ref));
  } else {
    SerializeObject(object, holder);
  }
}

void TPersist::ProcessArray(TArrayView& array, size_t count, xmlNode* element) {
  const TPersistType& type = array.elementType();
  // Numbers go into one text separated by single spaces. For example, elements 1, 2, 3 give "1 2
  // 3".
  if (type.isNumber()) {
    std::string text;
    for (size_t i = 0; i < count; ++i) {
      if (i > 0) text += ' ';
      text += array.text(i);
    }
    addText(element, text);
    return;
  }
  for (size_t i = 0; i < count; ++i) {
    // Each string or object gets its own "val" element. A null object leaves its "val" empty.
    xmlNode* val = xmlNewChild(element, nullptr, X("val"), nullptr);
    if (type.kind == TTypeKind::String) {
      addText(val, array.text(i));
    } else {
      writeObjectOrRef(array.object(i), val);
    }
  }
}
