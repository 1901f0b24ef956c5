#pragma once
// TGame: the game controller. The frame loop calls updateGame(t) and
// drawGame(t) once each per frame; both branch on gGameState.
//
// Files: game.cpp (the menu, the states and their changes), game_setup.cpp
// (a new or a continued game), game_play.cpp (the play frame, its drawing,
// the cleared hidden-object location and the end test), fades.cpp (fades and
// the minigame pictures they load and drop), autosave_music.cpp (the two
// one-second timers), minigame_dispatch.cpp (the minigame of the current id
// and what follows its end), game_script.cpp (the hand-over to the puzzle
// rules).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "shell/script_effects.h"
#include "state/fade.h"
#include "state/game_globals.h"  // the top-level states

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

  // Play frames of a location without a fade: a tick whenever 1000 ms have
  // passed since the last one; the 60th tick saves (a hidden-object location
  // is saved as the location it was entered from). A save that fails is
  // tried again at the next tick once, then a minute later each time; the
  // failure is logged and shown in a caption once until a save succeeds.
  int32_t updateAutoSave(float t);
  // Play frames without a fade: notices that the music track ended and, on
  // the 60th one-second tick after that, plays the track of musicProgress.
  int32_t updateMusic(float t);
  // 1 when the game has just ended (the story reached its last line): the
  // outro is prepared and the model marked finished. Else 0.
  int32_t checkIfGameIsFinnished();
  // Drops the pictures of the minigame in gMinigameToUnload; it becomes -1.
  int32_t clearMinigamesGraphics();
  // One step of the fade; at full cover the target is loaded.
  int32_t updateFadeEffect();
  // The cover over the whole display while a fade runs.
  int32_t drawFadeEffect();
  // Opens the maze once every piece of its map is found.
  int32_t checkMazeMaps();
  // The reward of a cleared hidden-object location: handed out once per
  // visit, its message box shown every frame until the player closes it.
  int32_t checkScene();
  // The entry rules of location `id` on its arrival through a fade; re-arms
  // the reward of a hidden-object location.
  int32_t prepareScene(int32_t id, int32_t visits);
  // A left press in an adventure location with no fade and no overlay open
  // goes to the puzzle rules: with an item held its item-use rules, else the
  // empty-hand rules and the quest objects. Always 0.
  int32_t checkClickInScene();
  // Opens an overlay the rules covered at once (hiddenOverlay) when the one
  // over it has closed.
  void showHiddenOverlay();
  // The pictures of minigame `id`; nothing for an id without a minigame.
  int32_t loadMinigame(int32_t id);
  // The minigame's update (with the arguments of its row), then, when it is
  // solved or the skip gauge was spent on it, its completion rule; when it
  // was left by its back area, the fade back. Nothing for an id without a
  // minigame.
  int32_t updateMinigame(float t, int32_t id);
  // The minigame's input (x, y in display pixels, and gHeldItem where it
  // takes it); the item it used up leaves the inventory; then the mouse is
  // flushed. Nothing, not even the flush, for an id without a minigame.
  int32_t inputMiniGame(int32_t id, int32_t x, int32_t y);
  int32_t renderMinigame(int32_t id);
  // The minigame's cursor, then flagNav: the HUD's downward cursor while the
  // mouse is over the back area, else the plain one.
  int32_t renderMinigameCursor(int32_t id);

  // Start-up: creates the menu, loads the effects and the menu track, plays
  // track 0 at the music level / 10; gGameState 0. When the menu's font or
  // a picture of its archive is there but cannot be read, the program ends
  // first as for a cut archive (shell/game_data_check.h).
  int32_t initTheMenu();
  // Start-up, before the display opens: what initTheMenu loads is read and
  // decoded on other cores meanwhile; nothing of it shows before it loads.
  static void preloadTheMenu();
  // A new game in location 0, then the intro (gGameState 3). 0 when set up;
  // kSetUpRefused when location 0 cannot be read: the player is told, the
  // menu stays and nothing of the game or the model is touched.
  int32_t initNewGame();
  // The saved game of the current profile, in its saved location (gGameState
  // 2). 0 when set up; kSetUpRefused when the save file is missing, damaged
  // or foreign, or its location cannot be read: the reason is logged, the
  // menu stays, the model in memory and the file stay as they were.
  int32_t initLoadGame();
  // Virtual so that tests can watch the frame loop's calls.
  virtual int32_t updateGame(float t);
  virtual int32_t drawGame(float t);

  std::shared_ptr<TMenu> myMenu;  // created by initTheMenu, lives for the run
  std::shared_ptr<TGui> myGui;    // created anew for each game
  std::shared_ptr<TScene> myScene;
  std::shared_ptr<TMiniGameFrontDoor> minigameFrontDoor;        // minigame 0
  std::shared_ptr<TMiniGameOfficeShelfs> minigameOfficeShelfs;  // 1
  std::shared_ptr<TMiniGameGate> minigameGate;                  // 2
  std::shared_ptr<TMiniGameKitchen> minigameKitchen;            // 3
  std::shared_ptr<TMiniGameFusebox> minigameFuse;               // 5
  std::shared_ptr<TMiniGameBeach> minigameBeach;                // 6
  std::shared_ptr<TMiniGameCodex> minigameCodex;                // 7
  std::shared_ptr<TMiniGameTowers> minigameTowers;              // 8
  std::shared_ptr<TMiniGamePuzzle> minigamePuzzle;              // 9
  std::shared_ptr<TMiniGameSeasons> minigameSeasons;            // 10
  std::shared_ptr<TMiniGameMatch2> minigameMatch;               // 11
  std::shared_ptr<TMiniGameSeif> minigameSeif;                  // 12
  std::shared_ptr<TMiniGameLab> minigameLab;                    // 13
  THiddenOverlay hiddenOverlay;  // waits for gGuiMode 0; none at a game start
  int32_t finishSceneCalled = 0;                                // 1 once the shown location's reward went out
  int32_t completedMinigame = kNoMinigame;                      // the minigame on screen whose rule has run
  int32_t mustShowLoadingScreen = 0;                            // pending game start: 0 none, 1 new, 2 continue
  int32_t autoSaveFailures = 0;                                 // autosaves failed since the last that worked
  int32_t damagedPicturesTold = 0;                              // 1 once the player was told of damaged pictures

private:
  // The thirteen minigames, new, into their fields in id order; with
  // `initEach` each one's init runs as soon as it is made.
  void createMinigames(bool initEach);
  // init of the thirteen minigames in id order.
  void initMinigames();
  // The play state's update and drawing.
  void updatePlayFrame(float t);
  void drawPlayFrame(float t);
  // The cursor picture at the mouse with the current alpha (frame 0, not
  // shifted by gScreenOffsetX).
  void drawCursor();
  // Keeps what the rules just covered for showHiddenOverlay.
  void rememberHiddenOverlay(const ScriptEffects& effects);
  // Loads the target of the fade at full cover; false when the player stays
  // where they are (the target is gone or its level cannot be read).
  bool loadFadeTarget();
};

// initNewGame and initLoadGame: the game was not set up.
inline constexpr int32_t kSetUpRefused = 1;
