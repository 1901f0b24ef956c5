#pragma once
// TMenu: the front end before and between games: two logo screens, the main
// menu and its screens (profiles, difficulty, options, credits, exit, the
// new-profile name entry, the delete confirmation). One instance,
// gGame->myMenu, for the whole run.
//
// Files: menu_buttons.cpp (the button table and what lies under the mouse),
// menu_input.cpp (a frame's input and the delayed button actions),
// menu_actions.cpp (what each button does), menu_logos.cpp (the logo
// screens), menu_bio.cpp (the character pictures of the main menu),
// menu_options.cpp (sliders and the display-mode switch), menu_graphics.cpp
// (the picture list), menu_draw.cpp (drawing each screen), profiles.cpp (the
// profile slots and "profiles.txt"), profiles_screen.cpp (the profiles
// screen and the delete confirmation), name_entry.cpp (typing a new
// profile's name), profile_names.* (which names a profile may have).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/font.h"
#include "platform/image.h"

// A menu button: its slot and its rectangle in the 1280-wide layout.
struct TButton {
  int32_t id = 0;
  int32_t posX = 0;
  int32_t posY = 0;
  int32_t width = 0;
  int32_t height = 0;
};

// A profile slot of the profiles screen.
struct TMenuProfile {
  std::string name;
  int32_t isUsed = 0;      // 1 when the slot holds a profile
  int32_t isSelected = 0;  // 1 for the slot selected on the profiles screen
};

// gMenuScreen values.
inline constexpr int32_t kMenuMain = 0;
inline constexpr int32_t kMenuProfiles = 1;
inline constexpr int32_t kMenuDifficulty = 2;
inline constexpr int32_t kMenuOptions = 3;
inline constexpr int32_t kMenuCredits = 4;
inline constexpr int32_t kMenuExit = 5;
inline constexpr int32_t kMenuNameEntry = 6;
inline constexpr int32_t kMenuDelete = 7;

// What loadGraphics gives when the archive it reads from is damaged.
inline constexpr int32_t kMenuGraphicsDamaged = 1;

// Button slots.
inline constexpr int32_t kButtonProfiles = 0;
inline constexpr int32_t kButtonPlay = 1;
inline constexpr int32_t kButtonOptions = 2;
inline constexpr int32_t kButtonCredits = 3;
inline constexpr int32_t kButtonExit = 4;
inline constexpr int32_t kButtonProfilesOk = 5;
inline constexpr int32_t kButtonNewProfile = 6;
inline constexpr int32_t kButtonDeleteProfile = 7;
inline constexpr int32_t kButtonStart = 8;
inline constexpr int32_t kButtonOptionsOk = 9;
inline constexpr int32_t kButtonCreditsBack = 10;
inline constexpr int32_t kButtonExitYes = 11;
inline constexpr int32_t kButtonExitNo = 12;
inline constexpr int32_t kButtonNameOk = 13;
inline constexpr int32_t kButtonDeleteYes = 14;
inline constexpr int32_t kButtonDeleteNo = 15;
inline constexpr int32_t kButtonSlots = 30;
inline constexpr int32_t kButtonsUsed = 16;

// Screen areas (their values in mouseOverButton, per screen).
inline constexpr int32_t kAreaNormal = 0;      // difficulty screen
inline constexpr int32_t kAreaHard = 1;        // difficulty screen
inline constexpr int32_t kAreaFullScreen = 0;  // options screen: the check box
inline constexpr int32_t kAreaMusic = 1;       // options screen: music slider
inline constexpr int32_t kAreaEffects = 2;     // options screen: effects slider

inline constexpr int32_t kNothing = -1;  // no button, no row, no difficulty
inline constexpr int32_t kProfileSlots = 5;
inline constexpr int32_t kBioPictures = 4;
inline constexpr int32_t kMenuWindows = 7;

// menuResponse values.
inline constexpr int32_t kResponseNone = -1;
inline constexpr int32_t kResponseNewGame = 1;
inline constexpr int32_t kResponseContinue = 2;

// What became of a name for the list file.
enum class ProfileWrite {
  kWritten,
  kNotWritten,      // the list could not be written; reported to the player
  kListUnreadable,  // the list is there but cannot be read; reported, left as it was
};

