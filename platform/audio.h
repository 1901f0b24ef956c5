#pragma once
// Sounds and channels: a small mixer of our own on the SDL audio device.
//
// A sound (`Sound`) is loaded once and stays in memory; a channel (`Channel`)
// is one voice playing a sound. Both are counted references and nullptr is
// "none". Voices belong to the mixer: a channel that the game drops keeps
// playing to its end, and every channel keeps its sound's data alive.
//
// Timing: with an open device and the real clock the device plays the voices.
// Without a device (none available, or snd_init not called) and whenever the
// clock is virtual (tests), the mixer is silent but still timed: playing
// voices advance by the time that passes on sys_clock_ms(), so a channel
// finishes after its sound's real length. Game code cannot tell the two apart.
//
// Every call runs on the game thread; the device callback shares the voices
// under the device lock.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TSound;
class TChannel;
using Sound = std::shared_ptr<TSound>;
using Channel = std::shared_ptr<TChannel>;

// A loaded sound: its address as asked for, and its length.
class TSound {
public:
  virtual ~TSound() = default;
  const std::string& Path() const { return path_; }
  int32_t Rate() const { return rate_; }          // frames per second
  int32_t Channels() const { return channels_; }  // 1 or 2
  int64_t Frames() const { return frames_; }      // length in frames
  // Length in milliseconds, rounded up.
  int64_t LengthMs() const { return rate_ > 0 ? (frames_ * 1000 + rate_ - 1) / rate_ : 0; }

protected:
  TSound(std::string path, int32_t rate, int32_t channels, int64_t frames)
      : path_(std::move(path)), rate_(rate), channels_(channels), frames_(frames) {}

private:
  std::string path_;
  int32_t rate_;
  int32_t channels_;
  int64_t frames_;
};

// One voice. A channel without a sound (the sound failed to load) is inert:
// it never plays, and its calls only keep their state.
class TChannel {
public:
  ~TChannel();
  TChannel(const TChannel&) = delete;
  TChannel& operator=(const TChannel&) = delete;

  // Linear gain, 0.0 silent, 1.0 full; values outside are clamped to
  // 0.0 ... 1.0 (NaN gives 0.0). A new channel has 1.0.
  void SetVolume(float volume);
  // 1 while the channel plays; 0 when it is cued and not resumed, paused,
  // stopped or finished.
  int Playing();

  // State for tests and the debug log.
  float Volume() const;
  int32_t Id() const { return id_; }  // serial number, 1 for the first channel
  const Sound& SoundOf() const { return sound_; }
  bool Paused() const;    // cued or paused, not yet finished or stopped
  bool Finished() const;  // played to its end or stopped
  int64_t PositionFrames() const;

  struct Voice;  // the mixer's part of the channel

private:
  friend struct TChannelAccess;
  TChannel(Sound sound, int32_t id);
  Sound sound_;
  int32_t id_;
  std::unique_ptr<Voice> voice_;
};

// Starts audio: opens the default device (stereo, float samples). When no
// device opens the mixer stays silent and timed (see the top). Once per run;
// a second call does nothing. snd_shutdown closes the device; playing voices
// then go on silently.
void snd_init();
void snd_shutdown();
// 1 when a device is open.
int snd_device_open();

// Loads a whole Ogg Vorbis or WAV file (PCM, 8 or 16 bits, mono or stereo)
// through the file rules of platform/files.h. The format is taken from the
// file's first bytes. flags 0: no looping (the only value). A missing or
// undecodable file gives nullptr; its address is logged once per run.
Sound snd_load_sound(const std::string& path, int flags);
// The sounds as snd_load_sound(path, 0) one after another would load them,
// with the same debug-log lines and log entries in the same order. The
// files are read in order on the calling thread while other cores decode
// what has been read; all is done when it returns.
std::vector<Sound> snd_load_sounds(const std::vector<std::string>& paths);
// Starts reading and decoding the files in the background: a later load of
// one of them, while its file is unchanged, takes the sound made instead of
// reading the file again. Nothing of it is seen before that load, whose
// result, log entry and debug line are as without it; every load waits for
// the preloads begun before it.
void snd_preload_sounds(const std::vector<std::string>& paths);
// The largest sound file loaded; a larger one is not read at all and gives
// nullptr, logged as "file too large".
inline constexpr int32_t kSoundMaxFileBytes = 256 * 1024 * 1024;

// A new channel holding the sound, paused at its start. A null sound gives an
// inert channel (never nullptr).
Channel snd_cue_sound(const Sound& sound);
// A new channel already playing the sound (an inert one for a null sound).
Channel snd_play_sound(const Sound& sound);
// Pauses a playing channel in place; anything else stays as it is.
void snd_pause_channel(const Channel& channel);
// Resumes a cued or paused channel; a finished or stopped one stays silent.
void snd_resume_channel(const Channel& channel);
// Stops a channel for good.
void snd_stop_channel(const Channel& channel);
// All four accept nullptr and then do nothing.

// Tests: every snd_* call and volume change is recorded while the log is on.
struct SndLogEntry {
  std::string call;     // "load", "cue", "play", "pause", "resume", "stop", "volume"
  std::string path;     // the sound's address as asked for ("" for an inert channel)
  int32_t channel = 0;  // channel id, 0 for "load" and for a null channel
  float value = 0.0f;   // "volume": the clamped volume; "load": 1 loaded, 0 missing
};
void snd_set_log(bool on);  // turning it on empties the log
const std::vector<SndLogEntry>& snd_log();
// Voices the mixer still keeps (playing, or paused and held by the game).
int32_t snd_active_voices();
