// The buffered stream, driven by a script of reads and seeks over a source
// whose inner stream may read short; every read is compared with the source.
//
// Input: a byte n, then n steps of three bytes, then the source bytes.

#include <algorithm>
#include <cstring>
#include <vector>

#include "archive/buffered_stream.h"
#include "fuzz_support.h"
#include "fuzz_target.h"

namespace {

// A source that delivers fewer bytes than asked whenever the script says so.
class ShortReadingStream final : public TStream {
public:
  ShortReadingStream(std::string bytes, std::vector<uint8_t> shorts) : bytes_(std::move(bytes)), shorts_(std::move(shorts)) {}
  int32_t Pos() override { return at_; }
  int32_t Size() override { return static_cast<int32_t>(bytes_.size()); }
  int32_t Seek(int32_t position) override { return at_ = std::clamp(position, 0, Size()); }
  void Flush() override {}
  void Close() override {}
  int32_t Read(void* buffer, int32_t count) override {
    int32_t n = std::clamp(Size() - at_, 0, std::max(count, 0));
    const uint8_t cut = shorts_.empty() ? 0 : shorts_[reads_++ % shorts_.size()];
    if (cut != 0 && n > 1) n = 1 + (n - 1) * cut / 256;
    std::memcpy(buffer, bytes_.data() + at_, static_cast<size_t>(n));
    at_ += n;
    return n;
  }
  int32_t Write(const void*, int32_t) override { return 0; }

private:
  std::string bytes_;
  std::vector<uint8_t> shorts_;
  size_t reads_ = 0;
  int32_t at_ = 0;
};

}  // namespace

FUZZ_TARGET(buffered_stream) {
  FuzzInput in(data, size);
  const int steps = in.byte() % 64;
  struct Step {
    uint8_t kind;
    uint16_t value;
  };
  std::vector<Step> script;
  std::vector<uint8_t> shorts;
  for (int i = 0; i < steps; ++i) {
    const uint8_t kind = in.byte();
    script.push_back({kind, in.u16()});
    shorts.push_back(kind & 0x80 ? static_cast<uint8_t>(kind << 1) : 0);
  }
  const std::string source = in.rest();
  const int32_t total = static_cast<int32_t>(source.size());
  const Stream s = NewBufferedStream(std::make_shared<ShortReadingStream>(source, shorts), 1024 + (steps & 3) * 1024);
  int32_t pos = 0;
  std::vector<char> buffer;
  for (const Step& step : script) {
    switch (step.kind % 3) {
      case 0:
        pos = static_cast<int32_t>(step.value % (total + 100 + 1));
        fuzz_check(s->Seek(pos) == pos, "seek lands where asked");
        continue;
      case 1: buffer.resize(step.value % 9000); break;
      default: buffer.resize(step.value % 64); break;
    }
    const int32_t want = static_cast<int32_t>(buffer.size());
    const int32_t got = s->Read(buffer.data(), want);
    fuzz_check(got >= 0 && got <= want && got <= std::max(0, total - pos), "read stays inside the source");
    if (want > 0 && pos < total) fuzz_check(got > 0, "a read inside the source delivers bytes");
    fuzz_check(source.compare(static_cast<size_t>(std::min(pos, total)), static_cast<size_t>(got), buffer.data(),
                              static_cast<size_t>(got)) == 0,
               "bytes equal the source");
    pos += got;
    fuzz_check(s->Pos() == pos, "position after a read");
  }
  return 0;
}
