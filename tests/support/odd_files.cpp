#include "support/odd_files.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

WatchedFifo::WatchedFifo(const std::string& path, int seconds) {
  struct stat made {};
  if (mkfifo(path.c_str(), 0644) != 0 || ::stat(path.c_str(), &made) != 0)
    ADD_FAILURE() << "no FIFO at " << path << ": " << std::strerror(errno);
  watch_ = std::thread([this, path, seconds, made] { watch(path, seconds, made.st_dev, made.st_ino); });
}

WatchedFifo::~WatchedFifo() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  stop_.notify_all();
  watch_.join();
}

namespace {
// Whether `fd` is the FIFO that was made, not what took its name since.
bool isTheFifo(int fd, dev_t device, ino_t inode) {
  struct stat opened {};
  return ::fstat(fd, &opened) == 0 && S_ISFIFO(opened.st_mode) && opened.st_dev == device && opened.st_ino == inode;
}

// Opens the other end of the FIFO at `path` once; true where that freed a
// reader or a writer waiting there.
bool freeWhatWaits(const std::string& path, dev_t device, ino_t inode) {
  // The writing end opens only while a reader is there, and frees it.
  int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd >= 0) {
    const bool freed = isTheFifo(fd, device, inode);
    ::close(fd);
    return freed;
  }
  // The reading end frees a waiting writer, which it then finds there.
  fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  char byte = 0;
  const bool freed = isTheFifo(fd, device, inode) && ::read(fd, &byte, 1) < 0 && errno == EAGAIN;
  ::close(fd);
  return freed;
}
}  // namespace

void WatchedFifo::watch(const std::string& path, int seconds, dev_t device, ino_t inode) {
  std::unique_lock<std::mutex> lock(mutex_);
  while (!stop_.wait_for(lock, std::chrono::seconds(seconds), [this] { return stopping_; })) {
    if (freeWhatWaits(path, device, inode)) freed_ = true;
    ++looks_;
  }
}

OddFiles::~OddFiles() {
  for (const int fd : sockets_) ::close(fd);
}

std::vector<OddFiles::Kind> OddFiles::kinds() {
  return {
      {"a FIFO", [this](const std::string& path) { fifos_.push_back(std::make_unique<WatchedFifo>(path)); }},
      {"a link to /dev/zero",
       [](const std::string& path) {
         if (symlink("/dev/zero", path.c_str()) != 0) ADD_FAILURE() << "no link at " << path;
       }},
      {"a socket",
       [this](const std::string& path) {
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         if (path.size() >= sizeof address.sun_path) {
           ADD_FAILURE() << "socket path too long: " << path;
           return;
         }
         std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
         const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
         if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
             ::listen(fd, 1) != 0)
           ADD_FAILURE() << "no socket at " << path << ": " << std::strerror(errno);
         if (fd >= 0) sockets_.push_back(fd);
       }},
  };
}

bool OddFiles::anyReaderHeld() const {
  for (const auto& fifo : fifos_)
    if (fifo->freedAReader()) return true;
  return false;
}
