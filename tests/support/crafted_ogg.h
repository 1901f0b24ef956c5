#pragma once
// Ogg files made for the reader's bounds: pages walked by their lengths,
// garbage of capture patterns, and streams multiplexed with a Vorbis part.

#include <cstddef>
#include <string>
#include <vector>

// Where each page of a well-formed `ogg` starts.
std::vector<size_t> ogg_page_starts(const std::string& ogg);
// `unit` repeated to `bytes` bytes or a little more.
std::string ogg_repeated(const std::string& unit, size_t bytes);
// Random bytes with no capture pattern.
std::string ogg_junk(size_t bytes);
// A page header with a segment table of `segments` full segments, no body
// and checksum 0.
std::string ogg_page_header(bool firstOfStream, int segments, int serial);
// A capture pattern every 27 bytes, each header's fields all 0xFF but its
// type: its segment table is the headers after it, so that every capture
// claims a page of some 59,000 bytes over the next ones.
std::string ogg_dense_captures(bool firstOfStream, size_t bytes);
// A stream of `serial`, not Vorbis, of `pages` pages: a header, then packets
// of `packetBytes` bytes, one a page.
std::string ogg_other_stream(int serial, size_t pages, size_t packetBytes = 1);
// The same, as the video of a clip: its header begins as `identification`,
// Theora's by default (VP8's is "OVP80\x01").
std::string ogg_video_stream(int serial, size_t pages, size_t packetBytes = 1,
                             const std::string& identification = "\x80theora");
// `vorbis` with `other` multiplexed into it: the other's first page beside
// the Vorbis part's, its other pages after the last Vorbis page or, spread,
// among the Vorbis pages before it.
std::string ogg_multiplexed(const std::string& vorbis, const std::string& other, bool spread = false);
