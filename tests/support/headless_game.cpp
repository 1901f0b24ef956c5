/*
 * Sets up and tears down the program-wide state that game tests share. SetUp selects the virtual
 * clock and the temporary folders before headless_init. TearDown removes the hooks and resets the
 * globals before headless_shutdown, then clears the user base.
 */
#include "support/headless_game.h"

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/log.h"
#include "platform/system.h"
#include "state/game_globals.h"
#include "support/zip_writer.h"

void HeadlessGameTest::SetUp() {
  sys_clock_use_virtual(true);
  // Every test starts from the same clock reading, 1000 ms.
  sys_clock_set_ms(1000);
  io_set_game_folder(game.path().string());
  game.write("graphics.zip", make_zip_bytes({ZipEntry("graphics/", "")}));  // start-up ends without one
  io_set_user_data_base(user.path().string());
  headless_init();
  snd_set_log(true);
  resetGameGlobals();
  io_set_print_capture([this](const std::string& line) { printed.push_back(line); });
  // A requested exit becomes an ExitRequested exception carrying the status, which a test can
  // catch.
  sys_set_exit_hook([](int status) { throw ExitRequested{status}; });
}

void HeadlessGameTest::TearDown() {
  media_forget_loads();  // a preload still running reads the game folder
  sys_set_exit_hook(nullptr);
  io_set_print_capture(nullptr);
  resetGameGlobals();
  snd_set_log(false);
  headless_shutdown();
  io_set_user_data_base("");
}
