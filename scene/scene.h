#pragma once
// The location on screen. One TScene exists while a game runs; it is refilled
// in place at every change of location.
//
// Calling orders the shell relies on:
// - starting or continuing a game: a new TScene; loadGraphicsForGame;
//   nextScene(first location); loadScene.
// - entering a location under full fade cover: nextScene(id); when it gives
//   kLevelRead, TGame::prepareScene(id, visits) (which may mark objects with
//   setMustBeFound) and finishLoadingTheScene. When nextScene gives
//   kLevelNotRead or kLevelUnusable nothing of the scene changed and the
//   player stays where they are.
// - every play frame in a location: updateScene(t) (only while no fade
//   runs) and drawScene(t); in a hidden-object location (kSceneTypeHiddenObject) also
//   checkIfHoSceneIsFinished while no fade runs.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/font.h"
#include "platform/image.h"
#include "scene/animations.h"
#include "scene/level.h"
#include "scene/scene_cyclers.h"

// Shared animation slots, loaded once per game and kept by unloadSceneGraphics.
inline constexpr int32_t kAnimPoiStar = 1;           // anim: point-of-interest star
inline constexpr int32_t kAnimQuestSparkle = 6;      // anim: quest-object sparkle
inline constexpr int32_t kAnim2HiddenObjectMarker = 1;  // anim2: hidden-object-scene marker

// Overlay picture slots of a location; the last two are kept across
// unloadSceneGraphics until their own location loads them again.
inline constexpr int32_t kOverlaySlots = 128;
inline constexpr int32_t kFirstKeptOverlaySlot = 126;

// The most objects a hidden-object location puts on its list.
inline constexpr int32_t kObjectsToFind = 12;

class TScene : public TLevel {
public:
  // Marks hidden objects to find: the must-find ones first, then random
  // others, kObjectsToFind in all (every object when there are no more).
  int32_t chooseHO();
  // Starts the explosion: its frame timer, the white flash and its sound.
  int32_t createExplosion();
  // Alpha 0 to 255 of the pixel of hidden object `index` under the mouse; 0
  // outside its picture (or for an index the scene lacks).
  int32_t clickOnObject(int32_t index);
  // Bits 24 to 31 of a 0xAARRGGBB colour.
  static int32_t getObjectAlpha(uint32_t colour);
  // Shows hotspot `index`'s label when its rules allow.
  int32_t clickOnHotspot(int32_t index);
  // Drops the animation slots and overlays of the location (keeping the
  // shared slots and overlays 126 and 127).
  int32_t unloadSceneGraphics();
  // The overlay pictures and animation slots of location `id`.
  int32_t loadSceneGraphics(int32_t id);
  // What every location shares: animation slots, explosion, sparkle
  // pictures, label backdrop, and the game font (made current).
  int32_t loadGraphicsForGame();
  // Background, hidden-object and quest-object pictures, sparkle timers.
  int32_t loadScene();
  int32_t updateScene(float t);
  int32_t drawScene(float t);
  // The overlays of the location drawn under the objects, and those drawn
  // over the placed animations.
  int32_t drawSceneAdditional();
  int32_t drawSceneAdditionalLast();
  // 1 when no hidden object is both chosen and still visible.
  int32_t checkIfHoSceneIsFinished();
  // Reads location `id`'s level file and swaps the location's overlays.
  // kLevelRead, or parseDoc's kLevelNotRead or kLevelUnusable with the scene
  // unchanged.
  int32_t nextScene(int32_t id);
  // Chooses the objects to find (hidden-object locations), then loadScene.
  int32_t finishLoadingTheScene();
  // Puts hidden object `index` of the level just read on this visit's list.
  // 1, or 0 (logged) when the level has no such object.
  int32_t setMustBeFound(int32_t index);

  std::shared_ptr<TImage> objectBackgroundImage;
  std::vector<std::shared_ptr<TImage>> imageLogicFlag;  // overlays of the location
  int32_t numberOfAnims = 0;
  std::vector<std::shared_ptr<TAnimation>> anim;  // strip slots; nullptr = empty
  int32_t numberOfAnims2 = 0;
  std::vector<std::shared_ptr<TAnimation2>> anim2;  // numbered slots; nullptr = empty
  std::vector<TQuestObjectAnimation> qoAnim;        // one sparkle timer per quest object
  std::shared_ptr<TImage> blackLabel;
  std::string textToDisplay;
  int32_t blackLabelTimer = 0;  // clock (ms) of the label's last one-second step
  int32_t blackLabelActive = 0;
  float blackLabelSeconds = 0.0f;
  std::shared_ptr<TAnimation> animExplosion;
  TSceneAnimation sceneExplosion;  // frame timer of the explosion
  int32_t isExplosion = 0;
  float explosionWhite = 0.0f;  // level of the white flash over the screen
  std::vector<std::shared_ptr<TImage>> imageScanteie;      // 3 spark pictures
  std::vector<std::shared_ptr<TImage>> imageScanteieGlow;  // 3 glow pictures
  int32_t scanteiFrame = 0;
  int32_t glowFrame = 0;
  int32_t isScantei = 0;  // 1 while the sparkle effect is enabled
  int32_t isScanteiVisible = 0;
  float timeScanteiLastCheck = 0.0f;
  Font font;  // the game font used for texts during play

private:
  void updateLabel(float t);
  void updateExplosion(float t);
  void updateSparkle(float t);
  void updateHiddenObjects();
  void drawHiddenObjects();
  void drawPlacedAnimations(float t);
  void drawQuestObjects(float t);
  void drawMarkers(float t);
  void drawLabel();
};
