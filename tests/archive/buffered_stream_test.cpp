/*
 * Tests TBufferedStream, a read-only window buffer over another stream, against CountingStream: an
 * in-memory stream whose byte at offset i is byteAt(i), and which logs every read and seek asked
 * of it. The tests compare the logged inner calls and the window fields start_, end_, bias1 and
 * bias2 with values worked out from the window size. They check every delivered byte against
 * byteAt and run random seek and read sequences, with full and with short inner reads. A fixture
 * sets up the archive layer to check that "buf::" addresses open a buffered stream for reading
 * only.
 */
#include "archive/buffered_stream.h"
#include "archive/stream_factories.h"
#include "platform/exceptions.h"
#include "platform/files.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// The i / 256 term makes bytes 256 apart differ, because 131 * 256 is a multiple of 256. Without
// it, a window misplaced by a multiple of 256 would still deliver matching bytes.
uint8_t byteAt(int32_t i) { return static_cast<uint8_t>((i * 131 + i / 256) & 0xFF); }

// A 10 000-byte stream that records the reads and seeks it is asked for.
class CountingStream : public TStream {
public:
  explicit CountingStream(int32_t size = 10000) : size_(size) {}
  struct Call {
    char kind;  // 'r' read, 's' seek
    int32_t at;     // position before the call
    int32_t count;  // bytes asked (read) or target (seek)
    bool operator==(const Call&) const = default;
  };
  int32_t Pos() override { return pos_; }
  int32_t Size() override { return size_; }
  int32_t Seek(int32_t p) override {
    calls.push_back({'s', pos_, p});
    // The call is logged with the target asked for, but the position is clamped into 0 .. size_.
    pos_ = p < 0 ? 0 : p > size_ ? size_ : p;
    return pos_;
  }
  void Flush() override { ++flushes; }
  void Close() override { ++closes; }
  int32_t Read(void* buffer, int32_t count) override {
    calls.push_back({'r', pos_, count});
    if (failReads) throw TStreamReadException("inner failure");
    int32_t n = std::min(count, size_ - pos_);
    // Picks 1 .. n bytes and never 0, so a short read never looks like the end of the stream.
    if (shortReads && n > 1) n = 1 + static_cast<int32_t>(shortRng() % static_cast<uint32_t>(n));
    auto* out = static_cast<uint8_t*>(buffer);
    for (int32_t i = 0; i < n; ++i) out[i] = byteAt(pos_ + i);
    pos_ += n;
    return n;
  }
  int32_t Write(const void*, int32_t) override { return 0; }

  std::vector<Call> calls;
  int flushes = 0, closes = 0;
  bool failReads = false;
  bool shortReads = false;  // reads deliver 1 .. count bytes, anywhere
  std::mt19937 shortRng{7};

private:
  int32_t size_;
  int32_t pos_ = 0;
};

using Call = CountingStream::Call;

struct Fixture {
  std::shared_ptr<CountingStream> inner = std::make_shared<CountingStream>();
  // A 4096-byte window over the 10 000-byte inner stream. Creating it reads nothing, as the first
  // test checks.
  Stream stream = NewBufferedStream(inner, 4096);
  TBufferedStream& buffered() { return static_cast<TBufferedStream&>(*stream); }
  std::vector<uint8_t> read(int32_t n) {
    std::vector<uint8_t> out(static_cast<size_t>(n));
    // Shrinks the result to the count Read returned, so a short or empty read gives a shorter
    // vector.
    out.resize(static_cast<size_t>(stream->Read(out.data(), n)));
    return out;
  }
};

void expectBytesFrom(const std::vector<uint8_t>& got, int32_t from) {
  for (size_t i = 0; i < got.size(); ++i)
    ASSERT_EQ(got[i], byteAt(from + static_cast<int32_t>(i))) << "byte " << i;
}

