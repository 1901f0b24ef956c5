// The new-profile name entry: its character rules, making the profile, the
// blinking cursor and the drawing.

#include "menu_fixture.h"

namespace {
class NameEntryTest : public MenuTest {
protected:
  void SetUp() override {
    MenuTest::SetUp();
    startMenuAfterLogos();  // no list: the name entry
    ASSERT_EQ(gMenuScreen, kMenuNameEntry);
  }
};

TEST_F(NameEntryTest, OnlyLettersAndBlanksUpToTenCharacters) {
  typeText("An1n-a\xC3\xA4");  // a digit, a dash and an umlaut are ignored
  EXPECT_EQ(menu->tempPlayerName, "Anna");
  tapKey(kVkSpace);
  typeText("Maria Kleinschmidt");
  EXPECT_EQ(menu->tempPlayerName, "Anna Maria");
  tapKey(kVkSpace);  // at ten characters Space adds nothing
  EXPECT_EQ(menu->tempPlayerName, "Anna Maria");
  tapKey(kVkBack);  // the whole name, not its last letter
  EXPECT_EQ(menu->tempPlayerName, "");
}

TEST_F(NameEntryTest, EnterMakesTheProfileAndItsListFile) {
  typeText("Anna");
  tapKey(kVkReturn);
  EXPECT_EQ(gMenuScreen, kMenuMain);
  EXPECT_EQ(gProfile->playerName, "Anna");
  EXPECT_EQ(readUserFile("profiles.txt"), "Anna\r\n");
  EXPECT_TRUE(printedLine("create new profile Anna"));
  EXPECT_TRUE(printedLine("save profile name in profiles.txt"));
  EXPECT_EQ(clickSounds(), 0);
}

TEST_F(NameEntryTest, OkMakesTheProfileAndClicksEvenForAnEmptyName) {
  clickLayout(640, 327);
  EXPECT_EQ(gMenuScreen, kMenuNameEntry);
  EXPECT_EQ(clickSounds(), 1);
  tapKey(kVkReturn);
  EXPECT_EQ(gMenuScreen, kMenuNameEntry);
  EXPECT_EQ(io_file_type(userFile("profiles.txt")), 0);

  typeText("Bob");
  clickLayout(640, 327);
  EXPECT_EQ(gMenuScreen, kMenuMain);
  EXPECT_EQ(clickSounds(), 2);
  EXPECT_EQ(readUserFile("profiles.txt"), "Bob\r\n");
}

TEST_F(NameEntryTest, ANewNameIsAddedToTheWholeList) {
  writeUserFile("profiles.txt", "Anna\r\nBob");  // the last line without CR LF
  typeText("Cora");
  tapKey(kVkReturn);
  EXPECT_EQ(readUserFile("profiles.txt"), "Anna\r\nBob\r\nCora\r\n");
}

TEST_F(NameEntryTest, ANameListedInAnyCaseIsRefused) {
  writeUserFile("profiles.txt", "Anna\r\n");
  typeText("aNNA");
  tapKey(kVkReturn);
  EXPECT_EQ(gMenuScreen, kMenuNameEntry);
  EXPECT_EQ(gProfile->playerName, "");
  EXPECT_EQ(readUserFile("profiles.txt"), "Anna\r\n");
  EXPECT_TRUE(printedLine("profile exists already: aNNA"));
  EXPECT_TRUE(std::any_of(snd_log().begin(), snd_log().end(), [](const SndLogEntry& e) {
    return e.call == "cue" && e.path.find("wrong.ogg") != std::string::npos;
  }));
}

TEST_F(NameEntryTest, AListThatCannotBeWrittenStillMakesTheProfileCurrent) {
  std::filesystem::create_directories(userFile("profiles.txt/x"));
  typeText("Anna");
  tapKey(kVkReturn);
  EXPECT_EQ(gMenuScreen, kMenuMain);
  EXPECT_EQ(gProfile->playerName, "Anna");
  EXPECT_TRUE(std::any_of(printed.begin(), printed.end(),
                          [](const std::string& line) { return line.rfind("profiles.txt not written: ", 0) == 0; }));
}

TEST_F(NameEntryTest, TheCursorSwingsAboutTwentyFramesEachWay) {
  EXPECT_EQ(menu->cursorAlpha, 1.0f);
  EXPECT_EQ(menu->cursorAnim, 0);
  float lowest = 1.0f, highest = 0.0f;
  int turns = 0;
  int32_t direction = menu->cursorAnim;
  for (int i = 0; i < 70; ++i) {
    frame();
    lowest = std::min(lowest, menu->cursorAlpha);
    highest = std::max(highest, menu->cursorAlpha);
    if (menu->cursorAnim != direction) {
      ++turns;
      direction = menu->cursorAnim;
      if (turns == 1) {
        EXPECT_NEAR(i, 20, 1);
      }
    }
  }
  EXPECT_EQ(turns, 3);
  EXPECT_LT(lowest, 0.0f);  // not clamped
  EXPECT_GT(lowest, -0.06f);
  EXPECT_GE(highest, 1.0f);
}

TEST_F(NameEntryTest, TheNameIsCentredInBlackWithTheCursorBehindIt) {
  gScreenOffsetX = 128;
  typeText("Anna");
  frame();
  const DrawCall* name = drawnText("Anna");
  const DrawCall* cursor = drawnText("_");
  ASSERT_NE(name, nullptr);
  ASSERT_NE(cursor, nullptr);
  // The drawing state is left as the list expects it.
  EXPECT_EQ(gfx_image_font(), menu->fontProfilesList);
  EXPECT_EQ(gfx_state().alpha, 1.0f);
  EXPECT_EQ(gfx_state().r, 255);
  gfx_set_image_font(menu->fontNewProfile);
  const int32_t half = gfx_text_width("Anna") / 2;
  EXPECT_EQ(name->x, static_cast<float>(639 - half - 128));
  EXPECT_EQ(cursor->x, static_cast<float>(639 + half - 128));
  EXPECT_EQ(name->y, 250.0f);
  EXPECT_EQ(std::make_tuple(name->r, name->g, name->b), std::make_tuple(0, 0, 0));
  EXPECT_EQ(name->font, gfx_font_name(menu->fontNewProfile));
  EXPECT_EQ(cursor->alpha, std::clamp(menu->cursorAlpha, 0.0f, 1.0f));
}
}  // namespace
