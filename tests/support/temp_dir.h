#pragma once
#include <filesystem>
#include <string>

// A fresh, empty folder under the system's temporary folder, removed with
// everything in it when the object goes away.
class TempDir {
public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The folder joined with a relative name, as a plain string.
  std::string file(const std::string& name) const { return (path_ / name).string(); }

  // Writes bytes to a file below the folder, creating missing parents.
  void write(const std::string& name, const std::string& bytes) const;
  // Reads a whole file below the folder; empty when it does not exist.
  std::string read(const std::string& name) const;

private:
  std::filesystem::path path_;
};
