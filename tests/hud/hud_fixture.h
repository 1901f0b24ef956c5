#pragma once
// A started program for the HUD tests: headless 1280x768 display, virtual
// clock, fixed seed, the effects the HUD plays as files, a new game's model,
// and a TGui after init (its pictures only where a test loads them). Scenes
// are made by hand: hotspots, quest objects and hidden objects with pictures
// made in memory.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "frontend/story.h"
#include "hud/gui.h"
#include "logic/game_logic.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/headless.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/random.h"
#include "scene/scene.h"
#include "state/fade.h"
#include "shell/game.h"
#include "state/game_globals.h"
#include "state/game_sounds.h"
#include "state/gui_object.h"
#include "state/settings.h"
#include "shell/startup.h"
#include "support/headless_game.h"
#include "support/sound_files.h"

class HudTest : public HeadlessGameTest {
protected:
  void SetUp() override {
    HeadlessGameTest::SetUp();
    writeGameFolder();
    startGame();
    gfx_open_display(1280, 768, 0, 60, 0);
    gScreenOffsetX = 0;
    math_set_seed(1234);
    gGameLogic->createNewGame();
    gHeldItem = kNoItem;  // as a game starts
    gui.init();
    snd_set_log(true);  // from here on
  }

  // The effects the HUD plays.
  virtual void writeGameFolder() {
    const std::string sound = make_ogg_bytes(8000, 1, 80);
    for (const char* file : {"wrong.ogg", "objectClicked.ogg", "hint.ogg", "openMap.ogg", "openJournal.ogg",
                             "inventory.ogg", "journalAddNote.ogg", "portal.ogg"})
      game.write(std::string("sounds/") + file, sound);
    game.write("sounds/click1.wav", make_wav_bytes(8000, 1, 8, 80));
    game.write("sounds/footsteps_on_hollow_wooden_surface.wav", make_wav_bytes(8000, 1, 8, 80));
  }

  // Effects started (cued) of that file since the log was emptied.
  static int cued(const std::string& file) {
    return static_cast<int>(std::count_if(snd_log().begin(), snd_log().end(), [&](const SndLogEntry& e) {
      return e.call == "cue" && e.path.size() >= file.size() &&
             e.path.compare(e.path.size() - file.size(), file.size(), file) == 0;
    }));
  }
  static int cuedAny() {
    return static_cast<int>(
        std::count_if(snd_log().begin(), snd_log().end(), [](const SndLogEntry& e) { return e.call == "cue"; }));
  }

  // The mouse at the display point, seen from the next query on.
  static void mouseAt(int32_t x, int32_t y) {
    headless_move_mouse(x, y);
    gfx_flip(-1);
  }
  // The left button held at the display point.
  static void pressAt(int32_t x, int32_t y) {
    headless_move_mouse(x, y);
    headless_press(kMouseLeft);
    gfx_flip(-1);
  }
  static void release() {
    headless_release(kMouseLeft);
    gfx_flip(-1);
  }
  // A press at the point, one input step, the button released.
  void clickAt(int32_t x, int32_t y) {
    pressAt(x, y);
    gui.checkInput(scene);
    release();
  }

  // An adventure (or other) location with no records.
  void makeScene(int32_t type, int32_t id = 10) {
    scene.sceneType = type;
    scene.sceneID = id;
    gGameLogic->currentSceneType = type;
    gGameLogic->currentSceneID = id;
  }
  // The reference holds until the next hotspot is added.
  THotspot& addHotspot(int32_t type, int32_t x, int32_t y, int32_t w, int32_t h) {
    THotspot spot;
    spot.hotspotType = type;
    spot.posX = x;
    spot.posY = y;
    spot.width = w;
    spot.height = h;
    spot.text = kNoLabelText;
    spot.logicID = -1;
    spot.jumpTo = 0;
    spot.jumpToMinigame = 0;
    spot.navigationIcon = -1;
    scene.sceneHotspot.push_back(spot);
    scene.numberOfHotspots = static_cast<int32_t>(scene.sceneHotspot.size());
    return scene.sceneHotspot.back();
  }
  // A hidden object at (x, y) whose picture is w x h pixels of `argb`.
  THiddenObject& addHiddenObject(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t argb = 0xFFFFFFFFu) {
    THiddenObject o;
    o.objectPosX = x;
    o.objectPosY = y;
    o.Image = solidPicture("ho" + std::to_string(scene.ho.size()), w, h, argb);
    o.Pixmap = gfx_lock_image(o.Image, 0, 1, 0);
    o.imgWidth = w;
    o.imgHeight = h;
    o.isVisible = 1;
    o.isHO = 1;
    scene.ho.push_back(o);
    scene.numberOfHO = static_cast<int32_t>(scene.ho.size());
    return scene.ho.back();
  }
  // A picture made in memory.
  static Image solidPicture(const std::string& name, int32_t w, int32_t h, uint32_t argb) {
    std::vector<std::vector<uint32_t>> pixels(1, std::vector<uint32_t>(w * h, argb));
    return std::make_shared<TImage>(name, w, h, std::move(pixels), false, 0.0f, 0.0f);
  }
  // Item `id` put in the inventory.
  static void take(int32_t id) { gGameLogic->InvetoryObject[id].taken = 1; }
  // The positions the bar gives the taken items, in item order.
  static void numberInventory() {
    int32_t slot = 0;
    for (TInventoryObject& item : gGameLogic->InvetoryObject)
      if (item.taken == 1) item.inventorySlot = slot++;
  }

  TGui gui;
  TScene scene;
};
