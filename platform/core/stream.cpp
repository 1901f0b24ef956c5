// TStream helpers, the factory chain and the io_* stream calls.
#include "platform/stream.h"

#include "platform/core/file_stream.h"
#include "platform/exceptions.h"
#include "platform/text.h"

#include <mutex>
#include <vector>

namespace {
TStreamFactory*& chainHead() {
  static TStreamFactory* head = nullptr;
  return head;
}

// Held by a background reader for its whole run, and for each open.
std::recursive_mutex& streamsLock() {
  // Recursive, so the thread holding it for a background run can still open streams through
  // io_open_stream.
  static std::recursive_mutex lock;
  return lock;
}
}  // namespace

bool TStream::Eof() { return Pos() == Size(); }

void TStream::ReadBytes(void* buffer, int32_t count) {
  auto* out = static_cast<char*>(buffer);
  while (count > 0) {
    const int32_t n = Read(out, count);
    // Short reads are continued. A read that gives nothing, fails or claims more than asked throws
    // rather than looping forever.
    if (n <= 0 || n > count) throw TStreamReadException();
    out += n;
    count -= n;
  }
}

void TStream::SkipBytes(int32_t count) {
  char scratch[1024];
  while (count > 0) {
    // Works in chunks of at most 1024 bytes: 2500 is skipped as 1024, 1024 and 452. A stream that
    // ends early throws through ReadBytes.
    const int32_t want = count < static_cast<int32_t>(sizeof scratch) ? count : static_cast<int32_t>(sizeof scratch);
    ReadBytes(scratch, want);
    count -= want;
  }
}

void TStream::WriteBytes(const void* buffer, int32_t count) {
  const auto* in = static_cast<const char*>(buffer);
  while (count > 0) {
    const int32_t n = Write(in, count);
    if (n <= 0 || n > count) throw TStreamWriteException();
    in += n;
    count -= n;
  }
}

std::string TStream::ReadLine() {
  std::string bytes;
  char c = 0;
  // Stops at LF or at the end of the stream. CR is dropped anywhere in the line, so CRLF and LF
  // endings read alike.
  while (Read(&c, 1) == 1) {
    if (c == '\n') break;
    if (c != '\r') bytes.push_back(c);
  }
  return txt_from_latin1(bytes);
}

std::string TStream::ReadString(int32_t count) {
  std::string bytes;
  while (count > 0) {
    char chunk[4096];
    const int32_t want = count < static_cast<int32_t>(sizeof chunk) ? count : static_cast<int32_t>(sizeof chunk);
    const int32_t n = Read(chunk, want);
    // Unlike ReadBytes, a failed or empty read ends the string early without throwing, so the
    // result may hold fewer than count bytes.
    if (n <= 0 || n > want) break;
    bytes.append(chunk, static_cast<size_t>(n));
    count -= n;
  }
  return txt_from_latin1(bytes);
}

// Each new factory pushes itself onto the front of the list, so the one built last is asked first.
TStreamFactory::TStreamFactory() : _succ(chainHead()) { chainHead() = this; }

void io_streams_background_begin() { streamsLock().lock(); }
void io_streams_background_end() { streamsLock().unlock(); }

Stream io_open_stream(const std::string& address, int readable, int writeable) {
  const std::lock_guard<std::recursive_mutex> guard(streamsLock());
  const size_t sep = address.find("::");
  const bool hasProtocol = sep != std::string::npos;
  const std::string protocol = hasProtocol ? txt_lower_ascii(address.substr(0, sep)) : std::string();
  const std::string path = hasProtocol ? address.substr(sep + 2) : address;
  // "Data::x" gives the protocol "data" and the path "x". Each factory gets the whole address and
  // both parts, and the first stream it returns wins.
  for (TStreamFactory* f = chainHead(); f; f = f->_succ) {
    if (Stream s = f->CreateStream(address, protocol, path, readable, writeable)) return s;
  }
  // Only an address without a protocol, or with "file", falls back to a plain file.
  if (hasProtocol && protocol != "file") return nullptr;
  // Reading and writing at once opens an existing file for update, unemptied.
  const bool createOrEmpty = writeable && !readable;
  return open_plain_file(path, readable != 0, writeable != 0, createOrEmpty);
}

Stream io_read_stream(const std::string& address) { return io_open_stream(address, 1, 0); }
Stream io_write_stream(const std::string& address) { return io_open_stream(address, 0, 1); }

Stream io_read_file(const std::string& path) { return open_plain_file(path, true, false, false); }
Stream io_write_file(const std::string& path) { return open_plain_file(path, false, true, true); }

void io_close_stream(const Stream& stream) {
  if (stream) stream->Close();
}

// A null stream gives 0 instead of seeking.
int32_t io_seek_stream(const Stream& stream, int32_t position) { return stream ? stream->Seek(position) : 0; }

void io_write_line(const Stream& stream, std::string_view text) {
  if (!stream) return;
  std::string bytes = txt_to_latin1(text);
  // Lines are written as Latin-1 with a CRLF ending, and ReadLine drops both CR and LF.
  bytes += "\r\n";
  stream->WriteBytes(bytes.data(), static_cast<int32_t>(bytes.size()));
}
