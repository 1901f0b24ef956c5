// gendata --out DIR --font FILE [--music-seconds N]
// Writes the placeholder game folder into DIR. Exit status 2 for wrong
// arguments, 1 when the folder cannot be written.

#include <getopt.h>

#include <cerrno>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

#include "game_folder.h"

namespace {

constexpr int kMaxMusicSeconds = 3600;

int usage() {
  std::cerr << "usage: gendata --out DIR --font FILE [--music-seconds N]\n";
  return 2;
}

// A whole decimal number from 1 to kMaxMusicSeconds, and nothing after it.
bool read_seconds(const char* text, int& seconds) {
  errno = 0;
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || errno == ERANGE || value < 1 || value > kMaxMusicSeconds) return false;
  seconds = static_cast<int>(value);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  FolderOptions options;
  const option longOptions[] = {
      {"out", required_argument, nullptr, 'o'},
      {"font", required_argument, nullptr, 'f'},
      {"music-seconds", required_argument, nullptr, 'm'},
      {nullptr, 0, nullptr, 0},
  };
  opterr = 0;  // the messages below say what is wrong
  for (int c; (c = getopt_long(argc, argv, ":", longOptions, nullptr)) != -1;) {
    switch (c) {
      case 'o': options.out = optarg; break;
      case 'f': options.font = optarg; break;
      case 'm':
        if (!read_seconds(optarg, options.musicSeconds)) {
          std::cerr << "gendata: --music-seconds takes a whole number from 1 to " << kMaxMusicSeconds << ", not \""
                    << optarg << "\"\n";
          return 2;
        }
        break;
      case ':':
        std::cerr << "gendata: " << argv[optind - 1] << " needs a value\n";
        return usage();
      default:
        std::cerr << "gendata: unknown option " << argv[optind - 1] << "\n";
        return usage();
    }
  }
  if (optind < argc) {
    std::cerr << "gendata: unexpected argument " << argv[optind] << "\n";
    return usage();
  }
  if (options.out.empty() || options.font.empty()) return usage();
  try {
    write_game_folder(options);
  } catch (const std::exception& e) {
    std::cerr << "gendata: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
