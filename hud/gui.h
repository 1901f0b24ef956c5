#pragma once
// TGui, the in-game interface: the bottom bar (inventory, map, journal and
// menu buttons, the hint/skip/time crystal), cursor shapes, captions, the
// item-found box, tutorial pages, the dialogue box, the map and journal
// overlays, the in-game menu and exit confirmation, and small effects (click
// spark, smoke puffs, hint sparkle, the particle trail into the journal).
//
// One TGui exists per started or continued game: the controller creates it,
// calls init, loadGraphics and, for a new game, resetCrystal(kCrystalHint).
// It is never saved. Positions are layout coordinates of the 1280x768 layout
// unless called display positions (taken from the mouse); hit tests compare
// mouse x with layout x - gScreenOffsetX.
//
// Files: gui_setup.cpp (init, the small types, the layout tables),
// gui_pictures.cpp (loadGraphics and the picture list), gui_clicks.cpp
// (checkInput in a location), gui_update.cpp (update: timers, gauges, hover
// names, button animations), gui_messages.cpp (gauges, hints, captions, the
// message box, tutorial pages, dialogue presses, spoofs, the journal notice),
// gui_support.h/.cpp (hit tests, the clock, effects and fade requests the
// HUD's files share), gui_draw.cpp
// (draw and the bar, list and cursor drawing), map_journal.cpp (the map and
// journal overlays), gui_minigame.cpp (checkInputMinigame, the in-game menu
// and the exit confirmation).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/image.h"
#include "scene/animations.h"
#include "scene/particles.h"

class TScene;

// A point of the layout.
class TVector2 {
public:
  int32_t X = 0;
  int32_t Y = 0;
};

// A layout rectangle.
class TRect {
public:
  int32_t Create(int32_t x, int32_t y, int32_t width, int32_t height);

  int32_t X = 0;
  int32_t Y = 0;
  int32_t Width = 0;
  int32_t Height = 0;
};

// A travel icon of the map; Image is never filled (the map draws the
// highlight from TGui::imageMapIcon).
class TMapIcon {
public:
  int32_t Create(const std::string& name, int32_t x, int32_t y, int32_t width, int32_t height, int32_t sceneId);

  std::string Name;
  TRect Rect;
  std::shared_ptr<TImage> Image;
  int32_t SceneID = 0;
};

// One smoke puff of the ring around the hint picture.
class TSpoofHintAnimation {
public:
  int32_t posX = 0;
  int32_t posY = 0;
  int32_t rotation = 0;  // degrees
};

class TGui {
public:
  // ---- Set-up (gui_setup.cpp, gui_pictures.cpp) ----
  // Timers, cyclers, gauges (empty, step time = the clock), the smoke ring
  // with random rotations, the slots; inventoryStart 0. Returns 0, as every
  // method below does.
  int32_t init();
  // Every picture, the tutorial pages, the map icons and, last, the eight
  // rectangles. Calling it again replaces all of them.
  int32_t loadGraphics();

  // ---- Input in a location (gui_clicks.cpp) ----
  // Close request, Escape, cursor shape, inventory tooltip name, then a held
  // left button by gGuiMode; with no overlay the buttons, inventory, spark,
  // hotspot travel, time crystal and hidden-object pick, in this order.
  int32_t checkInput(TScene& scene);

  // ---- Input in a minigame (gui_minigame.cpp) ----
  // Escape, the inventory tooltip name, then a held left button by gGuiMode;
  // with no overlay the refusal caption of a minigame that misses its part,
  // the skip crystal, the map, journal and menu buttons, the inventory.
  int32_t checkInputMinigame();

  // ---- Frame step (gui_update.cpp) ----
  // t: frame time (ms); mx, my: mouse in display pixels. Caption, trail,
  // puff, smoke ring, map hover, gauges (no overlay only), hint sparkle,
  // journal notice, hover name, button animations, click spark.
  int32_t update(float t, int32_t mx, int32_t my);

