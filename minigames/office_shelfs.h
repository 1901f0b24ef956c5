#pragma once
// Minigame 1, the office shelves.
//
// NOT BUILT YET: the methods the game controller calls so far exist and do
// nothing. The minigames piece of the game fills them and adds the rest
// (reset, checkInput, update, render, renderCursor).

#include <cstdint>

class TMiniGameOfficeShelfs {
public:
  int32_t init() { return 0; }            // NOT BUILT YET
  int32_t loadGraphics() { return 0; }    // NOT BUILT YET
  int32_t unloadGraphics() { return 0; }  // NOT BUILT YET
};
