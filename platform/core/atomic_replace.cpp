#include "platform/files.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
bool fail(std::string* error, const std::string& what) {
  if (error) *error = what + ": " + std::strerror(errno);
  return false;
}
}  // namespace

bool io_replace_file_atomically(const std::string& path, const std::string& bytes, std::string* error) {
  const std::string target = io_resolve_path(path);
  const size_t slash = target.rfind('/');
  const std::string folder = slash == 0 ? "/" : target.substr(0, slash);
  std::string temp = target + ".tmp-XXXXXX";
  const int fd = mkstemp(temp.data());
  if (fd < 0) return fail(error, "cannot create a temporary file in " + folder);
  auto abandon = [&](const std::string& what) {
    const int saved = errno;
    ::close(fd);
    ::unlink(temp.c_str());
    errno = saved;
    return fail(error, what);
  };
  // mkstemp makes the file private; keep the old file's permissions, or give
  // those of a new file.
  struct stat old {};
  mode_t mode = 0;
  if (stat(target.c_str(), &old) == 0) {
    mode = old.st_mode & 07777;
  } else {
    const mode_t mask = umask(0);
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
    fsync(dirFd);
    ::close(dirFd);
  }
  return true;
}