  // ---- Drawing (gui_draw.cpp) ----
  // The HUD for overlay `mode` (gGuiMode) over a location of `sceneType`
  // (0, 2, 3) or over a minigame (1).
  int32_t draw(int32_t mode, int32_t sceneType);
  // The bottom bar (the mode is not used): board, inventory (renumbered in
  // item order; not in hidden-object locations), buttons, crystal, hover
  // animation, click spark and caption.
  int32_t drawGui_base(int32_t mode, int32_t sceneType);
  // The names still to find, entry 11 first, in a 4 x 3 grid.
  int32_t drawGui_objectsName();
  // The shape of flagNav at the mouse: only with no overlay and no held item,
  // outside minigames.
  int32_t drawGui_cursor(int32_t mode, int32_t sceneType);

  // ---- Gauges, hints, captions, messages (gui_messages.cpp) ----
  // The item-found box of InvetoryObject[i]; shows only once the caller
  // sets gGuiMode to kGuiModeMessage.
  int32_t showMsgBox(int32_t i);
  int32_t hideMsgBox();
  // kCrystalSkip: skip gauge empty, isSkipButtonPressed 0; kCrystalHint:
  // hint gauge full. Either restarts that gauge's step time; other kinds
  // change nothing.
  int32_t resetCrystal(int32_t kind);
  int32_t emptyTheBlueCrystal();
  // Tutorial page `page` in overlay mode 4.
  int32_t showTutorial(int32_t page);
  // The caption bar with `text` for three one-second ticks.
  int32_t showMessage(const std::string& text);
  // The flash over the journal button and the note sound.
  int32_t showJournalNew();
  // The smoke puff centred on the display point (x, y).
  int32_t createSpoof(int32_t x, int32_t y);
  // The hint picture of location `id` in its ring of smoke, until the next press.
  int32_t createHintSpoof(int32_t id);
  // A press on the crystal in an adventure location (sceneType 0) or in a
  // hidden-object location (2).
  int32_t useHint(int32_t sceneType);
  // A press in mode 4: closes the item-found box at OK (and fades back from a
  // hidden-object location) or turns the tutorial page.
  int32_t pressMessage(int32_t sceneType);
  // A press in mode 7: the next dialogue line; mode 0 after the block's last.
  int32_t pressDialogue();

  // ---- Map and journal (map_journal.cpp) ----
  // The journal button: counts the pages taken and opens on the highest.
  int32_t openJournal();
  // Presses in mode 1 and mode 2, from either input step.
  int32_t pressMap();
  int32_t pressJournal();
  // update in mode 1: the icon under the mouse.
  int32_t updateMapHover(int32_t mx, int32_t my);
  // draw in mode 1 and mode 2: the bar, then the overlay.
  int32_t drawMap(int32_t sceneType);
  int32_t drawJournal(int32_t sceneType);

  // ---- In-game menu and exit confirmation (gui_minigame.cpp) ----
  // Presses in mode 6 and in modes 8 and 9, from either input step. Yes
  // saves (a minigame or hidden-object location as the location it was
  // entered from) and goes to the main menu; a save that fails keeps the
  // player in the game, the confirmation open, with a caption.
  int32_t pressInGameMenu();
  int32_t pressExitConfirmation();
  // update's step while the confirmation is armed (exitSaveFailed 1), at
  // frame time t: readies its Yes to leave unsaved once the warning has been
  // on screen for half a second, and drops every press made before.
  void readyTheUnsavedYes(float t);
  // Their drawing over the bar of `sceneType`: the menu with its volume
  // knobs; the confirmation of `mode` (8 or 9) with the caption on top.
  int32_t drawInGameMenu(int32_t sceneType);
  int32_t drawExitConfirmation(int32_t mode, int32_t sceneType);

