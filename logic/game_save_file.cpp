// Save files on disk.
#include "logic/game_save.h"
#include "persist/persist.h"
#include "platform/files.h"
#include "platform/stream.h"
#include "platform/text.h"

bool saveGameLogicFile(const TGameLogic& model, const std::string& path, std::string* error) {
  std::string text;
  try {
    text = gameLogicToSaveText(model);
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return false;
  }
  // Sound: written as a whole through a temporary file, so that a crash or a
  // full disk never leaves a half-written save behind.
  return io_replace_file_atomically(path, text, error);
}

TGameLoadResult loadGameLogicFile(const std::string& path) {
  // Sound: only a regular file is a save; a folder of that name is not.
  // Anything else there (a FIFO, a device) is a save that cannot be read.
  const int type = io_file_type(path);
  if (type == kFileTypeNone || type == kFileTypeFolder) return {nullptr, "no save file"};
  const Stream stream = io_read_file(path);
  if (!stream) return {nullptr, "cannot be read"};
  // The size is checked before anything is read into memory.
  const int32_t size = stream->Size();
  if (size < 0 || static_cast<size_t>(size) > kPersistMaxDocumentBytes) {
    io_close_stream(stream);
    return {nullptr, "document too large"};
  }
  std::string bytes(static_cast<size_t>(size), '\0');
  int32_t got = 0;
  while (got < size) {
    const int32_t n = stream->Read(bytes.data() + got, size - got);
    if (n <= 0) break;
    got += n;
  }
  io_close_stream(stream);
  if (got != size) return {nullptr, "cannot be read"};
  return gameLogicFromSaveBytes(bytes);
}

bool setAsideSaveFile(const std::string& path, std::string* aside, std::string* error) {
  if (io_file_type(path) == kFileTypeNone) return true;
  // Sound: moved, never read: a save that cannot be read (another user's
  // file, say) is set aside all the same, instead of being replaced by the
  // next save. A second refused save must not replace the first one set
  // aside, so each gets a name of its own.
  std::string name = path + ".bad";
  bool taken = true;
  for (int32_t number = 2; !io_move_to_new_name(path, name, &taken, error); ++number) {
    if (!taken) return false;
    name = path + ".bad" + txt_from_int(number);
  }
  if (aside) *aside = name;
  return true;
}
