#pragma once
// TPersist: an object graph as one XML document and back.
//
// Writing gives the save-file text: the declaration "<?xml version=\"1.0\"?>",
// LF, the root "bmo" with ver "5" on one line, LF; ASCII only (other
// characters as hexadecimal character references).
//
// Reading is bound to the registered classes (persist_register_class): the
// root must be "bmo" holding one element of a registered class; every "field"
// must name a field of its class with that field's own type word; record
// arrays hold "val" elements with one record element of the declared class.
// Anything else — a DOCTYPE, refs on "field"/"val", "_array_" elements,
// "scales", over-long texts or arrays — throws TPersistException. Text that
// is not well-formed XML, nests deeper than gPersistMaxDepth, or whose root
// holds no element gives no object (lastError says why).

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "persist/persist_class.h"
#include "persist/persist_exceptions.h"

constexpr int32_t BMO_VERSION = 5;
extern int32_t gPersistFormat;    // 0: no indentation
extern int32_t gPersistCompress;  // 0: no compression
extern int32_t gPersistMaxDepth;  // the XML parser's nesting limit for reading

// Limits of the reader; a real save stays far below them.
constexpr size_t kPersistMaxDocumentBytes = 4 * 1024 * 1024;
constexpr size_t kPersistMaxTextBytes = 4096;      // one string value
constexpr size_t kPersistMaxArrayElements = 4096;  // one array

struct _xmlDoc;
struct _xmlNode;

class TPersist {
public:
  TPersist();
  ~TPersist();
  TPersist(const TPersist&) = delete;
  TPersist& operator=(const TPersist&) = delete;

  // The document text for the object; null writes a root without object.
  std::string SerializeToString(const TObject* object);
  static std::string Serialize(const TObject* object);

  // Reads UTF-8 text. A leading byte-order mark is dropped.
  std::unique_ptr<TObject> DeSerialize(std::string_view text);
  // Reads file bytes, each byte one character (Latin-1), as the save file
  // stream does.
  std::unique_ptr<TObject> DeSerializeFromBytes(std::string_view bytes);

  // Why the last DeSerialize gave no object; empty after success.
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
  void SerializeObject(const TObject& object, _xmlNode* parent);
  void ProcessArray(TObject& object, const TFieldInfo& field, _xmlNode* element);
  std::unique_ptr<TObject> DeSerializeObject(const std::string& utf8);
  void readFields(_xmlNode* element, TObject& object, const TClassInfo& cls);
  void readField(_xmlNode* fieldElement, TObject& object, const TClassInfo& cls);
  void readRecordInto(_xmlNode* holder, TObject& record, const TClassInfo& cls);
  void enterRef(_xmlNode* element);

  _xmlDoc* doc = nullptr;
  std::map<std::string, const TObject*> objectMap;  // ref -> object written
  std::map<const TObject*, uint32_t> serials_;       // object -> its number
  uint32_t nextSerial_ = 1;
  std::set<std::string> refsRead_;
  int32_t fileVersion = 0;
  std::string lastError_;
};
