// Choosing the decoder by the first bytes, and the source they read from.

#include "platform/media/picture_decode.h"

#include <algorithm>
#include <cstring>

#include "platform/exceptions.h"
#include "platform/stream.h"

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
  if (done == count) return done;
  try {
    const int32_t r = stream_.Read(out + done, count - done);
    if (r < 0 || r > count - done) return -1;
    return done + r;
  } catch (const TException&) {
    return -1;
  } catch (const std::exception&) {
    return -1;
  }
}

bool decode_picture(TStream& stream, DecodedPicture& out) {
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
  head.resize(static_cast<size_t>(got));
  const auto starts = [&](const char* magic, size_t n) { return head.size() >= n && head.compare(0, n, magic, n) == 0; };
  PictureSource source(stream, head);
  if (starts("\x89PNG\r\n\x1a\n", 8)) return decode_png(source, out);
  if (starts("\xff\xd8\xff", 3)) return decode_jpeg(source, out);
  if (starts("BM", 2)) return decode_bmp(source, out);
  return false;
}
