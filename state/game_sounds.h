#pragma once
// Every sound effect and music track of the game, and the two channels they
// play on. One instance, gSounds.

#include <cstdint>
#include <string>

#include "platform/audio.h"

class TGameSounds {
public:
  // Loads the fifty effects ("sounds\" + file name), each replacing the sound
  // held before. A file that is missing or cannot be decoded leaves its field
  // empty: playing it is silent.
  void loadSounds();
  // Loads the menu track (musicSound0).
  void loadMenuMusic();
  // Loads the two in-game tracks (musicSound1, musicSound2).
  void loadMusic();
  // Starts reading and decoding what loadSounds and loadMenuMusic load, in
  // the background.
  static void preloadMenuSounds();
  // Cues `sound` on a new channel, makes it channelFX, sets its volume to
  // volume / 10 and resumes it. The channel held before plays on.
  void playSoundOnChannel(const Sound& sound, int32_t volume);
  // Stops channelMusic (when it holds a channel) and plays the track on a new
  // channel at the channel's default volume: 1 musicSound1, 2 musicSound2,
  // every other number musicSound0.
  void playMusicOnChannel(int32_t track);
  // Pause or resume channelMusic; nothing before the first track.
  void pauseMusic();
  void resumeMusic();

  // The effects, in the order of their table (state/game_sounds_table.cpp).
  Sound soundSteps, soundDoorUnlocked, soundBricks, soundInsertObject, soundCabinetOpen, soundInsertRuby,
      soundRock, soundWood, soundOpenChest, soundCutPicture, soundUseMatches, soundUseSaw, soundCutGlass,
      soundBucketWater, soundUseTrowel, soundUseFishingRod, soundOpenFusebox, soundCutWires, soundClickDigit,
      soundClickMg, soundClickOnButtonMg, soundClickCodex, soundPortal, soundUseBoards, soundUseKeyChest,
      soundUseNewspaper, soundGears, soundTakeCork, soundUseFuse, soundKnifeOnStone, soundInsert, soundCutCloth,
      soundOpenGate, soundUseObject, soundExplosion, soundWrong, soundOpenTrapDoor, soundOpenFireplace,
      soundPiano, soundObjectClicked, soundClick, soundHint, soundGrab, soundTurnPage, soundOpenMap,
      soundCloseMap, soundOpenJournal, soundInventory, soundAddNote, soundWin;

  Channel channelFX;     // the effect started last
  Channel channelMusic;  // the track playing; none before the first
  Sound musicSound0;     // menu
  Sound musicSound1;
  Sound musicSound2;
  float timeSinceMusicStopped = 0.0f;  // one-second ticks since the music stopped
  float timeLastCheck = 0.0f;          // frame time of the last tick, ms
  int32_t musicPlaying = 0;            // 1 while a track is taken to be playing
};

// The sound files: an effect or track field and its file in "sounds".
struct TSoundFile {
  Sound TGameSounds::*field;
  const char* file;
};
inline constexpr int kEffectCount = 50;
extern const TSoundFile kEffectFiles[kEffectCount];
extern const TSoundFile kMenuMusicFile;
extern const TSoundFile kGameMusicFiles[2];
// A volume level (0 ... 10) as a channel volume: level / 10 as a
// single-precision real; the channel clamps what lies outside 0 ... 1.
float levelToVolume(int32_t level);
// The address a sound file is loaded from: "sounds\" + its name.
std::string soundFileAddress(const char* file);
