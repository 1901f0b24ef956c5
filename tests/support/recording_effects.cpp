/*
 * Turns each effect call into one line of text appended to the public log, so a test can compare
 * the sequence with an expected list. Sound effects are written by name, through a table kept in
 * SoundEffect order. Numbers are written in decimal, with coordinates separated by one space.
 * Message text is copied as given after "caption ". startDialogue records its line and always
 * reports true.
 */
#include "support/recording_effects.h"

#include <array>
#include <string>

namespace {

// The names of the effects, in the order of SoundEffect.
constexpr std::array<const char*, 50> kSoundNames = {
    "soundSteps",
    "soundDoorUnlocked",
    "soundBricks",
    "soundInsertObject",
    "soundCabinetOpen",
    "soundInsertRuby",
    "soundRock",
    "soundWood",
    "soundOpenChest",
    "soundCutPicture",
    "soundUseMatches",
    "soundUseSaw",
    "soundCutGlass",
    "soundBucketWater",
    "soundUseTrowel",
    "soundUseFishingRod",
    "soundOpenFusebox",
    "soundCutWires",
    "soundClickDigit",
    "soundClickMg",
    "soundClickOnButtonMg",
    "soundClickCodex",
    "soundPortal",
    "soundUseBoards",
    "soundUseKeyChest",
    "soundUseNewspaper",
    "soundGears",
    "soundTakeCork",
    "soundUseFuse",
    "soundKnifeOnStone",
    "soundInsert",
    "soundCutCloth",
    "soundOpenGate",
    "soundUseObject",
    "soundExplosion",
    "soundWrong",
    "soundOpenTrapDoor",
    "soundOpenFireplace",
    "soundPiano",
    "soundObjectClicked",
    "soundClick",
    "soundHint",
    "soundGrab",
    "soundTurnPage",
    "soundOpenMap",
    "soundCloseMap",
    "soundOpenJournal",
    "soundInventory",
    "soundAddNote",
    "soundWin",
};

}  // namespace

// The enum's value indexes the table; at() throws std::out_of_range for a value past the 50 names
// instead of reading beyond them.
std::string soundName(rules::SoundEffect sound) { return kSoundNames.at(static_cast<std::size_t>(sound)); }

void RecordingEffects::playSound(rules::SoundEffect sound) { log.push_back("sound " + soundName(sound)); }
void RecordingEffects::showMessage(std::string_view text) { log.push_back("caption " + std::string(text)); }
void RecordingEffects::showMsgBox(int32_t item) { log.push_back("msgBox " + std::to_string(item)); }
void RecordingEffects::showTutorial(int32_t page) { log.push_back("tutorial " + std::to_string(page)); }
void RecordingEffects::showJournalNew() { log.push_back("journalNew"); }
// Returning true tells the rules that a dialogue block began for every line.
bool RecordingEffects::startDialogue(int32_t line) {
  log.push_back("dialogue " + std::to_string(line));
  return true;
}
void RecordingEffects::setGuiMode(int32_t mode) { log.push_back("mode " + std::to_string(mode)); }
// For x 603 and y 190 the line is "spoof 603 190".
void RecordingEffects::createSpoof(int32_t x, int32_t y) {
  log.push_back("spoof " + std::to_string(x) + " " + std::to_string(y));
}
void RecordingEffects::makeParticles(int32_t x, int32_t y) {
  log.push_back("particles " + std::to_string(x) + " " + std::to_string(y));
}
void RecordingEffects::createExplosion() { log.push_back("explosion"); }
void RecordingEffects::fadeToLocation(int32_t id) { log.push_back("fade " + std::to_string(id)); }
void RecordingEffects::markMustFind(int32_t index) { log.push_back("mustFind " + std::to_string(index)); }
void RecordingEffects::flushMouse() { log.push_back("flush"); }
void RecordingEffects::releaseHeldItem() { log.push_back("release"); }
