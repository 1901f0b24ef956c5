// Choosing the decoder by the first bytes, and the source they read from.

#include "platform/media/picture_decode.h"

#include <algorithm>
#include <cstring>

#include "platform/exceptions.h"
#include "platform/image.h"
#include "platform/stream.h"

// Serves the already-read prefix before touching the stream. For example, with an 8-byte prefix,
// used_ at 5 and count 10, it copies 3 prefix bytes and then asks the stream for the other 7.
int32_t PictureSource::read(void* buffer, int32_t count) noexcept {
  if (count <= 0) return 0;
  auto* out = static_cast<char*>(buffer);
  int32_t done = 0;
  if (used_ < prefix_.size()) {
    const size_t n = std::min(prefix_.size() - used_, static_cast<size_t>(count));
    std::memcpy(out, prefix_.data() + used_, n);
    used_ += n;
    done = static_cast<int32_t>(n);
  }
  // Returning here keeps the stream unread when the prefix alone filled the request.
  if (done == count) return done;
  try {
    const int32_t r = stream_.Read(out + done, count - done);
    // A negative result, or one larger than was asked for, is treated as a stream error.
    if (r < 0 || r > count - done) return -1;
    return done + r;
  } catch (const TException&) {
    return -1;
  } catch (const std::exception&) {
    return -1;
  }
}

bool decode_picture(TStream& stream, DecodedPicture& out) {
  // Eight bytes is the longest signature checked (PNG). The loop is there because Read may return
  // fewer bytes than asked.
  std::string head(8, '\0');
  int32_t got = 0;
  try {
    while (got < 8) {
      const int32_t r = stream.Read(head.data() + got, 8 - got);
      if (r <= 0 || r > 8 - got) break;
      got += r;
    }
  } catch (const std::exception&) {
    return false;
  }
  // Trimming to the bytes actually read keeps the zero padding from matching a signature. A 2-byte
  // stream holding "BM" leaves head as "BM".
  head.resize(static_cast<size_t>(got));
  const auto starts = [&](const char* magic, size_t n) { return head.size() >= n && head.compare(0, n, magic, n) == 0; };
  // The head goes back in as the prefix, so each decoder sees the stream from its first byte.
  PictureSource source(stream, head);
  if (starts("\x89PNG\r\n\x1a\n", 8)) return decode_png(source, out);
  if (starts("\xff\xd8\xff", 3)) return decode_jpeg(source, out);
  if (starts("BM", 2)) return decode_bmp(source, out);
  return false;
}

namespace {
// Also the largest result a single Read may report before it counts as a failure.
constexpr int32_t kReadChunk = 64 * 1024;

// The bytes of a ReadPicture as a stream that ends, or fails, after them.
class TReadPictureStream final : public TStream {
public:
  explicit TReadPictureStream(const ReadPicture& read) : read_(read) {}
  int32_t Pos() override { return pos_; }
  int32_t Size() override { return static_cast<int32_t>(read_.bytes.size()); }
  int32_t Seek(int32_t position) override {
    // Positions outside the bytes are pulled to the nearest end. For example, Seek(-5) gives 0.
    pos_ = std::clamp(position, 0, Size());
    return pos_;
  }
  void Flush() override {}
  void Close() override {}
  int32_t Read(void* buffer, int32_t count) override {
    // The bytes left, capped by count, with a negative count taken as 0. With 10 bytes, pos_ 6 and
    // count 8, n is 4.
    const int32_t n = std::clamp(Size() - pos_, 0, std::max(count, 0));
    // Throws only once every kept byte has been handed out, the same point where read_picture's
    // stream failed.
    if (n == 0 && count > 0 && read_.failedAtEnd) throw TStreamReadException("picture stream failed");
    std::memcpy(buffer, read_.bytes.data() + pos_, static_cast<size_t>(n));
    pos_ += n;
    return n;
  }
  int32_t Write(const void*, int32_t) override { return 0; }

private:
  // Held by reference, so the ReadPicture must outlive this stream.
  const ReadPicture& read_;
  int32_t pos_ = 0;
};
}  // namespace

ReadPicture read_picture(const std::string& address) {
  ReadPicture read;
  Stream stream;
  try {
    stream = io_read_stream(address);
  } catch (const TStreamReadException&) {
    read.damaged = true;
  } catch (const std::exception&) {
    stream = nullptr;
  }
  if (!stream) return read;
  read.opened = true;
  char chunk[kReadChunk];
  try {
    // Sound: a picture over an archive entry's cap is refused as that entry
    // would be, by its size before it is read and by the bytes read.
    read.tooLarge = stream->Size() > kMaxImageFileBytes;
    // When the reported size already passes the cap, the loop never starts.
    while (!read.tooLarge) {
      const int32_t got = stream->Read(chunk, kReadChunk);
      if (got == 0) break;
      if (got < 0 || got > kReadChunk) {
        read.failedAtEnd = true;
        break;
      }
      // Checked before appending, so the kept bytes never pass kMaxImageFileBytes.
      read.tooLarge = read.bytes.size() + static_cast<size_t>(got) > static_cast<size_t>(kMaxImageFileBytes);
      if (!read.tooLarge) read.bytes.append(chunk, static_cast<size_t>(got));
    }
  } catch (const TStreamReadException&) {
    read.failedAtEnd = true;
    read.damaged = true;
  } catch (const std::exception&) {
    read.failedAtEnd = true;
  }
  if (read.tooLarge) read.bytes = std::string();
  try {
    stream->Close();
  } catch (const std::exception&) {
  }
  return read;
}

bool decode_read_picture(const ReadPicture& read, DecodedPicture& out) {
  // A read that failedAtEnd is still decoded from the bytes it kept.
  if (!read.opened || read.tooLarge) return false;
  TReadPictureStream stream(read);
  return decode_picture(stream, out);
}
