#include "frontend/story.h"

// NOT BUILT YET: the story piece fills the dialogue lines, the intro and the
// outro here.
int32_t TStory::createNewStory() { return 0; }
int32_t TStory::initIntro() { return 0; }
int32_t TStory::inputIntro() { return 0; }
int32_t TStory::renderIntro(int32_t, float) { return 0; }
int32_t TStory::initOutro() { return 0; }
int32_t TStory::renderOutro(int32_t) { return 0; }
