#pragma once
// For the picture and font loads: noting a damaged read
// (platform/damaged_reads.h). Game thread only.

#include <string>

// Notes `address`; an address already noted and not yet taken stays once.
void media_note_damaged_read(const std::string& address);
// Forgets the notes not yet taken (media_forget_loads).
void damaged_reads_forget();
