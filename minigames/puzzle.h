#pragma once
// Minigame 9, the picture puzzle: sixteen strips in two columns of eight
// beside a closed double door. The player swaps strips, then pulls the lever;
// the doors slide open and stay open on the right arrangement, revealing a
// ring that finishes the game when pressed, or close again on a wrong one.

#include <cstdint>
#include <vector>

#include "minigames/minigame.h"
#include "platform/image.h"

inline constexpr int32_t kPuzzleStrips = 16;
inline constexpr int32_t kPuzzleRows = 8;
inline constexpr int32_t kNoStrip = -1;

// Door motion (isAnimationPlayed).
inline constexpr int32_t kDoorsStill = 0;
inline constexpr int32_t kDoorsOpening = 1;
inline constexpr int32_t kDoorsClosing = 2;

// One strip's cell.
class TPuzzlePiece {
public:
  int32_t posX = 0;  // column: 0 left, 1 right
  int32_t posY = 0;  // row: 0 (top) to 7
};

class TMiniGamePuzzle {
public:
  static constexpr int32_t kId = kMinigamePuzzle;

  // The scrambled start layout, empty hand, doors closed and still, lever up.
  int32_t reset();
  // Doors closed, lever up.
  int32_t resetDoors();
  // 1 when strips 0-7 stand in the left column and 8-15 in the right, each
  // in its own row; else 0.
  int32_t checkPieces();
  int32_t init();
  int32_t loadGraphics();
  int32_t unloadGraphics();
  // The lever and the two columns; once the doors stand open, only the ring.
  int32_t checkInput(int32_t x, int32_t y);
  // One door step per call when t is more than 25 ms past the last step.
  int32_t update(float t);
  int32_t render();
  // The back arrow, or else the held strip, mirrored over the wrong half.
  int32_t renderCursor();

  Image imageBackground;
  Image imageDoorLeft;
  Image imageDoorRight;
  Image imageRama;    // the frame around the columns
  Image imageTossel;  // the lever
  std::vector<Image> imagePiece;  // index = strip; handles centred
  Image imageInel;                // the ring behind the doors
  std::vector<TPuzzlePiece> puzzlePiece;
  int32_t pieceInHand = 0;   // strip picked up, -1 none
  int32_t leftSetPosX = 0;   // layout x of the left door
  int32_t rightSetPosX = 0;  // layout x of the right door
  float lastCheck = 0;       // ms of the last door step
  int32_t isAnimationPlayed = 0;
  int32_t tosserPos = 0;  // lever: 0 up, 1 pulled
  int32_t isDone = 0;     // 1 once the doors opened on the right arrangement
  int32_t isFinished = 0;
  int32_t isAbandon = 0;
  int32_t mouseOverAbandon = 0;
  Image imageBack;
  Image imageHelp;
  int32_t showHelp = 0;
};

static_assert(Minigame<TMiniGamePuzzle>);
