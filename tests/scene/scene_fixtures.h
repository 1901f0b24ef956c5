#pragma once
// Level files and log capture for the scene tests.

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "logic/game_logic.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/headless.h"
#include "platform/image.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/stream.h"
#include "state/game_globals.h"
#include "state/gui_object.h"
#include "support/temp_dir.h"

namespace scene_fixtures {

using Fields = std::initializer_list<std::pair<const char*, std::string>>;

// <Kind><Name>text</Name>...</Kind>
inline std::string record(const char* kind, Fields fields) {
  std::string xml = std::string("<") + kind + ">";
  for (const auto& [name, text] : fields) xml += std::string("<") + name + ">" + text + "</" + name + ">";
  return xml + "</" + kind + ">";
}

inline std::string sceneInfo(int id, int type = 0, const std::string& backInTime = "null",
                             const std::string& background = "scene.jpg", const std::string& folder = "items") {
  return record("SceneInfo", {{"FileName", background},
                              {"Type", std::to_string(type)},
                              {"Id", std::to_string(id)},
                              {"FolderItems", folder},
                              {"BackInTime", backInTime}});
}

inline std::string levelDocument(const std::string& records) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Level>\n" + records + "\n</Level>\n";
}

// A game folder with level files; it is the game folder while it lives.
class LevelFolder {
public:
  LevelFolder() { io_set_game_folder(dir_.path().string()); }
  // levels/level<id>.xml holding the records.
  void write(int id, const std::string& records) const { writeRaw(id, levelDocument(records)); }
  void writeRaw(int id, const std::string& bytes) const {
    dir_.write("levels/level" + std::to_string(id) + ".xml", bytes);
  }
  const TempDir& dir() const { return dir_; }

private:
  TempDir dir_;
};

// Collects the debug log lines while it lives.
class LogCapture {
public:
  LogCapture() {
    io_set_print_capture([this](const std::string& line) { lines_.push_back(line); });
  }
  ~LogCapture() { io_set_print_capture({}); }
  const std::vector<std::string>& lines() const { return lines_; }
  bool contains(const std::string& part) const {
    for (const std::string& line : lines_) {
      if (line.find(part) != std::string::npos) return true;
    }
    return false;
  }

private:
  std::vector<std::string> lines_;
};

// The picture archive of a test: entries of "graphics.zip" by their path
// ("graphics/levels/bg.png"), served to "zip::graphics.zip//<path>"
// addresses. One factory joins the stream chain for the whole run; each
// archive replaces the entries while it lives.
class TestArchive {
public:
  TestArchive() { factory().entries.clear(); }
  ~TestArchive() { factory().entries.clear(); }
  void add(const std::string& path, std::string bytes) { factory().entries[path] = std::move(bytes); }
  static int32_t opened() { return factory().opened; }

private:
  class Factory : public TStreamFactory {
  public:
    Stream CreateStream(const std::string&, const std::string& protocol, const std::string& path, int readable,
                        int writeable) override {
      if (protocol != "zip" || !readable || writeable) return nullptr;
      const std::string prefix = "graphics.zip//";
      if (path.compare(0, prefix.size(), prefix) != 0) return nullptr;
      const auto entry = entries.find(path.substr(prefix.size()));
      if (entry == entries.end()) return nullptr;
      ++opened;
      return io_memory_stream(entry->second);
    }
    std::map<std::string, std::string> entries;
    int32_t opened = 0;
  };
  static Factory& factory() {
    static Factory* instance = new Factory;  // linked into the chain for good
    return *instance;
  }
};

// A picture made in memory: every pixel `argb`, named by its address.
inline std::shared_ptr<TImage> picture(const std::string& address, int32_t width, int32_t height,
                                       uint32_t argb = 0xFFFFFFFFu, int32_t frames = 1) {
  std::vector<std::vector<uint32_t>> pixels(frames, std::vector<uint32_t>(width * height, argb));
  return std::make_shared<TImage>(address, width, height, std::move(pixels), false, 0.0f, 0.0f);
}

// The world a scene runs in during a test: headless display of the given
// width (1024 sets the 128 offset), virtual clock, fixed seed, a new game's
// model and the twelve list entries. Everything is put back afterwards.
class SceneWorld {
public:
  explicit SceneWorld(int32_t displayWidth = 1280) {
    sys_clock_use_virtual(true);
    sys_clock_set_ms(100000);
    math_set_seed(1234);
    headless_init();
    gfx_open_display(displayWidth, 768, 0, 60, 0);
    gScreenOffsetX = (1280 - displayWidth) / 2;
    gGameLogic = std::make_shared<TGameLogic>();
    gGameLogic->createNewGame();
    for (auto& entry : gGuiObjects) entry = std::make_shared<TGuiObject>();
  }
  ~SceneWorld() {
    for (auto& entry : gGuiObjects) entry.reset();
    gGameLogic.reset();
    gScreenOffsetX = 0;
    headless_shutdown();
    sys_clock_use_virtual(false);
  }
  SceneWorld(const SceneWorld&) = delete;
  SceneWorld& operator=(const SceneWorld&) = delete;

  // The mouse at display point (x, y), seen from the next frame on.
  static void mouseAt(int32_t x, int32_t y) {
    headless_move_mouse(x, y);
    gfx_flip(-1);
  }
};

}  // namespace scene_fixtures
