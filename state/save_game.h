#pragma once
// The save file of the current game.

// Writes gGameLogic to the save file of gProfile's player, never leaving it
// half-written, and resets gAutoSaveTicks. A model that would not load again
// is not written. The per-user folder is made again first when it has gone
// (TSettings::readyToWrite). False, with a log line naming the file and the reason,
// when nothing was written.
bool saveCurrentGame();
