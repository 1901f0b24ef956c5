/*
 * Creates the single Globals instance and, in nou, the game-wide shared objects. Once GetInstance
 * has filled gGlobalsInstance, constructing a Globals directly throws.
 */
#include "shell/globals.h"

#include "frontend/story.h"
#include "logic/game_logic.h"
#include "platform/exceptions.h"
#include "state/game_globals.h"
#include "state/game_sounds.h"
#include "state/gui_object.h"
#include "state/profile.h"
#include "state/settings.h"

Globals::Globals() {
  if (gGlobalsInstance) throw TRuntimeException("Cannot create multiple instances of Singleton Type");
}

std::shared_ptr<Globals> Globals::GetInstance() {
  // The constructor runs while gGlobalsInstance is still null, so this first creation passes its
  // check.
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
  // Each of the twelve slots gets a new object, replacing any left by an earlier call.
  for (auto& entry : gGuiObjects) entry = std::make_shared<TGuiObject>();
  return 0;
}
