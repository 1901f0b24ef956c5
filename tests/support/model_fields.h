#pragma once
// The model's saved fields as text, for traces that show what changed in it
// field by field: "logicHotspot[12].isActive 1 -> 0".

#include <string>
#include <utility>
#include <vector>

class TGameLogic;

// The model's saved fields as (name, value) in field order: numbers as the
// save writes them, strings in quotes, records and arrays by index
// ("logicHotspot[12].isActive", "logicFlag[3]").
std::vector<std::pair<std::string, std::string>> modelFields(const TGameLogic& model);

// "name a -> b" for every field whose value differs, in the order of `after`
// (then the fields `after` lacks, "-> (none)").
std::vector<std::string> modelChanges(const std::vector<std::pair<std::string, std::string>>& before,
                                      const std::vector<std::pair<std::string, std::string>>& after);
