/*
 * Tests the file layer that maps game paths written with Windows separators and any letter case
 * onto a case-sensitive POSIX file system. The Files fixture points the game folder at a fresh
 * temporary directory for each test and clears it afterwards. Each test then checks one group of
 * calls: how paths resolve, how files are read, written, created and deleted, caps on whole-file
 * reads, refusal of FIFOs, devices and sockets, file identity, atomic replacement, and writes that
 * must not replace. UserFolder saves and restores XDG_DATA_HOME and HOME around its tests of the
 * per-user data folder. The last test runs from the executable's own folder.
 */
#include "platform/files.h"
#include "platform/stream.h"

#include "support/odd_files.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class Files : public ::testing::Test {
protected:
  void SetUp() override {
    root = dir.path().string();
    // Every relative path in these tests resolves under this temporary root.
    io_set_game_folder(root);
  }
  // Clearing the game folder keeps a later test from resolving paths into a directory that has
  // already been removed.
  void TearDown() override { io_set_game_folder(""); }
  std::vector<std::string> names(const std::string& folder = "") const {
    std::vector<std::string> out;
    // Sorting makes the listing independent of the directory's iteration order, so tests can
    // compare it with a fixed vector.
    for (const auto& e : fs::directory_iterator(dir.path() / folder)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }
  TempDir dir;
  std::string root;
};

TEST_F(Files, SeparatorsAndRelativePaths) {
  // Backslashes become slashes and the path is joined under the game folder.
  EXPECT_EQ(io_resolve_path("levels\\level3.xml"), root + "/levels/level3.xml");
  // Repeated separators collapse and a trailing one is dropped.
  EXPECT_EQ(io_resolve_path("a\\\\b//c///"), root + "/a/b/c");
  EXPECT_EQ(io_resolve_path(""), root);
  // An absolute path is not placed under the game folder; only its separators are normalized.
  EXPECT_EQ(io_resolve_path("/abs\\\\x"), "/abs/x");
  EXPECT_EQ(io_game_folder(), root);
}

TEST_F(Files, MissingNamesResolveWithoutRegardToCase) {
  dir.write("Graphics/GUI/Nav.png", "png");
  dir.write("graphics.zip", "zip");
  const struct {
    const char* asked;
    const char* found;
  } cases[] = {
      {"Graphics.zip", "/graphics.zip"},
      {"graphics\\gui\\nav.PNG", "/Graphics/GUI/Nav.png"},
      {"GRAPHICS/gui/new.txt", "/Graphics/GUI/new.txt"},  // a new file keeps its name as written
      {"graphics/Missing/Deeper.txt", "/Graphics/Missing/Deeper.txt"},
      {"Graphics/./gui/../GUI/nav.png", "/Graphics/./GUI/../GUI/Nav.png"},
  };
  for (const auto& c : cases) EXPECT_EQ(io_resolve_path(c.asked), root + c.found) << c.asked;
  // Opening a file goes through the same resolution, so a name in the wrong case still finds the
  // file.
  Stream s = io_read_file("GRAPHICS.ZIP");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->ReadString(3), "zip");
}

TEST_F(Files, ExactMatchWins) {
  dir.write("a.txt", "lower");
  dir.write("A.txt", "upper");
  dir.write("Sub/x", "");
  // Where the name exists exactly, it is used even though another entry matches without regard to
  // case.
  EXPECT_EQ(io_resolve_path("A.txt"), root + "/A.txt");
  EXPECT_EQ(io_resolve_path("a.txt"), root + "/a.txt");
  // With no exact match, the first candidate in byte order wins; 'A' is 0x41 and sorts before 'a'
  // at 0x61.
  EXPECT_EQ(io_resolve_path("A.TXT"), root + "/A.txt");  // first in byte order
}

TEST_F(Files, WritesReplaceAnExistingFileWhateverItsCase) {
  dir.write("saveanna.bmo", "old");
  Stream w = io_write_file("saveAnna.bmo");
  ASSERT_TRUE(w);
  w->WriteBytes("new", 3);
  w->Close();
  // The write reused the existing file's name, so no second file in another case appeared.
  EXPECT_EQ(names(), std::vector<std::string>{"saveanna.bmo"});
  EXPECT_EQ(dir.read("saveanna.bmo"), "new");
  ASSERT_TRUE(io_replace_file_atomically("SAVEANNA.BMO", "newer"));
  EXPECT_EQ(names(), std::vector<std::string>{"saveanna.bmo"});
  EXPECT_EQ(dir.read("saveanna.bmo"), "newer");
  // Deletion resolves case the same way, and 1 reports success.
  EXPECT_EQ(io_delete_file("SaveAnna.bmo"), 1);
  EXPECT_TRUE(names().empty());
}

