// The folder lock: held by one process at a time, on the folder itself
// (no file added), taken anew on a folder made again at the same path, and
// dropped with the descriptor.

#include "platform/folder_lock.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// What another process gets when it asks for the lock on the folder now.
FolderLock lockInAnotherProcess(const std::string& folder) {
  const pid_t child = fork();
  if (child == 0) {
    io_unlock_folder();  // its copy of the parent's descriptor
    _exit(static_cast<int>(io_lock_folder(folder)));
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? static_cast<FolderLock>(WEXITSTATUS(status)) : FolderLock::kNotLockable;
}

class FolderLockTest : public ::testing::Test {
protected:
  void TearDown() override { io_unlock_folder(); }
  TempDir dir;
  std::string folder() const { return dir.file("Glimmerhold"); }
};

TEST_F(FolderLockTest, OneProcessHoldsItAndItAddsNoFile) {
  fs::create_directory(folder());
  EXPECT_EQ(lockInAnotherProcess(folder()), FolderLock::kHeld) << "free before";
  EXPECT_EQ(io_lock_folder(folder()), FolderLock::kHeld);
  EXPECT_EQ(io_lock_folder(folder()), FolderLock::kHeld) << "held already";
  EXPECT_EQ(io_lock_folder(dir.file("glimmerhold")), FolderLock::kHeld) << "the path rules";
  EXPECT_EQ(lockInAnotherProcess(folder()), FolderLock::kHeldElsewhere);
  EXPECT_TRUE(fs::is_empty(folder()));
  io_unlock_folder();
  EXPECT_EQ(lockInAnotherProcess(folder()), FolderLock::kHeld) << "given up";
}

TEST_F(FolderLockTest, AFolderMadeAgainIsLockedAnew) {
  fs::create_directory(folder());
  ASSERT_EQ(io_lock_folder(folder()), FolderLock::kHeld);
  fs::remove(folder());
  fs::create_directory(folder());
  EXPECT_EQ(lockInAnotherProcess(folder()), FolderLock::kHeld) << "the old lock holds the deleted folder";
  EXPECT_EQ(io_lock_folder(folder()), FolderLock::kHeld);
  EXPECT_EQ(lockInAnotherProcess(folder()), FolderLock::kHeldElsewhere);
}

TEST_F(FolderLockTest, TakingAnotherFolderGivesUpTheFirst) {
  fs::create_directory(folder());
  fs::create_directory(dir.file("other"));
  ASSERT_EQ(io_lock_folder(folder()), FolderLock::kHeld);
  EXPECT_EQ(io_lock_folder(dir.file("other")), FolderLock::kHeld);
  EXPECT_EQ(lockInAnotherProcess(folder()), FolderLock::kHeld);
  EXPECT_EQ(lockInAnotherProcess(dir.file("other")), FolderLock::kHeldElsewhere);
}

TEST_F(FolderLockTest, NoFolderCannotBeLocked) {
  dir.write("a file", "x");
  for (const std::string& path : {folder(), dir.file("a file")}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(io_lock_folder(path), FolderLock::kNotLockable);
  }
  EXPECT_FALSE(fs::exists(folder()));
}
}  // namespace
