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

// A player sees where a minigame takes presses: each ring is drawn on the band
// that turns it and nowhere else, the placed artefact leaves the rings in view,
// and the parts a board shows lie clear of what is drawn over them.
TEST_F(GameFolderPictures, MinigamePicturesShowWhereToPress) {
  struct Case {
    const char* picture;  // under levels/minigames/
    int x;                // a point of the picture, straight above its centre
    int y;
    uint8_t alpha;
  };
  const Case cases[] = {
      {"0/a_403_93.png", 237, 236 - 200, 255},  // the gate's outer ring, on its band
      {"0/a_403_93.png", 237, 236 - 174, 0},    // between the outer and the middle band
      {"0/b_456_147.png", 184, 182 - 145, 255},
      {"0/b_456_147.png", 184, 182 - 115, 0},   // the inner ring's band shows through
      {"0/c_516_206.png", 124, 123 - 85, 255},
      {"0/c_516_206.png", 124, 123 - 120, 0},
      {"6/cerc1_647_356.png", 45, 45 - 20, 255},  // the beach's innermost ring is a disc
      {"6/cerc4.png", 184, 184 - 160, 255},
      {"6/cerc4.png", 184, 184 - 125, 0},         // the next ring's band shows through
      {"6/simbol_414_137.png", 233, 219, 0},      // the artefact, over the rings' centre
      {"6/simbol_414_137.png", 233, 219 - 175, 0},
      {"6/simbol_414_137.png", 5, 5, 255},
  };
  for (const Case& c : cases) {
    const std::string address = std::string("zip::graphics.zip//graphics/levels/minigames/") + c.picture;
    const Image image = gfx_load_image(address, kPlainFlags);
    ASSERT_TRUE(image) << address;
    EXPECT_EQ(alpha_at(image, c.x, c.y), c.alpha) << address << " at " << c.x << "," << c.y;
  }
  // The codex's ruler ends before the vertical slider's knob at x 761; the
  // laboratory's recipe before the green glass at x 640.
  EXPECT_LE(438 + gfx_image_width(gfx_load_image("zip::graphics.zip//graphics/levels/minigames/7/rigla_438_139.png", 0)),
            761);
  EXPECT_LE(490 + gfx_image_width(gfx_load_image("zip::graphics.zip//graphics/levels/minigames/13/hint_490_381.png", 0)),
            640);
}

// Boards whose places, buttons or tracks are no picture of their own show
// them on the background, marked in dark ink.
TEST_F(GameFolderPictures, MinigameBackgroundsMarkWhatIsPartOfTheBoard) {
  struct Case {
    const char* background;  // under levels/
    int x;                   // the top-left corner of a mark
    int y;
  };
  const Case cases[] = {
      {"minigame5.jpg", 547, 461},   // the fuse box's first button
      {"minigame5.jpg", 728, 157},   // and its last bulb
      {"minigame7.jpg", 768, 135},   // the codex's vertical track
      {"minigame7.jpg", 451, 572},   // and its horizontal one
      {"minigame8.jpg", 785, 401},   // the right tower
      {"minigame10.jpg", 481, 266},  // a place of the seasons' left group
      {"minigame13.jpg", 594, 297},  // the laboratory's jar
  };
  for (const Case& c : cases) {
    const std::string address = std::string("zip::graphics.zip//graphics/levels/") + c.background;
    const Image image = gfx_load_image(address, kPlainFlags);
    ASSERT_TRUE(image) << address;
    // Inside the mark's two-pixel frame; every fill is lighter than 110.
    const uint32_t pixel = image->FramePixels(0)[static_cast<size_t>(c.y + 1) * image->Width() + c.x + 1];
    for (const int shift : {16, 8, 0}) {
      EXPECT_LT(pixel >> shift & 0xff, 100u) << address << " at " << c.x << "," << c.y;
    }
  }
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
