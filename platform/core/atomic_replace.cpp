/*
 * Replaces a file's bytes in one step: the new bytes go into a private temporary file beside the
 * target, which is flushed and then renamed over it, so a reader sees either the old file or the
 * whole new one. Temporary names end in the mark plus six mkstemp characters, which lets
 * io_remove_stale_temp_files find and delete those left by an interrupted write.
 */
#include "platform/files.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr char kTempMark[] = ".tmp-";
constexpr size_t kTempMarkLength = sizeof kTempMark - 1;
constexpr size_t kTempUniqueLength = 6;  // the XXXXXX of mkstemp

bool isTempName(const std::string& name) {
  // A name must be longer than the mark plus the unique part, so a file named only ".tmp-XXXXXX"
  // is never taken.
  if (name.size() <= kTempMarkLength + kTempUniqueLength) return false;
  return name.compare(name.size() - kTempUniqueLength - kTempMarkLength, kTempMarkLength, kTempMark) == 0;
}

bool fail(std::string* error, const std::string& what) {
  if (error) *error = what + ": " + std::strerror(errno);
  return false;
}
}  // namespace

bool io_replace_file_atomically(const std::string& path, const std::string& bytes, std::string* error) {
  const std::string target = io_resolve_path(path);
  const size_t slash = target.rfind('/');
  // A target directly under the root, such as "/a", has its slash at 0, and its folder is "/".
  const std::string folder = slash == 0 ? "/" : target.substr(0, slash);
  std::string temp = target + kTempMark + std::string(kTempUniqueLength, 'X');
  const int fd = mkstemp(temp.data());
  if (fd < 0) return fail(error, "cannot create a temporary file in " + folder);
  auto abandon = [&](const std::string& what) {
    // errno is saved around close and unlink so that the message reports the failure that led
    // here, not theirs.
    const int saved = errno;
    ::close(fd);
    ::unlink(temp.c_str());
    errno = saved;
    return fail(error, what);
  };
  // mkstemp makes the file private; keep the old file's permissions, or give
  // those of a new file. Sound: only a regular file's are kept; a device
  // such as /dev/zero (through a link) would make the new file writable by
  // everyone.
  struct stat old {};
  mode_t mode = 0;
  if (stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
    mode = old.st_mode & 07777;
  } else {
    const mode_t mask = umask(0);
    // umask can only be read by setting it, so the mask is put straight back; a mask of 022 gives
    // 0644.
    umask(mask);
    mode = 0644 & ~mask;
  }
  if (fchmod(fd, mode) != 0) return abandon("cannot set the permissions of " + temp);
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return abandon("cannot write " + temp);
    done += static_cast<size_t>(n);
  }
  if (fsync(fd) != 0) return abandon("cannot flush " + temp);
  // abandon is not used here because it would close the descriptor a second time.
  if (::close(fd) != 0) {
    ::unlink(temp.c_str());
    return fail(error, "cannot close " + temp);
  }
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    const int saved = errno;
    ::unlink(temp.c_str());
    errno = saved;
    return fail(error, "cannot rename " + temp + " to " + target);
  }
  // The rename itself is made durable by flushing the folder.
  const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    // A failure to open or flush the folder is ignored: the rename has already happened, so the
    // call still succeeds.
    fsync(dirFd);
    ::close(dirFd);
  }
  return true;
}

int io_remove_stale_temp_files(const std::string& folder) {
  const std::string resolved = io_resolve_path(folder);
  DIR* dir = opendir(resolved.c_str());
  if (!dir) return 0;
  int removed = 0;
  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (!isTempName(name)) continue;
    const std::string path = resolved + "/" + name;
    struct stat info {};
    if (lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::unlink(path.c_str()) == 0) ++removed;
  }
  closedir(dir);
  return removed;
}
