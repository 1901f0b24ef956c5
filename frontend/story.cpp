#include "frontend/story.h"

// NOT BUILT YET: the story piece fills the dialogue lines here.
int32_t TStory::createNewStory() { return 0; }