TEST(BufferedStream, NewStreamLengthsAndLeads) {
  Fixture f;
  EXPECT_EQ(f.buffered().buf.size(), 4096u);
  // The leads are two thirds and one third of the window, rounded down: 4096 * 2 / 3 = 2730.67
  // gives 2730, and 4096 / 3 = 1365.33 gives 1365.
  EXPECT_EQ(f.buffered().bias1, 2730);
  EXPECT_EQ(f.buffered().bias2, 1365);
  EXPECT_EQ(f.buffered().pos_, 0);
  EXPECT_EQ(f.buffered().start_, 0);
  EXPECT_EQ(f.buffered().end_, 0);
  EXPECT_TRUE(f.inner->calls.empty());
  EXPECT_EQ(f.stream->Size(), 10000);
}

TEST(BufferedStream, WindowMovesWithTheLeadsOfTheSeek) {
  Fixture f;
  expectBytesFrom(f.read(100), 0);
  EXPECT_EQ(f.inner->calls, (std::vector<Call>{{'r', 0, 4096}}));
  EXPECT_EQ(f.buffered().start_, 0);
  EXPECT_EQ(f.buffered().end_, 4096);

  f.inner->calls.clear();
  EXPECT_EQ(f.stream->Seek(5000), 5000);  // past the window: one third lead
  // Target 5000 lies at or past end_ 4096, so the window starts bias2 before it: 5000 - 1365 =
  // 3635, ending at 3635 + 4096 = 7731. The seek is logged from 4096, where the first fill left
  // the inner stream.
  EXPECT_EQ(f.inner->calls, (std::vector<Call>{{'s', 4096, 3635}, {'r', 3635, 4096}}));
  EXPECT_EQ(f.buffered().start_, 3635);
  EXPECT_EQ(f.buffered().end_, 7731);

  f.inner->calls.clear();
  EXPECT_EQ(f.stream->Seek(4000), 4000);  // inside
  EXPECT_TRUE(f.inner->calls.empty());
  expectBytesFrom(f.read(50), 4000);
  EXPECT_TRUE(f.inner->calls.empty());

  EXPECT_EQ(f.stream->Seek(3000), 3000);  // before the window: two thirds lead
  // Target 3000 lies before start_ 3635, so the window starts bias1 before it: 3000 - 2730 = 270,
  // ending at 270 + 4096 = 4366.
  EXPECT_EQ(f.inner->calls, (std::vector<Call>{{'s', 7731, 270}, {'r', 270, 4096}}));
  EXPECT_EQ(f.buffered().start_, 270);
  EXPECT_EQ(f.buffered().end_, 4366);
  expectBytesFrom(f.read(10), 3000);
}

TEST(BufferedStream, SeekOnAFreshStreamFillsFromZero) {
  Fixture f;
  EXPECT_EQ(f.stream->Seek(100), 100);
  // The empty window has end_ 0, so the one-third lead applies. 100 - 1365 falls below zero, so
  // the window starts at 0, and the read of 200 bytes from 100 needs no further inner call.
  EXPECT_EQ(f.inner->calls, (std::vector<Call>{{'s', 0, 0}, {'r', 0, 4096}}));
  f.inner->calls.clear();
  expectBytesFrom(f.read(200), 100);
  EXPECT_TRUE(f.inner->calls.empty());
}

TEST(BufferedStream, LargeReadsBypassTheWindow) {
  Fixture f;
  const auto got = f.read(5000);
  ASSERT_EQ(got.size(), 5000u);
  expectBytesFrom(got, 0);
  // The 5000 bytes come from two window-sized inner reads at 0 and 4096. The window is left
  // holding 4096 .. 8192, with 904 of those bytes used.
  EXPECT_EQ(f.inner->calls, (std::vector<Call>{{'r', 0, 4096}, {'r', 4096, 4096}}));
  EXPECT_EQ(f.buffered().start_, 4096);
  EXPECT_EQ(f.buffered().end_, 8192);
  EXPECT_EQ(f.stream->Pos(), 5000);
}

TEST(BufferedStream, ReadsAcrossTheWindowEndAndTheStreamEnd) {
  Fixture f;
  f.read(10);
  f.stream->Seek(4000);
  const auto got = f.read(200);  // 96 from the window, 104 from a refill
  ASSERT_EQ(got.size(), 200u);
  expectBytesFrom(got, 4000);
  f.stream->Seek(9990);
  const auto tail = f.read(100);
  ASSERT_EQ(tail.size(), 10u);
  expectBytesFrom(tail, 9990);
  // Only 10 bytes remain at 9990. After them the stream reports its end, and even a read of 9000
  // delivers nothing.
  EXPECT_TRUE(f.stream->Eof());
  EXPECT_TRUE(f.read(100).empty());
  const auto big = f.read(9000);
  EXPECT_TRUE(big.empty());
}

