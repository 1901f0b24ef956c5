#include "shell/frame_loop.h"

#include <exception>

#include "platform/clock.h"
#include "platform/damaged_reads.h"
#include "platform/exceptions.h"
#include "platform/gfx.h"
#include "platform/message_box.h"
#include "shell/game.h"
#include "shell/game_data_check.h"
#include "state/game_globals.h"
#include "state/game_sounds.h"

namespace {
constexpr int kUncaughtStatus = 255;
}  // namespace

void checkFocus() {
  const bool active = sys_active_window() == gFocusWindow;
  if (!active && gFocusLost == 0) {
    gSounds->pauseMusic();
    gFocusLost = 1;
  } else if (active && gFocusLost == 1) {
    gSounds->resumeMusic();
    gFocusLost = 0;
  }
}

namespace {
// Sound: a picture whose archive entry is damaged, or holds no picture,
// draws nothing, as one the archive lacks, and only the log would tell: the
// player is told once a run, and the game goes on.
void tellOfDamagedPictures() {
  if (media_take_damaged_reads().empty() || gGame->damagedPicturesTold) return;
  gGame->damagedPicturesTold = 1;
  sys_show_error_box(gAppTitle, picturesNotLoadedText());
}
}  // namespace

void runFrame() {
  {
    // Every step of the frame sees its time, whatever reads the clock.
    const TClockHold frame;
    const float t = static_cast<float>(frame.ms);
    gfx_clear_screen();
    checkFocus();
    gGame->updateGame(t);
    gGame->drawGame(t);
  }
  gfx_flip(kSyncDefault);
  tellOfDamagedPictures();
}

namespace {
[[noreturn]] void endWithError(const std::string& text) {
  sys_fail_with_error_box(gAppTitle, text, kUncaughtStatus);
}
}  // namespace

// Sound: an error that nothing caught ends the program with its text shown
// and exit status 255, never silently.
void runGuarded(const std::function<void()>& body) {
  try {
    body();
  } catch (const TException& e) {
    endWithError(e.ToString());
  } catch (const std::exception& e) {
    endWithError(e.what());
  } catch (...) {
    endWithError("unknown exception");
  }
}
