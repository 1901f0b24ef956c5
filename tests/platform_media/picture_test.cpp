// Picture loading: PNG, JPEG and BMP decoding, broken and missing files,
// masks, strips, handles, pixel reads and the overlap test.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "media_fixture.h"
#include "platform/exceptions.h"
#include "platform/gfx.h"
#include "platform/image.h"
#include "platform/log.h"
#include "platform/media/picture_decode.h"
#include "platform/stream.h"
#include "support/fixture_files.h"
#include "support/jpeg_writer.h"
#include "support/png_writer.h"
#include "tools/encoders/encoders.h"

namespace {

using PictureTest = HeadlessTest;

// The decoded pixels of frame 0, row by row.
std::vector<uint32_t> pixelsOf(const Image& image) { return image ? image->FramePixels(0) : std::vector<uint32_t>{}; }

// Opaque red, half-transparent green, opaque black and faintly transparent white, so each format
// shows what it keeps of alpha.
const std::vector<uint32_t> kQuad = {0xFFFF0000u, 0x8000FF00u, 0xFF000000u, 0x20FFFFFFu};

struct PngCase {
  PngFormat format;
  std::vector<uint32_t> expected;
};

// Expected pixels are 0xAARRGGBB with straight alpha: the RGBA case keeps 0x20FFFFFF rather than
// scaling the white by its alpha, and formats without alpha read as opaque.
TEST_F(PictureTest, PngFormatsDecodeToStraightArgb) {
  const PngCase cases[] = {
      {PngFormat::rgba, kQuad},
      {PngFormat::rgb, {0xFFFF0000u, 0xFF00FF00u, 0xFF000000u, 0xFFFFFFFFu}},
      {PngFormat::grey, {0xFFFFFFFFu, 0xFF000000u, 0xFF000000u, 0xFFFFFFFFu}},
      {PngFormat::greyAlpha, {0xFFFFFFFFu, 0x80000000u, 0xFF000000u, 0x20FFFFFFu}},
  };
  // Each case overwrites p.png; a file with new bytes at an address is decoded anew, so no case
  // sees the previous case's picture.
  for (const PngCase& c : cases) {
    const Image image = gfx_load_image(put("p.png", make_png_bytes(2, 2, c.format, kQuad)), 0);
    ASSERT_TRUE(image) << static_cast<int>(c.format);
    EXPECT_EQ(gfx_image_width(image), 2);
    EXPECT_EQ(gfx_image_height(image), 2);
    EXPECT_EQ(gfx_image_frames(image), 1);
    EXPECT_EQ(pixelsOf(image), c.expected) << static_cast<int>(c.format);
  }
}

TEST_F(PictureTest, JpegDecodesRgbAndGreyWithFullAlpha) {
  const std::vector<uint32_t> solid(8 * 8, 0xFF3080C0u);
  const Image rgb = gfx_load_image(put("c.jpg", make_jpeg_bytes(8, 8, solid)), 0);
  ASSERT_TRUE(rgb);
  EXPECT_EQ(gfx_image_width(rgb), 8);
  // Pixel 27 is (3,3), inside the block. JPEG is lossy, so the colour is checked within 4, while
  // alpha must be exactly 0xFF.
  EXPECT_EQ(pixelsOf(rgb)[27] >> 24, 0xFFu);
  EXPECT_TRUE(rgbNear(pixelsOf(rgb)[27], 0xFF3080C0u, 4));
  // The grey file reads back with equal channels of 0x30, within 4.
  const Image grey = gfx_load_image(put("g.jpg", make_jpeg_bytes(8, 8, solid, 95, true)), 0);
  ASSERT_TRUE(grey);
  EXPECT_TRUE(rgbNear(pixelsOf(grey)[0], 0xFF303030u, 4));
}

struct BmpCase {
  const char* name;
  BmpLayout layout;
  std::vector<uint32_t> expected;
};

// A BmpLayout of the given size, depth and pixels, with every other field left at its default; a
// negative h asks for top-down rows, as in the BMP header.
BmpLayout layout(int32_t w, int32_t h, int32_t bpp, std::vector<uint32_t> pixels) {
  BmpLayout s;
  s.width = w;
  s.height = h;
  s.bpp = bpp;
  s.pixels = std::move(pixels);
  return s;
}

// The 24-bit cases drop kQuad's alpha and read as opaque; a 32-bit file without bit fields takes
// its fourth byte as alpha.
TEST_F(PictureTest, BmpFormatsDecode) {
  std::vector<BmpCase> cases = {
      {"24 bottom-up", layout(2, 2, 24, kQuad), {0xFFFF0000u, 0xFF00FF00u, 0xFF000000u, 0xFFFFFFFFu}},
      {"24 top-down", layout(2, -2, 24, kQuad), {0xFFFF0000u, 0xFF00FF00u, 0xFF000000u, 0xFFFFFFFFu}},
      {"32 plain takes the fourth byte as alpha", layout(2, 2, 32, kQuad), kQuad},
      {"3 wide pads rows", layout(3, 1, 24, {0xFF010203u, 0xFF040506u, 0xFF070809u}),
       {0xFF010203u, 0xFF040506u, 0xFF070809u}},
  };
  // Indices 2, 0 and 1 pick the palette entries 0x123456, black and green, each read as opaque.
  BmpLayout pal8 = layout(3, 1, 8, {2, 0, 1});
  pal8.palette = {0x000000u, 0x00FF00u, 0x123456u};
  cases.push_back({"8-bit palette", pal8, {0xFF123456u, 0xFF000000u, 0xFF00FF00u}});
  BmpLayout pal4 = layout(3, 1, 4, {1, 0, 1});
  pal4.palette = {0x000000u, 0xFFFFFFu};
  cases.push_back({"4-bit palette", pal4, {0xFFFFFFFFu, 0xFF000000u, 0xFFFFFFFFu}});
  // Nine 1-bit pixels need more than one byte, so the second byte of the row is read too.
  BmpLayout pal1 = layout(9, 1, 1, {1, 0, 0, 0, 0, 0, 0, 0, 1});
  pal1.palette = {0x000000u, 0xFF0000u};
  cases.push_back({"1-bit palette", pal1,
                   {0xFFFF0000u, 0xFF000000u, 0xFF000000u, 0xFF000000u, 0xFF000000u, 0xFF000000u, 0xFF000000u,
                    0xFF000000u, 0xFFFF0000u}});
  // With 5-6-5 masks, full red and full green widen to 0xFF.
  BmpLayout rgb565 = layout(2, 1, 16, {0xFFFF0000u, 0xFF00FF00u});
  rgb565.bitFields = true;
  rgb565.masks[0] = 0xF800;
  rgb565.masks[1] = 0x07E0;
  rgb565.masks[2] = 0x001F;
  cases.push_back({"16-bit 565", rgb565, {0xFFFF0000u, 0xFF00FF00u}});
  // Without bit fields the pixels are raw 5-5-5 values; the top bit is unused.
  cases.push_back({"16-bit 555 without bit fields", layout(4, 1, 16, {0x7C00u, 0x03E0u, 0x801Fu, 0x4210u}),
                   {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFF848484u}});
  // Bit fields with an alpha mask: alpha comes from the top byte, so 0x80 stays and a fully clear
  // black stays 0.
  BmpLayout argb = layout(2, 1, 32, {0x80FF0000u, 0x00000000u});
  argb.bitFields = true;
  argb.masks[3] = 0xFF000000u;
  cases.push_back({"32-bit with alpha mask", argb, {0x80FF0000u, 0x00000000u}});
  BmpLayout sameAlpha = argb;
  sameAlpha.pixels = {0x00FF0000u, 0x00000001u};
  // Alpha 0 in every pixel reads as opaque, while alpha 128 in every pixel, in the next case, is
  // kept.
  cases.push_back({"32-bit with one alpha throughout is opaque", sameAlpha, {0xFFFF0000u, 0xFF000001u}});
  BmpLayout halfAlpha = argb;
  halfAlpha.pixels = {0x80FF0000u, 0x80000001u};
  cases.push_back({"32-bit with alpha 128 throughout keeps it", halfAlpha, {0x80FF0000u, 0x80000001u}});
  // Rows of 300 pixels exceed 255, the largest count one run byte holds, so a row's long stretch
  // needs several runs; indices 1 and 0 at the two ends of the first row break it further.
  BmpLayout rle8 = layout(300, 2, 8, std::vector<uint32_t>(600, 2));
  rle8.rle = true;
  rle8.palette = pal8.palette;
  rle8.pixels[0] = 1;
  rle8.pixels[299] = 0;
  std::vector<uint32_t> rle8Expected(600, 0xFF123456u);
  rle8Expected[0] = 0xFF00FF00u;
  rle8Expected[299] = 0xFF000000u;
  cases.push_back({"8-bit run-length, runs over 255", rle8, rle8Expected});
  // 4-bit runs in a 3-wide, 2-row picture, white and black from a two-entry palette.
  BmpLayout rle4 = layout(3, 2, 4, {1, 1, 0, 0, 1, 1});
  rle4.rle = true;
  rle4.palette = pal4.palette;
  cases.push_back({"4-bit run-length", rle4,
                   {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFF000000u, 0xFF000000u, 0xFFFFFFFFu, 0xFFFFFFFFu}});
  for (const BmpCase& c : cases) {
    const Image image = gfx_load_image(put("b.bmp", encode_bmp(c.layout)), 0);
    ASSERT_TRUE(image) << c.name;
    EXPECT_EQ(pixelsOf(image), c.expected) << c.name;
  }
}

// Damages a valid 4x4 24-bit BMP at byte `at`.
std::string damaged(size_t at, std::string bytes) {
  // Every damaged copy starts from the same loadable 4x4 24-bit grey picture, so it differs only
  // in the bytes written at `at`.
  std::string b = encode_bmp(layout(4, 4, 24, std::vector<uint32_t>(16, 0xFF808080u)));
  return b.replace(at, bytes.size(), bytes);
}

TEST_F(PictureTest, BrokenBmpHeadersLoadNothing) {
  const std::string good = encode_bmp(layout(4, 4, 24, std::vector<uint32_t>(16, 0xFF808080u)));
  // The undamaged file loads, so each failure below comes from its damage.
  ASSERT_TRUE(gfx_load_image(put("ok.bmp", good), 0));
  // Offsets follow the BMP header: 10 is the pixel-data offset, 14 the info header size, 18 the
  // width, 22 the height, 26 the planes, 28 the bits per pixel and 30 the compression.
  const std::pair<const char*, std::string> cases[] = {
      {"pixels cut short", good.substr(0, good.size() - 5)},
      {"only the file header", good.substr(0, 14)},
      {"data offset past the end", damaged(10, std::string("\xff\xff\x00\x00", 4))},
      {"header size past the end", damaged(14, std::string("\x00\x00\x01\x00", 4))},
      {"width 0", damaged(18, std::string("\x00\x00\x00\x00", 4))},
      {"width over the cap", damaged(18, std::string("\x01\x20\x00\x00", 4))},
      {"width negative", damaged(18, std::string("\xff\xff\xff\xff", 4))},
      {"height the most negative", damaged(22, std::string("\x00\x00\x00\x80", 4))},
      {"two planes", damaged(26, std::string("\x02\x00", 2))},
      {"7 bits per pixel", damaged(28, std::string("\x07\x00", 2))},
      {"run-length compressed", damaged(30, std::string("\x01\x00\x00\x00", 4))},
  };
  // The height case must fail because the most negative 32-bit height has no positive counterpart
  // to turn a top-down picture into.
  for (const auto& [name, bytes] : cases) EXPECT_FALSE(gfx_load_image(put("bad.bmp", bytes), 0)) << name;

  BmpLayout pal = layout(1, 1, 8, {0});
  pal.palette = {0};
  std::string tooManyColours = encode_bmp(pal);
  // Offset 46 is the colours-used field of the 40-byte info header; more than 256 colours for an
  // 8-bit picture is refused.
  tooManyColours.replace(46, 4, std::string("\x01\x01\x00\x00", 4));  // 257 colours
  EXPECT_FALSE(gfx_load_image(put("pal.bmp", tooManyColours), 0));
}

// A run-length BMP of `w` x `h` at `bpp` (8 or 4) bits whose pixel data is
// `data`; palette entry i is the grey i.
std::string rleBmp(int32_t bpp, int32_t w, int32_t h, const std::string& data) {
  // The placeholder pixels only size the layout, because their encoded form is cut off below.
  BmpLayout l = layout(w, h, bpp, std::vector<uint32_t>(static_cast<size_t>(w * std::abs(h)), 0));
  l.rle = true;
  // 256 or 16 grey entries, so a decoded index i reads as 0xFF000000 | i * 0x010101.
  for (uint32_t i = 0; i < (1u << bpp); ++i) l.palette.push_back(i * 0x010101u);
  const std::string whole = encode_bmp(l);
  // The prefix ends at the pixel-data offset read from bytes 10 and 11, so headers and palette
  // come from encode_bmp, and data, appended as it stands, is the whole run-length stream.
  return whole.substr(0, static_cast<uint8_t>(whole[10]) | static_cast<uint8_t>(whole[11]) << 8) + data;
}

struct RleCase {
  const char* name;
  int32_t bpp, w, h;
  std::string data;
  std::vector<uint32_t> indices;  // rows from the top
};

// Data follows the standard BMP run-length codes: a count and an index make a run, and a zero byte
// starts an escape for end of row, end of picture, a move right and up, or a literal run padded to
// even length. At 4 bits a run's byte holds two indices used in turn. File rows start at the
// bottom, while indices list rows from the top.
TEST_F(PictureTest, RunLengthBmpRowsDecode) {
  using S = std::string;
  const RleCase cases[] = {
      {"runs and row ends", 8, 4, 2, S("\x03\x05\x00\x00\x04\x06\x00\x00\x00\x01", 10), {6, 6, 6, 6, 5, 5, 5, 0}},
      {"no end mark after the last row", 8, 2, 2, S("\x02\x07\x00\x00\x02\x08\x00\x00", 8), {8, 8, 7, 7}},
      {"odd literal run padded", 8, 4, 2, S("\x00\x03\x01\x02\x03\x00\x00\x00\x01\x09\x00\x01", 12),
       {9, 0, 0, 0, 1, 2, 3, 0}},
      {"move right and up", 8, 4, 3, S("\x01\x01\x00\x02\x02\x01\x01\x08\x00\x01", 10),
       {0, 0, 0, 0, 0, 0, 0, 8, 1, 0, 0, 0}},
      {"runs cut at the row's end", 8, 3, 2, S("\x09\x04\x00\x00\x00\x05\x01\x02\x03\x04\x05\x00\x00\x01", 14),
       {1, 2, 3, 4, 4, 4}},
      {"end of the picture early", 8, 2, 2, S("\x01\x03\x00\x01", 4), {0, 0, 3, 0}},
      {"4-bit runs alternate two indices", 4, 5, 1, S("\x05\x12\x00\x01", 4), {1, 2, 1, 2, 1}},
      {"4-bit odd literal run padded", 4, 6, 1, S("\x00\x05\x12\x34\x50\x00\x01\xf0\x00\x01", 10),
       {1, 2, 3, 4, 5, 15}},
      {"top-down rows", 8, 2, -2, S("\x02\x07\x00\x00\x02\x08\x00\x01", 8), {7, 7, 8, 8}},
  };
  for (const RleCase& c : cases) {
    const Image image = gfx_load_image(put("r.bmp", rleBmp(c.bpp, c.w, c.h, c.data)), 0);
    ASSERT_TRUE(image) << c.name;
    std::vector<uint32_t> expected;
    // Expected greys built from the indices, matching the palette that rleBmp writes.
    for (uint32_t i : c.indices) expected.push_back(0xFF000000u | i * 0x010101u);
    EXPECT_EQ(pixelsOf(image), expected) << c.name;
  }

  // Two pixels and one palette entry: index 5 lies past it.
  BmpLayout shortPalette = layout(2, 1, 8, {0, 5});
  shortPalette.rle = true;
  shortPalette.palette = {0xFFFFFFu};
  EXPECT_EQ(pixelsOf(gfx_load_image(put("p.bmp", encode_bmp(shortPalette)), 0)),
            (std::vector<uint32_t>{0xFFFFFFFFu, 0xFF000000u}))
      << "an index past the palette is black";
}

// `bytes` with its compression field set to `compression`.
std::string withCompression(std::string bytes, char compression) { return bytes.replace(30, 1, 1, compression); }

// Each stream is cut short or inconsistent: rows that end early, data missing or cut inside a run,
// a move or a literal, a literal running past the row, and compression codes 1 and 2, for 8-bit
// and 4-bit runs, set on a picture of the other depth.
TEST_F(PictureTest, BrokenRunLengthBmpsLoadNothing) {
  using S = std::string;
  const std::pair<const char*, std::string> cases[] = {
      {"rows end early", rleBmp(8, 2, 2, S("\x02\x01\x00\x00", 4))},
      {"no pixel data", rleBmp(8, 2, 2, "")},
      {"cut inside a run", rleBmp(8, 2, 2, S("\x02", 1))},
      {"literal run past the end", rleBmp(8, 4, 1, S("\x00\x04\x01\x02", 4))},
      {"4-bit literal run past the end", rleBmp(4, 6, 1, S("\x00\x05\x12\x34", 4))},
      {"move cut short", rleBmp(8, 2, 2, S("\x00\x02\x01", 3))},
      {"8-bit runs at 4 bits", withCompression(rleBmp(4, 2, 1, S("\x02\x11\x00\x01", 4)), 1)},
      {"4-bit runs at 8 bits", withCompression(rleBmp(8, 2, 1, S("\x02\x11\x00\x01", 4)), 2)},
  };
  for (const auto& [name, bytes] : cases) EXPECT_FALSE(gfx_load_image(put("bad.bmp", bytes), 0)) << name;
}

// What an image tool writes for a four-colour cursor (tests/fixtures/bmp/README.md).
TEST_F(PictureTest, BmpsFromAnImageToolDecodeAlike) {
  // The fixture is 16x16; with flags 0 its four colours come back exactly.
  const Image plain = gfx_load_image(fixture_path("bmp/cursor_4.bmp"), 0);
  ASSERT_TRUE(plain);
  const std::vector<uint32_t> pixels = pixelsOf(plain);
  ASSERT_EQ(pixels.size(), 256u);
  EXPECT_EQ(pixels[0], 0xFFFF0000u);
  EXPECT_EQ(pixels[15], 0xFF000000u);
  EXPECT_EQ(pixels[13 * 16 + 13], 0xFF2040C0u);
  EXPECT_EQ(pixels[3 * 16 + 1], 0xFFFFFFFFu);
  // Auto flags mask the picture's black pixels, 142 of the 256, to 0.
  const std::vector<uint32_t> masked = pixelsOf(gfx_load_image(fixture_path("bmp/cursor_4.bmp"), -1));
  EXPECT_EQ(std::count(masked.begin(), masked.end(), 0u), 142);
  // The run-length and the alpha-bearing versions of the same cursor must give the same pixels,
  // both plain and masked.
  for (const char* name : {"bmp/cursor_rle8.bmp", "bmp/cursor_alpha.bmp"}) {
    EXPECT_EQ(pixelsOf(gfx_load_image(fixture_path(name), 0)), pixels) << name;
    EXPECT_EQ(pixelsOf(gfx_load_image(fixture_path(name), -1)), masked) << name << ", masked";
  }
}

// ffmpeg's 5-5-5 BMP without bit fields against ImageMagick's reading of it
// (tests/fixtures/bmp/README.md). ImageMagick widens 5 bits by repeating the
// top ones where the decoder rounds, so a channel may be 1 apart.
TEST_F(PictureTest, SixteenBitBmpWithoutBitFieldsReadsAsImageMagickReadsIt) {
  const std::string magick = fixture_bytes("bmp/cursor_555_magick.rgb");
  ASSERT_EQ(magick.size(), 256u * 3);
  const std::vector<uint32_t> pixels = pixelsOf(gfx_load_image(fixture_path("bmp/cursor_555.bmp"), 0));
  const std::vector<uint32_t> masked = pixelsOf(gfx_load_image(fixture_path("bmp/cursor_555.bmp"), -1));
  ASSERT_EQ(pixels.size(), 256u);
  ASSERT_EQ(masked.size(), 256u);
  size_t black = 0;
  for (size_t i = 0; i < pixels.size(); ++i) {
    // Bytes are read as uint8_t before widening, so values over 0x7F do not sign-extend from char.
    const auto byte = [&](size_t at) { return static_cast<uint32_t>(static_cast<uint8_t>(magick[3 * i + at])); };
    const uint32_t theirs = 0xFF000000u | byte(0) << 16 | byte(1) << 8 | byte(2);
    EXPECT_EQ(pixels[i] >> 24, 0xFFu) << i;
    EXPECT_TRUE(rgbNear(pixels[i], theirs, 1)) << i;
    EXPECT_EQ(masked[i], theirs == 0xFF000000u ? 0u : pixels[i]) << i << ": black is masked, as in a 24-bit BMP";
    if (theirs == 0xFF000000u) ++black;
  }
  // Both masked and unmasked pixels occur, so the masking check covers both outcomes.
  EXPECT_GT(black, 0u);
  EXPECT_LT(black, 256u);
}

// A 32-bit BMP without bit fields, alpha in each pixel's fourth byte, as
// ffmpeg and ImageMagick write it, against ImageMagick's reading of it
// (tests/fixtures/bmp/README.md). With every fourth byte 0 it has no alpha.
TEST_F(PictureTest, ThirtyTwoBitBmpWithoutBitFieldsReadsItsAlphaAsImageMagickReadsIt) {
  const std::string magick = fixture_bytes("bmp/gradient_magick.rgba");
  // Four bytes per pixel in the reference, red, green, blue and alpha, reassembled into
  // 0xAARRGGBB.
  ASSERT_EQ(magick.size(), 256u * 4);
  std::vector<uint32_t> theirs, opaque;
  for (size_t i = 0; i < magick.size(); i += 4) {
    const auto byte = [&](size_t at) { return static_cast<uint32_t>(static_cast<uint8_t>(magick[i + at])); };
    theirs.push_back(byte(3) << 24 | byte(0) << 16 | byte(1) << 8 | byte(2));
    opaque.push_back(theirs.back() | 0xFF000000u);
  }
  // The reference must have some pixel with alpha below 0xFF, or the two expectations could not
  // tell alpha kept from alpha dropped.
  ASSERT_NE(theirs, opaque);
  for (const char* name : {"bmp/gradient_ffmpeg.bmp", "bmp/gradient_magick.bmp"}) {
    EXPECT_EQ(pixelsOf(gfx_load_image(fixture_path(name), 0)), theirs) << name;
    std::string zeroed = fixture_bytes(name);
    // 54 bytes of headers, no palette, then 256 pixels of 4 bytes, so the fourth byte of each
    // pixel sits at 57, 61 and so on.
    ASSERT_EQ(zeroed.size(), 54u + 256 * 4) << name;
    for (size_t at = 54 + 3; at < zeroed.size(); at += 4) zeroed[at] = 0;
    EXPECT_EQ(pixelsOf(gfx_load_image(put("zeroed.bmp", zeroed), 0)), opaque) << name << ", fourth bytes zeroed";
  }
}

// A 32-bit BMP without bit fields under a V4 (108-byte) or V5 (124-byte)
// header, against ImageMagick's reading of it (tests/fixtures/bmp/README.md):
// opaque, its fourth byte unused. ImageMagick reads it alike whatever the
// mask fields hold, with every fourth byte 0 but one, and under a 12-, 52-,
// 56- or 64-byte header; under a 40-byte header, or with bit fields (as it
// wrote the file), it reads the fourth byte as alpha.
TEST_F(PictureTest, ThirtyTwoBitBmpWithAnotherHeaderAndNoBitFieldsIsOpaqueAsImageMagickReadsIt) {
  // Both files are read with their pixel data at byte 138; the size assert below checks that
  // exactly 48 pixels of 4 bytes follow.
  constexpr size_t kPixelsAt = 138;
  struct Variant {
    const char* name;
    void (*patch)(std::string& bmp);
    bool alpha;
  };
  const Variant variants[] = {
      {"as written", [](std::string&) {}, false},
      {"fourth bytes 0 but one",
       [](std::string& d) {
         for (size_t at = kPixelsAt + 3; at < d.size(); at += 4) d[at] = 0;
         // Only pixel 5 gets alpha 0x80; a single nonzero fourth byte still leaves the picture
         // opaque.
         d[kPixelsAt + 5 * 4 + 3] = '\x80';
       },
       false},
      {"mask fields zeroed", [](std::string& d) { std::fill(d.begin() + 54, d.begin() + 70, '\0'); }, false},
      {"a 12-byte header",
       [](std::string& d) {
         // A 12-byte core header for the same picture replaces the start of the longer one, while
         // the pixel data stays at 138.
         const char core[12] = {12, 0, 0, 0, 8, 0, 6, 0, 1, 0, 32, 0};
         std::copy(core, core + 12, d.begin() + 14);
       },
       false},
      {"a 52-byte header", [](std::string& d) { d[14] = 52; }, false},
      {"a 56-byte header", [](std::string& d) { d[14] = 56; }, false},
      {"a 64-byte header", [](std::string& d) { d[14] = 64; }, false},
      {"a 40-byte header", [](std::string& d) { d[14] = 40; }, true},
      {"bit fields", [](std::string& d) { d[30] = 3; }, true},
  };
  for (const char* stem : {"bmp/gradient_v4", "bmp/gradient_v5"}) {
    const std::string bmp = fixture_bytes(std::string(stem) + ".bmp");
    const std::string magick = fixture_bytes(std::string(stem) + "_magick.rgba");
    ASSERT_EQ(bmp.size(), kPixelsAt + 48 * 4) << stem;
    ASSERT_EQ(magick.size(), 48u * 4) << stem;
    std::vector<uint32_t> theirs, withAlpha;
    for (size_t i = 0; i < 48; ++i) {
      const auto byte = [&](size_t at) { return static_cast<uint32_t>(static_cast<uint8_t>(magick[4 * i + at])); };
      theirs.push_back(byte(3) << 24 | byte(0) << 16 | byte(1) << 8 | byte(2));
      // Eight pixels per 32-byte row, six rows stored bottom first: pixel i sits in file row 5 - i
      // / 8, so pixel 0 has its fourth byte at 138 + 160 + 3 = 301.
      const size_t fourth = kPixelsAt + (5 - i / 8) * 32 + i % 8 * 4 + 3;  // rows from the bottom
      withAlpha.push_back((theirs.back() & 0xFFFFFFu) | static_cast<uint32_t>(static_cast<uint8_t>(bmp[fourth])) << 24);
    }
    // The two expectations must differ, or the variants could not show which reading each of them
    // gets.
    ASSERT_NE(theirs, withAlpha) << stem;
    for (const Variant& v : variants) {
      // Each variant patches a fresh copy, so patches never combine.
      std::string patched = bmp;
      v.patch(patched);
      EXPECT_EQ(pixelsOf(gfx_load_image(put("long.bmp", patched), 0)), v.alpha ? withAlpha : theirs)
          << stem << ", " << v.name;
    }
  }
}

// The same rule without run-length data: an index past a one-entry palette reads as opaque black.
TEST_F(PictureTest, PaletteIndexPastThePaletteIsBlack) {
  BmpLayout pal = layout(2, 1, 8, {0, 5});
  pal.palette = {0xFFFFFFu};
  const Image image = gfx_load_image(put("p.bmp", encode_bmp(pal)), 0);
  ASSERT_TRUE(image);
  EXPECT_EQ(pixelsOf(image), (std::vector<uint32_t>{0xFFFFFFFFu, 0xFF000000u}));
}

TEST_F(PictureTest, BrokenPngAndJpegLoadNothing) {
  const std::string png = make_png_solid(16, 16, PngFormat::rgba, 0xFF112233u);
  const std::string jpeg = make_jpeg_bytes(16, 16, std::vector<uint32_t>(256, 0xFF112233u));
  std::string pngBadCrc = png;
  // Offset 30 lies in the header chunk's CRC (after the 8-byte signature, 4-byte length, 4-byte
  // type and 13 data bytes), so only the checksum disagrees.
  pngBadCrc[30] = static_cast<char>(pngBadCrc[30] ^ 0x5A);  // inside the header chunk
  const std::pair<const char*, std::string> cases[] = {
      {"png cut short", png.substr(0, png.size() / 2)},
      {"png signature only", png.substr(0, 8)},
      {"png header damaged", pngBadCrc},
      {"jpeg cut short", jpeg.substr(0, jpeg.size() / 2)},
      {"jpeg marker only", jpeg.substr(0, 3)},
      {"unknown format", std::string("GIF89a....")},
      {"empty file", std::string()},
  };
  // The .pic name carries no format; the format is taken from the bytes, and the GIF signature is
  // not among the formats read.
  for (const auto& [name, bytes] : cases) EXPECT_FALSE(gfx_load_image(put("bad.pic", bytes), 0)) << name;
}

// Files of a thousand or more empty scans used to keep the decoder busy for
// seconds; an ordinary progressive picture still decodes.
TEST_F(PictureTest, ProgressiveJpegWithEndlessScansIsRefused) {
  for (const char* name : {"damaged/jpeg_1000_empty_scans.jpg", "damaged/jpeg_2000_empty_scans.jpg"})
    EXPECT_FALSE(gfx_load_image(put("scans.jpg", fixture_bytes(name)), 0)) << name;
  // Pixel 17 is (1,1) of the 16-wide picture, inside the first block.
  const std::string progressive = make_jpeg_bytes(16, 16, std::vector<uint32_t>(256, 0xFF4080C0u), 95, false, true);
  const Image image = gfx_load_image(put("progressive.jpg", progressive), 0);
  ASSERT_TRUE(image);
  EXPECT_TRUE(rgbNear(pixelsOf(image)[17], 0xFF4080C0u, 4));
}

TEST_F(PictureTest, PicturesOverTheSizeCapAreRefused) {
  // A width of kMaxImageSide is the largest accepted; one more pixel of width is refused.
  const std::string wide = make_png_solid(kMaxImageSide + 1, 1, PngFormat::grey, 0xFF000000u);
  EXPECT_FALSE(gfx_load_image(put("wide.png", wide), 0));
  const std::string widest = make_png_solid(kMaxImageSide, 1, PngFormat::grey, 0xFF000000u);
  EXPECT_TRUE(gfx_load_image(put("widest.png", widest), 0));
}

TEST_F(PictureTest, MissingPictureIsNullAndLoggedOnce) {
  std::vector<std::string> lines;
  io_set_print_capture([&](const std::string& line) { lines.push_back(line); });
  const std::string address = dir.file("nothing-here.png");
  EXPECT_FALSE(gfx_load_image(address, -1));
  EXPECT_FALSE(gfx_load_image(address, -1));
  // A strip request at the failed address prints no second line either.
  EXPECT_FALSE(gfx_load_anim_image(address, 4, 4, 0, 2, -1));
  io_set_print_capture(nullptr);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "picture not loaded: " + address);
}

