// Placeholder entry point until the start-up and frame loop land.
#include "platform/log.h"

int main() {
  io_print("Glimmerhold");
  return 0;
}
