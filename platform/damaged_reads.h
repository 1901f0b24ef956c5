#pragma once
// Files that are there but cannot be read: the stream at the address raised a
// read error when it was opened or read (an archive entry whose header, data
// or CRC is damaged). A file that is not there is no damaged read, nor is one
// that reads whole but holds no picture or font.
//
// A picture load (platform/image.h) or font load (platform/font.h) on the
// game thread that gives nothing because its file is damaged notes the
// address; a preload notes nothing (its load reads the file again).

#include <string>
#include <vector>

// The addresses noted since the last call, in the order first noted, each
// once; they are forgotten.
std::vector<std::string> media_take_damaged_reads();
