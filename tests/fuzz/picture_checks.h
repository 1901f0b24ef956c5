#pragma once
// What the picture targets do with whatever loaded: measure it, read pixels
// of every frame inside and outside, test it against itself, draw it.

#include "platform/image.h"

void fuzz_use_picture(const Image& image);
