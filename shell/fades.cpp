// Fades between locations and into or out of minigames, and the minigame
// pictures they load and drop.
#include "hud/gui.h"
#include "logic/game_logic.h"
#include "platform/gfx.h"
#include "platform/log.h"
#include "platform/message_box.h"
#include "platform/text.h"
#include "scene/scene.h"
#include "shell/game.h"
#include "shell/game_data_check.h"
#include "shell/globals.h"
#include "shell/minigame_dispatch.h"
#include "state/fade.h"
#include "state/game_globals.h"

namespace {
constexpr float kCoverStepBlack = 0.025f;  // per frame
constexpr float kCoverStepGrey = 0.01f;    // per frame, every other grey level
constexpr float kFullCover = 1.0f;
constexpr float kNoCover = 0.0f;

float coverStep() { return gFadeColor == kFadeBlack ? kCoverStepBlack : kCoverStepGrey; }
}  // namespace

int32_t Globals::resetTheFadeEffect() { return startFade(); }

int32_t TGame::updateFadeEffect() {
  if (gFadeState == kFadeCovering) {
    gFadeAlpha = static_cast<float>(static_cast<double>(gFadeAlpha) + static_cast<double>(coverStep()));
    if (gFadeAlpha > kFullCover) {
      gFadeAlpha = kFullCover;
      gFadeState = kFadeUncovering;
      // Sound: a fade that leaves nothing keeps the minigame on screen with
      // its pictures (they used to be dropped as the cover went).
      if (!loadFadeTarget() && gMinigameToUnload != kNoMinigame) {
        io_print("minigame " + txt_from_int(gMinigameToUnload) + " stays: its pictures are kept");
        gMinigameToUnload = kNoMinigame;
      }
    }
  } else if (gFadeState == kFadeUncovering) {
    gFadeAlpha = static_cast<float>(static_cast<double>(gFadeAlpha) - static_cast<double>(coverStep()));
    if (gFadeAlpha < kNoCover) {
      gFadeAlpha = kNoCover;
      gFadeState = kFadeNone;
      if (gMinigameToUnload != kNoMinigame) clearMinigamesGraphics();
    }
  }
  return 0;
}

bool TGame::loadFadeTarget() {
  // The target may have been changed since the request was checked.
  if (!fadeTargetExists(gFadeTargetKind, gFadeTargetId)) {
    io_print("fade target not loaded: there is no " + fadeTargetText());
    return false;
  }
  const int32_t id = gFadeTargetId;
  if (gFadeTargetKind == kFadeToLocation) {
    // Sound: a level that cannot be read leaves the player where they are,
    // with the model still naming the location on screen, and runs no entry
    // rules; recording the requested id with the old location's data would
    // put the player in a place whose hotspots and rules do not match.
    const int32_t read = myScene->nextScene(id);
    if (read != kLevelRead) {
      io_print("location " + txt_from_int(id) + " not entered: its level file was not read");
      // Sound: a level file that is there but cannot be used is told each
      // time the way is tried; otherwise the way would only fade and come
      // back, and the player would not know the game folder is damaged.
      if (read == kLevelUnusable) sys_show_error_box(gAppTitle, locationNotLoadedText(id));
      return false;
    }
    prepareScene(id, gGameLogic->logicScene[id].sceneVisited);
    myScene->finishLoadingTheScene();
    gGameLogic->currentSceneType = myScene->sceneType;
    gGameLogic->currentSceneID = id;
  } else if (gFadeTargetKind == kFadeToMinigame) {
    loadMinigame(id);
    completedMinigame = kNoMinigame;
    gGameLogic->currentSceneID = id;
    gGameLogic->currentSceneType = kSceneTypeMinigame;
    myGui->resetCrystal(kCrystalSkip);
  }
  return true;
}

int32_t TGame::drawFadeEffect() {
  if (gFadeState == kFadeNone) return 0;
  myGui->flagNav = kCursorPlain;
  gfx_set_color(gFadeColor, gFadeColor, gFadeColor);
  gfx_set_blend(kBlendAlpha);
  gfx_set_alpha(gFadeAlpha);
  gfx_draw_rect(0.0f, 0.0f, static_cast<float>(gfx_display_width()), static_cast<float>(gfx_display_height()));
  return 0;
}

int32_t TGame::loadMinigame(int32_t id) {
  visitMinigame(*this, id, [](auto& minigame) { minigame.loadGraphics(); });
  return 0;
}

int32_t TGame::clearMinigamesGraphics() {
  // Pictures are freed as soon as the minigame drops them.
  visitMinigame(*this, gMinigameToUnload, [](auto& minigame) { minigame.unloadGraphics(); });
  gMinigameToUnload = kNoMinigame;
  return 0;
}