TEST_F(Files, TypesCreationAndDeletion) {
  // io_file_type gives 0 when nothing is there, 1 for a file, 2 for a folder, and 3 for anything
  // else, as the FIFO test below shows.
  EXPECT_EQ(io_file_type("nothing"), 0);
  EXPECT_EQ(io_create_file("f.txt"), 1);
  EXPECT_EQ(io_file_type("f.txt"), 1);
  dir.write("f.txt", "data");
  // Creating an existing file, matched without regard to case, truncates it.
  EXPECT_EQ(io_create_file("F.TXT"), 1);
  EXPECT_EQ(dir.read("f.txt"), "");
  // Missing parent folders are not created for files, so the call returns 0.
  EXPECT_EQ(io_create_file("no/such/folder/f.txt"), 0);

  // With 0 as the second argument, missing parents are not made, so a three-level path fails.
  EXPECT_EQ(io_create_dir("one/two/three", 0), 0);
  EXPECT_EQ(io_create_dir("TesmarGames\\Glimmerhold", 1), 1);
  EXPECT_EQ(io_file_type("tesmargames/glimmerhold"), 2);
  // An existing folder counts as success.
  EXPECT_EQ(io_create_dir("TesmarGames\\Glimmerhold", 1), 1);  // exists already
  EXPECT_EQ(io_create_dir("f.txt", 1), 0);                      // a file is in the way
  EXPECT_EQ(io_create_dir("f.txt/below", 1), 0);

  EXPECT_EQ(io_read_dir("TesmarGames/Glimmerhold"), 1);
  EXPECT_EQ(io_read_dir("missing"), 0);
  EXPECT_EQ(io_read_dir("f.txt"), 0);

  // Deleting a missing file reports success; deleting a folder reports failure.
  EXPECT_EQ(io_delete_file("missing.bmo"), 1);
  EXPECT_EQ(io_delete_file("f.txt"), 1);
  EXPECT_EQ(io_file_type("f.txt"), 0);
  EXPECT_EQ(io_delete_file("TesmarGames"), 0);  // folders are not deleted
}

TEST_F(Files, ReadWholeFile) {
  dir.write("big.bin", std::string(200000, 'q'));
  std::string bytes = "unchanged";
  // On failure the output string is left untouched.
  EXPECT_FALSE(io_read_whole_file("missing", bytes, 1 << 20));
  EXPECT_EQ(bytes, "unchanged");
  // The empty path resolves to the game folder itself, which is a folder and so is refused.
  EXPECT_FALSE(io_read_whole_file("", bytes, 1 << 20));  // the game folder itself
  ASSERT_TRUE(io_read_whole_file("BIG.bin", bytes, 1 << 20));
  EXPECT_EQ(bytes, std::string(200000, 'q'));
}

// The cap is held against the file's size before anything is read (a
// sparse file of 500 GB is refused at once, nothing reserved) and against
// the bytes read (a file of /proc says it has none).
TEST_F(Files, AFileOverItsCapIsNotRead) {
  dir.write("cap.bin", std::string(1000, 'c'));
  dir.write("huge.bin", "");
  // A sparse 500 GiB file that takes no real disk space, used to show that the size is checked
  // before any memory is reserved.
  fs::resize_file(dir.file("huge.bin"), uintmax_t{500} << 30);
  std::string status;
  // Files in /proc report a size of 0 yet have content, which lets the case below test the cap
  // against the bytes actually read.
  ASSERT_TRUE(io_read_whole_file("/proc/self/status", status, 1 << 20));
  ASSERT_GT(status.size(), 100u);
  struct Case {
    const char* path;
    int32_t cap;
    bool read, tooLarge;
  };
  const Case cases[] = {
      {"cap.bin", 1000, true, false},
      {"cap.bin", 999, false, true},
      {"cap.bin", 0, false, true},
      {"huge.bin", 1 << 30, false, true},
      {"huge.bin", INT32_MAX, false, true},
      {"/proc/self/status", 100, false, true},
      {"missing", 1000, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.path) + " capped at " + std::to_string(c.cap));
    std::string bytes = "unchanged";
    // Starting with the opposite of the expected value proves that the call writes tooLarge in
    // every case, including a plain missing file.
    bool tooLarge = !c.tooLarge;
    EXPECT_EQ(io_read_whole_file(c.path, bytes, c.cap, &tooLarge), c.read);
    EXPECT_EQ(tooLarge, c.tooLarge);
    EXPECT_EQ(bytes, c.read ? std::string(1000, 'c') : "unchanged");
    // The tooLarge pointer is optional, and passing none leaves the result unchanged.
    EXPECT_EQ(io_read_whole_file(c.path, bytes, c.cap), c.read) << "without asking why";
  }
}

