#pragma once
// The parts of a chained Ogg file, counted before a decoder sees it.

#include <cstddef>
#include <string>

// The pages of `bytes` marked as the first page of a stream, counted while
// no more than `limit` are found (a result past `limit` means "more"). The
// pages are walked by their lengths without decoding, each taken whole and
// with its checksum right, as libogg takes a page. Where bytes do not form
// such a page (damage, garbage between parts), libogg searches on for the
// next capture pattern and could find parts there; from that point the walk
// trusts no length and counts every capture marked as a first page: never
// fewer parts than a decoder could find, in time linear in the size.
size_t ogg_count_parts(const std::string& bytes, size_t limit);
