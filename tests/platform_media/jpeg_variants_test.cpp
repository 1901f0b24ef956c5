// JPEGs of inks, CMYK and YCCK, as image tools write them and as written
// from raw samples, all read as opaque RGB; a colour space of another
// component count stays refused.

#include <gtest/gtest.h>

#include <cstdio>  // jpeglib.h needs FILE and size_t first

#include <jpeglib.h>

#include <vector>

#include "media_fixture.h"
#include "platform/image.h"
#include "support/fixture_files.h"
#include "tools/encoders/encoders.h"

namespace {

using JpegVariantTest = HeadlessTest;

// CMYK JPEGs written by ImageMagick (YCCK, with Adobe's marker), by
// GraphicsMagick (CMYK, with it) and the latter with the marker stripped by
// exiftool, against ImageMagick's reading of each as sRGB
// (tests/fixtures/jpeg/README.md).
TEST_F(JpegVariantTest, CmykFromImageToolsReadsAsImageMagickReadsIt) {
  const std::pair<const char*, const char*> files[] = {
      {"jpeg/gradient_ycck_magick.jpg", "jpeg/gradient_ycck_magick.rgb"},
      {"jpeg/gradient_cmyk_gm.jpg", "jpeg/gradient_cmyk_gm.rgb"},
      {"jpeg/gradient_cmyk_bare.jpg", "jpeg/gradient_cmyk_gm.rgb"},
  };
  for (const auto& [name, reading] : files) {
    const std::string magick = fixture_bytes(reading);
    ASSERT_EQ(magick.size(), 256u * 3) << reading;
    const Image image = gfx_load_image(fixture_path(name), 0);
    ASSERT_TRUE(image) << name;
    EXPECT_EQ(gfx_image_width(image), 16) << name;
    const std::vector<uint32_t> pixels = image->FramePixels(0);
    ASSERT_EQ(pixels.size(), 256u) << name;
    for (size_t i = 0; i < pixels.size(); ++i) {
      const auto byte = [&](size_t at) { return static_cast<uint32_t>(static_cast<uint8_t>(magick[3 * i + at])); };
      const uint32_t theirs = 0xFF000000u | byte(0) << 16 | byte(1) << 8 | byte(2);
      EXPECT_EQ(pixels[i] >> 24, 0xFFu) << name << ", pixel " << i;
      EXPECT_TRUE(rgbNear(pixels[i], theirs, 2)) << name << ", pixel " << i;
    }
  }
}

struct JpegForm {
  const char* name;
  J_COLOR_SPACE space;
  int components;
  bool adobeMarker;
  bool progressive;
};

// The stored samples of four 16x16 blocks side by side, and ImageMagick's
// reading of each (an inverted CMYK sample set: C, M, Y, K).
constexpr uint8_t kSamples[4][4] = {{255, 255, 255, 255}, {200, 100, 30, 220}, {255, 0, 128, 128}, {40, 240, 160, 0}};
constexpr uint32_t kRead[4] = {0xFFFFFFFFu, 0xFFAC5619u, 0xFF800040u, 0xFF000000u};

// A 64x16 picture of the four blocks, of up to four components.
std::string write(const JpegForm& form) {
  std::vector<uint8_t> samples;
  for (size_t y = 0; y < 16; ++y)
    for (size_t x = 0; x < 64; ++x)
      for (int c = 0; c < form.components; ++c) samples.push_back(kSamples[x / 16][c]);
  return encode_jpeg_samples(64, 16, form.components, samples, form.space, form.adobeMarker, form.progressive);
}

TEST_F(JpegVariantTest, FourComponentsReadAsInvertedCmykAndOtherCountsAreRefused) {
  const JpegForm reads[] = {
      {"CMYK with Adobe's marker", JCS_CMYK, 4, true, false},
      {"CMYK without a marker", JCS_CMYK, 4, false, false},
      {"YCCK", JCS_YCCK, 4, true, false},
      {"progressive YCCK", JCS_YCCK, 4, true, true},
  };
  for (const JpegForm& form : reads) {
    const Image image = gfx_load_image(put("inks.jpg", write(form)), 0);
    ASSERT_TRUE(image) << form.name;
    const std::vector<uint32_t> pixels = image->FramePixels(0);
    ASSERT_EQ(pixels.size(), 64u * 16) << form.name;
    // Inside each block, clear of the chroma shared across its edges.
    for (size_t y = 4; y < 12; ++y)
      for (size_t x = 0; x < 64; ++x)
        if (x % 16 >= 4 && x % 16 < 12) {
          EXPECT_EQ(pixels[y * 64 + x] >> 24, 0xFFu) << form.name << " at " << x << "," << y;
          EXPECT_TRUE(rgbNear(pixels[y * 64 + x], kRead[x / 16], 2)) << form.name << " at " << x << "," << y;
        }
  }
  // libjpeg names the colour space of two components unknown, as of five to ten.
  EXPECT_FALSE(gfx_load_image(put("other.jpg", write({"two components", JCS_UNKNOWN, 2, false, false})), 0));
}

}  // namespace
