// The mixer: voices, the device callback, the silent time base and the
// snd_* calls.

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <new>
#include <set>

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/core/signal_stack.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/media/audio_sound_data.h"
#include "platform/media/pipeline.h"
#include "platform/media/preload.h"

struct TChannel::Voice {
  enum class State { Cued, Playing, Paused, Finished };
  State state = State::Cued;
  float volume = 1.0f;
  bool inMixer = false;       // in the mixer's list of voices
  double silentFrames = 0.0;  // frames played on the silent time base
  int64_t deviceFrames = 0;   // frames the device has played, at the device rate
  std::unique_ptr<TSoundReader> reader;
  SDL_AudioStream* resampler = nullptr;  // the sound's rate to the device's
  bool readerDone = false;
};

namespace {
constexpr int kDeviceRate = 48000;
constexpr int kDeviceFrames = 1024;
constexpr int kChunkFrames = 512;
using State = TChannel::Voice::State;

struct Mixer {
  SDL_AudioDeviceID device = 0;
  int deviceRate = kDeviceRate;
  bool started = false;
  bool subsystemUp = false;  // SDL's audio, with or without a device
  bool silentTiming = true;  // read by the device callback under the lock
  bool haveLastMs = false;
  int32_t lastMs = 0;
  std::vector<Channel> voices;  // playing, or paused and maybe still wanted
  int32_t nextId = 1;
  bool logOn = false;
  std::vector<SndLogEntry> log;
  std::set<std::string> reported;  // addresses already logged as not loaded
};

// Never destroyed: the device callback may still run while the process exits.
Mixer& mixer() {
  static Mixer* m = new Mixer;
  return *m;
}

class DeviceLock {
public:
  DeviceLock() : device_(mixer().device) {
    if (device_) SDL_LockAudioDevice(device_);
  }
  ~DeviceLock() {
    if (device_) SDL_UnlockAudioDevice(device_);
  }
  DeviceLock(const DeviceLock&) = delete;
  DeviceLock& operator=(const DeviceLock&) = delete;

private:
  SDL_AudioDeviceID device_;
};

void record(const char* call, const Sound& sound, int32_t channel, float value) {
  Mixer& m = mixer();
  if (m.logOn) m.log.push_back({call, sound ? sound->Path() : std::string(), channel, value});
}
}  // namespace

struct TChannelAccess {
  static Channel make(Sound sound, int32_t id) { return Channel(new TChannel(std::move(sound), id)); }
  static TChannel::Voice& voice(TChannel& channel) { return *channel.voice_; }
  static const Sound& sound(const TChannel& channel) { return channel.sound_; }
};

