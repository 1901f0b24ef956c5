#pragma once
// The game's exceptions: every error the game raises derives from TException
// and carries a text that ToString returns.

#include <exception>
#include <string>

class TException : public std::exception {
public:
  TException() = default;
  explicit TException(std::string text) : text_(std::move(text)) {}
  virtual std::string ToString() const { return text_; }
  const char* what() const noexcept override { return text_.c_str(); }

protected:
  std::string text_;
};

// A runtime error with a message, e.g. "Stream is not writeable".
class TRuntimeException : public TException {
public:
  explicit TRuntimeException(std::string error) : TException(std::move(error)) {}
  const std::string& error() const { return text_; }
};

// A stream could not deliver the bytes asked for (short read, corrupt data).
class TStreamReadException : public TException {
public:
  TStreamReadException() : TException("Error reading from stream") {}
  explicit TStreamReadException(std::string text) : TException(std::move(text)) {}
};

// A stream could not take the bytes given (short write, read-only stream).
class TStreamWriteException : public TException {
public:
  TStreamWriteException() : TException("Error writing to stream") {}
  explicit TStreamWriteException(std::string text) : TException(std::move(text)) {}
};
