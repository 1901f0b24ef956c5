// Drawing through the headless renderer: positions and snapping, handles,
// frames, colour, alpha and blends, rectangles, the state rules and the log.

#include <gtest/gtest.h>

#include <cmath>

#include "media_fixture.h"
#include "platform/gfx.h"
#include "platform/image.h"
#include "platform/media/media_backend.h"
#include "support/png_writer.h"

namespace {

// Each test starts with a 64 x 48 display cleared to opaque black, so any pixel with non-zero RGB
// was drawn by the test.
class DrawTest : public HeadlessTest {
protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    ASSERT_EQ(gfx_open_display(64, 48, 0, 60, 0), 1);
    gfx_clear_screen();
  }
  // The running serial gives every solid its own file name, so no two solids share a path.
  Image solid(int w, int h, uint32_t argb, int flags = 0) {
    return gfx_load_image(put("solid" + std::to_string(serial_++) + ".png", make_png_solid(w, h, PngFormat::rgba, argb)),
                          flags);
  }
  // The left-most and top-most lit pixel of the frame (-1 when none).
  std::pair<int, int> litCorner() {
    // Alpha is masked off because cleared pixels are 0xFF000000. The smallest x and smallest y are
    // tracked apart, so the pair can come from two different pixels and gives the bounding corner
    // of the lit area.
    const std::vector<uint32_t> fb = gfx_read_framebuffer();
    int minX = -1, minY = -1;
    for (int y = 0; y < gfx_display_height(); ++y)
      for (int x = 0; x < gfx_display_width(); ++x)
        if ((fb[static_cast<size_t>(y) * gfx_display_width() + x] & 0xFFFFFF) != 0) {
          if (minX < 0 || x < minX) minX = x;
          if (minY < 0 || y < minY) minY = y;
        }
    return {minX, minY};
  }
  int serial_ = 0;
};

TEST_F(DrawTest, StartStateIsWhiteOpaqueAlphaBlendUnrotatedUnscaled) {
  const GfxState& s = gfx_state();
  EXPECT_EQ(s.r, 255);
  EXPECT_EQ(s.g, 255);
  EXPECT_EQ(s.b, 255);
  EXPECT_EQ(s.alpha, 1.0f);
  EXPECT_EQ(s.blend, kBlendAlpha);
  EXPECT_EQ(s.rotation, 0.0f);
  EXPECT_EQ(s.scaleX, 1.0f);
  EXPECT_EQ(s.scaleY, 1.0f);
}

struct AlphaCase {
  float given;
  float stored;
  int alpha8;
};

TEST_F(DrawTest, AlphaIsClampedAndQuantisedWithRounding) {
  const AlphaCase cases[] = {
      {0.7f, 0.7f, 178}, {1.025f, 1.0f, 255}, {-0.1f, 0.0f, 0}, {0.5f, 0.5f, 128},
      {0.001f, 0.001f, 0}, {0.998f, 0.998f, 254}, {NAN, 0.0f, 0}, {INFINITY, 1.0f, 255},
  };
  for (const AlphaCase& c : cases) {
    gfx_set_alpha(c.given);
    EXPECT_EQ(gfx_state().alpha, c.stored) << c.given;
    EXPECT_EQ(gfx_alpha8(), c.alpha8) << c.given;
  }
}

// Each channel is clamped to 0..255; blend 4 is kept and any other value, 7 here, is stored as 3.
TEST_F(DrawTest, ColourIsClampedAndBlendOtherThan4Acts3) {
  gfx_set_color(300, -5, 127);
  EXPECT_EQ(gfx_state().r, 255);
  EXPECT_EQ(gfx_state().g, 0);
  EXPECT_EQ(gfx_state().b, 127);
  gfx_set_blend(4);
  EXPECT_EQ(gfx_state().blend, 4);
  gfx_set_blend(7);
  EXPECT_EQ(gfx_state().blend, 3);
}

