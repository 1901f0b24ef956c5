// Picture decoding through the archive streams against the bare library
// decode of the same bytes from memory, and one headless frame of the size
// a location draws.

#include <benchmark/benchmark.h>

#include <cstdio>  // jpeglib.h needs FILE first

#include <jpeglib.h>
#include <png.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "archive/stream_factories.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/font.h"
#include "platform/gfx.h"
#include "platform/headless.h"
#include "platform/image.h"
#include "platform/media/picture_decode.h"
#include "platform/media/pipeline.h"
#include "platform/stream.h"
#include "support/jpeg_writer.h"
#include "support/png_writer.h"
#include "support/temp_dir.h"
#include "support/zip_writer.h"

namespace {

constexpr int32_t kWidth = 1280;
constexpr int32_t kHeight = 768;

// A picture with detail, so that the encoders have real work to do.
std::vector<uint32_t> scenery(int32_t w, int32_t h, bool withAlpha) {
  std::vector<uint32_t> p(static_cast<size_t>(w) * h);
  uint32_t noise = 12345;
  for (int32_t y = 0; y < h; ++y) {
    for (int32_t x = 0; x < w; ++x) {
      noise = noise * 1103515245u + 12345u;
      const uint32_t n = (noise >> 16) & 0x1F;
      const uint32_t r = (x * 255 / w + n) & 0xFF, g = (y * 255 / h + n) & 0xFF, b = ((x + y) / 8 + n) & 0xFF;
      const uint32_t a = withAlpha ? ((x / 40 + y / 40) % 2 ? 0xFFu : (x * 255 / w)) : 0xFFu;
      p[static_cast<size_t>(y) * w + x] = a << 24 | r << 16 | g << 8 | b;
    }
  }
  return p;
}

// The game folder with graphics.zip holding the two pictures, set up once,
// each deflated and stored: deflating pictures that are compressed already
// gains nothing, and inflating them costs the zlib time on top of the decode.
struct PictureFolder {
  TempDir dir;
  std::string jpeg = make_jpeg_bytes(kWidth, kHeight, scenery(kWidth, kHeight, false), 90);
  std::string png = make_png_bytes(kWidth, kHeight, PngFormat::rgba, scenery(kWidth, kHeight, true));
  PictureFolder() {
    std::vector<ZipEntry> entries(4);
    entries[0].name = "graphics/bg.jpg";
    entries[1].name = "graphics/stored/bg.jpg";
    entries[0].data = entries[1].data = jpeg;
    entries[2].name = "graphics/sprite.png";
    entries[3].name = "graphics/stored/sprite.png";
    entries[2].data = entries[3].data = png;
    entries[1].deflated = entries[3].deflated = false;
    dir.write("graphics.zip", make_zip_bytes(entries));
    io_set_game_folder(dir.path().string());
    archive_init();
  }
};

PictureFolder& folder() {
  static PictureFolder f;
  return f;
}

// Argument 1: the deflated entry, 0: the stored one. Flags 0: no mask pass,
// so that only streams and decoding are measured.
std::string entry(const benchmark::State& state, const std::string& name) {
  return std::string("zip::graphics.zip//graphics/") + (state.range(0) ? "" : "stored/") + name;
}

void BM_JpegThroughArchive(benchmark::State& state) {
  folder();
  const std::string address = entry(state, "bg.jpg");
  for (auto _ : state) {
    Image image = gfx_load_image(address, 0);
    if (!image) throw std::runtime_error("no picture");
    benchmark::DoNotOptimize(image);
  }
}
BENCHMARK(BM_JpegThroughArchive)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_JpegBareFromMemory(benchmark::State& state) {
  const std::string& bytes = folder().jpeg;
  for (auto _ : state) {
    std::vector<uint32_t> pixels(static_cast<size_t>(kWidth) * kHeight);  // each decode makes a new picture
    jpeg_decompress_struct cinfo{};
    jpeg_error_mgr err{};
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&cinfo, TRUE);
    cinfo.out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(&cinfo);
    while (cinfo.output_scanline < cinfo.output_height) {
      JSAMPROW row = reinterpret_cast<JSAMPROW>(pixels.data() + static_cast<size_t>(cinfo.output_scanline) * kWidth);
      jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    benchmark::DoNotOptimize(pixels.data());
  }
}
BENCHMARK(BM_JpegBareFromMemory)->Unit(benchmark::kMillisecond);

void BM_PngThroughArchive(benchmark::State& state) {
  folder();
  const std::string address = entry(state, "sprite.png");
  for (auto _ : state) {
    Image image = gfx_load_image(address, 0);
    if (!image) throw std::runtime_error("no picture");
    benchmark::DoNotOptimize(image);
  }
}
BENCHMARK(BM_PngThroughArchive)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_PngBareFromMemory(benchmark::State& state) {
  const std::string& bytes = folder().png;
  for (auto _ : state) {
    std::vector<uint32_t> pixels(static_cast<size_t>(kWidth) * kHeight);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) throw std::runtime_error("png");
    image.format = PNG_FORMAT_BGRA;
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) throw std::runtime_error("png");
    benchmark::DoNotOptimize(pixels.data());
  }
}
BENCHMARK(BM_PngBareFromMemory)->Unit(benchmark::kMillisecond);

