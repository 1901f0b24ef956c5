// Every German line the game writes, measured with the generated folder's
// font as the game measures it, fits the box it is written into, on either
// display width, and lies on a part of that box's picture whose colour sets
// it off: the story and dialogue lines, the captions, the list of objects to
// find, the journal's objectives and page counter, the item-found box, the
// inventory tooltip, the map's place names, and the menu's player name,
// profile list and name entry. The inventory tooltip also shows through
// the bar drawn over it, with the mouse anywhere in any slot.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "archive/stream_factories.h"
#include "frontend/menu.h"
#include "frontend/story.h"
#include "game_folder_files.h"
#include "hud/gui.h"
#include "logic/game_logic.h"
#include "logic/new_game_tables.h"
#include "logic/rules/minigame_completion.h"
#include "logic/rules/registry.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/font.h"
#include "platform/headless.h"
#include "platform/image.h"
#include "scene/scene.h"

namespace {

// Layout pixels (1280 x 768) where the game draws its texts and their boxes.
constexpr int kStoryBoxCentreX = 640, kStoryBoxY = 500, kIntroTextX = 318, kIntroTextY = 560;
constexpr int kDialogBoxX = 380, kDialogBoxY = 500, kDialogTextX = 400, kDialogTextY = 570;
constexpr int kCaptionBarX = 140, kCaptionBarY = 100, kCaptionCentreX = 640, kCaptionTextY = 105;
constexpr int kBoardX = 235, kBoardY = 606;
constexpr int kListColumns[] = {379, 551, 723, 895};
constexpr int kListRows[] = {691, 713, 735};
constexpr int kListColumnStep = 172;
constexpr int kObjectiveX = 253, kObjectiveY = 150, kObjectiveStep = 22;
constexpr int kPortraitX = 478, kPortraitY = 400;
constexpr int kCounterX = 839, kCounterY = 579;
constexpr int kItemBoxX = 471, kItemBoxY = 226, kItemNameX = 616, kItemNameY = 251;
// The tooltip and its text, from the mouse; the mouse over the first slot's middle.
constexpr int kTooltipDx = -10, kTooltipDy = -25, kTooltipTextDy = -21, kSlotMiddle = 37;
// The bar with the menu and hint buttons, drawn over the inventory and its tooltip.
constexpr int kMenuAndHintX = 109, kMenuAndHintY = 585;
constexpr int kMapX = 328, kMapY = 10, kIconNameDx = 90;
constexpr int kFirstMapIcon = 3;  // icons 0-2 are on the second map, 3-6 on the first
constexpr int kProfilesButtonX = 150, kProfilesButtonY = 272, kPlayerNameCentreX = 350, kPlayerNameY = 278;
constexpr int kProfilesPanelX = 446, kProfilesPanelY = 82, kProfileListX = 530, kProfileListY = 235;
constexpr int kProfileListStep = 40;
constexpr int kNamePanelX = 437, kNamePanelY = 167, kNameEntryCentreX = 639, kNameEntryY = 250;
// The widest and a narrow name the name entry accepts (1 to 10 letters and blanks).
constexpr const char* kPlayerNames[] = {"WWWWWWWWWW", "Anna", "Mm Mm Mm M"};
// What the 1024-wide display shows of the layout.
constexpr int kNarrowLeft = 128, kNarrowRight = 1152;
// Room kept between a line and the edge of its box, or what is drawn beside it.
constexpr int kSideMargin = 8;
// Luminance (0-255) between the ink and every pixel under a line.
constexpr int kLeastContrast = 128;

constexpr const char* kGraphics = "zip::graphics.zip//graphics/";

// Captions written outside the public rule tables: the quest-object row and the HUD's own.
constexpr const char* kOtherCaptions[] = {
    "Da komme ich nicht ran. Ich muss den Korken rausziehen!",
    "Ich muss erst das fehlende Teil finden.",
    "Nicht gespeichert! Noch einmal Ja führt ohne Speichern ins Menü.",
    "Das Spiel konnte nicht gespeichert werden.",
    "Die Einstellungen konnten nicht gespeichert werden.",
    "Dort kann ich noch nicht hin.",
};

// The luminance of the text's colour.
enum class Ink { Black = 0, Yellow = 226, White = 255 };

// A picture as the game places it, and the ink of the lines written on it.
struct Box {
  Image picture;
  int x;
  int y;
  Ink ink;
  int right() const { return x + gfx_image_width(picture); }
  int bottom() const { return y + gfx_image_height(picture); }
};

// A line where the game draws it (top-left), between the bounds it must keep
// inside (the box's edges, or what is drawn beside it).
struct Line {
  std::string text;
  int x;
  int y;
  int left;
  int right;
};

struct Case {
  const char* what;
  Box box;
  Font font;
  std::vector<Line> lines;
};

int luminance(uint32_t argb) {
  return static_cast<int>((299 * (argb >> 16 & 0xff) + 587 * (argb >> 8 & 0xff) + 114 * (argb & 0xff)) / 1000);
}

void collect_captions(const std::vector<rules::Effect>& effects, std::vector<std::string>& out) {
  for (const rules::Effect& e : effects) {
    if (e.op == rules::Op::Caption) out.emplace_back(e.text);
    collect_captions(e.then, out);
  }
}

std::vector<std::string> rule_captions() {
  std::vector<std::string> captions;
  for (const auto* table :
       {&rules::emptyHandRuleTable(), &rules::codeLockRuleTable(), &rules::gateGroundFloorItemRules(),
        &rules::upperFloorItemRules(), &rules::groundsItemRules(), &rules::boatHutItemRules(),
        &rules::chapelCatacombsItemRules(), &rules::cavesItemRules()}) {
    for (const rules::Rule& rule : *table) collect_captions(rule.effects, captions);
  }
  for (const rules::EntryRule& rule : rules::entryRuleTable()) collect_captions(rule.effects, captions);
  for (const rules::MinigameCompletion& rule : rules::minigameCompletionTable()) {
    collect_captions(rule.effects, captions);
  }
  return captions;
}

class TextFit : public ::testing::Test {
protected:
  void SetUp() override {
    archive_init();
    io_set_game_folder(game_dir());
    sys_clock_use_virtual(true);
    sys_clock_set_ms(1000);
    headless_init();
    ASSERT_EQ(scene_.loadGraphicsForGame(), 0);
    ASSERT_TRUE(scene_.font);
    story_.createNewStory();
    story_.initIntro();
    ASSERT_TRUE(story_.fontIntro);
    ASSERT_TRUE(story_.storyBoard);
    logic_.createNewGame();
    ASSERT_EQ(gui_.init(), 0);
    ASSERT_EQ(gui_.loadGraphics(), 0);
    ASSERT_EQ(menu_.loadGraphics(), 0);
  }
  void TearDown() override {
    gfx_set_image_font(nullptr);
    headless_shutdown();
    sys_clock_use_virtual(false);
  }

