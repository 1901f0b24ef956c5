// The new-profile name entry: its character rules, making the profile, the
// blinking cursor and the drawing.

#include <unistd.h>

#include <filesystem>
#include <functional>

#include "frontend/profile_names.h"
#include "menu_fixture.h"
#include "support/odd_files.h"

namespace {
// Every test here starts on the name entry, which start-up opens when no profile list exists.
class NameEntryTest : public MenuTest {
protected:
  void SetUp() override {
    MenuTest::SetUp();
    startMenuAfterLogos();  // no list: the name entry
    ASSERT_EQ(gMenuScreen, kMenuNameEntry);
  }
  // From the main menu through the profiles screen's new-profile button.
  void openNameEntryFromTheMenu() {
    // Leaves the name entry through the main screen and comes back through the profiles screen.
    // The assertion checks that reopening starts with an empty name, so text typed earlier does
    // not carry over.
    gMenuScreen = kMenuMain;
    clickLayout(350, 300);  // profiles
    clickLayout(536, 485);  // new profile
    ASSERT_EQ(gMenuScreen, kMenuNameEntry);
    ASSERT_EQ(menu->tempPlayerName, "");
  }
  // Counts the cues of the refusal sound. The duplicate-name test expects none.
  int wrongSounds() const {
    return static_cast<int>(std::count_if(snd_log().begin(), snd_log().end(), [](const SndLogEntry& e) {
      return e.call == "cue" && e.path.find("wrong.ogg") != std::string::npos;
    }));
  }
};

// Only letters and spaces are kept, and the name stops at ten characters. The second word is cut
// once four letters, the space and five letters reach ten. Backspace clears the whole name at
// once.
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

// Return makes the typed name the current profile and writes the list with a CR LF ending. Being a
// key, not the OK button, it plays no click.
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

// The per-user folder deleted while the game runs is made again for the list.
TEST_F(NameEntryTest, AFolderDeletedSinceStartUpIsMadeAgainForTheList) {
  // Removing the per-user folder after start-up shows that the list write makes it again and
  // prints that it was missing.
  std::filesystem::remove_all(gSettings->saveDataFolder);
  typeText("Anna");
  tapKey(kVkReturn);
  EXPECT_EQ(gMenuScreen, kMenuMain);
  EXPECT_EQ(readUserFile("profiles.txt"), "Anna\r\n");
  EXPECT_TRUE(printedLine("saveDataFolder does not exists"));
}

// OK clicks even while the name is empty, but neither OK nor Return makes a profile then, and no
// list file is created (type 0). With a name, OK makes the profile, clicks a second time and
// writes the list.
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

TEST_F(NameEntryTest, ANewNameIsAppendedAndEveryLineThereKeepsItsBytes) {
  struct Case {
    const char* name;
    std::string before;
    std::string after;
  };
  // The new name is always added with CR LF. Existing bytes stay as they are, whatever their line
  // endings or content. A last line without an ending is given CR LF first, and a lone CR at the
  // end is completed with LF, so the new name gets a line of its own.
  const Case cases[] = {
      {"CR LF lines", "Anna\r\nBob\r\n", "Anna\r\nBob\r\nCora\r\n"},
      {"a line the reader skips", "Anna\r\nZo\xEB\r\nBob\r\n", "Anna\r\nZo\xEB\r\nBob\r\nCora\r\n"},
      {"LF lines", "Anna\nBob\n", "Anna\nBob\nCora\r\n"},
      {"a last line without CR LF is not joined", "Anna\r\nBob", "Anna\r\nBob\r\nCora\r\n"},
      {"a last line ending in CR only", "Anna\r\nBob\r", "Anna\r\nBob\r\nCora\r\n"},
      {"an empty list", "", "Cora\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeUserFile("profiles.txt", c.before);
    openNameEntryFromTheMenu();
    typeText("Cora");
    tapKey(kVkReturn);
    EXPECT_EQ(gMenuScreen, kMenuMain);
    EXPECT_EQ(gProfile->playerName, "Cora");
    EXPECT_EQ(readUserFile("profiles.txt"), c.after);
  }
}

// A name already in the list, in any case, is accepted again. It is appended as a second line
// without the refusal sound, and the list then counts two profiles.
TEST_F(NameEntryTest, ANameAlreadyListedInAnyCaseMakesASecondProfile) {
  for (const char* name : {"Anna", "aNNA"}) {
    SCOPED_TRACE(name);
    writeUserFile("profiles.txt", "Anna\r\n");
    openNameEntryFromTheMenu();
    typeText(name);
    tapKey(kVkReturn);
    EXPECT_EQ(gMenuScreen, kMenuMain);
    EXPECT_EQ(gProfile->playerName, name);
    EXPECT_EQ(readUserFile("profiles.txt"), std::string("Anna\r\n") + name + "\r\n");
    EXPECT_EQ(wrongSounds(), 0);
  }
  menu->refreshMenuProfiles();
  EXPECT_EQ(menu->numberOfProfiles, 2);
}

// Something stands where the list is, and it cannot be read (root reads a
// file of mode 000, so that case is only made for other users).
TEST_F(NameEntryTest, AListThatCannotBeReadIsNeverReplaced) {
  // Each case makes one kind of unreadable thing where the list goes. check then confirms that the
  // thing is still there unchanged. tooLarge selects the printed line with the size reason.
  struct Case {
    const char* name;
    std::function<void()> make;
    std::function<void()> check;
    bool tooLarge = false;
  };
  const std::string list = userFile("profiles.txt");
  std::vector<Case> cases = {
      {"a folder", [&] { std::filesystem::create_directories(list + "/x"); },
       [&] { EXPECT_EQ(io_file_type(list + "/x"), 2); }},
      {"a file whose reading fails", [&] { std::filesystem::create_symlink("/proc/self/mem", list); },
       [&] {
         ASSERT_TRUE(std::filesystem::is_symlink(list));
         EXPECT_EQ(std::filesystem::read_symlink(list), "/proc/self/mem");
       }},
      {"a file over its cap",
       [&] { writeUserFile("profiles.txt", "Anna\r\n" + std::string(kProfileListMaxFileBytes - 5, ' ')); },
       [&] { EXPECT_EQ(std::filesystem::file_size(list), kProfileListMaxFileBytes + 1u); }, true},
  };
  // A FIFO, a device or a socket is there too, and never waited for.
  OddFiles odd;
  // kind only refers to the element during the loop, so its maker is copied into the lambda, which
  // runs later.
  for (const OddFiles::Kind& kind : odd.kinds())
    cases.push_back({kind.what, [&, make = kind.make] { make(list); },
                     [&] { EXPECT_EQ(io_file_type(list), 3) << "left where it is"; }});
  if (geteuid() != 0)
    cases.push_back({"a file of mode 000",
                     [&] {
                       writeUserFile("profiles.txt", "Anna\r\nBob\r\n");
                       std::filesystem::permissions(list, std::filesystem::perms::none);
                     },
                     [&] {
                       // Read permission is given back so the check can read the bytes and the
                       // next case can remove the file.
                       std::filesystem::permissions(list, std::filesystem::perms::owner_read);
                       EXPECT_EQ(readUserFile("profiles.txt"), "Anna\r\nBob\r\n");
                     }});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Whatever the previous case left at the list path is removed before the next one is made.
    std::filesystem::remove_all(list);
    c.make();
    // A current profile is set so the test can show that a refused list leaves it unchanged.
    gProfile->playerName = "Anna";
    openNameEntryFromTheMenu();
    typeText("Cora");
    // Cleared after typing so that only the lines printed for Return are checked.
    printed.clear();
    tapKey(kVkReturn);
    // When the list cannot be read, no profile is made: the screen, the typed name and the current
    // profile all stay as they were, and two lines report why.
    EXPECT_EQ(gMenuScreen, kMenuNameEntry);
    EXPECT_EQ(menu->tempPlayerName, "Cora");
    EXPECT_EQ(gProfile->playerName, "Anna");
    const std::string refused = "profiles.txt cannot be read, so it is not replaced";
    EXPECT_TRUE(printedLine(c.tooLarge ? refused + " (file too large)" : refused));
    EXPECT_TRUE(printedLine("profile not made: Cora"));
    c.check();
  }
  EXPECT_FALSE(odd.anyReaderHeld()) << "the name entry waited on a FIFO";
}

TEST_F(NameEntryTest, AListThatCannotBeWrittenStillMakesTheProfileCurrent) {
  // The per-user folder is a file: the list can be neither read nor written.
  writeUserFile("folder", "");
  // The per-user folder points at a plain file, so the list can be neither read nor written. The
  // profile still becomes current, and a line starting "profiles.txt not written: " reports the
  // failure.
  gSettings->saveDataFolder = userFile("folder");
  typeText("Anna");
  tapKey(kVkReturn);
  EXPECT_EQ(gMenuScreen, kMenuMain);
  EXPECT_EQ(gProfile->playerName, "Anna");
  EXPECT_TRUE(std::any_of(printed.begin(), printed.end(),
                          [](const std::string& line) { return line.rfind("profiles.txt not written: ", 0) == 0; }));
}

// The cursor's alpha falls from 1.0 to just under 0 in about 20 frames and then turns. In 70
// frames it turns three times. It is not clamped, so it dips below 0 but stays above -0.06, and it
// reaches at least 1.0 on the way up.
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

// The name is centred on x 639 in black at y 250, in the new-profile font, and the cursor is drawn
// right after its end. Afterwards the font, alpha and colour are set back for the profile list.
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
  // The width is measured in the font the name is drawn with, so half of it gives the name's left
  // edge and the cursor's x.
  gfx_set_image_font(menu->fontNewProfile);
  const int32_t half = gfx_text_width("Anna") / 2;
  EXPECT_EQ(name->x, static_cast<float>(639 - half - 128));
  EXPECT_EQ(cursor->x, static_cast<float>(639 + half - 128));
  EXPECT_EQ(name->y, 250.0f);
  EXPECT_EQ(std::make_tuple(name->r, name->g, name->b), std::make_tuple(0, 0, 0));
  EXPECT_EQ(name->font, gfx_font_name(menu->fontNewProfile));
  // The cursor is drawn with its alpha clamped to 0..1, even though the stored value may go past
  // that range.
  EXPECT_EQ(cursor->alpha, std::clamp(menu->cursorAlpha, 0.0f, 1.0f));
}
}  // namespace
