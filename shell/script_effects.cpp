/*
 * Carries out the puzzle rules' effects by passing each one to TGame's HUD or scene, to the
 * sounds, to the story or to the fade globals. It also keeps the last dialogue started and the
 * last tutorial page shown, so hiddenOverlay can judge by the GUI mode that now stands which of
 * them was covered.
 */
#include "shell/script_effects.h"

#include <string>

#include "frontend/story.h"
#include "hud/gui.h"
#include "logic/rules/rule.h"
#include "platform/input.h"
#include "scene/scene.h"
#include "state/fade.h"
#include "shell/game.h"
#include "state/game_globals.h"
#include "state/game_sounds.h"
#include "shell/globals.h"
#include "state/settings.h"

// The rules pass their own view numbers to setGuiMode, which stores them unchanged, so they must
// equal the HUD's modes.
static_assert(rules::kJournalView == kGuiModeJournal && rules::kMessageBoxView == kGuiModeMessage &&
              rules::kDialogueView == kGuiModeDialog);

// SoundEffect names the effects in the order of kEffectFiles.
void ScriptEffects::playSound(rules::SoundEffect sound) {
  const TSoundFile& effect = kEffectFiles[static_cast<int32_t>(sound)];
  // Each table entry holds a member pointer into TGameSounds; it is applied to the live gSounds
  // and played at the effects volume.
  gSounds->playSoundOnChannel((*gSounds).*effect.field, gSettings->audioVolumeEffects);
}

void ScriptEffects::showMessage(std::string_view text) { game_.myGui->showMessage(std::string(text)); }
void ScriptEffects::showJournalNew() { game_.myGui->showJournalNew(); }
void ScriptEffects::createSpoof(int32_t x, int32_t y) { game_.myGui->createSpoof(x, y); }
void ScriptEffects::makeParticles(int32_t x, int32_t y) { game_.myGui->guiParticle.make(x, y); }

void ScriptEffects::showMsgBox(int32_t item) { game_.myGui->showMsgBox(item); }
void ScriptEffects::showTutorial(int32_t page) {
  tutorial_ = page;
  game_.myGui->showTutorial(page);
}

bool ScriptEffects::startDialogue(int32_t line) {
  // A dialogue the story refuses with 0 is not remembered, so hiddenOverlay never reports it.
  if (gStory->startDialogue(line) == 0) return false;
  dialogue_ = line;
  return true;
}

THiddenOverlay ScriptEffects::hiddenOverlay() const {
  THiddenOverlay hidden;
  if (gGuiMode == kGuiModeMessage) hidden.dialogue = dialogue_;
  if (gGuiMode == kGuiModeDialog) hidden.tutorial = tutorial_;
  return hidden;
}
void ScriptEffects::setGuiMode(int32_t mode) { gGuiMode = mode; }
void ScriptEffects::createExplosion() { game_.myScene->createExplosion(); }

void ScriptEffects::fadeToLocation(int32_t id) {
  gFadeTargetId = id;
  gFadeTargetKind = kFadeToLocation;
  gFadeColor = kFadeBlack;
  // This sets a black cover of location kind; resetTheFadeEffect refuses an id that is no
  // location, and then no fade starts.
  Globals::GetInstance()->resetTheFadeEffect();
}

void ScriptEffects::markMustFind(int32_t index) {
  auto& objects = game_.myScene->ho;
  // An index outside the scene's hidden objects is ignored.
  if (index >= 0 && index < static_cast<int32_t>(objects.size())) objects[index].objectMustBeFound = 1;
}

void ScriptEffects::flushMouse() { inp_flush_mouse(); }
void ScriptEffects::releaseHeldItem() { gHeldItem = -1; }
