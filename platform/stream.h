#pragma once
// Byte streams, the stream-factory chain, and plain file streams.
//
// A stream address is "protocol::path" or a plain file path. io_open_stream
// splits it at its first "::", lower-cases the protocol (ASCII) and offers
// (address, protocol, path, readable, writeable) to each factory, the most
// recently created first, until one answers. When none answers, an address
// without "::" (or with the protocol "file") opens as a plain file; any other
// protocol gives no stream.
//
// Streams are shared objects: `Stream` is a counted reference and nullptr is
// "no stream". Every io_* call taking a Stream accepts nullptr and then does
// nothing (returns 0 / empty text).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class TStream {
public:
  virtual ~TStream() = default;

  // Current position in bytes from the start.
  virtual int32_t Pos() = 0;
  // Total size in bytes.
  virtual int32_t Size() = 0;
  // Moves to `position`; returns the new position.
  virtual int32_t Seek(int32_t position) = 0;
  virtual void Flush() = 0;
  // Releases what the stream holds; a second Close does nothing.
  virtual void Close() = 0;
  // Reads up to `count` bytes; returns the number delivered (0 at the end).
  virtual int32_t Read(void* buffer, int32_t count) = 0;
  // Writes up to `count` bytes; returns the number taken.
  virtual int32_t Write(const void* buffer, int32_t count) = 0;

  // 1 when Pos() equals Size().
  bool Eof();
  // Exactly `count` bytes or TStreamReadException.
  void ReadBytes(void* buffer, int32_t count);
  // Reads and drops `count` bytes (TStreamReadException when short).
  void SkipBytes(int32_t count);
  // Exactly `count` bytes or TStreamWriteException.
  void WriteBytes(const void* buffer, int32_t count);
  // Bytes up to the next LF (or the end), each byte one Latin-1 character,
  // every CR dropped; returned as UTF-8.
  std::string ReadLine();
  // `count` bytes (fewer at the end), each one Latin-1 character, as UTF-8.
  std::string ReadString(int32_t count);
};

using Stream = std::shared_ptr<TStream>;

// A link of the factory chain. Constructing one links it at the head of the
// chain, so it is asked before every factory made earlier; the chain lives for
// the process. Game code creates its factories once, at start-up.
class TStreamFactory {
public:
  TStreamFactory();
  virtual ~TStreamFactory() = default;
  TStreamFactory(const TStreamFactory&) = delete;
  TStreamFactory& operator=(const TStreamFactory&) = delete;

  // A stream for the address, or nullptr to let the next factory answer.
  virtual Stream CreateStream(const std::string& address, const std::string& protocol, const std::string& path,
                              int readable, int writeable) = 0;

  TStreamFactory* _succ = nullptr;  // the factory asked next
};

// Opens an address through the factory chain (see the top of this file).
// For a plain file: readable only opens it for reading; writeable only
// creates or empties it; both open an existing file for update without
// emptying it (nullptr when it does not exist).
Stream io_open_stream(const std::string& address, int readable, int writeable);
Stream io_read_stream(const std::string& address);   // readable only
Stream io_write_stream(const std::string& address);  // writeable only, created or emptied
// A thread that reads in the background holds the streams from
// io_streams_background_begin() to io_streams_background_end() (calls on that
// thread): io_open_stream on any other thread waits for the end, so that the
// factories and what they keep (the archives' directories) serve one thread
// at a time.
void io_streams_background_begin();
void io_streams_background_end();

// Plain files, with the path rules of platform/files.h; nullptr when the file
// cannot be opened or is no regular file (a folder, a FIFO, a device: never
// waited for). Plain file streams are binary; writes go straight to the
// file, a stream opened only for reading reads ahead in 16 KB blocks. Size()
// is the file's current size (for a stream opened only for reading: its size
// when opened); Seek() stays within 0 .. Size(); a read at the end delivers
// 0; Write() on a stream opened only for reading takes nothing (returns 0).
Stream io_read_file(const std::string& path);
Stream io_write_file(const std::string& path);  // created or emptied

void io_close_stream(const Stream& stream);
int32_t io_seek_stream(const Stream& stream, int32_t position);
// Writes the text one byte per character (Latin-1) followed by CR LF.
void io_write_line(const Stream& stream, std::string_view text);

// A read-only stream over bytes held in memory (tests, decoded data): Seek()
// stays within 0 .. Size(), Write() takes nothing, Close() keeps the bytes.
Stream io_memory_stream(std::string bytes);
// The same over bytes shared with their other readers.
Stream io_memory_stream(std::shared_ptr<const std::string> bytes);
