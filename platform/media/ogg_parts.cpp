#include "platform/media/ogg_parts.h"

#include <ogg/ogg.h>

#include <cstring>
#include <string_view>

namespace {
constexpr size_t kFixedHeader = 27;  // up to the segment count
constexpr size_t kTypeAt = 5;
constexpr size_t kChecksumAt = 22;
constexpr size_t kSegmentsAt = 26;
constexpr unsigned char kFirstPage = 0x02;  // header type: beginning of a stream

bool capturedAt(std::string_view bytes, size_t at) {
  return bytes.size() - at >= kFixedHeader && bytes.compare(at, 4, "OggS") == 0;
}

bool firstPageAt(std::string_view bytes, size_t at) {
  return (static_cast<unsigned char>(bytes[at + kTypeAt]) & kFirstPage) != 0;
}

// The length of the page at `at`, or 0 where none starts there whole with its
// checksum right.
size_t pageLength(std::string_view bytes, size_t at) {
  if (!capturedAt(bytes, at)) return 0;
  const size_t left = bytes.size() - at;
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
  for (size_t length; at < view.size() && (length = pageLength(view, at)) != 0; at += length)
    if (firstPageAt(view, at) && ++parts > limit) return parts;
  if (at >= view.size()) return parts;
  // Out of step: every capture from here on may start a page.
  for (at = view.find("OggS", at + 1); at != std::string_view::npos; at = view.find("OggS", at + 1))
    if (capturedAt(view, at) && firstPageAt(view, at) && ++parts > limit) return parts;
  return parts;
}
