#pragma once
// The game-wide variables. Each exists once for the whole run; numbers start
// at 0, object references at no object (nullptr).

#include <array>
#include <cstdint>
#include <memory>

class TGame;
class Globals;
class TSettings;
class TProfile;
class TGameLogic;
class TGameSounds;
class TStory;
class TGuiObject;

extern std::shared_ptr<TGame> gGame;                 // the game controller
extern std::shared_ptr<Globals> gGlobalsMain;        // the Globals start-up runs nou on
extern std::shared_ptr<Globals> gGlobalsInstance;    // what Globals::GetInstance returns
extern std::shared_ptr<TSettings> gSettings;         // user settings, per-user folder
extern std::shared_ptr<TProfile> gProfile;           // the current player profile
extern std::shared_ptr<TGameLogic> gGameLogic;       // the model of progress; the only saved object
extern std::shared_ptr<TGameSounds> gSounds;         // sound effects, music tracks, channels
extern std::shared_ptr<TStory> gStory;               // intro, outro and dialogue lines
extern std::array<std::shared_ptr<TGuiObject>, 12> gGuiObjects;  // hidden objects still to find

extern int32_t gScreenOffsetX;      // 0, or 128 on a 1024x768 display
extern intptr_t gFocusWindow;       // window focused right after the display opened
extern int32_t gFocusLost;          // 1 while another window is active and music is paused
extern int32_t gGameState;          // 0 logos, 1 main menu, 2 play, 3 intro, 4 outro
extern int32_t gMenuScreen;         // the menu screen, 0 to 7
extern int32_t gGuiMode;            // the in-game overlay, one of kGuiMode...
extern int32_t gHeldItem;           // inventory item id on the cursor, -1 none
extern int32_t gFadeState;          // 0 no fade, 1 covering, 2 uncovering
extern float gFadeAlpha;            // alpha of the cover
extern int32_t gFadeColor;          // grey level of the cover: 0 black, 255 white
extern int32_t gFadeTargetId;       // location or minigame to load under full cover, -1 none
extern int32_t gFadeTargetKind;     // 0 location, 1 minigame
extern int32_t gMinigameToUnload;   // minigame whose pictures go after the uncovering, -1 none
extern float gAutoSaveLastTick;     // frame time of the last autosave tick, ms
extern int32_t gAutoSaveTicks;      // autosave ticks since the last save

// gGameState values.
inline constexpr int32_t kStateLogos = 0;
inline constexpr int32_t kStateMenu = 1;
inline constexpr int32_t kStatePlay = 2;
inline constexpr int32_t kStateIntro = 3;
inline constexpr int32_t kStateOutro = 4;

// gGuiMode values.
inline constexpr int32_t kGuiModeNone = 0;
inline constexpr int32_t kGuiModeMap = 1;
inline constexpr int32_t kGuiModeJournal = 2;
inline constexpr int32_t kGuiModeMessage = 4;  // item message box or tutorial page
inline constexpr int32_t kGuiModeIngameMenu = 6;
inline constexpr int32_t kGuiModeDialog = 7;
inline constexpr int32_t kGuiModeExitFromLocation = 8;
inline constexpr int32_t kGuiModeExitFromHoOrMinigame = 9;

// Tests: every variable above back to its value at program start.
void resetGameGlobals();
