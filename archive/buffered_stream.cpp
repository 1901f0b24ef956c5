#include "archive/buffered_stream.h"

#include "platform/exceptions.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr int32_t kMinWindow = 1024;
}

TBufferedStream::TBufferedStream(Stream inner, int32_t length)
    : innerStream(std::move(inner)), buf(static_cast<size_t>(std::max(length, kMinWindow))), bufPtr(buf.data()) {
  const int32_t L = static_cast<int32_t>(buf.size());
  bias1 = (L / 3) * 2;
  bias2 = L / 3;
  pos_ = innerStream->Pos();
  // The empty window sits at the inner stream's position, so that the inner
  // stream stands at end_ from the start (a window at 0 would hold that only
  // for an inner stream at 0).
  start_ = end_ = innerAt_ = pos_;
}

int32_t TBufferedStream::Pos() { return pos_; }

int32_t TBufferedStream::Size() { return innerStream->Size(); }

void TBufferedStream::Flush() { innerStream->Flush(); }

void TBufferedStream::Close() { innerStream->Close(); }

int32_t TBufferedStream::Write(const void*, int32_t) { throw TRuntimeException("Stream is not writeable"); }

// An inner read bounded to what was asked: a misbehaving count never moves
// a position backwards or past the destination.
int32_t TBufferedStream::InnerRead_(void* destination, int32_t count) {
  const int32_t r = innerStream->Read(destination, count);
  const int32_t got = r < 0 ? 0 : r > count ? count : r;
  innerAt_ += got;
  return got;
}

// Brings the inner stream to pos_ before a read from it; false when it cannot
// stand there (pos_ lies past its end).
bool TBufferedStream::InnerAtPos_() {
  if (innerAt_ != pos_) innerAt_ = innerStream->Seek(pos_);
  return innerAt_ == pos_;
}

int32_t TBufferedStream::Read(void* buffer, int32_t n) {
  if (n <= 0) return 0;
  const int32_t L = static_cast<int32_t>(buf.size());
  const int32_t entry = pos_;
  auto* dest = static_cast<uint8_t*>(buffer);
  while (true) {
    // Bytes the window holds from pos_ on (none when pos_ lies outside it).
    const int32_t held = pos_ >= start_ && pos_ <= end_ ? end_ - pos_ : 0;
    if (n <= held) {
      std::memcpy(dest, bufPtr + (pos_ - start_), static_cast<size_t>(n));
      pos_ += n;
      break;
    }
    if (held > 0) {
      std::memcpy(dest, bufPtr + (pos_ - start_), static_cast<size_t>(held));
      n -= held;
      dest += held;
      pos_ = end_;
      start_ = end_;
    }
    if (!InnerAtPos_()) break;
    if (n >= L) {
      const int32_t r = InnerRead_(dest, L);
      pos_ += r;
      start_ = end_ = pos_;
      n -= r;
      dest += r;
      if (r < L) break;
      continue;
    }
    start_ = pos_;
    const int32_t r = InnerRead_(bufPtr, L);
    end_ = pos_ + r;
    const int32_t take = std::min(n, r);
    std::memcpy(dest, bufPtr, static_cast<size_t>(take));
    pos_ += take;
    break;
  }
  return pos_ - entry;
}

void TBufferedStream::Refill_(int32_t from) {
  start_ = from;
  innerAt_ = innerStream->Seek(start_);
  if (innerAt_ != start_) {
    // The inner stream ends before `from`: an empty window there.
    end_ = start_;
    return;
  }
  end_ = start_ + InnerRead_(bufPtr, static_cast<int32_t>(buf.size()));
}

int32_t TBufferedStream::Seek(int32_t p) {
  // A negative target (a 32-bit offset >= 2^31 read from a damaged file)
  // would place the copies before the window.
  if (p < 0) throw TStreamReadException("Invalid seek position");
  pos_ = p;
  if (p < start_) Refill_(std::max(p - bias1, 0));
  else if (p > end_) Refill_(std::max(p - bias2, 0));
  return pos_;
}

Stream NewBufferedStream(const Stream& stream, int32_t length) {
  if (!stream) return nullptr;
  return std::make_shared<TBufferedStream>(stream, length);
}

Stream CreateBufferedStream(const Stream& source, int32_t length) {
  if (!source) return nullptr;
  if (dynamic_cast<TBufferedStream*>(source.get())) return source;
  return NewBufferedStream(source, length);
}

Stream CreateBufferedStream(const std::string& address, int32_t length) {
  return CreateBufferedStream(io_read_stream(address), length);
}
