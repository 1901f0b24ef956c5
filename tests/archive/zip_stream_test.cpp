/*
 * Tests reading zip archive entries through io_read_stream addresses of the form
 * "zip::archive//entry" and "zip?::archive//entry". The "zip?" form falls back to a loose file in
 * the game folder in some cases. The ZipStreams fixture writes archives built by make_zip_bytes
 * into a temporary game folder. Each test then opens entries and checks the bytes, sizes, seek
 * results and the exception text a full read raises. Other tests drive lower layers directly: a
 * TZipStream through openRaw, the callback table filled by zip_fill_read_functions, the Zip64
 * extra-field parser zip64_sizes and zip_locate_entry. Archive caches are cleared in SetUp and
 * between cases that rewrite one archive name with edited bytes.
 */
#include "archive/buffered_stream.h"
#include "archive/stream_factories.h"
#include "archive/zip_file_funcs.h"
#include "archive/zip_archive_cache.h"
#include "archive/zip_stream.h"
#include "platform/files.h"

#include "support/fixture_files.h"
#include "support/temp_dir.h"
#include "support/zip_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

// Builds n bytes drawn from eight letters by a Mersenne Twister seeded with seed. The same seed
// gives the same bytes on every run, and the small alphabet lets deflate shrink them, so entries
// built from it are stored compressed.
std::string pattern(size_t n, int seed) {
  std::string s(n, '\0');
  std::mt19937 rng(static_cast<unsigned>(seed));
  // rng() % 8 is 0..7, so only the eight letters are picked and the literal's terminating '\0' is
  // never reached.
  for (auto& c : s) c = static_cast<char>("abcdefgh"[rng() % 8]);  // compressible, not uniform
  return s;
}

// Reads until Read returns 0, appending each chunk. The 333-byte chunk means reads end at offsets
// that do not line up with the 4096-byte window. Any exception from Read propagates to the caller,
// which readError relies on.
std::string readAll(TStream& s) {
  std::string out;
  char buf[333];
  while (int32_t n = s.Read(buf, sizeof buf)) out.append(buf, static_cast<size_t>(n));
  return out;
}

// Which exception text a full read raises ("" when none).
std::string readError(const std::string& address) {
  try {
    Stream s = io_read_stream(address);
    // Three outcomes are told apart: "no stream" when the address opens to nothing, the exception
    // text when opening or reading throws, and "" for a clean full read.
    if (!s) return "no stream";
    readAll(*s);
  } catch (const TStreamReadException& e) {
    // Exceptions thrown while opening land here too; the damaged-local-header test expects "Zip
    // file error" from this path.
    return e.ToString();
  }
  return "";
}

// Each test gets a fresh temporary game folder holding graphics.zip with three entries: a
// 6000-byte compressible entry under a mixed-case path, a small entry whose third field is false
// (treated as stored by these tests), and an empty one.
class ZipStreams : public ::testing::Test {
protected:
  void SetUp() override {
    // archive_init runs before every test; InitCreatesTheFactoriesOnce checks that calling it
    // again registers no further factories.
    archive_init();
    // Without this, a cache filled by an earlier test for the same archive name could answer
    // instead of the freshly written file.
    zip_forget_archive_caches();
    // Relative archive and loose-file paths resolve against the temporary folder; TearDown sets
    // the folder back to "".
    io_set_game_folder(dir.path().string());
    // The torch entry's expected bytes, 6000 letters from seed 1, compared against Size() and full
    // reads.
    torch = pattern(6000, 1);
    dir.write("graphics.zip", make_zip_bytes({
                                  {"graphics/GUI/inventory/Torch.png", torch},
                                  {"graphics/gui/navdown.png", "navdown bytes", false},
                                  {"graphics/empty.png", ""},
                              }));
  }
  void TearDown() override { io_set_game_folder(""); }
  TempDir dir;
  std::string torch;
};

// Archive name, entry path and protocol word each vary in case, and "zip?" with a present entry
// gives the entry itself. Every form must report the same 6000-byte entry and be at Eof after a
// full read.
TEST_F(ZipStreams, ArchiveAndEntryNamesIgnoreCase) {
  for (const char* address : {"zip::graphics.zip//graphics/GUI/inventory/Torch.png",
                              "zip::Graphics.zip//Graphics/gui/inventory/torch.png",
                              "ZIP::GRAPHICS.ZIP//GRAPHICS/GUI/INVENTORY/TORCH.PNG",
                              "zip?::Graphics.zip//graphics/gui/inventory/torch.png"}) {
    Stream s = io_read_stream(address);
    ASSERT_TRUE(s) << address;
    EXPECT_EQ(s->Size(), 6000);
    EXPECT_EQ(readAll(*s), torch) << address;
    EXPECT_TRUE(s->Eof());
  }
}

// io_read_stream puts a TBufferedStream with a 4096-byte buffer in front of the TZipStream. zipUrl
// keeps the archive part of the address. ReadString(100) on the 13-byte entry yields just those 13
// bytes.
TEST_F(ZipStreams, EntriesComeInABufferedWindow) {
  Stream s = io_read_stream("zip::graphics.zip//graphics/gui/navdown.png");
  ASSERT_TRUE(s);
  auto* buffered = dynamic_cast<TBufferedStream*>(s.get());
  ASSERT_NE(buffered, nullptr);
  EXPECT_EQ(buffered->buf.size(), 4096u);
  auto* zip = dynamic_cast<TZipStream*>(buffered->innerStream.get());
  ASSERT_NE(zip, nullptr);
  EXPECT_EQ(zip->zipUrl, "graphics.zip");
  EXPECT_EQ(s->ReadString(100), "navdown bytes");
}

// Every address here must give no stream and must not throw. The cases are: no "//" separator, a
// single slash, a missing archive, a missing entry, an empty entry name, and "zip?" forms whose
// fallback is not taken or finds nothing.
TEST_F(ZipStreams, AddressesThatGiveNoStream) {
  // This loose file exists, so the misses below show that plain "zip::" never falls back to it.
  dir.write("graphics/gui/missing.png", "loose");
  const char* none[] = {
      "zip::graphics.zip",                          // no "//"
      "zip::graphics.zip/graphics/gui/navdown.png",
      "zip::missing.zip//graphics/gui/navdown.png",
      "zip?::missing.zip//graphics/gui/missing.png",  // no archive: no loose file either
      "zip::graphics.zip//graphics/gui/missing.png",
      "zip::graphics.zip//",
      "zip?::graphics.zip//graphics/gui/absent.png",  // neither entry nor loose file
  };
  for (const char* address : none) EXPECT_FALSE(io_read_stream(address)) << address;
}

