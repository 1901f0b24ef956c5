#pragma once
// A started program for the play-shell tests: virtual clock, headless
// display, a small game folder (level files, the music tracks and the win
// sound) and a per-user folder in temporary folders, the captured debug log,
// the audio call log, and an exit that throws instead of ending.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frontend/menu.h"
#include "frontend/story.h"
#include "hud/gui.h"
#include "logic/game_logic.h"
#include "logic/game_save.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/headless.h"
#include "platform/log.h"
#include "platform/system.h"
#include "scene/scene.h"
#include "shell/frame_loop.h"
#include "shell/game.h"
#include "shell/globals.h"
#include "shell/startup.h"
#include "state/fade.h"
#include "state/game_globals.h"
#include "state/game_sounds.h"
#include "state/profile.h"
#include "state/settings.h"
#include "support/headless_game.h"
#include "support/menu_choice.h"
#include "support/sound_files.h"

// <Level> with one SceneInfo record: location `id` of kind `type`.
inline std::string levelWithSceneInfo(int32_t id, int32_t type) {
  return "<?xml version=\"1.0\"?>\n<Level><SceneInfo><FileName>scene.jpg</FileName><Type>" + std::to_string(type) +
         "</Type><Id>" + std::to_string(id) +
         "</Id><FolderItems>items</FolderItems><BackInTime>null</BackInTime></SceneInfo></Level>\n";
}

class PlayTest : public HeadlessGameTest {
protected:
  static constexpr int32_t kMusicLengthMs = 100;  // every music track
  static constexpr int32_t kSampleRate = 8000;

  void SetUp() override {
    HeadlessGameTest::SetUp();
    writeGameFolder();
    startGame();
    gProfile->playerName = "Anna";
  }

  // The levels the tests move between (0, 1, 7 and 36 adventure locations,
  // 2 a hidden-object location without objects, so it is cleared at once),
  // the music tracks and the win sound. Location 50 has no level file.
  virtual void writeGameFolder() {
    for (int32_t id : {0, 1, 7, 36}) writeLevel(id, kSceneTypeAdventure);
    writeLevel(2, kSceneTypeHiddenObject);
    const std::string track = make_ogg_bytes(kSampleRate, 1, kSampleRate * kMusicLengthMs / 1000);
    for (const char* file : {"music0.ogg", "music1_1.ogg", "music2_2.ogg"})
      game.write(std::string("sounds/") + file, track);
    game.write("sounds/winmg.ogg", make_ogg_bytes(kSampleRate, 1, kSampleRate / 10));
  }
  void writeLevel(int32_t id, int32_t type) const {
    game.write("levels/level" + std::to_string(id) + ".xml", levelWithSceneInfo(id, type));
  }

  // What the frame loop does once: t from the clock, update, draw, flip.
  void frame() { runFrame(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }

  // 16 ms frames until the logos have given way to the menu.
  void passTheLogos() {
    headless_set_frame_step_ms(16);
    for (int ms = 0; ms < 6500 && gGameState == kStateLogos; ms += 16) frame();
    ASSERT_EQ(gGameState, kStateMenu);
  }

  // A new game chosen in the menu, set up by the next draw, its intro ended.
  void startNewGame() {
    gGameState = kStateMenu;
    menuChoosesNewGame();
    frame();
    ASSERT_EQ(gGameState, kStateIntro);
    gStory->textStoryToShow = TStory::kIntroLines;
    frame();
    ASSERT_EQ(gGameState, kStatePlay);
  }

  // Requests a fade and returns whether it started.
  static int32_t requestFade(int32_t kind, int32_t id, int32_t colour = kFadeBlack) {
    gFadeTargetKind = kind;
    gFadeTargetId = id;
    gFadeColor = colour;
    return Globals::GetInstance()->resetTheFadeEffect();
  }

  // A left click at a layout point and the two frames that see its press and
  // its release.
  void clickLayout(int32_t x, int32_t y) {
    headless_click_layout(x, y);
    frame();
    frame();
  }
  static constexpr int32_t kOverlayOkX = 743, kOverlayOkY = 403;  // the message box's OK button
  // Clicks through whatever overlay is open (tutorial pages, dialogue lines,
  // message boxes at their OK button) until none is.
  void closeOverlays() {
    for (int n = 0; n < 50 && gGuiMode != 0; ++n) clickLayout(kOverlayOkX, kOverlayOkY);
    ASSERT_EQ(gGuiMode, 0);
  }

  // Frames until the fade state leaves `state`; -1 when it stays for `limit`.
  int framesWhileFadeState(int32_t state, int limit = 1000) {
    for (int n = 1; n <= limit; ++n) {
      frame();
      if (gFadeState != state) return n;
    }
    return -1;
  }

  std::string savePath() const { return gSettings->saveFilePath(gProfile->playerName); }
  // A new game's model placed in location `id`, written as the profile's save.
  void writeSave(int32_t id) const {
    TGameLogic model;
    model.createNewGame();
    model.currentSceneID = id;
    model.logicHint[kPatchedHintRow].sceneLocationId = 7;
    std::string error;
    ASSERT_TRUE(saveGameLogicFile(model, savePath(), &error)) << error;
  }

  bool printedLine(const std::string& text) const {
    return std::find(printed.begin(), printed.end(), text) != printed.end();
  }
  int printedCount(const std::string& text) const {
    return static_cast<int>(std::count(printed.begin(), printed.end(), text));
  }
  bool printedStarting(const std::string& prefix) const {
    return std::any_of(printed.begin(), printed.end(),
                       [&prefix](const std::string& line) { return line.rfind(prefix, 0) == 0; });
  }
  // The audio calls of this kind for a sound file of that name.
  int soundCalls(const std::string& call, const std::string& file) const {
    return static_cast<int>(std::count_if(snd_log().begin(), snd_log().end(), [&](const SndLogEntry& e) {
      return e.call == call && e.path.size() >= file.size() &&
             e.path.compare(e.path.size() - file.size(), file.size(), file) == 0;
    }));
  }
};
