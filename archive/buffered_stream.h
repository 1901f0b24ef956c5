#pragma once
// A read-only stream that keeps a window of another stream's bytes in
// memory, so that small reads and short seeks become copies.

#include "platform/stream.h"

#include <cstdint>
#include <vector>

class TBufferedStream final : public TStream {
public:
  TBufferedStream(Stream inner, int32_t length);

  int32_t Pos() override;
  int32_t Size() override;
  // Moves the window when the target lies outside it, keeping bias1 bytes
  // before a backward target and bias2 before a forward one. A negative
  // target raises TStreamReadException "Invalid seek position".
  int32_t Seek(int32_t position) override;
  void Flush() override;
  void Close() override;
  // Reads of L bytes or more go straight to the inner stream; smaller ones
  // through the window. Errors of the inner stream pass through.
  int32_t Read(void* buffer, int32_t count) override;
  // Raises TRuntimeException "Stream is not writeable".
  int32_t Write(const void* buffer, int32_t count) override;

  Stream innerStream;
  int32_t pos_ = 0;
  int32_t start_ = 0;
  int32_t end_ = 0;
  std::vector<uint8_t> buf;
  uint8_t* bufPtr = nullptr;
  int32_t bias1 = 0;
  int32_t bias2 = 0;

private:
  // Where the inner stream stands: mostly end_, but a short refill leaves it
  // before pos_.
  int32_t innerAt_ = 0;
  int32_t InnerRead_(void* destination, int32_t count);
  bool InnerAtPos_();
  void Refill_(int32_t from);
};

// `source` wrapped with a window of at least 1024 bytes; a stream that is
// already buffered comes back unchanged; nullptr for a null source.
Stream CreateBufferedStream(const Stream& source, int32_t length);
// The address opened with io_read_stream, then wrapped; nullptr when it cannot be opened.
Stream CreateBufferedStream(const std::string& address, int32_t length);
// A new buffered stream over `stream` (L = the larger of length and 1024).
Stream NewBufferedStream(const Stream& stream, int32_t length);
