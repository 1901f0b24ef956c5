#pragma once
// The model's saved fields as text, and what changed between two of them,
// field by field in field order: "logicFlag[0] 0 -> 1",
// "InvetoryObject[1].taken 1 -> 0".

#include <string>
#include <utility>
#include <vector>

class TGameLogic;

using ModelFields = std::vector<std::pair<std::string, std::string>>;

// (name, value) of every saved field: numbers as the save writes them,
// strings in quotes, records and arrays by index.
ModelFields modelFields(const TGameLogic& model);

// "name a -> b" for every field whose value differs; both lists come from
// models of the same shape.
std::vector<std::string> modelChanges(const ModelFields& before, const ModelFields& after);
