// minizip's file functions over the archive's platform stream.
#include "archive/zip_file_funcs.h"

#include "archive/zip_archive_cache.h"

#include <cstring>

namespace {

// The opaque value minizip passes back is the table that ForMinizip made, so every callback
// reaches the same stream and pending slot.
TZLibFileFuncDef* table(voidpf opaque) { return static_cast<TZLibFileFuncDef*>(opaque); }

// The open callback's token; the other callbacks ignore it.
char gOpenToken;

// minizip takes a null return as a failed open, so a non-null token is returned; the name and mode
// are unused because the stream is already open.
voidpf ZCALLBACK openFile(voidpf, const char*, int) { return &gOpenToken; }

// A read that lies inside the archive's cached last bytes.
bool readFromTail(const ZipArchiveCache& cache, TStream& stream, void* buffer, int32_t count) {
  const int64_t pos = stream.Pos();
  const int64_t offset = pos - cache.tailStart;
  // Only a read wholly inside the tail is served: with tailStart 1000, a 500-byte tail, position
  // 1400 and count 100, offset 400 ends at 500, so it copies.
  if (cache.tail.empty() || offset < 0 || offset + count > static_cast<int64_t>(cache.tail.size())) return false;
  std::memcpy(buffer, cache.tail.data() + offset, static_cast<size_t>(count));
  // The stream is moved past the copied bytes, as a real read would move it, so later tells and
  // reads agree.
  stream.Seek(static_cast<int32_t>(pos + count));
  return true;
}

// How many of `count` bytes from the stream's position lie before `end`.
int32_t bytesBefore(uint64_t end, TStream& stream, int32_t count) {
  const int64_t pos = stream.Pos();
  if (pos < 0 || static_cast<uint64_t>(pos) >= end) return 0;
  const uint64_t left = end - static_cast<uint64_t>(pos);
  // With end 1000, position 990 and count 16384, this gives 10.
  return left < static_cast<uint64_t>(count) ? static_cast<int32_t>(left) : count;
}

uLong ZCALLBACK readFile(voidpf opaque, voidpf, void* buffer, uLong count) {
  try {
    const int32_t asked = count > 0x7FFFFFFFul ? 0x7FFFFFFF : static_cast<int32_t>(count);
    TZLibFileFuncDef& def = *table(opaque);
    // Sound: past the entry's data end (see TZipStream::OpenCurrentFile_)
    // minizip is given zeros, not a short count: a whole entry has ended
    // before it reads them.
    const int32_t want = bytesBefore(def.entryDataEnd, *def.zekStream, asked);
    // Zeros go in before the read, so the bytes past `want` are already zeros when the full count
    // is reported.
    std::memset(static_cast<char*>(buffer) + want, 0, static_cast<size_t>(asked - want));
    if (def.archiveCache && readFromTail(*def.archiveCache, *def.zekStream, buffer, want))
      return static_cast<uLong>(asked);
    const int32_t n = want > 0 ? def.zekStream->Read(buffer, want) : 0;
    // A full read of `want` reports the whole asked count, zeros included; a short read reports
    // only what came.
    if (n == want) return static_cast<uLong>(asked);
    return n < 0 ? 0 : static_cast<uLong>(n);
  } catch (...) {
    // The exception waits in `pending` for RaisePending_; the short count tells minizip the read
    // failed.
    table(opaque)->pending = std::current_exception();
    return 0;
  }
}

long ZCALLBACK tellFile(voidpf opaque, voidpf) {
  try {
    return table(opaque)->zekStream->Pos();
  } catch (...) {
    table(opaque)->pending = std::current_exception();
    return -1;
  }
}

long ZCALLBACK seekFile(voidpf opaque, voidpf, uLong offset, int origin) {
  try {
    TStream& s = *table(opaque)->zekStream;
    switch (origin) {
      case ZLIB_FILEFUNC_SEEK_SET: s.Seek(static_cast<int32_t>(offset)); break;
      case ZLIB_FILEFUNC_SEEK_CUR: s.Seek(static_cast<int32_t>(s.Pos() + static_cast<long>(offset))); break;
      case ZLIB_FILEFUNC_SEEK_END: s.Seek(s.Size()); break;
      default: throw TRuntimeException("Invalid seek origin");
    }
    return 0;
  } catch (...) {
    table(opaque)->pending = std::current_exception();
    return -1;
  }
}

int ZCALLBACK closeFile(voidpf opaque, voidpf) {
  try {
    table(opaque)->zekStream->Close();
  } catch (...) {
    table(opaque)->pending = std::current_exception();
  }
  // A failed close still returns 0; the error reaches the stream only through `pending`.
  return 0;
}

int ZCALLBACK testErrorFile(voidpf, voidpf) { return 0; }

}  // namespace

zlib_filefunc_def TZLibFileFuncDef::ForMinizip() {
  zlib_filefunc_def def{};
  def.zopen_file = open_file_func;
  def.zread_file = read_file_func;
  def.zwrite_file = write_file_func;
  def.ztell_file = tell_file_func;
  def.zseek_file = seek_file_func;
  def.zclose_file = close_file_func;
  def.zerror_file = testerror_file_func;
  // The table's address is kept, so it must stay in place for as long as the unzFile uses it.
  def.opaque = this;
  return def;
}

// This leaves pending, archiveCache and entryDataEnd as they are.
void zip_fill_read_functions(TZLibFileFuncDef& def, TStream* archiveStream) {
  def.open_file_func = openFile;
  def.read_file_func = readFile;
  def.tell_file_func = tellFile;
  def.seek_file_func = seekFile;
  def.close_file_func = closeFile;
  def.testerror_file_func = testErrorFile;
  def.zekStream = archiveStream;
}
