/*
 * Wraps a minizip handle: the constructor creates the archive, add writes each entry whole, and
 * close finishes it with errors reported as exceptions, while the destructor closes silently if
 * close was not reached.
 */
#include "zip_writer.h"

#include <zip.h>

#include <stdexcept>

namespace {

// 2010-01-01 12:00:00 on every entry, so the archive does not depend on when it was made.
zip_fileinfo fixed_date() {
  // Value-initialised, so the minutes, seconds and attribute fields stay zero.
  zip_fileinfo info{};
  info.tmz_date.tm_year = 2010;
  info.tmz_date.tm_mon = 0;
  info.tmz_date.tm_mday = 1;
  info.tmz_date.tm_hour = 12;
  return info;
}

}  // namespace

ZipWriter::ZipWriter(const std::string& path) : path_(path) {
  zip_ = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
  if (!zip_) {
    throw std::runtime_error("cannot create " + path);
  }
}

ZipWriter::~ZipWriter() {
  if (zip_) {
    zipClose(zip_, nullptr);
  }
}

void ZipWriter::add(const std::string& name, const std::string& bytes, bool store) {
  const zip_fileinfo info = fixed_date();
  const int method = store ? 0 : Z_DEFLATED;
  const int level = store ? 0 : 1;
  // A failure in any of the three steps throws, and the short-circuit of || skips the steps after
  // it.
  if (zipOpenNewFileInZip(zip_, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, method, level) != ZIP_OK ||
      zipWriteInFileInZip(zip_, bytes.data(), static_cast<unsigned>(bytes.size())) != ZIP_OK ||
      zipCloseFileInZip(zip_) != ZIP_OK) {
    throw std::runtime_error("cannot write " + name + " into " + path_);
  }
}

void ZipWriter::close() {
  if (zip_ && zipClose(zip_, nullptr) != ZIP_OK) {
    // Cleared before throwing, so the destructor does not close the handle a second time.
    zip_ = nullptr;
    throw std::runtime_error("cannot finish " + path_);
  }
  zip_ = nullptr;
}
