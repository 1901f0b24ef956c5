/*
 * A process-wide table gives each type name exactly one TPersistType. Addresses stay fixed in a
 * deque, so types can be compared by address. The table starts with the eight base types. Class
 * types and array types (the element name plus "[]") are added the first time they are asked for.
 * persist_find_type takes a name from a document, strips its "[]" suffixes, resolves the base,
 * then wraps it again in array types.
 */
#include "persist/persist_type.h"

#include <deque>
#include <map>

#include "persist/persist_class.h"

namespace {

struct TypeTable {
  // A deque does not move existing entries on emplace_back, so the pointers held in byName stay
  // valid.
  std::deque<TPersistType> types;  // stable addresses
  // std::less<> lets find take a string_view without building a std::string.
  std::map<std::string, const TPersistType*, std::less<>> byName;

  // For a name already in the table, the kind and element passed here are ignored and the first
  // type made under that name is returned.
  const TPersistType& make(TTypeKind kind, const std::string& name, const TPersistType* element) {
    auto it = byName.find(name);
    if (it != byName.end()) return *it->second;
    types.emplace_back(kind, name, element);
    byName.emplace(name, &types.back());
    return types.back();
  }
};

TypeTable& table() {
  // This function-local static is built once, on first use, and C++ guarantees that initialisation
  // is thread-safe.
  static TypeTable t = [] {
    TypeTable made;
    for (const auto& [kind, name] : {std::pair{TTypeKind::Byte, "Byte"}, {TTypeKind::Short, "Short"},
                                     {TTypeKind::Int, "Int"}, {TTypeKind::Long, "Long"},
                                     {TTypeKind::Float, "Float"}, {TTypeKind::Double, "Double"},
                                     {TTypeKind::String, "String"}, {TTypeKind::Object, "Object"}}) {
      made.make(kind, name, nullptr);
    }
    return made;
  }();
  return t;
}

}  // namespace

std::string TPersistType::typeWord() const {
  switch (kind) {
    case TTypeKind::Byte: return "byte";
    case TTypeKind::Short: return "short";
    case TTypeKind::Int: return "int";
    case TTypeKind::Long: return "long";
    case TTypeKind::Float: return "float";
    case TTypeKind::Double: return "double";
    case TTypeKind::String: return "string";
    case TTypeKind::Array: return "array:" + name;
    case TTypeKind::Object: break;
  }
  return name;
}

const TPersistType& persist_type(TTypeKind kind) {
  static const char* const kNames[] = {"Byte", "Short", "Int", "Long", "Float", "Double", "String", "Object"};
  // The index is the enumerator's position, which matches the order of kNames for Byte through
  // Object.
  return *table().byName.find(kNames[static_cast<int>(kind)])->second;
}

const TPersistType& persist_object_type(std::string_view className) {
  return table().make(TTypeKind::Object, std::string(className), nullptr);
}

const TPersistType& persist_array_type(const TPersistType& element) {
  // For example, Int gives "Int[]", and Int[] gives "Int[][]".
  return table().make(TTypeKind::Array, element.name + "[]", &element);
}

const TPersistType* persist_find_type(std::string_view name) {
  // For example, "Int[][]" gives nesting 2 and base "Int". A ninth "[]" makes the result null.
  int nesting = 0;
  std::string_view base = name;
  while (base.ends_with("[]")) {
    if (++nesting > kPersistMaxArrayNesting) return nullptr;
    base.remove_suffix(2);
  }
  const TPersistType* type = nullptr;
  auto it = table().byName.find(base);
  // A base found in the table is taken only if it is not an array type, and an object type only if
  // it is "Object" or a registered class. A class type made earlier for an unregistered name is
  // therefore not found this way.
  if (it != table().byName.end() && it->second->kind != TTypeKind::Array &&
      (it->second->kind != TTypeKind::Object || base == "Object" || persist_find_class(base))) {
    type = it->second;
  } else if (persist_find_class(base)) {
    type = &persist_object_type(base);
  }
  if (!type) return nullptr;
  for (int i = 0; i < nesting; ++i) type = &persist_array_type(*type);
  return type;
}
