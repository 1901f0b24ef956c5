#pragma once
// The puzzle rules' effects on the running game: its HUD, its location, the
// sounds, the fades, the story and the mouse.

#include "logic/rules/effects.h"

class TGame;

class ScriptEffects : public rules::Effects {
public:
  explicit ScriptEffects(TGame& game) : game_(game) {}

  void playSound(rules::SoundEffect sound) override;
  void showMessage(std::string_view text) override;
  void showMsgBox(int32_t item) override;
  void showTutorial(int32_t page) override;
  void showJournalNew() override;
  void setDialogue(int32_t line) override;
  void setGuiMode(int32_t mode) override;
  void createSpoof(int32_t x, int32_t y) override;
  void makeParticles(int32_t x, int32_t y) override;
  void createExplosion() override;
  void fadeToLocation(int32_t id) override;
  void markMustFind(int32_t index) override;
  void flushMouse() override;
  void releaseHeldItem() override;

private:
  TGame& game_;
};
