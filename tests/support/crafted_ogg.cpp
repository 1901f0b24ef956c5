/*
 * Builds Ogg byte strings for testing the reader's limits. ogg_page_starts walks pages by the
 * lengths their headers state. The fillers repeat a unit or write pseudo-random bytes with every
 * capture pattern broken, and the header builders write bare or all-0xFF headers. Non-Vorbis
 * streams are encoded by encode_ogg_pages through streamOf, and ogg_multiplexed uses page starts
 * to interleave such a stream with a Vorbis one.
 */
#include "support/crafted_ogg.h"

#include <cstdint>

#include "tools/encoders/encoders.h"

std::vector<size_t> ogg_page_starts(const std::string& ogg) {
  std::vector<size_t> starts;
  for (size_t at = 0; at < ogg.size();) {
    starts.push_back(at);
    // Byte 26 of an Ogg page header is the segment count. The page length is the 27-byte header,
    // plus the lacing table, plus the sum of its values.
    const auto segments = static_cast<unsigned char>(ogg[at + 26]);
    size_t length = 27 + segments;
    for (size_t i = 0; i < segments; ++i) length += static_cast<unsigned char>(ogg[at + 27 + i]);
    at += length;
  }
  return starts;
}

std::string ogg_repeated(const std::string& unit, size_t bytes) {
  std::string all;
  while (all.size() < bytes) all += unit;
  return all;
}

std::string ogg_junk(size_t bytes) {
  std::string all;
  uint32_t x = 12345;
  while (all.size() < bytes) {
    // This is a linear congruential step, and each byte keeps bits 23 and above.
    x = x * 1103515245u + 12345u;
    all += static_cast<char>(x >> 23);
  }
  // Changing the O of each "OggS" to o cannot form a new pattern, so no capture remains.
  for (size_t at = all.find("OggS"); at != std::string::npos; at = all.find("OggS", at)) all[at] = 'o';
  return all;
}

std::string ogg_page_header(bool firstOfStream, int segments, int serial) {
  std::string header = "OggS";
  header += '\0';
  // 0x02 is the Ogg beginning-of-stream flag.
  header += static_cast<char>(firstOfStream ? 0x02 : 0x00);
  header += std::string(8, '\0');  // granule position
  // Only the low byte of the serial is written.
  header += static_cast<char>(serial);
  header += std::string(11, '\0');  // the rest of the serial, sequence, checksum 0
  header += static_cast<char>(segments);
  header += std::string(static_cast<size_t>(segments), static_cast<char>(255));
  return header;
}

std::string ogg_dense_captures(bool firstOfStream, size_t bytes) {
  std::string header = "OggS";
  // Version 0xFF is followed by a type with every bit set, except that 0xFD clears the 0x02
  // beginning-of-stream bit. Together with the 21 bytes this makes a 27-byte header.
  header += static_cast<char>(0xFF);
  header += static_cast<char>(firstOfStream ? 0xFF : 0xFD);
  header += std::string(21, static_cast<char>(0xFF));
  return ogg_repeated(header, bytes);
}

namespace {
std::string streamOf(int serial, size_t pages, size_t packetBytes, const std::string& header) {
  std::vector<std::string> packets(pages, std::string(packetBytes, 'x'));
  // The first packet of the stream is replaced by its header packet.
  packets[0] = header;
  return encode_ogg_pages(serial, packets);
}
}  // namespace

std::string ogg_other_stream(int serial, size_t pages, size_t packetBytes) {
  return streamOf(serial, pages, packetBytes, "a header");
}

std::string ogg_video_stream(int serial, size_t pages, size_t packetBytes, const std::string& identification) {
  return streamOf(serial, pages, packetBytes, identification + " header");
}

std::string ogg_multiplexed(const std::string& vorbis, const std::string& other, bool spread) {
  const std::vector<size_t> ours = ogg_page_starts(vorbis);
  const std::vector<size_t> theirs = ogg_page_starts(other);
  const auto page = [](const std::string& ogg, const std::vector<size_t>& starts, size_t i) {
    return ogg.substr(starts[i], (i + 1 < starts.size() ? starts[i + 1] : ogg.size()) - starts[i]);
  };
  std::string all = page(vorbis, ours, 0) + page(other, theirs, 0);
  // Spread: an even share after each Vorbis page but the first and the last.
  const size_t share = spread ? (theirs.size() - 1 + ours.size() - 3) / (ours.size() - 2) : 0;
  size_t next = 1;
  for (size_t i = 1; i < ours.size(); ++i) {
    all += page(vorbis, ours, i);
    // No other page follows the last Vorbis page inside this loop.
    for (size_t k = 0; i + 1 < ours.size() && k < share && next < theirs.size(); ++k)
      all += page(other, theirs, next++);
  }
  // Whatever is left goes after the last Vorbis page, which is every remaining page when not
  // spread.
  for (; next < theirs.size(); ++next) all += page(other, theirs, next);
  return all;
}
