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

#include <random>

namespace {

std::string pattern(size_t n, int seed) {
  std::string s(n, '\0');
  std::mt19937 rng(static_cast<unsigned>(seed));
  for (auto& c : s) c = static_cast<char>("abcdefgh"[rng() % 8]);  // compressible, not uniform
  return s;
}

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
    if (!s) return "no stream";
    readAll(*s);
  } catch (const TStreamReadException& e) {
    return e.ToString();
  }
  return "";
}

class ZipStreams : public ::testing::Test {
protected:
  void SetUp() override {
    archive_init();
    zip_forget_archive_caches();
    io_set_game_folder(dir.path().string());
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

TEST_F(ZipStreams, AddressesThatGiveNoStream) {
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

TEST_F(ZipStreams, MaybeProtocolFallsBackToTheLooseFile) {
  dir.write("graphics/gui/missing.png", "loose");
  dir.write("notazip.zip", "this is no archive");
  for (const char* address : {"zip?::graphics.zip//graphics/gui/missing.png",
                              "zip?::notazip.zip//graphics/gui/missing.png"}) {
    Stream s = io_read_stream(address);
    ASSERT_TRUE(s) << address;
    EXPECT_EQ(s->ReadString(100), "loose");
    EXPECT_EQ(dynamic_cast<TBufferedStream*>(s.get()), nullptr);  // a plain file
  }
  EXPECT_FALSE(io_read_stream("zip::notazip.zip//graphics/gui/missing.png"));
}

TEST_F(ZipStreams, EntryPathUsesTheTextAfterItsLastSeparator) {
  Stream s = io_read_stream("zip::graphics.zip//other::stuff::graphics/gui/navdown.png");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->ReadString(100), "navdown bytes");
}

TEST_F(ZipStreams, ArchivePathWithFoldersAndBackslashes) {
  dir.write("Data/Sub/pack.zip", make_zip_bytes({{"a.txt", "in a sub folder"}}));
  for (const char* address : {"zip::data/sub/pack.zip//a.txt", "zip::Data\\Sub\\PACK.zip//A.TXT"}) {
    Stream s = io_read_stream(address);
    ASSERT_TRUE(s) << address;
    EXPECT_EQ(s->ReadString(100), "in a sub folder");
  }
}

TEST_F(ZipStreams, WritingIsRefused) {
  EXPECT_FALSE(io_open_stream("zip::graphics.zip//graphics/gui/navdown.png", 0, 1));
  EXPECT_FALSE(io_open_stream("zip?::graphics.zip//graphics/gui/navdown.png", 1, 1));
  Stream s = io_read_stream("zip::graphics.zip//graphics/gui/navdown.png");
  auto& zip = *static_cast<TBufferedStream&>(*s).innerStream;
  try {
    zip.Write("x", 1);
    FAIL() << "no exception";
  } catch (const TRuntimeException& e) {
    EXPECT_EQ(e.ToString(), "Stream is not writeable");
  }
}

// The zip stream itself, without the window in front of it.
std::shared_ptr<TZipStream> openRaw(const std::string& archive, const std::string& entry) {
  Stream file = io_read_stream(archive);
  if (!file) return nullptr;
  auto zip = std::make_shared<TZipStream>();
  return zip->Open_(archive, entry, file) ? zip : nullptr;
}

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
  EXPECT_EQ(zip->Seek(-7), 0);
  EXPECT_EQ(readAll(*zip), torch);
  EXPECT_EQ(zip->Seek(1), 1);  // after the end, backwards again
  EXPECT_EQ(readAll(*zip), torch.substr(1));
}

TEST_F(ZipStreams, SeekBeyondTheEndStopsAtTheEnd) {
  auto zip = openRaw("graphics.zip", "graphics/gui/inventory/torch.png");
  ASSERT_TRUE(zip);
  EXPECT_EQ(zip->Seek(100000), 6000);
  EXPECT_EQ(zip->Pos(), 6000);
  char buf[4];
  EXPECT_EQ(zip->Read(buf, 4), 0);
  EXPECT_EQ(zip->Seek(0x7FFFFFFF), 6000);
  Stream s = io_read_stream("zip::graphics.zip//graphics/gui/inventory/torch.png");
  EXPECT_EQ(s->Seek(100000), 100000);  // the window keeps the target...
  EXPECT_EQ(s->Read(buf, 4), 0);       // ...and delivers nothing there
}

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
    ASSERT_EQ(got, std::min(n, 70000 - at));
    ASSERT_EQ(buf.substr(0, static_cast<size_t>(got)), big.substr(static_cast<size_t>(at), static_cast<size_t>(got)));
  }
}

