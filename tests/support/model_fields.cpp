/*
 * Flattens the game model into (name, value) text pairs by walking its class's reflected field
 * list recursively, and diffs two such lists into change lines. Nested objects extend the name
 * with ".", array elements with "[i]", and null objects read "null". String values get quotes, so
 * a string "1" and a number 1 differ.
 */
#include "support/model_fields.h"

#include <map>

#include "logic/game_logic.h"
#include "persist/persist_class.h"
#include "platform/text.h"

namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

// This is declared ahead because object fields and arrays of objects recurse through each other.
void addFields(const std::string& prefix, const TObject& object, Fields& out);

void addArray(const std::string& name, TArrayView& view, Fields& out) {
  // The element kind is decided once per array: object elements recurse, and every other kind is
  // read as text.
  const bool objects = view.elementType().kind == TTypeKind::Object;
  for (size_t i = 0; i < view.count(); ++i) {
    const std::string element = name + "[" + txt_from_int(static_cast<int32_t>(i)) + "]";
    if (!objects) {
      const std::string value = view.text(i);
      out.emplace_back(element, view.elementType().kind == TTypeKind::String ? "\"" + value + "\"" : value);
    } else if (const TObject* o = view.object(i)) {
      addFields(element + ".", *o, out);
    } else {
      out.emplace_back(element, "null");
    }
  }
}

void addFields(const std::string& prefix, const TObject& object, Fields& out) {
  for (const TFieldInfo& field : object.classInfo().fields()) {
    const std::string name = prefix + field.name;
    // array, then getObject, then getText are tried in that order, so a field with an array view
    // is never read any other way.
    if (field.array) {
      // The views take a writable object; they only read here.
      addArray(name, *field.array(const_cast<TObject&>(object)), out);
    } else if (field.getObject) {
      const TObject* o = field.getObject(object);
      if (o) addFields(name + ".", *o, out);
      else out.emplace_back(name, "null");
    } else {
      const std::string value = field.getText(object);
      out.emplace_back(name, field.type->kind == TTypeKind::String ? "\"" + value + "\"" : value);
    }
  }
}

}  // namespace

Fields modelFields(const TGameLogic& model) {
  Fields fields;
  addFields("", model, fields);
  return fields;
}

std::vector<std::string> modelChanges(const Fields& before, const Fields& after) {
  // Maps each name in before to its value; matched names are erased, so what remains are the
  // fields that after lacks. With duplicate names the last value wins.
  std::map<std::string, const std::string*> old;
  for (const auto& [name, value] : before) old[name] = &value;
  std::vector<std::string> lines;
  for (const auto& [name, value] : after) {
    const auto it = old.find(name);
    if (it == old.end()) {
      // A field found only in after reads "name (none) -> value".
      lines.push_back(name + " (none) -> " + value);
      continue;
    }
    // For example, before "logicFlag[0]" = "0" and after "1" give "logicFlag[0] 0 -> 1".
    if (*it->second != value) lines.push_back(name + " " + *it->second + " -> " + value);
    old.erase(it);
  }
  // The walk goes over before, not the map, so removed fields come out in before's order.
  for (const auto& [name, value] : before)
    if (old.count(name)) lines.push_back(name + " " + value + " -> (none)");
  return lines;
}