namespace {
// Without a device, or on the virtual clock, playing voices move on by the
// time that passed since the last call. Runs under the lock.
void syncTime() {
  Mixer& m = mixer();
  m.silentTiming = m.device == 0 || sys_clock_is_virtual();
  const int32_t now = sys_clock_ms();
  if (m.haveLastMs && m.silentTiming && now > m.lastMs) {
    const double elapsed = static_cast<double>(now) - static_cast<double>(m.lastMs);
    for (const Channel& channel : m.voices) {
      TChannel::Voice& v = TChannelAccess::voice(*channel);
      if (v.state != State::Playing) continue;
      const TSound& sound = *TChannelAccess::sound(*channel);
      v.silentFrames += elapsed * sound.Rate() / 1000.0;
      if (v.silentFrames >= static_cast<double>(sound.Frames())) {
        v.silentFrames = static_cast<double>(sound.Frames());
        v.state = State::Finished;
      }
    }
  }
  m.lastMs = now;
  m.haveLastMs = true;
}

// Drops finished voices and paused ones nobody can resume any more. The
// dropped channels are handed back so they are freed outside the lock.
std::vector<Channel> prune() {
  Mixer& m = mixer();
  std::vector<Channel> dropped;
  auto keep = m.voices.begin();
  for (auto it = m.voices.begin(); it != m.voices.end(); ++it) {
    TChannel::Voice& v = TChannelAccess::voice(**it);
    const bool orphanedPause = v.state != State::Playing && it->use_count() == 1;
    if (v.state == State::Finished || orphanedPause) {
      v.inMixer = false;
      dropped.push_back(std::move(*it));
    } else {
      *keep++ = std::move(*it);
    }
  }
  m.voices.erase(keep, m.voices.end());
  return dropped;
}

// Adds one voice into the device's buffer. Runs in the device callback.
void mixVoice(TChannel::Voice& v, float* out, int frames) {
  if (v.state != State::Playing || !v.resampler || !v.reader) return;
  float source[2 * kChunkFrames];
  float resampled[2 * kChunkFrames];
  constexpr int kFrameBytes = 2 * sizeof(float);
  int done = 0;
  while (done < frames) {
    if (SDL_AudioStreamAvailable(v.resampler) < kFrameBytes) {
      if (v.readerDone) {
        v.state = State::Finished;
        return;
      }
      const int32_t n = v.reader->Read(source, kChunkFrames);
      if (n <= 0) {
        v.readerDone = true;
        SDL_AudioStreamFlush(v.resampler);
      } else if (SDL_AudioStreamPut(v.resampler, source, n * kFrameBytes) != 0) {
        v.state = State::Finished;
        return;
      }
      continue;
    }
    const int want = std::min(frames - done, kChunkFrames);
    const int got = SDL_AudioStreamGet(v.resampler, resampled, want * kFrameBytes) / kFrameBytes;
    if (got <= 0) {
      v.state = State::Finished;
      return;
    }
    for (int i = 0; i < 2 * got; ++i) out[2 * done + i] += resampled[i] * v.volume;
    done += got;
    v.deviceFrames += got;
  }
}

void SDLCALL deviceCallback(void*, Uint8* stream, int length) {
  // Sound: the callback decodes and mixes on SDL's own audio thread, which
  // has no signal stack: a stack overflow there would end the game without
  // its line. The thread gets one at its first call, for its life.
  static thread_local const TSignalStack signalStack;
  std::memset(stream, 0, static_cast<size_t>(length));
  Mixer& m = mixer();
  if (m.silentTiming) return;
  auto* out = reinterpret_cast<float*>(stream);
  const int frames = length / static_cast<int>(2 * sizeof(float));
  for (const Channel& channel : m.voices) mixVoice(TChannelAccess::voice(*channel), out, frames);
  for (int i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

// Gives a voice its resampler once a device is there. Under the lock.
void prepareForDevice(TChannel& channel) {
  const Mixer& m = mixer();
  TChannel::Voice& v = TChannelAccess::voice(channel);
  const Sound& sound = TChannelAccess::sound(channel);
  if (m.device == 0 || v.resampler || !sound) return;
  v.resampler = SDL_NewAudioStream(AUDIO_F32SYS, 2, sound->Rate(), AUDIO_F32SYS, 2, m.deviceRate);
  if (!v.resampler) v.state = State::Finished;
}

void startVoice(const Channel& channel) {
  TChannel::Voice& v = TChannelAccess::voice(*channel);
  if (v.state != State::Cued && v.state != State::Paused) return;
  v.state = State::Playing;
  if (TChannelAccess::sound(*channel)->Frames() == 0) v.state = State::Finished;
  prepareForDevice(*channel);
  if (!v.inMixer && v.state == State::Playing) {
    v.inMixer = true;
    mixer().voices.push_back(channel);
  }
}

Channel newChannel(const Sound& sound) {
  Mixer& m = mixer();
  Channel channel = TChannelAccess::make(sound, m.nextId++);
  TChannel::Voice& v = TChannelAccess::voice(*channel);
  if (sound) v.reader = static_cast<const TSoundData&>(*sound).OpenReader();
  if (!v.reader) v.state = State::Finished;  // inert
  return channel;
}
}  // namespace

TChannel::TChannel(Sound sound, int32_t id)
    : sound_(std::move(sound)), id_(id), voice_(std::make_unique<Voice>()) {}

TChannel::~TChannel() {
  if (voice_->resampler) SDL_FreeAudioStream(voice_->resampler);
}

void TChannel::SetVolume(float volume) {
  // Sound: a volume outside 0 ... 1 is clamped (NaN gives 0).
  const float clamped = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
  {
    DeviceLock lock;
    voice_->volume = clamped;
  }
  record("volume", sound_, id_, clamped);
}

int TChannel::Playing() {
  DeviceLock lock;
  syncTime();
  return voice_->state == Voice::State::Playing ? 1 : 0;
}

float TChannel::Volume() const {
  DeviceLock lock;
  return voice_->volume;
}

bool TChannel::Paused() const {
  DeviceLock lock;
  return voice_->state == Voice::State::Cued || voice_->state == Voice::State::Paused;
}

bool TChannel::Finished() const {
  DeviceLock lock;
  syncTime();
  return voice_->state == Voice::State::Finished;
}

int64_t TChannel::PositionFrames() const {
  DeviceLock lock;
  syncTime();
  if (mixer().silentTiming || !sound_) return static_cast<int64_t>(voice_->silentFrames);
  return voice_->deviceFrames * sound_->Rate() / mixer().deviceRate;
}

void snd_init() {
  Mixer& m = mixer();
  if (m.started) return;
  m.started = true;
  // Ctrl+C and the like must end the process, not turn into a close request.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    io_print(std::string("audio not started, playing silently: ") + SDL_GetError());
    return;
  }
  SDL_AudioSpec want{};
  want.freq = kDeviceRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = kDeviceFrames;
  want.callback = deviceCallback;
  SDL_AudioSpec have{};
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device == 0) {
    io_print(std::string("no audio device, playing silently: ") + SDL_GetError());
    // SDL's audio stays up until snd_shutdown: quitting it here waits for
    // its device-watching thread to wake (up to 100 ms on ALSA).
    m.subsystemUp = true;
    return;
  }
  // The device is still paused, so its callback does not run yet.
  m.subsystemUp = true;
  m.deviceRate = have.freq;
  m.device = device;
  for (const Channel& channel : m.voices) prepareForDevice(*channel);
  syncTime();
  SDL_PauseAudioDevice(device, 0);
}