TEST(BufferedStream, SeekPastTheEndDeliversNothing) {
  Fixture f;
  // The target past the size is returned and reported by Pos unchanged, although the inner stream
  // would clamp it to 10000. A later seek back inside the stream still delivers the right bytes.
  EXPECT_EQ(f.stream->Seek(20000), 20000);
  EXPECT_EQ(f.stream->Pos(), 20000);
  EXPECT_TRUE(f.read(10).empty());
  EXPECT_EQ(f.stream->Seek(9998), 9998);
  expectBytesFrom(f.read(10), 9998);
}

TEST(BufferedStream, NegativeSeekIsRefused) {
  Fixture f;
  f.read(10);
  // INT32_MIN is included so that no lead arithmetic on it can wrap around. After each throw the
  // position stays where the earlier read left it.
  for (int32_t target : {-1, -4096, INT32_MIN}) {
    EXPECT_THROW(f.stream->Seek(target), TStreamReadException) << target;
    EXPECT_EQ(f.stream->Pos(), 10);
  }
  expectBytesFrom(f.read(5), 10);
}

TEST(BufferedStream, RandomReadsAndSeeksDeliverTheInnerBytes) {
  std::mt19937 rng(2101);
  for (int32_t window : {1024, 4096}) {
    auto inner = std::make_shared<CountingStream>(30000);
    Stream s = NewBufferedStream(inner, window);
    int32_t pos = 0;
    for (int step = 0; step < 2000; ++step) {
      if (rng() % 3 == 0) {
        // Targets go up to 31000, so some land past the 30 000-byte end. There the expected count
        // is 0, and elsewhere n is clipped to what remains.
        pos = static_cast<int32_t>(rng() % 31000);
        ASSERT_EQ(s->Seek(pos), pos);
      }
      const int32_t n = static_cast<int32_t>(rng() % 3 == 0 ? rng() % 9000 : rng() % 64);
      // One extra byte keeps the buffer non-empty when n is 0.
      std::vector<uint8_t> buf(static_cast<size_t>(n) + 1);
      const int32_t got = s->Read(buf.data(), n);
      ASSERT_EQ(got, std::max(0, std::min(n, 30000 - pos)));
      buf.resize(static_cast<size_t>(got));
      expectBytesFrom(buf, pos);
      pos += got;
      ASSERT_EQ(s->Pos(), pos);
    }
  }
}

// An inner stream may deliver fewer bytes than asked in the middle; a seek
// whose refill came back short must not leave later reads at the wrong place.
TEST(BufferedStream, ShortInnerReadsStillDeliverTheRightBytes) {
  auto inner = std::make_shared<CountingStream>(30000);
  inner->shortReads = true;
  Stream s = NewBufferedStream(inner, 1024);
  std::mt19937 rng(2202);
  int32_t pos = 0;
  for (int step = 0; step < 3000; ++step) {
    if (rng() % 3 == 0) {
      pos = static_cast<int32_t>(rng() % 31000);
      ASSERT_EQ(s->Seek(pos), pos);
    }
    const int32_t n = static_cast<int32_t>(rng() % 4 == 0 ? rng() % 3000 : rng() % 64);
    std::vector<uint8_t> buf(static_cast<size_t>(n) + 1);
    const int32_t got = s->Read(buf.data(), n);
    // With short inner reads only an upper bound holds. Still, at least one byte must come
    // whenever something is asked and something remains.
    ASSERT_LE(got, std::max(0, std::min(n, 30000 - pos)));
    if (n > 0 && pos < 30000) {
      ASSERT_GT(got, 0) << "step " << step;
    }
    buf.resize(static_cast<size_t>(got));
    expectBytesFrom(buf, pos);
    pos += got;
    ASSERT_EQ(s->Pos(), pos);
  }
}

