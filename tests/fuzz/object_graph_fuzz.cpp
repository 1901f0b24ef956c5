// The general object-graph reader: whatever it accepts is written again, and
// from the second writing on, reading and writing give back the same text
// (the first may still change: an empty number array reads back as one 0).

#include "fuzz_support.h"
#include "fuzz_target.h"
#include "persist/persist.h"

namespace {
// The text written for the object a document reads as; empty when none.
std::string again(const std::string& text) {
  const std::shared_ptr<TObject> object = TPersist::DeSerialize(std::string_view(text));
  return object ? TPersist::Serialize(object.get()) : std::string();
}
}  // namespace

FUZZ_TARGET(object_graph) {
  std::shared_ptr<TObject> object;
  try {
    TPersist persist;
    object = persist.DeSerializeFromBytes(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const TPersistException&) {
    return 0;
  }
  if (!object) return 0;
  const std::string first = TPersist::Serialize(object.get());
  const std::string second = again(first);
  fuzz_check(!second.empty(), "the graph written for an accepted document reads back");
  fuzz_check(again(second) == second, "a graph written twice reads back to the same text");
  return 0;
}
