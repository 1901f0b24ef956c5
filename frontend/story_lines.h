#pragma once
// The story's texts: the dialogue lines with their speakers and the intro
// lines with the picture each one is told over.

#include <array>
#include <cstdint>

struct DialogueLine {
  const char* line;  // "" ends a block
  int32_t speaker;   // portrait number of the dialogue box, 0 to 3
};
// By dialogue id, 0 to 34.
extern const std::array<DialogueLine, 35> kDialogueTable;

struct IntroLine {
  const char* line;
  int32_t picture;  // intro picture shown with the line, 0 to 6
};
// By intro line, 0 to 16.
extern const std::array<IntroLine, 17> kIntroTable;
