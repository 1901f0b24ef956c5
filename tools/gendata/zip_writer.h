#pragma once
// Writes a zip archive with a fixed date on every entry, in the order given.

#include <string>


class ZipWriter {
public:
  explicit ZipWriter(const std::string& path);  // throws when it cannot be created
  ~ZipWriter();
  ZipWriter(const ZipWriter&) = delete;
  ZipWriter& operator=(const ZipWriter&) = delete;

  // Deflated at the fastest level, or stored when `store` is set.
  void add(const std::string& name, const std::string& bytes, bool store);
  void close();

private:
  void* zip_ = nullptr;
  std::string path_;
};
