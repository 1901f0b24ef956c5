// A batch of pictures, decoded on several cores, loads as the same loads one
// after another: the same pictures, frames and handles, nothing where a load
// fails, and the debug lines in the batch's order.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "media_fixture.h"
#include "platform/image.h"
#include "platform/log.h"
#include "support/jpeg_writer.h"
#include "support/png_writer.h"

namespace {

using PictureBatchTest = HeadlessTest;

// Compares a batched load with the same request made alone: both null or neither, then address,
// size, each frame's pixels, filtering and handle. Frames is asserted equal before the frame loop,
// so the loop never asks for a frame the batched picture lacks.
void expectSame(const Image& batch, const Image& alone, const std::string& address) {
  ASSERT_EQ(batch == nullptr, alone == nullptr) << address;
  if (!alone) return;
  EXPECT_EQ(batch->Address(), alone->Address());
  EXPECT_EQ(batch->Width(), alone->Width()) << address;
  EXPECT_EQ(batch->Height(), alone->Height()) << address;
  ASSERT_EQ(batch->Frames(), alone->Frames()) << address;
  for (int32_t f = 0; f < alone->Frames(); ++f) EXPECT_EQ(batch->FramePixels(f), alone->FramePixels(f)) << address;
  EXPECT_EQ(batch->Filtered(), alone->Filtered()) << address;
  EXPECT_EQ(batch->HandleX(), alone->HandleX()) << address;
  EXPECT_EQ(batch->HandleY(), alone->HandleY()) << address;
}

// Replays one batch entry by itself: a strip entry goes through gfx_load_anim_image with its cell
// size, first cell and count, and any other entry through gfx_load_image with its flags.
Image loadAlone(const TImageLoad& l) {
  return l.strip ? gfx_load_anim_image(l.address, l.cellW, l.cellH, l.first, l.count, l.flags)
                 : gfx_load_image(l.address, l.flags);
}

TEST_F(PictureBatchTest, ABatchLoadsAsTheSameLoadsOneAfterAnother) {
  // The last pixel has alpha 0x80, which the RGBA file keeps and the RGB file cannot store, so the
  // two files decode differently.
  const std::vector<uint32_t> quad = {0xFFFF0000u, 0xFF000000u, 0xFF00FF00u, 0x80FFFFFFu};
  std::vector<uint32_t> cells(8 * 2);
  for (size_t i = 0; i < cells.size(); ++i) cells[i] = 0xFF000000u | static_cast<uint32_t>(i);
  const std::string rgba = put("rgba.png", make_png_bytes(2, 2, PngFormat::rgba, quad));
  const std::string rgb = put("rgb.png", make_png_bytes(2, 2, PngFormat::rgb, quad));
  const std::string jpeg = put("solid.jpg", make_jpeg_bytes(8, 8, std::vector<uint32_t>(64, 0xFF3080C0u)));
  const std::string strip = put("strip.png", make_png_bytes(8, 2, PngFormat::rgb, cells));
  // The first 40 bytes of a valid PNG: the file opens, but its decode fails.
  const std::string broken = put("broken.png", make_png_bytes(2, 2, PngFormat::rgba, quad).substr(0, 40));

  // Auto-centre stays on through the batch and through the solo reloads that check it, so both
  // sides of each comparison load under the same setting.
  gfx_set_auto_center_handle(1);
  std::vector<Image> into(60);
  std::vector<TImageLoad> loads;
  std::vector<std::string> failing;
  // The rounds repeat the same ten requests; only the missing and refused addresses are new each
  // round, so each of them fails once and prints once.
  for (int round = 0; round < 6; ++round) {
    const std::string missing = dir.file("missing" + std::to_string(round) + ".png");
    const std::string refused = dir.file("refused" + std::to_string(round) + ".png");
    const TImageLoad row[] = {
        {nullptr, rgba, kImageAutoFlags},
        {nullptr, rgb, kImageMasked},
        {nullptr, jpeg, 0},
        {nullptr, strip, kImageAutoFlags, true, 2, 2, 1, 3},
        {nullptr, strip, 0, true, 3, 2, 0, 4},
        {nullptr, missing, 0},
        {nullptr, broken, 0},
        {nullptr, refused, 0, true, 0, 2, 0, 1},
        {nullptr, rgba, 0},
        {nullptr, jpeg, kImageAutoFlags},
    };
    // Taken by copy so that its into can be set; loads.size() before the push is this entry's
    // slot, running from 0 to 59.
    for (TImageLoad l : row) {
      l.into = &into[loads.size()];
      loads.push_back(l);
    }
    failing.push_back(missing);
    // A failing address prints its line only at its first failure, so broken, which is in all six
    // rounds, is expected once.
    if (round == 0) failing.push_back(broken);
    failing.push_back(refused);
  }

  std::vector<std::string> lines;
  // Capture spans only the batch call, so the solo reloads below cannot add lines to the
  // comparison.
  io_set_print_capture([&](const std::string& line) { lines.push_back(line); });
  gfx_load_images(loads);
  io_set_print_capture(nullptr);
  std::vector<std::string> expected;
  for (const std::string& address : failing) expected.push_back("picture not loaded: " + address);
  EXPECT_EQ(lines, expected);

  for (const TImageLoad& l : loads) expectSame(*l.into, loadAlone(l), l.address);
  // into[0] is the 2x2 RGBA picture loaded with auto flags; centred, its handle is half its width,
  // 1.0.
  EXPECT_EQ(into[0]->HandleX(), 1.0f) << "the auto-centre setting of the call";
  gfx_set_auto_center_handle(0);
  // With auto-centre off again, a one-entry batch gives handle 0: the batch reads the setting at
  // each call, not from the previous one.
  std::vector<Image> plain(1);
  gfx_load_images({{&plain[0], rgba, 0}});
  ASSERT_TRUE(plain[0]);
  EXPECT_EQ(plain[0]->HandleX(), 0.0f);
  gfx_load_images({});
}

TEST_F(PictureBatchTest, AFileLoadedAgainUnchangedIsNotDecodedAgain) {
  // Black pixels in a picture without alpha: masking changes them.
  const std::vector<uint32_t> quad = {0xFF000000u, 0xFF102030u, 0xFF000000u, 0xFFFFFFFFu};
  const std::string rgb = put("label.png", make_png_bytes(2, 2, PngFormat::rgb, quad));
  const int64_t before = headless_pictures_decoded();
  const Image plain = gfx_load_image(rgb, 0);
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->FramePixels(0), quad);
  EXPECT_EQ(headless_pictures_decoded(), before + 1);

