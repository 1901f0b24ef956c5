// The save reader: whatever it accepts is saved again, and that save loads
// back to the same text.

#include "fuzz_support.h"
#include "fuzz_target.h"
#include "logic/game_save.h"
#include "persist/persist_exceptions.h"
#include "platform/exceptions.h"

FUZZ_TARGET(save) {
  const TGameLoadResult loaded =
      gameLogicFromSaveBytes(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!loaded.model) return 0;
  fuzz_check(checkGameLogic(*loaded.model).empty(), "an accepted save keeps to every range");
  const std::string text = gameLogicToSaveText(*loaded.model);
  const TGameLoadResult again = gameLogicFromSaveBytes(text);
  fuzz_check(again.model != nullptr, "the save of an accepted model loads");
  fuzz_check(gameLogicToSaveText(*again.model) == text, "the save of an accepted model loads back equal");
  return 0;
}
