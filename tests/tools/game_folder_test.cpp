// The generated game folder: every file as the manifest lists it, every
// picture address the game asks for readable through the archive streams and
// decodable with its size, every sound decodable.

#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <set>

#include "archive/stream_factories.h"
#include "game_folder_files.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/image.h"
#include "platform/stream.h"

namespace fs = std::filesystem;

namespace {

constexpr int kMaskedFlags = -1;
constexpr int kPlainFlags = 0;

int count_files(const std::string& folder) {
  int n = 0;
  for (const auto& entry : fs::directory_iterator(game_dir() + "/" + folder)) {
    n += entry.is_regular_file() ? 1 : 0;
  }
  return n;
}

uint8_t alpha_at(const Image& image, int x, int y) {
  return static_cast<uint8_t>(image->FramePixels(0)[static_cast<size_t>(y) * image->Width() + x] >> 24);
}

class GameFolder : public ::testing::Test {
protected:
  void SetUp() override {
    archive_init();
    io_set_game_folder(game_dir());
  }
};

class GameFolderPictures : public GameFolder {
protected:
  void SetUp() override {
    GameFolder::SetUp();
    headless_init();
  }
  void TearDown() override { headless_shutdown(); }
};

}  // namespace

TEST_F(GameFolder, EveryFileMatchesTheManifest) {
  const auto manifest = read_manifest();
  ASSERT_FALSE(manifest.empty());
  for (const ManifestLine& line : manifest) {
    const std::string bytes = read_game_file(line.file);
    EXPECT_EQ(static_cast<int64_t>(bytes.size()), line.size) << line.file;
    const auto crc = static_cast<uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
    EXPECT_EQ(crc, line.crc) << line.file;
  }
}

TEST_F(GameFolder, HoldsEveryLevelAndSound) {
  EXPECT_EQ(count_files("levels"), 86);
  EXPECT_EQ(count_files("sounds"), 54);
  for (const char* file : {"graphics.zip", "logo.jpg", "tesmarlogo.jpg", "levels/level0.xml", "levels/level85.xml"}) {
    EXPECT_EQ(io_file_type(file), 1) << file;
  }
}

TEST_F(GameFolder, EveryPictureAddressOpensThroughTheArchive) {
  const auto pictures = read_picture_list();
  ASSERT_GT(pictures.size(), 1300u);
  for (const PictureLine& p : pictures) {
    const Stream stream = io_read_stream(p.address);
    ASSERT_TRUE(stream) << p.address;
    EXPECT_GT(stream->Size(), 0) << p.address;
  }
}

TEST_F(GameFolder, TheFontIsInTheArchive) {
  const Stream font = io_read_stream("zip::graphics.zip//graphics/Melbourne_reg.otf");
  ASSERT_TRUE(font);
  EXPECT_GT(font->Size(), 10000);
}

TEST_F(GameFolderPictures, EveryPictureDecodesWithItsSize) {
  for (const PictureLine& p : read_picture_list()) {
    if (p.frames == 0) {
      const Image image = gfx_load_image(p.address, kPlainFlags);
      ASSERT_TRUE(image) << p.address;
      EXPECT_EQ(gfx_image_width(image), p.width) << p.address;
      EXPECT_EQ(gfx_image_height(image), p.height) << p.address;
      continue;
    }
    // A strip holds every cell: whole cells in a grid, left to right, then down.
    const Image whole = gfx_load_image(p.address, kPlainFlags);
    ASSERT_TRUE(whole) << p.address;
    EXPECT_EQ(gfx_image_width(whole) % p.width, 0) << p.address;
    EXPECT_EQ(gfx_image_height(whole) % p.height, 0) << p.address;
    EXPECT_GE((gfx_image_width(whole) / p.width) * (gfx_image_height(whole) / p.height), p.frames) << p.address;
    EXPECT_LE(gfx_image_width(whole), 2048) << p.address;
    const Image strip = gfx_load_anim_image(p.address, p.width, p.height, 0, p.frames, kMaskedFlags);
    ASSERT_TRUE(strip) << p.address;
    EXPECT_EQ(gfx_image_frames(strip), p.frames) << p.address;
    const int32_t lastCell = p.frames - 1;
    EXPECT_EQ(strip->FramePixels(lastCell)[static_cast<size_t>(p.width) * (p.height / 2) + p.width / 2] >> 24, 255u)
        << p.address << ": the last cell is drawn";
  }
}

