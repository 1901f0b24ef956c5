/*
 * Holds at most one exclusive flock on a folder for the whole process, through a descriptor kept
 * in a static; locking another folder first releases the one held.
 */
#include "platform/folder_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files.h"

namespace {
int& heldFd() {
  static int fd = -1;
  return fd;
}

// Whether the descriptor is open on the folder now found at the path.
bool holdsFolderAt(int fd, const std::string& path) {
  struct stat held {};
  struct stat now {};
  return fstat(fd, &held) == 0 && stat(path.c_str(), &now) == 0 && held.st_dev == now.st_dev &&
         held.st_ino == now.st_ino;
}
}  // namespace

FolderLock io_lock_folder(const std::string& folder) {
  const std::string path = io_resolve_path(folder);
  // Matching device and inode keep the existing lock for the same folder, while a folder replaced
  // under the same name is locked anew.
  if (heldFd() >= 0 && holdsFolderAt(heldFd(), path)) return FolderLock::kHeld;
  io_unlock_folder();
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return FolderLock::kNotLockable;
  int result = 0;
  do {
    result = flock(fd, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result != 0) {
    // EWOULDBLOCK means another descriptor holds the lock; any other error means the folder cannot
    // be locked.
    const bool elsewhere = errno == EWOULDBLOCK;
    ::close(fd);
    return elsewhere ? FolderLock::kHeldElsewhere : FolderLock::kNotLockable;
  }
  heldFd() = fd;
  return FolderLock::kHeld;
}

void io_unlock_folder() {
  if (heldFd() < 0) return;
  ::close(heldFd());  // closing the only descriptor drops the lock
  heldFd() = -1;
}
