#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// A picture with detail (gradients and noise), so that encoders and decoders
// have real work: 0xAARRGGBB pixels, row by row. With alpha, only an ellipse
// in the middle is opaque.
std::vector<uint32_t> scenery(int32_t w, int32_t h, uint32_t seed, bool withAlpha);
