// Game files that are there but cannot be used, met in play in a copy of the
// generated game folder: a picture whose entry does not read, or reads but
// does not decode, is told once a run and play goes on without it; a level
// file that cannot be used is told each time its location is tried, and the
// player stays. Files that are not there are told as before: not at all.

#include <cctype>
#include <filesystem>

#include "play_fixture.h"
#include "support/error_box_watch.h"
#include "support/game_folder.h"
#include "support/zip_patch.h"

namespace {

constexpr const char* kBackground = "graphics/levels/scene01.jpg";  // location 1's
constexpr const char* kLevel = "levels/level1.xml";

enum class Told { nothing, picturesOnce, locationEachTime };

struct UnusableFileCase {
  const char* what;
  void (*damage)(const TempDir& game);
  Told told;
};

void PrintTo(const UnusableFileCase& c, std::ostream* out) { *out << c.what; }

// Location 1's background, changed by `change` in the copy's archive.
template <class Change>
void changeBackground(const TempDir& game, ZipCrc crc, Change change) {
  std::string archive = game.read("graphics.zip");
  std::string picture = zip_stored_entry(archive, kBackground);
  change(picture);
  zip_replace_stored_entry(archive, kBackground, picture, crc);
  game.write("graphics.zip", archive);
}

const UnusableFileCase kCases[] = {
    {"a picture whose entry does not read",
     [](const TempDir& game) {
       changeBackground(game, ZipCrc::kept, [](std::string& p) { p.replace(p.size() / 2, 64, 64, 'X'); });
     },
     Told::picturesOnce},
    {"a picture that holds no picture",
     [](const TempDir& game) { changeBackground(game, ZipCrc::matched, [](std::string& p) { p.assign(p.size(), '\0'); }); },
     Told::picturesOnce},
    {"a JPEG its decoder refuses",
     [](const TempDir& game) {
       changeBackground(game, ZipCrc::matched, [](std::string& p) {
         // The frame header claims no lines and no columns.
         const size_t frame = p.find("\xff\xc0");
         ASSERT_NE(frame, std::string::npos);
         p.replace(frame + 5, 4, 4, '\0');
       });
     },
     Told::picturesOnce},
    {"a picture the archive lacks",
     [](const TempDir& game) {
       std::string archive = game.read("graphics.zip");
       zip_rename_entry(archive, kBackground, "graphics/levels/scene01.xxx");
       game.write("graphics.zip", archive);
     },
     Told::nothing},
    {"a level file that does not parse", [](const TempDir& game) { game.write(kLevel, "<Level><SceneInfo>"); },
     Told::locationEachTime},
    {"an empty level file", [](const TempDir& game) { game.write(kLevel, ""); }, Told::locationEachTime},
    {"a level file without a valid SceneInfo",
     [](const TempDir& game) { game.write(kLevel, "<Level><Poi><PosX>1</PosX></Poi></Level>"); },
     Told::locationEachTime},
    {"a level file over the cap",
     [](const TempDir& game) { std::filesystem::resize_file(game.file(kLevel), kXmlMaxFileBytes + 1); },
     Told::locationEachTime},
    {"no level file", [](const TempDir& game) { std::filesystem::remove(game.file(kLevel)); }, Told::nothing},
};

class UnusableFileTest : public PlayTest, public ::testing::WithParamInterface<UnusableFileCase> {
protected:
  void SetUp() override {
    REQUIRE_GAME_FOLDER();
    PlayTest::SetUp();
  }
  void writeGameFolder() override {
    copy_game_folder(game.path().string());
    GetParam().damage(game);
  }

  // A new game from the menu, its tutorial and first dialogue pressed away.
  void startPlaying() {
    gScreenOffsetX = 0;  // the layout's own positions
    ASSERT_NO_FATAL_FAILURE(startNewGame());
    for (int32_t page = 0; page < 7; ++page) clickLayout(640, 300);
    pressThroughDialogue();
  }
  void pressThroughDialogue() {
    for (int n = 0; gGuiMode == kGuiModeDialog && n < 100; ++n) clickLayout(640, 300);
    ASSERT_EQ(gGuiMode, kGuiModeNone);
  }
  // A press on the road, which leads from location 0 to 1 and back, and
  // the fade it starts.
  void pressTheRoad() {
    clickLayout(640, 520);
    ASSERT_NE(framesWhileFadeState(kFadeCovering), -1);
    ASSERT_NE(framesWhileFadeState(kFadeUncovering), -1);
    pressThroughDialogue();
  }

  std::vector<std::string> texts(const ErrorBoxWatch& watch) const {
    std::vector<std::string> texts;
    for (const ErrorBoxWatch::Box& box : watch.boxes) texts.push_back(box.text);
    return texts;
  }
};

TEST_P(UnusableFileTest, IsToldAsADamagedReadIs) {
  ErrorBoxWatch watch;
  testing::internal::CaptureStderr();
  ASSERT_NO_FATAL_FAILURE(startPlaying());
  ASSERT_TRUE(watch.boxes.empty());
  ASSERT_EQ(gGameLogic->currentSceneID, 0);
  const std::string pictures = "Die Bilder konnten nicht geladen werden: " + game.file("graphics.zip");
  const std::string location = "Der Ort konnte nicht geladen werden: levels/level1.xml";

  ASSERT_NO_FATAL_FAILURE(pressTheRoad());
  if (GetParam().told == Told::locationEachTime) {
    EXPECT_EQ(texts(watch), std::vector<std::string>{location});
    EXPECT_EQ(gGameLogic->currentSceneID, 0);
    EXPECT_EQ(gGame->myScene->sceneID, 0);
    ASSERT_NO_FATAL_FAILURE(pressTheRoad());
    EXPECT_EQ(texts(watch), std::vector<std::string>(2, location)) << "each time it is tried";
    EXPECT_EQ(gGameLogic->currentSceneID, 0);
    EXPECT_EQ(printedCount("location 1 not entered: its level file was not read"), 2);
  } else if (GetParam().told == Told::picturesOnce) {
    EXPECT_EQ(texts(watch), std::vector<std::string>{pictures});
    EXPECT_EQ(gGameLogic->currentSceneID, 1);
    EXPECT_EQ(gGame->myScene->objectBackgroundImage, nullptr);
    // Back and there again: the run has been told.
    ASSERT_NO_FATAL_FAILURE(pressTheRoad());
    ASSERT_EQ(gGameLogic->currentSceneID, 0);
    ASSERT_NO_FATAL_FAILURE(pressTheRoad());
    EXPECT_EQ(gGameLogic->currentSceneID, 1);
    EXPECT_EQ(texts(watch), std::vector<std::string>{pictures}) << "once a run";
  } else {
    EXPECT_TRUE(watch.boxes.empty());
  }
  EXPECT_EQ(gGameState, kStatePlay);
  testing::internal::GetCapturedStderr();
}

INSTANTIATE_TEST_SUITE_P(Cases, UnusableFileTest, ::testing::ValuesIn(kCases), [](const auto& info) {
  std::string name = info.param.what;
  for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
});

}  // namespace