TEST_F(PictureTest, NullPictureIsSafeEverywhere) {
  // A default Image is null; every query below returns 0 or null for it.
  const Image none;
  EXPECT_EQ(gfx_image_width(none), 0);
  EXPECT_EQ(gfx_image_height(none), 0);
  EXPECT_EQ(gfx_image_frames(none), 0);
  EXPECT_FALSE(gfx_lock_image(none, 0, 1, 1));
  EXPECT_EQ(gfx_pixmap_read_pixel(nullptr, 0, 0), 0u);
  EXPECT_EQ(gfx_images_collide(none, 0, 0, 0, none, 0, 0, 0), 0);
  // Drawing needs an open display; the null picture's draw is still queued, marked as not drawn.
  ASSERT_EQ(gfx_open_display(32, 32, 0, 60, 0), 1);
  gfx_draw_image(none, 0, 0, 0);
  ASSERT_EQ(headless_pending_draws().size(), 1u);
  EXPECT_FALSE(headless_pending_draws()[0].drawn);
}

// A stream that fails with TStreamReadException after `good` bytes.
class FailingStream : public TStream {
public:
  // Serves bytes up to good and throws on any read that starts at or past good; a read that would
  // cross good stops there. With good 4, a 100-byte read returns 4 bytes and the next read throws.
  FailingStream(std::string bytes, size_t good) : bytes_(std::move(bytes)), good_(good) {}
  int32_t Pos() override { return static_cast<int32_t>(pos_); }
  int32_t Size() override { return static_cast<int32_t>(bytes_.size()); }
  int32_t Seek(int32_t p) override { return static_cast<int32_t>(pos_ = static_cast<size_t>(p)); }
  void Flush() override {}
  void Close() override {}
  int32_t Read(void* buffer, int32_t count) override {
    if (pos_ >= good_) throw TStreamReadException("Zip data error");
    // Capped by both good and the real size, so with good past the end the stream delivers the
    // whole file and then returns 0.
    const size_t n = std::min(static_cast<size_t>(count), std::min(good_, bytes_.size()) - pos_);
    std::copy_n(bytes_.data() + pos_, n, static_cast<char*>(buffer));
    pos_ += n;
    return static_cast<int32_t>(n);
  }
  int32_t Write(const void*, int32_t) override { return 0; }

private:
  std::string bytes_;
  size_t good_;
  size_t pos_ = 0;
};

