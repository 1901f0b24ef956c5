#include "shell/game.h"

#include "frontend/menu.h"
#include "shell/game_globals.h"
#include "shell/game_sounds.h"
#include "shell/settings.h"

namespace {
constexpr int32_t kMenuTrack = 0;
constexpr int32_t kResponseNewGame = 1;
constexpr int32_t kResponseContinue = 2;
constexpr int32_t kPendingNewGame = 1;
constexpr int32_t kPendingContinue = 2;
}  // namespace

int32_t TGame::initTheMenu() {
  myMenu = std::make_shared<TMenu>();
  myMenu->init();
  myMenu->loadGraphics();
  gSounds->loadSounds();
  gSounds->loadMenuMusic();
  mustShowLoadingScreen = 0;
  gGameState = kStateLogos;
  gSounds->playMusicOnChannel(kMenuTrack);
  gSounds->channelMusic->SetVolume(levelToVolume(gSettings->audioVolumeMusic));
  gSounds->musicPlaying = 1;
  return 0;
}

int32_t TGame::updateGame(float t) {
  switch (gGameState) {
    case kStateLogos:
      myMenu->checkInputLogo();
      myMenu->updateLogo(t);
      break;
    case kStateMenu:
      myMenu->update(t);
      myMenu->checkInput();
      if (myMenu->menuResponse == kResponseNewGame || myMenu->menuResponse == kResponseContinue) {
        mustShowLoadingScreen = myMenu->menuResponse == kResponseNewGame ? kPendingNewGame : kPendingContinue;
        myMenu->menuResponse = 0;
        gMenuScreen = 0;
      }
      break;
    default:
      // NOT BUILT YET: play, intro and outro (the game-states piece).
      break;
  }
  return 0;
}

int32_t TGame::drawGame(float) {
  switch (gGameState) {
    case kStateLogos:
      myMenu->drawLogo();
      break;
    case kStateMenu:
      // NOT BUILT YET: a pending game start (mustShowLoadingScreen) shows the
      // loading picture and sets up the game (the game-states piece).
      myMenu->draw();
      myMenu->checkInput();
      break;
    default:
      // NOT BUILT YET: play, intro and outro (the game-states piece).
      break;
  }
  return 0;
}
