#pragma once
// TPersist: an object graph as one XML document and back.
//
// Writing gives the save-file text: the declaration "<?xml version=\"1.0\"?>",
// LF, the root "bmo" with ver "5" on one line, LF; ASCII only (other
// characters as hexadecimal character references). Each object is an element
// named after its class with a "ref"; an object met a second time is a "ref"
// attribute on its "field" or "val" element.
//
// Reading takes every form the format allows: the number, string, array and
// object fields of registered classes, arrays of any number of dimensions,
// arrays and strings held as objects ("_array_", "String"), TMap, refs to
// objects read earlier. A TPersist made with a schema reads only the forms
// the schema's classes use (see TPersistSchema).
//
// Limits of both readers: the document's size, a nesting of gPersistMaxDepth
// elements, the length of one string and of one array, the depth of objects
// within objects (kPersistMaxObjectDepth), the counts the XML reader bounds
// (platform/xml.h), and no DOCTYPE. Text
// that is not well-formed XML, nests too deep or holds no object gives no
// object (lastError says why); other breaches and a document that does not
// fit its classes throw TPersistException.

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "persist/persist_class.h"
#include "persist/persist_exceptions.h"
#include "platform/stream.h"

constexpr int32_t BMO_VERSION = 5;
extern int32_t gPersistFormat;    // 0: no indentation
extern int32_t gPersistCompress;  // 0: no compression
extern int32_t gPersistMaxDepth;  // the XML parser's nesting limit for reading

// Limits of the reader; a real save stays far below them.
// Sound: the document cap is that of the level files (kXmlMaxFileBytes), where
// libxml2 reads any document in about the time of a plain one of its size. It
// also caps the text of one field.
constexpr size_t kPersistMaxDocumentBytes = 1024 * 1024;
constexpr size_t kPersistMaxTextBytes = 4096;      // one string value
constexpr size_t kPersistMaxArrayElements = 4096;  // one array, all dimensions
// Objects within objects, refs included: what a document of 256 nested
// elements holds without refs (each object takes its element and the "field"
// or "val" element holding it).
constexpr int32_t kPersistMaxObjectDepth = 127;

struct _xmlDoc;
struct _xmlNode;

// A document made by SerializeToDoc; freed with it.
struct TPersistDocFree {
  void operator()(_xmlDoc* doc) const;
};
using TPersistDoc = std::unique_ptr<_xmlDoc, TPersistDocFree>;

class TPersist {
public:
  // A general reader, or one bound to `schema` (which must outlive it).
  explicit TPersist(const TPersistSchema* schema = nullptr);
  ~TPersist();
  TPersist(const TPersist&) = delete;
  TPersist& operator=(const TPersist&) = delete;

  // Whole operations: each releases any document held first and at its end.

  // The document's text written to the stream, one byte per character; the
  // stream stays open. 0, or -1 when the stream takes fewer bytes.
  int32_t SerializeToStream(const TObject* object, const Stream& stream);
  // The document text for the object; null writes a root without object.
  std::string SerializeToString(const TObject* object);
  static std::string Serialize(const TObject* object);
  // The document written to the file (path rules of platform/files.h). 0, or
  // -1 when the file cannot be written.
  int32_t SerializeToFile(const TObject* object, const std::string& fileName);
  // The document itself, for the caller to keep.
  TPersistDoc SerializeToDoc(const TObject* object);

