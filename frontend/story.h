#pragma once
// TStory: intro slides, outro picture and in-game dialogue lines.
//
// NOT BUILT YET beyond what start-up and the game controller call: the story
// piece of the game fills this class (the intro, the outro and the dialogue
// lines). Until then the intro never ends by itself.

#include <cstdint>

class TStory {
public:
  // Fills the dialogue lines. NOT BUILT YET: does nothing.
  int32_t createNewStory();
  int32_t initIntro();                            // NOT BUILT YET
  int32_t inputIntro();                           // NOT BUILT YET
  int32_t renderIntro(int32_t offsetX, float t);  // NOT BUILT YET
  int32_t initOutro();                            // NOT BUILT YET
  int32_t renderOutro(int32_t offsetX);           // NOT BUILT YET

  int32_t textStoryToShow = 0;   // intro line shown; 17 once the intro is over
  int32_t currentDialogID = -1;  // dialogue position, -1 before the first line
};
