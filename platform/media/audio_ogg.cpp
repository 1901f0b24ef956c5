// Ogg Vorbis files through libvorbisfile. The file's bytes stay in memory;
// every voice decodes them anew through read/seek/close/tell callbacks over a
// stream on those bytes. Every libvorbis result is checked: a stream that
// cannot be opened gives no sound, one that breaks while playing just ends.

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/media/audio_sound_data.h"
#include "platform/media/ogg_parts.h"
#include "platform/stream.h"

namespace {
constexpr long kMaxRate = 384000;
// Sound: crafted granule positions can claim some 10^18 frames, whose length
// in milliseconds does not fit 64 bits and whose voice would never end. The
// game's longest track lasts minutes; a stream claiming more than this is
// taken as damaged.
constexpr int64_t kMaxSeconds = 3 * 60 * 60;
// Sound: libvorbisfile reads every part of a chained file as it opens it, at
// each play, recursing once per part: thousands of parts stall every play and
// overflow the stack. Files joined by tools have a few parts; a file of more
// than this is not opened.
constexpr size_t kMaxParts = 16;
// Sound: besides what the decoder's steps back over them cost (see
// snd_decode_ogg), pages of streams other than the Vorbis parts are bounded
// by count, but for the video of a clip, whose pages may be many. Sound files
// have no other stream, or a small one (a skeleton of a few pages); a file
// with more pages of streams of other kinds than this is not opened.
constexpr size_t kMaxForeignPages = 8;

size_t streamRead(void* buffer, size_t size, size_t count, void* source) {
  if (size == 0) return 0;
  auto* stream = static_cast<TStream*>(source);
  const size_t want = std::min<size_t>(size * count, INT32_MAX);
  return static_cast<size_t>(stream->Read(buffer, static_cast<int32_t>(want))) / size;
}

int streamSeek(void* source, ogg_int64_t offset, int whence) {
  auto* stream = static_cast<TStream*>(source);
  const ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? stream->Pos() : stream->Size();
  const ogg_int64_t target = base + offset;
  if (target < 0 || target > stream->Size()) return -1;
  stream->Seek(static_cast<int32_t>(target));
  return 0;
}

int streamClose(void*) { return 0; }  // the reader owns the stream

long streamTell(void* source) { return static_cast<TStream*>(source)->Pos(); }

const ov_callbacks kStreamCallbacks = {streamRead, streamSeek, streamClose, streamTell};

// Whether a part of a chained stream of this form plays on in a sound of `rate`.
bool playsOn(const vorbis_info* info, long rate) {
  return info && info->rate == rate && info->channels >= 1 && info->channels <= 2;
}

// One open decoder over its own stream.
struct TVorbisFile {
  explicit TVorbisFile(std::shared_ptr<const std::string> bytes) : stream(io_memory_stream(std::move(bytes))) {}
  ~TVorbisFile() {
    if (open) ov_clear(&file);
  }
  TVorbisFile(const TVorbisFile&) = delete;
  TVorbisFile& operator=(const TVorbisFile&) = delete;

  // Sound: libvorbisfile leaves a chained stream at the end of its first
  // part once opened, so the first read would come from the second; every
  // decoder starts at the first part instead.
  bool Open() {
    open = ov_open_callbacks(stream.get(), &file, nullptr, 0, kStreamCallbacks) == 0;
    return open && ov_raw_seek(&file, 0) == 0;
  }

  Stream stream;  // over the bytes shared by every voice of one sound
  OggVorbis_File file{};
  bool open = false;
};

class TVorbisReader : public TSoundReader {
public:
  TVorbisReader(std::unique_ptr<TVorbisFile> vf, long rate) : vf_(std::move(vf)), rate_(rate) {}

