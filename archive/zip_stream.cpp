#include "archive/zip_stream.h"

#include "archive/zip_file_funcs.h"
#include "archive/zip_archive_cache.h"
#include "platform/files.h"
#include "platform/text.h"

#include <zlib.h>

#include <algorithm>
#include <vector>

uint8_t gZipDiscardBuffer[1024];

namespace {

struct ZipErrorText {
  int32_t code;
  const char* message;
};

const ZipErrorText kZipErrorTexts[] = {
    {-1, "Zip file error"},
    {-2, "Zip stream error"},
    {-3, "Zip data error"},
    {-4, "Zip memory error"},
    {-5, "Zip buffer error"},
    {-6, "Zip version error"},
};

constexpr const char* kZipFileError = "Zip file error";

// Keeps the archive's last bytes, which minizip reads at every open.
void keepTail(ZipArchiveCache& cache, TStream& archive) {
  const int32_t size = archive.Size();
  const int32_t n = size < kZipTailBytes ? size : kZipTailBytes;
  std::string tail(static_cast<size_t>(n), '\0');
  archive.Seek(size - n);
  int32_t got = 0;
  while (got < n) {
    const int32_t r = archive.Read(tail.data() + got, n - got);
    if (r <= 0) break;
    got += r;
  }
  archive.Seek(0);
  if (got != n) return;
  cache.tail = std::move(tail);
  cache.tailStart = size - n;
}
constexpr const char* kZipDataError = "Zip data error";

constexpr uLong kZip64SizeMark = 0xFFFFFFFFul;
constexpr uint16_t kZip64FieldId = 0x0001;
constexpr size_t kMaxExtraBytes = 0xFFFF;

uint64_t littleEndian(const uint8_t* p, int bytes) {
  uint64_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | p[i];
  return v;
}

// The current entry's marked sizes from its Zip64 field. minizip 1.1 on a
// 64-bit system compares the header's 32-bit values with a 64-bit -1 and so
// keeps 0xFFFFFFFF as the sizes, in both info calls.
bool zip64EntrySizes(unzFile file, ZipEntrySizes& sizes) {
  std::vector<uint8_t> extra(kMaxExtraBytes);
  unz_file_info64 info{};
  if (unzGetCurrentFileInfo64(file, &info, nullptr, 0, extra.data(), static_cast<uLong>(extra.size()), nullptr, 0) !=
      UNZ_OK)
    return false;
  return zip64_sizes(extra.data(), std::min<size_t>(info.size_file_extra, extra.size()), sizes);
}

}  // namespace

bool zip64_sizes(const uint8_t* extra, size_t count, ZipEntrySizes& sizes) {
  size_t at = 0;
  while (count - at >= 4) {
    const uint16_t id = static_cast<uint16_t>(littleEndian(extra + at, 2));
    const size_t length = static_cast<size_t>(littleEndian(extra + at + 2, 2));
    if (count - at - 4 < length) return false;
    if (id == kZip64FieldId) {
      const uint8_t* value = extra + at + 4;
      const uint8_t* const end = value + length;
      for (uint64_t* size : {&sizes.uncompressed, &sizes.compressed}) {
        if (*size != kZip64SizeMark) continue;
        if (end - value < 8) return false;
        *size = littleEndian(value, 8);
        value += 8;
      }
      return true;
    }
    at += 4 + length;
  }
  return false;
}

TZipStream::~TZipStream() { Close(); }

int32_t TZipStream::Pos() { return pos_; }

int32_t TZipStream::Size() { return size_; }

int32_t TZipStream::Seek(int32_t position) {
  if (position == pos_) return Pos();
  if (position < pos_) {
    if (entry_ == EntryState::open) unzCloseCurrentFile(unzfile);
    entry_ = unzfile && OpenCurrentFile_() == UNZ_OK ? EntryState::open : EntryState::unusable;
    pos_ = 0;
  }
  DiscardBytes_(position - pos_);
  return Pos();
}

void TZipStream::Flush() {}

void TZipStream::Close() {
  if (!unzfile) return;
  if (entry_ == EntryState::open) unzCloseCurrentFile(unzfile);
  unzClose(unzfile);  // closes the archive stream through close_file_func
  unzfile = nullptr;
  entry_ = EntryState::unusable;
  innerStream.reset();
}

int32_t TZipStream::Read(void* buffer, int32_t count) {
  // A closed stream or an entry that could not be reopened has nothing to
  // give: minizip would answer with one of its own codes, which is no count.
  if (!unzfile || entry_ == EntryState::unusable) throw TZipStreamReadException(kZipFileError);
  if (entry_ == EntryState::ended || count <= 0) return 0;
  // Sound: never past the entry's size: for an entry sized by its Zip64 field
  // minizip believes 4 GB are left.
  const int32_t want = std::min(count, size_ - pos_);
  const int r = want > 0 ? unzReadCurrentFile(unzfile, buffer, static_cast<unsigned>(want)) : 0;
  RaisePending_();
  // Sound: any negative result, and more than was asked, is an error: added to the
  // position it would move the stream backwards.
  if (r < 0 || r > count) {
    entry_ = EntryState::unusable;
    unzCloseCurrentFile(unzfile);
    CheckZLibError(r < 0 ? r : -1);
    throw TZipStreamReadException(kZipFileError);
  }
  pos_ += r;
  if (checkCrc_) crc_ = static_cast<uint32_t>(crc32(crc_, static_cast<const Bytef*>(buffer), static_cast<uInt>(r)));
  if (r == 0 || pos_ >= size_) EndEntry_();
  return r;
}

