#pragma once
// The format's built-in objects: arrays held as objects ("_array_") and
// strings held as objects (class "String").

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "persist/persist_class.h"

// An element of a TArray: integers (byte to long) as int64_t, reals (float,
// double) as double, strings, objects (arrays of arrays hold TArray objects).
using TArrayElement = std::variant<int64_t, double, std::string, std::shared_ptr<TObject>>;

// An array of any element type and any number of dimensions, elements in row
// order. Without element type it is the empty general array (written with
// type "Object" and size 0).
class TArray : public TObject {
public:
  TArray() = default;
  // Every element at its default (0, "" or null).
  TArray(const TPersistType& elementType, std::vector<int32_t> lengths);

  const TClassInfo& classInfo() const override;
  std::unique_ptr<TArrayView> arrayView() override;

  const TPersistType* elementType() const { return elementType_; }
  const std::vector<int32_t>& lengths() const { return lengths_; }
  const std::vector<TArrayElement>& elements() const { return elements_; }
  // Sets element i to a value of the element's kind (std::invalid_argument
  // else); an integer or real is kept at the element type's width.
  void set(size_t i, TArrayElement value);

  bool operator==(const TArray&) const = default;

private:
  const TPersistType* elementType_ = nullptr;
  std::vector<int32_t> lengths_;
  std::vector<TArrayElement> elements_;
};

// A string held as an object.
class TString : public TObject {
public:
  TString() = default;
  explicit TString(std::string text) : text(std::move(text)) {}
  const TClassInfo& classInfo() const override;
  bool operator==(const TString&) const = default;

  std::string text;
};

// An array of `dims` dimensions of `element` held by value as a TArray; a
// TArray without element type becomes one of that type with no elements.
template <class C>
TFieldInfo persist_grid_field(std::string name, TArray C::*member, const TPersistType& element, int32_t dims) {
  TFieldInfo f;
  f.name = std::move(name);
  f.type = &persist_array_type(element);
  f.dims = dims;
  f.array = [member, &element, dims](TObject& o) {
    TArray& grid = static_cast<C&>(o).*member;
    if (!grid.elementType()) grid = TArray(element, std::vector<int32_t>(static_cast<size_t>(dims), 0));
    return grid.arrayView();
  };
  return f;
}
