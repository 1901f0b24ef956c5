#pragma once
// What the game window gets while an error box waits.

// Drops from the event queue what the window got while a box waited and was
// meant for the box: presses (button down, key down, text) and a close
// request (SDL_QUIT and the window's close event). Releases and the other
// window events stay, so a held button is let go and the window's state
// stays right.
void media_drop_input_meant_for_a_box();
