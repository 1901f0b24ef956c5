#pragma once
// Picture decoders. Each reads one picture from a source and fills `out` with
// straight-alpha 0xAARRGGBB pixels; false when the data is broken, larger than
// kMaxImageSide in a direction, or the source fails. They never throw and
// never end the process.

#include <cstdint>
#include <string>
#include <vector>

class TStream;

struct DecodedPicture {
  int32_t width = 0;
  int32_t height = 0;
  bool hasAlpha = false;  // the file had its own alpha (or transparency)
  std::vector<uint32_t> pixels;
};

// Bytes of a stream, after a prefix that was read from it already. A stream
// error (TStreamReadException or a result out of range) is reported as -1.
class PictureSource {
public:
  PictureSource(TStream& stream, std::string prefix) : stream_(stream), prefix_(std::move(prefix)) {}
  // Up to `count` bytes; 0 at the end, -1 on a stream error.
  int32_t read(void* buffer, int32_t count) noexcept;

private:
  TStream& stream_;
  std::string prefix_;
  size_t used_ = 0;
};

bool decode_png(PictureSource& source, DecodedPicture& out);
bool decode_jpeg(PictureSource& source, DecodedPicture& out);
bool decode_bmp(PictureSource& source, DecodedPicture& out);

// Finds the format by the first bytes of the stream and decodes the picture.
bool decode_picture(TStream& stream, DecodedPicture& out);

// A picture file read whole, to be decoded later on any thread: the bytes
// the stream gave, and whether it then failed instead of ending.
struct ReadPicture {
  bool opened = false;  // the address opened as a stream
  std::string bytes;
  bool failedAtEnd = false;
  bool tooLarge = false;  // more than kMaxImageFileBytes: nothing kept, nothing to decode
  // The stream raised a read error on opening or while read: the file is
  // there but damaged (platform/damaged_reads.h).
  bool damaged = false;
};
// Reads the stream at `address` to its end or its first error; never throws.
// A stream whose size, or whose bytes, pass kMaxImageFileBytes is not read on.
ReadPicture read_picture(const std::string& address);
// decode_picture over what read_picture kept: the decoder sees the same
// bytes, and the same error after them, as it would from the stream itself.
bool decode_read_picture(const ReadPicture& read, DecodedPicture& out);