// A 4 x 3 image at (10, 20) covers columns 10..13 and rows 20..22; the reads one past each edge
// stay black.
TEST_F(DrawTest, ImageLandsAtItsPositionWithExactPixels) {
  const Image red = solid(4, 3, 0xFFFF0000u);
  gfx_draw_image(red, 10, 20, 0);
  EXPECT_EQ(headless_read_pixel(10, 20), 0xFFFF0000u);
  EXPECT_EQ(headless_read_pixel(13, 22), 0xFFFF0000u);
  EXPECT_EQ(headless_read_pixel(14, 22), 0xFF000000u);
  EXPECT_EQ(headless_read_pixel(13, 23), 0xFF000000u);
  EXPECT_EQ(headless_read_pixel(9, 20), 0xFF000000u);
}

struct SnapCase {
  float x;
  int left;
};

// Worked: 10.49 + 0.5 floors to 10, 10.5 + 0.5 to 11, -0.5 + 0.5 to 0 and 62.5 + 0.5 to 63, the
// last column of the 64 wide display.
TEST_F(DrawTest, UnrotatedDrawsSnapToFloorOfValuePlusHalf) {
  const Image dot = solid(1, 1, 0xFFFFFFFFu);
  const SnapCase cases[] = {{10.0f, 10}, {10.49f, 10}, {10.5f, 11}, {10.51f, 11}, {-0.5f, 0}, {62.5f, 63}};
  for (const SnapCase& c : cases) {
    gfx_clear_screen();
    gfx_draw_image(dot, c.x, 5.0f, 0);
    EXPECT_EQ(litCorner().first, c.left) << c.x;
  }
}

// Auto centring is on only while this image loads, so the handle is fixed at load time; 5 / 2
// truncates to 2, and the draw at (22, 12) must put the top-left lit pixel at (20, 10).
TEST_F(DrawTest, CentredOddPictureAtCornerPlusHalfWidthLandsOnTheCorner) {
  gfx_set_auto_center_handle(1);
  const Image ring = solid(5, 5, 0xFFFFFFFFu);
  gfx_set_auto_center_handle(0);
  gfx_draw_image(ring, 20 + 5 / 2, 10 + 5 / 2, 0);  // the layout's corner + w / 2, truncated
  EXPECT_EQ(litCorner(), std::make_pair(20, 10));
}

// The strip has two 1 x 1 cells, red then blue, so frame 1 is blue. Frames 2 and -1 lie outside
// the two cells: both are still logged, with drawn false, and nothing is lit.
TEST_F(DrawTest, FramesOutsideTheStripDrawNothing) {
  const std::vector<uint32_t> twoCells = {0xFFFF0000u, 0xFF0000FFu};
  const Image strip = gfx_load_anim_image(put("s.png", make_png_bytes(2, 1, PngFormat::rgba, twoCells)), 1, 1, 0, 2, 0);
  gfx_draw_image(strip, 3, 3, 1);
  EXPECT_EQ(headless_read_pixel(3, 3), 0xFF0000FFu);
  gfx_clear_screen();
  gfx_draw_image(strip, 3, 3, 2);
  gfx_draw_image(strip, 3, 3, -1);
  EXPECT_EQ(litCorner().first, -1);
  const auto& log = headless_pending_draws();
  ASSERT_EQ(log.size(), 3u);
  EXPECT_TRUE(log[0].drawn);
  EXPECT_FALSE(log[1].drawn);
  EXPECT_FALSE(log[2].drawn);
}

TEST_F(DrawTest, ColourModulatesThePicture) {
  const Image grey = solid(2, 2, 0xFFFFFFFFu);
  gfx_set_color(255, 255, 0);
  gfx_draw_image(grey, 0, 0, 0);
  EXPECT_TRUE(rgbNear(headless_read_pixel(0, 0), 0xFFFFFF00u));
}

