// Loading a location (a 1280x768 background, 30 hidden objects, 8 quest
// objects) out of an archive of 1,400 entries, against the bare library
// decoders on the same picture bytes; the peak memory of a load against the
// decoded size of its pictures; and the hit test of 30 hidden objects.

#include <benchmark/benchmark.h>

#include <cstdio>  // jpeglib.h needs FILE first

#include <jpeglib.h>
#include <malloc.h>
#include <png.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "archive/stream_factories.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/headless.h"
#include "platform/image.h"
#include "platform/input.h"
#include "scene/scene.h"
#include "support/jpeg_writer.h"
#include "support/png_writer.h"
#include "support/scenery.h"
#include "support/temp_dir.h"
#include "support/zip_writer.h"

namespace {

constexpr int32_t kLocation = 50;
constexpr int32_t kArchiveEntries = 1400;
constexpr int32_t kHiddenObjects = 30;
constexpr int32_t kQuestObjects = 8;
constexpr int32_t kHiddenObjectSide = 128;
constexpr int32_t kQuestObjectSide = 96;
constexpr double kFrameMs = 1000.0 / 60.0;

// The game folder: graphics.zip with the location's pictures among filler
// entries, and the location's level file. The pictures are deflated in the
// archive or stored (pictures compress little, inflating them costs time).
struct LocationFolder {
  TempDir dir;
  std::string background;
  std::vector<std::string> pngs;  // hidden objects, then quest objects
  int64_t decodedBytes = 0;

  explicit LocationFolder(bool deflated) {
    background = make_jpeg_bytes(1280, 768, scenery(1280, 768, 7, false), 90);
    decodedBytes += 1280 * 768 * 4;
    std::vector<ZipEntry> entries;
    entries.push_back({"graphics/levels/bench.jpg", background});
    std::string level = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Level><SceneInfo><FileName>bench.jpg</FileName>"
                        "<Type>2</Type><Id>50</Id><FolderItems>bench</FolderItems><BackInTime>null</BackInTime>"
                        "</SceneInfo>\n";
    for (int32_t i = 0; i < kHiddenObjects; ++i) {
      const std::string name = "ho" + std::to_string(i) + ".png";
      pngs.push_back(make_png_bytes(kHiddenObjectSide, kHiddenObjectSide, PngFormat::rgba,
                                    scenery(kHiddenObjectSide, kHiddenObjectSide, 100 + i, true)));
      decodedBytes += kHiddenObjectSide * kHiddenObjectSide * 4;
      entries.push_back({"graphics/items/bench/" + name, pngs.back()});
      level += "<HiddenObject><Name>Ding " + std::to_string(i) + "</Name><PosX>" + std::to_string(30 * i) +
               "</PosX><PosY>" + std::to_string(15 * i) + "</PosY><FileName>" + name + "</FileName></HiddenObject>\n";
    }
    for (int32_t i = 0; i < kQuestObjects; ++i) {
      const std::string name = "qo" + std::to_string(i) + ".png";
      pngs.push_back(make_png_bytes(kQuestObjectSide, kQuestObjectSide, PngFormat::rgba,
                                    scenery(kQuestObjectSide, kQuestObjectSide, 200 + i, true)));
      decodedBytes += kQuestObjectSide * kQuestObjectSide * 4;
      entries.push_back({"graphics/items/all/" + name, pngs.back()});
      level += "<QuestObject><ID>" + std::to_string(i) + "</ID><InvetoryID>null</InvetoryID><PosX>" +
               std::to_string(100 * i) + "</PosX><PosY>400</PosY><FileName>" + name + "</FileName></QuestObject>\n";
    }
    level += "</Level>\n";
    for (int32_t i = static_cast<int32_t>(entries.size()); i < kArchiveEntries; ++i) {
      entries.push_back({"graphics/other/picture" + std::to_string(i) + ".png", std::string(512, static_cast<char>(i))});
    }
    for (ZipEntry& e : entries) e.deflated = deflated;
    dir.write("graphics.zip", make_zip_bytes(entries));
    dir.write("levels/level50.xml", level);
    archive_init();
  }
};

// Argument 1: deflated pictures, 0: stored ones.
LocationFolder& folder(const benchmark::State& state) {
  static LocationFolder stored(false);
  static LocationFolder deflated(true);
  return state.range(0) ? deflated : stored;
}

// Makes the location's folder the game folder while it lives.
class InLocationFolder {
public:
  explicit InLocationFolder(const benchmark::State& state) : previous_(io_game_folder()) {
    io_set_game_folder(folder(state).dir.path().string());
  }
  ~InLocationFolder() { io_set_game_folder(previous_); }

private:
  std::string previous_;
};

void requireLoaded(const TScene& scene) {
  if (!scene.objectBackgroundImage || scene.numberOfHO != kHiddenObjects || scene.numberOfQO != kQuestObjects) {
    throw std::runtime_error("location not loaded");
  }
  for (const THiddenObject& o : scene.ho) {
    if (!o.Image) throw std::runtime_error("hidden object not loaded");
  }
}

void BM_LoadLocationWithLevelFile(benchmark::State& state) {
  InLocationFolder in(state);
  for (auto _ : state) {
    TScene scene;
    if (scene.nextScene(kLocation) != kLevelRead) throw std::runtime_error("level");
    scene.loadScene();
    requireLoaded(scene);
    benchmark::DoNotOptimize(scene.ho.data());
  }
}
BENCHMARK(BM_LoadLocationWithLevelFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_LoadLocationPictures(benchmark::State& state) {
  InLocationFolder in(state);
  TScene scene;
  if (scene.nextScene(kLocation) != kLevelRead) throw std::runtime_error("level");
  for (auto _ : state) {
    scene.loadScene();
    requireLoaded(scene);
    benchmark::DoNotOptimize(scene.ho.data());
  }
}
BENCHMARK(BM_LoadLocationPictures)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same 39 pictures decoded by libjpeg and libpng straight from memory.
void BM_LoadLocationBareDecoders(benchmark::State& state) {
  const LocationFolder& f = folder(state);
  for (auto _ : state) {
    std::vector<uint32_t> pixels(1280 * 768);
    jpeg_decompress_struct cinfo{};
    jpeg_error_mgr err{};
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(f.background.data()), f.background.size());
    jpeg_read_header(&cinfo, TRUE);
    cinfo.out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(&cinfo);
    while (cinfo.output_scanline < cinfo.output_height) {
      JSAMPROW row = reinterpret_cast<JSAMPROW>(pixels.data() + static_cast<size_t>(cinfo.output_scanline) * 1280);
      jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    benchmark::DoNotOptimize(pixels.data());
    for (const std::string& bytes : f.pngs) {
      png_image image{};
      image.version = PNG_IMAGE_VERSION;
      if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) throw std::runtime_error("png");
      image.format = PNG_FORMAT_BGRA;
      std::vector<uint32_t> out(static_cast<size_t>(image.width) * image.height);
      if (!png_image_finish_read(&image, nullptr, out.data(), 0, nullptr)) throw std::runtime_error("png");
      benchmark::DoNotOptimize(out.data());
    }
  }
}
BENCHMARK(BM_LoadLocationBareDecoders)->Arg(0)->Unit(benchmark::kMillisecond);

int64_t statusKb(const char* key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(key, 0) == 0) return std::stoll(line.substr(std::string(key).size()));
  }
  return -1;
}

