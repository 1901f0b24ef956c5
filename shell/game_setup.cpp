// Setting up a game: a new one in location 0, or the saved one of the
// current profile in its saved location.
#include <string>

#include "frontend/menu.h"
#include "frontend/story.h"
#include "hud/gui.h"
#include "logic/game_logic.h"
#include "logic/game_save.h"
#include "logic/locations.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/log.h"
#include "platform/message_box.h"
#include "scene/scene.h"
#include "shell/game.h"
#include "shell/game_data_check.h"
#include "shell/globals.h"
#include "shell/minigame_dispatch.h"
#include "state/fade.h"
#include "state/game_globals.h"
#include "state/game_sounds.h"
#include "state/profile.h"
#include "state/settings.h"
#include "shell/step_recorder.h"

namespace {
constexpr const char* kSaveNotLoadedText = "Der Spielstand konnte nicht geladen werden.";

std::string profileSavePath() { return gSettings->saveFilePath(gProfile->playerName); }

// Sound: the location a game starts in could not be read: the player is told
// and the menu stays. Playing on would leave no location on screen, and the
// next autosave would write a game that can never be continued.
void reportFirstLocationNotRead(int32_t id) {
  io_print("game not set up: level file not read: levels\\" + levelFileName(id));
  sys_show_error_box(gAppTitle, locationNotLoadedText(id));
}

// Sound: a save that no load accepts, or one the menu could not continue (its
// location's level file is missing, say), is moved aside before the new
// game's first save replaces it, so the player's old progress is never
// overwritten: the menu offers the new game only because that save failed.
void setAsideSaveNotContinued(bool refusedByTheMenu) {
  const std::string path = profileSavePath();
  // A FIFO or a device there is no save, but it is set aside all the same
  // instead of being replaced.
  const int type = io_file_type(path);
  if (type == kFileTypeNone || type == kFileTypeFolder) return;
  const TGameLoadResult save = loadGameLogicFile(path);
  if (save.model && !refusedByTheMenu) return;
  const std::string what = save.model ? "save file not continued" : "unreadable save file";
  const std::string why = save.model ? "its game could not be set up" : save.reason;
  std::string aside;
  std::string error;
  if (setAsideSaveFile(path, &aside, &error)) {
    io_print(what + " set aside: " + aside + ": " + why);
  } else {
    io_print(what + " not set aside: " + path + ": " + error);
  }
}
}  // namespace

namespace {
template <class Minigame>
void makeMinigame(std::shared_ptr<Minigame>& field, bool initEach) {
  field = std::make_shared<Minigame>();
  game_record_step("create " + std::to_string(Minigame::kId));
  if (!initEach) return;
  field->init();
  game_record_step("init " + std::to_string(Minigame::kId));
}
}  // namespace

void TGame::createMinigames(bool initEach) {
  makeMinigame(minigameFrontDoor, initEach);
  makeMinigame(minigameOfficeShelfs, initEach);
  makeMinigame(minigameGate, initEach);
  makeMinigame(minigameKitchen, initEach);
  makeMinigame(minigameFuse, initEach);
  makeMinigame(minigameBeach, initEach);
  makeMinigame(minigameCodex, initEach);
  makeMinigame(minigameTowers, initEach);
  makeMinigame(minigamePuzzle, initEach);
  makeMinigame(minigameSeasons, initEach);
  makeMinigame(minigameMatch, initEach);
  makeMinigame(minigameSeif, initEach);
  makeMinigame(minigameLab, initEach);
}

void TGame::initMinigames() {
  for (const TMinigameRow& row : kMinigames)
    visitMinigame(*this, row.id, [id = row.id](auto& minigame) {
      minigame.init();
      game_record_step("init " + std::to_string(id));
    });
}

int32_t TGame::initNewGame() {
  setAsideSaveNotContinued(myMenu && myMenu->isSaveRefused());
  myGui = std::make_shared<TGui>();
  myGui->init();
  myGui->loadGraphics();
  myGui->resetCrystal(kCrystalHint);

  myScene = std::make_shared<TScene>();
  myScene->loadGraphicsForGame();
  if (myScene->nextScene(kLocationFrontGate) != kLevelRead) {
    reportFirstLocationNotRead(kLocationFrontGate);
    return kSetUpRefused;
  }
  myScene->loadScene();

  gStory->initIntro();
  // Sound: the dialogue position is not saved: a game that ended earlier in this
  // run would otherwise end this one on its first play frame.
  gStory->currentDialogID = TStory::kNoDialogue;
  finishSceneCalled = 0;
  hiddenOverlay = {};

  gGameLogic->createNewGame();
  game_record_step("model");
  gGameLogic->currentSceneType = kSceneTypeAdventure;
  gGameLogic->currentSceneID = kLocationFrontGate;

  gGameState = kStatePlay;
  gGuiMode = kGuiModeNone;
  gFadeTargetId = kNoFadeTarget;
  gFadeState = kFadeNone;
  gHeldItem = kNoItem;
  gMinigameToUnload = kNoMinigame;
  completedMinigame = kNoMinigame;

  // Each minigame is made and initialised at once, in id order: an init may
  // read the minigames made before it.
  createMinigames(true);

  gSounds->loadMusic();
  gGameState = kStateIntro;
  sys_hide_mouse();
  return 0;
}

int32_t TGame::initLoadGame() {
  // Sound: only a save that reads and checks completely starts a game; anything
  // else leaves the model in memory and the file as they are.
  std::shared_ptr<TGameLogic> save = Globals::GetInstance()->readSaveGame("game not continued");
  if (!save) {
    sys_show_error_box(gAppTitle, kSaveNotLoadedText);
    return kSetUpRefused;
  }

  myGui = std::make_shared<TGui>();
  myGui->init();
  myGui->loadGraphics();
  myScene = std::make_shared<TScene>();

  finishSceneCalled = 0;
  hiddenOverlay = {};
  gGuiMode = kGuiModeNone;
  gFadeState = kFadeNone;
  gHeldItem = kNoItem;
  gMinigameToUnload = kNoMinigame;
  completedMinigame = kNoMinigame;
  // Not saved; see initNewGame.
  gStory->currentDialogID = TStory::kNoDialogue;

  gSounds->loadSounds();
  createMinigames(false);
  gGameState = kStatePlay;

  // The save read above becomes the model, as in Globals::loadGame (row 143
  // already carries location 41).
  const std::shared_ptr<TGameLogic> previous = gGameLogic;
  gGameLogic = std::move(save);
  gAutoSaveTicks = 0;
  game_record_step("model");

  initMinigames();

  myScene->loadGraphicsForGame();
  if (myScene->nextScene(gGameLogic->currentSceneID) != kLevelRead) {
    reportFirstLocationNotRead(gGameLogic->currentSceneID);
    gGameLogic = previous;
    gGameState = kStateMenu;
    return kSetUpRefused;
  }
  myScene->loadScene();
  // Sound: the finale's arrival starts the last dialogue, which leads to the
  // outro. A game saved there during that dialogue (by the exit's Yes or the
  // autosave) would continue in a finale where nothing could happen any more,
  // so there the arrival is made again.
  if (gGameLogic->currentSceneID == kLocationFinale)
    prepareScene(kLocationFinale, gGameLogic->logicScene[kLocationFinale].sceneVisited);

  gSounds->loadMusic();
  gGameLogic->logicHint[kPatchedHintRow].sceneLocationId = kPatchedHintLocation;
  sys_hide_mouse();
  return 0;
}