TEST_F(DrawTest, AlphaBlendMixesWithTheBackground) {
  // Background: the whole screen in blue 200 at full alpha before the half-alpha red goes on top.
  gfx_set_color(0, 0, 200);
  gfx_draw_rect(0, 0, 64, 48);
  gfx_set_color(255, 255, 255);
  gfx_set_alpha(0.5f);
  gfx_set_blend(3);
  gfx_draw_image(solid(2, 2, 0xFFFF0000u), 0, 0, 0);
  // 255 * 0.5 + 0 * 0.5, 0, 0 * 0.5 + 200 * 0.5
  EXPECT_TRUE(rgbNear(headless_read_pixel(0, 0), 0xFF800064u));
}

TEST_F(DrawTest, TexelAlphaAndStateAlphaMultiply) {
  gfx_set_alpha(0.5f);
  gfx_draw_image(solid(2, 2, 0x80FFFFFFu), 0, 0, 0);  // 0.5 * 0.5 of white over black
  EXPECT_TRUE(rgbNear(headless_read_pixel(0, 0), 0xFF404040u));
}

TEST_F(DrawTest, LightBlendAddsToTheBackground) {
  gfx_set_color(100, 100, 100);
  gfx_draw_rect(0, 0, 64, 48);
  gfx_set_color(255, 255, 255);
  gfx_set_blend(4);
  gfx_set_alpha(0.5f);
  gfx_draw_image(solid(2, 2, 0xFF80FF00u), 0, 0, 0);
  // 100 + 128 * 0.5, min(255, 100 + 255 * 0.5), 100 + 0
  EXPECT_TRUE(rgbNear(headless_read_pixel(0, 0), 0xFFA4E364u));
  // At full alpha white adds 255 to every channel, and each sum is clamped at 255, so the pixel
  // becomes pure white.
  gfx_set_alpha(1.0f);
  gfx_draw_image(solid(2, 2, 0xFFFFFFFFu), 0, 0, 0);
  EXPECT_EQ(headless_read_pixel(0, 0), 0xFFFFFFFFu) << "saturates";
}

// Rect edges snap like images: 2.4 to 2, 2.4 + 4 = 6.4 to 6, 3.6 to 4 and 3.6 + 2 = 5.6 to 6.
// Half-alpha white over black gives about 0x80 per channel.
TEST_F(DrawTest, RectUsesColourAlphaAndBlend) {
  gfx_set_color(255, 255, 255);
  gfx_set_alpha(0.5f);
  gfx_draw_rect(2.4f, 3.6f, 4.0f, 2.0f);  // edges 2 .. 6, 4 .. 6
  EXPECT_TRUE(rgbNear(headless_read_pixel(2, 4), 0xFF808080u));
  EXPECT_TRUE(rgbNear(headless_read_pixel(5, 5), 0xFF808080u));
  EXPECT_EQ(headless_read_pixel(6, 5), 0xFF000000u);
  EXPECT_EQ(headless_read_pixel(2, 3), 0xFF000000u);
  gfx_set_blend(4);
  // With blend 4 the one-pixel rect adds half white to the 0x80 already there, reaching about
  // 0xFF.
  gfx_draw_rect(2, 4, 1, 1);
  EXPECT_TRUE(rgbNear(headless_read_pixel(2, 4), 0xFFFFFFFFu));
}

// Zero width, negative width and a NaN x each light nothing, and every logged call has drawn
// false.
TEST_F(DrawTest, EmptyAndUndefinedRectsDrawNothing) {
  gfx_draw_rect(5, 5, 0, 10);
  gfx_draw_rect(5, 5, -3, 10);
  gfx_draw_rect(NAN, 5, 3, 3);
  EXPECT_EQ(litCorner().first, -1);
  for (const DrawCall& c : headless_pending_draws()) EXPECT_FALSE(c.drawn);
}

