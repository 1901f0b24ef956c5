#pragma once
// The HUD with its pictures: every picture the drawing reads is a small
// solid picture in the archive, so the draw log names each draw by its
// address. The game font is the stub font (fixed text widths).

#include <initializer_list>
#include <string>
#include <vector>

#include "hud_fixture.h"
#include "platform/font.h"
#include "platform/text.h"
#include "support/png_writer.h"
#include "support/zip_writer.h"

// The archive address of a HUD picture ("gui/..." or "anim/...").
inline std::string hudPicture(const std::string& path) { return "zip::graphics.zip//graphics/" + path; }

class HudDrawTest : public HudTest {
protected:
  static constexpr uint32_t kPictureColour = 0xFF3060C0;

  void SetUp() override {
    HudTest::SetUp();
    gfx_set_image_font(gfx_stub_font(24));
    gui.loadGraphics();
    for (auto& entry : gGuiObjects) *entry = TGuiObject{};
    gStory->createNewStory();
    gHeldItem = kNoItem;  // as a game starts
  }

  void writeGameFolder() override {
    HudTest::writeGameFolder();
    const std::string sound = make_ogg_bytes(8000, 1, 80);
    for (const char* file : {"closeMap.ogg", "turnPage.ogg"}) game.write(std::string("sounds/") + file, sound);
    std::vector<ZipEntry> entries;
    const std::string png = make_png_solid(8, 8, PngFormat::rgba, kPictureColour);
    for (const std::string& path : hudPictures()) entries.emplace_back("graphics/" + path, png);
    game.write("graphics.zip", make_zip_bytes(entries));
  }

  static std::vector<std::string> hudPictures() {
    std::vector<std::string> paths = {
        "gui/inventoryBoard235_606.png", "gui/slots_362x673.png", "gui/hud_109_585.png", "gui/busola.png",
        "gui/journal.png", "gui/bluefill.png", "gui/yellowfill.png", "gui/bluespin.png", "gui/yellowspin.png",
        "gui/magentaspin.png", "gui/skip_1057_735.png", "gui/time_1057_735.png", "gui/minigame.png",
        "gui/menuanimation.png", "gui/hintanimation.png", "gui/skipanimation.png", "gui/leftArrow.png",
        "gui/rightArrow.png", "gui/leftArrowMouseOver.png", "gui/rightArrowMouseOver.png",
        "gui/tooltip_inventory.png", "gui/cursorspark.png", "gui/blacklabel.png", "gui/p_smoke.png",
        "gui/smoke.png", "anim/fxJournal.png", "anim/spoof.png", "anim/fxHint.png", "gui/navup.png",
        "gui/navright.png", "gui/navdown.png", "gui/navleft.png", "gui/navaction.png", "gui/navgrab.png",
        "gui/navobserve.png", "gui/object_found_dialog_471_226.png", "gui/storyBox.png", "gui/map_1.png",
        "gui/map_2.png", "gui/thumbs_map_1_03.png", "gui/closeMap.png", "gui/jurnal.png",
        "gui/inventory/chiesel.png", "gui/inventory/stone.png", "gui/inventory/hammer.png",
        "gui/inventory/rope.png", "gui/inventory/gearwheel1.png", "gui/inventory/gearwheel2.png",
        "gui/inventory/gearwheel3.png", "gui/inventory/gearwheel4.png", "gui/inventory/metalring.png",
        "gui/ingamemenu.png", "gui/quit_418_218.png", "gui/quit_minigame_418_218.png",
        "gui/resume_579_208.png", "gui/mainmenu_579_429.png", "gui/yes_482_437.png", "gui/no_675_437.png",
        "gui/bulina.png"};
    for (int32_t k = 0; k < 4; ++k) {
      paths.push_back("gui/char" + txt_from_int(k) + ".png");
      paths.push_back("gui/journal/" + txt_from_int(k) + ".png");
    }
    for (int32_t k = 1; k <= 16; ++k) paths.push_back("gui/journal/page" + txt_from_int(k) + ".png");
    for (int32_t k = 1; k <= 9; ++k) paths.push_back("gui/journal/maze" + txt_from_int(k) + ".png");
    for (const char* page : {"menu_53_593", "journal_24_483", "map_95_477", "inventory_486_485", "items",
                             "hint_420_459", "skip_524_459", "time_524_459"})
      paths.push_back(std::string("gui/tutorial/") + page + ".png");
    return paths;
  }

  // The HUD of one frame (the last frame's draws are gone).
  void drawHud(int32_t mode, int32_t sceneType) {
    gfx_flip(-1);
    gui.draw(mode, sceneType);
  }
  static const std::vector<DrawCall>& draws() { return headless_pending_draws(); }
  // The draws of one picture, in order.
  static std::vector<DrawCall> drawsOf(const std::string& path) {
    std::vector<DrawCall> found;
    for (const DrawCall& call : draws())
      if (call.kind == DrawKind::Image && call.image == hudPicture(path)) found.push_back(call);
    return found;
  }
  static bool drew(const std::string& path) { return !drawsOf(path).empty(); }
  // The one draw of a picture; fails the test when it was drawn another number of times.
  static DrawCall onlyDrawOf(const std::string& path) {
    const std::vector<DrawCall> found = drawsOf(path);
    EXPECT_EQ(found.size(), 1u) << path;
    return found.empty() ? DrawCall{} : found[0];
  }
  // Index of the first draw of the picture in the frame, -1 none.
  static int indexOf(const std::string& path) {
    for (size_t i = 0; i < draws().size(); ++i)
      if (draws()[i].image == hudPicture(path)) return static_cast<int>(i);
    return -1;
  }
  // Index of the last draw of the picture in the frame, -1 none.
  static int lastIndexOf(const std::string& path) {
    for (size_t i = draws().size(); i-- > 0;)
      if (draws()[i].image == hudPicture(path)) return static_cast<int>(i);
    return -1;
  }
  static std::vector<DrawCall> texts() {
    std::vector<DrawCall> found;
    for (const DrawCall& call : draws())
      if (call.kind == DrawKind::Text) found.push_back(call);
    return found;
  }
  static void takeItems(std::initializer_list<int32_t> ids) {
    for (int32_t id : ids) take(id);
  }
  static std::string itemPicture(const char* name) { return std::string("gui/inventory/") + name + ".png"; }
};

// Where a draw was put, for comparing with the layout.
inline std::tuple<float, float> at(const DrawCall& call) { return {call.x, call.y}; }
inline std::tuple<float, float> at(int32_t x, int32_t y) {
  return {static_cast<float>(x), static_cast<float>(y)};
}
