#pragma once
// Declared types of the object-graph format: the number types, string, a
// class (by name; "Object" stands for any object) and arrays of a type. A
// type is made once and lives for the process, so types compare by address.

#include <cstdint>
#include <string>
#include <string_view>

enum class TTypeKind { Byte, Short, Int, Long, Float, Double, String, Object, Array };

class TPersistType {
public:
  TPersistType(TTypeKind kind, std::string name, const TPersistType* element)
      : kind(kind), name(std::move(name)), element(element) {}

  const TTypeKind kind;
  // "Byte", "Short", "Int", "Long", "Float", "Double", "String", a class
  // name, "Object", or an array type: the element's name followed by "[]".
  const std::string name;
  // The element type of an array type, else null.
  const TPersistType* const element;

  bool isNumber() const { return kind <= TTypeKind::Double; }
  bool isInteger() const { return kind <= TTypeKind::Long; }
  // The field's type word: "byte" ... "string", "array:" + the array type's
  // name, or the class name.
  std::string typeWord() const;
};

// Byte to String.
const TPersistType& persist_type(TTypeKind kind);
// The class type of that name ("Object": any object).
const TPersistType& persist_object_type(std::string_view className);
// The array type whose elements are of `element`.
const TPersistType& persist_array_type(const TPersistType& element);

// Arrays nest at most this deep in a type name ("Int[][]" nests twice).
constexpr int32_t kPersistMaxArrayNesting = 8;

// The type of a name: a number type, "String", "Object", a registered class,
// or for a name ending in "[]" the array type of the named type. Null when
// there is none (or arrays nest deeper than kPersistMaxArrayNesting).
const TPersistType* persist_find_type(std::string_view name);
