#pragma once
// TGame: the game controller. The frame loop calls updateGame(t) and
// drawGame(t) once each per frame; both branch on gGameState.
//
// Built so far: the set-up of the menu and the logo/menu states, which call
// into TMenu. The play, intro and outro states, the set-up of a new or a
// continued game, fades, autosave, music timer and minigame dispatch come
// with the game-states piece of the shell; until then those states do
// nothing.

#include <cstdint>
#include <memory>

class TMenu;
class TGui;
class TScene;
class TMiniGameFrontDoor;
class TMiniGameOfficeShelfs;
class TMiniGameGate;
class TMiniGameKitchen;
class TMiniGameFusebox;
class TMiniGameBeach;
class TMiniGameCodex;
class TMiniGameTowers;
class TMiniGamePuzzle;
class TMiniGameSeasons;
class TMiniGameMatch2;
class TMiniGameSeif;
class TMiniGameLab;

class TGame {
public:
  virtual ~TGame() = default;

  // Start-up: creates the menu, loads the effects and the menu track, plays
  // track 0 at the music level / 10; gGameState 0.
  int32_t initTheMenu();
  // Virtual so that tests can watch the frame loop's calls.
  virtual int32_t updateGame(float t);
  virtual int32_t drawGame(float t);

  std::shared_ptr<TMenu> myMenu;  // created by initTheMenu, lives for the run
  std::shared_ptr<TGui> myGui;    // created anew for each game
  std::shared_ptr<TScene> myScene;
  std::shared_ptr<TMiniGameFrontDoor> minigameFrontDoor;      // minigame 0
  std::shared_ptr<TMiniGameOfficeShelfs> minigameOfficeShelfs;  // 1
  std::shared_ptr<TMiniGameGate> minigameGate;                // 2
  std::shared_ptr<TMiniGameKitchen> minigameKitchen;          // 3
  std::shared_ptr<TMiniGameFusebox> minigameFuse;             // 5
  std::shared_ptr<TMiniGameBeach> minigameBeach;              // 6
  std::shared_ptr<TMiniGameCodex> minigameCodex;              // 7
  std::shared_ptr<TMiniGameTowers> minigameTowers;            // 8
  std::shared_ptr<TMiniGamePuzzle> minigamePuzzle;            // 9
  std::shared_ptr<TMiniGameSeasons> minigameSeasons;          // 10
  std::shared_ptr<TMiniGameMatch2> minigameMatch;             // 11
  std::shared_ptr<TMiniGameSeif> minigameSeif;                // 12
  std::shared_ptr<TMiniGameLab> minigameLab;                  // 13
  int32_t finishSceneCalled = 0;      // 1 once the shown location's reward went out
  int32_t mustShowLoadingScreen = 0;  // pending game start: 0 none, 1 new, 2 continue
};

// Top-level states (gGameState).
inline constexpr int32_t kStateLogos = 0;
inline constexpr int32_t kStateMenu = 1;
inline constexpr int32_t kStatePlay = 2;
inline constexpr int32_t kStateIntro = 3;
inline constexpr int32_t kStateOutro = 4;
