#include "platform/core/file_stream.h"

#include "platform/core/regular_file.h"
#include "platform/files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A binary file on a POSIX descriptor. Positions stay within 0 .. Size():
// a seek beyond the end stops at the end. A stream opened only for reading
// reads ahead into a small buffer (archive readers ask for a few bytes at a
// time); streams that write go straight to the file.
class TFileStream final : public TStream {
public:
  TFileStream(int fd, bool writeable, int32_t size) : fd_(fd), writeable_(writeable), readSize_(size) {
    if (!writeable_) ahead_.resize(kReadAhead);
  }
  ~TFileStream() override { Close(); }

  int32_t Pos() override { return pos_; }

  int32_t Size() override {
    if (!writeable_) return fd_ < 0 ? 0 : readSize_;
    struct stat st {};
    if (fd_ < 0 || fstat(fd_, &st) != 0) return 0;
    return st.st_size > INT32_MAX ? INT32_MAX : static_cast<int32_t>(st.st_size);
  }

  int32_t Seek(int32_t position) override {
    if (fd_ < 0) return pos_;
    const int32_t size = Size();
    const int32_t target = position < 0 ? 0 : position > size ? size : position;
    if (!writeable_ || lseek(fd_, target, SEEK_SET) == target) pos_ = target;
    return pos_;
  }

  void Flush() override {}

  void Close() override {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

  int32_t Read(void* buffer, int32_t count) override {
    if (fd_ < 0 || count <= 0) return 0;
    if (writeable_) return Transfer(::read(fd_, buffer, static_cast<size_t>(count)));
    auto* out = static_cast<char*>(buffer);
    int32_t done = 0;
    while (done < count) {
      const int64_t offset = pos_ - aheadStart_;
      if (offset >= 0 && offset < aheadLen_) {
        const int32_t n = std::min(count - done, static_cast<int32_t>(aheadLen_ - offset));
        std::memcpy(out + done, ahead_.data() + offset, static_cast<size_t>(n));
        done += n;
        pos_ += n;
        continue;
      }
      if (count - done >= kReadAhead) {  // large reads go straight to the file
        const int32_t n = PreadAt(out + done, count - done, pos_);
        done += n;
        pos_ += n;
        break;
      }
      // Reading backwards (a zip directory search from the end) fills the
      // block that ends with the bytes asked for.
      const bool backwards = pos_ < aheadStart_ && aheadLen_ > 0;
      const int32_t blockStart = backwards ? std::max(0, pos_ + (count - done) - kReadAhead) : pos_;
      aheadStart_ = blockStart;
      aheadLen_ = PreadAt(ahead_.data(), kReadAhead, blockStart);
      if (aheadLen_ <= pos_ - blockStart) break;
    }
    return done;
  }

  int32_t Write(const void* buffer, int32_t count) override {
    if (fd_ < 0 || !writeable_ || count <= 0) return 0;
    return Transfer(::write(fd_, buffer, static_cast<size_t>(count)));
  }

private:
  static constexpr int32_t kReadAhead = 16384;

  int32_t Transfer(ssize_t n) {
    if (n <= 0) return 0;
    pos_ += static_cast<int32_t>(n);
    return static_cast<int32_t>(n);
  }

  int32_t PreadAt(char* out, int32_t count, int32_t offset) {
    ssize_t n;
    do n = ::pread(fd_, out, static_cast<size_t>(count), offset);
    while (n < 0 && errno == EINTR);
    return n <= 0 ? 0 : static_cast<int32_t>(n);
  }

  int fd_;
  bool writeable_;
  int32_t readSize_;
  int32_t pos_ = 0;
  std::vector<char> ahead_;
  int64_t aheadStart_ = 0;
  int32_t aheadLen_ = 0;
};

}  // namespace

Stream open_plain_file(const std::string& path, bool readable, bool writeable, bool createOrEmpty) {
  const std::string resolved = io_resolve_path(path);
  int flags = 0;
  if (writeable) flags |= readable ? O_RDWR : O_WRONLY;
  else flags |= O_RDONLY;
  if (writeable && createOrEmpty) flags |= O_CREAT | O_TRUNC;
  const int fd = open_regular_file(resolved, flags, 0644);
  if (fd < 0) return nullptr;
  struct stat st {};
  if (fstat(fd, &st) != 0) {
    ::close(fd);
    return nullptr;
  }
  const int32_t size = st.st_size > INT32_MAX ? INT32_MAX : static_cast<int32_t>(st.st_size);
  return std::make_shared<TFileStream>(fd, writeable, size);
}
