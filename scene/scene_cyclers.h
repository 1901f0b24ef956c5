#pragma once
// The animated objects of a location: they only count frames on their own
// timers (scene/frame_cycler.h); TScene::drawScene updates them and draws
// the frame of their animation slot.
//
//   class                  frames      frame time   rest after a cycle   animFinished
//   TSceneAnimation        level file  level file   pauseInterval ms     yes
//   TSceneAnimation2       level file  level file   pauseInterval ms     no
//   TQuestObjectAnimation  30          33           5000 ms, starts      no
//                                                   resting
//   TPoi                   9           100          none                 no
//   THOSpot                30          100          none                 no

#include <cstdint>

// Point-of-interest marker (the star of anim slot 1).
class TPoi {
public:
  int32_t Update(float t);

  int32_t posX = 0;
  int32_t posY = 0;
  int32_t CurrentFrame = 0;
  int32_t NumberOfFrames = 9;
  int32_t FrameTime = 100;
  float TotalTimeElapsed = 0.0f;
};

// Marker of a hidden-object location that can be entered here (numbered
// animation slot 1).
class THOSpot {
public:
  int32_t Update(float t);

  int32_t posX = 0;
  int32_t posY = 0;
  int32_t sceneID = 0;  // the hidden-object location
  int32_t CurrentFrame = 0;
  int32_t NumberOfFrames = 30;
  int32_t FrameTime = 100;
  float TotalTimeElapsed = 0.0f;
};

// The sparkle over a quest object (anim slot 6); drawn only while not resting.
class TQuestObjectAnimation {
public:
  int32_t Update(float t);
  bool isResting() const { return pauseElapsed != 0.0f; }

  int32_t posX = 0;
  int32_t posY = 0;
  int32_t currentFrame = 0;
  int32_t NumberOfFrames = 30;
  int32_t FrameTime = 33;
  float TotalTimeElapsed = 0.0f;
  float pauseElapsed = 0.0f;
  float pauseLastElapsed = 0.0f;
  float pauseInterval = 5000.0f;
};

// An animation placed by the level file, frames from the strip slot anim[animId].
class TSceneAnimation {
public:
  // Back to frame 0, cycle not finished.
  int32_t Load();
  int32_t Update(float t);

  int32_t animId = 0;
  int32_t posX = 0;
  int32_t posY = 0;
  float alphaValue = 0.0f;
  int32_t useLightBlend = 0;  // 1 additive blending, else alpha blending
  int32_t pauseInterval = 0;  // ms of rest after each cycle
  float scaleX = 0.0f;
  float scaleY = 0.0f;
  int32_t CurrentFrame = 0;
  int32_t NumberOfFrames = 0;
  int32_t FrameTime = 0;
  float TotalTimeElapsed = 0.0f;
  float pauseElapsed = 0.0f;
  float pauseLastElapsed = 0.0f;
  int32_t animFinished = 0;  // 1 once a cycle has ended, until the next Load
};

// The same with frames from the numbered slot anim2[animId].
class TSceneAnimation2 {
public:
  // Back to frame 0.
  int32_t Load();
  int32_t Update(float t);

  int32_t animId = 0;
  int32_t posX = 0;
  int32_t posY = 0;
  float alphaValue = 0.0f;
  int32_t useLightBlend = 0;
  int32_t pauseInterval = 0;
  float scaleX = 0.0f;
  float scaleY = 0.0f;
  int32_t CurrentFrame = 0;
  int32_t NumberOfFrames = 0;
  int32_t FrameTime = 0;
  float TotalTimeElapsed = 0.0f;
  float pauseElapsed = 0.0f;
  float pauseLastElapsed = 0.0f;
};
