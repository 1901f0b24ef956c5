// What the buttons do, 100 ms after their press was last seen.
#include "frontend/menu.h"
#include "logic/game_logic.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/log.h"
#include "platform/message_box.h"
#include "platform/system.h"
#include "state/game_globals.h"
#include "state/profile.h"
#include "state/settings.h"

void TMenu::runAction(int32_t pressed) {
  switch (gMenuScreen) {
    case kMenuMain:
      playAction(pressed);
      break;
    case kMenuProfiles:
      profilesAction(pressed);
      break;
    case kMenuDifficulty:
      // A row was chosen at its press.
      if (pressed == kButtonStart && checkpoint != kNothing) {
        menuResponse = kResponseNewGame;
        gGameLogic->dificulty = checkpoint;
      }
      break;
    case kMenuOptions:
      if (pressed == kAreaFullScreen) switchDisplayMode();
      if (pressed == kButtonOptionsOk) {
        gMenuScreen = kMenuMain;
        // Sound: settings that were not written are lost at the next start;
        // the player who confirmed them is told.
        if (!gSettings->saveSettings()) {
          io_print("settings not saved: " + gSettings->settingsFilePath());
          sys_show_error_box(gAppTitle, kSettingsNotSavedText);
        }
      }
      break;
    case kMenuCredits:
      if (pressed == kButtonCreditsBack) gMenuScreen = kMenuMain;
      break;
    case kMenuExit:
      if (pressed == kButtonExitYes) {
        gfx_close_display();
        sys_end();
      }
      if (pressed == kButtonExitNo) gMenuScreen = kMenuMain;
      break;
    case kMenuNameEntry:
      if (pressed == kButtonNameOk && !tempPlayerName.empty()) makeProfile();
      break;
    case kMenuDelete:
      deleteAction(pressed);
      break;
    default:
      break;
  }
}

void TMenu::playAction(int32_t pressed) {
  switch (pressed) {
    case kButtonProfiles:
      refreshMenuProfiles();
      gMenuScreen = kMenuProfiles;
      break;
    case kButtonPlay:
      play();
      break;
    case kButtonOptions:
      gMenuScreen = kMenuOptions;
      break;
    case kButtonCredits:
      gMenuScreen = kMenuCredits;
      break;
    case kButtonExit:
      gMenuScreen = kMenuExit;
      break;
    default:
      break;
  }
}

void TMenu::play() {
  // Sound: without a current profile (every profile deleted) a game would
  // save as "save.bmo" for nobody; the name entry opens first.
  if (gProfile->playerName.empty()) {
    openNameEntry();
    return;
  }
  const std::string path = gSettings->saveFilePath(gProfile->playerName);
  // Sound: only a regular file counts as a save (a folder of that name
  // would be continued and fail), and a save the controller has refused is
  // not offered again until it changes: Play then starts a new game, which
  // sets the unreadable file aside before its first save.
  if (!path.empty() && io_file_type(path) == kFileTypeFile && !isSaveRefused()) {
    io_print("am gasit fisierul salvare");
    menuResponse = kResponseContinue;
    return;
  }
  io_print("nu am gasit fisierul salvare");
  gMenuScreen = kMenuDifficulty;
  checkpoint = kNothing;
}

void TMenu::saveRefused() {
  refusedSaveIdentity_ = io_file_identity(gSettings->saveFilePath(gProfile->playerName));
}

bool TMenu::isSaveRefused() const {
  const std::string path = gSettings->saveFilePath(gProfile->playerName);
  return io_file_type(path) == kFileTypeFile && io_file_identity(path) == refusedSaveIdentity_;
}