TEST_F(ZipStreams, EmptyEntry) {
  Stream s = io_read_stream("zip::graphics.zip//graphics/empty.png");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->Size(), 0);
  EXPECT_TRUE(s->Eof());
  EXPECT_EQ(readAll(*s), "");
}

TEST_F(ZipStreams, DamagedEntriesRaiseDataErrors) {
  ZipEntry brokenDeflate{"broken.bin", pattern(5000, 2)};
  brokenDeflate.brokenDeflate = true;
  ZipEntry wrongCrc{"crc.bin", pattern(5000, 3)};
  wrongCrc.wrongCrc = true;
  ZipEntry storedWrongCrc{"storedcrc.bin", "stored bytes", false};
  storedWrongCrc.wrongCrc = true;
  ZipEntry tooShort{"short.bin", pattern(100, 4)};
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
  EXPECT_EQ(s->Read(buf, 100), 100);
}

// An entry the directory lists but whose local header is not one opens to an
// error, not to "no entry": a reader tells a damaged archive from a short one.
TEST_F(ZipStreams, AnEntryWhoseLocalHeaderIsDamagedRaisesOnOpen) {
  std::string bytes = make_zip_bytes({{"first.bin", "first"}, {"second.bin", "second"}});
  bytes[0] = 'X';  // the first local header's signature
  dir.write("damaged.zip", bytes);
  dir.write("first.bin", "loose stand-in");
  EXPECT_THROW(io_read_stream("zip::damaged.zip//first.bin"), TZipStreamReadException);
  EXPECT_THROW(io_read_stream("zip?::damaged.zip//first.bin"), TZipStreamReadException);
  EXPECT_EQ(readError("zip::damaged.zip//first.bin"), "Zip file error");
  EXPECT_EQ(readError("zip::damaged.zip//second.bin"), "");
  EXPECT_EQ(readError("zip::damaged.zip//third.bin"), "no stream");

  auto raw = std::make_shared<TZipStream>();
  EXPECT_FALSE(raw->Open_("damaged.zip", "first.bin", io_read_stream("damaged.zip")));
  EXPECT_EQ(raw->openFailure, TZipStream::OpenFailure::damaged);
  EXPECT_FALSE(raw->Open_("damaged.zip", "third.bin", io_read_stream("damaged.zip")));
  EXPECT_EQ(raw->openFailure, TZipStream::OpenFailure::missing);
  EXPECT_TRUE(raw->Open_("damaged.zip", "second.bin", io_read_stream("damaged.zip")));
  EXPECT_EQ(raw->openFailure, TZipStream::OpenFailure::none);
}

TEST_F(ZipStreams, ErrorTypesPassThroughTheWindow) {
  ZipEntry broken{"broken.bin", pattern(5000, 2)};
  broken.brokenDeflate = true;
  dir.write("damaged.zip", make_zip_bytes({broken}));
  Stream s = io_read_stream("zip::damaged.zip//broken.bin");
  ASSERT_TRUE(s);
  char buf[16];
  EXPECT_THROW(s->Read(buf, 16), TZipStreamReadException);
}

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
  for (int32_t code : {0, 1, 2, -7, -102, -105}) EXPECT_NO_THROW(TZipStream::CheckZLibError(code)) << code;
  EXPECT_EQ(TZipStreamReadException().ToString(), "");
}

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

TEST_F(ZipStreams, SeekCallbackRefusesUnknownOrigins) {
  Stream file = io_memory_stream("0123456789");
  TZLibFileFuncDef def;
  EXPECT_EQ(def.open_file_func, nullptr);
  EXPECT_EQ(def.seek_file_func, nullptr);
  zip_fill_read_functions(def, file.get());
  EXPECT_EQ(def.write_file_func, nullptr);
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
  EXPECT_EQ(def.testerror_file_func(&def, token), 0);
}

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

