#pragma once
// Files that are there but cannot be used: the stream at the address raised
// a read error when it was opened or read (an archive entry whose header,
// data or CRC is damaged), or the file read but holds nothing its decoder
// takes (no picture or font it reads, or more bytes than its cap). A file
// that is not there is no damaged read.
//
// A picture load (platform/image.h) or font load (platform/font.h) on the
// game thread that gives nothing because its file cannot be used notes the
// address; a preload notes nothing (its load reads the file again).

#include <string>
#include <vector>

// The addresses noted since the last call, in the order first noted, each
// once; they are forgotten.
std::vector<std::string> media_take_damaged_reads();