TEST(BufferedStream, InnerStreamNotAtZero) {
  auto inner = std::make_shared<CountingStream>();
  // The buffered stream starts at the inner stream's current position, 500, and not at 0. Seeking
  // back to 0 then refills from there.
  inner->Seek(500);
  Stream s = NewBufferedStream(inner, 4096);
  EXPECT_EQ(s->Pos(), 500);
  std::vector<uint8_t> buf(10);
  ASSERT_EQ(s->Read(buf.data(), 10), 10);
  expectBytesFrom(buf, 500);
  s->Seek(0);
  ASSERT_EQ(s->Read(buf.data(), 10), 10);
  expectBytesFrom(buf, 0);
}

TEST(BufferedStream, CreateWrapsOnceAndKeepsAMinimumWindow) {
  auto inner = std::make_shared<CountingStream>();
  Stream small = CreateBufferedStream(Stream(inner), 100);
  auto& b = static_cast<TBufferedStream&>(*small);
  // The 100 asked is raised to the 1024 minimum, whose leads are 1024 * 2 / 3 = 682 and 1024 / 3 =
  // 341.
  EXPECT_EQ(b.buf.size(), 1024u);
  EXPECT_EQ(b.bias1, 682);
  EXPECT_EQ(b.bias2, 341);
  // Wrapping a stream that is already buffered returns that same stream, and a null stream gives
  // null.
  EXPECT_EQ(CreateBufferedStream(small, 4096), small);
  EXPECT_EQ(CreateBufferedStream(Stream(), 4096), nullptr);
}

TEST(BufferedStream, PassesFlushCloseAndErrorsThrough) {
  Fixture f;
  f.stream->Flush();
  f.stream->Close();
  EXPECT_EQ(f.inner->flushes, 1);
  EXPECT_EQ(f.inner->closes, 1);
  f.inner->failReads = true;
  try {
    f.read(10);
    FAIL() << "no exception";
  } catch (const TStreamReadException& e) {
    // The inner exception reaches the caller with its own type and message. Write throws
    // TRuntimeException without touching the inner stream.
    EXPECT_EQ(e.ToString(), "inner failure");
  }
  try {
    f.stream->Write("x", 1);
    FAIL() << "no exception";
  } catch (const TRuntimeException& e) {
    EXPECT_EQ(e.ToString(), "Stream is not writeable");
  }
}

class BufProtocol : public ::testing::Test {
protected:
  void SetUp() override {
    archive_init();
    // The game folder points at a temporary directory holding data/file.bin, and TearDown sets it
    // back to empty.
    io_set_game_folder(dir.path().string());
    dir.write("data/file.bin", "0123456789");
  }
  void TearDown() override { io_set_game_folder(""); }
  TempDir dir;
};

TEST_F(BufProtocol, OpensAnyAddressForReading) {
  // An upper-case prefix and a backslash separator are both accepted, and the window takes the
  // default 4096 bytes.
  Stream s = io_read_stream("BUF::data\\file.bin");
  ASSERT_TRUE(s);
  ASSERT_NE(dynamic_cast<TBufferedStream*>(s.get()), nullptr);
  EXPECT_EQ(static_cast<TBufferedStream&>(*s).buf.size(), 4096u);
  EXPECT_EQ(s->ReadString(100), "0123456789");
  EXPECT_FALSE(io_read_stream("buf::missing.bin"));
  Stream twice = io_read_stream("buf::buf::data/file.bin");
  ASSERT_TRUE(twice);
  // A doubled prefix still gives a single layer: the buffered stream's inner stream is not itself
  // buffered.
  EXPECT_EQ(dynamic_cast<TBufferedStream*>(static_cast<TBufferedStream&>(*twice).innerStream.get()), nullptr);
}

TEST_F(BufProtocol, WritingIsRefused) {
  // Opening with the write flag set is refused in both modes, and the file keeps its bytes.
  EXPECT_FALSE(io_open_stream("buf::data/file.bin", 0, 1));
  EXPECT_FALSE(io_open_stream("buf::data/file.bin", 1, 1));
  EXPECT_EQ(dir.read("data/file.bin"), "0123456789");
}

}  // namespace