int32_t TZipStream::Write(const void*, int32_t) { throw TRuntimeException("Stream is not writeable"); }

void TZipStream::CheckZLibError(int32_t code) {
  for (const ZipErrorText& e : kZipErrorTexts)
    if (e.code == code) throw TZipStreamReadException(e.message);
}

TZipStream* TZipStream::Open_(const std::string& archivePath, const std::string& entryPath,
                              const Stream& archiveStream) {
  zipUrl = archivePath;
  openFailure = OpenFailure::missing;
  std::string entryName = entryPath;
  const size_t lastSep = entryName.rfind("::");
  if (lastSep != std::string::npos) entryName = entryName.substr(lastSep + 2);

  ioFileFuncDef = TZLibFileFuncDef();
  zip_fill_read_functions(ioFileFuncDef, archiveStream.get());
  const std::shared_ptr<ZipArchiveCache> cache = zip_archive_cache(io_file_identity(archivePath));
  if (cache && cache->tail.empty()) keepTail(*cache, *archiveStream);
  ioFileFuncDef.archiveCache = cache;
  zlib_filefunc_def funcs = ioFileFuncDef.ForMinizip();
  // minizip takes names as 8-bit text; it stops at a NUL like any C string.
  const std::string archive8 = txt_to_latin1(archivePath);
  const std::string entry8 = txt_to_latin1(entryName).c_str();
  unzfile = unzOpen2(archive8.c_str(), &funcs);
  if (!unzfile) {  // minizip has closed the archive stream
    ioFileFuncDef.pending = nullptr;
    return nullptr;
  }
  auto fail = [&](OpenFailure why) -> TZipStream* {
    openFailure = why;
    unzClose(unzfile);
    unzfile = nullptr;
    ioFileFuncDef.pending = nullptr;
    return nullptr;
  };
  if (!zip_locate_entry(unzfile, cache.get(), entry8)) return fail(OpenFailure::missing);
  unz_file_info info{};
  if (unzGetCurrentFileInfo(unzfile, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
    return fail(OpenFailure::damaged);
  ZipEntrySizes sizes{info.uncompressed_size, info.compressed_size};
  // A size of 0xFFFFFFFF stands in the entry's Zip64 field (zip tools write
  // them so with Zip64 records); without one the entry is refused.
  const bool uncompressedMarked = sizes.uncompressed == kZip64SizeMark;
  const bool compressedMarked = sizes.compressed == kZip64SizeMark;
  if ((uncompressedMarked || compressedMarked) && !zip64EntrySizes(unzfile, sizes)) return fail(OpenFailure::damaged);
  checkCrc_ = uncompressedMarked;
  zip64CompressedSize_.reset();
  if (compressedMarked) zip64CompressedSize_ = sizes.compressed;
  const uint64_t size = sizes.uncompressed;
  // Sound: sizes are 32-bit here, and a small entry may inflate to gigabytes: an
  // entry above the cap is refused like a missing one.
  if (size > kZipMaxEntrySize) return fail(OpenFailure::missing);
  if (OpenCurrentFile_() != UNZ_OK) return fail(OpenFailure::damaged);
  entry_ = EntryState::open;
  openFailure = OpenFailure::none;
  expectedCrc_ = static_cast<uint32_t>(info.crc);
  size_ = static_cast<int32_t>(size);
  innerStream = archiveStream;
  pos_ = 0;
  return this;
}

// Sound: minizip takes 0xFFFFFFFF for an entry's compressed size when the
// real one stands in its Zip64 field, and reads ahead 16 KiB at a time up to
// there: a short read near the archive's end broke the entry part-way. The
// read callback ends the entry's bytes at its real size instead.
int TZipStream::OpenCurrentFile_() {
  crc_ = 0;
  ioFileFuncDef.entryDataEnd = UINT64_MAX;
  const int rc = unzOpenCurrentFile(unzfile);
  if (rc == UNZ_OK && zip64CompressedSize_) {
    const uint64_t start = unzGetCurrentFileZStreamPos64(unzfile);
    const uint64_t size = *zip64CompressedSize_;
    ioFileFuncDef.entryDataEnd = size > UINT64_MAX - start ? UINT64_MAX : start + size;
  }
  return rc;
}

void TZipStream::DiscardBytes_(int32_t n) {
  while (n > 1024) {
    // At the end of the entry nothing more can be skipped.
    if (Read(gZipDiscardBuffer, 1024) == 0) return;
    n -= 1024;
  }
  if (n > 0) Read(gZipDiscardBuffer, n);
}

// Sound: the entry has been read to its end: minizip compares the CRC when the
// entry is closed, and an entry shorter than its recorded size is damaged
// too, so corrupt data is never delivered as good. An entry sized by its
// Zip64 field has its CRC compared here, as minizip does not.
void TZipStream::EndEntry_() {
  entry_ = EntryState::ended;
  const int rc = unzCloseCurrentFile(unzfile);
  RaisePending_();
  if (rc == UNZ_CRCERROR || pos_ < size_ || (checkCrc_ && crc_ != expectedCrc_))
    throw TZipStreamReadException(kZipDataError);
}

void TZipStream::RaisePending_() {
  if (!ioFileFuncDef.pending) return;
  const std::exception_ptr e = ioFileFuncDef.pending;
  ioFileFuncDef.pending = nullptr;
  std::rethrow_exception(e);
}
