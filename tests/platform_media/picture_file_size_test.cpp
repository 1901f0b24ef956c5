// Picture files and their size cap: a file over it is not read on, not
// decoded, and logged with the reason; the next picture loads.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "media_fixture.h"
#include "platform/gfx.h"
#include "platform/image.h"
#include "platform/log.h"
#include "platform/media/picture_decode.h"
#include "platform/stream.h"
#include "support/jpeg_writer.h"
#include "support/png_writer.h"

namespace {

// Every line printed during a test is collected in printed; the capture is removed before the base
// tear-down runs.
class PictureFileSize : public HeadlessTest {
protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    io_set_print_capture([this](const std::string& line) { printed.push_back(line); });
  }
  void TearDown() override {
    io_set_print_capture(nullptr);
    HeadlessTest::TearDown();
  }
  // `start`, then made `size` bytes long without writing the rest.
  std::string sparse(const std::string& name, const std::string& start, uintmax_t size) {
    const std::string path = put(name, start);
    // resize_file pads the file with zero bytes up to size, so the test writes only start's bytes
    // to get a file far over the cap.
    std::filesystem::resize_file(path, size);
    return path;
  }

  std::vector<std::string> printed;
};

const std::vector<uint32_t> kQuad = {0xFFFF0000u, 0x8000FF00u, 0xFF000000u, 0x20FFFFFFu};

// Each way a picture is loaded.
const struct Way {
  // The four ways a picture is loaded, each with auto flags (-1); each lambda returns what its way
  // leaves behind, null when nothing loads.
  const char* what;
  std::function<Image(const std::string&)> load;
} kWays[] = {
    {"alone", [](const std::string& address) { return gfx_load_image(address, -1); }},
    {"as a strip", [](const std::string& address) { return gfx_load_anim_image(address, 1, 1, 0, 2, -1); }},
    {"in a batch",
     [](const std::string& address) {
       Image image;
       gfx_load_images({TImageLoad{&image, address, -1}});
       return image;
     }},
    {"after a preload",
     [](const std::string& address) {
       Image image;
       gfx_preload_images({TImageLoad{&image, address, -1}});
       gfx_load_images({TImageLoad{&image, address, -1}});
       return image;
     }},
};

TEST_F(PictureFileSize, AFileOverTheCapIsNotReadNorDecoded) {
  const std::string png = make_png_bytes(2, 2, PngFormat::rgba, kQuad);
  // One byte over the cap, and 500 GiB, each a valid picture followed by zeros.
  const std::vector<std::string> addresses = {
      sparse("over.png", png, uintmax_t{kMaxImageFileBytes} + 1),
      sparse("huge.jpg", make_jpeg_bytes(8, 8, std::vector<uint32_t>(64, 0xFF3080C0u)), uintmax_t{500} << 30),
  };
  const std::string small = put("small.png", png);
  for (const Way& way : kWays) {
    SCOPED_TRACE(way.what);
    for (const std::string& address : addresses) {
      SCOPED_TRACE(address);
      printed.clear();
      const int64_t decoded = headless_pictures_decoded();
      // Each address is loaded twice yet printed once, with the reason, and never decoded.
      EXPECT_EQ(way.load(address), nullptr);
      EXPECT_EQ(way.load(address), nullptr);
      EXPECT_EQ(printed, std::vector<std::string>{"picture not loaded: " + address + " (file too large)"});
      EXPECT_EQ(headless_pictures_decoded(), decoded);
    }
    EXPECT_NE(way.load(small), nullptr) << "the next picture loads";
    // Forgetting loads between ways lets each way's first failure print its line again.
    media_forget_loads();
  }
}

TEST_F(PictureFileSize, TheReadKeepsNothingOfAFileOverTheCap) {
  // The read reports an open file that is too large and keeps none of its bytes, and decoding such
  // a read fails.
  const ReadPicture over = read_picture(sparse("over.png", "\x89PNG", uintmax_t{kMaxImageFileBytes} + 1));
  EXPECT_TRUE(over.opened);
  EXPECT_TRUE(over.tooLarge);
  EXPECT_TRUE(over.bytes.empty());
  DecodedPicture pic;
  EXPECT_FALSE(decode_read_picture(over, pic));
  // A missing file is neither opened nor too large, so the two flags tell a missing file from an
  // oversized one.
  const ReadPicture missing = read_picture(dir.file("missing.png"));
  EXPECT_FALSE(missing.opened);
  EXPECT_FALSE(missing.tooLarge);
}

// "endless::" streams: a PNG signature, then zeros without end, whatever
// their size says.
class TEndlessStream final : public TStream {
public:
  // A file longer than it claims: Size() says 8, yet every read fills all the bytes asked for, and
  // delivered_, the factory's counter held by reference, totals what the reader took.
  explicit TEndlessStream(int64_t& delivered) : delivered_(delivered) {}
  int32_t Pos() override { return 0; }
  int32_t Size() override { return 8; }
  int32_t Seek(int32_t) override { return 0; }
  void Flush() override {}
  void Close() override {}
  int32_t Read(void* buffer, int32_t count) override {
    if (count <= 0) return 0;
    std::memset(buffer, 0, static_cast<size_t>(count));
    if (delivered_ == 0) std::memcpy(buffer, "\x89PNG\r\n\x1a\n", std::min(count, 8));
    delivered_ += count;
    return count;
  }
  int32_t Write(const void*, int32_t) override { return 0; }

private:
  int64_t& delivered_;
};

class TEndlessFactory final : public TStreamFactory {
public:
  // Returns a stream only for the endless protocol, and null for any other.
  Stream CreateStream(const std::string&, const std::string& protocol, const std::string&, int, int) override {
    return protocol == "endless" ? std::make_shared<TEndlessStream>(delivered) : nullptr;
  }
  int64_t delivered = 0;
};

TEST_F(PictureFileSize, TheReadStopsAtTheCapWhateverTheSizeSays) {
  // Static, so it persists across runs; delivered is reset so that each run counts from zero.
  static TEndlessFactory factory;
  factory.delivered = 0;
  const ReadPicture read = read_picture("endless::picture.png");
  EXPECT_TRUE(read.opened);
  EXPECT_TRUE(read.tooLarge);
  EXPECT_TRUE(read.bytes.empty());
  // The read stops just past the cap, by at most 1 MiB, even though the stream's Size() claims 8
  // bytes.
  EXPECT_GT(factory.delivered, kMaxImageFileBytes);
  EXPECT_LE(factory.delivered, kMaxImageFileBytes + (int64_t{1} << 20));
  // A full load of the same address is refused with the too-large line.
  EXPECT_EQ(gfx_load_image("endless::picture.png", 0), nullptr);
  EXPECT_EQ(printed, std::vector<std::string>{"picture not loaded: endless::picture.png (file too large)"});
}

// A file of exactly the cap is read whole; the decoder stops at the
// picture's end, so the zeros after it do no harm.
TEST_F(PictureFileSize, AFileOfTheCapLoads) {
  const std::string address =
      sparse("at.png", make_png_bytes(2, 2, PngFormat::rgba, kQuad), uintmax_t{kMaxImageFileBytes});
  const Image image = gfx_load_image(address, 0);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->FramePixels(0), kQuad);
  // No line is printed: a file at the cap is not too large.
  EXPECT_TRUE(printed.empty());
}

}  // namespace
