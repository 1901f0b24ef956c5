/*
 * Loads the game's sound effects and music tracks into the TGameSounds fields named by the entries
 * of the sound tables, and starts, pauses and resumes them on the effect and music channels. load
 * decodes one entry. loadAll gathers the addresses of a whole table, decodes them in one
 * snd_load_sounds call, then moves each result into its field by index. preloadMenuSounds passes
 * the same addresses for the effects and the menu track to snd_preload_sounds.
 */
#include "state/game_sounds.h"

#include <string>
#include <vector>

namespace {
constexpr int kNoLooping = 0;

void load(TGameSounds& sounds, const TSoundFile& entry) {
  sounds.*entry.field = snd_load_sound(soundFileAddress(entry.file), kNoLooping);
}

// The files of a table, decoded together, each into its field in turn.
template <size_t N>
void loadAll(TGameSounds& sounds, const TSoundFile (&entries)[N]) {
  std::vector<std::string> paths;
  for (const TSoundFile& entry : entries) paths.push_back(soundFileAddress(entry.file));
  std::vector<Sound> loaded = snd_load_sounds(paths);
  // Results are matched to fields by index, so the vector returned must follow the order of paths
  // and hold N sounds.
  for (size_t i = 0; i < N; ++i) sounds.*entries[i].field = std::move(loaded[i]);
}
}  // namespace

// Divides by the double 10.0 before narrowing, so level 7 gives 0.7f rather than the 0 of integer
// division.
float levelToVolume(int32_t level) { return static_cast<float>(level / 10.0); }

std::string soundFileAddress(const char* file) { return std::string("sounds\\") + file; }

void TGameSounds::loadSounds() { loadAll(*this, kEffectFiles); }

void TGameSounds::loadMenuMusic() { load(*this, kMenuMusicFile); }

void TGameSounds::loadMusic() { loadAll(*this, kGameMusicFiles); }

void TGameSounds::preloadMenuSounds() {
  std::vector<std::string> paths;
  for (const TSoundFile& entry : kEffectFiles) paths.push_back(soundFileAddress(entry.file));
  paths.push_back(soundFileAddress(kMenuMusicFile.file));
  snd_preload_sounds(paths);
}

void TGameSounds::playSoundOnChannel(const Sound& sound, int32_t volume) {
  channelFX = snd_cue_sound(sound);
  channelFX->SetVolume(levelToVolume(volume));
  snd_resume_channel(channelFX);
}

void TGameSounds::playMusicOnChannel(int32_t track) {
  if (channelMusic) snd_stop_channel(channelMusic);
  const Sound& sound = track == 1 ? musicSound1 : track == 2 ? musicSound2 : musicSound0;
  channelMusic = snd_play_sound(sound);
}

void TGameSounds::pauseMusic() {
  if (channelMusic) snd_pause_channel(channelMusic);
}

void TGameSounds::resumeMusic() {
  if (channelMusic) snd_resume_channel(channelMusic);
}
