// Writes the fuzz targets' seed corpus, made by the project's own writers and
// taken from the generated game folder and tests/fixtures:
//   fuzz_seeds <corpus folder> <game folder>
// The output is committed in tests/fuzz/corpus/; run again when a writer or
// an input form changes.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "frontend/profile_names.h"
#include "logic/game_logic.h"
#include "logic/game_save.h"
#include "tools/encoders/encoders.h"
#include "support/costly_xml.h"
#include "support/fixture_files.h"
#include "support/jpeg_writer.h"
#include "support/png_writer.h"
#include "support/sound_files.h"
#include "support/zip_writer.h"

namespace {

namespace fs = std::filesystem;

fs::path gCorpus;

void put(const std::string& target, const std::string& name, const std::string& bytes) {
  fs::create_directories(gCorpus / target);
  std::ofstream(gCorpus / target / ("seed_" + name), std::ios::binary) << bytes;
}

std::string fileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "missing %s\n", path.c_str());
    std::exit(1);
  }
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<uint32_t> pattern(int32_t w, int32_t h) {
  std::vector<uint32_t> pixels;
  for (int32_t i = 0; i < w * h; ++i)
    pixels.push_back(static_cast<uint32_t>(i * 0x10305 + 0x40) | (i % 3 == 0 ? 0x80000000u : 0xFF000000u));
  return pixels;
}

std::string le16(uint16_t v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }

void pictures() {
  put("png", "grey", make_png_bytes(8, 8, PngFormat::grey, pattern(8, 8)));
  put("png", "grey_alpha", make_png_bytes(5, 3, PngFormat::greyAlpha, pattern(5, 3)));
  put("png", "rgb", make_png_bytes(8, 4, PngFormat::rgb, pattern(8, 4)));
  put("png", "rgba", make_png_bytes(4, 8, PngFormat::rgba, pattern(4, 8)));
  put("jpeg", "rgb", make_jpeg_bytes(16, 8, pattern(16, 8)));
  put("jpeg", "grey", make_jpeg_bytes(8, 8, pattern(8, 8), 80, true));
  put("jpeg", "progressive", make_jpeg_bytes(16, 16, pattern(16, 16), 90, false, true));
  put("jpeg", "ycck", fixture_bytes("jpeg/gradient_ycck_magick.jpg"));  // written by ImageMagick
  put("jpeg", "cmyk", fixture_bytes("jpeg/gradient_cmyk_gm.jpg"));      // written by GraphicsMagick
  BmpLayout rgb;
  rgb.width = 3;
  rgb.height = 2;
  rgb.pixels = pattern(3, 2);
  put("bmp", "24bit", encode_bmp(rgb));
  BmpLayout topDown = rgb;
  topDown.height = -2;
  topDown.bpp = 32;
  put("bmp", "32bit_top_down", encode_bmp(topDown));
  BmpLayout rgb555 = rgb;
  rgb555.bpp = 16;
  put("bmp", "16bit_555", encode_bmp(rgb555));
  BmpLayout masks = rgb;
  masks.bpp = 16;
  masks.bitFields = true;
  masks.masks[0] = 0xF800;
  masks.masks[1] = 0x07E0;
  masks.masks[2] = 0x001F;
  put("bmp", "16bit_masks", encode_bmp(masks));
  masks.bpp = 32;
  masks.masks[0] = 0x00FF0000u;
  masks.masks[1] = 0x0000FF00u;
  masks.masks[2] = 0x000000FFu;
  masks.masks[3] = 0xFF000000u;
  put("bmp", "32bit_alpha_mask", encode_bmp(masks));
  BmpLayout palette;
  palette.width = 5;
  palette.height = 2;
  palette.bpp = 8;
  palette.palette = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};
  palette.pixels = {0, 1, 2, 3, 0, 3, 2, 1, 0, 1};
  put("bmp", "8bit_palette", encode_bmp(palette));
  palette.bpp = 1;
  palette.palette = {0x000000, 0xFFFFFF};
  palette.pixels = {0, 1, 1, 0, 1, 1, 0, 0, 1, 0};
  put("bmp", "1bit", encode_bmp(palette));
  palette.bpp = 4;
  put("bmp", "4bit", encode_bmp(palette));
  palette.rle = true;
  put("bmp", "4bit_rle", encode_bmp(palette));
  palette.bpp = 8;
  put("bmp", "8bit_rle", encode_bmp(palette));
  // Cell size, first cell and count as the strip target reads them (+2).
  const std::string cells = le16(4 + 2) + le16(4 + 2) + std::string{2, 3 + 2, 1};
  put("strips", "three_cells", cells + make_png_bytes(12, 4, PngFormat::rgba, pattern(12, 4)));
  const std::string padded = le16(5 + 2) + le16(3 + 2) + std::string{1 + 2, 4 + 2, 2};
  put("strips", "padded_cells", padded + make_jpeg_bytes(8, 8, pattern(8, 8)));
}

