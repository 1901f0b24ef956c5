// update: the HUD's timed steps, once per play frame after the input step.
#include <string>

#include "hud/gui.h"
#include "hud/gui_support.h"
#include "logic/game_logic.h"
#include "platform/text.h"
#include "state/game_globals.h"

namespace {

// The black caption loses one second each time at least 1000 ms have passed since its timer was
// last set.
constexpr double kCaptionTickMs = 1000.0;
// When the frame reaches this value it goes back to 0 and the puff stops.
constexpr int32_t kSpoofLastFrame = 13;     // the puff shows frames 0 to 12
// The hint sparkle stops once its frame reaches 30. The frame is not reset here.
constexpr int32_t kHintSparkleEnd = 30;
// Counted in update calls, not in ms, so how long the notice lasts depends on the frame rate.
constexpr int32_t kJournalNoticeFrames = 44;
constexpr int32_t kCursorSparkEnd = 13;

// ms per gauge level by gGameLogic->dificulty; 0: the gauges do not fill.
float gaugePeriod() {
  // Example: difficulty 1 gives 20000 ms per level. Any value other than 0 or 1 gives 0, which
  // fillGauge treats as never filling.
  switch (gGameLogic->dificulty) {
    case 0:
      return 10000.0f;
    case 1:
      return 20000.0f;
    default:
      return 0.0f;
  }
}

// One level of a gauge when its period has passed since its last step.
void fillGauge(int32_t& level, float& stepTime, float t, float period) {
  // A full gauge and a period of 0 both leave the level and its step time untouched.
  if (level >= kGaugeFull || period == 0.0f) return;
  // Example: stepTime 5000 and period 10000. At t 15000 nothing happens; at t 15001 the level
  // rises by one and stepTime becomes 15001. One call adds at most one level, however long the
  // gap.
  if (t > stepTime + period) {
    ++level;
    stepTime = t;
  }
}

// A looping cycler: one frame on when its frame time has passed; back to 0
// on reaching the last frame (frameMax - 1).
void cycle(int32_t& frame, float& stepTime, float frameTime, int32_t frameMax, float t) {
  // stepTime becomes t rather than the planned tick, so one late frame pushes back every frame
  // after it.
  if (!(t > stepTime + frameTime)) return;
  if (++frame == frameMax - 1) frame = 0;
  stepTime = t;
}

}  // namespace

// The steps run in a fixed order. The hover name is chosen before stepButtonAnimations advances
// that name's frames, and a particle that ends this frame forces the journal name before hover is
// checked.
int32_t TGui::update(float t, int32_t mx, int32_t my) {
  // Sound: the failed save's warning and the Yes that leaves unsaved last as
  // long as the question they belong to is open, however it was left.
  if (gGuiMode != kGuiModeExitFromLocation && gGuiMode != kGuiModeExitFromHoOrMinigame) exitSaveFailed = 0;
  if (exitSaveFailed == 1) readyTheUnsavedYes(t);

  // The countdown uses whole seconds. Example: 3 seconds ends after three ticks, about 3000 ms.
  // blackLabelTimer keeps t truncated to an integer.
  if (blackLabelActive == 1) {
    if (static_cast<double>(t) - blackLabelTimer >= kCaptionTickMs) {
      blackLabelSeconds -= 1.0f;
      blackLabelTimer = trunc_to_int(t);
    }
    if (blackLabelSeconds <= 0.0f) blackLabelActive = 0;
  }

  // isActive is checked again after update, so the journal button is forced and the new-journal
  // display starts only in the frame in which the particle finishes.
  if (guiParticle.isActive == 1) {
    guiParticle.update(t);
    if (guiParticle.isActive == 0) {
      flagUIAnimationName = kAnimNameButtonJournal;
      flagForceAnimation = 1;
      showJournalNew();
    }
  }

  // The puff advances at most one frame per 50 ms and stops after frame 12.
  if (isSpoofPlaying == 1 && t > animSpoofLastChecked + animSpoofFrameTime) {
    if (++spoofFrame == kSpoofLastFrame) {
      spoofFrame = 0;
      isSpoofPlaying = 0;
    }
    animSpoofLastChecked = t;
  }

  // Each puff turns by 1 per update call, not per ms.
  if (isHintSpoofPlaying == 1)
    for (TSpoofHintAnimation& puff : spoofHint) ++puff.rotation;

  // flagMouseOverScene is refreshed only while the map is open.
  if (gGuiMode == kGuiModeMap) updateMapHover(mx, my);

  // Gauges, the hint sparkle and the journal notice advance only while no HUD screen is open, so
  // their timers keep their old step times in the meantime.
  if (gGuiMode == kGuiModeNone) {
    const float period = gaugePeriod();
    fillGauge(animBlueCrystalFillCurrentFrame, animBlueCrystalFillTotalTimeElapsed, t, period);
    fillGauge(animYellowCrystalFillCurrentFrame, animYellowCrystalFillTotalTimeElapsed, t, period);
    if (flagPlayHintAnimation == 1 && t > animHintLastCheck + animHintFrameTime) {
      ++hintAnimationFrame;
      animHintLastCheck = t;
      if (hintAnimationFrame == kHintSparkleEnd) flagPlayHintAnimation = 0;
    }
    // The frame counter is only increased here. It is not reset when the notice stops.
    if (flagNewEntryInJournalAnimation == 1 && ++newJournalAnimationFrame == kJournalNoticeFrames)
      flagNewEntryInJournalAnimation = 0;
  }

  updateHoverName(mx, my);
  stepButtonAnimations(t);

  // The spark shows frames 0 to 12 and then returns to frame 0 and stops.
  if (flagCursorAnimation == 1 && t > animCursorSparkTotalTimeElapsed + animCursorSparkFrameTime) {
    if (++animCursorSparkCurrentFrame == kCursorSparkEnd) {
      animCursorSparkCurrentFrame = 0;
      flagCursorAnimation = 0;
    }
    animCursorSparkTotalTimeElapsed = t;
  }
  return 0;
}