// "zip?" falls back to the loose file both when a valid archive lacks the entry and when the
// archive file is not a zip at all. The strict form with the non-archive just gives no stream,
// without throwing.
TEST_F(ZipStreams, MaybeProtocolFallsBackToTheLooseFile) {
  dir.write("graphics/gui/missing.png", "loose");
  dir.write("notazip.zip", "this is no archive");
  for (const char* address : {"zip?::graphics.zip//graphics/gui/missing.png",
                              "zip?::notazip.zip//graphics/gui/missing.png"}) {
    Stream s = io_read_stream(address);
    ASSERT_TRUE(s) << address;
    EXPECT_EQ(s->ReadString(100), "loose");
    // The fallback stream is not wrapped in the buffered window.
    EXPECT_EQ(dynamic_cast<TBufferedStream*>(s.get()), nullptr);  // a plain file
  }
  EXPECT_FALSE(io_read_stream("zip::notazip.zip//graphics/gui/missing.png"));
}

// The entry part is taken after the last "::", so "other::stuff::graphics/gui/navdown.png" names
// graphics/gui/navdown.png.
TEST_F(ZipStreams, EntryPathUsesTheTextAfterItsLastSeparator) {
  Stream s = io_read_stream("zip::graphics.zip//other::stuff::graphics/gui/navdown.png");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->ReadString(100), "navdown bytes");
}

// The archive part may hold folders, differ in case from the files on disk and use backslashes;
// both addresses must find Data/Sub/pack.zip and its a.txt.
TEST_F(ZipStreams, ArchivePathWithFoldersAndBackslashes) {
  dir.write("Data/Sub/pack.zip", make_zip_bytes({{"a.txt", "in a sub folder"}}));
  for (const char* address : {"zip::data/sub/pack.zip//a.txt", "zip::Data\\Sub\\PACK.zip//A.TXT"}) {
    Stream s = io_read_stream(address);
    ASSERT_TRUE(s) << address;
    EXPECT_EQ(s->ReadString(100), "in a sub folder");
  }
}

TEST_F(ZipStreams, WritingIsRefused) {
  // With these mode arguments io_open_stream refuses both protocol forms and returns no stream.
  EXPECT_FALSE(io_open_stream("zip::graphics.zip//graphics/gui/navdown.png", 0, 1));
  EXPECT_FALSE(io_open_stream("zip?::graphics.zip//graphics/gui/navdown.png", 1, 1));
  Stream s = io_read_stream("zip::graphics.zip//graphics/gui/navdown.png");
  // The static_cast is sound because EntriesComeInABufferedWindow checks that the returned stream
  // is a TBufferedStream.
  auto& zip = *static_cast<TBufferedStream&>(*s).innerStream;
  try {
    // Write on the inner zip stream throws a TRuntimeException instead of returning a short count.
    zip.Write("x", 1);
    FAIL() << "no exception";
  } catch (const TRuntimeException& e) {
    EXPECT_EQ(e.ToString(), "Stream is not writeable");
  }
}

// The zip stream itself, without the window in front of it.
std::shared_ptr<TZipStream> openRaw(const std::string& archive, const std::string& entry) {
  // The archive is opened as a plain file. Open_ gets the archive name, the entry name and that
  // file. Both failures give nullptr, so callers can simply ASSERT_TRUE.
  Stream file = io_read_stream(archive);
  if (!file) return nullptr;
  auto zip = std::make_shared<TZipStream>();
  return zip->Open_(archive, entry, file) ? zip : nullptr;
}

// Seeks on the raw TZipStream with no window in front. Forward targets (10, then 5000) are reached
// by decompressing and discarding, while a backward target (3) restarts the entry from its
// beginning. The content read after each seek is compared at the expected offset.
TEST_F(ZipStreams, BackwardSeekStartsTheEntryOver) {
  auto zip = openRaw("graphics.zip", "graphics/gui/inventory/torch.png");
  ASSERT_TRUE(zip);
  EXPECT_EQ(zip->Seek(10), 10);
  char buf[5];
  ASSERT_EQ(zip->Read(buf, 5), 5);
  EXPECT_EQ(std::string(buf, 5), torch.substr(10, 5));
  EXPECT_EQ(zip->Seek(3), 3);
  ASSERT_EQ(zip->Read(buf, 5), 5);
  EXPECT_EQ(std::string(buf, 5), torch.substr(3, 5));
  EXPECT_EQ(zip->Seek(5000), 5000);  // forward through the discard buffer
  ASSERT_EQ(zip->Read(buf, 5), 5);
  EXPECT_EQ(std::string(buf, 5), torch.substr(5000, 5));
  // A negative target clamps to 0, and a full read from there returns the whole entry.
  EXPECT_EQ(zip->Seek(-7), 0);
  EXPECT_EQ(readAll(*zip), torch);
  // A backward seek still works after a read has reached the entry's end.
  EXPECT_EQ(zip->Seek(1), 1);  // after the end, backwards again
  EXPECT_EQ(readAll(*zip), torch.substr(1));
}

// The raw stream clamps any seek target to the entry size of 6000 and reports the clamped
// position. The buffered window reports the requested target unchanged and then reads nothing
// there.
TEST_F(ZipStreams, SeekBeyondTheEndStopsAtTheEnd) {
  auto zip = openRaw("graphics.zip", "graphics/gui/inventory/torch.png");
  ASSERT_TRUE(zip);
  EXPECT_EQ(zip->Seek(100000), 6000);
  EXPECT_EQ(zip->Pos(), 6000);
  char buf[4];
  EXPECT_EQ(zip->Read(buf, 4), 0);
  // Even the largest int32 target gives 6000.
  EXPECT_EQ(zip->Seek(0x7FFFFFFF), 6000);
  Stream s = io_read_stream("zip::graphics.zip//graphics/gui/inventory/torch.png");
  EXPECT_EQ(s->Seek(100000), 100000);  // the window keeps the target...
  EXPECT_EQ(s->Read(buf, 4), 0);       // ...and delivers nothing there
}

