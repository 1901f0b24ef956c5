// Full screen on an X server without a window manager (Xvfb alone, as a
// kiosk or a bare session has it): a point of the screen reaches the game at
// the layout position drawn there, whatever the screen's size. Each case runs
// the display in a program of its own (tests/probes/fullscreen_pointer.cpp)
// on its own Xvfb. The window's protocols, which a window manager reads, are
// probed the same way (tests/probes/window_protocols.cpp), and so is typing
// (tests/probes/text_input.cpp). Needs Xvfb (the test packages install it).

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "support/game_folder.h"

extern char** environ;

namespace {

// Xvfb on a display number it chooses, stopped when the object goes.
class BareXServer {
public:
  explicit BareXServer(const std::string& screen) {
    int ready[2];
    if (pipe(ready) != 0) return;
    const std::string fd = std::to_string(ready[1]);
    const char* argv[] = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
                          nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, ready[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const bool spawned = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(ready[1]);
    if (!spawned) pid_ = -1;
    // Xvfb writes its display number once it takes connections.
    char number[16] = {};
    FILE* in = fdopen(ready[0], "r");
    if (spawned && in && std::fgets(number, sizeof number, in))
      display = ":" + std::string(number, std::strcspn(number, "\n"));
    if (in) std::fclose(in);
  }
  ~BareXServer() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  BareXServer(const BareXServer&) = delete;
  BareXServer& operator=(const BareXServer&) = delete;

  std::string display;  // ":N"; empty when Xvfb did not start

private:
  pid_t pid_ = -1;
};

// What a probe program prints, run on the display through SDL's X11 driver
// with the environment's `settings` given (and none of the ping's from the
// test's own environment).
std::string probeOutput(const std::string& display, const std::string& settings, const std::string& command) {
  const std::string line =
      "env -u SDL_VIDEO_X11_NET_WM_PING DISPLAY=" + display + " SDL_VIDEODRIVER=x11 " + settings + " " + command;
  std::string printed;
  FILE* out = popen(line.c_str(), "r");
  if (!out) return printed;
  char buffer[256];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, out)) > 0;) printed.append(buffer, n);
  pclose(out);
  return printed;
}

struct ProbeResult {
  int x = -1, y = -1, offered = -1;
};

// The probe's full-screen display of the logical size on the display, the
// pointer put at the screen point.
ProbeResult probe(const std::string& display, int width, int height, int screenX, int screenY) {
  const std::string printed =
      probeOutput(display, "", GLIMMER_POINTER_PROBE " " + std::to_string(width) + " " + std::to_string(height) +
                                   " " + std::to_string(screenX) + " " + std::to_string(screenY));
  ProbeResult r;
  if (std::sscanf(printed.c_str(), "%d %d %d", &r.x, &r.y, &r.offered) != 3) r = ProbeResult{};
  return r;
}

TEST(BareXServerFullScreen, APointOfTheScreenReachesTheLayoutPositionDrawnThere) {
  struct Case {
    const char* screen;
    int width, height;     // the logical size
    int screenX, screenY;  // the pointer on the screen
    int layoutX, layoutY;  // where the picture shows that point
    int offered1280;       // whether full screen 1280x768 is offered there
  };
  // 1280x800 shows the layout 1:1 between bands of 16 rows; 1920x1080 scales
  // it by 1080 / 768 between bands of 60 columns; a 1024x768 desktop gets the
  // 1024-wide layout 1:1.
  const Case cases[] = {
      {"1280x800x24", 1280, 768, 640, 400, 640, 384, 1},  {"1280x800x24", 1280, 768, 32, 48, 32, 32, 1},
      {"1920x1080x24", 1280, 768, 960, 540, 640, 384, 1}, {"1920x1080x24", 1280, 768, 105, 45, 32, 32, 1},
      {"1280x768x24", 1280, 768, 32, 32, 32, 32, 1},      {"1024x768x24", 1024, 768, 1000, 700, 1000, 700, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen << ", screen point " << c.screenX << "," << c.screenY);
    const BareXServer x(c.screen);
    if (x.display.empty()) {
      // CI installs Xvfb with the test packages: there the test must run.
      if (running_under_ci()) FAIL() << "Xvfb did not start";
      GTEST_SKIP() << "Xvfb did not start";
    }
    const ProbeResult seen = probe(x.display, c.width, c.height, c.screenX, c.screenY);
    ASSERT_NE(seen.x, -1) << "the probe did not report";
    EXPECT_NEAR(seen.x, c.layoutX, 1);
    EXPECT_NEAR(seen.y, c.layoutY, 1);
    EXPECT_EQ(seen.offered, c.offered1280);
  }
}

