/*
 * Input checks and byte extraction shared by the picture writers.
 */
#pragma once
// Shared by the picture writers.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// Both sides must be positive; the product is taken in size_t, so it cannot overflow int.
inline void check_pixel_count(const char* writer, int32_t width, int32_t height, const std::vector<uint32_t>& pixels) {
  if (width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height))
    throw std::invalid_argument(std::string(writer) + ": pixel count does not match the size");
}

inline uint8_t channel_of(uint32_t argb, int shift) { return static_cast<uint8_t>((argb >> shift) & 0xFF); }
