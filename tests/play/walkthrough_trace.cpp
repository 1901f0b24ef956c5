#include "walkthrough_trace.h"

#include <map>

#include "frontend/story.h"
#include "hud/gui.h"
#include "logic/game_logic.h"
#include "persist/persist_class.h"
#include "platform/audio.h"
#include "platform/text.h"
#include "shell/game.h"
#include "state/fade.h"
#include "state/game_globals.h"
#include "support/golden.h"

namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

void addFields(const std::string& prefix, const TObject& object, Fields& out);

void addArray(const std::string& name, TArrayView& view, Fields& out) {
  const bool objects = view.elementType().kind == TTypeKind::Object;
  for (size_t i = 0; i < view.count(); ++i) {
    const std::string element = name + "[" + txt_from_int(static_cast<int32_t>(i)) + "]";
    if (!objects) {
      const std::string value = view.text(i);
      out.emplace_back(element, view.elementType().kind == TTypeKind::String ? "\"" + value + "\"" : value);
    } else if (const TObject* o = view.object(i)) {
      addFields(element + ".", *o, out);
    } else {
      out.emplace_back(element, "null");
    }
  }
}

void addFields(const std::string& prefix, const TObject& object, Fields& out) {
  for (const TFieldInfo& field : object.classInfo().fields()) {
    const std::string name = prefix + field.name;
    if (field.array) {
      // The views take a writable object; they only read here.
      addArray(name, *field.array(const_cast<TObject&>(object)), out);
    } else if (field.getObject) {
      const TObject* o = field.getObject(object);
      if (o) addFields(name + ".", *o, out);
      else out.emplace_back(name, "null");
    } else {
      const std::string value = field.getText(object);
      out.emplace_back(name, field.type->kind == TTypeKind::String ? "\"" + value + "\"" : value);
    }
  }
}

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

Fields modelFields(const TGameLogic& model) {
  Fields fields;
  addFields("", model, fields);
  return fields;
}

std::vector<std::string> modelChanges(const Fields& before, const Fields& after) {
  std::map<std::string, const std::string*> old;
  for (const auto& [name, value] : before) old[name] = &value;
  std::vector<std::string> lines;
  for (const auto& [name, value] : after) {
    const auto it = old.find(name);
    if (it == old.end()) {
      lines.push_back(name + " (none) -> " + value);
      continue;
    }
    if (*it->second != value) lines.push_back(name + " " + *it->second + " -> " + value);
    old.erase(it);
  }
  for (const auto& [name, value] : before)
    if (old.count(name)) lines.push_back(name + " " + value + " -> (none)");
  return lines;
}

void WalkthroughTrace::event(const std::string& line) { text_ += line + "\n"; }

void WalkthroughTrace::endSection() {
  if (!open_) return;
  for (const std::string& change : modelChanges(model_, modelFields(*gGameLogic))) event(change);
  open_ = false;
}

void WalkthroughTrace::begin(const std::string& section) {
  endSection();
  event(kGoldenSection + section);
  model_ = modelFields(*gGameLogic);
  sounds_ = snd_log().size();
  open_ = true;
}

void WalkthroughTrace::note(const std::string& line) { event(line); }

void WalkthroughTrace::afterFrame() {
  const auto& sounds = snd_log();
  for (size_t i = sounds_; i < sounds.size(); ++i)
    if (sounds[i].call == "cue" || sounds[i].call == "play") event("sound " + soundFile(sounds[i].path));
  sounds_ = sounds.size();

  const TGui& gui = *gGame->myGui;
  const bool caption = gui.blackLabelActive == 1;
  if (caption && (gui.textToDisplay != caption_ || gui.blackLabelSeconds > captionSeconds_))
    event("caption " + gui.textToDisplay);
  caption_ = caption ? gui.textToDisplay : "";
  captionSeconds_ = caption ? gui.blackLabelSeconds : 0.0f;

  const std::string overlay = overlayShown();
  if (!overlay.empty() && overlay != overlay_) event(overlay);
  overlay_ = overlay;

  // A notice starts its flash at frame 0, also over one still showing.
  const int32_t journalFrame = gui.flagNewEntryInJournalAnimation == 1 ? gui.newJournalAnimationFrame : -1;
  if (journalFrame >= 0 && (journalFrame_ < 0 || journalFrame < journalFrame_)) event("journalNew");
  journalFrame_ = journalFrame;

  const bool fading = gFadeState != kFadeNone;
  if (fading && !fading_) event("fade " + fadeTargetText() + " colour " + txt_from_int(gFadeColor));
  fading_ = fading;
}

std::string WalkthroughTrace::finish() {
  endSection();
  return text_;
}
