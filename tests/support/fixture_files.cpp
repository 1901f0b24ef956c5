/*
 * Resolves fixture names under the source tree's tests/fixtures folder and reads a file whole in
 * binary, throwing when it cannot be opened.
 */
#include "support/fixture_files.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

std::string fixture_path(const std::string& name) { return std::string(GLIMMER_SOURCE_DIR) + "/tests/fixtures/" + name; }

std::string fixture_bytes(const std::string& name) {
  std::ifstream in(fixture_path(name), std::ios::binary);
  if (!in) throw std::runtime_error("fixture missing: " + name);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
