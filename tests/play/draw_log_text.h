#pragma once
// A frame's draw log as text for the golden screen fixtures: one line per
// drawing call, fields in a fixed order, a state field only where it differs
// from the plain state (handle 0,0, rotation 0, scale 1,1, colour white,
// alpha 1, alpha blending). Pictures and fonts by their load address.
//
//   image <address> frame <n> at <x>,<y> [handle ..] [rot ..] [scale ..] [rgb
//   ..] [alpha ..] [blend ..] [not drawn] rect <w>x<h> at <x>,<y> [...] text
//   "<text>" font <address>@<size> at <x>,<y> [...]

#include <string>
#include <vector>

#include "platform/headless.h"

std::string drawCallText(const DrawCall& call);
// Every call, each line ended by a newline.
std::string drawLogText(const std::vector<DrawCall>& calls);
