#pragma once
// TStory: the intro of a new game told picture by picture, the in-game
// dialogue lines and the outro picture.
//
// One instance exists (gStory). Start-up calls createNewStory once; a new
// game calls initIntro, then the controller calls inputIntro and renderIntro
// every frame of the intro until textStoryToShow reaches kIntroLines; the end
// of the game calls initOutro and renderOutro.
//
// Dialogue: a block is a run of lines ended by an empty line. The puzzle
// rules start a block with startDialogue (and then show the dialogue view);
// the HUD draws lineOnScreen with the portrait speakerOnScreen and advances
// with advanceInStory on a click, closing the view when it returns 1.
// Reaching kEndOfStory ends the game.

#include <array>
#include <cstdint>
#include <string>

#include "platform/font.h"
#include "platform/image.h"

class TStory {
public:
  static constexpr int32_t kDialogueSlots = 100;  // ids 0 ... 34 are filled
  static constexpr int32_t kIntroPictures = 7;
  static constexpr int32_t kIntroSlots = 30;
  static constexpr int32_t kIntroLines = 17;  // textStoryToShow reaching this ends the intro
  static constexpr int32_t kNoDialogue = -1;  // currentDialogID before the first block
  static constexpr int32_t kEndOfStory = 34;  // the empty line after the last block

  // Intro line 0 over picture 0: loads the pictures and the intro font (made
  // current) and fills the intro lines. alphaDirection keeps its value.
  int32_t initIntro();
  // Draws the backgrounds (the second one pulsing, one step per call), the
  // picture, the box and the line. offsetX is gScreenOffsetX: 0 lays the
  // intro out for the 1280-wide display, anything else for the 1024-wide.
  int32_t renderIntro(int32_t offsetX, float t);
  // Loads the outro picture (again at every end of a game).
  int32_t initOutro();
  int32_t renderOutro(int32_t offsetX);
  // One press advances one line (the mouse is flushed).
  int32_t inputIntro();
  // Fills the dialogue lines and speakers; currentDialogID becomes kNoDialogue.
  int32_t createNewStory();
  // Moves to the next dialogue line; 1 when it is empty (the block has
  // ended), else 0.
  int32_t advanceInStory();

  // 1 when `id` is the first line of a dialogue block.
  int32_t isBlockStart(int32_t id) const;
  // Puts the block beginning at `id` on screen: 1, or 0 with nothing changed
  // when `id` begins no block.
  int32_t startDialogue(int32_t id);
  // The line and portrait number at currentDialogID; an empty line and
  // portrait 0 when it lies outside the table.
  const std::string& lineOnScreen() const;
  int32_t speakerOnScreen() const;

  std::array<std::string, kDialogueSlots> text;
  int32_t currentDialogID = 0;
  std::array<int32_t, kDialogueSlots> currentDialogChar{};
  std::array<Image, kIntroPictures> frame;
  int32_t currentFrame = 0;
  std::array<std::string, kIntroSlots> textStory;
  int32_t textStoryToShow = 0;
  Font fontIntro;
  Image storyBoard;
  Image imageStoryBk1;
  Image imageStoryBk2;
  float alphaImage1 = 0.0f;
  int32_t alphaDirection = 0;  // 1 rising, 0 falling
  Image imageOutro;
};
