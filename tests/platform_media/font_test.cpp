// Fonts: the stub font's fixed metrics, FreeType fonts from a file, widths
// equal to what is drawn, missing glyphs and broken font files.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

#include "media_fixture.h"
#include "platform/font.h"
#include "platform/gfx.h"
#include "platform/log.h"
#include "platform/text.h"
#include "support/fixture_files.h"

namespace {

// A system font path; if it cannot be opened, the ifstream yields no bytes and fontFile writes an
// empty font.ttf.
const char* kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class FontTest : public HeadlessTest {
protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    ASSERT_EQ(gfx_open_display(200, 60, 0, 60, 0), 1);
    gfx_clear_screen();
  }
  // The font is copied into the test folder so a test can later overwrite that copy without
  // touching the system file.
  std::string fontFile() {
    std::ifstream in(kSystemFont, std::ios::binary);
    return put("font.ttf", std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
  }
  // Columns [first, last] holding a lit pixel, (-1, -1) when none.
  std::pair<int, int> litColumns() {
    // The scan goes column by column and leaves a column at its first lit pixel; the hard-coded
    // 200 x 60 must match the display opened in SetUp.
    const std::vector<uint32_t> fb = gfx_read_framebuffer();
    int first = -1, last = -1;
    for (int x = 0; x < 200; ++x)
      for (int y = 0; y < 60; ++y)
        if ((fb[static_cast<size_t>(y) * 200 + x] & 0xFFFFFF) != 0) {
          if (first < 0) first = x;
          last = x;
          break;
        }
    return {first, last};
  }
};

// Worked: 'A' is code 65 and 65 % 3 = 2, so its advance is 14; 'B' is 66 with remainder 0, so 'AB'
// is 14 + 12. A space is 6, control characters count 0, and the ascender at size 24 is 18.
TEST_F(FontTest, StubFontHasFixedAdvances) {
  gfx_set_image_font(gfx_stub_font(24));
  EXPECT_EQ(gfx_text_width("A"), 12 + 65 % 3);
  EXPECT_EQ(gfx_text_width("AB"), 14 + 12);
  EXPECT_EQ(gfx_text_width(" "), 6);
  EXPECT_EQ(gfx_text_width(std::string("\x01\t", 2)), 0) << "control characters are missing";
  EXPECT_EQ(gfx_text_width(""), 0);
  EXPECT_EQ(gfx_font_ascender(gfx_image_font()), 18);
}

TEST_F(FontTest, StubGlyphsAreBoxesFromTopQuarterToBaseline) {
  gfx_set_image_font(gfx_stub_font(24));
  gfx_draw_text("A", 10, 5);
  // Box 13 wide (advance 14 - 1), rows 5 + 6 .. 5 + 18 - 1.
  EXPECT_EQ(headless_read_pixel(10, 11), 0xFFFFFFFFu);
  EXPECT_EQ(headless_read_pixel(22, 22), 0xFFFFFFFFu);
  // Column 23 = 10 + 13 is the first past the box, row 10 is just above it and row 23 is the
  // baseline itself.
  EXPECT_EQ(headless_read_pixel(23, 15), 0xFF000000u);
  EXPECT_EQ(headless_read_pixel(10, 10), 0xFF000000u);
  EXPECT_EQ(headless_read_pixel(10, 23), 0xFF000000u);
}

TEST_F(FontTest, TextIsTintedByColourAndAlpha) {
  gfx_set_image_font(gfx_stub_font(24));
  gfx_set_color(255, 255, 0);
  gfx_set_alpha(0.5f);
  gfx_draw_text("W", 0, 0);
  // Yellow at half alpha over black gives about 0x80 in red and green and 0 in blue.
  EXPECT_TRUE(rgbNear(headless_read_pixel(2, 10), 0xFF808000u));
}

TEST_F(FontTest, WithoutAFontNothingIsDrawnAndWidthIsZero) {
  // With no font the width is 0, and the draw is still logged with its text but drawn false.
  gfx_set_image_font(nullptr);
  EXPECT_EQ(gfx_text_width("Hallo"), 0);
  gfx_draw_text("Hallo", 10, 10);
  EXPECT_EQ(litColumns().first, -1);
  ASSERT_EQ(headless_pending_draws().size(), 1u);
  EXPECT_FALSE(headless_pending_draws()[0].drawn);
  EXPECT_EQ(headless_pending_draws()[0].text, "Hallo");
}

TEST_F(FontTest, FreeTypeFontWidthIsTheSumOfTheDrawnAdvances) {
  const Font font = gfx_load_image_font(fontFile(), 24, 1);
  ASSERT_TRUE(font);
  gfx_set_image_font(font);
  const std::string text = "Hallo Welt";
  int sum = 0;
  for (char c : text) sum += gfx_text_width(std::string(1, c));
  // Widths add up character by character, so no pair adjustment enters the total. The first lit
  // column may sit up to 3 pixels right of x 20, and the last lies inside the summed advance but
  // within 5 pixels of its end.
  EXPECT_EQ(gfx_text_width(text), sum);
  EXPECT_GT(sum, 60);
  gfx_draw_text(text, 20, 10);
  const auto [first, last] = litColumns();
  ASSERT_GE(first, 20);
  EXPECT_LE(first, 23);
  EXPECT_LT(last, 20 + sum);
  EXPECT_GE(last, 20 + sum - 5);
}

TEST_F(FontTest, SizesScaleTheMetrics) {
  const Font small = gfx_load_image_font(fontFile(), 24, 5);
  const Font large = gfx_load_image_font(fontFile(), 48, 1);
  ASSERT_TRUE(small && large);
  gfx_set_image_font(small);
  const int w24 = gfx_text_width("Glimmer");
  gfx_set_image_font(large);
  const int w48 = gfx_text_width("Glimmer");
  // Doubling the size doubles the width within 4 pixels and raises the ascender.
  EXPECT_NEAR(w48, 2 * w24, 4);
  EXPECT_GT(gfx_font_ascender(large), gfx_font_ascender(small));
  EXPECT_EQ(gfx_font_size(large), 48);
}

TEST_F(FontTest, MissingGlyphAdvancesZeroAndDrawsNothing) {
  gfx_set_image_font(gfx_load_image_font(fontFile(), 24, 1));
  ASSERT_TRUE(gfx_image_font());
  const std::string privateUse = "\xEE\x80\x80";  // U+E000
  EXPECT_EQ(gfx_text_width(privateUse), 0);
  // U+E000 has no glyph here, so it adds nothing between 'a' and 'b'.
  EXPECT_EQ(gfx_text_width("a" + privateUse + "b"), gfx_text_width("ab"));
  gfx_draw_text(privateUse, 10, 10);
  EXPECT_EQ(litColumns().first, -1);
}

TEST_F(FontTest, DrawLogNamesFontAndText) {
  const std::string path = fontFile();
  gfx_set_image_font(gfx_load_image_font(path, 32, 5));
  gfx_draw_text("Neues Spiel", 640, 300);
  ASSERT_EQ(headless_pending_draws().size(), 1u);
  const DrawCall& c = headless_pending_draws()[0];
  EXPECT_EQ(c.kind, DrawKind::Text);
  EXPECT_TRUE(c.drawn);
  // The log names a font by its path and size joined with '@', and w holds the measured width.
  EXPECT_EQ(c.font, path + "@32");
  EXPECT_EQ(c.text, "Neues Spiel");
  EXPECT_EQ(c.w, static_cast<float>(gfx_text_width("Neues Spiel")));
  EXPECT_EQ(c.x, 640.0f);
}

TEST_F(FontTest, SizesOfOneFileShareItsBytesOnlyWhileAFontOfItLives) {
  const std::string path = fontFile();
  Font small = gfx_load_image_font(path, 24, 1);
  Font large = gfx_load_image_font(path, 48, 1);
  ASSERT_TRUE(small && large);
  gfx_set_image_font(large);
  EXPECT_GT(gfx_text_width("Spiel"), 0);
  gfx_set_image_font(nullptr);
  // Dropping the current font and both handles releases the shared bytes; the file is overwritten
  // next, so the load must read it again and fail.
  small = nullptr;
  large = nullptr;
  // Nothing of the first file is kept: the replaced file is read anew.
  put("font.ttf", "OTTO no font any more");
  EXPECT_FALSE(gfx_load_image_font(path, 24, 1));
}

TEST_F(FontTest, APreloadedFontFileIsTakenByItsLoad) {
  const std::string path = fontFile();
  const std::string missing = dir.file("missing.otf");
  gfx_preload_font(path);
  gfx_preload_font(missing);
  EXPECT_FALSE(gfx_load_image_font(dir.file("other.otf"), 24, 1)) << "a load waits for the preloads";
  put("font.ttf", "OTTO no font any more");
  std::vector<std::string> lines;
  io_set_print_capture([&](const std::string& line) { lines.push_back(line); });
  // This load takes the bytes the preload read before the overwrite, while the missing file is
  // logged only now, when it is loaded.
  const Font font = gfx_load_image_font(path, 24, 1);
  EXPECT_FALSE(gfx_load_image_font(missing, 24, 1));
  io_set_print_capture(nullptr);
  ASSERT_TRUE(font) << "the bytes read before the file changed";
  gfx_set_image_font(font);
  EXPECT_GT(gfx_text_width("Spiel"), 0);
  gfx_set_image_font(nullptr);
  EXPECT_EQ(lines, std::vector<std::string>{"font not loaded: " + missing});
}

TEST_F(FontTest, BrokenOrMissingFontFilesGiveNoFontAndAreLoggedOnce) {
  std::vector<std::string> lines;
  io_set_print_capture([&](const std::string& line) { lines.push_back(line); });
  const std::string garbage = put("garbage.otf", "OTTO this is not a font at all");
  const std::string empty = put("empty.otf", "");
  // The second garbage load adds no line, so five failing loads give four lines, the garbage
  // file's first.
  EXPECT_FALSE(gfx_load_image_font(garbage, 24, 1));
  EXPECT_FALSE(gfx_load_image_font(garbage, 24, 1));
  EXPECT_FALSE(gfx_load_image_font(empty, 24, 1));
  EXPECT_FALSE(gfx_load_image_font(dir.file("missing.otf"), 24, 1));
  EXPECT_FALSE(gfx_load_image_font(fontFile(), 0, 1)) << "no size";
  io_set_print_capture(nullptr);
  EXPECT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "font not loaded: " + garbage);
}

