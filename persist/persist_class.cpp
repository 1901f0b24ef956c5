#include "persist/persist_class.h"

#include <map>

#include "platform/text.h"

std::string TFieldInfo::typeWord() const {
  switch (kind) {
    case TFieldKind::Int: return "int";
    case TFieldKind::String: return "string";
    case TFieldKind::IntArray: return "array:Int[]";
    case TFieldKind::StringArray: return "array:String[]";
    case TFieldKind::ObjectArray: return "array:" + elementClass->name() + "[]";
  }
  return {};
}

const TFieldInfo* TClassInfo::findField(std::string_view fieldName) const {
  for (const TFieldInfo& field : fields_) {
    if (field.name == fieldName) return &field;
  }
  for (const TFieldInfo& field : fields_) {
    if (txt_equals_ignore_case(field.name, fieldName)) return &field;
  }
  return nullptr;
}

namespace {
std::map<std::string, const TClassInfo*, std::less<>>& registry() {
  static std::map<std::string, const TClassInfo*, std::less<>> classes;
  return classes;
}
}  // namespace

void persist_register_class(const TClassInfo& info) { registry().emplace(info.name(), &info); }

const TClassInfo* persist_find_class(std::string_view name) {
  auto it = registry().find(name);
  return it == registry().end() ? nullptr : it->second;
}
