// The parts of TGame that the puzzle script, the location entry rules and
// the minigame dispatch fill. NOT BUILT YET beyond what the shell itself
// needs: each is an empty stand-in until its piece of the game is built.
#include "shell/game.h"

int32_t TGame::checkMazeMaps() { return 0; }  // NOT BUILT YET (location entry rules)

int32_t TGame::prepareScene(int32_t, int32_t) {
  // NOT BUILT YET: the entry rules of the locations (must-find marks,
  // dialogues, objectives, opened places) come with the location entry rules.
  finishSceneCalled = 0;
  return 0;
}

int32_t TGame::checkClickInScene() { return 0; }                       // NOT BUILT YET (puzzle script)
int32_t TGame::updateMinigame(float, int32_t) { return 0; }            // NOT BUILT YET (minigame dispatch)
int32_t TGame::inputMiniGame(int32_t, int32_t, int32_t) { return 0; }  // NOT BUILT YET (minigame dispatch)
int32_t TGame::renderMinigame(int32_t) { return 0; }                   // NOT BUILT YET (minigame dispatch)
int32_t TGame::renderMinigameCursor(int32_t) { return 0; }             // NOT BUILT YET (minigame dispatch)