// Buttons are tested with edges included and in table order, and the first hit sets the name. With
// no hit and no forced name, the name is cleared and these frames go back to 0, so the next hover
// starts from the beginning.
void TGui::updateHoverName(int32_t mx, int32_t my) {
  const struct {
    const TRect& rect;
    const char* name;
  } buttons[] = {
      {rectButtonMap, kAnimNameBusola},        {rectButtonMenu, kAnimNameButtonMenu},
      {rectButtonJournal, kAnimNameButtonJournal}, {rectCrystal, kAnimNameSpinCrystal},
      {rectLeftArrow, kAnimNameLeftArrow},     {rectRightArrow, kAnimNameRightArrow},
  };
  for (const auto& button : buttons) {
    if (pointOnRect(button.rect, mx, my)) {
      flagUIAnimationName = button.name;
      return;
    }
  }
  // A forced name, set when the journal particle ends, stays until the journal animation has
  // finished opening and clears flagForceAnimation.
  if (flagForceAnimation == 1) return;
  flagUIAnimationName = kAnimNameNull;
  animBusolaCurrentFrame = 0;
  animJournalCurrentFrame = 0;
  animButtonMenuCurrentFrame = 0;
  animButtonHintCurrentFrame = 0;
  animBlueCrystalSpinCurrentFrame = 0;
  animYellowCrystalSpinCurrentFrame = 0;
  animMagentaCrystalSpinCurrentFrame = 0;
  flagJournalAnimationPlayed = 0;
}

// Only the animation named in flagUIAnimationName advances. Crystal and hint names drive several
// cyclers that share one time t.
void TGui::stepButtonAnimations(float t) {
  const std::string& name = flagUIAnimationName;
  if (name == kAnimNameBusola) {
    cycle(animBusolaCurrentFrame, animBusolaTotalTimeElapsed, animBusolaFrameTime, animBusolaFrameMax, t);
  } else if (name == kAnimNameButtonJournal) {
    // Opens once and stays open while the name stays.
    if (flagJournalAnimationPlayed == 0 && t > animJournalTotalTimeElapsed + animJournalFrameTime) {
      // Example: frameMax 10 steps through frames 1 to 9 and holds at 9. Then
      // flagJournalAnimationPlayed stops further steps and the forced name is released.
      if (++animJournalCurrentFrame >= animJournalFrameMax - 1) {
        animJournalCurrentFrame = animJournalFrameMax - 1;
        flagJournalAnimationPlayed = 1;
        flagForceAnimation = 0;
      }
      animJournalTotalTimeElapsed = t;
    }
  } else if (name == kAnimNameButtonMenu) {
    cycle(animButtonMenuCurrentFrame, animButtonMenuTotalTimeElapsed, animButtonMenuFrameTime,
          animButtonMenuFrameMax, t);
  } else if (name == kAnimNameButtonHint) {
    cycle(animButtonHintCurrentFrame, animButtonHintTotalTimeElapsed, animButtonHintFrameTime,
          animButtonHintFrameMax, t);
    cycle(animButtonSkipCurrentFrame, animButtonSkipTotalTimeElapsed, animButtonSkipFrameTime,
          animButtonSkipFrameMax, t);
  } else if (name == kAnimNameSpinCrystal) {
    cycle(animBlueCrystalSpinCurrentFrame, animBlueCrystalSpinTotalTimeElapsed, animBlueCrystalSpinFrameTime,
          animBlueCrystalSpinFrameMax, t);
    cycle(animYellowCrystalSpinCurrentFrame, animYellowCrystalSpinTotalTimeElapsed,
          animYellowCrystalSpinFrameTime, animYellowCrystalSpinFrameMax, t);
    cycle(animMagentaCrystalSpinCurrentFrame, animMagentaCrystalSpinTotalTimeElapsed,
          animMagentaCrystalSpinFrameTime, animMagentaCrystalSpinFrameMax, t);
  }
}
