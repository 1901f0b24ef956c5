#pragma once
// A named screen rectangle with visibility: one of the twelve hidden objects
// still to find in the current hidden-object location.

#include <cstdint>
#include <string>

class TGuiObject {
public:
  std::string name;
  int32_t posX = 0;  // layout position
  int32_t posY = 0;
  int32_t isVisible = 0;  // 1 or 0
  int32_t width = 0;
  int32_t height = 0;
};
