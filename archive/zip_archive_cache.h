#pragma once
// Finding an entry of an archive by name without walking its directory each
// time: the first open of an archive file lists its central directory once,
// later opens of the same unchanged file jump straight to the entry. The
// result is the one unzLocateFile gives with ASCII case ignored (mode 2):
// the first entry, in directory order, whose name matches.

#include <minizip/unzip.h>

#include <string>

// Makes the entry current; false when there is none. `archiveIdentity` is
// io_file_identity of the archive file (empty: no index, plain lookup).
bool zip_locate_entry(unzFile file, const std::string& archiveIdentity, const std::string& name);

// Forgets every index (tests).
void zip_forget_name_indexes();
