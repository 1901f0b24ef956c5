/*
 * Tests the stream layer: memory streams and the helper reads and writes on TStream, calls given a
 * null stream, plain file streams, and the chain that turns an address into a stream. The chain
 * splits an address at its first "::" into a protocol, lowercased, and a path, and offers both to
 * each factory. The factory made later is asked first. A plain path nobody answers is opened as a
 * file under the game folder. The FactoryChain fixture points that folder at a temporary directory
 * and clears the two recording factories' logs, so each test sees only its own offers.
 */
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/stream.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <random>
#include <thread>
#include <vector>

namespace {

// Reads until Read returns 0, seven bytes at a time, so most reads stop at a chunk edge; for the
// five bytes "newer" that is one read of 5, then one of 0.
std::string readAll(TStream& s) {
  std::string out;
  char buf[7];
  while (int32_t n = s.Read(buf, sizeof buf)) out.append(buf, static_cast<size_t>(n));
  return out;
}

// While one thread sits between background begin and end, its own opens succeed, but an open on
// another thread must wait. The 50 ms timeout shows that open is still blocked, and releasing
// mayEnd must let it finish with a stream.
TEST(BackgroundReader, OpensOnOtherThreadsWaitForItsEnd) {
  TempDir dir;
  dir.write("a.txt", "abc");
  std::promise<void> begun, mayEnd;
  std::thread reader([&] {
    io_streams_background_begin();
    EXPECT_NE(io_read_stream(dir.file("a.txt")), nullptr) << "its own opens go on";
    begun.set_value();
    mayEnd.get_future().wait();
    io_streams_background_end();
  });
  begun.get_future().wait();
  auto open = std::async(std::launch::async, [&] { return io_read_stream(dir.file("a.txt")) != nullptr; });
  EXPECT_EQ(open.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
  mayEnd.set_value();
  EXPECT_TRUE(open.get());
  reader.join();
}

// Seek clamps into [0, Size] and returns the position it reached, so 50 gives 10 and -5 gives 0. A
// read at 8 of 10 returns the 2 bytes left, and a memory stream takes no writes.
TEST(MemoryStream, ReadsSeeksAndClamps) {
  Stream s = io_memory_stream("0123456789");
  EXPECT_EQ(s->Size(), 10);
  char buf[4] = {};
  EXPECT_EQ(s->Read(buf, 4), 4);
  EXPECT_EQ(std::string(buf, 4), "0123");
  EXPECT_EQ(s->Seek(8), 8);
  EXPECT_EQ(s->Read(buf, 4), 2);
  EXPECT_TRUE(s->Eof());
  EXPECT_EQ(s->Read(buf, 4), 0);
  EXPECT_EQ(s->Seek(50), 10);
  EXPECT_EQ(s->Seek(-5), 0);
  EXPECT_EQ(s->Write("x", 1), 0);
}

// Lines end at "\n" and every "\r" is dropped wherever it is, so "b\rc" reads as "bc". The byte
// 0xE4 comes back as its two-byte UTF-8 form. Past the end, ReadLine keeps returning "".
TEST(StreamHelpers, ReadLineDropsEveryCr) {
  Stream s = io_memory_stream("a\r\nb\rc\n\n\xe4\r\r\nlast");
  const std::vector<std::string> expected = {"a", "bc", "", "\xc3\xa4", "last", "", ""};
  for (const auto& line : expected) EXPECT_EQ(s->ReadLine(), line);
}

// Each byte is read as a Latin-1 character and returned as UTF-8. A count past the end returns
// only what is left, and at the end, or for a count of 0 or below, the result is "".
TEST(StreamHelpers, ReadStringTakesBytesAsCharacters) {
  Stream s = io_memory_stream("J\xfcrgen\r\n");
  EXPECT_EQ(s->ReadString(s->Size()), "J\xc3\xbcrgen\r\n");
  EXPECT_EQ(s->ReadString(5), "");
  s->Seek(1);
  EXPECT_EQ(s->ReadString(100), "\xc3\xbcrgen\r\n");
  s->Seek(0);
  EXPECT_EQ(s->ReadString(0), "");
  EXPECT_EQ(s->ReadString(-3), "");
}

// The stream holds 3004 bytes. From 2998 only 6 remain, so asking ReadBytes for 8 throws rather
// than returning a short count. Skipping 4000 from 10 also throws, and WriteBytes on the read-only
// memory stream throws the write exception.
TEST(StreamHelpers, ExactReadsAndSkipsThrowWhenShort) {
  Stream s = io_memory_stream(std::string(3000, 'x') + "tail");
  s->SkipBytes(3000);
  char buf[8];
  s->ReadBytes(buf, 4);
  EXPECT_EQ(std::string(buf, 4), "tail");
  s->Seek(2998);
  EXPECT_THROW(s->ReadBytes(buf, 8), TStreamReadException);
  s->Seek(10);
  EXPECT_THROW(s->SkipBytes(4000), TStreamReadException);
  EXPECT_THROW(s->WriteBytes("x", 1), TStreamWriteException);
  s->ReadBytes(buf, 0);  // nothing asked, nothing thrown
}

// Each call must accept a null stream: closing does nothing, seeking reports 0 and writing a line
// does nothing.
TEST(StreamCalls, NullStreamsDoNothing) {
  io_close_stream(nullptr);
  EXPECT_EQ(io_seek_stream(nullptr, 5), 0);
  io_write_line(nullptr, "text");
}

// A factory that answers one protocol and records what it was offered.
struct Offer {
  // address is the whole string the caller gave; protocol and path are the two parts the chain cut
  // from it.
  std::string address, protocol, path;
  int readable, writeable;
};

// Returns a memory stream holding answer_ only for its own protocol. For any other it returns
// nullptr so the chain moves on, but every offer is logged either way.
class RecordingFactory : public TStreamFactory {
public:
  RecordingFactory(std::string protocol, std::string answer) : protocol_(std::move(protocol)), answer_(std::move(answer)) {}
  Stream CreateStream(const std::string& address, const std::string& protocol, const std::string& path, int readable,
                      int writeable) override {
    offers.push_back({address, protocol, path, readable, writeable});
    return protocol == protocol_ ? io_memory_stream(answer_) : nullptr;
  }
  std::vector<Offer> offers;

private:
  std::string protocol_, answer_;
};

// The chain lives for the process, so the test factories do too.
RecordingFactory& olderFactory() {
  // Function statics are built on first call, and the chain keeps them for the life of the
  // process.
  static RecordingFactory f("order", "older");
  return f;
}
RecordingFactory& newerFactory() {
  static RecordingFactory f("order", "newer");
  return f;
}

class FactoryChain : public ::testing::Test {
protected:
  // Calling olderFactory before newerFactory makes sure that, on first use, the older one is built
  // first. Setting the game folder makes relative paths resolve inside the temporary directory.
  void SetUp() override {
    olderFactory();
    newerFactory();
    olderFactory().offers.clear();
    newerFactory().offers.clear();
    io_set_game_folder(dir.path().string());
  }
  // Clears the game folder so later tests do not resolve paths into a directory that has been
  // deleted.
  void TearDown() override { io_set_game_folder(""); }
  TempDir dir;
};

// The address is cut at the first "::" only. "OrDeR::zip::a.zip//b" gives the protocol "order" and
// the path "zip::a.zip//b", while the offer still carries the full address.
TEST_F(FactoryChain, SplitsAtTheFirstSeparatorAndLowerCasesTheProtocol) {
  Stream s = io_open_stream("OrDeR::zip::a.zip//b", 1, 0);
  ASSERT_TRUE(s);
  ASSERT_EQ(newerFactory().offers.size(), 1u);
  const Offer& o = newerFactory().offers[0];
  EXPECT_EQ(o.address, "OrDeR::zip::a.zip//b");
  EXPECT_EQ(o.protocol, "order");
  EXPECT_EQ(o.path, "zip::a.zip//b");
  EXPECT_EQ(o.readable, 1);
  EXPECT_EQ(o.writeable, 0);
}

// Both factories answer "order". The stream reads "newer" and the older factory logged no offer,
// so the chain stops at the first factory that answers.
TEST_F(FactoryChain, NewestFactoryIsAskedFirst) {
  Stream s = io_read_stream("order::x");
  ASSERT_TRUE(s);
  EXPECT_EQ(readAll(*s), "newer");
  EXPECT_TRUE(olderFactory().offers.empty());
}

// A path with no "::" is offered with an empty protocol. When no factory answers, it is opened as
// a file under the game folder. A "FILE::" prefix, lowercased to "file", opens the same file.
TEST_F(FactoryChain, PlainPathsAreOfferedThenOpenedAsFiles) {
  dir.write("plain.txt", "bytes");
  Stream s = io_read_stream("plain.txt");
  ASSERT_TRUE(s);
  EXPECT_EQ(readAll(*s), "bytes");
  ASSERT_EQ(olderFactory().offers.size(), 1u);
  EXPECT_EQ(olderFactory().offers[0].protocol, "");
  EXPECT_EQ(olderFactory().offers[0].path, "plain.txt");
  Stream f = io_read_stream("FILE::plain.txt");
  ASSERT_TRUE(f);
  EXPECT_EQ(readAll(*f), "bytes");
}

// An unanswered protocol gives no stream, even though plain.txt exists. A plain path that names no
// file gives none either.
TEST_F(FactoryChain, UnansweredProtocolGivesNoStream) {
  dir.write("plain.txt", "bytes");
  EXPECT_FALSE(io_read_stream("nobody::plain.txt"));
  EXPECT_EQ(olderFactory().offers.size(), 1u);
  EXPECT_FALSE(io_read_stream("missing.txt"));
}

// Opening for writing empties the existing file. io_write_line adds "\r\n" and writes UTF-8 as
// Latin-1: 4+2 bytes, then 6+2 once the two-byte ü becomes one byte, 14 in all. A second Close
// must do nothing.
TEST_F(FactoryChain, WritingCreatesOrEmpties) {
  dir.write("out.txt", "old contents");
  Stream w = io_write_stream("out.txt");
  ASSERT_TRUE(w);
  EXPECT_EQ(w->Size(), 0);
  io_write_line(w, "Anna");
  io_write_line(w, "J\xc3\xbcrgen");
  EXPECT_EQ(w->Size(), 14);
  io_close_stream(w);
  EXPECT_EQ(dir.read("out.txt"), "Anna\r\nJ\xfcrgen\r\n");
  Stream n = io_write_file("new.txt");
  ASSERT_TRUE(n);
  n->WriteBytes("x", 1);
  n->Close();
  n->Close();
  EXPECT_EQ(dir.read("new.txt"), "x");
}

// Read-and-write mode fails on a missing file and does not create it. On an existing file it keeps
// the contents, so seeking to 6 and writing appends.
TEST_F(FactoryChain, ReadAndWriteOpensAnExistingFileForUpdate) {
  EXPECT_FALSE(io_open_stream("profiles.txt", 1, 1));
  EXPECT_FALSE(dir.read("profiles.txt").size());
  dir.write("profiles.txt", "Anna\r\n");
  Stream s = io_open_stream("profiles.txt", 1, 1);
  ASSERT_TRUE(s);
  EXPECT_EQ(io_seek_stream(s, s->Size()), 6);
  io_write_line(s, "Ben");
  io_close_stream(s);
  EXPECT_EQ(dir.read("profiles.txt"), "Anna\r\nBen\r\n");
}

// A folder is not a readable file. Seek clamps as for memory streams, a read-only file takes no
// writes, reads after Close return 0, and the file on disk is unchanged.
TEST_F(FactoryChain, PlainFileStreamContract) {
  dir.write("data.bin", "0123456789");
  dir.write("folder/inner.txt", "x");
  EXPECT_FALSE(io_read_file("folder"));
  Stream s = io_read_file("data.bin");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->Size(), 10);
  EXPECT_EQ(s->Seek(7), 7);
  char buf[8];
  EXPECT_EQ(s->Read(buf, 8), 3);
  EXPECT_EQ(s->Read(buf, 8), 0);
  EXPECT_TRUE(s->Eof());
  EXPECT_EQ(s->Seek(100), 10);
  EXPECT_EQ(s->Seek(-1), 0);
  EXPECT_EQ(s->Write("x", 1), 0);  // opened for reading only
  s->Close();
  EXPECT_EQ(s->Read(buf, 8), 0);
  s->Close();
  EXPECT_EQ(dir.read("data.bin"), "0123456789");
}

// 100000 bytes from a seeded generator, so every run checks the same data.
TEST_F(FactoryChain, ReadAheadDeliversTheFileInAnyOrder) {
  std::string bytes(100000, '\0');
  std::mt19937 rng(7102);
  for (auto& c : bytes) c = static_cast<char>(rng() & 0xFF);
  dir.write("big.bin", bytes);
  Stream s = io_read_file("big.bin");
  ASSERT_TRUE(s);
  // Forward, backward in small steps from the end (a zip directory search),
  // and random jumps with reads of every size.
  int32_t pos = 100000;
  // Each step moves back 1024 and reads 1028, so neighbouring windows overlap by 4 bytes. The
  // first window starts at 98976 and gets only the 1024 bytes left; the loop ends with a window at
  // 0.
  while (pos > 0) {
    pos = std::max(0, pos - 1024);
    ASSERT_EQ(s->Seek(pos), pos);
    std::string buf(1028, '\0');
    const int32_t n = s->Read(buf.data(), 1028);
    ASSERT_EQ(n, std::min(1028, 100000 - pos));
    ASSERT_EQ(buf.substr(0, static_cast<size_t>(n)), bytes.substr(static_cast<size_t>(pos), static_cast<size_t>(n)));
  }
  // Every fifth jump asks for up to 40000 bytes and the rest for under 100. Each read must return
  // min(want, bytes left), match the source, and leave Pos at pos + n.
  for (int step = 0; step < 500; ++step) {
    pos = static_cast<int32_t>(rng() % 100000);
    const int32_t want = static_cast<int32_t>(step % 5 == 0 ? rng() % 40000 : rng() % 100);
    ASSERT_EQ(s->Seek(pos), pos);
    std::string buf(static_cast<size_t>(want), '\0');
    const int32_t n = s->Read(buf.data(), want);
    ASSERT_EQ(n, std::min(want, 100000 - pos));
    ASSERT_EQ(buf.substr(0, static_cast<size_t>(n)), bytes.substr(static_cast<size_t>(pos), static_cast<size_t>(n)));
    ASSERT_EQ(s->Pos(), pos + n);
  }
}

}  // namespace
