/*
 * Finds the folder for user data. A base set through io_set_user_data_base comes first, then an
 * absolute XDG_DATA_HOME, then HOME or the password entry's home directory with /.local/share
 * appended, and last the current folder.
 */
#include "platform/files.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace {
std::string& baseOverride() {
  static std::string folder;
  return folder;
}

// A lone "/" is kept, so the root stays a path.
std::string withoutTrailingSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}
}  // namespace

std::string GetSpecialFolderPath(int /*id: only the application-data folder exists here*/) {
  if (!baseOverride().empty()) return baseOverride();
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is passed over.
  if (xdg && xdg[0] == '/') return withoutTrailingSlash(xdg);
  const char* home = std::getenv("HOME");
  if (home && home[0] != '\0') return withoutTrailingSlash(std::string(home) + "/.local/share");
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && pw->pw_dir[0] != '\0')
    return withoutTrailingSlash(std::string(pw->pw_dir) + "/.local/share");
  return ".";
}

void io_set_user_data_base(const std::string& folder) { baseOverride() = withoutTrailingSlash(folder); }
