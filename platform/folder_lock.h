#pragma once
// The lock by which one running program owns a folder: an advisory lock
// (flock) on the folder itself. It adds no file to the folder, and the
// system drops it when the process ends in any way, so a killed program
// leaves nothing stale behind. A process holds at most one such lock; the
// descriptor that holds it is not passed to programs it starts.

#include <string>

enum class FolderLock {
  kHeld,           // this process holds the lock on the folder now at the path
  kHeldElsewhere,  // another process holds it
  kNotLockable,    // no folder there, or it cannot be opened or locked
};

// Takes the lock on the folder (the path rules of platform/files.h) without
// waiting. When this process holds it on the folder now at that path already,
// nothing changes. A lock held on another folder, or on one that has since
// been deleted or replaced at the path, is given up first.
FolderLock io_lock_folder(const std::string& folder);

// Gives up the lock, if one is held.
void io_unlock_folder();
