#include "platform/media/ogg_parts.h"

#include <ogg/ogg.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <deque>
#include <optional>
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

// Whether the page at `at` of `length` bytes begins a stream whose body
// starts with `identification`.
bool firstPageHolds(std::string_view bytes, size_t at, size_t length, std::string_view identification) {
  const size_t body = kFixedHeader + static_cast<unsigned char>(bytes[at + kSegmentsAt]);
  return firstPageAt(bytes, at) && length - body >= identification.size() &&
         bytes.compare(at + body, identification.size(), identification) == 0;
}

bool vorbisFirstPageAt(std::string_view bytes, size_t at, size_t length) {
  return firstPageHolds(bytes, at, length, std::string_view("\x01vorbis", 7));
}

// Whether the page begins the video of a clip, Theora or VP8, as FFmpeg
// writes them into Ogg.
bool videoFirstPageAt(std::string_view bytes, size_t at, size_t length) {
  return firstPageHolds(bytes, at, length, "\x80theora") || firstPageHolds(bytes, at, length, "OVP80\x01");
}

bool holds(const std::vector<uint32_t>& serials, uint32_t serial) {
  return std::find(serials.begin(), serials.end(), serial) != serials.end();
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

// What libogg's search costs from inside the `length` bytes at `at` to past
// them, had it to search them: every 'O' a stop, every capture its page.
uint64_t searchCostWithin(std::string_view bytes, size_t at, size_t length) {
  uint64_t cost = length / kBytesPerCost;
  const char* const end = bytes.data() + at + length;
  for (const char* o = bytes.data() + at; (o = static_cast<const char*>(std::memchr(o, 'O', end - o))); ++o) {
    const auto p = static_cast<size_t>(o - bytes.data());
    cost += kStopCost;
    if (capturedAt(bytes, p)) {
      const size_t claimed = claimedLength(bytes, p);
      cost += kCaptureCost + (claimed <= bytes.size() - p ? claimed : 0);
    }
  }
  return cost;
}

// What libvorbisfile's steps back over the end of a part cost. It reads the
// 64 KiB before the part's end for the part's last Vorbis page and, where
// that page does not start there, the 64 KiB before the last page it found,
// and so on, a page back at a time: after the first, which every part costs,
// a step for each page after the last Vorbis page that starts more than
// 64 KiB past it, and for the end. A step costs what libogg's reading of the
// pages and the stretches out of step it reaches costs: a page that starts
// in it is checksummed; where it starts inside a page, libogg searches from
// there. The bytes of each page after its capture are taken as searched too,
// should libogg fall out of step there. Past `limit`, the steps are no
// longer followed.
class TTailSteps {
public:
  TTailSteps(std::string_view bytes, uint64_t limit) : bytes_(bytes), limit_(limit) {}

  // The part's Vorbis page at `at`: the pages after it are its tail.
  void VorbisPage(size_t at, size_t length) {
    Clear();
    vorbisAt_ = at;
    pieces_.push_back({at, at + length, true});
  }

  // A page of another stream at `at`; before the part's first Vorbis page
  // it costs nothing.
  void OtherPage(size_t at, size_t length) {
    if (!vorbisAt_ || steps_ > limit_) return;
    if (at - *vorbisAt_ > kBackStep) Step(at);
    pieces_.push_back({at, at + length, true});
  }

  // Bytes out of step from `start` to `end`, searched at `cost` by a step
  // that reaches them.
  void OutOfStep(size_t start, size_t end, uint64_t cost) {
    if (vorbisAt_ && steps_ <= limit_) pieces_.push_back({start, end, false, cost, cost});
  }

  // The part ends at `at`, where bytes after its last page may end (a cut
  // page): what its steps cost after the first. The next part has no tail
  // yet.
  uint64_t End(size_t at) {
    if (vorbisAt_ && steps_ <= limit_) {
      const size_t start = pieces_.back().end;
      const size_t stretch = at - start;
      if (stretch > 0) OutOfStep(start, at, searchCostWithin(bytes_, start, stretch) * (stretch / kBackStep + 1));
      if (at - *vorbisAt_ > kBackStep) Step(at);
    }
    const uint64_t cost = steps_;
    Clear();
    return cost;
  }

private:
  struct Piece {
    size_t start = 0;
    size_t end = 0;
    bool page = false;
    uint64_t whole = 0;    // a step's cost where it starts in the piece; of a page, found when first reached
    uint64_t inside = 0;   // where a step starts inside it
    bool entered = false;  // whether the last step started inside it
  };

  static uint64_t costOf(const Piece& piece) { return piece.entered ? piece.inside : piece.whole; }

  // A step back from `at`, reading from 64 KiB before it.
  void Step(size_t at) {
    const size_t from = at - kBackStep;
    for (; !pieces_.empty() && pieces_.front().end <= from; pieces_.pop_front()) {
      if (counted_ == 0) continue;
      read_ -= costOf(pieces_.front());
      --counted_;
    }
    for (; counted_ < pieces_.size(); ++counted_) {
      Piece& piece = pieces_[counted_];
      if (piece.page) {
        const size_t length = piece.end - piece.start;
        piece.inside = searchCostWithin(bytes_, piece.start + 1, length - 1);
        piece.whole = kStopCost + kCaptureCost + length + piece.inside;
      }
      read_ += piece.whole;
    }
    Piece& first = pieces_.front();
    if (first.start < from && !first.entered) {
      read_ -= first.whole - first.inside;
      first.entered = true;
    }
    steps_ = std::min(steps_ + read_, kSaturated);
  }

  void Clear() {
    vorbisAt_.reset();
    pieces_.clear();
    counted_ = 0;
    read_ = 0;
    steps_ = 0;
  }

  static constexpr uint64_t kSaturated = uint64_t{1} << 62;
  std::string_view bytes_;
  uint64_t limit_;
  std::optional<size_t> vorbisAt_;  // where the part's last Vorbis page so far starts
  std::deque<Piece> pieces_;        // pages and stretches from it on, while a step may reach them
  size_t counted_ = 0;              // those at the front in `read_`
  uint64_t read_ = 0;               // what the last step cost
  uint64_t steps_ = 0;
};
}  // namespace

