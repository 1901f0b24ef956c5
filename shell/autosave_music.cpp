// The two one-second timers of the play state: the autosave and the pause
// between music tracks.
#include "hud/gui.h"
#include "logic/game_logic.h"
#include "logic/locations.h"
#include "platform/audio.h"
#include "platform/log.h"
#include "shell/game.h"
#include "shell/globals.h"
#include "state/game_globals.h"
#include "state/game_sounds.h"
#include "state/settings.h"

namespace {
constexpr double kTickMs = 1000.0;
constexpr int32_t kTicksToAutoSave = 60;
constexpr float kTicksOfSilence = 60.0f;

// The save of a hidden-object location names the location it was entered
// from, so that a continued game starts there; the live model is put back.
bool saveFromHiddenObjectLocation() {
  TGameLogic& model = *gGameLogic;
  // Sound: without a location to name the save would be one no load accepts.
  if (model.previousScene < 0 || model.previousScene >= kNumberOfLocations) {
    io_print("autosave skipped: the location before this one is unknown");
    return false;
  }
  const int32_t type = model.currentSceneType;
  const int32_t id = model.currentSceneID;
  // Entered from the way back in time, the save records that location's type.
  model.currentSceneType = model.previousScene == kLocationBedroom2Past ? kSceneTypeAdventureBack : kSceneTypeAdventure;
  model.currentSceneID = model.previousScene;
  const bool saved = Globals::GetInstance()->saveGame();
  model.currentSceneType = type;
  model.currentSceneID = id;
  return saved;
}
}  // namespace

int32_t TGame::updateAutoSave(float t) {
  if (static_cast<double>(t) < static_cast<double>(gAutoSaveLastTick) + kTickMs) return 0;
  gAutoSaveTicks += 1;
  gAutoSaveLastTick = t;
  if (gAutoSaveTicks < kTicksToAutoSave) return 0;
  bool saved = false;
  switch (gGameLogic->currentSceneType) {
    case kSceneTypeHiddenObject:
      io_print("autosave now ho");
      saved = saveFromHiddenObjectLocation();
      break;
    case kSceneTypeAdventure:
    case kSceneTypeAdventureBack:
      io_print("autosave now normal");
      saved = Globals::GetInstance()->saveGame();
      gAutoSaveTicks = 0;
      break;
    default: return 0;
  }
  if (saved) {
    autoSaveFailures = 0;
    return 0;
  }
  // Sound: saveGame has logged why. The first failure is tried again at the
  // next tick (a passing hold on the file); after that the minute period
  // holds, so a folder that can never be written costs one attempt a minute
  // instead of one a second for ever. The player is told once, at the first
  // failure of a run, instead of learning it only at the exit.
  if (++autoSaveFailures == 1) {
    io_print("autosave failed, trying again in a second");
    myGui->showMessage(kAutoSaveFailedText);
    gAutoSaveTicks = kTicksToAutoSave;
  } else {
    gAutoSaveTicks = 0;
  }
  return 0;
}

int32_t TGame::updateMusic(float t) {
  TGameSounds& sounds = *gSounds;
  if (sounds.musicPlaying == 0) {
    if (static_cast<double>(t) < static_cast<double>(sounds.timeLastCheck) + kTickMs) return 0;
    sounds.timeSinceMusicStopped = static_cast<float>(static_cast<double>(sounds.timeSinceMusicStopped) + 1.0);
    sounds.timeLastCheck = t;
    if (sounds.timeSinceMusicStopped == kTicksOfSilence) {
      io_print("incep melodie noua");
      sounds.playMusicOnChannel(gGameLogic->musicProgress);
      sounds.channelMusic->SetVolume(levelToVolume(gSettings->audioVolumeMusic));
      // Sound: a track due while another window is active waits paused, as
      // the one playing at the focus loss does; the focus test resumes it.
      if (gFocusLost != 0) sounds.pauseMusic();
      sounds.musicPlaying = 1;
    }
    return 0;
  }
  if (sounds.channelMusic && sounds.channelMusic->Playing() == 1) return 0;
  // A channel paused while the window is in the background has not ended.
  if (gFocusLost != 0) return 0;
  sounds.musicPlaying = 0;
  sounds.timeLastCheck = t;
  sounds.timeSinceMusicStopped = 0.0f;
  return 0;
}
