#pragma once
// Minigame tests whose boards load their own pictures: the minigame test
// state (minigame_fixture.h) with the archive protocols and a graphics.zip
// of solid pictures at the addresses a board loads, and the draws it makes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "archive/stream_factories.h"
#include "minigame_fixture.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "support/png_writer.h"
#include "support/zip_writer.h"

// A picture of the fixture archive: its name below "graphics/" and its size.
struct BoardPicture {
  std::string name;
  int32_t width, height;
};

class BoardTest : public MinigameTest {
protected:
  void SetUp() override {
    MinigameTest::SetUp();
    archive_init();
  }

  // graphics.zip with the pictures of minigame folder `folder` (background,
  // help, the back arrow) and `more`; each picture a solid colour, the
  // background and help small (their size plays no part).
  void writePictures(int32_t folder, const std::vector<BoardPicture>& more) const {
    std::vector<BoardPicture> all = {{"levels/minigame" + std::to_string(folder) + ".jpg", 64, 48},
                                     {"levels/minigames/" + std::to_string(folder) + "/help.png", 70, 20},
                                     {"gui/navdown.png", 72, 74}};
    all.insert(all.end(), more.begin(), more.end());
    std::vector<ZipEntry> entries;
    for (const BoardPicture& p : all)
      entries.emplace_back("graphics/" + p.name, make_png_solid(p.width, p.height, PngFormat::rgba, 0xFF808080u));
    game.write("graphics.zip", make_zip_bytes(entries));
  }

  static std::string address(const std::string& name) { return "zip::graphics.zip//graphics/" + name; }

  // The mouse moved to (x, y) without a press.
  static void moveTo(int32_t x, int32_t y) { hover(x, y); }

  // The image draws made by `draw` (render or renderCursor of a minigame).
  template <class Draw>
  static std::vector<DrawCall> drawsOf(Draw&& draw) {
    gfx_flip(-1);
    draw();
    std::vector<DrawCall> images;
    for (const DrawCall& call : headless_pending_draws())
      if (call.kind == DrawKind::Image) images.push_back(call);
    return images;
  }
  // The draws of that picture, in order.
  static std::vector<DrawCall> drawsOfPicture(const std::vector<DrawCall>& draws, const std::string& name) {
    std::vector<DrawCall> out;
    for (const DrawCall& call : draws)
      if (call.image == address(name)) out.push_back(call);
    return out;
  }

  // The 1024-wide display: layout x minus 128.
  static void use1024() { openDisplay(1024); }
};
