#include "shell/globals.h"

#include "frontend/story.h"
#include "logic/game_logic.h"
#include "platform/exceptions.h"
#include "shell/state/game_globals.h"
#include "shell/state/game_sounds.h"
#include "shell/state/gui_object.h"
#include "shell/state/profile.h"
#include "shell/state/settings.h"

Globals::Globals() {
  if (gGlobalsInstance) throw TRuntimeException("Cannot create multiple instances of Singleton Type");
}

std::shared_ptr<Globals> Globals::GetInstance() {
  if (!gGlobalsInstance) gGlobalsInstance = std::make_shared<Globals>();
  return gGlobalsInstance;
}

std::shared_ptr<Globals> Globals::Create() { return GetInstance(); }

int32_t Globals::nou() {
  gSettings = std::make_shared<TSettings>();
  gSettings->initSettings();
  gProfile = std::make_shared<TProfile>();
  gGameLogic = std::make_shared<TGameLogic>();
  gSounds = std::make_shared<TGameSounds>();
  gStory = std::make_shared<TStory>();
  gStory->createNewStory();
  for (auto& entry : gGuiObjects) entry = std::make_shared<TGuiObject>();
  return 0;
}
