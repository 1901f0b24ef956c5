// Level files and their size cap: a file over it is never read, and is
// logged as a damaged one is, with the reason on a line of its own.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/xml.h"
#include "scene/level.h"
#include "scene_fixtures.h"

using namespace scene_fixtures;

namespace {

// Level 9 of `size` bytes: its document, padded with blanks after the root.
std::string levelOfSize(size_t size) {
  std::string bytes = levelDocument(sceneInfo(9, 2, "null", "nine.jpg", "f9"));
  bytes.insert(bytes.size() - 1, size - bytes.size(), ' ');
  return bytes;
}

struct SizeCase {
  const char* what;
  std::function<void(const LevelFolder&)> make;
  bool read;
  bool tooLarge;
};

const std::string kLevel9 = "levels/level9.xml";

std::vector<SizeCase> sizeCases() {
  return {
      {"at the cap", [](const LevelFolder& f) { f.writeRaw(9, levelOfSize(kXmlMaxFileBytes)); }, true, false},
      {"one byte over", [](const LevelFolder& f) { f.writeRaw(9, levelOfSize(kXmlMaxFileBytes + 1u)); }, false, true},
      // Sound: the cap is 1 MiB, where a file of distinct names costs the
      // parser about as much as a plain one.
      {"one byte over 1 MiB", [](const LevelFolder& f) { f.writeRaw(9, levelOfSize((1u << 20) + 1)); }, false, true},
      {"500 GB, sparse",
       [](const LevelFolder& f) {
         f.writeRaw(9, levelOfSize(1000));
         std::filesystem::resize_file(f.dir().file(kLevel9), uintmax_t{500} << 30);
       },
       false, true},
      {"damaged", [](const LevelFolder& f) { f.writeRaw(9, "<Level><SceneInfo>"); }, false, false},
      {"missing", [](const LevelFolder&) {}, false, false},
  };
}

TEST(LevelFileSize, ParseFileTellsAFileOverTheCap) {
  for (const SizeCase& c : sizeCases()) {
    SCOPED_TRACE(c.what);
    LevelFolder folder;
    c.make(folder);
    bool tooLarge = !c.tooLarge;
    EXPECT_EQ(TxmlDoc::parseFile("levels\\level9.xml", tooLarge) != nullptr, c.read);
    EXPECT_EQ(tooLarge, c.tooLarge);
    EXPECT_EQ(TxmlDoc::parseFile("levels\\level9.xml") != nullptr, c.read);
  }
}

TEST(LevelFileSize, AFileOverTheCapKeepsThePreviousLevelAndSaysWhy) {
  for (const SizeCase& c : sizeCases()) {
    SCOPED_TRACE(c.what);
    LevelFolder folder;
    folder.write(1, sceneInfo(1, 3, "null", "one.jpg", "f1") + record("Poi", {{"PosX", "5"}}));
    c.make(folder);
    TLevel level;
    ASSERT_EQ(level.parseDoc(levelFileName(1)), kLevelRead);
    LogCapture log;
    // A file that is there but not read cannot be used; a missing one is not read.
    const bool there = std::filesystem::exists(folder.dir().file(kLevel9));
    ASSERT_EQ(level.parseDoc(levelFileName(9)), c.read ? kLevelRead : there ? kLevelUnusable : kLevelNotRead);
    if (c.read) {
      EXPECT_EQ(level.sceneID, 9);
      EXPECT_EQ(level.backgroundImageName, "nine.jpg");
      continue;
    }
    std::vector<std::string> expected = {"Document not parsed successfully."};
    if (c.tooLarge) expected.push_back("file too large");
    expected.push_back("level file not read: levels\\level9.xml");
    EXPECT_EQ(log.lines(), expected);
    EXPECT_EQ(level.sceneID, 1);
    EXPECT_EQ(level.backgroundImageName, "one.jpg");
    EXPECT_EQ(level.numberOfPoi, 1);
  }
}

}  // namespace
