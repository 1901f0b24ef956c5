#pragma once
// The current player profile.

#include <string>

class TProfile {
public:
  // Makes `name` the current player (a new profile).
  void createNewProfile(const std::string& name) { playerName = name; }

  std::string playerName;  // empty until a profile is chosen
};