TEST_F(PictureTest, StreamErrorsWhileDecodingGiveNoPicture) {
  const std::string png = make_png_solid(32, 32, PngFormat::rgba, 0xFF112233u);
  const std::string jpeg = make_jpeg_bytes(32, 32, std::vector<uint32_t>(1024, 0xFF112233u));
  const std::string bmp = encode_bmp(layout(4, 4, 24, std::vector<uint32_t>(16, 0xFF808080u)));
  for (const std::string* bytes : {&png, &jpeg, &bmp}) {
    // Failing at the first byte, after four, halfway and one byte short of the end covers the
    // signature, the headers and the tail.
    for (size_t good : {size_t{0}, size_t{4}, bytes->size() / 2, bytes->size() - 1}) {
      FailingStream stream(*bytes, good);
      DecodedPicture out;
      EXPECT_FALSE(decode_picture(stream, out)) << "fails after " << good << " of " << bytes->size();
      // A failed decode leaves no pixels behind in out.
      EXPECT_TRUE(out.pixels.empty());
    }
    // With good past the size the stream never throws, and each format decodes.
    FailingStream whole(*bytes, bytes->size() + 1);
    DecodedPicture out;
    EXPECT_TRUE(decode_picture(whole, out));
  }
}

struct MaskCase {
  const char* name;
  std::string bytes;
  int flags;
  uint32_t blackAfter;
};

