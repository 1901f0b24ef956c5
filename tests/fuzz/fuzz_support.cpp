/*
 * Shared machinery for the fuzz targets: a name-keyed registry that FUZZ_TARGET fills during
 * static initialization, a check that aborts, a read-only in-memory stream factory for the "fuzz"
 * protocol, a per-process temporary folder for inputs that must be real files, one-time headless
 * display setup, and checksum repair for PNG and Ogg bytes. The file map, the folder and the
 * display are process-wide and built on first use, so targets may call these helpers in any order
 * and on every input.
 */
#include "fuzz_support.h"

#include <zlib.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "fuzz_target.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/headless.h"
#include "platform/log.h"
#include "platform/stream.h"
#include "support/temp_dir.h"

// A function-local static is built on its first call, so registrations made from other files'
// static initializers find the map ready whatever their order.
std::map<std::string, FuzzFunction>& fuzz_targets() {
  static std::map<std::string, FuzzFunction> targets;
  return targets;
}

// A later registration under the same name replaces the earlier one; the constant true lets the
// macro store the call in a static bool.
bool fuzz_register(const char* name, FuzzFunction function) {
  fuzz_targets()[name] = function;
  return true;
}

void fuzz_check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}

namespace {

class FuzzFactory final : public TStreamFactory {
public:
  Stream CreateStream(const std::string&, const std::string& protocol, const std::string& path, int readable,
                      int writeable) override {
    // Only read-only requests under the "fuzz" protocol are served; any other request, or a path
    // never put, yields null.
    if (protocol != "fuzz" || !readable || writeable) return nullptr;
    auto it = files.find(path);
    return it == files.end() ? nullptr : io_memory_stream(it->second);
  }
  std::map<std::string, std::string> files;
};

FuzzFactory& factory() {
  static FuzzFactory* made = new FuzzFactory;  // the chain keeps it for the process
  return *made;
}

}  // namespace

// Putting a name again replaces its bytes for streams opened afterwards.
void fuzz_put(const std::string& name, std::string bytes) { factory().files[name] = std::move(bytes); }

const std::string& fuzz_folder() {
  static const TempDir dir;  // removed at the process's end
  static const std::string path = dir.path().string();
  return path;
}

// Opened with "wb", so an existing file of that name is truncated and overwritten on every input.
std::string fuzz_write_file(const std::string& name, std::string_view bytes) {
  const std::string path = fuzz_folder() + "/" + name;
  std::FILE* f = std::fopen(path.c_str(), "wb");
  fuzz_check(f != nullptr, "fuzz folder writable");
  fuzz_check(std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size(), "fuzz file written");
  std::fclose(f);
  return path;
}

// The lambda runs once per process, on the first call from any target; its print capture throws
// all printed text away.
void fuzz_headless() {
  static const bool ready = [] {
    io_set_print_capture([](const std::string&) {});
    headless_init();
    fuzz_check(gfx_open_display(200, 60, 0, 60, 0) == 1, "headless display");
    return true;
  }();
  (void)ready;
}

namespace {
// Big-endian read; the caller must make sure bytes at through at+3 exist.
uint32_t get32be(const std::string& s, size_t at) {
  return static_cast<uint32_t>(static_cast<uint8_t>(s[at])) << 24 | static_cast<uint32_t>(static_cast<uint8_t>(s[at + 1])) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(s[at + 2])) << 8 | static_cast<uint8_t>(s[at + 3]);
}
}  // namespace

// Each chunk is a 4-byte big-endian length, a 4-byte type, the data and a 4-byte CRC over type and
// data; for example a chunk at 8 with length 13 has its CRC at 29..32, and the next chunk starts
// at 33.
std::string fuzz_fix_png_crcs(std::string bytes) {
  size_t at = 8;  // after the signature
  while (at + 12 <= bytes.size()) {
    const uint32_t length = get32be(bytes, at);
    // The at+12 bound in the loop keeps this subtraction from wrapping; a chunk running past the
    // end stops the scan, leaving it and everything after unchanged.
    if (length > bytes.size() - at - 12) break;
    const auto* typeAndData = reinterpret_cast<const Bytef*>(bytes.data() + at + 4);
    const uint32_t crc = static_cast<uint32_t>(crc32(0, typeAndData, length + 4));
    const size_t crcAt = at + 8 + length;
    for (int i = 0; i < 4; ++i) bytes[crcAt + i] = static_cast<char>(crc >> (24 - 8 * i));
    at = crcAt + 4;
  }
  return bytes;
}

std::string fuzz_fix_ogg_crcs(std::string bytes) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t r = i << 24;
      for (int k = 0; k < 8; ++k) r = r & 0x80000000u ? (r << 1) ^ 0x04C11DB7u : r << 1;
      t[i] = r;
    }
    return t;
  }();
  size_t at = 0;
  while (true) {
    at = bytes.find("OggS", at);
    // A page needs its 27-byte header; a header, segment table or body cut short ends the scan for
    // all later bytes.
    if (at == std::string::npos || at + 27 > bytes.size()) break;
    const size_t segments = static_cast<uint8_t>(bytes[at + 26]);
    if (at + 27 + segments > bytes.size()) break;
    size_t body = 0;
    for (size_t i = 0; i < segments; ++i) body += static_cast<uint8_t>(bytes[at + 27 + i]);
    const size_t end = at + 27 + segments + body;
    if (end > bytes.size()) break;
    // The checksum field is zeroed before summing the header, segment table and body, and the
    // result is then stored low byte first.
    for (size_t i = 22; i < 26; ++i) bytes[at + i] = 0;
    uint32_t crc = 0;
    for (size_t i = at; i < end; ++i) crc = crc << 8 ^ table[(crc >> 24 ^ static_cast<uint8_t>(bytes[i])) & 0xFF];
    for (int i = 0; i < 4; ++i) bytes[at + 22 + i] = static_cast<char>(crc >> (8 * i));
    // Resuming at the page's end keeps an "OggS" inside a body from being taken as a page header.
    at = end;
  }
  return bytes;
}