// A FIFO, a device or a socket at a file's name is never waited for nor read
// from: every opening call refuses it at once, leaves it where it is, and the
// type says something is there.
TEST_F(Files, WhatIsNoFileIsRefusedWithoutWaiting) {
  const struct {
    const char* what;
    std::function<bool(const std::string&)> refuses;
  } calls[] = {
      {"io_read_whole_file",
       [](const std::string& path) {
         std::string bytes = "unchanged";
         return !io_read_whole_file(path, bytes, 1 << 20) && bytes == "unchanged";
       }},
      {"io_read_file", [](const std::string& path) { return io_read_file(path) == nullptr; }},
      {"io_read_stream", [](const std::string& path) { return io_read_stream(path) == nullptr; }},
      {"io_open_stream for update", [](const std::string& path) { return io_open_stream(path, 1, 1) == nullptr; }},
      {"io_write_file", [](const std::string& path) { return io_write_file(path) == nullptr; }},
      {"io_create_file", [](const std::string& path) { return io_create_file(path) == 0; }},
  };
  OddFiles odd;
  // Every kind and call pair gets a fresh name, so a file left by one case cannot affect the next.
  int made = 0;
  for (const OddFiles::Kind& kind : odd.kinds()) {
    for (const auto& call : calls) {
      SCOPED_TRACE(std::string(kind.what) + ", " + call.what);
      const std::string name = "odd" + std::to_string(made++);
      kind.make(dir.file(name));
      // Checked before and after the call, so any call that removed or replaced the odd file fails
      // the test.
      EXPECT_EQ(io_file_type(name), 3);
      EXPECT_TRUE(call.refuses(name));
      EXPECT_EQ(io_file_type(name), 3) << "left where it is";
      // Such entries have no identity, only regular files do.
      EXPECT_EQ(io_file_identity(name), "");
    }
  }
  // Run after every case so that a call which opened a FIFO for reading and blocked would show
  // here.
  EXPECT_FALSE(odd.anyReaderHeld()) << "a call waited on a FIFO";
}

TEST_F(Files, IdentityChangesWithTheFile) {
  // A missing file has an empty identity.
  EXPECT_EQ(io_file_identity("a.zip"), "");
  dir.write("a.zip", "one");
  // The identity is looked up through the same case-insensitive resolution.
  const std::string first = io_file_identity("A.zip");
  EXPECT_NE(first, "");
  EXPECT_EQ(io_file_identity("a.zip"), first);
  dir.write("a.zip", "two!");
  // Rewriting with different content and size changes the identity, so callers can tell that a
  // file was replaced.
  EXPECT_NE(io_file_identity("a.zip"), first);
}

TEST_F(Files, AtomicReplaceWritesTheWholeFile) {
  dir.write("settings.txt", "old");
  chmod(dir.file("settings.txt").c_str(), 0600);
  ASSERT_TRUE(io_replace_file_atomically("settings.txt", "0\r\n10\r\n"));
  EXPECT_EQ(dir.read("settings.txt"), "0\r\n10\r\n");
  struct stat st {};
  ASSERT_EQ(stat(dir.file("settings.txt").c_str(), &st), 0);
  // The temporary file that takes the old file's place is given the old file's permission bits.
  EXPECT_EQ(st.st_mode & 0777, 0600u);  // permissions kept
  ASSERT_TRUE(io_replace_file_atomically("fresh.txt", ""));
  // Replacement also creates a file that did not exist, and no temporary file is left beside it.
  EXPECT_EQ(names(), (std::vector<std::string>{"fresh.txt", "settings.txt"}));
}