// The centred handle of the 4 x 1 image is 2 pixels in, so at x 12 it covers 10..13 whichever way
// it faces; mirroring moves the red left pixel to column 13.
TEST_F(DrawTest, MirroredDrawFlipsAboutTheCentredHandle) {
  const std::vector<uint32_t> leftRed = {0xFFFF0000u, 0xFF0000FFu, 0xFF0000FFu, 0xFF0000FFu};
  gfx_set_auto_center_handle(1);
  const Image image = gfx_load_image(put("m.png", make_png_bytes(4, 1, PngFormat::rgba, leftRed)), 0);
  gfx_set_auto_center_handle(0);
  gfx_set_scale(-1, 1);
  gfx_draw_image(image, 12, 10, 0);  // occupies 10 .. 13 either way
  EXPECT_EQ(headless_read_pixel(13, 10), 0xFFFF0000u);
  EXPECT_EQ(headless_read_pixel(10, 10), 0xFF0000FFu);
  EXPECT_EQ(headless_read_pixel(9, 10), 0xFF000000u);
  EXPECT_EQ(headless_read_pixel(14, 10), 0xFF000000u);
}

TEST_F(DrawTest, ScaleAndRotationTurnAboutTheHandle) {
  const Image bar = solid(4, 2, 0xFFFFFFFFu);  // handle (0, 0)
  // Scale 2 makes the 4 x 2 bar 8 x 4 from the handle at (10, 10): columns 10..17, rows 10..13.
  gfx_set_scale(2, 2);
  gfx_draw_image(bar, 10, 10, 0);
  EXPECT_EQ(headless_read_pixel(10, 10), 0xFFFFFFFFu);
  EXPECT_EQ(headless_read_pixel(17, 13), 0xFFFFFFFFu);
  EXPECT_EQ(headless_read_pixel(18, 13), 0xFF000000u);
  gfx_clear_screen();
  gfx_set_scale(1, 1);
  gfx_set_rotation(90);  // clockwise: the bar points down from the handle
  gfx_draw_image(bar, 30, 10, 0);
  // Turned 90 degrees, the bar's width runs down from y 10 and its height runs left of x 30, so
  // column 29 is lit and columns 31 and 32 are not.
  EXPECT_EQ(headless_read_pixel(29, 12), 0xFFFFFFFFu);
  EXPECT_EQ(headless_read_pixel(31, 12), 0xFF000000u);
  EXPECT_EQ(headless_read_pixel(32, 10), 0xFF000000u);
}

TEST_F(DrawTest, ZeroScaleDrawsNothing) {
  gfx_set_scale(0, 1);
  gfx_draw_image(solid(4, 4, 0xFFFFFFFFu), 10, 10, 0);
  EXPECT_EQ(litCorner().first, -1);
}

// Images and colour state outlive the display: after reopening at 32 x 32, red modulated by green
// gives 0 in every channel, and white brings the red back.
TEST_F(DrawTest, PicturesAndStateSurviveADisplayReopen) {
  const Image red = solid(2, 2, 0xFFFF0000u);
  gfx_draw_image(red, 0, 0, 0);  // makes a texture for the first renderer
  gfx_set_color(0, 255, 0);
  ASSERT_EQ(gfx_open_display(32, 32, 32, 60, 0), 1);
  gfx_clear_screen();
  gfx_draw_image(red, 1, 1, 0);
  EXPECT_EQ(gfx_state().g, 255);
  EXPECT_TRUE(rgbNear(headless_read_pixel(1, 1), 0xFF000000u)) << "red modulated by green";
  gfx_set_color(255, 255, 255);
  gfx_draw_image(red, 1, 1, 0);
  EXPECT_EQ(headless_read_pixel(1, 1), 0xFFFF0000u);
}

TEST_F(DrawTest, TexturesAreRemadeAfterTheRendererLostThem) {
  const Image red = solid(2, 2, 0xFFFF0000u);
  gfx_draw_image(red, 0, 0, 0);
  media_renderer_lost();  // as on a device reset
  gfx_clear_screen();
  gfx_draw_image(red, 0, 0, 0);
  EXPECT_EQ(headless_read_pixel(1, 1), 0xFFFF0000u);
}

