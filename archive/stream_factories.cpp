#include "archive/stream_factories.h"

#include "archive/buffered_stream.h"
#include "archive/zip_stream.h"
#include "platform/text.h"

namespace {
constexpr int32_t kEntryWindow = 4096;
}

Stream TZipStreamFactory::CreateStream(const std::string&, const std::string& protocol, const std::string& path, int,
                                       int writeable) {
  const bool maybe = protocol == "zip?";
  if ((protocol != "zip" && !maybe) || writeable) return nullptr;
  const size_t split = path.find("//");
  if (split == std::string::npos) return nullptr;
  const std::string archivePath = txt_replace(path.substr(0, split), "/", "\\\\");
  const std::string entryPath = path.substr(split + 2);
  const Stream archive = io_read_stream(archivePath);
  if (!archive) return nullptr;
  auto zip = std::make_shared<TZipStream>();
  if (zip->Open_(archivePath, entryPath, archive)) return CreateBufferedStream(Stream(zip), kEntryWindow);
  // Sound: an entry that is there but cannot be read raises what a read of
  // it would, so that a reader can tell it from a missing one.
  if (zip->openFailure == TZipStream::OpenFailure::damaged) throw TZipStreamReadException("Zip file error");
  return maybe ? io_read_stream(entryPath) : nullptr;
}

Stream TBufferedStreamFactory::CreateStream(const std::string&, const std::string& protocol, const std::string& path,
                                            int, int writeable) {
  if (protocol != "buf" || writeable) return nullptr;
  return CreateBufferedStream(io_read_stream(path), kEntryWindow);
}

void archive_init() {
  static bool done = false;
  if (done) return;
  done = true;
  // The chain keeps its factories for the whole process.
  new TBufferedStreamFactory();
  new TZipStreamFactory();
}