TEST_F(GameFolderPictures, HiddenObjectsHaveOpaqueCoresAndSoftEdges) {
  int checked = 0;
  for (const PictureLine& p : read_picture_list()) {
    if (p.address.find("//graphics/items/ho") == std::string::npos) {
      continue;
    }
    const Image image = gfx_load_image(p.address, kPlainFlags);
    ASSERT_TRUE(image) << p.address;
    EXPECT_EQ(alpha_at(image, 0, 0), 0) << p.address;
    EXPECT_EQ(alpha_at(image, 2, p.height / 2), 127) << p.address;
    EXPECT_EQ(alpha_at(image, p.width / 2, p.height / 2), 255) << p.address;
    ++checked;
  }
  EXPECT_GE(checked, 198);
}

// Overlays, minigame backgrounds and numbered frames in JPEG are loaded masked:
// no pixel of a JPEG may decode to the black that masking takes away.
TEST_F(GameFolderPictures, MaskedJpegsHaveNoTransparentPixel) {
  int checked = 0;
  for (const PictureLine& p : read_picture_list()) {
    if (p.address.size() < 4 || p.address.compare(p.address.size() - 4, 4, ".jpg") != 0) {
      continue;
    }
    const Image image = gfx_load_image(p.address, kMaskedFlags);
    ASSERT_TRUE(image) << p.address;
    size_t clear = 0;
    for (const uint32_t pixel : image->FramePixels(0)) {
      clear += (pixel >> 24) == 0 ? 1 : 0;
    }
    EXPECT_EQ(clear, 0u) << p.address;
    ++checked;
  }
  EXPECT_GE(checked, 160);
}

TEST_F(GameFolderPictures, TheMaskedCursorProbeIsOnlyItsArrow) {
  const Image probe = gfx_load_image("zip::graphics.zip//graphics/cursor.bmp", kMaskedFlags);
  ASSERT_TRUE(probe);
  EXPECT_EQ(alpha_at(probe, 0, 0), 255);
  EXPECT_EQ(alpha_at(probe, 11, 0), 255);
  EXPECT_EQ(alpha_at(probe, 11, 11), 0);
  EXPECT_EQ(alpha_at(probe, 31, 31), 0);
}

// Each decoder path is met by at least one picture of the folder.
TEST_F(GameFolderPictures, PictureKindsReadAsTheGameNeedsThem) {
  struct Case {
    const char* address;
    int x;
    int y;
    uint8_t alpha;
  };
  const Case cases[] = {
      {"zip::graphics.zip//graphics/levels/additional/spark0.png", 32, 32, 255},      // grey
      {"zip::graphics.zip//graphics/levels/additional/sparkGlow0.png", 0, 0, 0},      // grey + alpha
      {"zip::graphics.zip//graphics/levels/additional/sparkGlow0.png", 32, 32, 255},
      {"zip::graphics.zip//graphics/gui/blacklabel.png", 500, 20, 255},                // RGB
      {"zip::graphics.zip//graphics/levels/minigames/2/animation/0.jpg", 300, 300, 255},  // grey JPEG
      {"zip::graphics.zip//graphics/levels/minigames/12/buzunare.png", 40, 100, 0},   // a pocket window
      {"zip::graphics.zip//graphics/levels/additional/spiderWebs.png", 640, 384, 0},  // see-through middle
      {"zip::graphics.zip//graphics/levels/minigames/0/a_403_93.png", 0, 0, 0},       // outside the ring
  };
  for (const Case& c : cases) {
    const Image image = gfx_load_image(c.address, kMaskedFlags);
    ASSERT_TRUE(image) << c.address;
    EXPECT_EQ(alpha_at(image, c.x, c.y), c.alpha) << c.address << " at " << c.x << "," << c.y;
  }
  const Image grey = gfx_load_image(cases[1].address, kMaskedFlags);
  const uint32_t pixel = grey->FramePixels(0)[32 * 64 + 32];
  EXPECT_EQ(pixel >> 16 & 0xff, pixel & 0xff) << "grey widens to the same value in each channel";
  EXPECT_EQ(pixel >> 8 & 0xff, pixel & 0xff);
}

TEST_F(GameFolder, NumberedFramesOfTheCandlesExistOnlyAsJpeg) {
  EXPECT_FALSE(io_read_stream("zip::graphics.zip//graphics/anim2/candles/0.png"));
  EXPECT_TRUE(io_read_stream("zip::graphics.zip//graphics/anim2/candles/0.jpg"));
}

TEST_F(GameFolder, EverySoundDecodes) {
  int music = 0;
  for (const auto& entry : fs::directory_iterator(game_dir() + "/sounds")) {
    const std::string file = "sounds\\" + entry.path().filename().string();
    const Sound sound = snd_load_sound(file, 0);
    ASSERT_TRUE(sound) << file;
    EXPECT_GT(sound->Frames(), sound->Rate() / 10) << file;
    if (sound->Channels() == 2) {
      ++music;
      EXPECT_GE(sound->Frames(), 3 * sound->Rate()) << file << ": a track long enough to end and restart";
    }
  }
  EXPECT_EQ(music, 3);
}
