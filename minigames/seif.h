#pragma once
// Minigame 12, the safe.
//
// NOT BUILT YET: an empty class so that TGame can hold it. The minigames
// piece of the game fills it (reset, init, loadGraphics, unloadGraphics,
// checkInput, update, render, renderCursor).

class TMiniGameSeif {};
