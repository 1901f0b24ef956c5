#pragma once
// The shape every minigame class has. There is no base class: each class
// states `static_assert(Minigame<TMiniGameX>);` below its definition, which
// checks its hooks, its common fields and that its calls match its row in
// kMinigames (minigames/minigame_table.h).
//
// The eight hooks, each returning the int 0 unless said otherwise:
//   reset()         the start layout of the puzzle; called by init and the reset button
//   [checkHand()]   the item flag: 1 once the needed item was used here
//   init()          arrays, reset, the common flags, the item flag from the model
//   loadGraphics()  every picture, when the minigame is entered
//   unloadGraphics() every picture reference back to none
//   checkInput(x, y) or checkInput(x, y, heldItem)   one frame's mouse handling
//   update(), update(t) or update(t, hold)            timed state, the solved test
//   render()        the minigame; renderCursor() the back arrow
// The common fields: imageBackground first, and last, in this order,
// isFinished, isAbandon, mouseOverAbandon, imageBack, imageHelp, showHelp.
// `kId` is the class's minigame id.

#include <concepts>
#include <cstdint>

#include "minigames/minigame_table.h"
#include "platform/image.h"

// The fields and the reset hook that the helpers of minigames/minigame_common.h use.
template <class M>
concept MinigameFields = requires(M& m) {
  { M::kId } -> std::convertible_to<int32_t>;
  { m.reset() } -> std::same_as<int32_t>;
  { m.imageBackground } -> std::same_as<Image&>;
  { m.isFinished } -> std::same_as<int32_t&>;
  { m.isAbandon } -> std::same_as<int32_t&>;
  { m.mouseOverAbandon } -> std::same_as<int32_t&>;
  { m.imageBack } -> std::same_as<Image&>;
  { m.imageHelp } -> std::same_as<Image&>;
  { m.showHelp } -> std::same_as<int32_t&>;
};

template <class M>
concept TakesPosition = requires(M& m, int32_t x, int32_t y) {
  { m.checkInput(x, y) } -> std::same_as<int32_t>;
};
template <class M>
concept TakesPositionAndHeldItem = requires(M& m, int32_t x, int32_t y, int32_t heldItem) {
  { m.checkInput(x, y, heldItem) } -> std::same_as<int32_t>;
};
template <class M>
concept UpdatesWithoutArgs = requires(M& m) {
  { m.update() } -> std::same_as<int32_t>;
};
template <class M>
concept UpdatesWithTime = requires(M& m, float t) {
  { m.update(t) } -> std::same_as<int32_t>;
};
template <class M>
concept UpdatesWithTimeAndHold = requires(M& m, float t, int32_t hold) {
  { m.update(t, hold) } -> std::same_as<int32_t>;
};
template <class M>
concept HasCheckHand = requires(M& m) {
  { m.checkHand() } -> std::same_as<int32_t>;
};

// Whether the calls of M are those of its row. The row is found by
// reference: a sanitizer build does not take a table pointer's comparison
// with null as a constant expression.
template <class M>
consteval bool matchesItsRow() {
  for (const TMinigameRow& row : kMinigames) {
    if (row.id != M::kId) continue;
    const bool input = row.input == TInputArgs::Position ? TakesPosition<M> : TakesPositionAndHeldItem<M>;
    bool update = false;
    switch (row.update) {
      case TUpdateArgs::NoArgs: update = UpdatesWithoutArgs<M>; break;
      case TUpdateArgs::Time: update = UpdatesWithTime<M>; break;
      case TUpdateArgs::TimeAndHold: update = UpdatesWithTimeAndHold<M>; break;
    }
    const bool checkHand = (row.checkHand != TCheckHand::Absent) == HasCheckHand<M>;
    return input && update && checkHand;
  }
  return false;
}

template <class M>
concept Minigame = MinigameFields<M> && requires(M& m) {
  { m.init() } -> std::same_as<int32_t>;
  { m.loadGraphics() } -> std::same_as<int32_t>;
  { m.unloadGraphics() } -> std::same_as<int32_t>;
  { m.render() } -> std::same_as<int32_t>;
  { m.renderCursor() } -> std::same_as<int32_t>;
} && matchesItsRow<M>();
