// The character pictures of the main menu: each stays five seconds, fades
// out, and the next fades in.
#include "frontend/menu.h"

namespace {
// A picture holds full alpha for 5000 ms; each fade then moves 0.025 per tick of more than 50 ms,
// so a whole fade of 40 steps lasts at least 2000 ms.
constexpr float kStayMs = 5000.0f;
constexpr float kFadeStepMs = 50.0f;
constexpr float kFadeStep = 0.025f;
constexpr int32_t kShowing = -1;
constexpr int32_t kFadingOut = 0;
constexpr int32_t kFadingIn = 1;
}  // namespace

void TMenu::updateBio(float t) {
  switch (bioFadeDirection) {
    case kShowing:
      if (t > bioStayOnScreenLastCheck + kStayMs) {
        bioFadeDirection = kFadingOut;
        bioFadeValue = 1.0f;
        bioFadeLastCheck = t;
      }
      break;
    case kFadingOut:
      if (t > bioFadeLastCheck + kFadeStepMs) {
        bioFadeValue -= kFadeStep;
        // Repeated float subtraction need not land exactly on 0, so the step that reaches or
        // passes zero is clamped; the next picture (3 wraps to 0) then fades in.
        if (!(bioFadeValue > 0.0f)) {
          bioFadeValue = 0.0f;
          currentBioId = (currentBioId + 1) % kBioPictures;
          bioFadeDirection = kFadingIn;
        }
        bioFadeLastCheck = t;
      }
      break;
    case kFadingIn:
      if (t > bioFadeLastCheck + kFadeStepMs) {
        bioFadeValue += kFadeStep;
        if (!(bioFadeValue < 1.0f)) {
          bioFadeValue = 1.0f;
          bioFadeDirection = kShowing;
          bioStayOnScreenLastCheck = t;
        }
        bioFadeLastCheck = t;
      }
      break;
    default:
      break;
  }
}
