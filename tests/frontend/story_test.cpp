// The story: dialogue lines and their blocks, the intro told press by press,
// its layout on both display widths, the background pulse and the outro.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "archive/stream_factories.h"
#include "frontend/story.h"
#include "platform/font.h"
#include "platform/gfx.h"
#include "platform/headless.h"
#include "support/headless_game.h"
#include "support/png_writer.h"
#include "support/zip_writer.h"

namespace {

// The archive address prefix of the gui pictures inside graphics.zip; image draws report their
// picture by this full address.
constexpr const char* kGui = "zip::graphics.zip//graphics/gui/";
// A system font copied into the zip under the game's font name, so text draws have a real font to
// measure.
constexpr const char* kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Intro pictures of odd, distinct widths, so centring shows its truncation.
int32_t introWidth(int32_t k) { return 301 + 20 * k; }
// An odd width, so halving truncates: 681 / 2 = 340, and the box is drawn at the centre minus 340.
constexpr int32_t kBoxWidth = 681;

// Reads the whole file as bytes; a file that cannot be opened gives an empty string.
std::string fileBytes(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class StoryTest : public HeadlessGameTest {
protected:
  void SetUp() override {
    HeadlessGameTest::SetUp();
    std::vector<ZipEntry> entries;
    for (int32_t k = 0; k < 7; ++k)
      entries.emplace_back("graphics/gui/intro" + std::to_string(k) + ".png",
                           make_png_solid(introWidth(k), 40, PngFormat::rgb, 0xFF204080));
    for (const char* name : {"storyBk1.jpg", "storyBk2.jpg", "outro.jpg"})
      entries.emplace_back(std::string("graphics/gui/") + name, make_png_solid(64, 32, PngFormat::rgb, 0xFF808080));
    entries.emplace_back("graphics/gui/storyBox.png", make_png_solid(kBoxWidth, 20, PngFormat::rgb, 0xFFC0C0C0));
    entries.emplace_back("graphics/Melbourne_reg.otf", fileBytes(kSystemFont));
    // The zip must be written before archive_init, and the display opened, before createNewStory
    // and any picture loads.
    game.write("graphics.zip", make_zip_bytes(entries));
    archive_init();
    ASSERT_EQ(gfx_open_display(1280, 768, 0, 60, 0), 1);
    story.createNewStory();
  }

  // One intro frame as the controller runs it: input, then drawing.
  void introFrame(int32_t offsetX = 0) {
    // Clears the previous frame's draws, so draws() holds only what this frame drew. Input runs
    // before rendering, so a press shows in the same frame.
    gfx_flip(-1);
    story.inputIntro();
    story.renderIntro(offsetX, 0.0f);
  }
  const std::vector<DrawCall>& draws() const { return headless_pending_draws(); }
  const DrawCall* drawOf(const std::string& address) const {
    for (const DrawCall& call : draws())
      if (call.kind == DrawKind::Image && call.image == address) return &call;
    return nullptr;
  }
  const DrawCall* textDraw() const {
    for (const DrawCall& call : draws())
      if (call.kind == DrawKind::Text) return &call;
    return nullptr;
  }

  TStory story;
};

TEST_F(StoryTest, ANewStoryHoldsNothingUntilItsLinesAreFilled) {
  // A default TStory holds zeros and empty lines. createNewStory is what sets the current dialogue
  // to kNoDialogue.
  const TStory fresh;
  EXPECT_EQ(fresh.currentDialogID, 0);
  EXPECT_EQ(fresh.textStoryToShow, 0);
  EXPECT_EQ(fresh.alphaImage1, 0.0f);
  EXPECT_EQ(fresh.alphaDirection, 0);
  EXPECT_TRUE(fresh.text[0].empty());
  EXPECT_EQ(story.currentDialogID, TStory::kNoDialogue);
}

TEST_F(StoryTest, TheDialogueLinesFormTheirBlocksWithTheirSpeakers) {
  std::set<int32_t> starts;
  // The scan runs from -1 to kDialogueSlots inclusive, so an id just outside the table at either
  // end is also checked to be no block start.
  for (int32_t id = -1; id <= TStory::kDialogueSlots; ++id)
    if (story.isBlockStart(id)) starts.insert(id);
  EXPECT_EQ(starts, (std::set<int32_t>{0, 4, 6, 10, 12, 16, 18, 20, 23, 26, 28, 30}));

  for (int32_t id = 0; id < TStory::kDialogueSlots; ++id) {
    const int32_t expected = id == 30 ? 1 : id == 31 ? 3 : id == 32 || id == 33 ? 2 : 0;
    EXPECT_EQ(story.currentDialogChar[id], expected) << id;
    if (id >= 34) {
      EXPECT_TRUE(story.text[id].empty()) << id;
    }
  }
  EXPECT_EQ(story.text[13], "Er ist jetzt aufgeräumter und es duftet aus der Küche.");
  EXPECT_EQ(story.text[30], "Endlich, du wirst erfolgreich sein, Tochter. Ich habe die Hoffnung nie verloren.");
}

TEST_F(StoryTest, AdvancingTellsWhenTheBlockHasEnded) {
  struct Case {
    int32_t from;
    int32_t ended;
  };
  // The id always grows by one, even from -1 or far outside the table. The return value is 1 from
  // 2 and from 33 onwards, and 0 from 0, -1 and 29.
  for (const Case& c : {Case{0, 0}, Case{2, 1}, Case{-1, 0}, Case{29, 0}, Case{33, 1}, Case{34, 1}, Case{60, 1},
                        Case{99, 1}, Case{100, 1}, Case{500, 1}}) {
    story.currentDialogID = c.from;
    EXPECT_EQ(story.advanceInStory(), c.ended) << c.from;
    EXPECT_EQ(story.currentDialogID, c.from + 1) << c.from;
  }
}

TEST_F(StoryTest, TheLastBlockIsToldByItsThreeSpeakersAndEndsOnTheEndOfTheStory) {
  ASSERT_EQ(story.startDialogue(30), 1);
  // The speaker of the block's first line is taken before any advance, then one speaker after each
  // advance that does not end the block.
  std::vector<int32_t> speakers{story.speakerOnScreen()};
  while (story.advanceInStory() == 0) speakers.push_back(story.speakerOnScreen());
  EXPECT_EQ(speakers, (std::vector<int32_t>{1, 3, 2, 2}));
  EXPECT_EQ(story.currentDialogID, TStory::kEndOfStory);
}

TEST_F(StoryTest, OnlyTheFirstLineOfABlockStartsADialogue) {
  for (int32_t id : {0, 6, 23, 30}) {
    story.currentDialogID = TStory::kNoDialogue;
    EXPECT_EQ(story.startDialogue(id), 1) << id;
    EXPECT_EQ(story.currentDialogID, id);
  }
  // An id that is no block start returns 0 and leaves the current dialogue at 17.
  for (int32_t id : {-1, 1, 3, 5, 33, 34, 35, 100, -7}) {
    story.currentDialogID = 17;
    EXPECT_EQ(story.startDialogue(id), 0) << id;
    EXPECT_EQ(story.currentDialogID, 17) << id;
  }
}

TEST_F(StoryTest, OutsideTheTableThereIsNoLineAndThePlainPortrait) {
  // Out of the table, the line is empty and the speaker is 0.
  for (int32_t id : {TStory::kNoDialogue, TStory::kDialogueSlots, 4711}) {
    story.currentDialogID = id;
    EXPECT_EQ(story.lineOnScreen(), "") << id;
    EXPECT_EQ(story.speakerOnScreen(), 0) << id;
  }
  story.currentDialogID = 31;
  EXPECT_EQ(story.lineOnScreen(), "Frei ... Endlich frei. Danke, dass du gekommen bist, mein Kind.");
  EXPECT_EQ(story.speakerOnScreen(), 3);
}

TEST_F(StoryTest, SeventeenPressesTellTheIntroTurningThePictureSixTimes) {
  story.initIntro();
  EXPECT_EQ(gfx_image_font(), story.fontIntro);
  ASSERT_NE(story.fontIntro, nullptr);
  introFrame();
  ASSERT_NE(textDraw(), nullptr);
  EXPECT_EQ(textDraw()->text, "Ich heiße Liora Halvard und bin eine Diebin.");
  EXPECT_EQ(drawOf(std::string(kGui) + "intro0.png")->drawn, true);

  // The presses after which the picture changes: 17 presses turn it six times, from intro0 to
  // intro6.
  const std::set<int32_t> turns{1, 3, 5, 6, 11, 14};
  int32_t picture = 0;
  for (int32_t press = 1; press <= 17; ++press) {
    headless_click();
    introFrame();
    EXPECT_EQ(story.textStoryToShow, press);
    if (turns.count(press)) ++picture;
    EXPECT_EQ(story.currentFrame, picture) << press;
    EXPECT_NE(drawOf(kGui + ("intro" + std::to_string(picture) + ".png")), nullptr) << press;
    if (press == 8) {
      EXPECT_EQ(textDraw()->text, "Es enthält Berichte über all seine Abenteuer und die letzte");
    }
    if (press == 16) {
      EXPECT_EQ(textDraw()->text, "Das ist nun 10 Jahre her. Ich nahm den Kristall und ging heim.");
    }
    // The frame after the click sees the release, which must not count as another press.
    introFrame();  // the release: nothing advances
    EXPECT_EQ(story.textStoryToShow, press);
  }
}

TEST_F(StoryTest, AButtonHeldDownAdvancesOneLine) {
  story.initIntro();
  // A button held for five frames counts as one press.
  headless_press(1);
  for (int i = 0; i < 5; ++i) introFrame();
  EXPECT_EQ(story.textStoryToShow, 1);
  EXPECT_EQ(story.currentFrame, 1);
}

TEST_F(StoryTest, TheIntroIsLaidOutForEitherDisplayWidth) {
  struct Case {
    int32_t offsetX;
    int32_t centreX;
    float textX;
  };
  // The centre is 640 minus offsetX. The text x lies 18 past the box x in both cases: 640 - 340 =
  // 300 gives 318, and 512 - 340 = 172 gives 190.
  for (const Case& c : {Case{0, 640, 318.0f}, Case{128, 512, 190.0f}}) {
    story.initIntro();
    // Each click is followed by a release frame. Three presses hit the turns at presses 1 and 3,
    // giving picture 2.
    for (int i = 0; i < 3; ++i) {
      headless_click();
      introFrame(c.offsetX);
      introFrame(c.offsetX);
    }
    ASSERT_EQ(story.currentFrame, 2);
    const auto& calls = draws();
    // Exactly five draws, in order: two backgrounds at 0, 0 whatever the offset, the picture
    // (width 341, 341 / 2 = 170), the box, then the text.
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0].image, std::string(kGui) + "storyBk1.jpg");
    EXPECT_EQ(calls[1].image, std::string(kGui) + "storyBk2.jpg");
    for (int i : {0, 1}) {
      EXPECT_EQ(calls[i].x, 0.0f) << c.offsetX;
      EXPECT_EQ(calls[i].y, 0.0f);
    }
    EXPECT_EQ(calls[0].alpha, 1.0f);
    EXPECT_EQ(calls[2].image, std::string(kGui) + "intro2.png");
    EXPECT_EQ(calls[2].x, static_cast<float>(c.centreX - 170)) << c.offsetX;  // width 341
    EXPECT_EQ(calls[2].y, 50.0f);
    EXPECT_EQ(calls[2].alpha, 1.0f);
    EXPECT_EQ(calls[3].image, std::string(kGui) + "storyBox.png");
    EXPECT_EQ(calls[3].x, static_cast<float>(c.centreX - 340)) << c.offsetX;
    EXPECT_EQ(calls[3].y, 500.0f);
    EXPECT_EQ(calls[4].kind, DrawKind::Text);
    EXPECT_EQ(calls[4].text, "Er bereiste die ganze Welt, erforschte unbekannte Orte");
    EXPECT_EQ(calls[4].x, c.textX) << c.offsetX;
    EXPECT_EQ(calls[4].y, 560.0f);
    EXPECT_EQ(std::tie(calls[4].r, calls[4].g, calls[4].b), std::make_tuple(0, 0, 0));
    EXPECT_EQ(calls[4].font, "zip::graphics.zip//graphics/Melbourne_reg.otf@24");
    // The text is drawn in black, and the colour state is white again afterwards.
    EXPECT_EQ(std::tie(gfx_state().r, gfx_state().g, gfx_state().b), std::make_tuple(255, 255, 255));
  }
}

