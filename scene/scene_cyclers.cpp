/*
 * Advances each marker and animation one step through the shared frame cycler; only the
 * quest-object sparkle and the two placed-animation kinds pass a rest timer.
 */
#include "scene/scene_cyclers.h"

#include "scene/frame_cycler.h"

int32_t TPoi::Update(float t) {
  cycleFrames(t, CurrentFrame, NumberOfFrames, FrameTime, TotalTimeElapsed, nullptr);
  return 0;
}

int32_t THOSpot::Update(float t) {
  cycleFrames(t, CurrentFrame, NumberOfFrames, FrameTime, TotalTimeElapsed, nullptr);
  return 0;
}

int32_t TQuestObjectAnimation::Update(float t) {
  const TCyclerRest rest{pauseElapsed, pauseLastElapsed, pauseInterval};
  cycleFrames(t, currentFrame, NumberOfFrames, FrameTime, TotalTimeElapsed, &rest);
  return 0;
}

int32_t TSceneAnimation::Load() {
  CurrentFrame = 0;
  animFinished = 0;
  return 0;
}

int32_t TSceneAnimation::Update(float t) {
  const TCyclerRest rest{pauseElapsed, pauseLastElapsed, static_cast<double>(pauseInterval)};
  // The flag is only ever set here; Load clears it.
  if (cycleFrames(t, CurrentFrame, NumberOfFrames, FrameTime, TotalTimeElapsed, &rest)) animFinished = 1;
  return 0;
}

int32_t TSceneAnimation2::Load() {
  CurrentFrame = 0;
  return 0;
}

int32_t TSceneAnimation2::Update(float t) {
  const TCyclerRest rest{pauseElapsed, pauseLastElapsed, static_cast<double>(pauseInterval)};
  cycleFrames(t, CurrentFrame, NumberOfFrames, FrameTime, TotalTimeElapsed, &rest);
  return 0;
}