class TMenu {
public:
  // The button table; nothing under the mouse or pressed.
  int32_t initAllButtons();
  // Appends `name` to the list file (made when there is none). A list that
  // is there but cannot be read is left as it is.
  ProfileWrite writeProfile(const std::string& name);
  // Fills the slots from the list file and makes the first profile current
  // and selected. Lines that are no valid profile name are skipped.
  int32_t loadProfiles();
  // Empties the five slots, then loadProfiles.
  int32_t refreshMenuProfiles();
  // Recounts the used slots and selects none.
  int32_t clearProfileSelected();
  // Removes the profile of `slot` from the list and then its save file (when
  // no other profile shares it); the slots below move up. A deleted current
  // profile hands over to the first one left.
  int32_t deleteProfile(int32_t slot);
  // Start of the run: the logo timer, the buttons, the profile list (no list
  // opens the name entry after the logos).
  int32_t init();
  // Every picture and both fonts; the profile list's font stays current.
  // kMenuGraphicsDamaged when the font or a picture of the archive is there
  // but cannot be used (platform/damaged_reads.h), else 0.
  int32_t loadGraphics();
  // Starts reading and decoding what loadGraphics loads, in the background.
  static void preloadGraphics();
  // Logo screens: clicks are swallowed; the close button asks to exit.
  int32_t checkInputLogo();
  // Runs twice per menu frame (after update and after draw).
  int32_t checkInput();
  // The character pictures, the delayed button action and the name entry's
  // cursor. Clears menuResponse first.
  int32_t update(float t);
  int32_t draw();
  // Three seconds per logo, then the menu (or the name entry).
  int32_t updateLogo(float t);
  int32_t drawLogo();

  // The controller could not continue the current profile's save: the next
  // Play offers a new game instead (which sets that file aside), until the
  // file changes.
  void saveRefused();
  // True while the current profile's save is the file saveRefused recorded.
  bool isSaveRefused() const;

  Image imageLogoPublisher;
  Image imageLogoTesmar;
  Image imageLoadingScreen;
  Image imageGameLogo;
  int32_t logoStatus = 0;            // 0 first logo, 1 second logo
  int32_t logoTime = 0;              // logo seconds counted
  float timerLogoLastCheck = 0.0f;   // frame time of the last logo tick
  Image imageMenuBackground;
  std::array<Image, kButtonSlots> imageMenuButton;
  std::array<Image, kButtonSlots> imageMenuButtonOver;
  std::array<Image, kButtonSlots> imageMenuButtonPressed;
  std::array<Image, kMenuWindows> imageMenuWindow;  // the screens' panels
  Image imageMenuCheckbox;
  Image imageMenuCheckboxOver;
  Image imageMenuCheckboxSelect;  // the check mark
  Image imageMenuSlider;
  Image imageMenuSliderOver;
  Image imageMenuSelectNormal;
  Image imageMenuSelectHard;
  std::array<Image, kBioPictures> imageBio;
  int32_t currentBioId = 0;
  float bioStayOnScreenLastCheck = 0.0f;  // when the picture reached full alpha
  float bioFadeValue = 0.0f;
  int32_t bioFadeDirection = 0;  // -1 showing, 0 fading out, 1 fading in
  float bioFadeLastCheck = 0.0f;
  std::array<TButton, kButtonSlots> button;
  std::array<TMenuProfile, kProfileSlots> menuProfile;
  int32_t numberOfProfiles = 0;
  int32_t profileSelected = kNothing;
  int32_t mouseOverButton = kNothing;     // button or area under the mouse
  int32_t buttonPressed = kNothing;       // waiting for its action
  int32_t checkpoint = kNothing;          // difficulty: 0 normal, 1 hard
  int32_t timerButtonPressed = kNothing;  // clock (ms) when the press was last seen
  std::string tempPlayerName;             // the name being typed
  float cursorAlpha = 0.0f;
  int32_t cursorAnim = 0;  // 0 fading, 1 brightening
  int32_t menuResponse = kResponseNone;
  int32_t noProfile = kNothing;  // 1 no list file at start-up, 0 there was one
  Font fontProfilesList;
  Font fontNewProfile;

private:
  // What lies under the mouse on the current screen.
  int32_t buttonUnderMouse() const;
  // The action of the pressed button on the current screen.
  void runAction(int32_t pressed);
  void playAction(int32_t pressed);
  // The play button: continue the profile's save or choose a difficulty.
  void play();
  // The profile part of init: no list file opens the name entry.
  void initProfiles();
  // Profiles screen, delete confirmation, name entry.
  void profilesAction(int32_t pressed);
  void deleteAction(int32_t pressed);
  void selectProfileRow();
  void drawProfileList() const;
  void openNameEntry();
  void nameEntryKeys();
  void makeProfile();
  void updateNameCursor();
  void drawNameEntry() const;
  // Options screen.
  void setVolumeFromMouse();
  void switchDisplayMode();
  // The main menu's character pictures.
  void updateBio(float t);
  // Drawing helpers.
  // Pressed (when showPressed), else "over" while under the mouse, else
  // normal.
  void drawButton(int32_t slot, int32_t picture, bool showPressed) const;
  void drawMainButton(int32_t slot) const;
  void drawScreen(int32_t screen) const;

  std::string refusedSaveIdentity_;  // the save file the controller refused
};