TEST_F(StoryTest, TheSecondBackgroundPulsesAboutFourHundredFramesEachWay) {
  story.initIntro();
  story.renderIntro(0, 0.0f);
  // A new story falls first: one step below zero, unclamped, then it rises.
  EXPECT_FLOAT_EQ(story.alphaImage1, -0.0025f);
  EXPECT_EQ(story.alphaDirection, 1);
  EXPECT_EQ(drawOf(std::string(kGui) + "storyBk2.jpg")->alpha, 0.0f);

  int rising = 0;
  while (story.alphaDirection == 1 && rising < 1000) {
    gfx_flip(-1);
    story.renderIntro(0, 0.0f);
    ++rising;
  }
  // At 0.0025 per frame, rising from -0.0025 to 1 takes about 401 frames; the drawn alpha at the
  // top is 1.
  EXPECT_NEAR(rising, 401, 1);
  EXPECT_GE(story.alphaImage1, 1.0f);
  EXPECT_EQ(drawOf(std::string(kGui) + "storyBk2.jpg")->alpha, 1.0f);
  gfx_flip(-1);
  story.renderIntro(0, 0.0f);
  EXPECT_LT(story.alphaImage1, 1.0f);
  EXPECT_EQ(story.alphaDirection, 0);

  // A new intro starts the pulse at zero again but keeps its direction.
  story.initIntro();
  EXPECT_EQ(story.alphaImage1, 0.0f);
  EXPECT_EQ(story.alphaDirection, 0);
  EXPECT_EQ(story.textStoryToShow, 0);
  EXPECT_EQ(story.currentFrame, 0);
}

TEST_F(StoryTest, TheOutroPictureFillsTheDisplayFromItsLeftEdge) {
  // The outro picture is loaded only by initOutro.
  EXPECT_EQ(story.imageOutro, nullptr);
  story.initOutro();
  ASSERT_NE(story.imageOutro, nullptr);
  for (int32_t offsetX : {0, 128}) {
    gfx_flip(-1);
    story.renderOutro(offsetX);
    ASSERT_EQ(draws().size(), 1u);
    EXPECT_EQ(draws()[0].image, std::string(kGui) + "outro.jpg");
    // The picture is drawn at -offsetX, so on the narrow display it still starts at the display's
    // left edge.
    EXPECT_EQ(draws()[0].x, static_cast<float>(-offsetX));
    EXPECT_EQ(draws()[0].y, 0.0f);
  }
}

}  // namespace
