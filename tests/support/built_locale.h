#pragma once
// Locales the tests need that the machine may not have installed, built from
// their source (the package locales) into a test's folder, which LOCPATH then
// names.

#include <cstdlib>
#include <string>

#include "support/temp_dir.h"

// Builds `name` ("de_DE.UTF-8": language, a point, character set) into
// `folder`; false where localedef cannot.
inline bool build_locale(const TempDir& folder, const std::string& name) {
  const size_t dot = name.find('.');
  const std::string command = "localedef -i '" + name.substr(0, dot) + "' -f '" + name.substr(dot + 1) + "' '" +
                              folder.file(name) + "' >/dev/null 2>&1";
  return std::system(command.c_str()) == 0;
}