  int32_t Read(float* stereo, int32_t frames) override {
    int32_t done = 0;
    while (done < frames && !ended_) {
      float** pcm = nullptr;
      int link = 0;
      const long got = ov_read_float(&vf_->file, &pcm, frames - done, &link);
      if (got == OV_HOLE) continue;  // a gap in the data: go on after it
      if (got <= 0) {
        ended_ = true;
        break;
      }
      const vorbis_info* info = ov_info(&vf_->file, link);
      // The parts of a chained stream play on, mono and stereo alike, while
      // they keep the sound's rate; a part of another rate, or with other
      // than one or two channels, ends the sound where it starts. A file of
      // more than kMaxParts parts is never opened (snd_decode_ogg).
      if (!playsOn(info, rate_)) {
        ended_ = true;
        break;
      }
      for (long i = 0; i < got; ++i) {
        stereo[2 * done] = pcm[0][i];
        stereo[2 * done + 1] = info->channels == 2 ? pcm[1][i] : pcm[0][i];
        ++done;
      }
    }
    return done;
  }

private:
  std::unique_ptr<TVorbisFile> vf_;
  long rate_;
  bool ended_ = false;
};

class TVorbisSound : public TSoundData {
public:
  TVorbisSound(const std::string& path, int32_t rate, int32_t channels, int64_t frames,
               std::shared_ptr<const std::string> bytes)
      : TSoundData(path, rate, channels, frames), bytes_(std::move(bytes)) {}

  // The bytes were counted by snd_decode_ogg before any decoder saw them.
  std::unique_ptr<TSoundReader> OpenReader() const override {
    auto vf = std::make_unique<TVorbisFile>(bytes_);
    if (!vf->Open()) return nullptr;
    return std::make_unique<TVorbisReader>(std::move(vf), Rate());
  }

private:
  std::shared_ptr<const std::string> bytes_;
};
}  // namespace

std::shared_ptr<TSoundData> snd_decode_ogg(const std::string& path, std::string bytes, std::string& why) {
  if (bytes.size() > static_cast<size_t>(INT32_MAX)) {
    why = "file too large";
    return nullptr;
  }
  const OggParts parts = ogg_count_parts(bytes, kMaxParts);
  if (parts.count > kMaxParts) {
    why = "more than 16 chained parts";
    return nullptr;
  }
  // Sound: libvorbisfile searches damage, and garbage full of capture
  // patterns, again from farther back as it steps back over it to find the
  // last page of a part, at every play: a crafted megabyte takes seconds. A
  // file whose search would cost more than about twice checksumming it is
  // not opened.
  if (parts.tooCostly) {
    why = "damage too costly to search";
    return nullptr;
  }
  // Sound: to find where a part ends, libvorbisfile steps back from its end
  // a page at a time over the pages of other streams after the part's last
  // Vorbis page, reading 64 KiB back at each step, at every play: a megabyte
  // of tiny pages takes seconds. A file whose steps, with its damage, would
  // cost more than about twice checksumming it is not opened.
  if (parts.tailTooCostly) {
    why = "pages of other streams after the audio too costly to search";
    return nullptr;
  }
  if (parts.foreign > kMaxForeignPages) {
    why = "more than 8 pages of other streams";
    return nullptr;
  }
  // Sound: it looks for the last page from the end, so bytes after it (junk
  // appended, a cut page) would cost as much at every play; they are left out.
  bytes.resize(parts.end);
  auto shared = std::make_shared<const std::string>(std::move(bytes));
  TVorbisFile vf(shared);
  if (!vf.Open()) {
    why = "not an Ogg Vorbis stream";
    return nullptr;
  }
  const vorbis_info* info = ov_info(&vf.file, 0);
  if (!info || info->channels < 1 || info->channels > 2 || info->rate < 1 || info->rate > kMaxRate) {
    why = "unsupported Vorbis form";
    return nullptr;
  }
  // Sound: the length is that of the parts that play (see TVorbisReader), not
  // of the whole chain, so that a track's end is timed as it sounds.
  const ogg_int64_t maxFrames = kMaxSeconds * info->rate;
  ogg_int64_t frames = 0;
  for (int i = 0; i < ov_streams(&vf.file) && playsOn(ov_info(&vf.file, i), info->rate); ++i) {
    const ogg_int64_t part = ov_pcm_total(&vf.file, i);
    if (part < 0) {
      why = "length unknown";
      return nullptr;
    }
    if (part > maxFrames - frames) {
      why = "length out of range";
      return nullptr;
    }
    frames += part;
  }
  return std::make_shared<TVorbisSound>(path, static_cast<int32_t>(info->rate), info->channels,
                                        static_cast<int64_t>(frames), shared);
}
