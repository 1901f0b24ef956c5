/*
 * Runs TPersist's whole operations and its shared bookkeeping. Each writing operation frees any
 * held state, builds the document through SerializeObject, then turns it into text, a stream or
 * file write, or a TPersistDoc. Each reading operation frees state, clears lastError_, parses
 * bytes or adopts a document, and reads its first object. A FreeAtEnd guard calls Free when the
 * operation returns or throws, so refs, serials and depths never carry over. GetObjRef numbers
 * objects in the order they are first met and renders the numbers through Base36.
 */
#include "persist/persist.h"

#include <libxml/parser.h>

#include "persist/persist_map.h"
#include "persist/persist_xml.h"
#include "platform/text.h"

using namespace persist_xml;

int32_t gPersistFormat = 0;
int32_t gPersistCompress = 0;
int32_t gPersistMaxDepth = 256;

namespace {

// Releases the document and the maps when an operation ends, also by an
// exception.
struct FreeAtEnd {
  TPersist& persist;
  ~FreeAtEnd() { persist.Free(); }
};

constexpr size_t kStreamChunk = 2048;

// The stream's bytes to its end; beyond the document limit, TPersistException.
std::string readAll(TStream& stream) {
  std::string bytes;
  char chunk[kStreamChunk];
  while (true) {
    const int32_t n = stream.Read(chunk, static_cast<int32_t>(sizeof chunk));
    if (n <= 0) return bytes;
    bytes.append(chunk, static_cast<size_t>(n));
    // The three spare bytes leave room for a UTF-8 byte-order mark, which DeSerializeFromBytes
    // strips before its exact check. Reading stops once the cap is passed, so at most one chunk
    // beyond it is held.
    if (bytes.size() > kPersistMaxDocumentBytes + 3) throw TPersistException("document too large");
  }
}

}  // namespace

void TPersistDocFree::operator()(_xmlDoc* doc) const { xmlFreeDoc(doc); }

TPersist::TPersist(const TPersistSchema* schema) : schema_(schema) {
  xmlInitParser();
  persist_register_map_classes();
}

TPersist::~TPersist() { Free(); }

void TPersist::Free() {
  // Only an owned document is freed; one adopted by DeSerializeFromDoc or handed out by
  // SerializeToDoc is just dropped.
  if (doc && ownsDoc_) xmlFreeDoc(doc);
  doc = nullptr;
  ownsDoc_ = false;
  docWritten_ = false;
  objectMap.clear();
  serials_.clear();
  nextSerial_ = 1;
  reading_.clear();
  depths_.clear();
  childDepths_.clear();
  lastNode = nullptr;
  fileVersion = 0;
}

// Fills the digits from the right, e.g. 37 gives 37%36=1, then 1, so "000011". Values of 36^6 or
// more keep only their low six digits.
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
  // emplace adds only an object not yet numbered, so the counter advances once per object: A, B, A
  // give "000001", "000002", "000001".
  auto [it, added] = serials_.emplace(object, nextSerial_);
  if (added) ++nextSerial_;
  return Base36(it->second);
}

int32_t TPersist::Contains(const std::string& ref, const TObject* object) {
  auto it = objectMap.find(ref);
  if (it == objectMap.end()) return 0;
  if (it->second.get() == object) return 1;
  throw TPersistCollisionException::CreateException(ref, object, it->second.get());
}

std::string TPersist::ToString() const { return doc ? dump(doc) : std::string(); }

// Writing, whole operations.

std::string TPersist::Serialize(const TObject* object) {
  TPersist persist;
  return persist.SerializeToString(object);
}

std::string TPersist::SerializeToString(const TObject* object) {
  Free();
  // The returned text is built before the guard's destructor frees the document.
  const FreeAtEnd release{*this};
  SerializeObject(object);
  return dump(doc);
}

// Sound: a stream or file that takes fewer bytes than the document gives -1, so
// a failed write is never taken for a saved game.
int32_t TPersist::SerializeToStream(const TObject* object, const Stream& stream) {
  const std::string text = SerializeToString(object);
  if (!stream) return -1;
  return stream->Write(text.data(), static_cast<int32_t>(text.size())) == static_cast<int32_t>(text.size()) ? 0 : -1;
}

int32_t TPersist::SerializeToFile(const TObject* object, const std::string& fileName) {
  const std::string text = SerializeToString(object);
  const Stream stream = io_write_stream(fileName);
  if (!stream) return -1;
  const bool written = stream->Write(text.data(), static_cast<int32_t>(text.size())) ==
                       static_cast<int32_t>(text.size());
  stream->Close();
  return written ? 0 : -1;
}

TPersistDoc TPersist::SerializeToDoc(const TObject* object) {
  Free();
  const FreeAtEnd release{*this};
  SerializeObject(object);
  TPersistDoc document(doc);
  // Clearing ownership keeps the guard's Free from freeing the document the returned pointer now
  // owns.
  ownsDoc_ = false;
  return document;
}

// Reading, whole operations.

std::shared_ptr<TObject> TPersist::DeSerialize(std::string_view text) {
  if (text.empty()) return nullptr;
  TPersist persist;
  return persist.DeSerializeFromString(text);
}

std::shared_ptr<TObject> TPersist::DeSerialize(const Stream& stream) {
  TPersist persist;
  return persist.DeSerializeFromStream(stream);
}

std::shared_ptr<TObject> TPersist::DeSerialize(_xmlDoc* document) {
  TPersist persist;
  return persist.DeSerializeFromDoc(document);
}

std::shared_ptr<TObject> TPersist::DeSerializeFromString(std::string_view text) {
  Free();
  lastError_.clear();
  const FreeAtEnd release{*this};
  return DeSerializeObject(text);
}

std::shared_ptr<TObject> TPersist::DeSerializeFromBytes(std::string_view bytes) {
  // The mark is dropped before the exact size check, so the cap counts only document bytes.
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  if (bytes.size() > kPersistMaxDocumentBytes) throw TPersistException("document too large");
  return DeSerializeFromString(txt_from_latin1(bytes));
}

std::shared_ptr<TObject> TPersist::DeSerializeFromStream(const Stream& stream) {
  Free();
  lastError_.clear();
  if (!stream) {
    lastError_ = "no stream";
    return nullptr;
  }
  return DeSerializeFromBytes(readAll(*stream));
}

std::shared_ptr<TObject> TPersist::DeSerializeFromFile(const std::string& fileName) {
  Free();
  lastError_.clear();
  const Stream stream = io_read_stream(fileName);
  if (!stream) {
    lastError_ = "file cannot be read";
    return nullptr;
  }
  const std::string bytes = readAll(*stream);
  stream->Close();
  // This path keeps any byte-order mark and lets the parser take the encoding from the
  // declaration, so the cap applies to the raw bytes.
  if (bytes.size() > kPersistMaxDocumentBytes) throw TPersistException("document too large");
  const FreeAtEnd release{*this};
  if (!parse(bytes, nullptr)) return nullptr;
  return readFirst();
}

std::shared_ptr<TObject> TPersist::DeSerializeFromDoc(_xmlDoc* document) {
  Free();
  lastError_.clear();
  const FreeAtEnd release{*this};
  if (!document) {
    lastError_ = "no document";
    return nullptr;
  }
  // Free left ownsDoc_ false, so the guard only drops this pointer and the caller's document
  // survives.
  doc = document;
  return readFirst();
}