// Between tests, what loads keep is forgotten: fonts load as when the
// program starts.
TEST_F(FontTest, AfterMediaForgetLoadsFontsLoadAsAtTheStart) {
  const std::string held = fontFile();
  const std::string preloaded = put("preloaded.ttf", dir.read("font.ttf"));
  const std::string missing = dir.file("missing.otf");
  std::vector<std::string> lines;
  io_set_print_capture([&](const std::string& line) { lines.push_back(line); });
  const Font first = gfx_load_image_font(held, 24, 1);
  EXPECT_TRUE(first);
  EXPECT_FALSE(gfx_load_image_font(missing, 24, 1));
  EXPECT_FALSE(gfx_load_image_font(missing, 24, 1));
  gfx_preload_font(preloaded);
  // media_forget_loads drops the kept bytes, the preloads and the record of logged files: the held
  // font no longer lends its bytes, and missing is logged a second time.
  media_forget_loads();
  put("font.ttf", "OTTO no font any more");
  put("preloaded.ttf", "OTTO no font any more");
  EXPECT_FALSE(gfx_load_image_font(held, 24, 1)) << "not the bytes of the font held";
  EXPECT_FALSE(gfx_load_image_font(preloaded, 24, 1)) << "not the bytes of the preload";
  EXPECT_FALSE(gfx_load_image_font(missing, 24, 1));
  io_set_print_capture(nullptr);
  // One line for missing before the reset, then one for each of the three loads after it.
  EXPECT_EQ(lines, (std::vector<std::string>{"font not loaded: " + missing, "font not loaded: " + held,
                                             "font not loaded: " + preloaded, "font not loaded: " + missing}));
}

