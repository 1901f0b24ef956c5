#pragma once
// The field lists the object-graph writer and reader work from: one
// TClassInfo per class, with its fields in declaration order (base-class
// fields first), each with its declared type and accessors.

#include <cfloat>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "persist/persist_type.h"
#include "platform/text.h"

class TClassInfo;
class TArrayView;

// Root of every class the format holds.
class TObject {
public:
  virtual ~TObject() = default;
  virtual const TClassInfo& classInfo() const = 0;
  // The view on an array object (TArray), else null.
  virtual std::unique_ptr<TArrayView> arrayView() { return nullptr; }
  bool operator==(const TObject&) const = default;
};

// An array as the writer and reader see it: lengths per dimension and the
// elements in row order (index i runs over all dimensions, the last fastest).
class TArrayView {
public:
  virtual ~TArrayView() = default;
  virtual const TPersistType& elementType() const = 0;
  // One length per dimension; an array without element type has none.
  virtual std::vector<int32_t> lengths() const = 0;
  // A new array of those lengths in place of the old, every element at its
  // default. The caller keeps the total within its limits.
  virtual void renew(const std::vector<int32_t>& lengths) = 0;
  // Number and string elements as text, numbers as the save format writes
  // them; setting reads the text by the element type's rules.
  virtual std::string text(size_t i) const = 0;
  virtual void setText(size_t i, std::string_view text) = 0;
  // Object elements. Setting gives false when the object does not fit the
  // element type (nothing changes then).
  virtual const TObject* object(size_t i) const = 0;
  virtual bool setObject(size_t i, std::shared_ptr<TObject> object) = 0;

  // The product of the lengths (0 without element type).
  size_t count() const;
};

// Numbers as the save format writes and reads them: integers in decimal,
// float "%#.9g", double "%#.17lg"; reading wraps integers to the declared
// width and rounds reals to it.
template <class T>
std::string persist_number_text(T value) {
  if constexpr (std::is_same_v<T, float>) {
    return txt_from_float(value);
  } else if constexpr (std::is_same_v<T, double>) {
    return txt_from_double(value);
  } else {
    return txt_from_int64(value);
  }
}

// A double as the nearest float; beyond the float range, infinity.
float persist_to_float(double value);

template <class T>
T persist_number_of_text(std::string_view text) {
  if constexpr (std::is_same_v<T, float>) {
    return persist_to_float(txt_to_double(text));
  } else if constexpr (std::is_same_v<T, double>) {
    return txt_to_double(text);
  } else if constexpr (std::is_same_v<T, int64_t>) {
    return txt_to_int64(text);
  } else {
    return static_cast<T>(txt_to_int(text));
  }
}

// The format's type of a C++ number or string type.
template <class T>
const TPersistType& persist_type_of() {
  if constexpr (std::is_same_v<T, int8_t>) return persist_type(TTypeKind::Byte);
  else if constexpr (std::is_same_v<T, int16_t>) return persist_type(TTypeKind::Short);
  else if constexpr (std::is_same_v<T, int32_t>) return persist_type(TTypeKind::Int);
  else if constexpr (std::is_same_v<T, int64_t>) return persist_type(TTypeKind::Long);
  else if constexpr (std::is_same_v<T, float>) return persist_type(TTypeKind::Float);
  else if constexpr (std::is_same_v<T, double>) return persist_type(TTypeKind::Double);
  else {
    static_assert(std::is_same_v<T, std::string>, "a number or string type");
    return persist_type(TTypeKind::String);
  }
}

template <class T>
std::string persist_value_text(const T& value) {
  if constexpr (std::is_same_v<T, std::string>) {
    return value;
  } else {
    return persist_number_text(value);
  }
}

template <class T>
T persist_value_of_text(std::string_view text) {
  if constexpr (std::is_same_v<T, std::string>) {
    return std::string(text);
  } else {
    return persist_number_of_text<T>(text);
  }
}

// One field: its name as declared, its declared type and accessors. Every
// accessor takes an object of the field's own class; only those of the
// field's kind are set.
struct TFieldInfo {
  std::string name;
  const TPersistType* type = nullptr;
  // Array fields: the number of dimensions.
  int32_t dims = 1;
  // Metadata "nopersist": the writer leaves the field out.
  bool nopersist = false;

