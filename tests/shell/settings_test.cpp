// The settings file, the per-user folder and the save-file path.

#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <tuple>
#include <vector>

#include "state/settings.h"
#include "shell_fixture.h"
#include "support/game_process.h"

namespace {
class SettingsTest : public ShellTest {
protected:
  // Runs only initSettings, so the paths are set but nothing is read or created. Each test calls
  // loadSettings itself when it needs it.
  TSettings settings() {
    TSettings s;
    s.initSettings();
    return s;
  }
  bool printedLine(const std::string& line) const {
    return std::find(printed.begin(), printed.end(), line) != printed.end();
  }
  // Used to prove that a message appears exactly once and is not logged again by a later call.
  int printedCount(const std::string& line) const {
    return static_cast<int>(std::count(printed.begin(), printed.end(), line));
  }
};

TEST_F(SettingsTest, TheFolderLiesInTheUsersApplicationData) {
  // The folder is the fixture's user base followed by TesmarGames/Glimmerhold.
  EXPECT_EQ(settings().saveDataFolder, user.path().string() + "/TesmarGames/Glimmerhold");
  EXPECT_FALSE(std::filesystem::exists(userFolder()));  // only loadSettings creates it
}

TEST_F(SettingsTest, AFirstStartCreatesTheFolderAndTheDefaultFile) {
  TSettings s = settings();
  s.loadSettings();
  EXPECT_TRUE(std::filesystem::is_directory(userFolder()));
  // The default file holds three CRLF lines in the order fullscreen, music, effects, which the
  // tuple below reads back as 1, 8, 6.
  EXPECT_EQ(settingsBytes(), "1\r\n8\r\n6\r\n");
  EXPECT_EQ(std::tie(s.videoFullscreen, s.audioVolumeMusic, s.audioVolumeEffects), std::make_tuple(1, 8, 6));
  // A first start logs exactly two lines: the missing folder, then its path. No separate line
  // about the missing file follows.
  const std::vector<std::string> expected = {"saveDataFolder does not exists", "saveDataFolder = " + s.saveDataFolder};
  EXPECT_EQ(printed, expected);
}

TEST_F(SettingsTest, AMissingFileInAnExistingFolderIsWrittenWithTheDefaults) {
  std::filesystem::create_directories(userFolder());
  TSettings s = settings();
  s.loadSettings();
  EXPECT_EQ(settingsBytes(), "1\r\n8\r\n6\r\n");
  // When only the file is missing, the single log line names the file, and the default bytes are
  // still written.
  EXPECT_EQ(printed, std::vector<std::string>{"settings file does not exists"});
}

// A save's temporary file, named as the save plus ".tmp-" and a suffix, is deleted by
// loadSettings, while the save itself stays.
TEST_F(SettingsTest, LoadingClearsTheTemporaryFilesOfAKilledSave) {
  user.write("TesmarGames/Glimmerhold/settings.txt", "0\r\n5\r\n5\r\n");
  user.write("TesmarGames/Glimmerhold/saveAnna.bmo", "save");
  user.write("TesmarGames/Glimmerhold/saveAnna.bmo.tmp-q8Rt2z", "half a save");
  TSettings s = settings();
  s.loadSettings();
  EXPECT_TRUE(std::filesystem::exists(userFolder() + "/saveAnna.bmo"));
  EXPECT_FALSE(std::filesystem::exists(userFolder() + "/saveAnna.bmo.tmp-q8Rt2z"));
}

TEST_F(SettingsTest, ReadingFollowsTheLineAndNumberRules) {
  struct Case {
    const char* what;
    std::string file;
    int32_t fullscreen, music, effects;
  };
  // "$A" reads as hexadecimal 10 and "%101" as binary 5. "yes" gives 0 while "8x" gives 8, so a
  // leading number counts and text after it is ignored. Missing lines read as 0, lines past the
  // third are ignored, and extra CRs neither add a line nor spoil a number.
  const Case cases[] = {
      {"the defaults", "1\r\n8\r\n6\r\n", 1, 8, 6},
      {"LF line ends", "0\n5\n3\n", 0, 5, 3},
      {"blanks before the numbers", "  1\r\n\t7\r\n 2\r\n", 1, 7, 2},
      {"a single line 0", "0", 0, 0, 0},
      {"hexadecimal", "1\r\n$A\r\n6\r\n", 1, 10, 6},
      {"binary", "%1\r\n%101\r\n%11\r\n", 1, 5, 3},
      {"negative and large", "-3\r\n-1\r\n12\r\n", -3, -1, 12},
      {"words and trailing text", "yes\r\n8x\r\n\r\n", 0, 8, 0},
      {"empty file", "", 0, 0, 0},
      {"lines after the third", "1\r\n8\r\n6\r\n9\r\n", 1, 8, 6},
      {"stray CRs", "1\r\r\n\r8\r\n6", 1, 8, 6},
      {"no last line end", "0\r\n2\r\n4", 0, 2, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case writes its own file and loads it into a fresh object, so no value carries over
    // from the previous case.
    writeSettings(c.file);
    printed.clear();
    TSettings s = settings();
    s.loadSettings();
    EXPECT_EQ(std::tie(s.videoFullscreen, s.audioVolumeMusic, s.audioVolumeEffects),
              std::make_tuple(c.fullscreen, c.music, c.effects));
    // An existing file always logs this one line, whatever its content.
    EXPECT_EQ(printed, std::vector<std::string>{"settings file exists"});
    EXPECT_EQ(settingsBytes(), c.file);  // reading never rewrites the file
  }
}

// A file over its cap is read from its first kSettingsMaxFileBytes bytes
// (the rest is never read) and logged; one whose reading fails leaves the
// settings as they were. Nothing is written, the file stays as it is.
TEST_F(SettingsTest, AFileOverItsCapIsReadFromItsFirstBytes) {
  const std::string lines = "0\r\n3\r\n2\r\n";
  // atCap is exactly kSettingsMaxFileBytes long: the three lines padded with spaces.
  const std::string atCap = lines + std::string(kSettingsMaxFileBytes - lines.size(), ' ');
  const std::string capLine = "settings.txt: only its first 65536 bytes are read (file too large)";
  // make builds the file at the given path, read is what loadSettingsFromFile should return,
  // settings are the values expected afterwards, and overCap says whether the cap line is logged.
  struct Case {
    const char* what;
    std::function<void(const std::string&)> make;
    bool read;
    std::tuple<int32_t, int32_t, int32_t> settings;
    bool overCap;
  };
  // In the third-line case, the third line starts with spaces that run past the cap, so inside the
  // cap it holds only blanks and reads 0, while the 5 beyond the cap is never seen.
  const Case cases[] = {
      {"at its cap", [&](const std::string&) { writeSettings(atCap); }, true, {0, 3, 2}, false},
      {"one byte over", [&](const std::string&) { writeSettings(atCap + ' '); }, true, {0, 3, 2}, true},
      {"notes after the lines", [&](const std::string&) { writeSettings(lines + std::string(100000, 'n')); }, true,
       {0, 3, 2}, true},
      {"the third line ends past the cap",
       [&](const std::string&) { writeSettings("0\r\n3\r\n" + std::string(kSettingsMaxFileBytes, ' ') + "5\r\n"); },
       true, {0, 3, 0}, true},
      {"500 GB, sparse",
       [&](const std::string& path) {
         writeSettings(lines);
         // Grows the file to 500 GiB without writing it. Only the capped start is read, so the
         // three lines still give 0, 3, 2 and the test stays fast.
         std::filesystem::resize_file(path, uintmax_t{500} << 30);
       },
       true, {0, 3, 2}, true},
      {"a file whose reading fails",
       [&](const std::string& path) {
         std::filesystem::create_directories(userFolder());
         // Reading /proc/self/mem from its start fails, so loadSettingsFromFile returns false and
         // the values set to 7 below stay as they are.
         std::filesystem::create_symlink("/proc/self/mem", path);
       },
       false, {7, 7, 7}, false},
  };
  const std::string path = userFolder() + "/settings.txt";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts with no folder, so one case's file never meets the next.
    std::filesystem::remove_all(userFolder());
    c.make(path);
    const auto size = std::filesystem::file_size(path);
    printed.clear();
    TSettings s = settings();
    // Presetting all three values to 7 shows which of them a failed read leaves untouched.
    s.videoFullscreen = 7;
    s.audioVolumeMusic = 7;
    s.audioVolumeEffects = 7;
    EXPECT_EQ(s.loadSettingsFromFile(), c.read);
    EXPECT_EQ(std::tie(s.videoFullscreen, s.audioVolumeMusic, s.audioVolumeEffects), c.settings);
    EXPECT_EQ(printed, c.overCap ? std::vector<std::string>{capLine} : std::vector<std::string>{});
    printed.clear();
    // loadSettings must give the same values, log "settings file exists" before any cap line, and
    // leave the file's size unchanged.
    s.loadSettings();
    EXPECT_EQ(std::tie(s.videoFullscreen, s.audioVolumeMusic, s.audioVolumeEffects), c.settings);
    std::vector<std::string> expected = {"settings file exists"};
    if (c.overCap) expected.push_back(capLine);
    EXPECT_EQ(printed, expected);
    EXPECT_EQ(std::filesystem::file_size(path), size) << "never rewritten";
  }
}

TEST_F(SettingsTest, WritingGivesThreeDecimalLinesWithCrLf) {
  struct Case {
    int32_t fullscreen, music, effects;
    std::string file;
  };
  // The last case covers the int32 limits. The minimum is written as -2147483647 - 1 because the
  // literal 2147483648 does not fit in an int.
  const Case cases[] = {
      {1, 8, 6, "1\r\n8\r\n6\r\n"},
      {0, 0, 0, "0\r\n0\r\n0\r\n"},
      {-3, 10, 12, "-3\r\n10\r\n12\r\n"},
      {2, -2147483647 - 1, 2147483647, "2\r\n-2147483648\r\n2147483647\r\n"},
  };
  std::filesystem::create_directories(userFolder());
  for (const Case& c : cases) {
    TSettings s = settings();
    s.videoFullscreen = c.fullscreen;
    s.audioVolumeMusic = c.music;
    s.audioVolumeEffects = c.effects;
    EXPECT_TRUE(s.saveSettings());
    EXPECT_EQ(settingsBytes(), c.file);
    // Reading each written file back gives the same three values, so writing and reading agree
    // even at the limits.
    TSettings back = settings();
    back.loadSettingsFromFile();
    EXPECT_EQ(std::tie(back.videoFullscreen, back.audioVolumeMusic, back.audioVolumeEffects),
              std::tie(c.fullscreen, c.music, c.effects));
  }
}

// Only the settings file fails: the log names that file and why, at each
// failed write, and never says the saves cannot be written (they can).
TEST_F(SettingsTest, AFailedWriteKeepsTheOldFileAndReportsIt) {
  // A folder named settings.txt makes the rename onto that path fail. The folder still being there
  // afterwards shows that the failed write replaced nothing.
  std::filesystem::create_directories(userFolder() + "/settings.txt");  // a folder where the file belongs
  TSettings s = settings();
  s.defaultSettings();
  EXPECT_FALSE(s.saveSettings());
  EXPECT_TRUE(std::filesystem::is_directory(userFolder() + "/settings.txt"));
  // The second failed call logs again, which is why the count below is 2.
  EXPECT_FALSE(s.saveSettings());
  const std::string prefix = "settings.txt not written: cannot rename ";
  EXPECT_EQ(std::count_if(printed.begin(), printed.end(),
                          [&](const std::string& l) {
                            return l.starts_with(prefix) && l.find(userFolder() + "/settings.txt") != std::string::npos;
                          }),
            2);
  // No line may mention saved games, since only the settings file failed.
  EXPECT_EQ(std::count_if(printed.begin(), printed.end(),
                          [](const std::string& l) { return l.find("saved games") != std::string::npos; }),
            0);
}

// The folder deleted since start-up is made again by the next write, and
// its lock taken again there: a copy of the game started now is refused.
TEST_F(SettingsTest, AWriteMakesAFolderDeletedSinceStartUpAgainAndLocksIt) {
  TSettings s = settings();
  s.loadSettings();
  // The folder is removed after loading. saveSettings then makes it again and writes the current
  // values, with music now 4.
  std::filesystem::remove_all(userFolder());
  s.audioVolumeMusic = 4;
  EXPECT_TRUE(s.saveSettings());
  EXPECT_EQ(settingsBytes(), "1\r\n4\r\n6\r\n");
  // A separate game process on the same user base ends with status 1, so this process holds the
  // lock on the remade folder.
  GameProcess another(GAME_PROGRAM, user.path().string());
  ASSERT_TRUE(another.waitForEnd(30)) << "a second game was opened";
  EXPECT_EQ(another.status(), 1);
}

// A folder made again by a write gets the settings file and the list back
// as the game last read or wrote them, whatever the levels in memory are
// now; a file it never had stays missing.
TEST_F(SettingsTest, AFolderMadeAgainGetsTheFilesBackAsLastReadOrWritten) {
  // atStart is the settings file before loadSettings, listsNoted are passed to
  // noteProfileListBytes in order, and settings are the bytes expected once readyToWrite remakes
  // the folder.
  struct Case {
    const char* what;
    std::string atStart;  // empty: no settings file
    bool writtenLater;    // music 7 written after the start
    std::vector<std::string> listsNoted;
    std::string settings;
  };
  // In the over-cap case the file is 9 bytes of lines plus cap 'n's, and what comes back is cut to
  // the cap: 9 bytes plus cap minus 9 'n's. In the written-later case the CRLF file that was
  // written comes back, not the LF file that was read, and the last list noted is the one written
  // back.
  const Case cases[] = {
      {"read at the start", "0\r\n3\r\n2\r\nmore\r\n", false, {}, "0\r\n3\r\n2\r\nmore\r\n"},
      {"read at the start over its cap", "0\r\n3\r\n2\r\n" + std::string(kSettingsMaxFileBytes, 'n'), false, {},
       "0\r\n3\r\n2\r\n" + std::string(kSettingsMaxFileBytes - 9, 'n')},
      {"written at the start", "", false, {"Anna\r\nB0b\r\n"}, "1\r\n8\r\n6\r\n"},
      {"written later", "0\n3\n2\n", true, {"Anna\r\n", ""}, "0\r\n7\r\n2\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(userFolder());
    if (!c.atStart.empty()) writeSettings(c.atStart);
    TSettings s = settings();
    s.loadSettings();
    if (c.writtenLater) {
      s.audioVolumeMusic = 7;
      ASSERT_TRUE(s.saveSettings());
    }
    for (const std::string& list : c.listsNoted) s.noteProfileListBytes(list);
    // No expected file holds this 9, so readyToWrite restores the last bytes read or written, not
    // the levels now in memory.
    s.audioVolumeEffects = 9;  // not written
    std::filesystem::remove_all(userFolder());
    printed.clear();
    EXPECT_TRUE(s.readyToWrite());
    EXPECT_TRUE(printedLine("saveDataFolder does not exists"));
    EXPECT_EQ(settingsBytes(), c.settings);
    if (c.listsNoted.empty())
      EXPECT_FALSE(std::filesystem::exists(userFolder() + "/profiles.txt"));
    else
      EXPECT_EQ(user.read("TesmarGames/Glimmerhold/profiles.txt"), c.listsNoted.back());
    // The second call finds the folder in place, so the count of the missing-folder line stays at
    // 1.
    EXPECT_TRUE(s.readyToWrite());  // the folder there: nothing written again
    EXPECT_EQ(printedCount("saveDataFolder does not exists"), 1);
  }
}

// Files that cannot be written back (a file-size limit stops the writes as
// a full disk would, also for root) are logged as their own writes log them;
// the write that asked goes on.
TEST_F(SettingsTest, FilesThatCannotBeWrittenBackAreLogged) {
  TSettings s = settings();
  s.loadSettings();
  s.noteProfileListBytes("Anna\r\nBob\r\n");
  std::filesystem::remove_all(userFolder());
  rlimit unlimited {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &unlimited), 0);
  rlimit full = unlimited;
  full.rlim_cur = 4;
  const sighandler_t before = signal(SIGXFSZ, SIG_IGN);
  // A 4-byte file-size limit makes longer writes fail. Ignoring SIGXFSZ turns that limit into a
  // write error instead of ending the process. Both are restored right after the call, so the
  // checks below run normally.
  setrlimit(RLIMIT_FSIZE, &full);
  const bool ready = s.readyToWrite();
  setrlimit(RLIMIT_FSIZE, &unlimited);
  signal(SIGXFSZ, before);
  // readyToWrite still returns true and the folder is made. Only the two files fail, and each is
  // logged once and left absent.
  EXPECT_TRUE(ready);
  EXPECT_TRUE(std::filesystem::is_directory(userFolder()));
  for (const char* file : {"settings.txt", "profiles.txt"}) {
    SCOPED_TRACE(file);
    EXPECT_EQ(std::count_if(printed.begin(), printed.end(),
                            [&](const std::string& l) { return l.starts_with(std::string(file) + " not written: "); }),
              1);
    EXPECT_FALSE(std::filesystem::exists(userFolder() + "/" + file));
  }
}

TEST_F(SettingsTest, AFolderThatCannotBeCreatedLeavesTheSettingsInMemory) {
  user.write("blocker", "a file, not a folder");
  // The user base is a regular file, so no folder can be created below it.
  io_set_user_data_base(user.file("blocker"));
  TSettings s = settings();
  s.loadSettings();
  EXPECT_FALSE(s.canWrite());
  // The defaults still apply in memory even though nothing can be written.
  EXPECT_EQ(std::tie(s.videoFullscreen, s.audioVolumeMusic, s.audioVolumeEffects), std::make_tuple(1, 8, 6));
  EXPECT_FALSE(s.saveSettings());
  EXPECT_TRUE(printedLine("saveDataFolder does not exists"));
  // Exactly one "cannot be written" line appears, even though saveSettings also ran.
  EXPECT_EQ(std::count_if(printed.begin(), printed.end(),
                          [](const std::string& l) { return l.find("cannot be written") != std::string::npos; }),
            1);
}

TEST_F(SettingsTest, NoHomeFolderMeansNothingIsWrittenAnywhere) {
  // With "." as the user base, settings are treated as unwritable. Nothing is created below the
  // fixture's game folder or in the current directory.
  io_set_user_data_base(".");
  TSettings s = settings();
  s.loadSettings();
  EXPECT_FALSE(s.canWrite());
  EXPECT_EQ(s.videoFullscreen, 1);
  EXPECT_FALSE(std::filesystem::exists(game.file("TesmarGames")));
  EXPECT_FALSE(std::filesystem::exists("TesmarGames"));
}

TEST_F(SettingsTest, TheSaveFileIsNamedAfterThePlayer) {
  EXPECT_EQ(settings().saveFilePath("Anna"), user.path().string() + "/TesmarGames/Glimmerhold/saveAnna.bmo");
  EXPECT_EQ(settings().settingsFilePath(), user.path().string() + "/TesmarGames/Glimmerhold/settings.txt");
  EXPECT_EQ(settings().profilesFilePath(), user.path().string() + "/TesmarGames/Glimmerhold/profiles.txt");
}

TEST_F(SettingsTest, ANameThatCouldLeaveTheFolderGivesNoSavePath) {
  // Each name either climbs out with "..", holds a separator of either kind, has a drive prefix,
  // or contains a NUL (kept by the length 3) or a tab. All of them give an empty path, while a
  // name with a space is accepted.
  for (const std::string& name : std::vector<std::string>{"../x", "..\\x", "C:x", std::string("a\0b", 3), "tab\t", "a/b"})
    EXPECT_EQ(settings().saveFilePath(name), "") << name;
  EXPECT_NE(settings().saveFilePath("Ab Cd"), "");
}
}  // namespace
