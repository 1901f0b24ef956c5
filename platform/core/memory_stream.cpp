/*
 * Serves reads from bytes held in memory as a TStream. The bytes are held by a shared pointer, so
 * several streams made from the same pointer read them with separate positions.
 */
#include "platform/stream.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

namespace {

// Read-only bytes in memory, perhaps shared with other streams. Positions
// stay within 0 .. Size(); sizes are 32-bit, so longer bytes end at the
// largest size.
class TMemoryStream final : public TStream {
public:
  explicit TMemoryStream(std::shared_ptr<const std::string> bytes) : bytes_(std::move(bytes)) {}

  int32_t Pos() override { return pos_; }
  // Bytes past INT32_MAX are never reachable, since every position and every read is bounded by
  // this size.
  int32_t Size() override { return static_cast<int32_t>(std::min<size_t>(bytes_->size(), INT32_MAX)); }
  int32_t Seek(int32_t position) override {
    pos_ = position < 0 ? 0 : position > Size() ? Size() : position;
    return pos_;
  }
  void Flush() override {}
  void Close() override {}
  int32_t Read(void* buffer, int32_t count) override {
    // The read is cut to what remains: a count of 5 at position 8 of 10 bytes gives 2, and at the
    // end it gives 0.
    const int32_t n = count <= 0 ? 0 : count < Size() - pos_ ? count : Size() - pos_;
    if (n > 0) std::memcpy(buffer, bytes_->data() + pos_, static_cast<size_t>(n));
    pos_ += n;
    return n;
  }
  int32_t Write(const void*, int32_t) override { return 0; }

private:
  std::shared_ptr<const std::string> bytes_;
  int32_t pos_ = 0;
};

}  // namespace

Stream io_memory_stream(std::string bytes) {
  return io_memory_stream(std::make_shared<const std::string>(std::move(bytes)));
}

Stream io_memory_stream(std::shared_ptr<const std::string> bytes) { return std::make_shared<TMemoryStream>(std::move(bytes)); }