  // Numbers and strings, as text (see TArrayView::text).
  std::function<std::string(const TObject&)> getText;
  std::function<void(TObject&, std::string_view)> setText;
  // Object fields; setting gives false when the object does not fit.
  std::function<const TObject*(const TObject&)> getObject;
  std::function<bool(TObject&, std::shared_ptr<TObject>)> setObject;
  // Array fields: a view on the field's array.
  std::function<std::unique_ptr<TArrayView>(TObject&)> array;

  std::string typeWord() const { return type->typeWord(); }
};

class TClassInfo {
public:
  TClassInfo(std::string name, std::function<std::unique_ptr<TObject>()> create)
      : name_(std::move(name)), create_(std::move(create)) {}

  const std::string& name() const { return name_; }
  const std::vector<TFieldInfo>& fields() const { return fields_; }
  // A new instance with its constructor defaults.
  std::unique_ptr<TObject> create() const { return create_(); }
  // The field of that name without regard to ASCII case; null when none.
  const TFieldInfo* findField(std::string_view fieldName) const;

  void addField(TFieldInfo field) { fields_.push_back(std::move(field)); }

private:
  std::string name_;
  std::function<std::unique_ptr<TObject>()> create_;
  std::vector<TFieldInfo> fields_;
};

// Views on vectors held by fields.
template <class T>
class TVectorView : public TArrayView {
public:
  explicit TVectorView(std::vector<T>& values) : values_(values) {}
  const TPersistType& elementType() const override { return persist_type_of<T>(); }
  std::vector<int32_t> lengths() const override { return {static_cast<int32_t>(values_.size())}; }
  void renew(const std::vector<int32_t>& lengths) override { values_.assign(static_cast<size_t>(lengths.at(0)), T{}); }
  std::string text(size_t i) const override { return persist_value_text(values_.at(i)); }
  void setText(size_t i, std::string_view text) override { values_.at(i) = persist_value_of_text<T>(text); }
  const TObject* object(size_t) const override { return nullptr; }
  bool setObject(size_t, std::shared_ptr<TObject>) override { return false; }

private:
  std::vector<T>& values_;
};

// Shared objects of class E (or derived from it); null elements allowed.
template <class E>
class TSharedVectorView : public TArrayView {
public:
  TSharedVectorView(std::vector<std::shared_ptr<E>>& values, const TPersistType& element)
      : values_(values), element_(element) {}
  const TPersistType& elementType() const override { return element_; }
  std::vector<int32_t> lengths() const override { return {static_cast<int32_t>(values_.size())}; }
  void renew(const std::vector<int32_t>& lengths) override { values_.assign(static_cast<size_t>(lengths.at(0)), nullptr); }
  std::string text(size_t) const override { return {}; }
  void setText(size_t, std::string_view) override {}
  const TObject* object(size_t i) const override { return values_.at(i).get(); }
  bool setObject(size_t i, std::shared_ptr<TObject> object) override {
    std::shared_ptr<E> fitting = std::dynamic_pointer_cast<E>(object);
    if (object && !fitting) return false;
    values_.at(i) = std::move(fitting);
    return true;
  }

private:
  std::vector<std::shared_ptr<E>>& values_;
  const TPersistType& element_;
};

// Records of exactly class E held by value; setting copies the object read,
// a null element keeps the record's defaults.
template <class E>
class TRecordVectorView : public TArrayView {
public:
  TRecordVectorView(std::vector<E>& values, const TPersistType& element) : values_(values), element_(element) {}
  const TPersistType& elementType() const override { return element_; }
  std::vector<int32_t> lengths() const override { return {static_cast<int32_t>(values_.size())}; }
  void renew(const std::vector<int32_t>& lengths) override { values_ = std::vector<E>(static_cast<size_t>(lengths.at(0))); }
  std::string text(size_t) const override { return {}; }
  void setText(size_t, std::string_view) override {}
  const TObject* object(size_t i) const override { return &values_.at(i); }
  bool setObject(size_t i, std::shared_ptr<TObject> object) override {
    if (!object) return true;
    if (typeid(*object) != typeid(E)) return false;
    values_.at(i) = static_cast<const E&>(*object);
    return true;
  }

private:
  std::vector<E>& values_;
  const TPersistType& element_;
};

// Field builders from member pointers, for writing the classes' field lists.