OggParts ogg_count_parts(const std::string& bytes, size_t limit) {
  const std::string_view view(bytes);
  const uint64_t budget = 2 * uint64_t{view.size()} + (uint64_t{1} << 20);  // in bytes checksummed
  OggParts walk;
  uint64_t spent = 0;
  bool pageBefore = false;
  uint32_t serialBefore = 0;
  bool firstBefore = false;  // whether the page before begins a stream
  std::vector<uint32_t> vorbisSerials;
  std::vector<uint32_t> videoSerials;
  bool partVorbis = false;  // whether the part has a Vorbis stream: libvorbisfile plays the first
  uint32_t partSerial = 0;  // its serial
  TTailSteps tail(view, budget);
  const auto tailWithinBudget = [&](size_t partEnd) {
    spent = std::min(spent + tail.End(partEnd), budget + 1);
    walk.tailTooCostly = spent > budget;
    return !walk.tailTooCostly;
  };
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
      const uint64_t passes = pass * (stretch / kBackStep + 1);
      const bool searchedBack = !pageBefore || firstPageAt(view, at) || serialAt(view, at) != serialBefore ||
                                search.reach > view.size();
      spent += searchedBack ? passes : pass;
      if (spent > budget) {
        walk.tooCostly = true;
        return walk;
      }
      tail.OutOfStep(start, at, passes);
      walk.end = std::max(walk.end, std::min(search.reach, view.size()));
    } else if (firstPageAt(view, at) && ++walk.count > limit) {
      return walk;
    }
    const bool first = firstPageAt(view, at);
    if (first && !firstBefore) {  // a part begins
      if (!tailWithinBudget(at)) return walk;
      partVorbis = false;
    }
    pageBefore = true;
    firstBefore = first;
    serialBefore = serialAt(view, at);
    if (vorbisFirstPageAt(view, at, length)) {
      vorbisSerials.push_back(serialBefore);
      if (!partVorbis) partSerial = serialBefore;
      partVorbis = true;
    } else if (videoFirstPageAt(view, at, length)) {
      videoSerials.push_back(serialBefore);
    } else if (!holds(vorbisSerials, serialBefore) && !holds(videoSerials, serialBefore)) {
      ++walk.foreign;
    }
    if (partVorbis && partSerial == serialBefore)
      tail.VorbisPage(at, length);
    else
      tail.OtherPage(at, length);
    at += length;
    walk.end = std::max(walk.end, at);
  }
  tailWithinBudget(walk.end);
  return walk;
}
