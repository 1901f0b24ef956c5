// The play state: one frame's update and drawing in their fixed order, the
// reward of a cleared hidden-object location and the end of the game.
#include "frontend/story.h"
#include "hud/gui.h"
#include "logic/game_logic.h"
#include "platform/gfx.h"
#include "platform/image.h"
#include "platform/input.h"
#include "scene/scene.h"
#include "shell/game.h"
#include "state/fade.h"
#include "state/game_globals.h"
#include "state/game_sounds.h"
#include "state/settings.h"
#include "shell/step_recorder.h"

namespace {

// Adventure, hidden-object and adventure-back locations share one path in update and draw. A type
// that is neither one of these nor a minigame gets no input, update or drawing, only the fade,
// music and end test.
bool isLocation(int32_t sceneType) {
  return sceneType == kSceneTypeAdventure || sceneType == kSceneTypeHiddenObject ||
         sceneType == kSceneTypeAdventureBack;
}
}  // namespace

void TGame::updatePlayFrame(float t) {
  updateFadeEffect();
  // While a fade runs, everything below is skipped: input, rules, autosave, music and the end
  // test. drawPlayFrame still draws the cover.
  if (gFadeState == kFadeCovering || gFadeState == kFadeUncovering) return;
  // These are read after the fade step, which can switch the location or minigame once the cover
  // is complete.
  const int32_t sceneType = gGameLogic->currentSceneType;
  const int32_t id = gGameLogic->currentSceneID;
  if (isLocation(sceneType)) {
    // The press reaches the puzzle rules before the HUD's input. showHiddenOverlay follows the
    // HUD's input, so an overlay closed this frame lets the covered one open on the same frame.
    game_record_step("checkClickInScene");
    checkClickInScene();
    game_record_step("checkInput");
    myGui->checkInput(*myScene);
    showHiddenOverlay();
    game_record_step("updateScene");
    myScene->updateScene(t);
    game_record_step("checkScene");
    checkScene();
    game_record_step("gui update");
    myGui->update(t, inp_mouse_x(), inp_mouse_y());
    game_record_step("autosave");
    updateAutoSave(t);
  } else if (sceneType == kSceneTypeMinigame) {
    game_record_step("checkInputMinigame");
    myGui->checkInputMinigame();
    // A HUD mode such as a message or dialogue freezes the minigame's input and update, while the
    // HUD itself still updates.
    if (gGuiMode == kGuiModeNone) {
      game_record_step("minigame input");
      inputMiniGame(id, inp_mouse_x(), inp_mouse_y());
      game_record_step("minigame update");
      updateMinigame(t, id);
    }
    game_record_step("gui update");
    myGui->update(t, inp_mouse_x(), inp_mouse_y());
  }
  updateMusic(t);
  // currentDialogID reaching kEndOfStory ends play; both set-ups reset it, so an ending from
  // earlier in the run cannot repeat.
  if (checkIfGameIsFinnished() == 1) gGameState = kStateOutro;
}

void TGame::drawPlayFrame(float t) {
  const int32_t sceneType = gGameLogic->currentSceneType;
  const int32_t id = gGameLogic->currentSceneID;
  if (isLocation(sceneType)) {
    // The drawing order is: location or minigame, then the HUD, then the fade cover over both,
    // then the cursor on top.
    myScene->drawScene(t);
    myGui->draw(gGuiMode, myScene->sceneType);
  } else if (sceneType == kSceneTypeMinigame) {
    renderMinigame(id);
    myGui->draw(gGuiMode, kSceneTypeMinigame);
    renderMinigameCursor(id);
  }
  drawFadeEffect();
  // drawFadeEffect sets flagNav to plain, so during a fade the plain cursor is drawn instead of a
  // navigation one.
  if (myGui->flagNav != kCursorPlain) return;  // the HUD drew a navigation cursor
  gfx_set_color(255, 255, 255);
  // While covering, the cursor is drawn fully transparent; while uncovering and without a fade, it
  // is opaque.
  gfx_set_alpha(gFadeState == kFadeCovering ? 0.0f : 1.0f);
  drawCursor();
}

void TGame::drawCursor() {
  gfx_draw_image(myGui->imageCursor, static_cast<float>(inp_mouse_x()), static_cast<float>(inp_mouse_y()), 0);
}

int32_t TGame::checkScene() {
  // A reward is given only for a finished hidden-object location with no fade running.
  if (myScene->sceneType != kSceneTypeHiddenObject || myScene->checkIfHoSceneIsFinished() != 1 ||
      gFadeState != kFadeNone) {
    return 0;
  }
  // finishScene and the win sound happen once per visit; prepareScene resets finishSceneCalled to
  // 0 on each arrival.
  if (finishSceneCalled == 0) {
    gGameLogic->finishScene(myScene->sceneID);
    gSounds->playSoundOnChannel(gSounds->soundWin, gSettings->audioVolumeEffects);
    finishSceneCalled = 1;
  }
  const int32_t reward = gGameLogic->returnObjectId;
  // The box is shown again on every call while returnObjectId holds an item, and gGuiMode set to
  // message freezes play behind it.
  if (reward != kNoItem) {
    myGui->showMsgBox(reward);
    gGameLogic->InvetoryObject[reward].taken = 1;
    gGuiMode = kGuiModeMessage;
  }
  return 0;
}

int32_t TGame::checkIfGameIsFinnished() {
  if (gStory->currentDialogID != TStory::kEndOfStory) return 0;
  gStory->initOutro();
  gGameLogic->gameFinished = 1;
  return 1;
}