  static Image picture(const std::string& name) { return gfx_load_image(kGraphics + name, 0); }

  static int width_in(const Font& font, const std::string& text) {
    gfx_set_image_font(font);
    return gfx_text_width(text);
  }

  // The text of every hotspot label and the name of every hidden object of the generated levels.
  void read_levels(std::vector<std::string>& labels, std::vector<std::string>& names) {
    for (int32_t id = 0; id < 86; ++id) {
      ASSERT_EQ(scene_.nextScene(id), kLevelRead) << "location " << id;
      for (const THotspot& h : scene_.sceneHotspot) {
        if (!h.text.empty() && h.text != kNoLabelText) labels.push_back(h.text);
      }
      if (scene_.sceneType != kSceneTypeHiddenObject) continue;
      for (const THiddenObject& h : scene_.ho) names.push_back(h.objectName);
    }
  }

  Case intro() {
    Case c{"intro", {story_.storyBoard, 0, kStoryBoxY, Ink::Black}, story_.fontIntro, {}};
    c.box.x = kStoryBoxCentreX - gfx_image_width(c.box.picture) / 2;
    for (int32_t k = 0; k < TStory::kIntroLines; ++k)
      c.lines.push_back({story_.textStory[k], kIntroTextX, kIntroTextY, c.box.x, c.box.right()});
    return c;
  }

