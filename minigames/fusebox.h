#pragma once
// Minigame 5, the fuse box.
//
// NOT BUILT YET: an empty class so that TGame can hold it. The minigames
// piece of the game fills it (reset, init, loadGraphics, unloadGraphics,
// checkInput, update, render, renderCursor).

class TMiniGameFusebox {};
