// The minigame of the current id: its input with the item it used up, its
// update followed by its completion rule (logic/rules/minigame_completion.cpp)
// or the way back, its drawing and its cursor.
#include <type_traits>

#include "hud/gui.h"
#include "logic/game_logic.h"
#include "logic/rules/minigame_completion.h"
#include "platform/input.h"
#include "shell/game.h"
#include "shell/minigame_dispatch.h"
#include "shell/script_effects.h"
#include "state/game_globals.h"

namespace {
constexpr int32_t kCursorNavDown = 2;  // flagNav: the HUD's downward navigation cursor
constexpr int32_t kNoHold = 0;         // update(t, hold): the shell never holds

// A solved or skipped minigame: its pictures go after the fade back, and its
// completion rule runs.
void complete(TGame& game, int32_t id) {
  gMinigameToUnload = id;
  ScriptEffects effects(game);
  rules::Interpreter interpreter(*gGameLogic, effects);
  rules::completeMinigame(interpreter, id);
}

// Left by the back area: the fade back alone.
void fadeBack(TGame& game) { ScriptEffects(game).fadeToLocation(gGameLogic->previousScene); }
}  // namespace

void takeUsedItem(const TMinigameRow& row) {
  if (row.checkHand == TCheckHand::TakesItemAndEmptiesCursor) gHeldItem = kNoItem;
  gGameLogic->InvetoryObject[row.items[0]].taken = 0;
}

int32_t TGame::inputMiniGame(int32_t id, int32_t x, int32_t y) {
  const bool called =
      visitMinigame(*this, id, [&](auto& minigame) { pressMinigame(minigame, *minigameRow(id), x, y); });
  if (called) inp_flush_mouse();
  return 0;
}

int32_t TGame::updateMinigame(float t, int32_t id) {
  visitMinigame(*this, id, [&](auto& minigame) {
    using M = std::remove_reference_t<decltype(minigame)>;
    if constexpr (UpdatesWithTimeAndHold<M>)
      minigame.update(t, kNoHold);
    else if constexpr (UpdatesWithTime<M>)
      minigame.update(t);
    else
      minigame.update();
    // Sound: the rule runs once a visit. A solved minigame stays solved, so a
    // fade back that is refused (or that leaves the minigame on screen) would
    // run it again every frame: the win sound, the reward and the fade anew.
    if ((minigame.isFinished == 1 || myGui->isSkipButtonPressed == 1) && completedMinigame != id) {
      completedMinigame = id;
      complete(*this, id);
    }
    if (minigame.isAbandon == 1) {
      fadeBack(*this);
      minigame.isAbandon = 0;
      minigame.mouseOverAbandon = 0;
    }
  });
  return 0;
}

int32_t TGame::renderMinigame(int32_t id) {
  visitMinigame(*this, id, [](auto& minigame) { minigame.render(); });
  return 0;
}

int32_t TGame::renderMinigameCursor(int32_t id) {
  visitMinigame(*this, id, [this](auto& minigame) {
    minigame.renderCursor();
    myGui->flagNav = minigame.mouseOverAbandon == 1 ? kCursorNavDown : kCursorPlain;
  });
  return 0;
}