// One load in a child process: the rise of its peak resident memory over
// what it held before, against the decoded size of the pictures (which the
// location keeps). Counters in bytes.
void BM_LoadLocationPeakMemory(benchmark::State& state) {
  InLocationFolder in(state);
  const LocationFolder& f = folder(state);
  int64_t peakBytes = -1;
  int64_t keptBytes = -1;
  for (auto _ : state) {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe");
    const pid_t child = fork();
    if (child == 0) {
      malloc_trim(0);  // memory the parent freed must not hide the load's own
      std::ofstream("/proc/self/clear_refs") << "5";  // peak := current
      const int64_t before = statusKb("VmRSS:");
      int64_t result[2] = {-1, -1};
      {
        TScene scene;
        if (scene.nextScene(kLocation) == kLevelRead) {
          scene.loadScene();
          result[1] = (statusKb("VmRSS:") - before) * 1024;
        }
      }
      result[0] = (statusKb("VmHWM:") - before) * 1024;
      if (write(fds[1], result, sizeof result) != static_cast<ssize_t>(sizeof result)) _exit(1);
      _exit(0);
    }
    close(fds[1]);
    int64_t result[2] = {-1, -1};
    if (read(fds[0], result, sizeof result) != static_cast<ssize_t>(sizeof result)) result[0] = -1;
    close(fds[0]);
    waitpid(child, nullptr, 0);
    peakBytes = result[0];
    keptBytes = result[1];
  }
  state.counters["decoded_bytes"] = static_cast<double>(f.decodedBytes);
  state.counters["peak_bytes"] = static_cast<double>(peakBytes);
  state.counters["kept_bytes"] = static_cast<double>(keptBytes);
  state.counters["peak_per_decoded"] = static_cast<double>(peakBytes) / static_cast<double>(f.decodedBytes);
}
BENCHMARK(BM_LoadLocationPeakMemory)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

// The HUD's hit test over every hidden object at one mouse point; per call
// and as a share of a 60 Hz frame.
void BM_ClickOnObject(benchmark::State& state) {
  InLocationFolder in(state);
  TScene scene;
  if (scene.nextScene(kLocation) != kLevelRead) throw std::runtime_error("level");
  scene.loadScene();
  requireLoaded(scene);
  headless_init();
  gfx_open_display(1280, 768, 0, 60, 0);
  headless_move_mouse(100, 60);  // inside objects 2 and 3
  gfx_flip(-1);
  int32_t hits = 0;
  for (auto _ : state) {
    for (int32_t i = 0; i < kHiddenObjects; ++i) hits += scene.clickOnObject(i) == 255;
  }
  benchmark::DoNotOptimize(hits);
  headless_shutdown();
  const double iterations = static_cast<double>(state.iterations());
  const auto perTime = benchmark::Counter::kIsRate | benchmark::Counter::kInvert;
  // seconds per clickOnObject call
  state.counters["per_call"] = benchmark::Counter(iterations * kHiddenObjects, perTime);
  // fraction of a 60 Hz frame taken by the 30 calls
  state.counters["frame_fraction"] = benchmark::Counter(iterations * kFrameMs / 1000.0, perTime);
}
BENCHMARK(BM_ClickOnObject)->Arg(0);

}  // namespace
