/*
 * Flattens a TGameLogic model into (name, value) text pairs and diffs two such lists. addFields
 * walks the field list of each object's class, with three cases: array fields go to addArray,
 * object fields recurse under a dotted prefix (or record "null"), and other fields record their
 * text. modelChanges compares the lists pair by pair by position, so both must come from models of
 * the same shape.
 */
#include "model_changes.h"

#include "logic/game_logic.h"
#include "persist/persist_class.h"

namespace {

// Declared ahead because addArray and addFields call each other for arrays of objects.
void addFields(const std::string& prefix, const TObject& object, ModelFields& out);

std::string quotedIfText(const TPersistType& type, const std::string& value) {
  // Only string-typed values are quoted; numbers keep the text they read as.
  return type.kind == TTypeKind::String ? "\"" + value + "\"" : value;
}

void addArray(const std::string& name, const TArrayView& view, ModelFields& out) {
  const bool objects = view.elementType().kind == TTypeKind::Object;
  for (size_t i = 0; i < view.count(); ++i) {
    // Elements are named by index, so an object element at 3 of "logicObject" prefixes its fields
    // as "logicObject[3].isAlive".
    const std::string element = name + "[" + std::to_string(i) + "]";
    if (!objects) out.emplace_back(element, quotedIfText(view.elementType(), view.text(i)));
    else if (const TObject* o = view.object(i)) addFields(element + ".", *o, out);
    else out.emplace_back(element, "null");
  }
}

void addFields(const std::string& prefix, const TObject& object, ModelFields& out) {
  for (const TFieldInfo& field : object.classInfo().fields()) {
    const std::string name = prefix + field.name;
    if (field.array) {
      // The view needs a writable object; it is only read here.
      addArray(name, *field.array(const_cast<TObject&>(object)), out);
    } else if (field.getObject) {
      if (const TObject* o = field.getObject(object)) addFields(name + ".", *o, out);
      else out.emplace_back(name, "null");
    } else {
      out.emplace_back(name, quotedIfText(*field.type, field.getText(object)));
    }
  }
}

}  // namespace

ModelFields modelFields(const TGameLogic& model) {
  ModelFields fields;
  addFields("", model, fields);
  return fields;
}

std::vector<std::string> modelChanges(const ModelFields& before, const ModelFields& after) {
  std::vector<std::string> changes;
  // Pairs are matched by position, not by name, so one extra or missing field shifts every later
  // pair; the longer list's trailing pairs are never compared.
  for (size_t i = 0; i < before.size() && i < after.size(); ++i)
    if (before[i].second != after[i].second)
      changes.push_back(after[i].first + " " + before[i].second + " -> " + after[i].second);
  return changes;
}
