#pragma once
// The rules' effect interface as a text log, one line per call, for rule
// tests that compare what happened with an expected list:
//   "sound soundGrab", "caption Da fehlt etwas.", "msgBox 12", "tutorial 7",
//   "journalNew", "dialogue 16", "mode 4", "spoof 603 190", "particles 700 315",
//   "explosion", "fade 5", "mustFind 28", "flush", "release".

#include <string>
#include <vector>

#include "logic/rules/effects.h"

class RecordingEffects : public rules::Effects {
public:
  void playSound(rules::SoundEffect sound) override;
  void showMessage(std::string_view text) override;
  void showMsgBox(int32_t item) override;
  void showTutorial(int32_t page) override;
  void showJournalNew() override;
  bool startDialogue(int32_t line) override;  // every line begins a block
  void setGuiMode(int32_t mode) override;
  void createSpoof(int32_t x, int32_t y) override;
  void makeParticles(int32_t x, int32_t y) override;
  void createExplosion() override;
  void fadeToLocation(int32_t id) override;
  void markMustFind(int32_t index) override;
  void flushMouse() override;
  void releaseHeldItem() override;

  std::vector<std::string> log;
};

// "soundGrab" for SoundEffect::soundGrab.
std::string soundName(rules::SoundEffect sound);