// Under auto flags, exact opaque black becomes 0 only in pictures judged to have no alpha: formats
// without it, and BMPs whose alpha is all 255 or all 0. A picture whose alpha varies keeps its
// opaque black.
TEST_F(PictureTest, MaskTurnsExactBlackTransparentOnlyInPicturesWithoutAlpha) {
  const std::vector<uint32_t> blackAndGrey = {0xFF000000u, 0xFF010101u};
  BmpLayout bmp = layout(2, 1, 24, blackAndGrey);
  BmpLayout opaqueAlpha = layout(2, 1, 32, blackAndGrey);
  opaqueAlpha.bitFields = true;
  opaqueAlpha.masks[3] = 0xFF000000u;
  BmpLayout clearAlpha = opaqueAlpha;
  clearAlpha.pixels = {0x00000000u, 0x00010101u};
  BmpLayout ownAlpha = opaqueAlpha;
  ownAlpha.width = 3;
  // The third pixel's alpha of 0x80 makes the alpha real, so the black stays.
  ownAlpha.pixels = {0xFF000000u, 0xFF010101u, 0x80FFFFFFu};
  BmpLayout plainOwnAlpha = ownAlpha;
  // The same pixels without bit fields: alpha comes from each pixel's fourth byte, with the same
  // result.
  plainOwnAlpha.bitFields = false;
  BmpLayout plainClearAlpha = clearAlpha;
  plainClearAlpha.bitFields = false;
  const MaskCase cases[] = {
      {"rgb png, auto flags", make_png_bytes(2, 1, PngFormat::rgb, blackAndGrey), -1, 0x00000000u},
      {"rgb png, flags 0", make_png_bytes(2, 1, PngFormat::rgb, blackAndGrey), 0, 0xFF000000u},
      {"grey png, auto flags", make_png_bytes(2, 1, PngFormat::grey, blackAndGrey), -1, 0x00000000u},
      {"bmp, auto flags", encode_bmp(bmp), -1, 0x00000000u},
      {"bmp with alpha 255 throughout", encode_bmp(opaqueAlpha), -1, 0x00000000u},
      {"bmp with alpha 0 throughout", encode_bmp(clearAlpha), -1, 0x00000000u},
      {"bmp with its own alpha keeps its opaque black", encode_bmp(ownAlpha), -1, 0xFF000000u},
      {"32-bit bmp without bit fields, alpha 0 throughout", encode_bmp(plainClearAlpha), -1, 0x00000000u},
      {"32-bit bmp without bit fields keeps its opaque black", encode_bmp(plainOwnAlpha), -1, 0xFF000000u},
      {"rgba png keeps its opaque black", make_png_bytes(2, 1, PngFormat::rgba, blackAndGrey), -1, 0xFF000000u},
  };
  for (const MaskCase& c : cases) {
    // Flags -1 are the auto flags; flags 0 leave black alone.
    const Image image = gfx_load_image(put("m.pic", c.bytes), c.flags);
    ASSERT_TRUE(image) << c.name;
    EXPECT_EQ(pixelsOf(image)[0], c.blackAfter) << c.name;
    EXPECT_EQ(pixelsOf(image)[1], 0xFF010101u) << c.name << ": near-black stays";
  }
}

