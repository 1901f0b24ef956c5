#pragma once
// What the rules do outside the model: the HUD, the scene, the sounds, the
// fades, the story and the input. The shell implements it over the running
// game (shell/script_effects.cpp); tests record the calls.
//
// Coordinates are screen pixels: the rules have already subtracted
// gScreenOffsetX from their layout points.

#include <cstdint>
#include <string_view>

#include "logic/rules/sound_effects.h"

namespace rules {

class Effects {
public:
  virtual ~Effects() = default;

  // The effect on the effects channel at the effects volume.
  virtual void playSound(SoundEffect sound) = 0;
  // The text in the caption bar for 3 seconds.
  virtual void showMessage(std::string_view text) = 0;
  // The message box of inventory item `item` (the mode is set apart).
  virtual void showMsgBox(int32_t item) = 0;
  // Tutorial page `page` in the message box; sets gGuiMode 4 itself.
  virtual void showTutorial(int32_t page) = 0;
  // The new-journal-entry animation and its sound.
  virtual void showJournalNew() = 0;
  // gStory.currentDialogID := line when that line begins a dialogue block;
  // false, and nothing changed, for any other line. The mode is set apart.
  virtual bool startDialogue(int32_t line) = 0;
  // gGuiMode := mode.
  virtual void setGuiMode(int32_t mode) = 0;
  // The smoke puff at screen point (x, y).
  virtual void createSpoof(int32_t x, int32_t y) = 0;
  // The particle trail from screen point (x, y) to the journal button.
  virtual void makeParticles(int32_t x, int32_t y) = 0;
  // The explosion of the current location.
  virtual void createExplosion() = 0;
  // A black fade to location `id`.
  virtual void fadeToLocation(int32_t id) = 0;
  // Hidden object number `index` of the level just read must be found on
  // this visit. An index the level does not have marks nothing.
  virtual void markMustFind(int32_t index) = 0;
  // inp_flush_mouse: the press is consumed.
  virtual void flushMouse() = 0;
  // gHeldItem := -1: the held item goes back to its inventory slot.
  virtual void releaseHeldItem() = 0;
};

}  // namespace rules
