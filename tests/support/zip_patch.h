#pragma once
// Changes made in place to an entry of a zip archive's bytes, for game
// folders damaged on purpose: every other entry, and the archive's layout,
// stay as they are.

#include <string>

// What a replacement does to the entry's recorded CRC-32.
enum class ZipCrc {
  kept,     // left as it was: the entry's reading fails at its end
  matched,  // made to match the new bytes: the entry reads whole
};

// The data of stored (not deflated) entry `name`. Throws std::runtime_error
// when the archive has no such stored entry.
std::string zip_stored_entry(const std::string& archive, const std::string& name);
// Replaces the data of stored entry `name` with `bytes` of the same size.
// Throws std::runtime_error as zip_stored_entry does, or when the size
// differs.
void zip_replace_stored_entry(std::string& archive, const std::string& name, const std::string& bytes, ZipCrc crc);

// Gives entry `name` the name `renamed` of the same length, in its local
// header and in the central directory, so the archive lacks `name`.
void zip_rename_entry(std::string& archive, const std::string& name, const std::string& renamed);
