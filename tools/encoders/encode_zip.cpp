/*
 * Builds a zip archive in memory with minizip. The mem callbacks point minizip's file I/O at a
 * MemoryFile, whose string becomes the result. Each entry is deflated here or stored, then written
 * in raw mode. Raw mode lets the entry set the recorded uncompressed size and CRC. That allows
 * deliberately damaged entries: a wrong CRC, a declared size that differs from the data, or a
 * deflate stream that fails. Every entry gets the same fixed timestamp, and any minizip error
 * becomes an exception.
 */
#include <minizip/zip.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "tools/encoders/encoders.h"

namespace {

// An in-memory file for minizip's writer.
struct MemoryFile {
  // Grows when a write passes its end. A write after a seek back overwrites the bytes already
  // there.
  std::string bytes;
  size_t pos = 0;
};

// The opaque pointer is &file from encode_zip, and minizip passes it back as `stream` to every
// other callback.
voidpf ZCALLBACK memOpen(voidpf opaque, const char*, int) { return opaque; }
uLong ZCALLBACK memRead(voidpf, voidpf stream, void* buf, uLong size) {
  auto* f = static_cast<MemoryFile*>(stream);
  // A read is clamped to the bytes left and returns 0 at or past the end.
  const size_t n = f->pos >= f->bytes.size() ? 0 : std::min<size_t>(size, f->bytes.size() - f->pos);
  std::memcpy(buf, f->bytes.data() + f->pos, n);
  f->pos += n;
  return n;
}
uLong ZCALLBACK memWrite(voidpf, voidpf stream, const void* buf, uLong size) {
  auto* f = static_cast<MemoryFile*>(stream);
  // Writing past the end resizes the string, filling any gap before pos with zero bytes.
  if (f->bytes.size() < f->pos + size) f->bytes.resize(f->pos + size);
  std::memcpy(f->bytes.data() + f->pos, buf, size);
  f->pos += size;
  return size;
}
long ZCALLBACK memTell(voidpf, voidpf stream) { return static_cast<long>(static_cast<MemoryFile*>(stream)->pos); }
long ZCALLBACK memSeek(voidpf, voidpf stream, uLong offset, int origin) {
  auto* f = static_cast<MemoryFile*>(stream);
  const long base = origin == ZLIB_FILEFUNC_SEEK_SET ? 0
                  : origin == ZLIB_FILEFUNC_SEEK_CUR ? static_cast<long>(f->pos)
                                                     : static_cast<long>(f->bytes.size());
  f->pos = static_cast<size_t>(base + static_cast<long>(offset));
  return 0;
}
// Closing has nothing to release, and no error state is kept, so both report success.
int ZCALLBACK memClose(voidpf, voidpf) { return 0; }
int ZCALLBACK memError(voidpf, voidpf) { return 0; }

// Raw deflate (no zlib header), as zip entries hold it.
std::string deflateRaw(const std::string& data, int level) {
  z_stream z{};
  // Negative window bits select raw deflate, without zlib's header or Adler-32 trailer.
  if (deflateInit2(&z, level, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::runtime_error("deflateInit2 failed");
  // deflateBound sizes the buffer so that a single Z_FINISH call can complete the stream.
  std::string out(deflateBound(&z, static_cast<uLong>(data.size())), '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  z.avail_in = static_cast<uInt>(data.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  const int rc = deflate(&z, Z_FINISH);
  out.resize(z.total_out);
  deflateEnd(&z);
  if (rc != Z_STREAM_END) throw std::runtime_error("deflate failed");
  return out;
}

// 2010-01-01 12:00:00 on every entry, so the archive does not depend on when
// it was made.
zip_fileinfo fixedDate() {
  // tm_mon and the minutes and seconds stay 0 from the value-initialisation, and month 0 is
  // January.
  zip_fileinfo info{};
  info.tmz_date.tm_year = 2010;
  info.tmz_date.tm_mday = 1;
  info.tmz_date.tm_hour = 12;
  return info;
}

void check(int rc, const char* what) {
  if (rc != ZIP_OK) throw std::runtime_error(std::string("zip writer: ") + what + " failed");
}

}  // namespace

std::string encode_zip(const std::vector<ZipEntry>& entries) {
  MemoryFile file;
  zlib_filefunc_def funcs{memOpen, memRead, memWrite, memTell, memSeek, memClose, memError, &file};
  zipFile zip = zipOpen2("memory.zip", APPEND_STATUS_CREATE, nullptr, &funcs);
  if (!zip) throw std::runtime_error("zip writer: zipOpen2 failed");
  for (const ZipEntry& e : entries) {
    // Entries are written raw, so that size, CRC and compressed bytes can be
    // recorded exactly as the entry asks, damaged ones included.
    std::string packed = e.deflated ? deflateRaw(e.data, e.level) : e.data;
    // Block type 3 does not exist: inflate fails with a data error.
    if (e.brokenDeflate) packed = std::string("\x07\xff\xff\xff", 4) + packed;
    // The CRC is over the uncompressed data, as the zip format records it.
    uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(e.data.data()), static_cast<uInt>(e.data.size()));
    // Flipping bits guarantees the recorded CRC never matches the data.
    if (e.wrongCrc) crc ^= 0x5A5A5A5Au;
    const zip_fileinfo info = fixedDate();
    // The final 1 opens the entry in raw mode, so minizip stores the bytes as given. A broken
    // entry is labelled deflated even when its data was stored.
    check(zipOpenNewFileInZip2(zip, e.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                               e.deflated || e.brokenDeflate ? Z_DEFLATED : 0, e.level, 1),
          "zipOpenNewFileInZip2");
    check(zipWriteInFileInZip(zip, packed.data(), static_cast<unsigned>(packed.size())), "zipWriteInFileInZip");
    // A declared size, when present, replaces the true uncompressed size in the headers.
    check(zipCloseFileInZipRaw(zip, e.declaredSize ? *e.declaredSize : static_cast<uLong>(e.data.size()), crc),
          "zipCloseFileInZipRaw");
  }
  check(zipClose(zip, nullptr), "zipClose");
  return file.bytes;
}
