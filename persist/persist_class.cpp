/*
 * Non-template helpers behind the field lists: array element counts, the double-to-float narrowing
 * that float fields are read through, field lookup by name, schema membership, and the registry
 * that persist_find_class searches.
 */
#include "persist/persist_class.h"

#include <algorithm>
#include <cmath>
#include <map>

size_t TArrayView::count() const {
  const std::vector<int32_t> all = lengths();
  if (all.empty()) return 0;
  size_t total = 1;
  // Any zero length makes the total 0; lengths {3, 4} give 12.
  for (int32_t length : all) total *= static_cast<size_t>(length);
  return total;
}

float persist_to_float(double value) {
  if (std::isfinite(value) && std::fabs(value) > static_cast<double>(FLT_MAX)) {
    // The nearest float may still be FLT_MAX; beyond half an ulp above it the
    // value is out of range.
    const double limit = static_cast<double>(FLT_MAX) + std::ldexp(1.0, 103);
    if (std::fabs(value) >= limit) return value > 0 ? HUGE_VALF : -HUGE_VALF;
    return value > 0 ? FLT_MAX : -FLT_MAX;
  }
  return static_cast<float>(value);
}

const TFieldInfo* TClassInfo::findField(std::string_view fieldName) const {
  for (const TFieldInfo& field : fields_) {
    if (field.name == fieldName) return &field;
  }
  // The exact-name pass runs first, so "size" finds a field named "size" before one named "Size".
  for (const TFieldInfo& field : fields_) {
    if (txt_equals_ignore_case(field.name, fieldName)) return &field;
  }
  return nullptr;
}

bool TPersistSchema::contains(const TClassInfo& cls) const {
  return std::find(classes.begin(), classes.end(), &cls) != classes.end();
}

namespace {
std::map<std::string, const TClassInfo*, std::less<>>& registry() {
  static std::map<std::string, const TClassInfo*, std::less<>> classes;
  return classes;
}
}  // namespace

// emplace keeps the first class registered under a name.
void persist_register_class(const TClassInfo& info) { registry().emplace(info.name(), &info); }

const TClassInfo* persist_find_class(std::string_view name) {
  auto it = registry().find(name);
  return it == registry().end() ? nullptr : it->second;
}
