#include "archive/zip_archive_check.h"

#include "archive/zip_archive_cache.h"
#include "archive/zip_file_funcs.h"
#include "platform/files.h"
#include "platform/stream.h"
#include "platform/text.h"

bool zip_archive_opens(const std::string& archivePath) {
  const Stream archive = io_read_stream(archivePath);
  if (!archive) return false;
  TZLibFileFuncDef funcs;
  zip_fill_read_functions(funcs, archive.get());
  zlib_filefunc_def minizip = funcs.ForMinizip();
  const std::string archive8 = txt_to_latin1(archivePath);
  const unzFile file = unzOpen2(archive8.c_str(), &minizip);
  if (!file) return false;  // minizip has closed the archive stream
  // The walk fills the index the first entry's open would make.
  const std::shared_ptr<ZipArchiveCache> cache = zip_archive_cache(io_file_identity(archivePath));
  ZipArchiveCache unkept;
  const bool walked = zip_index_archive(file, cache ? *cache : unkept);
  unzClose(file);
  return walked;
}
