#pragma once
// Writes a level as its XML file: every field explicit, "null" for none.

#include <string>

#include "level_builder.h"

std::string level_xml(const Level& level);
