#pragma once
// The walkthrough as a golden trace. Each section (the start, a hint row, the
// save, the ending) holds, one line an event in the order they happened,
// what a player saw and heard after each frame, then what changed in the
// model over the section, field by field in field order:
//   == row 12 (I) in location 5
//   sound wrong.ogg
//   caption Das geht nicht.
//   msgBox 14
//   tutorial 3
//   dialogue 16 speaker 2 "Wo bin ich?"
//   journalNew
//   fade location 7 colour 0
//   bot row 12 (I) done: in location 5 with item 14
//   logicHotspot[12].isActive 1 -> 0
// Sounds are the effect and music files started, without their folder.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class WalkthroughTrace {
public:
  // Ends the open section (its model changes) and opens the next.
  void begin(const std::string& section);
  // What the frame just run shows and plays that the one before did not.
  void afterFrame();
  // A line of the player's own (what the bot did).
  void note(const std::string& line);
  // Ends the open section; the whole trace.
  std::string finish();

private:
  void endSection();
  void event(const std::string& line);

  std::string text_;
  bool open_ = false;
  std::vector<std::pair<std::string, std::string>> model_;  // at the start of the section
  size_t sounds_ = 0;  // audio log entries seen
  // What the last frame showed.
  std::string caption_;
  float captionSeconds_ = 0.0f;
  std::string overlay_;
  int32_t journalFrame_ = -1;  // of the journal notice's flash, -1 none
  bool fading_ = false;
};
