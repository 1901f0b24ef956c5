// Pictures and fonts read from graphics.zip through the archive's stream
// addresses, including damaged entries, which must give no picture rather
// than an exception.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "archive/stream_factories.h"
#include "media_fixture.h"
#include "platform/files.h"
#include "platform/font.h"
#include "platform/image.h"
#include "support/fixture_files.h"
#include "support/png_writer.h"
#include "support/zip_writer.h"

namespace {

class ArchivePictureTest : public HeadlessTest {
protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    const std::string png = make_png_solid(6, 4, PngFormat::rgba, 0xFF204060u);
    std::ifstream in("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", std::ios::binary);
    std::vector<ZipEntry> entries(5);
    entries[0].name = "graphics/gui/ok.png";
    entries[0].data = png;
    entries[1].name = "graphics/gui/stored.png";
    entries[1].data = png;
    entries[1].deflated = false;
    entries[2].name = "graphics/gui/badcrc.png";
    entries[2].data = png;
    entries[2].wrongCrc = true;
    entries[3].name = "graphics/gui/baddeflate.png";
    entries[3].data = png;
    entries[3].brokenDeflate = true;
    entries[4].name = "graphics/Melbourne_reg.otf";
    entries[4].data = std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    dir.write("graphics.zip", make_zip_bytes(entries));
    io_set_game_folder(dir.path().string());
    archive_init();
  }
};

TEST_F(ArchivePictureTest, EntriesLoadByTheGamesAddresses) {
  for (const char* address : {"zip::graphics.zip//graphics/gui/ok.png", "zip::Graphics.zip//Graphics/gui/OK.png",
                              "zip::graphics.zip//graphics/gui/stored.png"}) {
    const Image image = gfx_load_image(address, -1);
    ASSERT_TRUE(image) << address;
    EXPECT_EQ(gfx_image_width(image), 6);
    EXPECT_EQ(image->FramePixels(0)[0], 0xFF204060u);
    EXPECT_EQ(image->Address(), address);
  }
}

TEST_F(ArchivePictureTest, DamagedOrMissingEntriesGiveNoPicture) {
  for (const char* address : {"zip::graphics.zip//graphics/gui/badcrc.png",
                              "zip::graphics.zip//graphics/gui/baddeflate.png",
                              "zip::graphics.zip//graphics/gui/none.png", "zip::nothing.zip//graphics/gui/ok.png"}) {
    EXPECT_NO_THROW(EXPECT_FALSE(gfx_load_image(address, -1)) << address);
  }
}

// An archive re-packed with Zip64 records (zip -fz): the entry's size stands
// in its Zip64 field (tests/fixtures/zip64/README.md).
TEST_F(ArchivePictureTest, PictureLoadsFromAZip64Archive) {
  dir.write("zip64.zip", fixture_bytes("zip64/zip64.zip"));
  const Image image = gfx_load_image("zip::zip64.zip//graphics/gui/navdown.png", -1);
  ASSERT_TRUE(image);
  EXPECT_EQ(gfx_image_width(image), 6);
  EXPECT_EQ(gfx_image_height(image), 4);
  EXPECT_EQ(image->FramePixels(0)[0], 0xFF204060u);
}

TEST_F(ArchivePictureTest, FontLoadsFromTheArchive) {
  const Font font = gfx_load_image_font("zip::graphics.zip//graphics/Melbourne_reg.otf", 24, 1);
  ASSERT_TRUE(font);
  gfx_set_image_font(font);
  EXPECT_GT(gfx_text_width("Glimmerhold"), 0);
  EXPECT_FALSE(gfx_load_image_font("zip::graphics.zip//graphics/none.otf", 24, 1));
}

}  // namespace
