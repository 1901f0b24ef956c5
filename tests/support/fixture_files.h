#pragma once
// Files kept with the tests in tests/fixtures/.

#include <string>

// The bytes of tests/fixtures/<name>; throws std::runtime_error when the file
// cannot be read.
std::string fixture_bytes(const std::string& name);
// The full path of tests/fixtures/<name>.
std::string fixture_path(const std::string& name);
