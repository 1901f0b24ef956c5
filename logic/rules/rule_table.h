#pragma once
// What a file of rule rows is written in: the location ids, the helpers of
// the rows (rule.h), the table functions (registry.h) and the sound names
// unqualified. Only the table files include it.

#include "logic/locations.h"
#include "logic/rules/registry.h"

namespace rules {

using enum SoundEffect;

}  // namespace rules
