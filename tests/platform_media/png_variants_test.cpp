// PNG forms the shared writer does not make: palette with transparency,
// 16 bits per channel, and interlacing; all decode to 8-bit straight ARGB.

#include <gtest/gtest.h>

#include <png.h>

#include "media_fixture.h"
#include "platform/image.h"

namespace {

// One PNG layout to write: colorType and depth go straight into the IHDR header, and interlaced
// picks Adam7 over no interlacing.
struct PngForm {
  const char* name;
  int colorType;
  int depth;
  bool interlaced;
};

// libpng write callback: the io pointer is the std::string given to png_set_write_fn, so each
// chunk libpng emits is appended to it in order.
void append(png_structp png, png_bytep data, png_size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

// A 3x2 picture: red, green, blue / transparent, white, half-transparent grey
// (the palette form marks index 3 transparent and index 5 half).
std::string write(const PngForm& form, png_color first = {255, 0, 0}) {
  std::string out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng longjmps back here on a write error; the empty string returned makes the caller's
  // ASSERT_FALSE(bytes.empty()) fail for that form.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return {};
  }
  png_set_write_fn(png, &out, append, nullptr);
  png_set_IHDR(png, info, 3, 2, form.depth, form.colorType,
               form.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  const png_color palette[6] = {first, {0, 255, 0}, {0, 0, 255}, {9, 9, 9}, {255, 255, 255}, {128, 128, 128}};
  const png_byte alpha[6] = {255, 255, 255, 0, 255, 128};
  if (form.colorType == PNG_COLOR_TYPE_PALETTE) {
    png_set_PLTE(png, info, palette, 6);
    png_set_tRNS(png, info, alpha, 6, nullptr);
  }
  png_write_info(png, info);
  // Palette rows hold one index byte per pixel; the RGBA forms hold four channels.
  const int channels = form.colorType == PNG_COLOR_TYPE_PALETTE ? 1 : 4;
  const int bytes = form.depth / 8;
  // Row size is 3 pixels times channels times bytes: 16-bit RGBA gives 3*4*2 = 24 bytes, and
  // palette gives 3.
  std::vector<std::vector<png_byte>> rows(2, std::vector<png_byte>(3 * channels * bytes));
  for (int i = 0; i < 6; ++i) {
    // Pixel i lies in row i/3 at column i%3, so pixel 4 (white) is row 1, column 1.
    auto& row = rows[i / 3];
    const int x = i % 3;
    if (channels == 1) {
      // The index equals the pixel number, so pixel 3 picks index 3, which tRNS made fully
      // transparent.
      row[x] = static_cast<png_byte>(i);
      continue;
    }
    const png_byte rgba[4] = {palette[i].red, palette[i].green, palette[i].blue, alpha[i]};
    for (int c = 0; c < 4; ++c)
      for (int b = 0; b < bytes; ++b) row[(x * 4 + c) * bytes + b] = rgba[c];  // 16 bits: the byte twice
  }
  std::vector<png_bytep> pointers = {rows[0].data(), rows[1].data()};
  png_write_image(png, pointers.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

using PngVariantTest = HeadlessTest;

TEST_F(PngVariantTest, DecodeToTheSamePixels) {
  // Straight ARGB puts alpha in the top byte and keeps the colour under zero alpha, so the
  // transparent pixel stays 0x00090909 rather than 0.
  const std::vector<uint32_t> expected = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu,
                                          0x00090909u, 0xFFFFFFFFu, 0x80808080u};
  const PngForm forms[] = {
      {"palette with transparency", PNG_COLOR_TYPE_PALETTE, 8, false},
      {"16-bit RGBA", PNG_COLOR_TYPE_RGB_ALPHA, 16, false},
      {"interlaced RGBA", PNG_COLOR_TYPE_RGB_ALPHA, 8, true},
      {"interlaced 16-bit RGBA", PNG_COLOR_TYPE_RGB_ALPHA, 16, true},
  };
  for (const PngForm& form : forms) {
    const std::string bytes = write(form);
    ASSERT_FALSE(bytes.empty()) << form.name;
    const Image image = gfx_load_image(put("v.png", bytes), -1);
    ASSERT_TRUE(image) << form.name;
    EXPECT_EQ(image->FramePixels(0), expected) << form.name;
  }
}

TEST_F(PngVariantTest, PaletteWithTransparencyKeepsItsOpaqueBlackUnderTheMask) {
  // The first colour is black, so palette index 0 is opaque black, which must not be mistaken for
  // the transparent entry.
  const std::string bytes = write({"palette", PNG_COLOR_TYPE_PALETTE, 8, false}, {0, 0, 0});
  const Image image = gfx_load_image(put("p.png", bytes), -1);
  ASSERT_TRUE(image);
  EXPECT_EQ(gfx_pixmap_read_pixel(gfx_lock_image(image, 0, 1, 0), 0, 0), 0xFF000000u);
}

}  // namespace