TEST_F(PictureTest, FlagsChooseFiltering) {
  const std::string png = make_png_solid(2, 2, PngFormat::rgba, 0xFFFFFFFFu);
  // Auto flags turn filtering on and flags 0 leave it off; the second load writes the same bytes
  // again.
  EXPECT_TRUE(gfx_load_image(put("f.png", png), -1)->Filtered());
  EXPECT_FALSE(gfx_load_image(put("f.png", png), 0)->Filtered());
}

// A 4x4 picture whose pixel value names its position: 0xFF0000yx.
std::vector<uint32_t> numbered(int w, int h) {
  // Packs y into bits 4 to 7 and x into bits 0 to 3, so every position gets its own value for
  // sides up to 16.
  std::vector<uint32_t> p;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) p.push_back(0xFF000000u | static_cast<uint32_t>(y) << 4 | static_cast<uint32_t>(x));
  return p;
}

TEST_F(PictureTest, StripsAreCutLeftToRightThenTopToBottom) {
  const std::string path = put("s.png", make_png_bytes(4, 4, PngFormat::rgba, numbered(4, 4)));
  // 2x2 cells over a 4x4 picture give two cells per row: cell 2 starts at (0,2), pixel 0xFF000020,
  // cell 3 ends at (3,3), and cell 4 would begin at row 4, below the picture.
  const Image strip = gfx_load_anim_image(path, 2, 2, 0, 5, 0);
  ASSERT_TRUE(strip);
  EXPECT_EQ(gfx_image_frames(strip), 5);
  EXPECT_EQ(gfx_image_width(strip), 2);
  EXPECT_EQ(gfx_image_height(strip), 2);
  EXPECT_EQ(strip->FramePixels(0), (std::vector<uint32_t>{0xFF000000u, 0xFF000001u, 0xFF000010u, 0xFF000011u}));
  EXPECT_EQ(strip->FramePixels(1)[0], 0xFF000002u);
  EXPECT_EQ(strip->FramePixels(2)[0], 0xFF000020u);
  EXPECT_EQ(strip->FramePixels(3)[3], 0xFF000033u);
  EXPECT_EQ(strip->FramePixels(4), std::vector<uint32_t>(4, 0u)) << "a cell below the picture is transparent";

  // A first cell of 1 starts the strip at the second cell, whose top-left pixel is (2,0).
  const Image fromSecond = gfx_load_anim_image(path, 2, 2, 1, 1, 0);
  ASSERT_TRUE(fromSecond);
  EXPECT_EQ(fromSecond->FramePixels(0)[0], 0xFF000002u);
}