void snd_shutdown() {
  Mixer& m = mixer();
  if (m.device != 0) {
    SDL_CloseAudioDevice(m.device);  // waits for a running callback
    m.device = 0;
    syncTime();
  }
  if (m.subsystemUp) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  m.subsystemUp = false;
}

int snd_device_open() { return mixer().device != 0 ? 1 : 0; }

namespace {
// A sound file read whole, then decoded (on any thread).
struct SoundLoad {
  bool found = false;
  bool tooLarge = false;
  std::string bytes;
  std::shared_ptr<TSoundData> sound;
  std::string why;
  std::string key;  // path and file identity; empty when there is no file
};

// Sounds still held somewhere, by path and the identity of their file: a
// file loaded again unchanged (the effects, when a saved game is continued)
// is not read and decoded again. A sound is never changed once loaded.
std::map<std::string, std::weak_ptr<TSoundData>>& loadedSounds() {
  static std::map<std::string, std::weak_ptr<TSoundData>> sounds;
  return sounds;
}

// Sounds a preload decoded, by path and file identity: filled on the preload
// thread, each taken by the first load of it after media_preload_wait.
std::map<std::string, std::shared_ptr<TSoundData>>& preloadedSounds() {
  static std::map<std::string, std::shared_ptr<TSoundData>> sounds;
  return sounds;
}

std::string soundKey(const std::string& path) {
  const std::string identity = io_file_identity(path);
  return identity.empty() ? std::string() : path + '\n' + identity;
}

// On the game thread: the sound kept from an earlier load or a preload;
// false when neither has it.
bool takeFromMemory(const std::string& path, SoundLoad& load) {
  load.key = soundKey(path);
  if (load.key.empty()) return false;
  auto kept = loadedSounds().find(load.key);
  if (kept != loadedSounds().end()) load.sound = kept->second.lock();
  const auto preloaded = preloadedSounds().find(load.key);
  if (preloaded != preloadedSounds().end()) {
    if (!load.sound) load.sound = std::move(preloaded->second);
    preloadedSounds().erase(preloaded);
  }
  load.found = load.sound != nullptr;
  return load.found;
}

// The file's bytes, on any thread. Sound: a file over the cap is refused by
// its size before it is read; read whole, a huge (or sparse) one would end
// the game for want of memory.
void readFile(const std::string& path, SoundLoad& load) {
  load.found = io_read_whole_file(path, load.bytes, kSoundMaxFileBytes, &load.tooLarge);
}

bool isRiffWave(const std::string& bytes) {
  return bytes.size() >= 12 && bytes.compare(0, 4, "RIFF") == 0 && bytes.compare(8, 4, "WAVE") == 0;
}

// On the game thread: the sound from memory, or the file's bytes.
void readSound(const std::string& path, SoundLoad& load) {
  if (!takeFromMemory(path, load)) readFile(path, load);
}

void decodeSound(const std::string& path, SoundLoad& load) {
  if (load.sound) return;
  if (!load.found) {
    load.why = load.tooLarge ? "file too large" : "file not found";
  } else if (load.bytes.compare(0, 4, "OggS") == 0) {
    load.sound = snd_decode_ogg(path, std::move(load.bytes), load.why);
  } else if (isRiffWave(load.bytes)) {
    load.sound = snd_decode_wav(path, std::move(load.bytes), load.why);
  } else {
    load.why = "neither Ogg nor RIFF WAVE";
  }
  load.bytes = std::string();
}

// The debug-log line and the log entry of one load, on the game thread.
Sound reportSound(const std::string& path, SoundLoad& load) {
  Mixer& m = mixer();
  if (load.sound && !load.key.empty()) loadedSounds()[load.key] = load.sound;
  if (!load.sound && m.reported.insert(path).second) io_print("sound not loaded: " + path + " (" + load.why + ")");
  if (m.logOn) m.log.push_back({"load", path, 0, load.sound ? 1.0f : 0.0f});
  return std::move(load.sound);
}
}  // namespace