// The platform's decoders over a memory stream: the decode without archive.
void BM_JpegOwnDecoderFromMemory(benchmark::State& state) {
  const std::string& bytes = folder().jpeg;
  for (auto _ : state) {
    Stream s = io_memory_stream(bytes);
    DecodedPicture out;
    if (!decode_picture(*s, out)) throw std::runtime_error("jpeg");
    benchmark::DoNotOptimize(out.pixels.data());
  }
}
BENCHMARK(BM_JpegOwnDecoderFromMemory)->Unit(benchmark::kMillisecond);
void BM_PngOwnDecoderFromMemory(benchmark::State& state) {
  const std::string& bytes = folder().png;
  for (auto _ : state) {
    Stream s = io_memory_stream(bytes);
    DecodedPicture out;
    if (!decode_picture(*s, out)) throw std::runtime_error("png");
    benchmark::DoNotOptimize(out.pixels.data());
  }
}
BENCHMARK(BM_PngOwnDecoderFromMemory)->Unit(benchmark::kMillisecond);
// One frame as a location draws it: the background, 40 alpha sprites of
// 100x100 and 200 glyphs, on the headless renderer. "budget" is the share of
// the 16.7 ms frame at 60 frames per second.
void BM_HeadlessFrame(benchmark::State& state) {
  PictureFolder& f = folder();
  sys_clock_use_virtual(true);
  headless_init();
  gfx_draw_log_enable(false);
  if (gfx_open_display(kWidth, kHeight, 0, 60, 0) != 1) throw std::runtime_error("display");
  f.dir.write("sprite.png", make_png_bytes(100, 100, PngFormat::rgba, scenery(100, 100, true)));
  const Image background = gfx_load_image("zip::graphics.zip//graphics/bg.jpg", -1);
  const Image sprite = gfx_load_image(f.dir.file("sprite.png"), -1);
  std::ifstream in("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", std::ios::binary);
  f.dir.write("font.ttf", std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
  const Font font = gfx_load_image_font(f.dir.file("font.ttf"), 24, 1);
  if (!background || !sprite || !font) throw std::runtime_error("fixtures");
  gfx_set_image_font(font);
  const std::string line = "Finde die versteckten Dinge";  // 27 glyphs
  for (auto _ : state) {
    gfx_clear_screen();
    gfx_set_alpha(1.0f);
    gfx_draw_image(background, 0, 0, 0);
    gfx_set_alpha(0.8f);
    for (int i = 0; i < 40; ++i) gfx_draw_image(sprite, static_cast<float>(i % 10 * 120), static_cast<float>(i / 10 * 150), 0);
    gfx_set_alpha(1.0f);
    int glyphs = 0;
    for (int row = 0; glyphs < 200; ++row) {
      const std::string text = line.substr(0, std::min<size_t>(line.size(), static_cast<size_t>(200 - glyphs)));
      gfx_draw_text(text, 20, static_cast<float>(600 + row * 20));
      glyphs += static_cast<int>(text.size());
    }
    gfx_flip(-1);
    benchmark::DoNotOptimize(headless_read_pixel(0, 0));
  }
  state.counters["budget"] = benchmark::Counter(static_cast<double>(state.iterations()) * 0.0167,
                                                benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  headless_shutdown();
  sys_clock_use_virtual(false);
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMillisecond);

}  // namespace

// The menu's fifty sounds when a preload has decoded them all already: each
// item is found in memory, so the cost is the pipeline's own hand-over.
void BM_PipelineOfItemsInMemory(benchmark::State& state) {
  const auto count = static_cast<size_t>(state.range(0));
  std::vector<int> items(count);
  for (auto _ : state) {
    media_pipeline(count, [&](size_t i) { items[i] = static_cast<int>(i); },
                   [&](size_t i) { benchmark::DoNotOptimize(items[i]); });
  }
}
BENCHMARK(BM_PipelineOfItemsInMemory)->Arg(51)->Arg(235)->Unit(benchmark::kMicrosecond);
