// Pictures and fonts read from graphics.zip through the archive's stream
// addresses, including damaged entries and ones that hold no picture or
// font, which must give no picture rather than an exception, and are told
// apart from missing ones.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "archive/stream_factories.h"
#include "media_fixture.h"
#include "platform/damaged_reads.h"
#include "platform/files.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/media/preload.h"
#include "support/fixture_files.h"
#include "support/png_writer.h"
#include "support/zip_writer.h"

namespace {

using Addresses = std::vector<std::string>;

class ArchivePictureTest : public HeadlessTest {
protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    const std::string png = make_png_solid(6, 4, PngFormat::rgba, 0xFF204060u);
    std::ifstream in("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", std::ios::binary);
    const std::string font(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>{});
    std::vector<ZipEntry> entries(10);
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
    entries[4].data = font;
    entries[5].name = "graphics/badcrc.otf";
    entries[5].data = font;
    entries[5].wrongCrc = true;
    entries[6].name = "graphics/gui/text.png";
    entries[6].data = "no picture, no font";
    entries[7].name = "graphics/gui/stored2.png";
    entries[7].data = png;
    entries[7].deflated = false;
    entries[8].name = "graphics/gui/empty.png";
    // A font's signature and nothing a font is made of.
    entries[9].name = "graphics/otto.otf";
    entries[9].data = "OTTO" + std::string(64, '\xff');
    std::string bytes = make_zip_bytes(entries);
    // Bytes in the middle of a stored picture overwritten, the directory whole.
    const size_t middle = bytes.find(png, bytes.find("graphics/gui/stored2.png")) + png.size() / 2;
    bytes.replace(middle, 4, "XXXX");
    dir.write("graphics.zip", bytes);
    // The only entry's local header is not one.
    std::string header = make_zip_bytes({ZipEntry("graphics/gui/header.png", png)});
    header[0] = 'X';
    dir.write("header.zip", header);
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

// Every way a picture loads notes a file that is there but gives no
// picture, whether it does not read or holds bytes that are no picture, and
// nothing else: not a missing entry or archive, not a picture that loads.
TEST_F(ArchivePictureTest, OnlyFilesThatAreThereButGiveNoPictureAreNoted) {
  dir.write("text.jpg", "no picture either");
  dir.write("huge.jpg", "");
  std::filesystem::resize_file(dir.file("huge.jpg"), static_cast<uintmax_t>(kMaxImageFileBytes) + 1);  // sparse
  struct Case {
    const char* address;
    bool damaged;
  };
  const Case cases[] = {
      {"zip::graphics.zip//graphics/gui/badcrc.png", true},
      {"zip::graphics.zip//graphics/gui/baddeflate.png", true},
      {"zip::graphics.zip//graphics/gui/stored2.png", true},
      {"zip::header.zip//graphics/gui/header.png", true},
      {"zip::graphics.zip//graphics/gui/none.png", false},
      {"zip::nothing.zip//graphics/gui/ok.png", false},
      {"zip::graphics.zip//graphics/gui/text.png", true},
      {"zip::graphics.zip//graphics/gui/empty.png", true},
      {"text.jpg", true},
      {"huge.jpg", true},
      {"zip::graphics.zip//graphics/gui/ok.png", false},
  };
  const std::pair<const char*, std::function<void(const std::string&)>> loads[] = {
      {"gfx_load_image", [](const std::string& a) { gfx_load_image(a, -1); }},
      {"gfx_load_anim_image", [](const std::string& a) { gfx_load_anim_image(a, 3, 2, 0, 2, -1); }},
      {"gfx_load_images", [](const std::string& a) {
         Image into, strip;
         gfx_load_images({{&into, a, -1}, {&strip, a, -1, true, 3, 2, 0, 2}});
       }},
  };
  for (const auto& [how, load] : loads) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(how) + " " + c.address);
      load(c.address);
      EXPECT_EQ(media_take_damaged_reads(), c.damaged ? Addresses{c.address} : Addresses{});
    }
  }
}

