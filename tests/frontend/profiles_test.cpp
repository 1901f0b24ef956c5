// The profile slots and the list file "profiles.txt": reading, the profiles
// screen, adding and deleting a profile.

#include <filesystem>
#include <functional>

#include "frontend/profile_names.h"
#include "menu_fixture.h"
#include "support/odd_files.h"

namespace {
using ProfilesTest = MenuTest;

// Collects the names of the slots whose isUsed is 1, in slot order, so a free slot between used
// ones adds no empty name and tests can compare whole lists.
std::vector<std::string> slotNames(const TMenu& menu) {
  std::vector<std::string> names;
  for (const TMenuProfile& slot : menu.menuProfile)
    if (slot.isUsed == 1) names.push_back(slot.name);
  return names;
}

TEST_F(ProfilesTest, TheListFileGivesTheSlotsAndTheFirstIsCurrent) {
  using Names = std::vector<std::string>;
  struct Case {
    const char* name;
    std::string bytes;
    Names names;
  };
  // The cases cover CR LF and LF line ends, a last line without LF, more names than the five slots
  // hold (F and G are dropped), and the longest accepted name with a blank inside.
  const Case cases[] = {
      {"CR LF lines", "Anna\r\nBob\r\n", {"Anna", "Bob"}},
      {"LF lines keep their last letter", "Anna\nBob\n", {"Anna", "Bob"}},
      {"a last line without LF is a name", "Anna\r\nBob", {"Anna", "Bob"}},
      {"seven lines fill five slots", "A\r\nB\r\nC\r\nD\r\nE\r\nF\r\nG\r\n", {"A", "B", "C", "D", "E"}},
      {"blanks and ten letters", "Ab Cd\r\nAbcdefghij\r\n", {"Ab Cd", "Abcdefghij"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case writes its own list and clears the current name before the menu starts again, so
    // the current name can only come from this case's first line.
    writeUserFile("profiles.txt", c.bytes);
    gProfile->playerName.clear();
    startMenu();
    EXPECT_EQ(menu->noProfile, 0);
    EXPECT_EQ(slotNames(*menu), c.names);
    EXPECT_EQ(menu->numberOfProfiles, static_cast<int32_t>(c.names.size()));
    EXPECT_EQ(gProfile->playerName, c.names.front());
    EXPECT_EQ(menu->profileSelected, 0);
    EXPECT_EQ(menu->menuProfile[0].isSelected, 1);
    EXPECT_TRUE(printedLine("profilul current: " + c.names.front()));
  }
  // printed is not cleared inside the loop, so this only checks that some start in the loop logged
  // Bob with the number 1.
  EXPECT_TRUE(printedLine("profil: 1 ; Bob"));
}

TEST_F(ProfilesTest, NamesThatCouldLeaveTheFolderAreSkipped) {
  // The NUL is appended as a char because a string literal would end at it; that keeps one line
  // with a zero byte in the middle. Lines one to nine are rejected in turn: backslash and slash
  // paths, a slash, a drive colon, a control byte, the NUL, eleven letters, an empty line and a
  // digit. Only line ten, Bob, is read.
  const std::string bytes = std::string("..\\..\\evil\r\n../x\r\na/b\r\nC:\r\nAnna\x01\r\n") + "Nul" + '\0' +
                            "name\r\nElevenChars\r\n\r\nAnn4\r\nBob\r\n";
  writeUserFile("profiles.txt", bytes);
  startMenu();
  EXPECT_EQ(slotNames(*menu), std::vector<std::string>{"Bob"});
  EXPECT_EQ(gProfile->playerName, "Bob");
  for (int line = 1; line <= 9; ++line)
    EXPECT_TRUE(printedLine("profiles.txt: line " + std::to_string(line) + " is no profile name, skipped")) << line;
  EXPECT_FALSE(printedLine("profiles.txt: line 10 is no profile name, skipped"));
}

// A list over its cap reads as one whose reading fails: no slot, and the
// list stays as it is. The log says when the cap is why.
TEST_F(ProfilesTest, AListOverItsCapGivesNoSlots) {
  // The two names take 11 bytes, so the x padding brings the file to exactly
  // kProfileListMaxFileBytes. The padding forms one long last line without LF, which is skipped as
  // a name. Adding one more x puts the file one byte over the cap.
  const std::string atCap = "Anna\r\nBob\r\n" + std::string(kProfileListMaxFileBytes - 11, 'x');
  struct Case {
    const char* what;
    std::function<void()> make;
    std::vector<std::string> names;
    bool tooLarge;
  };
  const Case cases[] = {
      {"at its cap", [&] { writeUserFile("profiles.txt", atCap); }, {"Anna", "Bob"}, false},
      {"one byte over", [&] { writeUserFile("profiles.txt", atCap + 'x'); }, {}, true},
      {"500 GB, sparse",
       [&] {
         writeUserFile("profiles.txt", "Anna\r\n");
         // 500 << 30 bytes is 500 GiB. The file is sparse, so it costs no disk space, but its size
         // alone must make the menu refuse to read it.
         std::filesystem::resize_file(userFile("profiles.txt"), uintmax_t{500} << 30);
       },
       {}, true},
      {"a file whose reading fails",
       [&] {
         std::filesystem::create_directories(userFile(""));
         // A symlink to /proc/self/mem gives a path that exists but whose reading fails. This case
         // expects no "too large" line, so a failed read is reported differently from an oversized
         // one.
         std::filesystem::create_symlink("/proc/self/mem", userFile("profiles.txt"));
       },
       {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(userFile("profiles.txt"));
    c.make();
    // The size is taken before the menu starts. It is compared afterwards to show that a list the
    // menu cannot read is never rewritten or truncated.
    const auto size = std::filesystem::file_size(userFile("profiles.txt"));
    gProfile->playerName.clear();
    // printed is cleared in each case, so the "too large" check sees only the lines logged by this
    // start.
    printed.clear();
    startMenu();
    EXPECT_TRUE(printedLine("profiles file exists"));
    EXPECT_EQ(printedLine("profiles.txt cannot be read (file too large)"), c.tooLarge);
    EXPECT_EQ(slotNames(*menu), c.names);
    EXPECT_EQ(menu->numberOfProfiles, static_cast<int32_t>(c.names.size()));
    EXPECT_EQ(std::filesystem::file_size(userFile("profiles.txt")), size) << "left as it is";
  }
}

TEST_F(ProfilesTest, NoListOpensTheNameEntry) {
  startMenu();
  EXPECT_EQ(menu->noProfile, 1);
  EXPECT_EQ(gMenuScreen, kMenuNameEntry);
  EXPECT_TRUE(printedLine("profiles file does not exists"));
  // The list is not created when the name entry opens; the first name entered creates it, so the
  // file is still missing here.
  EXPECT_EQ(io_file_type(userFile("profiles.txt")), 0);  // made with the first name
}

TEST_F(ProfilesTest, ChoosingARowAndOkMakesItCurrent) {
  writeUserFile("profiles.txt", "Anna\r\nBob\r\nCora\r\n");
  startMenuAfterLogos();
  clickLayout(350, 300);  // profiles
  ASSERT_EQ(gMenuScreen, kMenuProfiles);
  // Rows start at layout y 228 and are 41 apart; the extra 5 puts the click inside row 1. With
  // three names, row 4 is free, and a click there leaves the selection as it was.
  clickLayout(600, 228 + 41 + 5);  // row 1
  EXPECT_EQ(menu->profileSelected, 1);
  EXPECT_EQ(menu->menuProfile[1].isSelected, 1);
  EXPECT_EQ(menu->menuProfile[0].isSelected, 0);
  clickLayout(600, 228 + 4 * 41 + 5);  // a free row: nothing changes
  EXPECT_EQ(menu->profileSelected, 1);
  frame();
  const DrawCall* bob = drawnText("Bob");
  ASSERT_NE(bob, nullptr);
  // The selected row is drawn in yellow (255, 255, 0). Anna's blue channel of 255 shows that her
  // row is not drawn yellow.
  EXPECT_EQ(std::make_tuple(bob->x, bob->y, bob->r, bob->g, bob->b), std::make_tuple(530.0f, 275.0f, 255, 255, 0));
  EXPECT_EQ(drawnText("Anna")->b, 255);
  clickLayout(640, 575);  // OK
  EXPECT_EQ(gMenuScreen, kMenuMain);
  EXPECT_EQ(gProfile->playerName, "Bob");
}

TEST_F(ProfilesTest, OpeningTheScreenReadsTheListAgain) {
  writeUserFile("profiles.txt", "Anna\r\nBob\r\n");
  startMenuAfterLogos();
  gProfile->playerName = "Bob";
  writeUserFile("profiles.txt", "Cora\r\n");
  // Opening the profiles screen reads the file again. Bob is no longer in the new list, so the
  // current name falls back to the first slot, Cora.
  clickLayout(350, 300);
  EXPECT_EQ(slotNames(*menu), std::vector<std::string>{"Cora"});
  EXPECT_EQ(gProfile->playerName, "Cora");
}

TEST_F(ProfilesTest, OkWithoutASelectionStays) {
  writeUserFile("profiles.txt", "Anna\r\n");
  startMenuAfterLogos();
  gMenuScreen = kMenuProfiles;
  // With no row selected, OK keeps the screen open and logs the reason, and delete does not open
  // the confirmation.
  menu->clearProfileSelected();
  clickLayout(640, 575);
  EXPECT_EQ(gMenuScreen, kMenuProfiles);
  EXPECT_TRUE(printedLine("no profile selected"));
  clickLayout(715, 485);  // delete: nothing selected, nothing happens
  EXPECT_EQ(gMenuScreen, kMenuProfiles);
}

TEST_F(ProfilesTest, FiveProfilesAreTheMost) {
  writeUserFile("profiles.txt", "A\r\nB\r\nC\r\nD\r\nE\r\n");
  startMenuAfterLogos();
  gMenuScreen = kMenuProfiles;
  // With five names every slot is full, so "new profile" stays on the profiles screen and logs
  // "maxim".
  clickLayout(536, 485);  // new profile
  EXPECT_EQ(gMenuScreen, kMenuProfiles);
  EXPECT_TRUE(printedLine("maxim"));

  writeUserFile("profiles.txt", "A\r\nB\r\nC\r\nD\r\n");
  // After dropping to four names the slots are read again. A leftover typed name is cleared when
  // the name entry opens, so the entry starts empty.
  menu->refreshMenuProfiles();
  menu->tempPlayerName = "left over";
  clickLayout(536, 485);
  EXPECT_EQ(gMenuScreen, kMenuNameEntry);
  EXPECT_EQ(menu->tempPlayerName, "");
}

TEST_F(ProfilesTest, DeletingTheSecondOfFourMovesTheRestUp) {
  writeUserFile("profiles.txt", "Anna\r\nBob\r\nCora\r\nDan\r\n");
  writeUserFile("saveBob.bmo", "Bob's save");
  writeUserFile("saveCora.bmo", "Cora's save");
  startMenuAfterLogos();
  gMenuScreen = kMenuProfiles;
  clickLayout(600, 228 + 41 + 5);  // Bob
  clickLayout(715, 485);           // delete
  // (540, 310) is yes on the confirmation; the NoAtTheDeleteConfirmation test uses (730, 310) for
  // no.
  ASSERT_EQ(gMenuScreen, kMenuDelete);
  clickLayout(540, 310);  // yes
  EXPECT_EQ(gMenuScreen, kMenuProfiles);
  // The slots after Bob move up one place, slot 3 becomes free and the selection is cleared. Only
  // Bob's save file is removed, and the current profile stays Anna.
  EXPECT_EQ(slotNames(*menu), (std::vector<std::string>{"Anna", "Cora", "Dan"}));
  EXPECT_EQ(menu->menuProfile[3].isUsed, 0);
  EXPECT_EQ(menu->numberOfProfiles, 3);
  EXPECT_EQ(menu->profileSelected, kNothing);
  EXPECT_EQ(readUserFile("profiles.txt"), "Anna\r\nCora\r\nDan\r\n");
  EXPECT_EQ(io_file_type(userFile("saveBob.bmo")), 0);
  EXPECT_EQ(readUserFile("saveCora.bmo"), "Cora's save");
  EXPECT_EQ(gProfile->playerName, "Anna");
  EXPECT_TRUE(printedLine("del profile: Bob"));
  EXPECT_TRUE(printedLine("del file: " + gSettings->saveFilePath("Bob")));
  EXPECT_TRUE(printedLine("am scris Dan"));
}

// A delete takes out the one line of its name; every other byte of the list
// stays where it was: lines the menu skips, names after the fifth, the line
// ends as they were written.
TEST_F(ProfilesTest, DeletingKeepsEveryOtherLineAsItWas) {
  struct Case {
    const char* what;
    std::string before;
    int32_t slot;
    std::string after;
  };
  // The hex escape is split as "\xc4" "da" because d and a are hex digits and would otherwise be
  // read into the same escape. The last case but one deletes slot 2, the second Anna, so the line
  // is chosen by its place in the list, not by its name alone.
  const Case cases[] = {
      {"skipped lines", "..\\evil\r\nAnna\r\n\xc4" "da\r\nBob\r\n\r\nCora\r\n", 1,
       "..\\evil\r\nAnna\r\n\xc4" "da\r\n\r\nCora\r\n"},
      {"names after the fifth", "A\r\nB\r\nC\r\nD\r\nE\r\nF\r\nG\r\n", 2, "A\r\nB\r\nD\r\nE\r\nF\r\nG\r\n"},
      {"LF line ends", "Anna\nBob\nCora\n", 0, "Bob\nCora\n"},
      {"a last line without LF, deleted", "Anna\r\nBob", 1, "Anna\r\n"},
      {"a last line without LF, kept", "Anna\r\nBob", 0, "Bob"},
      {"the second of one name", "Anna\r\nBob\r\nAnna\r\n", 2, "Anna\r\nBob\r\n"},
      {"the only name", "Anna\r\n", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeUserFile("profiles.txt", c.before);
    startMenuAfterLogos();
    // The name is taken before the delete, because the delete shifts the slots and overwrites this
    // one.
    const std::string name = menu->menuProfile[c.slot].name;
    menu->deleteProfile(c.slot);
    EXPECT_TRUE(printedLine("del profile: " + name));
    EXPECT_EQ(readUserFile("profiles.txt"), c.after);
  }
}

// The list has changed since the menu read it: a name no longer where the
// slot says is not deleted, and a list gone is written anew from the slots.
TEST_F(ProfilesTest, DeletingFromAListChangedSinceItWasRead) {
  writeUserFile("profiles.txt", "Anna\r\nBob\r\n");
  writeUserFile("saveBob.bmo", "Bob's save");
  startMenuAfterLogos();
  // Bob is now the third line while slot 1 still stands for the second. The delete refuses, and
  // both the list and Bob's save stay as they are.
  writeUserFile("profiles.txt", "Anna\r\nCora\r\nBob\r\n");
  menu->deleteProfile(1);
  EXPECT_EQ(readUserFile("profiles.txt"), "Anna\r\nCora\r\nBob\r\n");
  EXPECT_EQ(readUserFile("saveBob.bmo"), "Bob's save");
  EXPECT_TRUE(printedLine("profile not deleted: Bob"));

  std::filesystem::remove(userFile("profiles.txt"));
  // With the list gone, the delete writes it again from the slots without Bob and also removes
  // Bob's save.
  menu->deleteProfile(1);
  EXPECT_EQ(readUserFile("profiles.txt"), "Anna\r\n");
  EXPECT_EQ(io_file_type(userFile("saveBob.bmo")), 0);
}

// A list grown over its cap since the menu read it is not replaced, and the
// log says why.
TEST_F(ProfilesTest, DeletingFromAListGrownOverItsCapSaysWhy) {
  writeUserFile("profiles.txt", "Anna\r\nBob\r\n");
  startMenuAfterLogos();
  // The x padding alone is kProfileListMaxFileBytes long, so the file is 11 bytes over the cap.
  const std::string grown = "Anna\r\nBob\r\n" + std::string(kProfileListMaxFileBytes, 'x');
  writeUserFile("profiles.txt", grown);
  printed.clear();
  menu->deleteProfile(1);
  EXPECT_EQ(slotNames(*menu), (std::vector<std::string>{"Anna", "Bob"}));
  const std::vector<std::string> expected = {"profiles.txt cannot be read, so it is not replaced (file too large)",
                                             "profile not deleted: Bob"};
  // Comparing the whole printed vector checks that exactly these two lines are logged, in this
  // order: the reason first, then the refusal.
  EXPECT_EQ(printed, expected);
  EXPECT_EQ(readUserFile("profiles.txt"), grown);
}

TEST_F(ProfilesTest, NoAtTheDeleteConfirmationKeepsTheProfile) {
  writeUserFile("profiles.txt", "Anna\r\nBob\r\n");
  startMenuAfterLogos();
  gMenuScreen = kMenuProfiles;
  // Opening the screen selects the first slot, so delete opens the confirmation for Anna without a
  // click on a row.
  clickLayout(715, 485);  // Anna is selected on opening
  ASSERT_EQ(gMenuScreen, kMenuDelete);
  clickLayout(730, 310);
  EXPECT_EQ(gMenuScreen, kMenuProfiles);
  EXPECT_EQ(readUserFile("profiles.txt"), "Anna\r\nBob\r\n");
}

TEST_F(ProfilesTest, DeletingTheCurrentProfileHandsOverToTheFirstLeft) {
  writeUserFile("profiles.txt", "Anna\r\nBob\r\n");
  startMenuAfterLogos();
  gProfile->playerName = "Bob";
  // Deleting the current profile hands "current" to the first slot left. Deleting the last one
  // leaves an empty name, an empty file and no profiles.
  menu->deleteProfile(1);
  EXPECT_EQ(gProfile->playerName, "Anna");
  menu->deleteProfile(0);
  EXPECT_EQ(gProfile->playerName, "");
  EXPECT_EQ(readUserFile("profiles.txt"), "");
  EXPECT_EQ(menu->numberOfProfiles, 0);
}

TEST_F(ProfilesTest, ASaveSharedByANameOfOtherCaseStaysWithTheOther) {
  writeUserFile("profiles.txt", "Anna\r\nanna\r\n");
  writeUserFile("saveAnna.bmo", "shared");
  startMenuAfterLogos();
  // Anna and anna count as the same name, so their save path is the same. The save stays while the
  // other profile remains, and the second delete removes it.
  menu->deleteProfile(0);
  EXPECT_EQ(readUserFile("saveAnna.bmo"), "shared");
  EXPECT_TRUE(printedLine("save file kept for another profile: " + gSettings->saveFilePath("Anna")));
  menu->deleteProfile(0);
  EXPECT_EQ(io_file_type(userFile("saveAnna.bmo")), 0);
}

TEST_F(ProfilesTest, AListThatCannotBeRewrittenLosesNothing) {
  writeUserFile("profiles.txt", "Anna\r\nBob\r\n");
  writeUserFile("saveBob.bmo", "Bob's save");
  startMenuAfterLogos();
  // Something that is not a file now stands where the list was.
  std::filesystem::remove(userFile("profiles.txt"));
  // A folder with an entry in it stands at the list's path, so the list cannot be replaced. The
  // delete must then keep the slots and the save, and log no "del profile" line.
  std::filesystem::create_directories(userFile("profiles.txt/x"));
  menu->deleteProfile(1);
  EXPECT_EQ(slotNames(*menu), (std::vector<std::string>{"Anna", "Bob"}));
  EXPECT_EQ(readUserFile("saveBob.bmo"), "Bob's save");
  EXPECT_TRUE(printedLine("profile not deleted: Bob"));
  EXPECT_FALSE(printedLine("del profile: Bob"));
  EXPECT_TRUE(std::filesystem::is_directory(userFile("profiles.txt/x")));
}

// A FIFO, a device or a socket where the list was: never waited for, never
// replaced, and the profile stays.
TEST_F(ProfilesTest, DeletingBesideWhatIsNoFileLosesNothing) {
  OddFiles odd;
  // Each kind of entry is made again at the list's path after a fresh start. After the delete, its
  // type is checked as unchanged, and it is removed before the next kind.
  for (const OddFiles::Kind& kind : odd.kinds()) {
    SCOPED_TRACE(kind.what);
    writeUserFile("profiles.txt", "Anna\r\nBob\r\n");
    startMenuAfterLogos();
    std::filesystem::remove(userFile("profiles.txt"));
    kind.make(userFile("profiles.txt"));
    printed.clear();
    menu->deleteProfile(1);
    EXPECT_EQ(slotNames(*menu), (std::vector<std::string>{"Anna", "Bob"}));
    EXPECT_TRUE(printedLine("profile not deleted: Bob"));
    EXPECT_EQ(io_file_type(userFile("profiles.txt")), 3);
    std::filesystem::remove(userFile("profiles.txt"));
  }
  // The check runs after the loop, so it covers every kind the delete went past.
  EXPECT_FALSE(odd.anyReaderHeld()) << "the delete waited on a FIFO";
}

TEST_F(ProfilesTest, ADeletedProfileWithoutASaveIsStillRemoved) {
  writeUserFile("profiles.txt", "Anna\r\nBob\r\n");
  startMenuAfterLogos();
  // A missing save file is only logged; the name is still taken out of the list.
  menu->deleteProfile(1);
  EXPECT_EQ(readUserFile("profiles.txt"), "Anna\r\n");
  EXPECT_TRUE(printedLine("no save file: " + gSettings->saveFilePath("Bob")));
}

// The folder deleted while the menu runs: a name made then joins the list as
// the game last read or wrote it, skipped line and all, and the settings
// file comes back as written at the start, not as the menu holds them.
TEST_F(ProfilesTest, ANameMadeWhileTheFolderIsGoneJoinsTheListAsLastReadOrWritten) {
  const std::string atStart = "Anna\r\nB0b\r\nCora\r\nDan\r\n";
  struct Case {
    const char* what;
    std::function<void()> afterStart;
    std::string list;  // as the game last read or wrote it
  };
  // Each case leaves a different list as the game's last read or write of the file. That list is
  // what the new name Eva is appended to once the folder is gone.
  const Case cases[] = {
      {"read at the start", [] {}, atStart},
      {"read again by the profiles screen",
       [&] {
         writeUserFile("profiles.txt", "Cora\r\n\r\nDan\r\n");
         clickLayout(350, 300);  // profiles
         clickLayout(640, 575);  // OK
       },
       "Cora\r\n\r\nDan\r\n"},
      {"written by a delete",
       [&] {
         clickLayout(350, 300);           // profiles
         // Cora is slot 1. After the delete the selection is cleared, so Anna is clicked to let OK
         // leave the screen.
         clickLayout(600, 228 + 41 + 5);  // Cora
         clickLayout(715, 485);           // delete
         clickLayout(540, 310);           // yes
         clickLayout(600, 228 + 5);       // Anna
         clickLayout(640, 575);           // OK
       },
       "Anna\r\nB0b\r\nDan\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeUserFile("profiles.txt", atStart);
    startMenuAfterLogos();
    c.afterStart();
    ASSERT_EQ(gMenuScreen, kMenuMain);
    // The whole save folder is removed while the menu runs, so the profiles screen finds nothing
    // to read and the name entry must recreate both files.
    std::filesystem::remove_all(gSettings->saveDataFolder);
    clickLayout(350, 300);  // profiles: nothing to read
    clickLayout(536, 485);  // new profile
    ASSERT_EQ(gMenuScreen, kMenuNameEntry);
    typeText("Eva");
    tapKey(kVkReturn);
    EXPECT_EQ(gMenuScreen, kMenuMain);
    // The skipped B0b line and the empty line in the second case are kept, because the list is
    // written from what was last read or written, not from the slots.
    EXPECT_EQ(readUserFile("profiles.txt"), c.list + "Eva\r\n");
    // The settings file is written back with the values it held at the start, and full screen
    // stays off.
    EXPECT_EQ(readUserFile("settings.txt"), "1\r\n8\r\n6\r\n");
    EXPECT_EQ(gSettings->videoFullscreen, 0);
  }
}

// The skipped line and the sixth name stay too: the delete takes its line
// from the list written back, not the slots.
TEST_F(ProfilesTest, ADeleteWhileTheFolderIsGoneTakesOnlyThatNameFromTheListAsLastRead) {
  // "#1" is a skipped line and Finn is a sixth name with no slot, yet both must survive the
  // delete.
  writeUserFile("profiles.txt", "Anna\r\n#1\r\nBob\r\nCora\r\nDan\r\nEva\r\nFinn\r\n");
  startMenuAfterLogos();
  clickLayout(350, 300);  // profiles
  std::filesystem::remove_all(gSettings->saveDataFolder);
  clickLayout(600, 228 + 41 + 5);  // Bob
  clickLayout(715, 485);           // delete
  clickLayout(540, 310);           // yes
  EXPECT_EQ(readUserFile("profiles.txt"), "Anna\r\n#1\r\nCora\r\nDan\r\nEva\r\nFinn\r\n");
  // The delete cleared the selection, and OK without one stays on the screen, so Anna is chosen
  // first.
  clickLayout(600, 228 + 5);  // Anna
  clickLayout(640, 575);      // OK
  EXPECT_EQ(gMenuScreen, kMenuMain);
}

TEST(ProfileNames, TheRuleOfTypedNames) {
  // Accepted names are one to ten letters or blanks, leading blanks included. Digits, non-ASCII
  // letters, punctuation, tabs and the empty name are rejected. The name comparison ignores case
  // but not a trailing blank.
  for (const char* name : {"A", "Anna", "Ab Cd", "  x", "Abcdefghij"}) EXPECT_TRUE(isProfileName(name)) << name;
  for (const char* name : {"", "Abcdefghijk", "An/na", "..", "a.b", "C:", "Äda", "Ann4", "tab\t"})
    EXPECT_FALSE(isProfileName(name)) << name;
  EXPECT_TRUE(sameProfileName("Anna", "aNNA"));
  EXPECT_FALSE(sameProfileName("Anna", "Anna "));
}
}  // namespace
