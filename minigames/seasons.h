#pragma once
// Minigame 10, the seasons.
//
// NOT BUILT YET: an empty class so that TGame can hold it. The minigames
// piece of the game fills it (reset, init, loadGraphics, unloadGraphics,
// checkInput, update, render, renderCursor).

class TMiniGameSeasons {};
