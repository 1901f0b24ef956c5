/*
 * Runs the game's top-level states: updateGame and drawGame each switch on gGameState, through
 * logos, menu, intro, play and outro. A menu choice of a new or a continued game is only noted in
 * mustShowLoadingScreen during the update. The draw that follows shows the loading picture,
 * presents it at once, and only then runs the set-up. initTheMenu must have run before the first
 * frame, since the logo and menu branches use myMenu.
 */
#include "shell/game.h"

#include "frontend/menu.h"
#include "frontend/story.h"
#include "hud/gui.h"
#include "platform/font.h"
#include "platform/gfx.h"
#include "platform/image.h"
#include "platform/input.h"
#include "scene/scene.h"
#include "shell/game_data_check.h"
#include "shell/startup_refusal.h"
#include "state/game_globals.h"
#include "state/game_sounds.h"
#include "state/settings.h"

namespace {
constexpr int32_t kMenuTrack = 0;
// Values of mustShowLoadingScreen; 0 means no game start is pending.
constexpr int32_t kPendingNewGame = 1;
constexpr int32_t kPendingContinue = 2;
}  // namespace

int32_t TGame::initTheMenu() {
  myMenu = std::make_shared<TMenu>();
  myMenu->init();
  // Sound: an archive that opens but whose font or menu pictures are damaged
  // or hold no font or picture would leave every screen without text or
  // pictures, the log alone saying why: the player is told, as for a cut
  // archive, and the game ends.
  if (myMenu->loadGraphics() == kMenuGraphicsDamaged) refuseStart(picturesNotLoadedText());
  gSounds->loadSounds();
  gSounds->loadMenuMusic();
  mustShowLoadingScreen = 0;
  gGameState = kStateLogos;
  gSounds->playMusicOnChannel(kMenuTrack);
  // The volume is set after the track starts, from the saved music level.
  gSounds->channelMusic->SetVolume(levelToVolume(gSettings->audioVolumeMusic));
  gSounds->musicPlaying = 1;
  return 0;
}

void TGame::preloadTheMenu() {
  TMenu::preloadGraphics();
  TGameSounds::preloadMenuSounds();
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
      // The response is cleared at once, so one choice asks for only one set-up: new game gives 1,
      // continue gives 2.
      if (myMenu->menuResponse == kResponseNewGame || myMenu->menuResponse == kResponseContinue) {
        mustShowLoadingScreen = myMenu->menuResponse == kResponseNewGame ? kPendingNewGame : kPendingContinue;
        myMenu->menuResponse = 0;
        gMenuScreen = 0;
      }
      break;
    case kStatePlay:
      updatePlayFrame(t);
      break;
    case kStateIntro:
      gStory->inputIntro();
      // The intro ends once textStoryToShow reaches kIntroLines; play then draws text in the
      // scene's font.
      if (gStory->textStoryToShow >= TStory::kIntroLines) {
        gGameState = kStatePlay;
        gfx_set_image_font(myScene->font);
      }
      break;
    case kStateOutro:
      if (inp_mouse_down(kMouseLeft)) {
        // The mouse is shown again because both set-ups hide it.
        gGameState = kStateMenu;
        sys_show_mouse();
      }
      break;
    default:
      break;
  }
  return 0;
}

namespace {
// The loading picture, presented at once: a game's set-up takes a while.
void showLoadingScreen(const TMenu& menu) {
  gfx_draw_image(menu.imageLoadingScreen, static_cast<float>(-gScreenOffsetX), 0.0f, 0);
  // This flip presents the picture before the blocking set-up, instead of at the frame's own flip
  // afterwards.
  gfx_flip(kSyncDefault);
}
}  // namespace

int32_t TGame::drawGame(float t) {
  switch (gGameState) {
    case kStateLogos:
      myMenu->drawLogo();
      break;
    case kStateMenu:
      if (mustShowLoadingScreen == kPendingNewGame) {
        showLoadingScreen(*myMenu);
        // The flag is cleared before set-up, so a refused set-up is not tried again on the next
        // frame.
        mustShowLoadingScreen = 0;
        // The tutorial opens only when the new game was set up; a refusal leaves the menu as it
        // was.
        if (initNewGame() != kSetUpRefused) myGui->showTutorial(kFirstTutorialPage);
      } else if (mustShowLoadingScreen == kPendingContinue) {
        mustShowLoadingScreen = 0;
        showLoadingScreen(*myMenu);
        // The menu notes the refusal; the next initNewGame reads it through isSaveRefused to set
        // that save aside.
        if (initLoadGame() == kSetUpRefused) myMenu->saveRefused();
      }
      myMenu->draw();
      myMenu->checkInput();
      break;
    case kStatePlay:
      drawPlayFrame(t);
      break;
    case kStateIntro:
      gStory->renderIntro(gScreenOffsetX, t);
      drawCursor();
      break;
    case kStateOutro:
      gStory->renderOutro(gScreenOffsetX);
      drawCursor();
      break;
    default:
      break;
  }
  return 0;
}
