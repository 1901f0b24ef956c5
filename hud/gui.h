#pragma once
// TGui, the in-game interface: inventory bar, map, journal, gauges,
// captions, message boxes, in-game menu and cursor.
//
// NOT BUILT YET: an empty class so that TGame can hold it. The HUD piece of
// the game fills it.

class TGui {};