  std::vector<Image> into(2);
  gfx_set_auto_center_handle(1);
  // A batch with auto flags and a 1x1 strip of the same file, then a masked solo load: the flags,
  // cutting and handles differ, yet all three are made from the picture that plain keeps alive.
  gfx_load_images({{&into[0], rgb, kImageAutoFlags}, {&into[1], rgb, 0, true, 1, 1, 1, 2}});
  gfx_set_auto_center_handle(0);
  const Image masked = gfx_load_image(rgb, kImageMasked);
  EXPECT_EQ(headless_pictures_decoded(), before + 1) << "taken from the living picture";
  ASSERT_TRUE(into[0] && into[1] && masked);
  // Auto flags mask exact black to 0, alpha included, because the RGB file has no alpha; the
  // near-black 0xFF102030 stays.
  EXPECT_EQ(into[0]->FramePixels(0), (std::vector<uint32_t>{0u, 0xFF102030u, 0u, 0xFFFFFFFFu}));
  EXPECT_TRUE(into[0]->Filtered());
  EXPECT_EQ(into[0]->HandleX(), 1.0f);
  ASSERT_EQ(into[1]->Frames(), 2);
  // Cells of 1x1, first cell 1, count 2, cut left to right then top to bottom: frame 0 is pixel
  // (1,0), 0xFF102030, and frame 1 is pixel (0,1), 0xFF000000, left unmasked under flags 0.
  EXPECT_EQ(into[1]->FramePixels(0), std::vector<uint32_t>{0xFF102030u});
  EXPECT_EQ(into[1]->FramePixels(1), std::vector<uint32_t>{0xFF000000u});
  EXPECT_EQ(into[1]->HandleX(), 0.5f);
  EXPECT_EQ(masked->FramePixels(0), into[0]->FramePixels(0));
  // kImageMasked masks as auto flags do, but leaves filtering off.
  EXPECT_FALSE(masked->Filtered());

  // Other bytes at the address, or no living picture of them: decoded anew.
  const std::vector<uint32_t> other = {0xFF00FF00u, 0xFF000000u, 0xFF000000u, 0xFF0000FFu};
  // Same address, new bytes: the living pictures no longer match the file, so this load decodes.
  put("label.png", make_png_bytes(2, 2, PngFormat::rgb, other));
  const Image changed = gfx_load_image(rgb, 0);
  ASSERT_TRUE(changed);
  EXPECT_EQ(changed->FramePixels(0), other);
  EXPECT_EQ(headless_pictures_decoded(), before + 2);
  // The first bytes are back and plain still lives with those pixels, but the changed decode now
  // holds the address, so this load decodes again.
  put("label.png", make_png_bytes(2, 2, PngFormat::rgb, quad));
  const Image stillLiving = gfx_load_image(rgb, 0);
  EXPECT_EQ(headless_pictures_decoded(), before + 3) << "the changed file took the address";
  EXPECT_EQ(stillLiving->FramePixels(0), quad);
}