  Case dialogue() {
    Case c{"dialogue", {picture("gui/storyBox.png"), kDialogBoxX, kDialogBoxY, Ink::Black}, scene_.font, {}};
    for (const std::string& line : story_.text) {
      if (!line.empty()) c.lines.push_back({line, kDialogTextX, kDialogTextY, c.box.x, c.box.right()});
    }
    return c;
  }

  Case captions(const std::vector<std::string>& labels) {
    Case c{"caption", {scene_.blackLabel, kCaptionBarX, kCaptionBarY, Ink::White}, scene_.font, {}};
    std::vector<std::string> texts = rule_captions();
    texts.insert(texts.end(), std::begin(kOtherCaptions), std::end(kOtherCaptions));
    texts.insert(texts.end(), labels.begin(), labels.end());
    for (const std::string& text : texts) {
      const int x = kCaptionCentreX - width_in(c.font, text) / 2;
      c.lines.push_back({text, x, kCaptionTextY, c.box.x, c.box.right()});
    }
    return c;
  }

  // Each name at each of the twelve places of the list; it keeps to its column.
  Case list(const std::vector<std::string>& names) {
    Case c{"list of objects to find", {picture("gui/inventoryBoard235_606.png"), kBoardX, kBoardY, Ink::White},
           scene_.font, {}};
    for (const std::string& name : names) {
      for (const int y : kListRows) {
        for (const int centre : kListColumns) {
          const int x = centre - width_in(c.font, name) / 2;
          c.lines.push_back({name, x, y, centre - kListColumnStep / 2, centre + kListColumnStep / 2});
        }
      }
    }
    return c;
  }

  // Left of the page pictures, and lines that reach down to the portrait left of it too.
  Case journal() {
    Case c{"journal", {picture("gui/jurnal.png"), 0, 0, Ink::Black}, scene_.font, {}};
    int pages = c.box.right();
    for (const TJournalPageStart& page : kJournalPageStart) pages = std::min(pages, page.posX);
    for (const TLogicObjective& objective : logic_.logicObjective) {
      for (int32_t k = 0; k < objective.numberOfLines; ++k) {
        const int y = kObjectiveY + kObjectiveStep * k;
        const int right = y + gfx_font_size(c.font) > kPortraitY ? std::min(pages, kPortraitX) : pages;
        c.lines.push_back({objective.descriptionLine[static_cast<size_t>(k)], kObjectiveX, y, c.box.x, right});
      }
    }
    return c;
  }

  // The name of every inventory item at (616, 251) in the item-found box.
  Case itemFound() {
    Case c{"item-found box", {gui_.imageMsgItemFound, kItemBoxX, kItemBoxY, Ink::White}, scene_.font, {}};
    for (const TInventoryObject& item : logic_.InvetoryObject)
      c.lines.push_back({item.name, kItemNameX, kItemNameY, c.box.x, c.box.right()});
    return c;
  }

  // The name of every inventory item in the tooltip over the first slot.
  Case tooltip() {
    const int mx = static_cast<int>(gui_.posSlot[0].X) + kSlotMiddle;
    const int my = static_cast<int>(gui_.posSlot[0].Y) + kSlotMiddle;
    Case c{"inventory tooltip", {gui_.imageTooltip, mx + kTooltipDx, my + kTooltipDy, Ink::White}, scene_.font, {}};
    for (const TInventoryObject& item : logic_.InvetoryObject)
      c.lines.push_back({item.name, mx, my + kTooltipTextDy, c.box.x, c.box.right()});
    return c;
  }

