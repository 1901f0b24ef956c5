/*
 * TArray keeps every element in one flat vector in row order, beside a vector of lengths. Reads
 * and writes from the format go through TArrayObjectView, which holds references to the TArray's
 * own vectors, so its renew and setObject change the array in place. Its setText goes through
 * TArray::set, which refuses a value of another variant kind and keeps numbers at the element
 * type's width. The constructor calls renew so each element starts at its type's default. TString
 * only carries text under the class name "String".
 */
#include "persist/persist_objects.h"

#include <stdexcept>

namespace {

TArrayElement defaultElement(const TPersistType* type) {
  if (!type || type->kind == TTypeKind::Object || type->kind == TTypeKind::Array) return std::shared_ptr<TObject>();
  if (type->kind == TTypeKind::String) return std::string();
  if (type->isInteger()) return int64_t{0};
  return 0.0;
}

// Keeps a number at the width of its element type.
TArrayElement narrowed(const TPersistType& type, TArrayElement value) {
  // The cast wraps at the element width. For example, 300 stored into a Byte gives int8_t 44 (300
  // - 256). Long and the non-integer kinds take the default branch and are kept whole.
  if (const int64_t* i = std::get_if<int64_t>(&value)) {
    switch (type.kind) {
      case TTypeKind::Byte: return int64_t{static_cast<int8_t>(*i)};
      case TTypeKind::Short: return int64_t{static_cast<int16_t>(*i)};
      case TTypeKind::Int: return int64_t{static_cast<int32_t>(*i)};
      default: return value;
    }
  }
  if (const double* d = std::get_if<double>(&value)) {
    // Float elements pass through persist_to_float. Double values and strings are returned as
    // given.
    if (type.kind == TTypeKind::Float) return static_cast<double>(persist_to_float(*d));
  }
  return value;
}

// Whether an object fits an element of that type: any object for "Object",
// an array object for an array type, else an object of that class.
bool fits(const TPersistType& type, TObject& object) {
  // Any object that offers an array view fits an array type, whatever that view's own element type
  // is.
  if (type.kind == TTypeKind::Array) return object.arrayView() != nullptr;
  return type.name == "Object" || object.classInfo().name() == type.name;
}

class TArrayObjectView : public TArrayView {
public:
  TArrayObjectView(TArray& array, const TPersistType* type, std::vector<int32_t>& lengths,
                   std::vector<TArrayElement>& elements)
      : array_(array), type_(type), lengths_(lengths), elements_(elements) {}

  // An array without an element type reports the general Object type.
  const TPersistType& elementType() const override { return type_ ? *type_ : persist_type(TTypeKind::Object); }
  std::vector<int32_t> lengths() const override { return lengths_; }
  // Each element is reset to the default, so earlier contents are lost even where an index
  // survives the new shape.
  void renew(const std::vector<int32_t>& lengths) override {
    lengths_ = lengths;
    elements_.assign(count(), defaultElement(type_));
  }
  std::string text(size_t i) const override {
    const TArrayElement& e = elements_.at(i);
    if (const int64_t* v = std::get_if<int64_t>(&e)) return txt_from_int64(*v);
    if (const double* v = std::get_if<double>(&e)) {
      return type_->kind == TTypeKind::Float ? txt_from_float(static_cast<float>(*v)) : txt_from_double(*v);
    }
    if (const std::string* v = std::get_if<std::string>(&e)) return *v;
    return {};
  }
  void setText(size_t i, std::string_view text) override {
    // With no element type, or for object and array element types, text is ignored. Otherwise the
    // value goes through TArray::set, which applies the kind check and narrowing.
    if (!type_) return;
    if (type_->kind == TTypeKind::String) {
      array_.set(i, std::string(text));
    } else if (type_->isInteger()) {
      array_.set(i, txt_to_int64(text));
    } else if (type_->isNumber()) {
      array_.set(i, txt_to_double(text));
    }
  }
  const TObject* object(size_t i) const override {
    const auto* object = std::get_if<std::shared_ptr<TObject>>(&elements_.at(i));
    return object ? object->get() : nullptr;
  }
  bool setObject(size_t i, std::shared_ptr<TObject> object) override {
    // This returns false for number and string element types and for an object that does not fit.
    // A null object is always accepted. It writes the slot directly rather than through set.
    if (!type_ || (type_->kind != TTypeKind::Object && type_->kind != TTypeKind::Array)) return false;
    if (object && !fits(*type_, *object)) return false;
    elements_.at(i) = std::move(object);
    return true;
  }

private:
  TArray& array_;
  const TPersistType* type_;
  std::vector<int32_t>& lengths_;
  std::vector<TArrayElement>& elements_;
};

}  // namespace

TArray::TArray(const TPersistType& elementType, std::vector<int32_t> lengths)
    : elementType_(&elementType), lengths_(std::move(lengths)) {
  // Sizing goes through the view, so elements_ gets the element count and the defaults that renew
  // gives.
  arrayView()->renew(lengths_);
}

const TClassInfo& TArray::classInfo() const {
  // The factory makes a TArray with no element type, which the reader then replaces with a typed
  // one.
  static const TClassInfo info("_array_", [] { return std::make_unique<TArray>(); });
  return info;
}

std::unique_ptr<TArrayView> TArray::arrayView() {
  // Each call makes a new view that refers into this object, so the view must not outlive the
  // TArray.
  return std::make_unique<TArrayObjectView>(*this, elementType_, lengths_, elements_);
}

void TArray::set(size_t i, TArrayElement value) {
  TArrayElement& element = elements_.at(i);
  // Kinds are compared by variant index. An int64 set into a Double element throws, and so does a
  // double set into an Int element.
  if (value.index() != element.index()) throw std::invalid_argument("element of another kind");
  element = elementType_ ? narrowed(*elementType_, std::move(value)) : std::move(value);
}

const TClassInfo& TString::classInfo() const {
  static const TClassInfo info("String", [] { return std::make_unique<TString>(); });
  return info;
}
