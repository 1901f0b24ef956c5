#pragma once
// The game program run as a process of its own on a per-user base folder,
// under SDL's dummy drivers, with its standard output dropped and its
// standard error kept.

#include <sys/types.h>

#include <string>
#include <vector>

#include "support/temp_dir.h"

class GameProcess {
public:
  // Starts `program` with XDG_DATA_HOME set to `userBase`, without the
  // variables named in `unset` (SDL_VIDEODRIVER too: its own drivers then).
  GameProcess(const std::string& program, const std::string& userBase, const std::vector<std::string>& unset = {});
  // Kills the process if it still runs.
  ~GameProcess();
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  // Waits until the process ends, at most `seconds`; false when it still
  // runs then.
  bool waitForEnd(int seconds);
  // Ends it with SIGKILL and waits for it.
  void kill();
  // Its exit status once it has ended by itself; -1 before, or when a signal
  // ended it.
  int status() const { return status_; }
  // What it wrote on standard error so far.
  std::string standardError() const;

private:
  TempDir dir_;  // holds the standard-error file
  pid_t pid_ = -1;
  int status_ = -1;
};