// 300 seeded seeks and reads through the window on a 70000-byte entry, far larger than the
// 4096-byte buffer. Targets therefore land inside, ahead of and behind the buffered range, and
// some force a restart of the entry.
TEST_F(ZipStreams, RandomSeeksThroughTheWindowMatchTheEntry) {
  const std::string big = pattern(70000, 7);
  dir.write("big.zip", make_zip_bytes({{"big.bin", big}}));
  Stream s = io_read_stream("zip::big.zip//big.bin");
  ASSERT_TRUE(s);
  std::mt19937 rng(2102);
  for (int step = 0; step < 300; ++step) {
    const int32_t at = static_cast<int32_t>(rng() % 70000);
    const int32_t n = static_cast<int32_t>(1 + rng() % 600);
    ASSERT_EQ(s->Seek(at), at);
    std::string buf(static_cast<size_t>(n), '\0');
    const int32_t got = s->Read(buf.data(), n);
    // The count is clipped at the entry's end: at 69800 with n 600 the read must return 200.
    ASSERT_EQ(got, std::min(n, 70000 - at));
    ASSERT_EQ(buf.substr(0, static_cast<size_t>(got)), big.substr(static_cast<size_t>(at), static_cast<size_t>(got)));
  }
}

// An empty entry reports Size 0 and Eof before any read, and a full read gives "".
TEST_F(ZipStreams, EmptyEntry) {
  Stream s = io_read_stream("zip::graphics.zip//graphics/empty.png");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->Size(), 0);
  EXPECT_TRUE(s->Eof());
  EXPECT_EQ(readAll(*s), "");
}