  // Reads the stream to its end (each byte one Latin-1 character); the
  // stream stays open.
  std::shared_ptr<TObject> DeSerializeFromStream(const Stream& stream);
  // The root object of a document (the caller keeps the document).
  std::shared_ptr<TObject> DeSerializeFromDoc(_xmlDoc* document);
  // Parses the file (encoding from its declaration, UTF-8 by default); no
  // object when it is missing or does not parse.
  std::shared_ptr<TObject> DeSerializeFromFile(const std::string& fileName);
  // Reads UTF-8 text. A leading byte-order mark is dropped.
  std::shared_ptr<TObject> DeSerializeFromString(std::string_view text);
  // Reads file bytes, each byte one character (Latin-1), as the save file
  // stream does.
  std::shared_ptr<TObject> DeSerializeFromBytes(std::string_view bytes);
  // The same on a temporary general TPersist; an empty text gives no object.
  static std::shared_ptr<TObject> DeSerialize(std::string_view text);
  static std::shared_ptr<TObject> DeSerialize(const Stream& stream);
  static std::shared_ptr<TObject> DeSerialize(_xmlDoc* document);

  // Lower operations: they keep the document between calls until Free.

  // Writes one object element under `parent` (the root "bmo" when null),
  // making the document first when none is held.
  void SerializeObject(const TObject* object, _xmlNode* parent = nullptr);
  // Reads one object. Without a document held, `text` is parsed (UTF-8) and
  // its root's first object is read; with one held and no parent, the next
  // object after the last one read this way; with a parent, the object of
  // the parent's first element child.
  std::shared_ptr<TObject> DeSerializeObject(std::string_view text = {}, _xmlNode* parent = nullptr);
  // The text of the document held, or the empty string when none.
  std::string ToString() const;

  // Why the last reading gave no object; empty after success.
  const std::string& lastError() const { return lastError_; }

  // Six characters 0-9, A-Z of the value taken as unsigned 32-bit.
  static std::string Base36(uint32_t value);
  // The object's ref in the document being written: 1, 2, 3, ... in the
  // order objects are first met.
  std::string GetObjRef(const TObject* object);
  // 0 when the ref is free, 1 when it is the object's own; a ref held by a
  // different object throws TPersistCollisionException.
  int32_t Contains(const std::string& ref, const TObject* object);

  // Releases the document and clears the maps.
  void Free();

private:
  void newDocument();
  void ProcessArray(TArrayView& array, size_t count, _xmlNode* element);
  void writeField(const TObject& object, const TFieldInfo& field, _xmlNode* element);
  void writeObjectOrRef(const TObject* object, _xmlNode* holder);

  bool parse(std::string_view text, const char* encoding);
  std::shared_ptr<TObject> readFirst();
  [[noreturn]] void refuseRef(const std::string& ref) const;
  std::shared_ptr<TObject> readElement(_xmlNode* element);
  std::shared_ptr<TObject> readHeld(_xmlNode* holder);
  std::shared_ptr<TObject> readArrayObject(_xmlNode* element);
  void readFields(_xmlNode* element, TObject& object, const TClassInfo& cls);
  void readField(_xmlNode* fieldElement, TObject& object, const TClassInfo& cls);
  void readArrayField(_xmlNode* fieldElement, TObject& object, const TFieldInfo& field);
  void readArrayElements(const std::vector<_xmlNode*>& children, TArrayView& array, bool lookUpRefs);
  std::shared_ptr<TObject> lookUp(const std::string& ref);
  void noteChild(const std::shared_ptr<TObject>& child);
  void endObject(const TObject& object);
  void enter(_xmlNode* element, const std::shared_ptr<TObject>& object);

  const TPersistSchema* schema_;
  _xmlDoc* doc = nullptr;
  bool ownsDoc_ = false;
  bool docWritten_ = false;  // the document held is one being written
  // ref -> object written or read (objects written are held without owning).
  std::map<std::string, std::shared_ptr<TObject>> objectMap;
  std::map<const TObject*, uint32_t> serials_;  // object -> its number
  uint32_t nextSerial_ = 1;
  std::set<const TObject*> reading_;  // objects whose elements are being read
  std::map<const TObject*, int32_t> depths_;  // objects read -> their depth
  std::vector<int32_t> childDepths_;          // per object being read: its deepest child
  _xmlNode* lastNode = nullptr;
  int32_t fileVersion = 0;
  std::string lastError_;
};
