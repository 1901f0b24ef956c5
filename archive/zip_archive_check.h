#pragma once
// Whether a file is a zip archive that can be read at all.

#include <string>

// True when the file at `archivePath` (a plain path, the game's path rules)
// opens as a zip archive whose central directory can be listed to its end
// (the listing is kept for the entries' opens). A missing file, a file of
// another kind and an archive cut short do not. The entries' data is not read.
bool zip_archive_opens(const std::string& archivePath);
