#include "platform/core/regular_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
int refuse() {
  errno = EINVAL;
  return -1;
}
}  // namespace

int open_regular_file(const std::string& resolved, int flags, mode_t mode) {
  // Sound: a FIFO at a file's name would hold a plain open until something
  // writes to it (the game hangs at start-up), and a device such as
  // /dev/zero never ends; neither is a file the game wrote, so both are
  // refused like a file that cannot be read. What is seen to be no regular
  // file is not opened at all (opening a device can act on it); O_NONBLOCK
  // keeps a FIFO put there after that look from holding the open, and the
  // look at the open file settles it.
  struct stat st {};
  if (stat(resolved.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return refuse();
  const int fd = ::open(resolved.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode);
  if (fd < 0) return -1;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return refuse();
  }
  const int status = fcntl(fd, F_GETFL);
  if (status == -1 || fcntl(fd, F_SETFL, status & ~O_NONBLOCK) == -1) {
    ::close(fd);
    return -1;
  }
  return fd;
}