// Five kinds of damage, each expected to make a full read raise "Zip data error": broken deflate
// data, a wrong CRC on a deflated entry, on a stored entry and on an empty entry, and data shorter
// than its declared size. good.bin in the same archive must still read cleanly.
TEST_F(ZipStreams, DamagedEntriesRaiseDataErrors) {
  ZipEntry brokenDeflate{"broken.bin", pattern(5000, 2)};
  brokenDeflate.brokenDeflate = true;
  ZipEntry wrongCrc{"crc.bin", pattern(5000, 3)};
  wrongCrc.wrongCrc = true;
  ZipEntry storedWrongCrc{"storedcrc.bin", "stored bytes", false};
  storedWrongCrc.wrongCrc = true;
  ZipEntry tooShort{"short.bin", pattern(100, 4)};
  // The header promises 200 bytes while only 100 follow, so the entry ends early.
  tooShort.declaredSize = 200;
  ZipEntry emptyWrongCrc{"emptycrc.bin", ""};
  emptyWrongCrc.wrongCrc = true;
  dir.write("damaged.zip", make_zip_bytes({brokenDeflate, wrongCrc, storedWrongCrc, tooShort, emptyWrongCrc,
                                           {"good.bin", "fine"}}));
  const struct {
    const char* entry;
    const char* error;
  } cases[] = {
      {"broken.bin", "Zip data error"},     {"crc.bin", "Zip data error"},
      {"storedcrc.bin", "Zip data error"},  {"short.bin", "Zip data error"},
      {"emptycrc.bin", "Zip data error"},   {"good.bin", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(readError(std::string("zip::damaged.zip//") + c.entry), c.error) << c.entry;

  // The CRC can only be known at the end: a part of the entry reads fine.
  Stream s = io_read_stream("zip::damaged.zip//crc.bin");
  char buf[100];
  // The first 100 of 5000 bytes come back without an error, because the CRC check waits for the
  // end.
  EXPECT_EQ(s->Read(buf, 100), 100);
}

// An entry the directory lists but whose local header is not one opens to an
// error, not to "no entry": a reader tells a damaged archive from a short one.
TEST_F(ZipStreams, AnEntryWhoseLocalHeaderIsDamagedRaisesOnOpen) {
  std::string bytes = make_zip_bytes({{"first.bin", "first"}, {"second.bin", "second"}});
  // Only the local header is damaged; the central directory still lists first.bin.
  bytes[0] = 'X';  // the first local header's signature
  dir.write("damaged.zip", bytes);
  // A loose first.bin exists, so the next two lines show that even "zip?" throws for a damaged
  // entry instead of falling back.
  dir.write("first.bin", "loose stand-in");
  EXPECT_THROW(io_read_stream("zip::damaged.zip//first.bin"), TZipStreamReadException);
  EXPECT_THROW(io_read_stream("zip?::damaged.zip//first.bin"), TZipStreamReadException);
  EXPECT_EQ(readError("zip::damaged.zip//first.bin"), "Zip file error");
  // second.bin's local header is untouched, so it still reads cleanly in the damaged archive.
  EXPECT_EQ(readError("zip::damaged.zip//second.bin"), "");
  EXPECT_EQ(readError("zip::damaged.zip//third.bin"), "no stream");

  // openFailure records why Open_ last failed: damaged for a listed entry with a bad header,
  // missing for an unlisted one, and none after a success. The same object is reused, and each
  // Open_ overwrites the value.
  auto raw = std::make_shared<TZipStream>();
  EXPECT_FALSE(raw->Open_("damaged.zip", "first.bin", io_read_stream("damaged.zip")));
  EXPECT_EQ(raw->openFailure, TZipStream::OpenFailure::damaged);
  EXPECT_FALSE(raw->Open_("damaged.zip", "third.bin", io_read_stream("damaged.zip")));
  EXPECT_EQ(raw->openFailure, TZipStream::OpenFailure::missing);
  EXPECT_TRUE(raw->Open_("damaged.zip", "second.bin", io_read_stream("damaged.zip")));
  EXPECT_EQ(raw->openFailure, TZipStream::OpenFailure::none);
}

// The TZipStreamReadException raised by broken deflate data reaches the caller through the
// buffered window's Read with its type intact.
TEST_F(ZipStreams, ErrorTypesPassThroughTheWindow) {
  ZipEntry broken{"broken.bin", pattern(5000, 2)};
  broken.brokenDeflate = true;
  dir.write("damaged.zip", make_zip_bytes({broken}));
  Stream s = io_read_stream("zip::damaged.zip//broken.bin");
  ASSERT_TRUE(s);
  char buf[16];
  EXPECT_THROW(s->Read(buf, 16), TZipStreamReadException);
}

// Declared sizes at kZipMaxEntrySize, one over it, and 0x80000000 (the high bit set). The last two
// give no stream, and "zip?" then falls back to the loose over.bin. The entry at the cap opens and
// reports the cap as its Size, which therefore fits an int32.
TEST_F(ZipStreams, OversizedEntriesAreRefused) {
  ZipEntry atCap{"cap.bin", "small", false};
  atCap.declaredSize = kZipMaxEntrySize;
  ZipEntry overCap{"over.bin", "small", false};
  overCap.declaredSize = kZipMaxEntrySize + 1;
  ZipEntry negative{"negative.bin", "small", false};
  negative.declaredSize = 0x80000000u;
  dir.write("sizes.zip", make_zip_bytes({atCap, overCap, negative}));
  dir.write("over.bin", "loose stand-in");
  EXPECT_FALSE(io_read_stream("zip::sizes.zip//over.bin"));
  EXPECT_FALSE(io_read_stream("zip::sizes.zip//negative.bin"));
  Stream loose = io_read_stream("zip?::sizes.zip//over.bin");
  ASSERT_TRUE(loose);
  EXPECT_EQ(loose->ReadString(100), "loose stand-in");
  Stream cap = io_read_stream("zip::sizes.zip//cap.bin");
  ASSERT_TRUE(cap);
  EXPECT_EQ(cap->Size(), static_cast<int32_t>(kZipMaxEntrySize));
  EXPECT_EQ(readError("zip::sizes.zip//cap.bin"), "Zip data error");  // 5 bytes are not 64 MB
}

// CheckZLibError turns zlib's error codes -1 to -6 into TZipStreamReadException with these texts,
// and both msg and ToString carry the text.
TEST(ZipErrors, CodeTable) {
  const struct {
    int32_t code;
    const char* message;
  } table[] = {
      {-1, "Zip file error"},   {-2, "Zip stream error"}, {-3, "Zip data error"},
      {-4, "Zip memory error"}, {-5, "Zip buffer error"}, {-6, "Zip version error"},
  };
  for (const auto& row : table) {
    try {
      TZipStream::CheckZLibError(row.code);
      ADD_FAILURE() << row.code;
    } catch (const TZipStreamReadException& e) {
      EXPECT_EQ(e.ToString(), row.message);
      EXPECT_EQ(e.msg, row.message);
    }
  }
  // Zero, positive codes and negative codes outside -1..-6 raise nothing.
  for (int32_t code : {0, 1, 2, -7, -102, -105}) EXPECT_NO_THROW(TZipStream::CheckZLibError(code)) << code;
  // A default-constructed exception has empty text.
  EXPECT_EQ(TZipStreamReadException().ToString(), "");
}

// Close may be called twice and leaves unzfile null. A Read after Close raises "Zip file error"
// instead of returning 0, and Pos stays 0.
TEST_F(ZipStreams, ClosedStreamRaisesInsteadOfCounting) {
  auto zip = openRaw("graphics.zip", "graphics/gui/navdown.png");
  ASSERT_TRUE(zip);
  zip->Close();
  zip->Close();
  EXPECT_EQ(zip->unzfile, nullptr);
  char buf[4];
  try {
    zip->Read(buf, 4);
    FAIL() << "no exception";
  } catch (const TZipStreamReadException& e) {
    EXPECT_EQ(e.ToString(), "Zip file error");
  }
  EXPECT_EQ(zip->Pos(), 0);
}

// zip_fill_read_functions fills a minizip-style callback table over a TStream and leaves the write
// callback null. Origins 0, 1 and 2 act as from start, from current and from end: the tells read
// 4, then 4+2=6, then 10+0=10. Origin 3 returns nonzero and parks a TRuntimeException in
// def.pending instead of throwing through the C callback.
TEST_F(ZipStreams, SeekCallbackRefusesUnknownOrigins) {
  Stream file = io_memory_stream("0123456789");
  TZLibFileFuncDef def;
  EXPECT_EQ(def.open_file_func, nullptr);
  EXPECT_EQ(def.seek_file_func, nullptr);
  zip_fill_read_functions(def, file.get());
  EXPECT_EQ(def.write_file_func, nullptr);
  // For the name "ignored" the open callback hands back a non-null token, which the other
  // callbacks take.
  void* token = def.open_file_func(&def, "ignored", 0);
  EXPECT_NE(token, nullptr);
  EXPECT_EQ(def.seek_file_func(&def, token, 4, 0), 0);
  EXPECT_EQ(def.tell_file_func(&def, token), 4);
  EXPECT_EQ(def.seek_file_func(&def, token, 2, 1), 0);
  EXPECT_EQ(def.tell_file_func(&def, token), 6);
  EXPECT_EQ(def.seek_file_func(&def, token, 0, 2), 0);
  EXPECT_EQ(def.tell_file_func(&def, token), 10);
  EXPECT_NE(def.seek_file_func(&def, token, 0, 3), 0);
  ASSERT_TRUE(def.pending);
  try {
    std::rethrow_exception(def.pending);
  } catch (const TRuntimeException& e) {
    EXPECT_EQ(e.ToString(), "Invalid seek origin");
  }
  // The test-error callback still reports 0 after the refused seek; the failure is only visible
  // through pending.
  EXPECT_EQ(def.testerror_file_func(&def, token), 0);
}

// "Same.TXT" and "same.txt" both match the asked names case-insensitively, and the first one in
// the directory wins. A 300-character name is longer than the lookup accepts (see the
// 254-character case below), so it is not found even though it is listed.
TEST_F(ZipStreams, FirstOfEqualNamesWinsAndLongNamesAreNotFound) {
  const std::string longName(300, 'n');
  dir.write("dups.zip", make_zip_bytes({{"Same.TXT", "first"}, {"same.txt", "second"}, {longName, "long"}}));
  for (int pass = 0; pass < 2; ++pass) {  // the second pass uses the name index
    EXPECT_EQ(io_read_stream("zip::dups.zip//same.txt")->ReadString(10), "first");
    EXPECT_EQ(io_read_stream("zip::dups.zip//SAME.txt")->ReadString(10), "first");
    EXPECT_FALSE(io_read_stream("zip::dups.zip//" + longName));
    EXPECT_FALSE(io_read_stream("zip::dups.zip//other.txt"));
  }
}

// The archive is rewritten under the same name without clearing caches. The next open must see the
// new directory: b.txt has new bytes, c.txt appears and a.txt is gone.
TEST_F(ZipStreams, ReplacedArchiveIsReadAnew) {
  dir.write("swap.zip", make_zip_bytes({{"a.txt", "one"}, {"b.txt", "two"}}));
  EXPECT_EQ(io_read_stream("zip::swap.zip//b.txt")->ReadString(10), "two");
  dir.write("swap.zip", make_zip_bytes({{"b.txt", "TWO"}, {"c.txt", "three"}}));
  EXPECT_EQ(io_read_stream("zip::swap.zip//b.txt")->ReadString(10), "TWO");
  EXPECT_EQ(io_read_stream("zip::swap.zip//c.txt")->ReadString(10), "three");
  EXPECT_FALSE(io_read_stream("zip::swap.zip//a.txt"));
}

// 300 numbered entries, opened with upper-case names from 299 down in steps of 37: 299, 262, 225,
// 188, 151, 114, 77, 40 and 3.
TEST_F(ZipStreams, ManyEntriesAllReachable) {
  const auto entries = make_numbered_zip_entries(300, 50, "pic/");
  dir.write("many.zip", make_zip_bytes(entries));
  for (int i = 299; i >= 0; i -= 37) {
    Stream s = io_read_stream("zip::many.zip//PIC/" + std::to_string(i) + ".BIN");
    ASSERT_TRUE(s) << i;
    EXPECT_EQ(readAll(*s), entries[static_cast<size_t>(i)].data);
  }
}

TEST_F(ZipStreams, ArchiveLargerThanItsCachedTail) {
  // Stored entries that do not compress: the archive is far larger than the
  // end part kept between opens.
  std::mt19937 rng(2101);
  std::vector<ZipEntry> entries;
  for (int i = 0; i < 40; ++i) {
    std::string bytes(5000, '\0');
    for (auto& c : bytes) c = static_cast<char>(rng() & 0xFF);
    // Random bytes barely shrink; the third argument true for even i and false for odd i mixes the
    // two entry kinds.
    entries.emplace_back("pic" + std::to_string(i) + ".png", std::move(bytes), i % 2 == 0);
  }
  dir.write("large.zip", make_zip_bytes(entries));
  // The archive must exceed three times kZipTailBytes, so most local headers lie outside the
  // cached end part. The second pass repeats the opens once a cache exists.
  ASSERT_GT(dir.read("large.zip").size(), 3u * kZipTailBytes);
  for (int pass = 0; pass < 2; ++pass) {
    for (int i : {0, 39, 17, 1, 38}) {
      Stream s = io_read_stream("zip::large.zip//PIC" + std::to_string(i) + ".PNG");
      ASSERT_TRUE(s) << i;
      EXPECT_EQ(readAll(*s), entries[static_cast<size_t>(i)].data) << i;
    }
  }
}

// Lowest byte first: littleEndian(3250, 2) gives 0xB2 then 0x0C, since 3250 is 0x0CB2.
std::string littleEndian(uint64_t v, int bytes) {
  std::string s;
  for (int i = 0; i < bytes; ++i) s += static_cast<char>(v >> (8 * i) & 0xFF);
  return s;
}

// An extra field: id, length, data.
std::string extraField(uint16_t id, const std::string& data) {
  // The length is the data's byte count in two bytes, so extraField(1, 8 bytes) is 12 bytes long.
  return littleEndian(id, 2) + littleEndian(data.size(), 2) + data;
}

// The all-ones 32-bit value that zip headers put in a size field whose real value is in the Zip64
// extra field.
constexpr uint64_t kMarked = 0xFFFFFFFF;

// zip64_sizes finds the first field with id 1 and fills only the marked sizes from its 8-byte
// values, uncompressed first. An extra trailing value, such as a header offset, is ignored. It
// returns false when no such field exists, when the field holds fewer values than sizes are
// marked, or when any field header or length runs past the given bytes. For example, with both
// sizes marked it needs 16 bytes, so one value is not enough.
TEST(Zip64Field, MarkedSizesFromTheExtraBytes) {
  const std::string zip64 = extraField(1, littleEndian(3250, 8));
  const std::string unixTime = extraField(0x5455, std::string("\x03\xc0\xe3\x3d\x4b", 5));
  const struct {
    const char* what;
    std::string extra;
    ZipEntrySizes directory;  // as the central directory gives them
    bool found;
    ZipEntrySizes sizes;
  } cases[] = {
      {"uncompressed marked", zip64, {kMarked, 1200}, true, {3250, 1200}},
      {"after other fields", unixTime + extraField(0x7875, std::string(11, '\1')) + zip64, {kMarked, 1200}, true,
       {3250, 1200}},
      {"uncompressed marked, the compressed size after it",
       extraField(1, littleEndian(0x123456789, 8) + littleEndian(7, 8)), {kMarked, 500}, true, {0x123456789, 500}},
      {"both marked, uncompressed first", extraField(1, littleEndian(3250, 8) + littleEndian(1200, 8)),
       {kMarked, kMarked}, true, {3250, 1200}},
      {"compressed marked", extraField(1, littleEndian(1200, 8)), {3250, kMarked}, true, {3250, 1200}},
      {"compressed marked, the header offset after it", extraField(1, littleEndian(1200, 8) + littleEndian(99, 8)),
       {3250, kMarked}, true, {3250, 1200}},
      {"the first of two", zip64 + extraField(1, littleEndian(5, 8)), {kMarked, 1200}, true, {3250, 1200}},
      {"both marked, one value", zip64, {kMarked, kMarked}, false, {}},
      {"none", unixTime, {kMarked, 1200}, false, {}},
      {"none, compressed marked", unixTime, {3250, kMarked}, false, {}},
      {"empty", "", {kMarked, 1200}, false, {}},
      {"value cut short", extraField(1, littleEndian(3250, 4)), {kMarked, 1200}, false, {}},
      {"field longer than the bytes", zip64.substr(0, 11), {kMarked, 1200}, false, {}},
      {"header cut short", unixTime + std::string("\x01\x00\x08", 3), {kMarked, 1200}, false, {}},
      {"other field's length runs over it", littleEndian(0x5455, 2) + littleEndian(20, 2) + zip64, {kMarked, 1200},
       false, {}},
  };
  for (const auto& c : cases) {
    // sizes starts as the directory's values, so the checks below also show that an unmarked size
    // is left as it was, such as 3250 in "compressed marked".
    ZipEntrySizes sizes = c.directory;
    EXPECT_EQ(zip64_sizes(reinterpret_cast<const uint8_t*>(c.extra.data()), c.extra.size(), sizes), c.found)
        << c.what;
    if (c.found) {
      EXPECT_EQ(sizes.uncompressed, c.sizes.uncompressed) << c.what;
      EXPECT_EQ(sizes.compressed, c.sizes.compressed) << c.what;
    }
  }
}

// tests/fixtures/zip64/zip64.zip: every entry's size stands in its Zip64 field.
class Zip64Archive : public ZipStreams {
protected:
  void SetUp() override {
    ZipStreams::SetUp();
    bytes = fixture_bytes("zip64/zip64.zip");
    // 120 lines of 25 bytes plus the digits: 10×26 + 90×27 + 20×28 = 3250, the text entry's size.
    for (int i = 0; i < 120; ++i) text += "line " + std::to_string(i) + " of the zip64 entry\n";
  }
  // The fixture with every `from` replaced by `to` (`count` of them).
  std::string edited(const std::string& from, const std::string& to, int count = 1) const {
    std::string out = bytes;
    int found = 0;
    // The search resumes after the inserted text, so a to that contains from is not edited again.
    // The count is compared with count so that an edit that misses fails the test.
    for (size_t at = out.find(from); at != std::string::npos; at = out.find(from, at + to.size()), ++found)
      out.replace(at, from.size(), to);
    EXPECT_EQ(found, count) << "edits of the fixture";
    return out;
  }
  // The central directory's Zip64 field of the text entry.
  static std::string textField(uint64_t size) { return extraField(1, littleEndian(size, 8)); }
  std::string bytes;
  std::string text;
};

// The fixture's entries get their sizes from their Zip64 fields. The deflated text reads as 3250
// bytes, the stored picture as 157 bytes with its expected first eight and closing bytes, and the
// empty entry as 0. Raw seeks on the text entry behave as in BackwardSeekStartsTheEntryOver,
// clamping at 3250.
TEST_F(Zip64Archive, EntriesReadWithTheSizeOfTheirZip64Field) {
  dir.write("zip64.zip", bytes);
  Stream text64 = io_read_stream("zip::zip64.zip//graphics/text.txt");
  ASSERT_TRUE(text64);
  EXPECT_EQ(text64->Size(), 3250);
  EXPECT_EQ(readAll(*text64), text);
  Stream picture = io_read_stream("zip::Zip64.zip//Graphics/GUI/navdown.png");  // stored
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Size(), 157);
  const std::string png = readAll(*picture);
  EXPECT_EQ(png.size(), 157u);
  EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
  EXPECT_EQ(png.substr(png.size() - 8, 4), "IEND");
  Stream empty = io_read_stream("zip::zip64.zip//graphics/empty.txt");
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->Size(), 0);
  EXPECT_EQ(readAll(*empty), "");

  auto zip = openRaw("zip64.zip", "graphics/text.txt");
  ASSERT_TRUE(zip);
  EXPECT_EQ(zip->Seek(3000), 3000);
  EXPECT_EQ(readAll(*zip), text.substr(3000));
  EXPECT_EQ(zip->Seek(10), 10);  // the entry starts over and is checked again
  EXPECT_EQ(readAll(*zip), text.substr(10));
  EXPECT_EQ(zip->Seek(100000), 3250);
}