  // ---- Fields, in declaration order ----
  Image imageCursor;  // plain cursor; the controller draws it while flagNav is kCursorPlain
  Image imageNav0, imageNav1, imageNav2, imageNav3;  // flagNav 0 up, 1 right, 2 down, 3 left
  Image imageNavAction, imageNavGrab, imageNavObserve;  // flagNav 4, 5, 6
  Image imageCursorSpark;                               // click spark strip
  int32_t cursorSparkAnimationPosX = 0;  // display position of the spark
  int32_t cursorSparkAnimationPosY = 0;
  int32_t animCursorSparkFrameMax = 0;
  int32_t animCursorSparkCurrentFrame = 0;
  float animCursorSparkFrameTime = 0.0f;         // ms per frame
  float animCursorSparkTotalTimeElapsed = 0.0f;  // time of the last step
  Image cursorImage;  // pick probe of the hidden-object hit test; never drawn
  TAnimation guiAnimationHint;  // sparkle on a hidden object shown by a hint
  float animHintFrameTime = 0.0f;
  float animHintLastCheck = 0.0f;
  TAnimation guiAnimationJournal1;  // flash over the journal button
  TParticleAnimation guiParticle;   // trail into the journal button
  Image particle1;                  // one trail particle
  int32_t isSpoofPlaying = 0;       // 1 while the smoke puff plays
  TAnimation guiAnimationSpoof;     // smoke puff
  int32_t spoofPosX = 0;            // display position of the puff's top-left corner
  int32_t spoofPosY = 0;
  int32_t spoofFrame = 0;
  float animSpoofLastChecked = 0.0f;
  float animSpoofFrameTime = 0.0f;
  int32_t isHintSpoofPlaying = 0;  // 1 while the hint picture and its smoke ring show
  std::vector<TSpoofHintAnimation> spoofHint;  // kHintSmokePuffs puffs
  Image imageHintSmoke;                        // one puff of the ring
  Image imageHintScene;                        // the location to go to, loaded on demand
  Image imageMenuAndHint, imageInventoryBoard, imageInventorySlots;  // parts of the bottom bar
  std::vector<Image> imageInventoryObject;  // by item id
  Image imageBusola;                        // compass of the map button (strip)
  Image imageJournal;                       // journal button (strip)
  Image imageButtonSkip, imageButtonTime;   // labels under the crystal
  Image imageMinigameButtons;               // help/reset of a playable minigame
  Image imageMinigameReset, imageMinigameHint;  // loaded, not drawn
  Image imageLeftArrow, imageRightArrow, imageLeftArrowMouseOver, imageRightArrowMouseOver;
  Image imageBlueCrystalSpin, imageYellowCrystalSpin, imageMagentaCrystalSpin;  // hint, skip, time
  Image imageMenuAnimation, imageHintAnimation, imageSkipAnimation, imageTimeAnimation;  // label hovers
  Image imageTooltip;    // background of the inventory tooltip
  Image imageJournalBig;  // journal background
  std::vector<Image> imageJournalPage;      // like TGameLogic::logicJournal
  std::vector<Image> imageJournalPageMaze;  // maze pieces on journal entry 6
  std::vector<Image> imageJournalCharacter;  // portraits on journal pages
  Image imageMap1UI, imageMap2UI;
  Image imageMapIcon;  // highlight strip of the map icons (frame = icon index)
  Image imageMapClose;
  Image imageMsgItemFound;  // item-found box
  Image blackLabel;         // caption bar
  std::string textToDisplay;     // caption text
  int32_t blackLabelTimer = 0;   // clock (ms) of the last caption tick
  int32_t blackLabelActive = 0;  // 1 while the caption shows
  float blackLabelSeconds = 0.0f;  // seconds the caption still shows
  Image imageDialog;                  // dialogue box
  std::vector<Image> imageDialogChar;  // speaker portraits
  Image imageMenuInGame;
  Image imageMouseOverResume, imageMouseOverMainMenu;
  Image imageMouseOverYes, imageMouseOverNo;
  Image imageMenuInGameExit, imageMenuInGameExitHo;  // exit from a location; from a hidden-object location or minigame
  Image imageMenuBulina;  // knob of the volume sliders
  int32_t isTutorial = 0;  // not used
  int32_t numberOfTutorial = 0;
  int32_t currentTutorial = 0;  // tutorial page shown
  std::vector<Image> imageTutorialBox;  // numberOfTutorial pages
  TRect rectButtonMap, rectButtonJournal, rectButtonMenu, rectButtonHint, rectCrystal, rectJournalClose,
      rectLeftArrow, rectRightArrow;
  std::vector<TVector2> posSlot;  // top-left corners of the kInventorySlots slots
  int32_t inventoryStart = 0;     // inventory position shown in the first slot
  std::string invetoryLabel;      // name of the item under the mouse, empty when none
  std::vector<TMapIcon> mapIcon;  // icons 0-2 on the second map, 3-6 on the first
  int32_t flagMouseOverScene = 0;  // map icon under the mouse, -1 none
  std::string flagUIAnimationName;  // which button animation runs: kAnimName...
  int32_t flagJournalAnimationPlayed = 0;  // 1 once the journal button reached its last frame
  int32_t flagCursorAnimation = 0;         // 1 while the click spark plays
  int32_t flagPlayHintAnimation = 0;       // 1 while the hint sparkle plays
  int32_t flagNewEntryInJournalAnimation = 0;  // journal flash running
  int32_t newJournalAnimationFrame = 0;
  int32_t flagForceAnimation = 0;  // 1 while the journal button opens without hover
  int32_t hintAnimationPosX = 0;   // display position of the sparkle's top-left corner
  int32_t hintAnimationPosY = 0;
  int32_t hintAnimationFrame = 0;
  int32_t flagNav = 0;         // cursor shape of this frame: kCursorPlain or kCursorUp ... kCursorObserve
  int32_t flagMsgType = 0;     // what mode 4 shows: kMsgNone, kMsgItemFound, kMsgTutorial
  int32_t flagButtonOkPressed = 0;  // -1 after set-up and hideMsgBox, 0 after showMsgBox; not read
  int32_t objectFoundIconId = 0;    // InvetoryObject index in the box, -1 none
  int32_t isSkipButtonPressed = 0;  // 1 once the full skip crystal was pressed in a playable minigame
  // 1 after an exit's Yes whose save failed, while that question stays open
  // (gGuiMode 8 or 9): its warning is drawn, and a Yes pressed once the
  // warning has been on screen for half a second leaves unsaved.
  int32_t exitSaveFailed = 0;
  // While it is 1: updates since the failed Yes (counted to 2), the frame
  // time from which the warning is on screen (that of the frame after the
  // failed Yes, whose drawing showed it), and 1 once its Yes leaves unsaved.
  int32_t exitWarningUpdates = 0;
  float exitWarningShownAt = 0.0f;
  int32_t exitUnsavedYesReady = 0;
  int32_t animBusolaFrameMax = 0, animBusolaCurrentFrame = 0;
  float animBusolaFrameTime = 0.0f, animBusolaTotalTimeElapsed = 0.0f;
  int32_t animJournalFrameMax = 0, animJournalCurrentFrame = 0;
  float animJournalFrameTime = 0.0f, animJournalTotalTimeElapsed = 0.0f;
  int32_t animButtonMenuFrameMax = 0, animButtonMenuCurrentFrame = 0;
  float animButtonMenuFrameTime = 0.0f, animButtonMenuTotalTimeElapsed = 0.0f;
  int32_t animButtonHintFrameMax = 0, animButtonHintCurrentFrame = 0;
  float animButtonHintFrameTime = 0.0f, animButtonHintTotalTimeElapsed = 0.0f;
  int32_t animButtonSkipFrameMax = 0, animButtonSkipCurrentFrame = 0;
  float animButtonSkipFrameTime = 0.0f, animButtonSkipTotalTimeElapsed = 0.0f;
  int32_t animBlueCrystalSpinFrameMax = 0, animBlueCrystalSpinCurrentFrame = 0;
  float animBlueCrystalSpinFrameTime = 0.0f, animBlueCrystalSpinTotalTimeElapsed = 0.0f;
  int32_t animYellowCrystalSpinFrameMax = 0, animYellowCrystalSpinCurrentFrame = 0;
  float animYellowCrystalSpinFrameTime = 0.0f, animYellowCrystalSpinTotalTimeElapsed = 0.0f;
  int32_t animMagentaCrystalSpinFrameMax = 0, animMagentaCrystalSpinCurrentFrame = 0;
  float animMagentaCrystalSpinFrameTime = 0.0f, animMagentaCrystalSpinTotalTimeElapsed = 0.0f;
  Image animBlueCrystalFill;                        // hint gauge strip, frame = level
  int32_t animBlueCrystalFillCurrentFrame = 0;      // hint gauge level 0 ... kGaugeFull
  float animBlueCrystalFillTotalTimeElapsed = 0.0f;  // time of the last gauge step
  Image animYellowCrystalFill;                      // skip gauge strip
  int32_t animYellowCrystalFillCurrentFrame = 0;    // skip gauge level
  float animYellowCrystalFillTotalTimeElapsed = 0.0f;

private:
  // The map icons and the eight rectangles, made last by loadGraphics.
  void makeLayoutTables();
  // flagUIAnimationName from the button under the display point (mx, my).
  void updateHoverName(int32_t mx, int32_t my);
  // One step of the cyclers the hover name selects.
  void stepButtonAnimations(float t);
  // The pick of a hidden-object location: the top object under the probe.
  void pickHiddenObject(TScene& scene);
  // Hotspot travel; the cursor shape over the hotspots and quest objects.
  void travelByHotspot(TScene& scene);
  void chooseCursorShape(TScene& scene);
  // The inventory slot under the mouse, -1 none.
  int32_t slotUnderMouse() const;
  // The inventory tooltip name of the slot under the mouse.
  void nameItemUnderMouse();
  // Escape opens the in-game menu (true: the step ends); during a fade it is
  // only used up.
  bool pressEscape();
  // A press on the map, journal or menu button of the bar opens it (true).
  bool pressBarButtons();
  // Takes the item of on-screen slot k into the hand; true when the slot
  // held one.
  bool takeFromSlot(int32_t k);
  // A press on an inventory slot (true: the step ends) or a paging arrow.
  bool pressInventory();
  // A press on the left or right paging arrow of the inventory.
  void pressPagingArrows();
};

