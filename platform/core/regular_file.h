#pragma once
// Opening plain files inside the platform (game code goes through
// platform/files.h and platform/stream.h).

#include <string>
#include <sys/types.h>

// open(2) of a resolved path, for regular files only: `flags` and `mode` as
// for open, O_CLOEXEC added. A path that names anything else (a folder, a
// FIFO, a device, a socket) gives -1 with errno EINVAL, or the error of open.
// Never waits for the other end of a FIFO.
int open_regular_file(const std::string& resolved, int flags, mode_t mode = 0);