// byte (int8_t), short (int16_t), int (int32_t), long (int64_t), float,
// double or string.
template <class C, class T>
TFieldInfo persist_value_field(std::string name, T C::*member) {
  TFieldInfo f;
  f.name = std::move(name);
  f.type = &persist_type_of<T>();
  f.getText = [member](const TObject& o) { return persist_value_text(static_cast<const C&>(o).*member); };
  f.setText = [member](TObject& o, std::string_view text) {
    static_cast<C&>(o).*member = persist_value_of_text<T>(text);
  };
  return f;
}

template <class C>
TFieldInfo persist_int_field(std::string name, int32_t C::*member) {
  return persist_value_field(std::move(name), member);
}

template <class C>
TFieldInfo persist_string_field(std::string name, std::string C::*member) {
  return persist_value_field(std::move(name), member);
}

// A shared object of class E or derived from it, declared as `className`.
template <class C, class E>
TFieldInfo persist_object_field(std::string name, std::shared_ptr<E> C::*member,
                                std::string_view className = "Object") {
  TFieldInfo f;
  f.name = std::move(name);
  f.type = &persist_object_type(className);
  f.getObject = [member](const TObject& o) -> const TObject* { return (static_cast<const C&>(o).*member).get(); };
  f.setObject = [member](TObject& o, std::shared_ptr<TObject> object) {
    std::shared_ptr<E> fitting = std::dynamic_pointer_cast<E>(object);
    if (object && !fitting) return false;
    static_cast<C&>(o).*member = std::move(fitting);
    return true;
  };
  return f;
}

// A one-dimensional array of numbers or strings.
template <class C, class T>
TFieldInfo persist_array_field(std::string name, std::vector<T> C::*member) {
  TFieldInfo f;
  f.name = std::move(name);
  f.type = &persist_array_type(persist_type_of<T>());
  f.array = [member](TObject& o) -> std::unique_ptr<TArrayView> {
    return std::make_unique<TVectorView<T>>(static_cast<C&>(o).*member);
  };
  return f;
}

template <class C>
TFieldInfo persist_int_array_field(std::string name, std::vector<int32_t> C::*member) {
  return persist_array_field(std::move(name), member);
}

template <class C>
TFieldInfo persist_string_array_field(std::string name, std::vector<std::string> C::*member) {
  return persist_array_field(std::move(name), member);
}

// A one-dimensional array of shared objects of class E, declared as
// `className`.
template <class C, class E>
TFieldInfo persist_shared_array_field(std::string name, std::vector<std::shared_ptr<E>> C::*member,
                                      std::string_view className = "Object") {
  TFieldInfo f;
  f.name = std::move(name);
  const TPersistType& element = persist_object_type(className);
  f.type = &persist_array_type(element);
  f.array = [member, &element](TObject& o) -> std::unique_ptr<TArrayView> {
    return std::make_unique<TSharedVectorView<E>>(static_cast<C&>(o).*member, element);
  };
  return f;
}

// A one-dimensional array of records of the class `elementClass` (C++ class
// E) held by value.
template <class C, class E>
TFieldInfo persist_object_array_field(std::string name, std::vector<E> C::*member,
                                      const TClassInfo& elementClass) {
  TFieldInfo f;
  f.name = std::move(name);
  const TPersistType& element = persist_object_type(elementClass.name());
  f.type = &persist_array_type(element);
  f.array = [member, &element](TObject& o) -> std::unique_ptr<TArrayView> {
    return std::make_unique<TRecordVectorView<E>>(static_cast<C&>(o).*member, element);
  };
  return f;
}

// The classes a schema-bound reader accepts. It refuses every form those
// classes do not use: a root other than "bmo", classes outside the schema,
// fields the class lacks (or marks "nopersist"), a type word other than the
// field's own, refs on "field" and "val" elements, "scales", "_array_",
// "String" and TMap elements, and record elements missing from "val".
struct TPersistSchema {
  std::vector<const TClassInfo*> classes;
  bool contains(const TClassInfo& cls) const;
};

// The classes the reader may create by name. Registration is an explicit
// call at start-up; registering a class again replaces nothing.
void persist_register_class(const TClassInfo& info);
// The registered class of that exact name; null when none.
const TClassInfo* persist_find_class(std::string_view name);