TEST_F(PictureTest, CellLargerThanThePictureIsPaddedTransparent) {
  // One 4x4 cell over a 3x3 picture: column 3 and row 3 of the cell lie outside and read as 0, so
  // f[3] at (3,0) and f[12] at (0,3) are clear.
  const Image big = gfx_load_anim_image(put("s.png", make_png_bytes(3, 3, PngFormat::rgba, numbered(3, 3))), 4, 4, 0,
                                        1, 0);
  ASSERT_TRUE(big);
  const auto& f = big->FramePixels(0);
  EXPECT_EQ(f[0], 0xFF000000u);
  EXPECT_EQ(f[2], 0xFF000002u);
  EXPECT_EQ(f[3], 0u);
  EXPECT_EQ(f[12], 0u);
}

TEST_F(PictureTest, ImpossibleStripRequestsLoadNothing) {
  const std::string path = put("s.png", make_png_solid(4, 4, PngFormat::rgba, 0xFFFFFFFFu));
  // Zero cell width, negative cell height, zero count and a negative first cell are each refused.
  EXPECT_FALSE(gfx_load_anim_image(path, 0, 2, 0, 1, 0));
  EXPECT_FALSE(gfx_load_anim_image(path, 2, -1, 0, 1, 0));
  EXPECT_FALSE(gfx_load_anim_image(path, 2, 2, 0, 0, 0));
  EXPECT_FALSE(gfx_load_anim_image(path, 2, 2, -1, 1, 0));
  EXPECT_FALSE(gfx_load_anim_image(path, 8192, 8192, 0, 2, 0)) << "more pixels than one largest picture";
}

