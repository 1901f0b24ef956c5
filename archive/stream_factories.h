#pragma once
// The archive's stream protocols: "zip::archive//entry" and "zip?::archive//entry"
// for entries of zip archives, and "buf::address" for a buffered read stream.

#include "platform/stream.h"

// "zip" and "zip?", for reading only: the path is split at its first "//"
// into the archive (a plain file path) and the entry. The entry comes
// wrapped in a 4096-byte buffered stream. A missing archive gives nullptr;
// a missing entry gives nullptr for "zip" and, for "zip?", the entry path
// opened as an address of its own. An entry that is there but does not open
// raises TZipStreamReadException "Zip file error", as reading a damaged
// entry does.
class TZipStreamFactory final : public TStreamFactory {
public:
  Stream CreateStream(const std::string& address, const std::string& protocol, const std::string& path, int readable,
                      int writeable) override;
};

// "buf", for reading only: the path opened with io_read_stream and wrapped
// in a 4096-byte buffered stream.
class TBufferedStreamFactory final : public TStreamFactory {
public:
  Stream CreateStream(const std::string& address, const std::string& protocol, const std::string& path, int readable,
                      int writeable) override;
};

// Creates the two factories once, the buffered one first, so that the zip
// factory is asked before it. Later calls do nothing.
void archive_init();
