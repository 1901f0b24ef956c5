#pragma once
// The puzzle rules' effects on the running game: its HUD, its location, the
// sounds, the fades, the story and the mouse.

#include "frontend/story.h"
#include "logic/rules/effects.h"

class TGame;

// An overlay that a later one opened by the same rules covered at once.
struct THiddenOverlay {
  int32_t dialogue = TStory::kNoDialogue;  // a dialogue block under an item message box
  int32_t tutorial = -1;  // a tutorial page under a dialogue line
};

class ScriptEffects : public rules::Effects {
public:
  explicit ScriptEffects(TGame& game) : game_(game) {}

  void playSound(rules::SoundEffect sound) override;
  void showMessage(std::string_view text) override;
  void showMsgBox(int32_t item) override;
  void showTutorial(int32_t page) override;
  void showJournalNew() override;
  bool startDialogue(int32_t line) override;
  void setGuiMode(int32_t mode) override;
  void createSpoof(int32_t x, int32_t y) override;
  void makeParticles(int32_t x, int32_t y) override;
  void createExplosion() override;
  void fadeToLocation(int32_t id) override;
  void markMustFind(int32_t index) override;
  void flushMouse() override;
  void releaseHeldItem() override;

  // What the rules opened and then covered at once: a dialogue started
  // before a message box that stands, or a tutorial page shown before a
  // dialogue that stands.
  THiddenOverlay hiddenOverlay() const;

private:
  TGame& game_;
  int32_t dialogue_ = TStory::kNoDialogue;  // the last dialogue started
  int32_t tutorial_ = -1;  // the last tutorial page shown
};