TEST_F(PictureBatchTest, APreloadedBatchLoadsAsWithoutThePreload) {
  const std::vector<uint32_t> quad = {0xFFFF0000u, 0xFF000000u, 0xFF00FF00u, 0x80FFFFFFu};
  const std::string rgba = put("rgba.png", make_png_bytes(2, 2, PngFormat::rgba, quad));
  const std::string rgb = put("rgb.png", make_png_bytes(2, 2, PngFormat::rgb, quad));
  const std::string broken = put("broken.png", make_png_bytes(2, 2, PngFormat::rgba, quad).substr(0, 40));
  const std::string missing = dir.file("missing.png");
  const std::vector<TImageLoad> row = {
      {nullptr, rgba, kImageAutoFlags}, {nullptr, rgb, kImageMasked},        {nullptr, missing, 0},
      {nullptr, broken, 0},             {nullptr, rgba, 0, true, 1, 1, 1, 2}, {nullptr, rgb, 0, true, 1, 2, 0, 1},
  };
  const int64_t decodedBefore = headless_pictures_decoded();
  // The entries carry no into slot; the preload only decodes ahead of the loads that follow.
  gfx_preload_images(row);
  std::vector<Image> into(row.size());
  std::vector<TImageLoad> loads = row;
  for (size_t i = 0; i < loads.size(); ++i) loads[i].into = &into[i];
  std::vector<std::string> lines;
  // Capture begins after the preload, so the two expected lines come from the load of the failed
  // entries.
  io_set_print_capture([&](const std::string& line) { lines.push_back(line); });
  gfx_load_images(loads);
  io_set_print_capture(nullptr);
  EXPECT_EQ(lines, (std::vector<std::string>{"picture not loaded: " + missing, "picture not loaded: " + broken}))
      << "a failed preload is a failed load, with its line there";
  // The missing file never opens, so it adds no decode.
  EXPECT_EQ(headless_pictures_decoded(), decodedBefore + 6) << "the five files that open, and the broken one again";
  EXPECT_EQ(into[0]->FramePixels(0), quad);
  EXPECT_TRUE(into[0]->Filtered());
  // Masked RGB: black becomes 0, and the last pixel lost its 0x80 alpha in the RGB file, so it
  // reads as opaque white.
  EXPECT_EQ(into[1]->FramePixels(0), (std::vector<uint32_t>{0xFFFF0000u, 0u, 0xFF00FF00u, 0xFFFFFFFFu}));
  ASSERT_EQ(into[4]->Frames(), 2);
  EXPECT_EQ(into[4]->FramePixels(1), std::vector<uint32_t>{0xFF00FF00u});
  EXPECT_EQ(into[5]->Frames(), 1) << "the strip's own load, not the picture of the file";
  // One 1x2 cell gives one frame, whose width is the cell's, not the file's 2.
  EXPECT_EQ(into[5]->Width(), 1);

  // A preload is taken once, and only by a load of the same flags and handle.
  gfx_preload_images({{nullptr, rgba, 0}, {nullptr, rgb, 0}});
  const Image taken = gfx_load_image(rgba, 0);
  // Two decodes by the preload and none by the load, which took the rgba preload because its flags
  // and handle match.
  EXPECT_EQ(headless_pictures_decoded(), decodedBefore + 8);
  gfx_set_auto_center_handle(1);
  // The rgb preload was made with handle 0, so this centred load cannot take it and decodes once
  // more.
  const Image centred = gfx_load_image(rgb, 0);
  gfx_set_auto_center_handle(0);
  EXPECT_EQ(headless_pictures_decoded(), decodedBefore + 9);
  EXPECT_EQ(centred->HandleX(), 1.0f);
  EXPECT_EQ(taken->HandleX(), 0.0f);
  EXPECT_EQ(taken->FramePixels(0), quad);
}

// Between tests, what loads keep is forgotten: pictures load as when the
// program starts.
TEST_F(PictureBatchTest, AfterMediaForgetLoadsPicturesLoadAsAtTheStart) {
  const std::string held = put("held.png", make_png_solid(2, 2, PngFormat::rgba, 0xFF204060u));
  const std::string preloaded = put("preloaded.png", make_png_solid(2, 2, PngFormat::rgba, 0xFF406080u));
  const std::string missing = dir.file("gone.png");
  std::vector<std::string> lines;
  io_set_print_capture([&](const std::string& line) { lines.push_back(line); });
  const Image first = gfx_load_image(held, 0);  // held while it loads again
  EXPECT_TRUE(first);
  EXPECT_FALSE(gfx_load_image(missing, 0));
  EXPECT_FALSE(gfx_load_image(missing, 0));
  const int64_t decodedBefore = headless_pictures_decoded();
  gfx_preload_images({{nullptr, preloaded, 0}});
  // Forgets what loads keep: the memory of addresses that already failed, the pictures kept for
  // reuse, and the preload no load has taken.
  media_forget_loads();
  EXPECT_EQ(headless_pictures_decoded(), decodedBefore + 1) << "the preload has run";
  EXPECT_TRUE(gfx_load_image(held, 0));
  EXPECT_TRUE(gfx_load_image(preloaded, 0));
  // The load fails again and, with its earlier failure forgotten, prints its line again.
  EXPECT_FALSE(gfx_load_image(missing, 0));
  io_set_print_capture(nullptr);
  // Three decodes: the preload, then held and preloaded decoded anew.
  EXPECT_EQ(headless_pictures_decoded(), decodedBefore + 3) << "each file decoded anew";
  EXPECT_EQ(lines, std::vector<std::string>(2, "picture not loaded: " + missing)) << "once before, once after";
}

}  // namespace
