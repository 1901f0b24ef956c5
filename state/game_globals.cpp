/*
 * Defines the game-wide variables with their start values. resetGameGlobals sets every one back
 * for tests. Globals::nou and start-up fill the shared objects. Resetting only drops these
 * references, so an object is destroyed only when no other shared_ptr still holds it.
 */
#include "state/game_globals.h"

std::shared_ptr<TGame> gGame;
std::shared_ptr<Globals> gGlobalsMain;
std::shared_ptr<Globals> gGlobalsInstance;
std::shared_ptr<TSettings> gSettings;
std::shared_ptr<TProfile> gProfile;
std::shared_ptr<TGameLogic> gGameLogic;
std::shared_ptr<TGameSounds> gSounds;
std::shared_ptr<TStory> gStory;
std::array<std::shared_ptr<TGuiObject>, 12> gGuiObjects;

int32_t gScreenOffsetX = 0;
intptr_t gFocusWindow = 0;
int32_t gFocusLost = 0;
int32_t gGameState = 0;
int32_t gMenuScreen = 0;
int32_t gGuiMode = kGuiModeNone;
int32_t gHeldItem = 0;
int32_t gFadeState = 0;
float gFadeAlpha = 0.0f;
int32_t gFadeColor = 0;
int32_t gFadeTargetId = 0;
int32_t gFadeTargetKind = 0;
int32_t gMinigameToUnload = 0;
float gAutoSaveLastTick = 0.0f;
int32_t gAutoSaveTicks = 0;

void resetGameGlobals() {
  gGame.reset();
  gGlobalsMain.reset();
  // Clearing the instance lets the next GetInstance, or a direct construction, succeed again.
  gGlobalsInstance.reset();
  gSettings.reset();
  gProfile.reset();
  gGameLogic.reset();
  gSounds.reset();
  gStory.reset();
  for (auto& entry : gGuiObjects) entry.reset();
  gScreenOffsetX = 0;
  gFocusWindow = 0;
  gFocusLost = 0;
  gGameState = 0;
  gMenuScreen = 0;
  gGuiMode = kGuiModeNone;
  gHeldItem = 0;
  gFadeState = 0;
  gFadeAlpha = 0.0f;
  gFadeColor = 0;
  gFadeTargetId = 0;
  gFadeTargetKind = 0;
  gMinigameToUnload = 0;
  gAutoSaveLastTick = 0.0f;
  gAutoSaveTicks = 0;
}
