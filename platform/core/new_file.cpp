#include "platform/files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool io_write_new_file(const std::string& path, const std::string& bytes, bool* taken, std::string* error) {
  if (taken) *taken = false;
  // The rules find an existing name without regard to case; such a name is taken.
  const std::string target = io_resolve_path(path);
  const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    if (errno == EEXIST) {
      if (taken) *taken = true;
      if (error) *error = target + " exists";
    } else if (error) {
      *error = "cannot create " + target + ": " + std::strerror(errno);
    }
    return false;
  }
  auto abandon = [&](const std::string& what) {
    if (error) *error = what + " " + target + ": " + std::strerror(errno);
    ::close(fd);
    ::unlink(target.c_str());
    return false;
  };
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return abandon("cannot write");
    done += static_cast<size_t>(n);
  }
  if (fsync(fd) != 0) return abandon("cannot flush");
  if (::close(fd) != 0) {
    if (error) *error = "cannot close " + target + ": " + std::strerror(errno);
    ::unlink(target.c_str());
    return false;
  }
  return true;
}

bool io_move_to_new_name(const std::string& path, const std::string& newPath, bool* taken, std::string* error) {
  if (taken) *taken = false;
  const std::string from = io_resolve_path(path);
  // The rules find an existing name without regard to case; such a name is taken.
  const std::string to = io_resolve_path(newPath);
  struct stat st {};
  if (::lstat(to.c_str(), &st) == 0) {
    if (taken) *taken = true;
    if (error) *error = to + " exists";
    return false;
  }
  int moved = ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
  // A file system without the no-replace rename: the name was found free
  // above, and one copy of the game at a time writes the per-user folder.
  if (moved != 0 && (errno == EINVAL || errno == ENOSYS)) moved = ::rename(from.c_str(), to.c_str());
  if (moved == 0) return true;
  if (errno == EEXIST && taken) *taken = true;
  if (error) *error = "cannot move " + from + " to " + to + ": " + std::strerror(errno);
  return false;
}
