// The addresses of damaged reads, kept until the game asks for them.

#include "platform/damaged_reads.h"

#include <algorithm>

#include "platform/media/damaged_reads_note.h"

namespace {
// On the game thread only.
std::vector<std::string>& noted() {
  static std::vector<std::string> addresses;
  return addresses;
}
}  // namespace

void media_note_damaged_read(const std::string& address) {
  std::vector<std::string>& addresses = noted();
  if (std::find(addresses.begin(), addresses.end(), address) == addresses.end()) addresses.push_back(address);
}

std::vector<std::string> media_take_damaged_reads() {
  std::vector<std::string> taken;
  taken.swap(noted());
  return taken;
}

void damaged_reads_forget() { noted().clear(); }
