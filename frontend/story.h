#pragma once
// TStory: intro slides, outro picture and in-game dialogue lines.
//
// NOT BUILT YET beyond what start-up calls: the story piece of the game fills
// this class (initIntro, inputIntro, renderIntro, initOutro, renderOutro and
// the dialogue lines).

#include <cstdint>

class TStory {
public:
  // Fills the dialogue lines. NOT BUILT YET: does nothing.
  int32_t createNewStory();

  int32_t textStoryToShow = 0;   // intro line shown
  int32_t currentDialogID = -1;  // dialogue position, -1 before the first line
};