// flagNav: the plain cursor (drawn by the controller), the HUD's shapes.
inline constexpr int32_t kCursorPlain = -1;
inline constexpr int32_t kCursorUp = 0;
inline constexpr int32_t kCursorRight = 1;
inline constexpr int32_t kCursorDown = 2;
inline constexpr int32_t kCursorLeft = 3;
inline constexpr int32_t kCursorAction = 4;
inline constexpr int32_t kCursorGrab = 5;
inline constexpr int32_t kCursorObserve = 6;

// flagMsgType.
inline constexpr int32_t kMsgNone = -1;
inline constexpr int32_t kMsgItemFound = 0;
inline constexpr int32_t kMsgTutorial = 1;

// resetCrystal kinds.
inline constexpr int32_t kCrystalHint = 0;
inline constexpr int32_t kCrystalSkip = 1;

// Gauge levels: frames of the fill strips.
inline constexpr int32_t kGaugeEmpty = 0;
inline constexpr int32_t kGaugeFull = 5;

// flagUIAnimationName.
inline constexpr const char* kAnimNameNull = "null";
inline constexpr const char* kAnimNameBusola = "busola";
inline constexpr const char* kAnimNameButtonMenu = "buttonmenu";
inline constexpr const char* kAnimNameButtonJournal = "buttonjournal";
inline constexpr const char* kAnimNameButtonHint = "buttonhint";
inline constexpr const char* kAnimNameSpinCrystal = "spincrystal";
inline constexpr const char* kAnimNameLeftArrow = "leftarrow";
inline constexpr const char* kAnimNameRightArrow = "rightarrow";

// Table sizes.
inline constexpr int32_t kInventorySlots = 6;
inline constexpr int32_t kInventorySlotSize = 74;  // square
inline constexpr int32_t kMapIcons = 7;
inline constexpr int32_t kHintSmokePuffs = 18;
inline constexpr int32_t kTutorialPages = 8;
inline constexpr int32_t kDialogPortraits = 4;
inline constexpr int32_t kJournalPortraits = 4;

// Tutorial pages: 0 to 6 after a new game, then dialogue line 0; page 7 (the
// time crystal) leads to dialogue line 10.
inline constexpr int32_t kFirstTutorialPage = 0;
inline constexpr int32_t kTimeCrystalTutorialPage = 7;

// The caption of an autosave that was not written.
inline constexpr const char* kAutoSaveFailedText = "Das Spiel konnte nicht gespeichert werden.";

// The pictures of the HUD are under this archive folder.
inline constexpr const char* kGuiGraphicsFolder = "zip::graphics.zip//graphics/";
