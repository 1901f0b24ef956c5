// Files and folders with the game's path rules.
#include "platform/files.h"

#include "platform/core/regular_file.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

int io_file_type(const std::string& path) {
  struct stat st {};
  // stat follows links, so a link to a folder counts as a folder and a dangling link counts as
  // none.
  if (stat(io_resolve_path(path).c_str(), &st) != 0) return kFileTypeNone;
  if (S_ISDIR(st.st_mode)) return kFileTypeFolder;
  // Sound: a FIFO, a device or a socket is there all the same; taken for
  // nothing, it would be replaced as if no file had been there.
  return S_ISREG(st.st_mode) ? kFileTypeFile : kFileTypeOther;
}

int io_create_file(const std::string& path) {
  const int fd = open_regular_file(io_resolve_path(path), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return 0;
  ::close(fd);
  return 1;
}

int io_create_dir(const std::string& path, int recurse) {
  const std::string resolved = io_resolve_path(path);
  if (recurse) {
    // Every missing parent first, from the top down.
    for (size_t at = resolved.find('/', 1); at != std::string::npos; at = resolved.find('/', at + 1)) {
      const std::string parent = resolved.substr(0, at);
      if (mkdir(parent.c_str(), 0755) != 0 && errno != EEXIST) return 0;
    }
  }
  if (mkdir(resolved.c_str(), 0755) != 0 && errno != EEXIST) return 0;
  struct stat st {};
  // EEXIST also covers a file at the path, so success is confirmed by checking that the result
  // really is a folder.
  return stat(resolved.c_str(), &st) == 0 && S_ISDIR(st.st_mode) ? 1 : 0;
}

int io_delete_file(const std::string& path) {
  const std::string resolved = io_resolve_path(path);
  // A missing file counts as deleted, so deleting twice succeeds.
  if (::unlink(resolved.c_str()) == 0 || errno == ENOENT) return 1;
  return 0;
}

int io_read_dir(const std::string& path) {
  DIR* dir = opendir(io_resolve_path(path).c_str());
  if (!dir) return 0;
  // Only tells whether the folder can be opened; no entry is read.
  closedir(dir);
  return 1;
}

bool io_read_whole_file(const std::string& path, std::string& bytes, int32_t maxBytes, bool* tooLarge) {
  if (tooLarge) *tooLarge = false;
  const int fd = open_regular_file(io_resolve_path(path), O_RDONLY);
  if (fd < 0) return false;
  struct stat st {};
  if (fstat(fd, &st) != 0) {
    ::close(fd);
    return false;
  }
  // A negative maxBytes becomes a cap of 0, so only an empty file is read.
  const size_t cap = maxBytes < 0 ? 0 : static_cast<size_t>(maxBytes);
  bool over = st.st_size < 0 || static_cast<uint64_t>(st.st_size) > cap;
  std::string out;
  if (!over) out.reserve(static_cast<size_t>(st.st_size));
  char chunk[65536];
  bool ok = !over;
  while (ok) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ok = false;
    if (n <= 0) break;
    // More than the size said: a file that grew, or one of /proc.
    if (static_cast<size_t>(n) > cap - out.size()) {
      over = true;
      ok = false;
      break;
    }
    out.append(chunk, static_cast<size_t>(n));
  }
  ::close(fd);
  if (tooLarge) *tooLarge = over;
  // bytes is left untouched on every failure, including a file that is too large.
  if (ok) bytes = std::move(out);
  return ok;
}

std::string io_file_identity(const std::string& path) {
  const std::string resolved = io_resolve_path(path);
  struct stat st {};
  if (stat(resolved.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
  // Device, inode, size and both change times together let a caller tell whether the file was
  // replaced or changed; an empty string means there is no regular file.
  return resolved + '\n' + std::to_string(st.st_dev) + ':' + std::to_string(st.st_ino) + ':' +
         std::to_string(st.st_size) + ':' + std::to_string(st.st_mtim.tv_sec) + '.' +
         std::to_string(st.st_mtim.tv_nsec) + ':' + std::to_string(st.st_ctim.tv_sec) + '.' +
         std::to_string(st.st_ctim.tv_nsec);
}
