#pragma once
// Tests: while a recorder is installed, the set-ups and the play frame name
// their steps to it, so a test sees the order in which they run. The set-ups:
// "model" when the game's model is in place, "create <id>" and "init <id>"
// for each minigame. The play frame: in a location "checkClickInScene",
// "checkInput", "updateScene", "checkScene", "gui update", "autosave"; in a
// minigame "checkInputMinigame", "minigame input", "minigame update",
// "gui update". An empty function removes the recorder; without one,
// recording a step does nothing.

#include <functional>
#include <string>

void game_set_step_recorder(std::function<void(const std::string&)> recorder);
void game_record_step(const char* step);
void game_record_step(const std::string& step);
