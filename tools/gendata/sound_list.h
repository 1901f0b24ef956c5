#pragma once
// The sound files of the folder "sounds/", with the tone each placeholder plays.

#include <span>

struct SoundRow {
  const char* file;  // .ogg (Ogg Vorbis) or .wav (16-bit PCM)
  int pitch;         // Hz; every file has its own, so each can be told apart
  int milliseconds;
  bool music;        // stereo 44100 Hz track instead of a mono 22050 Hz effect
};

std::span<const SoundRow> sound_list();
