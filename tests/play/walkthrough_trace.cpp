/*
 * Builds the walkthrough's golden trace as one growing text. `begin` closes the open section and
 * snapshots the model fields and the audio log's length. `afterFrame` then appends only what
 * differs from the previous frame: new sounds, a caption shown or repeated, a new overlay, a
 * restarted journal notice and the start of a fade. `endSection`, run by the next `begin` or by
 * `finish`, appends the model's field changes since that snapshot, so every section ends with its
 * diff.
 */
#include "walkthrough_trace.h"

#include "frontend/story.h"
#include "hud/gui.h"
#include "logic/game_logic.h"
#include "platform/audio.h"
#include "platform/text.h"
#include "shell/game.h"
#include "state/fade.h"
#include "state/game_globals.h"
#include "support/golden.h"
#include "support/model_fields.h"

namespace {

// Keeps the part after the last slash of either kind, so "sfx\wrong.ogg" and "sfx/wrong.ogg" both
// give "wrong.ogg"; a path without a slash comes back whole.
std::string soundFile(const std::string& path) {
  const size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// What the overlay on screen shows, "" when none.
std::string overlayShown() {
  const TGui& gui = *gGame->myGui;
  if (gGuiMode == kGuiModeMessage && gui.flagMsgType == kMsgItemFound)
    return "msgBox " + txt_from_int(gui.objectFoundIconId);
  if (gGuiMode == kGuiModeMessage && gui.flagMsgType == kMsgTutorial) return "tutorial " + txt_from_int(gui.currentTutorial);
  if (gGuiMode == kGuiModeDialog) {
    return "dialogue " + txt_from_int(gStory->currentDialogID) + " speaker " + txt_from_int(gStory->speakerOnScreen()) +
           " \"" + gStory->lineOnScreen() + "\"";
  }
  return "";
}

}  // namespace

void WalkthroughTrace::event(const std::string& line) { text_ += line + "\n"; }

void WalkthroughTrace::endSection() {
  // Closes a section at most once, so a `finish` after `finish`, or the first `begin`, adds no
  // model lines.
  if (!open_) return;
  for (const std::string& change : modelChanges(model_, modelFields(*gGameLogic))) event(change);
  open_ = false;
}

void WalkthroughTrace::begin(const std::string& section) {
  endSection();
  event(kGoldenSection + section);
  model_ = modelFields(*gGameLogic);
  // Sounds logged before the section opened are not reported in it.
  sounds_ = snd_log().size();
  open_ = true;
}

void WalkthroughTrace::note(const std::string& line) { event(line); }

void WalkthroughTrace::afterFrame() {
  const auto& sounds = snd_log();
  // Only entries added since the last frame are read, and only "cue" and "play" calls count; other
  // audio calls are skipped.
  for (size_t i = sounds_; i < sounds.size(); ++i)
    if (sounds[i].call == "cue" || sounds[i].call == "play") event("sound " + soundFile(sounds[i].path));
  sounds_ = sounds.size();

  const TGui& gui = *gGame->myGui;
  const bool caption = gui.blackLabelActive == 1;
  // Logged when the text differs from the last frame's or its seconds rose since then, so the same
  // text shown anew while it still shows is logged again.
  if (caption && (gui.textToDisplay != caption_ || gui.blackLabelSeconds > captionSeconds_))
    event("caption " + gui.textToDisplay);
  caption_ = caption ? gui.textToDisplay : "";
  captionSeconds_ = caption ? gui.blackLabelSeconds : 0.0f;

  const std::string overlay = overlayShown();
  // Only a change to a different, non-empty overlay is logged; closing it logs nothing.
  if (!overlay.empty() && overlay != overlay_) event(overlay);
  overlay_ = overlay;

  // A notice starts its flash at frame 0, also over one still showing.
  const int32_t journalFrame = gui.flagNewEntryInJournalAnimation == 1 ? gui.newJournalAnimationFrame : -1;
  // A frame number lower than the last one means a restart, as frames 5 then 0 do; a notice
  // appearing from none counts too.
  if (journalFrame >= 0 && (journalFrame_ < 0 || journalFrame < journalFrame_)) event("journalNew");
  journalFrame_ = journalFrame;

  const bool fading = gFadeState != kFadeNone;
  // Only the frame where a fade starts is logged, not each frame it runs.
  if (fading && !fading_) event("fade " + fadeTargetText() + " colour " + txt_from_int(gFadeColor));
  fading_ = fading;
}

std::string WalkthroughTrace::finish() {
  endSection();
  return text_;
}
