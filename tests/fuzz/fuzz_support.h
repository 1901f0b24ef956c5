#pragma once
// What the fuzz targets share: taking control values from the input, inputs
// as stream addresses, checksums made right, checks that end the process.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Reads control values from the front of an input; past its end every value
// is 0.
class FuzzInput {
public:
  FuzzInput(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
  uint16_t u16() { return static_cast<uint16_t>(byte() | byte() << 8); }
  // What is left of the input.
  std::string rest() const {
    return at_ < size_ ? std::string(reinterpret_cast<const char*>(data_) + at_, size_ - at_) : std::string();
  }

private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

// Ends the process with the message when `ok` is false.
void fuzz_check(bool ok, const char* what);

// Makes "fuzz::<name>" a read stream over `bytes` (until it is put again).
void fuzz_put(const std::string& name, std::string bytes);

// A folder of the process's own for inputs that must be files, made once
// and removed with everything in it at the process's end.
const std::string& fuzz_folder();
// Writes the bytes to fuzz_folder() + "/" + name; returns that path.
std::string fuzz_write_file(const std::string& name, std::string_view bytes);

// The headless display (200 x 60) and a quiet debug log, once per process.
void fuzz_headless();

// The CRC of every complete PNG chunk, and of every complete Ogg page, set to
// match its bytes, so that mutations reach the decoder behind the checksum.
std::string fuzz_fix_png_crcs(std::string bytes);
std::string fuzz_fix_ogg_crcs(std::string bytes);