TEST_F(PictureTest, AutoCentreSetsRealHandlesAtLoadTime) {
  const std::string path = put("h.png", make_png_solid(5, 3, PngFormat::rgba, 0xFFFFFFFFu));
  // Loaded before auto-centre is switched on, so its handle is 0.
  const Image plain = gfx_load_image(path, 0);
  gfx_set_auto_center_handle(1);
  const Image centred = gfx_load_image(path, 0);
  // Centred handles are half the frame: 5x3 gives (2.5, 1.5), and a 1x3 cell gives (0.5, 1.5).
  const Image strip = gfx_load_anim_image(path, 1, 3, 0, 5, 0);
  gfx_set_auto_center_handle(0);
  EXPECT_EQ(plain->HandleX(), 0.0f);
  EXPECT_EQ(plain->HandleY(), 0.0f);
  EXPECT_EQ(centred->HandleX(), 2.5f);
  EXPECT_EQ(centred->HandleY(), 1.5f);
  EXPECT_EQ(strip->HandleX(), 0.5f);
  EXPECT_EQ(strip->HandleY(), 1.5f);
}

TEST_F(PictureTest, PixmapReadsInsideAndZeroOutside) {
  const Image image = gfx_load_image(put("p.png", make_png_bytes(2, 2, PngFormat::rgba, kQuad)), 0);
  // Frame 0 of the 2x2 picture is locked; reads take x, then y.
  const Pixmap pix = gfx_lock_image(image, 0, 1, 1);
  ASSERT_TRUE(pix);
  EXPECT_EQ(gfx_pixmap_read_pixel(pix, 0, 0), 0xFFFF0000u);
  EXPECT_EQ(gfx_pixmap_read_pixel(pix, 1, 0), 0x8000FF00u);
  EXPECT_EQ(gfx_pixmap_read_pixel(pix, 1, 1), 0x20FFFFFFu);
  // Reads outside give 0 on each side, including at INT32_MIN and INT32_MAX.
  for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {2, 0}, {0, 2}, {INT32_MIN, INT32_MAX}})
    EXPECT_EQ(gfx_pixmap_read_pixel(pix, x, y), 0u) << x << "," << y;
  // A one-frame picture has no frame 1 and no frame -1 to lock.
  EXPECT_FALSE(gfx_lock_image(image, 1, 1, 0));
  EXPECT_FALSE(gfx_lock_image(image, -1, 1, 0));
  const Image jpeg = gfx_load_image(put("p.jpg", make_jpeg_bytes(2, 2, kQuad)), 0);
  // JPEG has no alpha, so its pixels read as opaque whatever alpha the source had.
  EXPECT_EQ(gfx_pixmap_read_pixel(gfx_lock_image(jpeg, 0, 1, 0), 0, 0) >> 24, 0xFFu);
}