void archives() {
  put("zip", "deflated_and_stored",
      make_zip_bytes({{"graphics/cursor.bmp", std::string(300, 'c')},
                      {"graphics/a.png", make_png_bytes(4, 4, PngFormat::rgb, pattern(4, 4)), false},
                      {"levels/level1.xml", "<?xml version=\"1.0\"?><level/>"}}));
  put("zip", "numbered", make_zip_bytes(make_numbered_zip_entries(3, 5000)));
  put("zip", "empty_entry", make_zip_bytes({{"graphics/cursor.bmp", ""}}));
  put("zip", "zip64_fields", fixture_bytes("zip64/zip64.zip"));  // written by zip -fz
  put("zip", "dot_slash_names",  // as bsdtar writes them
      make_zip_bytes(
          {{"./", "", false}, {"./graphics/", "", false}, {"./graphics/cursor.bmp", std::string(300, 'c')}}));

  std::mt19937 rng(22);
  for (int seed = 0; seed < 3; ++seed) {
    std::string input;
    const int steps = 8 + seed * 16;
    input += static_cast<char>(steps);
    for (int i = 0; i < steps * 3; ++i) input += static_cast<char>(rng());
    for (int i = 0; i < 3000 + seed * 3000; ++i) input += static_cast<char>(rng());
    put("buffered_stream", "script" + std::to_string(seed), input);
  }
}

void sounds(const fs::path& game) {
  put("ogg", "mono", make_ogg_bytes(22050, 1, 500));
  put("ogg", "stereo", make_ogg_bytes(44100, 2, 3000));
  put("ogg", "game_click", fileBytes(game / "sounds/clickMg.ogg"));
  // One part past the most a file may have, each of its own serial.
  std::string chain;
  for (int serial = 1; serial <= 17; ++serial) chain += encode_ogg(22050, 1, std::vector<float>(200, 0.1f), serial);
  put("ogg", "chain_of_17", chain);
  // The sound of a clip, its video's pages among and after the audio's.
  put("ogg", "clip_video_tail", fixture_bytes("sounds/ogg/clip_video_tail.ogg"));
  put("wav", "mono8", make_wav_bytes(11025, 1, 8, 200));
  put("wav", "stereo16", make_wav_bytes(22050, 2, 16, 300));
  put("wav", "empty", make_wav_bytes(22050, 1, 16, 0));
  // The other forms as a sound tool writes them.
  for (const char* name : {"pcm24", "float_stereo", "alaw", "ulaw", "ima", "ima_stereo", "ms", "ms_stereo"})
    put("wav", name, fixture_bytes(std::string("sounds/wav/") + name + ".wav"));
}

void levels(const fs::path& game) {
  for (const char* name : {"level0.xml", "level2.xml", "level28.xml", "level85.xml"})
    put("level", name, fileBytes(game / "levels" / name));
  // As editors write it: a DOCTYPE that declares nothing, after the declaration.
  std::string doctype = fileBytes(game / "levels" / "level0.xml");
  doctype.insert(doctype.find('\n') + 1, "<!DOCTYPE Level SYSTEM \"level.dtd\" [\n<!ELEMENT Level ANY>\n]>\n");
  put("level", "doctype_level0.xml", doctype);
  // Refused at its first default; applying them took seconds.
  put("level", "attribute_defaults.xml", attribute_defaults_level(1000, 20000));
  // Read without registering the IDs; registering them took seconds.
  put("level", "id_declarations.xml", id_declarations_level(2000, false));
  // Each refused one past its bound, before the parser compares pairs.
  put("level", "attributes_past_bound.xml", costly_level(CostlyForm::Attributes, 257));
  put("level", "enumeration_past_bound.xml", costly_level(CostlyForm::Enumeration, 257));
  put("level", "notation_enumeration_past_bound.xml", costly_level(CostlyForm::NotationEnumeration, 257));
  put("level", "namespaces_past_bound_utf16.xml", utf16_of(costly_level(CostlyForm::NestedNamespaces, 257)));
  // Read at its bound.
  put("level", "namespace_attributes_at_bound_utf16.xml",
      utf16_of(costly_level(CostlyForm::NamespaceAttributes, 256), true));
  // UCS-4 and EBCDIC, converted before the scan: refused past a bound, and a
  // level read in the code page its declaration names.
  put("level", "attributes_past_bound_ucs4.xml", converted_to(costly_level(CostlyForm::Attributes, 257), "UCS-4BE"));
  std::string ebcdic = fileBytes(game / "levels" / "level28.xml");
  ebcdic.replace(ebcdic.find("UTF-8"), 5, "IBM1047");
  put("level", "level28_ibm1047.xml", converted_to(ebcdic, "IBM1047"));
}

void saves() {
  TGameLogic model;
  model.createNewGame();
  put("save", "new_game.bmo", gameLogicToSaveText(model));
  put("save", "empty_root.bmo", "<?xml version=\"1.0\"?>\n<bmo ver=\"5\"></bmo>\n");
  put("save", "attributes_past_bound.bmo", costly_save(CostlyForm::Attributes, 257));
  put("save", "namespaces_past_bound_utf16.bmo", utf16_of(costly_save(CostlyForm::NestedNamespaces, 257)));
  put("settings", "defaults.txt", "1\r\n8\r\n6\r\n");
  put("settings", "window_quiet.txt", "0\n0\n10\nextra\n");
  put("settings", "signs.txt", "-$7F\r\n+%101\r\n 12x\r\n");
}

void profiles() {
  put("profile", "five.txt", profileListText({"Anna", "Bert", "Clara Mai", "dora", "Ede"}));
  put("profile", "one.txt", profileListText({"Zacharias Z"}));
  put("profile", "lf_no_last_end.txt", "Anna\nbert\nX");
  put("profile", "skipped.txt", "Anna\r\n..\r\n/etc\r\n\r\nEinName Zwei\r\nUlf\r\r\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: fuzz_seeds <corpus folder> <game folder>\n");
    return 2;
  }
  gCorpus = argv[1];
  const fs::path game = argv[2];
  pictures();
  archives();
  sounds(game);
  levels(game);
  saves();
  profiles();
  return 0;
}