// Each edit of the fixture targets the text entry: its CRC in both headers (hence count 2), its
// Zip64 size, or its Zip64 field id. empty.txt must read cleanly in every edited archive. Caches
// are cleared per case because edited.zip is rewritten each time.
TEST_F(Zip64Archive, DamagedOrOversizedZip64EntriesAreCaught) {
  const std::string crc = littleEndian(0xfabb46db, 4);  // in the local header and the directory
  const struct {
    const char* what;
    std::string archive;
    const char* error;  // of a full read, or "no stream"
  } cases[] = {
      {"as written", bytes, ""},
      {"wrong CRC", edited(crc, littleEndian(0xfabb46dc, 4), 2), "Zip data error"},
      {"size one short", edited(textField(3250), textField(3249)), "Zip data error"},
      {"size one over", edited(textField(3250), textField(3251)), "Zip data error"},
      {"at the cap", edited(textField(3250), textField(kZipMaxEntrySize)), "Zip data error"},
      {"over the cap", edited(textField(3250), textField(kZipMaxEntrySize + 1ull)), "no stream"},
      {"past 4 GB", edited(textField(3250), textField(0x100000000ull + 3250)), "no stream"},
      {"no Zip64 field", edited(textField(3250), extraField(9, littleEndian(3250, 8))), "Zip file error"},
  };
  for (const auto& c : cases) {
    zip_forget_archive_caches();
    dir.write("edited.zip", c.archive);
    EXPECT_EQ(readError("zip::edited.zip//graphics/text.txt"), c.error) << c.what;
    EXPECT_EQ(readError("zip::edited.zip//graphics/empty.txt"), "") << c.what;
  }
  // Over the cap, "zip?" falls back to the loose text.txt just as it does for a missing entry.
  dir.write("graphics/text.txt", "loose stand-in");
  dir.write("edited.zip", edited(textField(3250), textField(kZipMaxEntrySize + 1ull)));
  Stream loose = io_read_stream("zip?::edited.zip//graphics/text.txt");
  ASSERT_TRUE(loose);
  EXPECT_EQ(loose->ReadString(100), "loose stand-in");
}