struct CollideCase {
  const char* name;
  float ax, ay, bx, by;
  int expected;
};

TEST_F(PictureTest, CollideNeedsAPixelOpaqueInBoth) {
  const Image a = gfx_load_image(put("a.png", make_png_solid(4, 4, PngFormat::rgba, 0xFFFFFFFFu)), 0);
  const Image b = gfx_load_image(put("b.png", make_png_solid(4, 4, PngFormat::rgba, 0xFFFFFFFFu)), 0);
  // A 4x4 picture covers [x, x + 4): at 10 and 14 the two share no pixel. Positions round to the
  // nearest pixel, 13.5 up to 14 and 13.49 down to 13. At -3, a covers -3 to 0 and meets b's pixel
  // 0.
  const CollideCase cases[] = {
      {"same place", 10, 10, 10, 10, 1},
      {"one pixel overlap", 10, 10, 13, 13, 1},
      {"edges touch", 10, 10, 14, 10, 0},
      {"far apart", 0, 0, 100, 100, 0},
      {"3.5 snaps to 4, touching", 10, 10, 13.5f, 10, 0},
      {"3.49 snaps to 3, overlapping", 10, 10, 13.49f, 10, 1},
      {"negative places", -3, -3, 0, 0, 1},
  };
  for (const CollideCase& c : cases)
    EXPECT_EQ(gfx_images_collide(a, c.ax, c.ay, 0, b, c.bx, c.by, 0), c.expected) << c.name;
  EXPECT_EQ(gfx_images_collide(a, 0, 0, 1, b, 0, 0, 0), 0) << "frame out of range";
  // A null second picture collides with nothing.
  EXPECT_EQ(gfx_images_collide(a, 0, 0, 0, nullptr, 0, 0, 0), 0);
}

TEST_F(PictureTest, CollideAlphaThresholdIs128) {
  const Image solid = gfx_load_image(put("s.png", make_png_solid(2, 2, PngFormat::rgba, 0xFFFFFFFFu)), 0);
  // For the overlap test, alpha 0x7F counts as clear and 0x80 as opaque.
  const Image faint = gfx_load_image(put("f.png", make_png_solid(2, 2, PngFormat::rgba, 0x7FFFFFFFu)), 0);
  const Image half = gfx_load_image(put("h.png", make_png_solid(2, 2, PngFormat::rgba, 0x80FFFFFFu)), 0);
  EXPECT_EQ(gfx_images_collide(solid, 0, 0, 0, faint, 0, 0, 0), 0);
  EXPECT_EQ(gfx_images_collide(solid, 0, 0, 0, half, 0, 0, 0), 1);
}

TEST_F(PictureTest, CollideUsesHandlesAndOnlyOpaquePixelsOfTheFrame) {
  // A 3x3 ring: only the centre is transparent.
  std::vector<uint32_t> ring(9, 0xFFFFFFFFu);
  // Pixel 4, at (1,1), is the ring's transparent centre.
  ring[4] = 0;
  const Image probe = gfx_load_image(put("p.png", make_png_solid(1, 1, PngFormat::rgba, 0xFFFFFFFFu)), 0);
  const Image plain = gfx_load_image(put("r.png", make_png_bytes(3, 3, PngFormat::rgba, ring)), 0);
  gfx_set_auto_center_handle(1);
  const Image centred = gfx_load_image(put("r.png", make_png_bytes(3, 3, PngFormat::rgba, ring)), 0);
  gfx_set_auto_center_handle(0);
  // At (1,1) the probe meets only the clear centre; at (0,1) it meets the ring.
  EXPECT_EQ(gfx_images_collide(plain, 0, 0, 0, probe, 1, 1, 0), 0) << "the hole";
  EXPECT_EQ(gfx_images_collide(plain, 0, 0, 0, probe, 0, 1, 0), 1);
  // Handle (1.5, 1.5) at (1.5, 1.5): corner 0, the same place as the plain one.
  EXPECT_EQ(gfx_images_collide(centred, 1.5f, 1.5f, 0, probe, 1, 1, 0), 0);
  // Moved to x 2, the probe meets the ring's right column.
  EXPECT_EQ(gfx_images_collide(centred, 1.5f, 1.5f, 0, probe, 2, 1, 0), 1);
}

}  // namespace
