#pragma once
// Minigame 11, the memory pairs: 28 face-down rune cards in four rows of
// seven. Four places stay empty until the missing runes (item 83) are laid
// in; then two cards turn up at a time, and a second later an equal pair
// leaves the board and any other pair turns down again. Solved when all 28
// cards are gone.

#include <cstdint>
#include <vector>

#include "minigames/seasons.h"
#include "minigames/minigame.h"
#include "platform/image.h"

inline constexpr int32_t kMatchPlaces = 28;
inline constexpr int32_t kMatchFaces = 8;
inline constexpr int32_t kNoCard = -1;

class TMiniGameMatch2 {
public:
  static constexpr int32_t kId = kMinigameMatch;

  // A new deal from the game's random generator, nothing turned up; a pair
  // waiting to be judged keeps waiting.
  int32_t reset();
  // isRune: 1 once the runes have been laid in.
  int32_t checkHand();
  int32_t init();
  int32_t loadGraphics();
  int32_t unloadGraphics();
  // Order E with item 83; turns up a card while no pair waits, then the back
  // area leaves whatever the hand held.
  int32_t checkInput(int32_t x, int32_t y, int32_t heldItem);
  // Judges a waiting pair more than 1000 ms after the second pick; sets
  // isFinished in every call (1 once every card is gone).
  int32_t update(float t);
  int32_t render();
  int32_t renderCursor();

  Image imageBackground;
  std::vector<Image> imageRune;  // the faces, index = face value
  Image imageRuneBack;
  std::vector<TSlot> slot;    // the 28 places
  std::vector<int32_t> rune;  // face value per place, -1 once removed
  int32_t runeSelected1 = 0;  // places turned up, -1 none
  int32_t runeSelected2 = 0;
  int32_t isRune = 0;
  int32_t slotWidth = 0;
  int32_t slotHeight = 0;
  int32_t timePause = 0;    // 1 while a turned-up pair waits
  float timeLastCheck = 0;  // ms of the second pick
  int32_t isFinished = 0;
  int32_t isAbandon = 0;
  int32_t mouseOverAbandon = 0;
  Image imageBack;
  Image imageHelp;
  int32_t showHelp = 0;
};

static_assert(Minigame<TMiniGameMatch2>);