// Reads count bytes lowest first by shifting in from the highest byte down, the inverse of
// littleEndian.
uint64_t readLittleEndian(const std::string& bytes, size_t at, int count) {
  uint64_t v = 0;
  for (int i = count - 1; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(bytes[at + static_cast<size_t>(i)]);
  return v;
}

void putLittleEndian(std::string& bytes, size_t at, uint64_t v, int count) {
  // Overwrites count bytes at at with v, so the string's length is unchanged.
  bytes.replace(at, static_cast<size_t>(count), littleEndian(v, count));
}

// Which sizes every entry's headers mark 0xFFFFFFFF.
struct Zip64Marks {
  bool uncompressed;
  bool compressed;
};

// An archive of make_zip_bytes (no comment, no Zip64 records) whose entries
// have their marked sizes in a Zip64 field of their central directory entry,
// in the format's order (uncompressed first), and marked in their local
// header too; `padding` zero bytes stand between the entries and the
// directory.
std::string withZip64Sizes(const std::string& archive, Zip64Marks marks, size_t padding = 0) {
  // make_zip_bytes writes no archive comment, so the end record is the last 22 bytes; its offset
  // 16 holds where the central directory starts.
  const size_t endRecord = archive.size() - 22;
  const size_t dirStart = readLittleEndian(archive, endRecord + 16, 4);
  std::string entries = archive.substr(0, dirStart) + std::string(padding, '\0');
  std::string directory;
  // Each central entry is 46 fixed bytes, followed by the name (length at 28), extra bytes (length
  // at 30) and comment (length at 32).
  for (size_t at = dirStart; at < endRecord;) {
    const size_t extraAt = 46 + readLittleEndian(archive, at + 28, 2);
    const size_t extraLength = readLittleEndian(archive, at + 30, 2);
    std::string entry = archive.substr(at, extraAt + extraLength + readLittleEndian(archive, at + 32, 2));
    at += entry.size();
    // Offset 42 holds the entry's local header offset. The padding goes after all entry data, so
    // these offsets stay valid.
    const size_t local = readLittleEndian(entry, 42, 4);
    const struct {
      bool marked;
      size_t central, local;  // offsets of the size field in the two headers
    } sizes[] = {{marks.uncompressed, 24, 22}, {marks.compressed, 20, 18}};
    std::string values;
    for (const auto& size : sizes) {
      if (!size.marked) continue;
      // The old 4-byte size is widened to 8 bytes before the header field is overwritten with the
      // marker.
      values += littleEndian(readLittleEndian(entry, size.central, 4), 8);
      putLittleEndian(entry, size.central, kMarked, 4);
      putLittleEndian(entries, local + size.local, kMarked, 4);
    }
    // The new field goes after the existing extra bytes, growing the extra length by its 4-byte
    // header plus 8 or 16 bytes of values.
    entry.insert(extraAt + extraLength, extraField(1, values));
    putLittleEndian(entry, 30, extraLength + 4 + values.size(), 2);
    directory += entry;
  }
  std::string end = archive.substr(endRecord);
  putLittleEndian(end, 12, directory.size(), 4);
  // The directory start moves by the padding: a directory at 1000 with padding 20000 is then at
  // 21000.
  putLittleEndian(end, 16, dirStart + padding, 4);
  return entries + directory + end;
}

// `bytes` with its one `from` replaced by `to`.
std::string replacedOnce(std::string bytes, const std::string& from, const std::string& to) {
  // The edit must match exactly once. On a miss the bytes come back unchanged, with the test
  // already marked failed.
  const size_t at = bytes.find(from);
  EXPECT_NE(at, std::string::npos) << "edit of the fixture";
  EXPECT_EQ(bytes.find(from, at + 1), std::string::npos) << "edit of the fixture";
  return at == std::string::npos ? bytes : bytes.replace(at, from.size(), to);
}

// Uniform random bytes, which deflate cannot shrink, unlike pattern.
std::string noise(size_t n, unsigned seed) {
  std::string s(n, '\0');
  std::mt19937 rng(seed);
  for (auto& c : s) c = static_cast<char>(rng() & 0xFF);
  return s;
}

// minizip reads an entry's compressed bytes 16 KiB at a time and, not knowing
// where a Zip64 compressed size ends them, would read past the archive's end.
TEST_F(ZipStreams, EntriesWithZip64SizesReadWholeWhereverTheyStand) {
  // The 40000-byte noise entry is larger than the 16 KiB read size named above, the stored entry
  // checks the stored path, and the empty entry checks a zero size.
  const std::vector<ZipEntry> entries = {{"noise.bin", noise(40000, 36)}, {"stored.bin", pattern(3000, 5), false},
                                         {"empty.bin", ""}};
  const std::string plain = make_zip_bytes(entries);
  const struct {
    const char* what;
    Zip64Marks marks;
  } markings[] = {{"both sizes", {true, true}}, {"the compressed size", {false, true}},
                  {"the uncompressed size", {true, false}}};
  for (const auto& m : markings) {
    // With padding 0 the directory follows the entry data directly; with 20000 zero bytes between
    // them, reading past an entry's data no longer reaches the archive's end.
    for (size_t padding : {0, 20000}) {
      SCOPED_TRACE(std::string(m.what) + " marked, padding " + std::to_string(padding));
      zip_forget_archive_caches();
      dir.write("marked.zip", withZip64Sizes(plain, m.marks, padding));
      for (const ZipEntry& e : entries) {
        Stream s = io_read_stream("zip::marked.zip//" + e.name);
        ASSERT_TRUE(s) << e.name;
        EXPECT_EQ(s->Size(), static_cast<int32_t>(e.data.size())) << e.name;
        std::string got;
        EXPECT_NO_THROW(got = readAll(*s)) << e.name;
        EXPECT_EQ(got, e.data) << e.name;
      }
      auto zip = openRaw("marked.zip", "noise.bin");
      ASSERT_TRUE(zip);
      // Seeking on an entry whose sizes come from the Zip64 field must work both forward and by
      // restarting.
      EXPECT_EQ(zip->Seek(39000), 39000);
      EXPECT_EQ(readAll(*zip), entries[0].data.substr(39000));
      EXPECT_EQ(zip->Seek(10), 10);  // the entry starts over
      EXPECT_EQ(readAll(*zip), entries[0].data.substr(10));
    }
  }
}

TEST_F(ZipStreams, DamagedEntriesWithZip64SizesAreCaught) {
  ZipEntry wrongCrc{"noise.bin", noise(40000, 37)};
  wrongCrc.wrongCrc = true;
  ZipEntry storedWrongCrc{"noise.bin", noise(3000, 38), false};
  storedWrongCrc.wrongCrc = true;
  const std::string good = make_zip_bytes({{"noise.bin", noise(40000, 37)}});
  // Offset 18 of the first local header holds the compressed size as written, read before
  // withZip64Sizes marks it.
  const uint64_t packed = readLittleEndian(good, 18, 4);  // the local header's compressed size
  // These match the fields withZip64Sizes inserts, so replacedOnce can find and swap them.
  const std::string bothField = extraField(1, littleEndian(40000, 8) + littleEndian(packed, 8));
  const std::string compressedField = extraField(1, littleEndian(packed, 8));
  const struct {
    const char* what;
    std::string archive;
    const char* error;  // of a full read
  } cases[] = {
      {"as written", withZip64Sizes(good, {true, true}), ""},
      {"wrong CRC, both marked", withZip64Sizes(make_zip_bytes({wrongCrc}), {true, true}), "Zip data error"},
      {"wrong CRC, compressed marked", withZip64Sizes(make_zip_bytes({wrongCrc}), {false, true}), "Zip data error"},
      {"stored, wrong CRC, compressed marked", withZip64Sizes(make_zip_bytes({storedWrongCrc}), {false, true}),
       "Zip data error"},
      {"compressed size 100 short",
       replacedOnce(withZip64Sizes(good, {true, true}), bothField,
                    extraField(1, littleEndian(40000, 8) + littleEndian(packed - 100, 8))),
       "Zip data error"},
      {"both marked, the field holds one",
       replacedOnce(withZip64Sizes(good, {true, true}), bothField,  // the same length in all
                    extraField(1, littleEndian(40000, 8)) + extraField(0x7875, littleEndian(0, 4))),
       "Zip file error"},
      {"compressed marked, no Zip64 field",
       replacedOnce(withZip64Sizes(good, {false, true}), compressedField, extraField(9, littleEndian(packed, 8))),
       "Zip file error"},
  };
  for (const auto& c : cases) {
    zip_forget_archive_caches();
    dir.write("edited.zip", c.archive);
    EXPECT_EQ(readError("zip::edited.zip//noise.bin"), c.error) << c.what;
  }
  // cases[5] is "both marked, the field holds one", which Open_ must report as damaged, not
  // missing.
  dir.write("edited.zip", cases[5].archive);  // a field too short: refused when opened
  auto raw = std::make_shared<TZipStream>();
  EXPECT_FALSE(raw->Open_("edited.zip", "noise.bin", io_read_stream("edited.zip")));
  EXPECT_EQ(raw->openFailure, TZipStream::OpenFailure::damaged);
}

// Without entryDataEnd, a read from 8 in the 10-byte file returns the 2 bytes left. With
// entryDataEnd at 6, a read from 4 returns the full 8: "45" and six zeros, so minizip's large
// reads past an entry's data get zeros instead of a short count. A read from 9 likewise yields 8
// zeros, and pending stays empty.
TEST_F(ZipStreams, ReadCallbackGivesZerosPastTheEntryDataEnd) {
  Stream file = io_memory_stream("0123456789");
  TZLibFileFuncDef def;
  zip_fill_read_functions(def, file.get());
  void* token = def.open_file_func(&def, "ignored", 0);
  char buf[8];
  ASSERT_EQ(def.seek_file_func(&def, token, 8, 0), 0);
  EXPECT_EQ(def.read_file_func(&def, token, buf, 4), 2u);  // no end set: the archive's end
  def.entryDataEnd = 6;
  ASSERT_EQ(def.seek_file_func(&def, token, 4, 0), 0);
  EXPECT_EQ(def.read_file_func(&def, token, buf, 8), 8u);
  EXPECT_EQ(std::string(buf, 8), std::string("45") + std::string(6, '\0'));
  ASSERT_EQ(def.seek_file_func(&def, token, 9, 0), 0);
  std::fill(std::begin(buf), std::end(buf), 'x');
  EXPECT_EQ(def.read_file_func(&def, token, buf, 8), 8u);  // past the archive's end too
  EXPECT_EQ(std::string(buf, 8), std::string(8, '\0'));
  EXPECT_FALSE(def.pending);
}

// The name of the entry zip_locate_entry makes current, without a cache
// (minizip's own file functions); "" when it finds none.
std::string locatedWithoutCache(const std::string& archive, const std::string& name) {
  // unzOpen64 uses minizip's own file functions, and zip_locate_entry with a null cache has to
  // walk the directory.
  const unzFile file = unzOpen64(archive.c_str());
  if (!file) return "no archive";
  // Zeroed and filled to at most size-1 bytes, so found stays terminated and is "" when nothing is
  // located.
  char found[300] = {};
  if (zip_locate_entry(file, nullptr, name))
    unzGetCurrentFileInfo64(file, nullptr, found, sizeof found - 1, nullptr, 0, nullptr, 0);
  unzClose(file);
  return found;
}

// bsdtar writes every name with a leading "./".
TEST_F(ZipStreams, ALeadingDotSlashIsMatchedAsTheNameWithoutIt) {
  const std::string longName(254, 'n');  // with "./" as long as a name asked for can be
  const std::string dottedLong = "./" + longName;
  // Entries mixing names with and without a leading "./", in an order that makes the first match
  // decide.
  const std::vector<ZipEntry> entries = {
      {"./", "", false},
      {"./graphics/gui/Navdown.png", "dotted"},
      {"graphics/gui/navdown.png", "plain second"},
      {"plain.txt", "plain"},
      {"./plain.txt", "dotted second"},
      {dottedLong, "long"},
      {"../up.txt", "up"},
      {"././twice.txt", "twice"},
  };
  const struct {
    std::string asked;
    const char* entry;  // nullptr: none
  } cases[] = {
      {"graphics/gui/navdown.png", "./graphics/gui/Navdown.png"},
      {"./GRAPHICS/gui/navdown.png", "./graphics/gui/Navdown.png"},
      {"plain.txt", "plain.txt"},
      {"./plain.txt", "plain.txt"},
      {longName, dottedLong.c_str()},
      {dottedLong, dottedLong.c_str()},
      {"../up.txt", "../up.txt"},
      {"up.txt", nullptr},
      {"././twice.txt", "././twice.txt"},
      {"./twice.txt", nullptr},
      {"twice.txt", nullptr},
      {"./", "./"},
      {"", nullptr},
  };
  const std::string bytes = make_zip_bytes(entries);
  dir.write("dotted.zip", bytes);
  // One entry more in the end record than the directory holds: its walk
  // fails at the end, so no index is kept and every open walks it.
  std::string unindexed = bytes;
  const size_t endRecord = bytes.size() - 22;
  // Offsets 8 and 10 of the end record hold the entry counts on this disk and in total; both are
  // set to one more than present.
  for (size_t count : {endRecord + 8, endRecord + 10}) putLittleEndian(unindexed, count, entries.size() + 1, 2);
  dir.write("unindexed.zip", unindexed);

  auto dataOf = [&](const char* name) {
    for (const ZipEntry& e : entries)
      if (e.name == name) return e.data;
    // "?" for an unlisted name never equals a listed entry's data.
    return std::string("?");
  };
  for (const char* archive : {"dotted.zip", "unindexed.zip"}) {
    for (int pass = 0; pass < 2; ++pass) {  // the second pass uses the name index if there is one
      for (const auto& c : cases) {
        SCOPED_TRACE(std::string(archive) + " pass " + std::to_string(pass) + " asked \"" + c.asked + "\"");
        Stream s = io_read_stream(std::string("zip::") + archive + "//" + c.asked);
        // A stream must come back exactly when the case expects an entry.
        ASSERT_EQ(s != nullptr, c.entry != nullptr);
        if (s) {
          EXPECT_EQ(readAll(*s), dataOf(c.entry));
        }
      }
    }
  }
  EXPECT_TRUE(zip_archive_cache(io_file_identity("dotted.zip"))->indexed);  // no hit fell back to a walk
  EXPECT_FALSE(zip_archive_cache(io_file_identity("unindexed.zip"))->indexed);
  // minizip's own functions with no cache must pick the same entries, so the match rule does not
  // depend on the cache.
  for (const auto& c : cases)
    EXPECT_EQ(locatedWithoutCache(dir.file("dotted.zip"), c.asked), c.entry ? c.entry : "") << c.asked;
}

// Records what the chain offers it; answers nothing.
class Watcher : public TStreamFactory {
public:
  // Counts offers for the "zip" protocol and returns nullptr, so the request goes on to the other
  // factories.
  Stream CreateStream(const std::string&, const std::string& protocol, const std::string&, int, int) override {
    if (protocol == "zip") ++zipOffers;
    return nullptr;
  }
  int zipOffers = 0;
};

TEST_F(ZipStreams, InitCreatesTheFactoriesOnce) {
  static Watcher watcher;  // the chain keeps it
  // The counter is reset because the static watcher outlives a single run of this test.
  watcher.zipOffers = 0;
  archive_init();
  ASSERT_TRUE(io_read_stream("zip::graphics.zip//graphics/gui/navdown.png"));
  EXPECT_EQ(watcher.zipOffers, 1);  // still the newest factory: init made no new ones
}

}  // namespace
