#include "platform/files.h"

#include <cerrno>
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
