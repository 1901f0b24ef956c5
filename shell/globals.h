#pragma once
// Globals: the service class that creates the shared objects and reaches the
// save file. It has no fields; every instance acts on the game-wide variables.

#include <cstdint>
#include <memory>
#include <string>

class TGameLogic;

class Globals {
public:
  // Throws "Cannot create multiple instances of Singleton Type" when
  // gGlobalsInstance already holds an instance.
  Globals();

  // gGlobalsInstance, created first when it holds none. Create does the same.
  static std::shared_ptr<Globals> GetInstance();
  static std::shared_ptr<Globals> Create();

  // Creates gSettings (with its folder), gProfile, gGameLogic, gSounds,
  // gStory (with its dialogue lines) and the twelve gGuiObjects, in this
  // order. Returns 0.
  int32_t nou();

  // Writes gGameLogic to the save file of gProfile.playerName; reads it back
  // into gGameLogic. Both reset gAutoSaveTicks; false when nothing was
  // written or read. Defined with the save files (shell/globals_save.cpp).
  bool saveGame();
  bool loadGame();
  // The reading half of loadGame, which continuing a game shares: the save
  // file of gProfile.playerName, read and checked. A save that is missing,
  // damaged or foreign gives null and the log line "<refusal>: <path>:
  // <reason>"; the model in memory and the file stay as they are.
  std::shared_ptr<TGameLogic> readSaveGame(const std::string& refusal);

  // Starts the fade the caller has set up (state/fade.h) from no cover, also
  // over a fade already running. A target that does not exist is refused with
  // a log line and no fade starts: 0; else 1. Defined in shell/fades.cpp.
  int32_t resetTheFadeEffect();

  // Prints "saving...", saves, prints "game saved" when the save was
  // written, closes the display and ends the program with exit code 0.
  [[noreturn]] void closeTheGame();
};