TEST_F(ZipStreams, ReplacedArchiveIsReadAnew) {
  dir.write("swap.zip", make_zip_bytes({{"a.txt", "one"}, {"b.txt", "two"}}));
  EXPECT_EQ(io_read_stream("zip::swap.zip//b.txt")->ReadString(10), "two");
  dir.write("swap.zip", make_zip_bytes({{"b.txt", "TWO"}, {"c.txt", "three"}}));
  EXPECT_EQ(io_read_stream("zip::swap.zip//b.txt")->ReadString(10), "TWO");
  EXPECT_EQ(io_read_stream("zip::swap.zip//c.txt")->ReadString(10), "three");
  EXPECT_FALSE(io_read_stream("zip::swap.zip//a.txt"));
}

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
    entries.emplace_back("pic" + std::to_string(i) + ".png", std::move(bytes), i % 2 == 0);
  }
  dir.write("large.zip", make_zip_bytes(entries));
  ASSERT_GT(dir.read("large.zip").size(), 3u * kZipTailBytes);
  for (int pass = 0; pass < 2; ++pass) {
    for (int i : {0, 39, 17, 1, 38}) {
      Stream s = io_read_stream("zip::large.zip//PIC" + std::to_string(i) + ".PNG");
      ASSERT_TRUE(s) << i;
      EXPECT_EQ(readAll(*s), entries[static_cast<size_t>(i)].data) << i;
    }
  }
}

std::string littleEndian(uint64_t v, int bytes) {
  std::string s;
  for (int i = 0; i < bytes; ++i) s += static_cast<char>(v >> (8 * i) & 0xFF);
  return s;
}

// An extra field: id, length, data.
std::string extraField(uint16_t id, const std::string& data) {
  return littleEndian(id, 2) + littleEndian(data.size(), 2) + data;
}

TEST(Zip64Field, UncompressedSizeFromTheExtraBytes) {
  const std::string zip64 = extraField(1, littleEndian(3250, 8));
  const std::string unixTime = extraField(0x5455, std::string("\x03\xc0\xe3\x3d\x4b", 5));
  const struct {
    const char* what;
    std::string extra;
    bool found;
    uint64_t size;
  } cases[] = {
      {"alone", zip64, true, 3250},
      {"after other fields", unixTime + extraField(0x7875, std::string(11, '\1')) + zip64, true, 3250},
      {"with the compressed size after it", extraField(1, littleEndian(0x123456789, 8) + littleEndian(7, 8)), true,
       0x123456789},
      {"the first of two", zip64 + extraField(1, littleEndian(5, 8)), true, 3250},
      {"none", unixTime, false, 0},
      {"empty", "", false, 0},
      {"value cut short", extraField(1, littleEndian(3250, 4)), false, 0},
      {"field longer than the bytes", zip64.substr(0, 11), false, 0},
      {"header cut short", unixTime + std::string("\x01\x00\x08", 3), false, 0},
      {"other field's length runs over it", littleEndian(0x5455, 2) + littleEndian(20, 2) + zip64,
       false, 0},
  };
  for (const auto& c : cases) {
    uint64_t size = 0;
    EXPECT_EQ(zip64_uncompressed_size(reinterpret_cast<const uint8_t*>(c.extra.data()), c.extra.size(), size), c.found)
        << c.what;
    if (c.found) {
      EXPECT_EQ(size, c.size) << c.what;
    }
  }
}

// tests/fixtures/zip64/zip64.zip: every entry's size stands in its Zip64 field.
class Zip64Archive : public ZipStreams {
protected:
  void SetUp() override {
    ZipStreams::SetUp();
    bytes = fixture_bytes("zip64/zip64.zip");
    for (int i = 0; i < 120; ++i) text += "line " + std::to_string(i) + " of the zip64 entry\n";
  }
  // The fixture with every `from` replaced by `to` (`count` of them).
  std::string edited(const std::string& from, const std::string& to, int count = 1) const {
    std::string out = bytes;
    int found = 0;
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
  dir.write("graphics/text.txt", "loose stand-in");
  dir.write("edited.zip", edited(textField(3250), textField(kZipMaxEntrySize + 1ull)));
  Stream loose = io_read_stream("zip?::edited.zip//graphics/text.txt");
  ASSERT_TRUE(loose);
  EXPECT_EQ(loose->ReadString(100), "loose stand-in");
}

// Records what the chain offers it; answers nothing.
class Watcher : public TStreamFactory {
public:
  Stream CreateStream(const std::string&, const std::string& protocol, const std::string&, int, int) override {
    if (protocol == "zip") ++zipOffers;
    return nullptr;
  }
  int zipOffers = 0;
};

TEST_F(ZipStreams, InitCreatesTheFactoriesOnce) {
  static Watcher watcher;  // the chain keeps it
  watcher.zipOffers = 0;
  archive_init();
  ASSERT_TRUE(io_read_stream("zip::graphics.zip//graphics/gui/navdown.png"));
  EXPECT_EQ(watcher.zipOffers, 1);  // still the newest factory: init made no new ones
}

}  // namespace
