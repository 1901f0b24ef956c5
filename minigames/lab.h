#pragma once
// Minigame 13, the laboratory: three glasses of primary colours, three for
// the mixed colours, and a jar. The three chemicals and the acid recipe
// (items 90 to 93) must be used on it first; then two primary colours poured
// into the jar mix, a second later, into their mixed colour; with all three
// made, green, magenta and orange poured in that order make the acid, and a
// press on it finishes the game. What outlives the object (the items used,
// the acid) is kept in the model.

#include <cstdint>
#include <string>
#include <vector>

#include "minigames/minigame.h"
#include "platform/image.h"

inline constexpr int32_t kLabGlasses = 6;
inline constexpr int32_t kLabJarPictures = 10;
inline constexpr int32_t kNoGlass = -1;

// The acid sequence (statusBorcan3).
inline constexpr int32_t kAcidNotReady = 0;
inline constexpr int32_t kAcidReady = 5;
inline constexpr int32_t kAcidGreenPoured = 6;
inline constexpr int32_t kAcidMagentaPoured = 7;
inline constexpr int32_t kAcidAllPoured = 8;

// The jar's pour records: a colour name, or this while there is none.
inline constexpr const char* kJarEmpty = "null";

// One glass: its rectangle (hit area and picture position), its colour.
class TPahar {
public:
  int32_t posX = 0;
  int32_t posY = 0;
  int32_t width = 0;
  int32_t height = 0;
  std::string color;
  int32_t isFill = 0;  // 1 while the glass holds its colour
  int32_t init(int32_t x, int32_t y, int32_t w, int32_t h, const std::string& colour);
};

class TMiniGameLab {
public:
  static constexpr int32_t kId = kMinigameLab;

  // The glasses as the model has them (primaries used, all six once the acid
  // is made), nothing selected, the jar empty, no reaction.
  int32_t reset();
  // Always 0: the laboratory takes its items out of the inventory itself.
  int32_t checkHand();
  int32_t init();
  int32_t loadGraphics();
  int32_t unloadGraphics();
  // Order E taking four items one per press; then glasses picked and poured
  // into the jar, or the finished acid pressed.
  int32_t checkInput(int32_t x, int32_t y, int32_t heldItem);
  // Judges a reaction more than 1000 ms after it started.
  int32_t update(float t);
  int32_t render();
  // The carried glass at the mouse, then the back arrow.
  int32_t renderCursor();

  Image imageBackground;
  Image imageInstructions;          // the recipe sheet
  std::vector<Image> imagePahar;    // the jar's layers
  std::vector<Image> imagePahar2;   // the filled glasses
  std::vector<Image> imageIcon;     // the glasses as carried
  Image imageAcid;
  int32_t isPlayable = 0;           // all four items used
  int32_t cele3Facute = 0;          // all three mixed colours made
  std::vector<TPahar> pahar;
  int32_t paharSelectat = 0;        // the glass picked up, -1 none
  std::string statusBorcan1;        // colour of the first pour, "null" none
  std::string statusBorcan2;        // colour of the second pour
  int32_t statusBorcan3 = 0;        // the acid sequence
  int32_t isMakingReaction = 0;
  float timeLastCheck = 0;          // ms when the reaction started
  int32_t isFinished = 0;
  int32_t isAbandon = 0;
  int32_t mouseOverAbandon = 0;
  Image imageBack;
  Image imageHelp;
  int32_t showHelp = 0;
};

static_assert(Minigame<TMiniGameLab>);
