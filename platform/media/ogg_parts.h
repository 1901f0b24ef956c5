#pragma once
// The parts of a chained Ogg file, counted before a decoder sees it.

#include <cstddef>
#include <string>

// The pages of `bytes` marked as the first page of a stream, counted while
// no more than `limit` are found (a result past `limit` means "more"). The
// pages are walked by their lengths without decoding; a page is taken whole
// and with its checksum right only, as libogg takes it. Where bytes do not
// form a page (damage, garbage between parts), the walk goes on at the next
// page that does, as libogg's own reading resynchronises, so that garbage
// cannot hide parts that a decoder would still find after it.
size_t ogg_count_parts(const std::string& bytes, size_t limit);