  // The name of the icon under the mouse, right of it on the map it belongs to.
  Case map(const Image& picture, int firstIcon, int lastIcon) {
    Case c{"map", {picture, kMapX, kMapY, Ink::Black}, scene_.font, {}};
    for (int k = firstIcon; k <= lastIcon; ++k) {
      const TMapIcon& icon = gui_.mapIcon[static_cast<size_t>(k)];
      c.lines.push_back({icon.Name, icon.Rect.X + kIconNameDx, icon.Rect.Y, c.box.x, c.box.right()});
    }
    return c;
  }

  Case journalCounter() {
    Case c{"journal page counter", {picture("gui/jurnal.png"), 0, 0, Ink::Black}, scene_.font, {}};
    const std::string widest = std::to_string(kNumberOfJournalPages) + " / " + std::to_string(kNumberOfJournalPages);
    c.lines.push_back({widest, kCounterX, kCounterY, c.box.x, c.box.right()});
    return c;
  }

  // The main menu writes the player's name in the font that is current: the
  // menu's list font, or the game's after a game.
  Case playerName(const Font& font) {
    Case c{"player name on the main menu", {menu_.imageMenuButton[kButtonProfiles], kProfilesButtonX, kProfilesButtonY,
                                             Ink::White},
           font, {}};
    for (const char* name : kPlayerNames)
      c.lines.push_back({name, kPlayerNameCentreX - width_in(font, name) / 2, kPlayerNameY, c.box.x, c.box.right()});
    return c;
  }

  // Every name in each of the five places, the chosen one yellow.
  Case profileList(Ink ink) {
    Case c{"profile list", {menu_.imageMenuWindow[kMenuProfiles - 1], kProfilesPanelX, kProfilesPanelY, ink},
           menu_.fontProfilesList, {}};
    for (const char* name : kPlayerNames) {
      for (int i = 0; i < kProfileSlots; ++i)
        c.lines.push_back({name, kProfileListX, kProfileListY + kProfileListStep * i, c.box.x, c.box.right()});
    }
    return c;
  }

  // The typed name centred, the cursor after it.
  Case nameEntry() {
    Case c{"name entry", {menu_.imageMenuWindow[kMenuNameEntry - 1], kNamePanelX, kNamePanelY, Ink::Black},
           menu_.fontNewProfile, {}};
    for (const char* name : kPlayerNames) {
      const int x = kNameEntryCentreX - width_in(c.font, name) / 2;
      c.lines.push_back({std::string(name) + "_", x, kNameEntryY, c.box.x, c.box.right()});
    }
    return c;
  }

  TScene scene_;
  TStory story_;
  TGameLogic logic_;
  TGui gui_;
  TMenu menu_;
};

}  // namespace

