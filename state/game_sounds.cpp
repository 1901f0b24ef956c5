#include "state/game_sounds.h"

#include <string>

namespace {
constexpr int kNoLooping = 0;

void load(TGameSounds& sounds, const TSoundFile& entry) {
  sounds.*entry.field = snd_load_sound(soundFileAddress(entry.file), kNoLooping);
}
}  // namespace

float levelToVolume(int32_t level) { return static_cast<float>(level / 10.0); }

std::string soundFileAddress(const char* file) { return std::string("sounds\\") + file; }

void TGameSounds::loadSounds() {
  for (const TSoundFile& entry : kEffectFiles) load(*this, entry);
}

void TGameSounds::loadMenuMusic() { load(*this, kMenuMusicFile); }

void TGameSounds::loadMusic() {
  for (const TSoundFile& entry : kGameMusicFiles) load(*this, entry);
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
