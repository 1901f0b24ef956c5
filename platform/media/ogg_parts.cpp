#include "platform/media/ogg_parts.h"

#include <ogg/ogg.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace {
constexpr size_t kFixedHeader = 27;  // up to the segment count
constexpr size_t kTypeAt = 5;
constexpr size_t kSerialAt = 14;
constexpr size_t kChecksumAt = 22;
constexpr size_t kSegmentsAt = 26;
constexpr unsigned char kFirstPage = 0x02;  // header type: beginning of a stream

// What libogg's search costs, in bytes checksummed (measured): every 'O' it
// stops at costs about 32 such bytes, a capture pattern 128 more and, where
// its page lies whole in the file, the page's length; every byte it passes
// an eighth.
constexpr uint64_t kStopCost = 32;
constexpr uint64_t kCaptureCost = 128;
constexpr uint64_t kBytesPerCost = 8;
// libvorbisfile looks for the page before a point by reading from this far
// back up to the point, then again from a step farther back, and so on.
constexpr size_t kBackStep = 65536;

bool capturedAt(std::string_view bytes, size_t at) {
  return bytes.size() - at >= kFixedHeader && bytes.compare(at, 4, "OggS") == 0;
}

bool firstPageAt(std::string_view bytes, size_t at) {
  return (static_cast<unsigned char>(bytes[at + kTypeAt]) & kFirstPage) != 0;
}

// Whether the page at `at` of `length` bytes begins a Vorbis stream: its
// body starts with the identification header.
bool vorbisFirstPageAt(std::string_view bytes, size_t at, size_t length) {
  constexpr std::string_view kIdentification("\x01vorbis", 7);
  const size_t body = kFixedHeader + static_cast<unsigned char>(bytes[at + kSegmentsAt]);
  return firstPageAt(bytes, at) && length - body >= kIdentification.size() &&
         bytes.compare(at + body, kIdentification.size(), kIdentification) == 0;
}

uint32_t serialAt(std::string_view bytes, size_t at) {
  uint32_t serial = 0;
  std::memcpy(&serial, bytes.data() + at + kSerialAt, sizeof serial);
  return serial;
}

// The length the page captured at `at` claims, header and body; past the
// end of `bytes` where its header is cut.
size_t claimedLength(std::string_view bytes, size_t at) {
  const size_t left = bytes.size() - at;
  const auto* page = reinterpret_cast<const unsigned char*>(bytes.data() + at);
  const size_t header = kFixedHeader + page[kSegmentsAt];
  if (left < header) return left + 1;
  size_t body = 0;
  for (size_t i = kFixedHeader; i < header; ++i) body += page[i];
  return header + body;
}

// Whether the page at `at` of `length` bytes, inside `bytes`, has its
// checksum right.
bool checksumRight(std::string_view bytes, size_t at, size_t length) {
  const auto* page = reinterpret_cast<const unsigned char*>(bytes.data() + at);
  const size_t header = kFixedHeader + page[kSegmentsAt];
  unsigned char copy[kFixedHeader + 255];
  std::memcpy(copy, page, header);
  ogg_page og{copy, static_cast<long>(header), const_cast<unsigned char*>(page + header),
              static_cast<long>(length - header)};
  ogg_page_checksum_set(&og);  // computes it into the copy
  return std::memcmp(copy + kChecksumAt, page + kChecksumAt, 4) == 0;
}

// The length of the whole page with its checksum right at `at`, or 0.
size_t pageLength(std::string_view bytes, size_t at) {
  if (!capturedAt(bytes, at)) return 0;
  const size_t length = claimedLength(bytes, at);
  return length <= bytes.size() - at && checksumRight(bytes, at, length) ? length : 0;
}

// A search as libogg's, from a point where no page starts to the next whole
// page with its checksum right.
struct Search {
  size_t found = std::string_view::npos;  // where that page starts
  uint64_t cost = 0;                      // libogg's, one pass
  size_t reach = 0;                       // the farthest end a capture on the way claims
};
}  // namespace

OggParts ogg_count_parts(const std::string& bytes, size_t limit) {
  const std::string_view view(bytes);
  const uint64_t budget = 2 * uint64_t{view.size()} + (uint64_t{1} << 20);  // in bytes checksummed
  OggParts walk;
  uint64_t spent = 0;
  bool pageBefore = false;
  uint32_t serialBefore = 0;
  std::vector<uint32_t> vorbisSerials;
  size_t at = 0;
  while (at < view.size()) {
    size_t length = pageLength(view, at);
    if (length == 0) {
      // Out of step: libogg searches on at every 'O' for a capture pattern,
      // and checksums each page found whole in the file.
      Search search;
      const size_t start = at;
      for (size_t p = start;;) {
        search.cost += kStopCost;
        bool whole = false;
        if (capturedAt(view, p)) {
          if (p != start && firstPageAt(view, p) && ++walk.count > limit) return walk;
          length = claimedLength(view, p);
          search.reach = std::max(search.reach, p + length);
          whole = length <= view.size() - p;
          search.cost += kCaptureCost + (whole ? length : 0);
        }
        if (spent + search.cost > budget) {
          walk.tooCostly = true;
          return walk;
        }
        if (whole && p != start && checksumRight(view, p, length)) {
          search.found = p;
          break;
        }
        const void* next = std::memchr(view.data() + p + 1, 'O', view.size() - p - 1);
        if (!next) break;
        p = static_cast<size_t>(static_cast<const char*>(next) - view.data());
      }
      if (search.found == std::string_view::npos) break;  // nothing whole after
      // libvorbisfile searches back over the stretch, again from farther
      // back each time, from a page of another part or stream after it, or
      // from behind a capture whose page runs past the end, where libogg's
      // search stops.
      at = search.found;
      const size_t stretch = at - start;
      const uint64_t pass = search.cost + stretch / kBytesPerCost;
      const bool searchedBack = !pageBefore || firstPageAt(view, at) || serialAt(view, at) != serialBefore ||
                                search.reach > view.size();
      spent += searchedBack ? pass * (stretch / kBackStep + 1) : pass;
      if (spent > budget) {
        walk.tooCostly = true;
        return walk;
      }
      walk.end = std::max(walk.end, std::min(search.reach, view.size()));
    } else if (firstPageAt(view, at) && ++walk.count > limit) {
      return walk;
    }
    pageBefore = true;
    serialBefore = serialAt(view, at);
    if (vorbisFirstPageAt(view, at, length))
      vorbisSerials.push_back(serialBefore);
    else if (std::find(vorbisSerials.begin(), vorbisSerials.end(), serialBefore) == vorbisSerials.end())
      ++walk.foreign;
    at += length;
    walk.end = std::max(walk.end, at);
  }
  return walk;
}
