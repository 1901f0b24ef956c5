#pragma once
// Zip archive fixtures (tools/encoders): stored or deflated entries, and
// entries damaged on purpose for the error paths of the archive streams.

#include <cstdint>
#include <string>
#include <vector>

#include "tools/encoders/encoders.h"

// The bytes of a zip archive holding the entries in order.
inline std::string make_zip_bytes(const std::vector<ZipEntry>& entries) { return encode_zip(entries); }

// Entries named "<prefix><i>.bin" (i = 0 .. count - 1), each `size` bytes of a
// pattern that depends on i and the byte offset (see zip_pattern_byte).
std::vector<ZipEntry> make_numbered_zip_entries(int32_t count, int32_t size, const std::string& prefix = "entry");
// Byte `offset` of numbered entry `index`.
char zip_pattern_byte(int32_t index, int32_t offset);