TEST_F(DrawTest, DrawsWithoutADisplayAreLoggedButNotDrawn) {
  gfx_close_display();
  gfx_draw_image(solid(2, 2, 0xFFFFFFFFu), 1, 1, 0);
  gfx_draw_rect(0, 0, 2, 2);
  gfx_clear_screen();
  ASSERT_EQ(headless_pending_draws().size(), 2u);
  EXPECT_FALSE(headless_pending_draws()[0].drawn);
  EXPECT_FALSE(headless_pending_draws()[1].drawn);
}

// Draws wait in the pending log until a flip moves them to the frame log. The entry keeps the
// unsnapped x and y, the handle centred on the 6 x 4 image at (3, 2), and alpha8 178 from 0.7. A
// flip with no draws empties the frame log.
TEST_F(DrawTest, DrawLogRecordsTheResolvedStatePerFrame) {
  gfx_set_auto_center_handle(1);
  const Image image = gfx_load_image(put("logged.png", make_png_solid(6, 4, PngFormat::rgba, 0xFFFFFFFFu)), 0);
  gfx_set_auto_center_handle(0);
  gfx_set_color(1, 2, 3);
  gfx_set_alpha(0.7f);
  gfx_set_blend(4);
  gfx_set_rotation(30);
  gfx_set_scale(-1, 2);
  gfx_draw_image(image, 7.5f, 8.25f, 0);
  gfx_set_rotation(0);
  gfx_set_scale(1, 1);
  gfx_draw_rect(1, 2, 3, 4);
  ASSERT_EQ(headless_pending_draws().size(), 2u);
  EXPECT_TRUE(headless_frame_draws().empty());
  gfx_flip(-1);
  EXPECT_TRUE(headless_pending_draws().empty());
  const auto& log = headless_frame_draws();
  ASSERT_EQ(log.size(), 2u);
  const DrawCall& d = log[0];
  EXPECT_EQ(d.kind, DrawKind::Image);
  EXPECT_TRUE(d.drawn);
  EXPECT_EQ(d.image, dir.file("logged.png"));
  EXPECT_EQ(d.frame, 0);
  EXPECT_EQ(d.x, 7.5f);
  EXPECT_EQ(d.y, 8.25f);
  EXPECT_EQ(d.w, 6.0f);
  EXPECT_EQ(d.handleX, 3.0f);
  EXPECT_EQ(d.handleY, 2.0f);
  EXPECT_EQ(d.r, 1);
  EXPECT_EQ(d.g, 2);
  EXPECT_EQ(d.b, 3);
  EXPECT_EQ(d.alpha, 0.7f);
  EXPECT_EQ(d.alpha8, 178);
  EXPECT_EQ(d.blend, 4);
  EXPECT_EQ(d.rotation, 30.0f);
  EXPECT_EQ(d.scaleX, -1.0f);
  EXPECT_EQ(d.scaleY, 2.0f);
  EXPECT_EQ(log[1].kind, DrawKind::Rect);
  EXPECT_EQ(log[1].w, 3.0f);
  EXPECT_EQ(log[1].h, 4.0f);
  gfx_flip(-1);
  EXPECT_TRUE(headless_frame_draws().empty()) << "a frame without draws";
}

// The saved PNG reloads as 64 x 48; index 8 of row 0 is the first column past the 8 wide red rect.
// A path in a folder that does not exist returns false.
TEST_F(DrawTest, FramebufferCanBeSavedAsPng) {
  gfx_set_color(255, 0, 0);
  gfx_draw_rect(0, 0, 8, 8);
  const std::string path = dir.file("frame.png");
  ASSERT_TRUE(headless_save_png(path));
  const Image back = gfx_load_image(path, 0);
  ASSERT_TRUE(back);
  EXPECT_EQ(gfx_image_width(back), 64);
  EXPECT_EQ(gfx_image_height(back), 48);
  EXPECT_EQ(back->FramePixels(0)[0], 0xFFFF0000u);
  EXPECT_EQ(back->FramePixels(0)[8], 0xFF000000u);
  EXPECT_FALSE(headless_save_png(dir.file("no/such/folder/x.png")));
}

}  // namespace