// A link to a device takes the place of a file: the new file gets a new
// file's permissions, never the device's (writable by everyone).
TEST_F(Files, AtomicReplaceOverALinkToADeviceGivesANewFilesPermissions) {
  ASSERT_EQ(symlink("/dev/zero", dir.file("settings.txt").c_str()), 0);
  ASSERT_TRUE(io_replace_file_atomically("settings.txt", "1\r\n"));
  EXPECT_EQ(dir.read("settings.txt"), "1\r\n");
  struct stat st {};
  // lstat inspects the name itself, showing that the link was replaced by a regular file rather
  // than written through.
  ASSERT_EQ(lstat(dir.file("settings.txt").c_str(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  // POSIX has no call that only reads the umask, so it is set and then restored to learn the
  // current mask.
  const mode_t mask = umask(0);
  umask(mask);
  // The new file gets 0644 as filtered by the umask, the mode of a new file.
  EXPECT_EQ(st.st_mode & 0777, 0644u & ~mask);
}

TEST_F(Files, AtomicReplaceFailureKeepsTheOldAndLeavesNoTemporaryFile) {
  // A folder where the file should be: the rename fails after the write.
  dir.write("save.bmo/keep.txt", "kept");
  std::string error;
  EXPECT_FALSE(io_replace_file_atomically("save.bmo", "data", &error));
  // The error names the failing step so a caller can report it.
  EXPECT_NE(error.find("rename"), std::string::npos) << error;
  // Only the folder remains: the temporary file written before the failed rename was removed.
  EXPECT_EQ(names(), std::vector<std::string>{"save.bmo"});
  EXPECT_EQ(dir.read("save.bmo/keep.txt"), "kept");

  error.clear();
  EXPECT_FALSE(io_replace_file_atomically("no/such/folder/save.bmo", "data", &error));
  EXPECT_FALSE(error.empty());
  // The error pointer is optional.
  EXPECT_FALSE(io_replace_file_atomically("no/such/folder/save.bmo", "data"));  // no reason asked
}

TEST_F(Files, ANewFileNeverReplacesOne) {
  bool taken = true;
  std::string error;
  ASSERT_TRUE(io_write_new_file("saveAnna.bmo.bad", "first", &taken, &error)) << error;
  // taken is set to false on success, not merely left as it was.
  EXPECT_FALSE(taken);
  EXPECT_EQ(dir.read("saveAnna.bmo.bad"), "first");

  for (const char* name : {"saveAnna.bmo.bad", "SAVEANNA.BMO.BAD"}) {
    SCOPED_TRACE(name);
    taken = false;
    // An existing file in either case blocks the write, reports taken, and leaves the first
    // content in place.
    EXPECT_FALSE(io_write_new_file(name, "second", &taken, &error));
    EXPECT_TRUE(taken);
    EXPECT_EQ(dir.read("saveAnna.bmo.bad"), "first");
  }
  dir.write("real.txt", "real");
  ASSERT_EQ(symlink(dir.file("real.txt").c_str(), dir.file("link.txt").c_str()), 0);
  // A symlink at the name counts as taken and is not followed, so its target keeps its content.
  EXPECT_FALSE(io_write_new_file("link.txt", "through the link", &taken, &error));
  EXPECT_TRUE(taken);
  EXPECT_EQ(dir.read("real.txt"), "real");

  taken = true;
  error.clear();
  EXPECT_FALSE(io_write_new_file("no/such/folder/saveAnna.bmo.bad", "x", &taken, &error));
  // A missing folder is reported as a failure to create, not as a taken name.
  EXPECT_FALSE(taken);
  EXPECT_NE(error.find("cannot create"), std::string::npos) << error;
  EXPECT_EQ(names(), (std::vector<std::string>{"link.txt", "real.txt", "saveAnna.bmo.bad"}));
}

TEST_F(Files, StaleTemporaryFilesOfAKilledWriteAreRemovedAndNothingElse) {
  dir.write("saveAnna.bmo", "save");
  dir.write("saveAnna.bmo.tmp-a1B2c3", "half");
  dir.write("settings.txt.tmp-XyZ123", "half");
  dir.write("notes.tmp-1", "too short to be ours");
  dir.write("saveAnna.bmo.tmp-a1B2c3x", "one character too many");
  dir.write("folder.tmp-abcdef/inner.txt", "a folder is never ours");
  dir.write("saveAnna.bmo.bad", "set aside");
  dir.write("saveAnna.bmo.bad2", "set aside later");
  // Only regular files named as a target plus ".tmp-" plus exactly six characters are removed,
  // which here is two; shorter or longer suffixes, folders and .bad files stay.
  EXPECT_EQ(io_remove_stale_temp_files(dir.path().string()), 2);
  EXPECT_EQ(names(), (std::vector<std::string>{"folder.tmp-abcdef", "notes.tmp-1", "saveAnna.bmo",
                                               "saveAnna.bmo.bad", "saveAnna.bmo.bad2",
                                               "saveAnna.bmo.tmp-a1B2c3x"}));
  // A folder that does not exist removes nothing and returns 0.
  EXPECT_EQ(io_remove_stale_temp_files(dir.file("missing")), 0);
}

// Where no temporary file can be made beside the target, nothing is written,
// with or without privileges: a file stands where the folder should be, or
// the target's name leaves no room for the temporary file's longer one.
TEST_F(Files, AtomicReplaceIntoAnUnwritableFolder) {
  // The target name is 250 bytes, and adding the 11-character suffix makes 261, past the usual
  // 255-byte limit for a name.
  const std::string longName(250, 'n');  // fits a name; with ".tmp-XXXXXX" it does not
  struct Case {
    const char* what;
    std::string standing;  // the file there before, with "old" in it
    std::string target;
  } cases[] = {
      {"a file in place of the folder", "locked", "locked/settings.txt"},
      {"a name too long for its temporary file", "folder/" + longName, "folder/" + longName},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dir.write(c.standing, "old");
    std::string error;
    EXPECT_FALSE(io_replace_file_atomically(c.target, "new", &error));
    // Both cases fail while creating the temporary file, before anything is written, and the error
    // says so.
    EXPECT_NE(error.find("temporary"), std::string::npos) << error;
    EXPECT_EQ(dir.read(c.standing), "old");
  }
  // Nothing was created in either case, not even a temporary file.
  EXPECT_EQ(names(), (std::vector<std::string>{"folder", "locked"}));
  EXPECT_EQ(names("folder"), std::vector<std::string>{longName});
}

class UserFolder : public ::testing::Test {
protected:
  void SetUp() override {
    // These environment variables are changed by the tests, so their values are saved first and
    // restored in TearDown.
    save("XDG_DATA_HOME", xdg_);
    save("HOME", home_);
  }
  void TearDown() override {
    restore("XDG_DATA_HOME", xdg_);
    restore("HOME", home_);
    // Clears any override so the next test sees the environment rules again.
    io_set_user_data_base("");
  }

private:
  static void save(const char* name, std::optional<std::string>& slot) {
    const char* v = std::getenv(name);
    // An unset variable leaves the slot empty, and restore then unsets it instead of setting an
    // empty value.
    if (v) slot = v;
  }
  static void restore(const char* name, const std::optional<std::string>& slot) {
    if (slot) setenv(name, slot->c_str(), 1);
    else unsetenv(name);
  }
  std::optional<std::string> xdg_, home_;
};

TEST_F(UserFolder, FollowsTheXdgRules) {
  setenv("XDG_DATA_HOME", "/data/home/", 1);
  setenv("HOME", "/home/j\xc3\xbcrgen", 1);
  // An absolute XDG_DATA_HOME is used as is, minus its trailing slash.
  EXPECT_EQ(GetSpecialFolderPath(26), "/data/home");
  setenv("XDG_DATA_HOME", "relative/data", 1);
  // A relative XDG_DATA_HOME is ignored and the path falls back to HOME plus .local/share.
  EXPECT_EQ(GetSpecialFolderPath(26), "/home/j\xc3\xbcrgen/.local/share");
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(GetSpecialFolderPath(26), "/home/j\xc3\xbcrgen/.local/share");
  unsetenv("HOME");
  // With neither variable set, some non-empty path is still returned, without a trailing slash.
  const std::string fallback = GetSpecialFolderPath(26);
  EXPECT_FALSE(fallback.empty());
  EXPECT_NE(fallback.back(), '/');
}

TEST_F(UserFolder, TestOverride) {
  io_set_user_data_base("/tmp/override/");
  // The override takes precedence over the environment and loses its trailing slash; setting it to
  // an empty string turns the override off.
  EXPECT_EQ(GetSpecialFolderPath(26), "/tmp/override");
  io_set_user_data_base("");
  setenv("XDG_DATA_HOME", "/x", 1);
  EXPECT_EQ(GetSpecialFolderPath(26), "/x");
}

TEST(GameFolder, ExecutableFolder) {
  char cwd[4096];
  ASSERT_TRUE(getcwd(cwd, sizeof cwd));
  // Switches to the executable's folder, which also changes the working directory, as the
  // comparison with getcwd below shows.
  io_use_executable_folder();
  const std::string folder = io_game_folder();
  char now[4096];
  ASSERT_TRUE(getcwd(now, sizeof now));
  EXPECT_EQ(folder, now);
  // The test binary itself is found in that folder as a regular file.
  EXPECT_EQ(io_file_type("test_platform"), 1);
  // The original working directory and an empty game folder are restored so that later tests run
  // from where they started.
  ASSERT_EQ(chdir(cwd), 0);
  io_set_game_folder("");
}

}  // namespace
