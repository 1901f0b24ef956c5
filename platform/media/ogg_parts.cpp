#include "platform/media/ogg_parts.h"

#include <ogg/ogg.h>

#include <algorithm>
#include <cstring>
#include <string_view>

namespace {
constexpr size_t kFixedHeader = 27;  // up to the segment count
constexpr size_t kSegmentsAt = 26;
constexpr size_t kChecksumAt = 22;
constexpr unsigned char kFirstPage = 0x02;  // header type: beginning of a stream

// The length of the page at `at`, or 0 where none starts there whole with its
// checksum right.
size_t pageLength(std::string_view bytes, size_t at) {
  const size_t left = bytes.size() - at;
  if (left < kFixedHeader || bytes.compare(at, 4, "OggS") != 0) return 0;
  const auto* page = reinterpret_cast<const unsigned char*>(bytes.data() + at);
  const size_t header = kFixedHeader + page[kSegmentsAt];
  if (left < header) return 0;
  size_t body = 0;
  for (size_t i = kFixedHeader; i < header; ++i) body += page[i];
  if (left - header < body) return 0;
  unsigned char copy[kFixedHeader + 255];
  std::memcpy(copy, page, header);
  ogg_page og{copy, static_cast<long>(header), const_cast<unsigned char*>(page + header), static_cast<long>(body)};
  ogg_page_checksum_set(&og);  // computes it into the copy
  return std::memcmp(copy + kChecksumAt, page + kChecksumAt, 4) == 0 ? header + body : 0;
}
}  // namespace

size_t ogg_count_parts(const std::string& bytes, size_t limit) {
  const std::string_view view(bytes);
  size_t parts = 0;
  size_t at = 0;
  while (at < view.size() && parts <= limit) {
    if (const size_t length = pageLength(view, at)) {
      if (static_cast<unsigned char>(view[at + 5]) & kFirstPage) ++parts;
      at += length;
    } else {
      at = std::min(view.find("OggS", at + 1), view.size());
    }
  }
  return parts;
}
