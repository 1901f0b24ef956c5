#pragma once
// Read-only streams over one entry of a zip archive, read through minizip
// with file functions that work on a platform stream.

#include "platform/exceptions.h"
#include "platform/stream.h"

#include <minizip/unzip.h>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>

struct ZipArchiveCache;

// What Read raises for corrupt data or a minizip failure; ToString is `msg`.
class TZipStreamReadException : public TStreamReadException {
public:
  explicit TZipStreamReadException(std::string message = {}) : TStreamReadException(message), msg(std::move(message)) {}
  std::string ToString() const override { return msg; }
  std::string msg;
};

// minizip's file-function table, working on the archive stream `zekStream`
// (minizip hands it to every callback as its opaque value). A new table has
// every function unset.
namespace zipfunc {
using Open = ::open_file_func;
using Read = ::read_file_func;
using Write = ::write_file_func;
using Tell = ::tell_file_func;
using Seek = ::seek_file_func;
using Close = ::close_file_func;
using TestError = ::testerror_file_func;
}  // namespace zipfunc

struct TZLibFileFuncDef {
  zipfunc::Open open_file_func = nullptr;
  zipfunc::Read read_file_func = nullptr;
  zipfunc::Write write_file_func = nullptr;
  zipfunc::Tell tell_file_func = nullptr;
  zipfunc::Seek seek_file_func = nullptr;
  zipfunc::Close close_file_func = nullptr;
  zipfunc::TestError testerror_file_func = nullptr;
  TStream* zekStream = nullptr;
  // An error a callback raised: callbacks run inside minizip's C code, so
  // they report failure to minizip and the stream raises it afterwards.
  std::exception_ptr pending;
  // Bytes of the archive kept from earlier opens, served without reading.
  std::shared_ptr<const ZipArchiveCache> archiveCache;
  // Where the open entry's compressed bytes end, when minizip does not know
  // it: reads past it give zeros (see zip_file_funcs.cpp).
  uint64_t entryDataEnd = UINT64_MAX;

  zlib_filefunc_def ForMinizip();
};

// Scratch space for skipped entry bytes, shared by all zip streams (one thread).
extern uint8_t gZipDiscardBuffer[1024];

// Entries larger than this (or with a size that does not fit 31 bits) are
// refused: the whole entry may end up in memory.
constexpr uint32_t kZipMaxEntrySize = 64u * 1024u * 1024u;

struct ZipEntrySizes {
  uint64_t uncompressed = 0;
  uint64_t compressed = 0;
};

// The sizes of a central directory entry that marks one or both 0xFFFFFFFF:
// the Zip64 extended information field (id 0x0001) among its extra bytes
// holds an 8-byte value for each marked size, uncompressed first. Marked
// sizes are replaced, the others kept. False when the bytes hold no such
// field or it is too short for the marked sizes.
bool zip64_sizes(const uint8_t* extra, size_t count, ZipEntrySizes& sizes);

class TZipStream final : public TStream {
public:
  TZipStream() = default;
  ~TZipStream() override;
  TZipStream(const TZipStream&) = delete;
  TZipStream& operator=(const TZipStream&) = delete;

  int32_t Pos() override;
  int32_t Size() override;
  // Forward: reads and drops bytes; backward: starts the entry over. A target
  // beyond the end stops at the end.
  int32_t Seek(int32_t position) override;
  void Flush() override;
  // Releases the archive; a second Close does nothing.
  void Close() override;
  // Inflated bytes, 0 at the end; TZipStreamReadException on corrupt data
  // (also a CRC mismatch at the end of the entry) and after Close.
  int32_t Read(void* buffer, int32_t count) override;
  // Raises TRuntimeException "Stream is not writeable".
  int32_t Write(const void* buffer, int32_t count) override;

  // Why Open_ gave nullptr: the archive does not open, holds no entry of the
  // name or the entry is above the cap (missing); or the entry is there but
  // cannot be read: no Zip64 size where one is marked, a local header that
  // does not open (damaged).
  enum class OpenFailure { none, missing, damaged };

  // Opens `entryPath` of the archive read from `archiveStream`; this stream
  // when the entry is open for reading, else nullptr (and the archive stream
  // is closed) with `openFailure` saying why.
  TZipStream* Open_(const std::string& archivePath, const std::string& entryPath, const Stream& archiveStream);

  // Raises TZipStreamReadException with the message of a minizip/zlib code.
  static void CheckZLibError(int32_t code);

  Stream innerStream;
  unzFile unzfile = nullptr;
  TZLibFileFuncDef ioFileFuncDef;
  int32_t size_ = 0;
  int32_t pos_ = 0;
  std::string zipUrl;
  OpenFailure openFailure = OpenFailure::none;

private:
  enum class EntryState { open, ended, unusable };

  int OpenCurrentFile_();
  void DiscardBytes_(int32_t n);
  void EndEntry_();
  void RaisePending_();

  EntryState entry_ = EntryState::unusable;
  // minizip checks no CRC on an entry sized by its Zip64 field: the stream does.
  bool checkCrc_ = false;
  // The entry's compressed size when it stands in its Zip64 field, which
  // minizip does not read.
  std::optional<uint64_t> zip64CompressedSize_;
  uint32_t expectedCrc_ = 0;
  uint32_t crc_ = 0;
};