Sound snd_load_sound(const std::string& path, int /*flags*/) {
  media_preload_wait();
  SoundLoad load;
  readSound(path, load);
  decodeSound(path, load);
  return reportSound(path, load);
}

std::vector<Sound> snd_load_sounds(const std::vector<std::string>& paths) {
  media_preload_wait();
  std::vector<SoundLoad> loads(paths.size());
  std::vector<size_t> fromFiles;  // what memory does not hold: read and decoded on several cores
  for (size_t i = 0; i < paths.size(); ++i)
    if (!takeFromMemory(paths[i], loads[i])) fromFiles.push_back(i);
  media_pipeline(
      fromFiles.size(),
      [&](size_t k) {
        const size_t i = fromFiles[k];
        readFile(paths[i], loads[i]);
      },
      [&](size_t k) {
        const size_t i = fromFiles[k];
        try {
          decodeSound(paths[i], loads[i]);
        } catch (const std::bad_alloc&) {
          loads[i].sound = nullptr;
          loads[i].why = "out of memory";
        }
      });
  std::vector<Sound> sounds;
  sounds.reserve(paths.size());
  for (size_t i = 0; i < paths.size(); ++i) sounds.push_back(reportSound(paths[i], loads[i]));
  return sounds;
}

void snd_preload_sounds(const std::vector<std::string>& paths) {
  std::vector<std::string> keys;  // on the game thread: the paths' game folder
  for (const std::string& path : paths) keys.push_back(soundKey(path));
  media_preload([paths, keys = std::move(keys)] {
    std::vector<SoundLoad> loads(paths.size());
    media_pipeline(
        paths.size(),
        [&](size_t i) {
          loads[i].key = keys[i];
          if (!loads[i].key.empty()) readFile(paths[i], loads[i]);
        },
        [&](size_t i) {
          try {
            if (loads[i].found) decodeSound(paths[i], loads[i]);
          } catch (const std::bad_alloc&) {
            loads[i].sound = nullptr;
          }
        });
    // Only sounds that loaded: a failing load is made again, with its line.
    for (SoundLoad& load : loads)
      if (load.sound) preloadedSounds().insert_or_assign(load.key, std::move(load.sound));
  });
}

void snd_forget_loads() {
  mixer().reported.clear();
  loadedSounds().clear();
  preloadedSounds().clear();
}

namespace {
// A new channel of `sound`, started or paused, under the log name `call`.
// Channels dropped meanwhile go after the lock is released.
Channel openChannel(const Sound& sound, bool start, const char* call) {
  Channel channel;
  std::vector<Channel> dropped;
  {
    DeviceLock lock;
    syncTime();
    dropped = prune();
    channel = newChannel(sound);
    if (start) startVoice(channel);
  }
  record(call, sound, channel->Id(), 0.0f);
  return channel;
}
}  // namespace

Channel snd_cue_sound(const Sound& sound) { return openChannel(sound, false, "cue"); }

Channel snd_play_sound(const Sound& sound) { return openChannel(sound, true, "play"); }

void snd_pause_channel(const Channel& channel) {
  if (!channel) return;
  {
    DeviceLock lock;
    syncTime();
    TChannel::Voice& v = TChannelAccess::voice(*channel);
    if (v.state == State::Playing) v.state = State::Paused;
  }
  record("pause", channel->SoundOf(), channel->Id(), 0.0f);
}

void snd_resume_channel(const Channel& channel) {
  if (!channel) return;
  std::vector<Channel> dropped;
  {
    DeviceLock lock;
    syncTime();
    dropped = prune();
    startVoice(channel);
  }
  record("resume", channel->SoundOf(), channel->Id(), 0.0f);
}

void snd_stop_channel(const Channel& channel) {
  if (!channel) return;
  std::vector<Channel> dropped;
  {
    DeviceLock lock;
    syncTime();
    TChannelAccess::voice(*channel).state = State::Finished;
    dropped = prune();
  }
  record("stop", channel->SoundOf(), channel->Id(), 0.0f);
}

void snd_set_log(bool on) {
  Mixer& m = mixer();
  m.logOn = on;
  if (on) m.log.clear();
}

const std::vector<SndLogEntry>& snd_log() { return mixer().log; }

int32_t snd_active_voices() {
  std::vector<Channel> dropped;
  DeviceLock lock;
  syncTime();
  dropped = prune();
  return static_cast<int32_t>(mixer().voices.size());
}
