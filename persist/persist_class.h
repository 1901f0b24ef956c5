#pragma once
// The field lists the save writer and reader work from: one TClassInfo per
// saved class, with its fields in declaration order. Only the field kinds the
// saved classes use exist: int, string, and one-dimensional arrays of int,
// string or records of one registered class.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TClassInfo;

// Root of every saved class.
class TObject {
public:
  virtual ~TObject() = default;
  virtual const TClassInfo& classInfo() const = 0;
  bool operator==(const TObject&) const = default;
};

enum class TFieldKind { Int, String, IntArray, StringArray, ObjectArray };

// One field: its name as declared, its kind and accessors. Every accessor
// takes an object of the field's own class.
struct TFieldInfo {
  std::string name;
  TFieldKind kind = TFieldKind::Int;
  // Element class of an ObjectArray field, else null.
  const TClassInfo* elementClass = nullptr;
  // Metadata "nopersist": the writer leaves the field out, the reader refuses it.
  bool nopersist = false;

  std::function<int32_t*(TObject&)> intRef;
  std::function<std::string*(TObject&)> stringRef;
  std::function<std::vector<int32_t>*(TObject&)> intArrayRef;
  std::function<std::vector<std::string>*(TObject&)> stringArrayRef;
  // ObjectArray: element count, element i (i < count), and replacing the
  // array with `count` new records holding their constructor defaults.
  std::function<size_t(TObject&)> arraySize;
  std::function<TObject&(TObject&, size_t)> arrayElement;
  std::function<void(TObject&, size_t)> arrayRenew;

  // The save file's type word: "int", "string", "array:Int[]", ...
  std::string typeWord() const;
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

// Field builders from member pointers, for writing the classes' field lists.
template <class C>
TFieldInfo persist_int_field(std::string name, int32_t C::*member) {
  TFieldInfo f;
  f.name = std::move(name);
  f.kind = TFieldKind::Int;
  f.intRef = [member](TObject& o) { return &(static_cast<C&>(o).*member); };
  return f;
}

template <class C>
TFieldInfo persist_string_field(std::string name, std::string C::*member) {
  TFieldInfo f;
  f.name = std::move(name);
  f.kind = TFieldKind::String;
  f.stringRef = [member](TObject& o) { return &(static_cast<C&>(o).*member); };
  return f;
}

template <class C>
TFieldInfo persist_int_array_field(std::string name, std::vector<int32_t> C::*member) {
  TFieldInfo f;
  f.name = std::move(name);
  f.kind = TFieldKind::IntArray;
  f.intArrayRef = [member](TObject& o) { return &(static_cast<C&>(o).*member); };
  return f;
}

template <class C>
TFieldInfo persist_string_array_field(std::string name, std::vector<std::string> C::*member) {
  TFieldInfo f;
  f.name = std::move(name);
  f.kind = TFieldKind::StringArray;
  f.stringArrayRef = [member](TObject& o) { return &(static_cast<C&>(o).*member); };
  return f;
}

template <class C, class E>
TFieldInfo persist_object_array_field(std::string name, std::vector<E> C::*member,
                                      const TClassInfo& elementClass) {
  TFieldInfo f;
  f.name = std::move(name);
  f.kind = TFieldKind::ObjectArray;
  f.elementClass = &elementClass;
  f.arraySize = [member](TObject& o) { return (static_cast<C&>(o).*member).size(); };
  f.arrayElement = [member](TObject& o, size_t i) -> TObject& {
    return (static_cast<C&>(o).*member).at(i);
  };
  f.arrayRenew = [member](TObject& o, size_t count) {
    static_cast<C&>(o).*member = std::vector<E>(count);
  };
  return f;
}

// The classes the reader may create by name. Registration is an explicit
// call at start-up; registering a class again replaces nothing.
void persist_register_class(const TClassInfo& info);
// The registered class of that exact name; null when none.
const TClassInfo* persist_find_class(std::string_view name);