TEST_F(FontTest, TextWithoutADisplayOrAtNoPlaceIsLoggedAsNotDrawn) {
  gfx_set_image_font(gfx_stub_font(24));
  // A NaN x and a closed display are each logged as not drawn, while measuring still works.
  gfx_draw_text("A", NAN, 0);
  gfx_close_display();
  gfx_draw_text("A", 0, 0);
  ASSERT_EQ(headless_pending_draws().size(), 2u);
  EXPECT_FALSE(headless_pending_draws()[0].drawn);
  EXPECT_FALSE(headless_pending_draws()[1].drawn);
  EXPECT_EQ(gfx_text_width("A"), 14) << "measuring needs no display";
}

TEST_F(FontTest, FontsStayUsableAcrossADisplayReopen) {
  gfx_set_image_font(gfx_stub_font(24));
  gfx_draw_text("A", 0, 0);
  ASSERT_EQ(gfx_open_display(200, 60, 32, 60, 0), 1);
  gfx_clear_screen();
  gfx_draw_text("A", 0, 0);
  // Pixel (1, 10) lies in the stub box of 'A', rows 6..17, on the new display.
  EXPECT_EQ(headless_read_pixel(1, 10), 0xFFFFFFFFu);
}

// A damaged font whose "H" spans some 20000 x 24000 pixels at 23 px: that
// glyph draws nothing (logged once) and keeps its advance.
TEST_F(FontTest, HugeGlyphDrawsNothing) {
  std::vector<std::string> printed;
  io_set_print_capture([&](const std::string& line) { printed.push_back(line); });
  const Font font = gfx_load_image_font(put("huge.ttf", fixture_bytes("damaged/font_huge_glyph.ttf")), 23, 0);
  ASSERT_TRUE(font);
  gfx_set_image_font(font);
  // The huge glyph still has a positive advance.
  EXPECT_GT(gfx_text_width("H"), 0);
  gfx_draw_text("HH", 10, 10);
  gfx_draw_text("H", 10, 10);
  EXPECT_EQ(litColumns().first, -1);
  io_set_print_capture(nullptr);
  ASSERT_EQ(printed.size(), 1u);
  // Three H draws produce one line, naming file, size and code point 72.
  EXPECT_EQ(printed[0], "font glyph too large, drawn as nothing: " + dir.file("huge.ttf") + "@23 code point 72");
  gfx_set_image_font(nullptr);
}

// Large glyphs of many characters overflow the glyph cache, which starts
// afresh: text measures and draws as before.
TEST_F(FontTest, GlyphsStayRightAfterTheCacheIsEmptied) {
  gfx_set_image_font(gfx_load_image_font(fontFile(), 400, 1));
  ASSERT_TRUE(gfx_image_font());
  const int before = gfx_text_width("W");
  std::string many;
  // Four hundred code points from 'A' upward at size 400 fill the glyph cache until it starts
  // afresh; 'W' must still measure as before.
  for (char32_t cp = 0x41; cp < 0x41 + 400; ++cp) txt_append_code_point(many, cp);
  EXPECT_GT(gfx_text_width(many), 0);
  EXPECT_EQ(gfx_text_width("W"), before);
  gfx_draw_text("W", 0, static_cast<float>(60 - gfx_font_ascender(gfx_image_font())));  // its feet on screen
  EXPECT_NE(litColumns().first, -1);
}

}  // namespace
