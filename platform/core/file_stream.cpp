#include "platform/core/file_stream.h"

#include "platform/files.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A binary file on a POSIX descriptor, unbuffered. Positions stay within
// 0 .. Size(): a seek beyond the end stops at the end.
class TFileStream final : public TStream {
public:
  TFileStream(int fd, bool writeable) : fd_(fd), writeable_(writeable) {}
  ~TFileStream() override { Close(); }

  int32_t Pos() override { return pos_; }

  int32_t Size() override {
    struct stat st {};
    if (fd_ < 0 || fstat(fd_, &st) != 0) return 0;
    return st.st_size > INT32_MAX ? INT32_MAX : static_cast<int32_t>(st.st_size);
  }

  int32_t Seek(int32_t position) override {
    if (fd_ < 0) return pos_;
    const int32_t size = Size();
    const int32_t target = position < 0 ? 0 : position > size ? size : position;
    if (lseek(fd_, target, SEEK_SET) == target) pos_ = target;
    return pos_;
  }

  void Flush() override {}

  void Close() override {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

  int32_t Read(void* buffer, int32_t count) override {
    if (fd_ < 0 || count <= 0) return 0;
    ssize_t n;
    do n = ::read(fd_, buffer, static_cast<size_t>(count));
    while (n < 0 && errno == EINTR);
    if (n <= 0) return 0;
    pos_ += static_cast<int32_t>(n);
    return static_cast<int32_t>(n);
  }

  int32_t Write(const void* buffer, int32_t count) override {
    if (fd_ < 0 || !writeable_ || count <= 0) return 0;
    ssize_t n;
    do n = ::write(fd_, buffer, static_cast<size_t>(count));
    while (n < 0 && errno == EINTR);
    if (n <= 0) return 0;
    pos_ += static_cast<int32_t>(n);
    return static_cast<int32_t>(n);
  }

private:
  int fd_;
  bool writeable_;
  int32_t pos_ = 0;
};

}  // namespace

Stream open_plain_file(const std::string& path, bool readable, bool writeable, bool createOrEmpty) {
  const std::string resolved = io_resolve_path(path);
  int flags = O_CLOEXEC;
  if (writeable) flags |= readable ? O_RDWR : O_WRONLY;
  else flags |= O_RDONLY;
  if (writeable && createOrEmpty) flags |= O_CREAT | O_TRUNC;
  const int fd = ::open(resolved.c_str(), flags, 0644);
  if (fd < 0) return nullptr;
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return nullptr;
  }
  return std::make_shared<TFileStream>(fd, writeable);
}
