#pragma once
// The parts of a chained Ogg file, counted before a decoder sees it.

#include <cstddef>
#include <string>

struct OggParts {
  size_t count = 0;            // pages marked as the first page of a stream
  size_t end = 0;              // where the bytes a decoder is to be given end
  bool tooCostly = false;      // libogg's search would cost too much
  bool tailTooCostly = false;  // so would libvorbisfile's steps back over the ends of parts
  size_t foreign = 0;          // pages of streams other than a Vorbis part's or a video
};

// The pages of `bytes` marked as the first page of a stream, counted while
// no more than `limit` are found (a count past `limit` means "more"). The
// pages are walked by their lengths without decoding, each taken whole and
// with its checksum right, as libogg takes a page. Where bytes do not form
// such a page (damage, garbage between parts), libogg searches on at every
// capture pattern, checksumming each page it claims, and could find parts
// there: so does the walk, counting every capture marked as a first page,
// up to the next whole page with its checksum right, and from there it walks
// by lengths again. On the way it adds up what libogg's search costs and how
// often libvorbisfile would repeat it over each stretch as it steps back to
// find the page before a point; where that passes twice the size and a
// megabyte in checksummed bytes, the walk stops with `tooCostly`.
//
// A part runs from a first page after a page that is none up to the next
// such page or the end; libvorbisfile plays the first Vorbis stream among
// its first pages. To find that stream's last page, it reads the 64 KiB
// before the part's end and, where the page does not start there, the
// 64 KiB before each page after it that starts more than 64 KiB past it, one
// page back at a time. Each of these steps but the first costs checksumming
// the pages that start in the 64 KiB it reads, and libogg's search of the
// page it starts inside (taken as the search of every page it reaches, and
// of the stretches out of step among them, in case libogg falls out of step
// there). The walk adds these to the same sum at the end of each part and
// stops with `tailTooCostly` where the sum passes the same bound. Pages of
// other streams among a part's Vorbis pages cost nothing.
//
// Bytes past `end` (no whole page starts there, and no search before it
// needs them) are better not given to a decoder. The pages it walks whose
// serial is neither that of a Vorbis stream (one whose first page holds the
// identification header) nor of a video (a first page holding Theora's or
// VP8's) are counted in `foreign`, up to where it stops. In time linear in
// the size.
OggParts ogg_count_parts(const std::string& bytes, size_t limit);