TEST_F(ArchivePictureTest, DamagedReadsAreTakenOnceEachInTheirOrder) {
  const std::string crc = "zip::graphics.zip//graphics/gui/badcrc.png";
  const std::string deflate = "zip::graphics.zip//graphics/gui/baddeflate.png";
  const std::string font = "zip::graphics.zip//graphics/badcrc.otf";
  gfx_load_image(crc, -1);
  gfx_load_image_font(font, 24, 1);
  gfx_load_image(deflate, -1);
  gfx_load_image(crc, 0);
  EXPECT_EQ(media_take_damaged_reads(), (Addresses{crc, font, deflate}));
  EXPECT_EQ(media_take_damaged_reads(), Addresses{});
  gfx_load_image(crc, -1);
  media_forget_loads();
  EXPECT_EQ(media_take_damaged_reads(), Addresses{});
}

// A preload runs on its own thread and notes nothing; the load that reads the
// file again does.
TEST_F(ArchivePictureTest, APreloadOfADamagedEntryLeavesTheNoteToItsLoad) {
  const std::string picture = "zip::graphics.zip//graphics/gui/baddeflate.png";
  const std::string font = "zip::graphics.zip//graphics/badcrc.otf";
  gfx_preload_images({{nullptr, picture, -1}});
  gfx_preload_font(font);
  media_preload_wait();
  EXPECT_EQ(media_take_damaged_reads(), Addresses{});
  Image into;
  gfx_load_images({{&into, picture, -1}});
  EXPECT_FALSE(gfx_load_image_font(font, 24, 1));
  EXPECT_EQ(media_take_damaged_reads(), (Addresses{picture, font}));
}

// A preload keeps the bytes of a font file that reads whole; the load that
// finds they are no font notes it.
TEST_F(ArchivePictureTest, APreloadedFontFileThatIsNoFontIsNotedByItsLoad) {
  const std::string font = "zip::graphics.zip//graphics/otto.otf";
  gfx_preload_font(font);
  media_preload_wait();
  EXPECT_EQ(media_take_damaged_reads(), Addresses{});
  EXPECT_FALSE(gfx_load_image_font(font, 24, 1));
  EXPECT_EQ(media_take_damaged_reads(), Addresses{font});
}

// A font file that is there but gives no font is noted, whether it does not
// read or holds no font FreeType opens; a missing one is not.
TEST_F(ArchivePictureTest, OnlyAFontFileThatIsThereButGivesNoFontIsNoted) {
  struct Case {
    const char* address;
    bool loads;
    bool damaged;
  };
  const Case cases[] = {
      {"zip::graphics.zip//graphics/badcrc.otf", false, true},
      {"zip::graphics.zip//graphics/none.otf", false, false},
      {"zip::graphics.zip//graphics/gui/text.png", false, true},
      {"zip::graphics.zip//graphics/otto.otf", false, true},
      {"zip::graphics.zip//graphics/gui/empty.png", false, true},
      {"zip::graphics.zip//graphics/Melbourne_reg.otf", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    EXPECT_EQ(gfx_load_image_font(c.address, 24, 1) != nullptr, c.loads);
    EXPECT_EQ(media_take_damaged_reads(), c.damaged ? Addresses{c.address} : Addresses{});
  }
}

TEST_F(ArchivePictureTest, FontLoadsFromTheArchive) {
  const Font font = gfx_load_image_font("zip::graphics.zip//graphics/Melbourne_reg.otf", 24, 1);
  ASSERT_TRUE(font);
  gfx_set_image_font(font);
  EXPECT_GT(gfx_text_width("Glimmerhold"), 0);
  EXPECT_FALSE(gfx_load_image_font("zip::graphics.zip//graphics/none.otf", 24, 1));
}

}  // namespace
