#pragma once
// Minigame 7, the codex: a code book with a ruler. Once the capsule (item 36)
// is set in, a vertical slider moves the ruler, a horizontal slider moves a
// marker along it and one of three cards is chosen; each of five settings
// strikes a coded phrase through and shows its message. Solved when all five
// are done.

#include <cstdint>
#include <vector>

#include "minigames/minigame.h"
#include "platform/image.h"

inline constexpr int32_t kCodexPhrases = 5;
inline constexpr int32_t kCodexCards = 3;

class TMiniGameCodex {
public:
  static constexpr int32_t kId = kMinigameCodex;

  // Both sliders on step 1, card 1, no phrase done; the capsule stays.
  int32_t reset();
  // isCapsule: 1 once the capsule has been set in.
  int32_t checkHand();
  int32_t init();
  int32_t loadGraphics();
  int32_t unloadGraphics();
  // Order D with item 36; then the sliders and cards, and the five settings
  // tested against the current one on every press.
  int32_t checkInput(int32_t x, int32_t y, int32_t heldItem);
  // The knob positions from the steps; isFinished 1 once all five phrases are done.
  int32_t update();
  int32_t render();
  int32_t renderCursor();

  Image imageBackground;
  Image imageCapsule;
  Image imageHartie;  // the paper with the five phrases
  Image card1;
  Image card2;
  Image card3;
  Image butonVertical;
  Image butonHorizontal;
  Image rigla;                  // the ruler
  std::vector<Image> cardUsed;  // the chosen card's marker on the ruler
  Image imageTaiat;             // the strike line
  std::vector<Image> imageMsg;  // the decoded message of each phrase
  int32_t isCapsule = 0;        // the item flag
  int32_t cardId = 0;           // 1 ... 3
  int32_t verticalButon = 0;    // step 0 ... 20
  int32_t verticalButonX = 0;
  int32_t verticalButonY = 0;
  int32_t horizontalButon = 0;  // step 0 ... 13
  int32_t horizontalButonX = 0;
  int32_t horizontalButonY = 0;
  std::vector<int32_t> phraseDone = std::vector<int32_t>(kCodexPhrases, 0);
  int32_t isFinished = 0;
  int32_t isAbandon = 0;
  int32_t mouseOverAbandon = 0;
  Image imageBack;
  Image imageHelp;
  int32_t showHelp = 0;

private:
  void placeKnobs();
};

static_assert(Minigame<TMiniGameCodex>);