struct ProtocolsResult {
  std::string protocols;
  int closed = -1, closedAfterBox = -1;
};

// The probe's window on the display, with the environment's settings given.
ProtocolsResult protocolsProbe(const std::string& display, const std::string& settings) {
  const std::string printed = probeOutput(display, settings, GLIMMER_PROTOCOLS_PROBE);
  const size_t end = printed.find('\n');
  ProtocolsResult r;
  if (end == std::string::npos ||
      std::sscanf(printed.c_str() + end + 1, "%d %d", &r.closed, &r.closedAfterBox) != 2)
    return ProtocolsResult{};
  r.protocols = printed.substr(0, end);
  return r;
}

// The window manager pings a window that lists _NET_WM_PING and marks it as
// not responding when no answer comes, which it cannot while a box waits. The
// window lists WM_DELETE_WINDOW, so its close button still asks the game:
// the request reaches it in play and is dropped after a box.
TEST(BareXServerWindow, OffersNoPingUnlessTheEnvironmentAsksAndItsCloseButtonAsks) {
  const struct {
    const char* settings;
    bool ping;
  } cases[] = {{"", false}, {"SDL_VIDEO_X11_NET_WM_PING=1", true}};
  const BareXServer x("640x480x24");
  if (x.display.empty()) {
    if (running_under_ci()) FAIL() << "Xvfb did not start";
    GTEST_SKIP() << "Xvfb did not start";
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "environment \"" << c.settings << "\"");
    const ProtocolsResult seen = protocolsProbe(x.display, c.settings);
    ASSERT_NE(seen.closed, -1) << "the probe did not report";
    const auto lists = [&](const std::string& name) {
      return (", " + seen.protocols + ", ").find(", " + name + ", ") != std::string::npos;
    };
    EXPECT_EQ(lists("_NET_WM_PING"), c.ping) << seen.protocols;
    EXPECT_TRUE(lists("WM_DELETE_WINDOW")) << seen.protocols;
    EXPECT_EQ(seen.closed, 1) << "the close button in play";
    EXPECT_EQ(seen.closedAfterBox, 0) << "the close button while a box waited";
  }
}

// SDL's keyboard set-up opens the input method in the environment's locale,
// which start-up makes a UTF-8 one where it is not (platform/utf8_locale.h):
// a name typed with umlauts reaches the game whole in every locale, as it did
// before start-up chose one.
TEST(BareXServerTyping, ANameWithUmlautsReachesTheGameWholeInEveryLocale) {
  const char* const locales[] = {"", "LANG=C", "LANG=POSIX", "LC_ALL=C", "LANG=C.UTF-8"};
  const BareXServer x("640x480x24");
  if (x.display.empty()) {
    if (running_under_ci()) FAIL() << "Xvfb did not start";
    GTEST_SKIP() << "Xvfb did not start";
  }
  for (const char* locale : locales) {
    for (const char* when : {"", " as-before"}) {
      SCOPED_TRACE(testing::Message() << "environment \"" << locale << "\"" << when);
      // The plain input method of the X server: none of the desktop's.
      const std::string command = std::string("env -u LANG -u LC_ALL -u LC_CTYPE -u XMODIFIERS -u SDL_IM_MODULE ") +
                                  locale + " " GLIMMER_TEXT_INPUT_PROBE " 'Jörg Weiß Ä'" + when;
      EXPECT_EQ(probeOutput(x.display, "", command), "Jörg Weiß Ä\n");
    }
  }
}

}  // namespace