TEST_F(TextFit, EveryLineFitsItsBoxAndStandsOutFromIt) {
  std::vector<std::string> labels, names;
  read_levels(labels, names);
  ASSERT_FALSE(HasFatalFailure());
  const std::vector<Case> cases = {intro(),
                                   dialogue(),
                                   captions(labels),
                                   list(names),
                                   journal(),
                                   journalCounter(),
                                   itemFound(),
                                   tooltip(),
                                   map(gui_.imageMap1UI, kFirstMapIcon, kMapIcons - 1),
                                   map(gui_.imageMap2UI, 0, kFirstMapIcon - 1),
                                   playerName(menu_.fontProfilesList),
                                   playerName(scene_.font),
                                   profileList(Ink::White),
                                   profileList(Ink::Yellow),
                                   nameEntry()};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(c.box.picture);
    ASSERT_FALSE(c.lines.empty());
    const int size = gfx_font_size(c.font);
    const int inkLuminance = static_cast<int>(c.box.ink);
    const std::vector<uint32_t>& pixels = c.box.picture->FramePixels(0);
    const int pictureWidth = gfx_image_width(c.box.picture);
    for (const Line& line : c.lines) {
      SCOPED_TRACE(line.text);
      const int width = width_in(c.font, line.text);
      ASSERT_GT(width, 0);
      const int left = std::max({line.left, c.box.x, kNarrowLeft}) + kSideMargin;
      const int right = std::min({line.right, c.box.right(), kNarrowRight}) - kSideMargin;
      EXPECT_GE(line.x, left);
      EXPECT_LE(line.x + width, right) << "ends " << line.x + width - right << " px too far right";
      EXPECT_GE(line.y, c.box.y);
      EXPECT_LE(line.y + size, c.box.bottom());
      int dull = 0;
      for (int y = std::max(line.y, c.box.y); y < std::min(line.y + size, c.box.bottom()); ++y) {
        for (int x = std::max(line.x, c.box.x); x < std::min(line.x + width, c.box.right()); ++x) {
          const uint32_t pixel = pixels[static_cast<size_t>(y - c.box.y) * pictureWidth + (x - c.box.x)];
          if (pixel >> 24 != 255 || std::abs(luminance(pixel) - inkLuminance) < kLeastContrast) ++dull;
        }
      }
      EXPECT_EQ(dull, 0) << "pixels under the line that do not set it off";
    }
  }
}

// The bar is drawn after the tooltip: wherever the tooltip and its name can
// lie, the bar is fully transparent.
TEST_F(TextFit, TheTooltipOfEverySlotShowsThroughTheBarOverIt) {
  const Image bar = picture("gui/hud_109_585.png");
  ASSERT_TRUE(bar);
  ASSERT_TRUE(gui_.imageTooltip);
  const std::vector<uint32_t>& pixels = bar->FramePixels(0);
  const int barWidth = gfx_image_width(bar);
  const int barHeight = gfx_image_height(bar);
  // The bar's pixels over a layout rectangle that are not fully transparent.
  const auto covered = [&](int x, int y, int w, int h) {
    int n = 0;
    for (int py = std::max(y, kMenuAndHintY); py < std::min(y + h, kMenuAndHintY + barHeight); ++py) {
      for (int px = std::max(x, kMenuAndHintX); px < std::min(x + w, kMenuAndHintX + barWidth); ++px)
        n += pixels[static_cast<size_t>(py - kMenuAndHintY) * barWidth + (px - kMenuAndHintX)] >> 24 != 0;
    }
    return n;
  };
  std::map<std::string, int> names;  // each name once, with its width
  for (const TInventoryObject& item : logic_.InvetoryObject) names[item.name] = width_in(scene_.font, item.name);
  const int size = gfx_font_size(scene_.font);
  // A slot holds the mouse strictly inside its square: its inner corners.
  constexpr int kCorners[] = {1, kInventorySlotSize - 1};
  for (int slot = 0; slot < kInventorySlots; ++slot) {
    for (const int dx : kCorners) {
      for (const int dy : kCorners) {
        const int mx = static_cast<int>(gui_.posSlot[static_cast<size_t>(slot)].X) + dx;
        const int my = static_cast<int>(gui_.posSlot[static_cast<size_t>(slot)].Y) + dy;
        SCOPED_TRACE("slot " + std::to_string(slot) + ", mouse at " + std::to_string(mx) + "," + std::to_string(my));
        EXPECT_EQ(covered(mx + kTooltipDx, my + kTooltipDy, gfx_image_width(gui_.imageTooltip),
                          gfx_image_height(gui_.imageTooltip)),
                  0)
            << "pixels of the bar over the tooltip";
        std::string hidden;
        for (const auto& [name, width] : names) {
          if (covered(mx, my + kTooltipTextDy, width, size) != 0) hidden += " \"" + name + "\"";
        }
        EXPECT_EQ(hidden, "") << "names the bar covers";
      }
    }
  }
}
