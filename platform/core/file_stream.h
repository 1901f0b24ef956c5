#pragma once
// Plain file streams (inside the platform; game code opens files through
// platform/stream.h).

#include "platform/stream.h"

#include <string>

// Opens a file with the path rules of platform/files.h; nullptr on failure.
// createOrEmpty creates a missing file and empties an existing one; without
// it the file must exist.
Stream open_plain_file(const std::string& path, bool readable, bool writeable, bool createOrEmpty);
