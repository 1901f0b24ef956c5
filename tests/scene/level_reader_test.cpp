/*
 * Reads level files through TLevel::parseDoc and checks, record kind by record kind, what ends up
 * in the level. Each test writes XML built with the scene_fixtures helpers (sceneInfo, record,
 * levelDocument) into a LevelFolder by location id, then reads it back by the same id. LogCapture
 * collects the log lines a read emits, so refused files and left-out records can be checked by
 * their messages. The cases cover the file name on disk, a failed read that keeps the previous
 * level, DOCTYPEs and encodings written by XML tools, number and "null" parsing, exact element
 * names, field order, the value ranges that drop a record, and the per-kind record cap.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <limits>
#include <string>
#include <vector>

#include "scene/level.h"
#include "scene_fixtures.h"
#include "support/fixture_files.h"

using namespace scene_fixtures;

namespace {

// Fixture shared by the plain, failure, encoded and bad-record suites; gtest builds a new fixture
// object for each test, so each test has its own LevelFolder member into which write and writeRaw
// put level files by id.
class LevelReader : public ::testing::Test {
protected:
  // Reads level `id` into `level`; the result of parseDoc.
  int32_t read(TLevel& level, int id) { return level.parseDoc(levelFileName(id)); }

  LevelFolder folder;
};

TEST_F(LevelReader, FileNameOfALocation) {
  EXPECT_EQ(levelFileName(7), "level7.xml");
  EXPECT_EQ(levelFileName(85), "level85.xml");
}

// For the player: the level file with the names in their case on disk.
TEST_F(LevelReader, TheLevelFileIsNamedAsItIsFoundOnDisk) {
  // With no file on disk, both the folder and the file name come back lower-case, exactly as
  // written.
  EXPECT_EQ(levelFileOnDisk(4), "levels/level4.xml") << "missing: as written";
  folder.dir().write("Levels/Level5.XML", "");
  // Level5.XML is written under a folder spelled Levels, so the lookup returns the disk's spelling
  // of both the folder and the file.
  EXPECT_EQ(levelFileOnDisk(5), "Levels/Level5.XML");
  // Level 6 has no file, yet its folder exists as Levels, so the result takes the folder's disk
  // spelling and keeps the file name as written.
  EXPECT_EQ(levelFileOnDisk(6), "Levels/level6.xml");
}

TEST_F(LevelReader, SceneInfoOnlyGivesEmptyArrays) {
  folder.write(3, sceneInfo(3, 3, "12", "house.jpg", "hall"));
  TLevel level;
  ASSERT_EQ(read(level, 3), kLevelRead);
  EXPECT_EQ(level.backgroundImageName, "house.jpg");
  EXPECT_EQ(level.sceneType, 3);
  EXPECT_EQ(level.sceneID, 3);
  EXPECT_EQ(level.itemsFolder, "hall");
  // The back-in-time text "12" is parsed to the integer 12.
  EXPECT_EQ(level.backInTime, 12);
  // Adds the seven record counts; the next check also requires each of the seven arrays to be
  // empty.
  EXPECT_EQ(level.numberOfHO + level.numberOfQO + level.numberOfSceneAnims + level.numberOfSceneAnims2 +
                level.numberOfPoi + level.numberOfHOspots + level.numberOfHotspots,
            0);
  EXPECT_TRUE(level.ho.empty() && level.qo.empty() && level.sceneAnim.empty() && level.sceneAnim2.empty() &&
              level.scenePoi.empty() && level.sceneHOspot.empty() && level.sceneHotspot.empty());
}

// A level that cannot be read leaves the level data exactly as it was and
// reports the failure, telling a missing file from one that is there but
// cannot be used; the log names the file.
struct FailedLevelCase {
  const char* what;
  std::string bytes;  // empty: no file at all
  const char* logLine;
  // Result for a file that exists but cannot be used; only the missing case overrides it with
  // kLevelNotRead.
  int32_t result = kLevelUnusable;
};

// Combines LevelReader's folder and read helper with a FailedLevelCase parameter.
class LevelReaderFailure : public LevelReader, public ::testing::WithParamInterface<FailedLevelCase> {};

TEST_P(LevelReaderFailure, KeepsThePreviousLevel) {
  // Level 1 holds a hidden object and a Poi, so the checks after the failed read see arrays as
  // well as scene fields left untouched.
  folder.write(1, sceneInfo(1, 2, "null", "one.jpg", "f1") + record("HiddenObject", {{"Name", "Key"}}) +
                      record("Poi", {{"PosX", "5"}}));
  // An empty bytes value writes no file at all, which is how the missing case is made.
  if (!GetParam().bytes.empty()) folder.writeRaw(9, GetParam().bytes);
  TLevel level;
  ASSERT_EQ(read(level, 1), kLevelRead);
  // Created after the good read, so the lines checked come from the read of level 9.
  LogCapture log;
  EXPECT_EQ(read(level, 9), GetParam().result);
  EXPECT_TRUE(log.contains(GetParam().logLine));
  EXPECT_TRUE(log.contains("levels\\level9.xml"));
  EXPECT_EQ(level.sceneID, 1);
  EXPECT_EQ(level.sceneType, 2);
  EXPECT_EQ(level.backgroundImageName, "one.jpg");
  EXPECT_EQ(level.itemsFolder, "f1");
  // -1 comes from the "null" written for level 1's back-in-time, not from anything in level 9.
  EXPECT_EQ(level.backInTime, -1);
  ASSERT_EQ(level.numberOfHO, 1);
  EXPECT_EQ(level.ho[0].objectName, "Key");
  EXPECT_EQ(level.numberOfPoi, 1);
  EXPECT_EQ(level.scenePoi[0].posX, 5);
}

// The first five cases fail in the parser itself: malformed XML, a declared entity, a reference to
// an undeclared one, and a tool-written file with an entity declaration. The last three parse but
// are refused afterwards: no SceneInfo, an empty root, and a SceneInfo whose Id 86 lies past the
// last location.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelReaderFailure,
    ::testing::Values(
        FailedLevelCase{"missing", "", "Document not parsed successfully.", kLevelNotRead},
        FailedLevelCase{"malformed", "<Level><SceneInfo><Id>9</Id></Level>", "Document not parsed successfully."},
        FailedLevelCase{"entity declared", "<!DOCTYPE Level [<!ENTITY n \"9\">]><Level>" + sceneInfo(9) + "</Level>",
                        "Document not parsed successfully."},
        FailedLevelCase{"entity undeclared",
                        "<!DOCTYPE Level SYSTEM \"level.dtd\"><Level>" + sceneInfo(9) +
                            record("Hotspot", {{"Type", "1"}, {"Text", "a&b;c"}}) + "</Level>",
                        "Document not parsed successfully."},
        FailedLevelCase{"entity declared by xmllint", fixture_bytes("levels/entity_xmllint_noent.xml"),
                        "Document not parsed successfully."},
        FailedLevelCase{"no SceneInfo", levelDocument(record("Poi", {{"PosX", "1"}})), "no valid SceneInfo"},
        FailedLevelCase{"empty root", levelDocument(""), "no valid SceneInfo"},
        FailedLevelCase{"invalid SceneInfo", levelDocument(sceneInfo(86)), "SceneInfo 0 left out, Id 86"}),
    [](const auto& info) {
      // Builds the test name from the description by turning every character but letters and
      // digits into '_', so "no SceneInfo" becomes no_SceneInfo.
      std::string name = info.param.what;
      for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

// Level files from editors and XML tools: a DOCTYPE that declares nothing is
// read like the file without it.
TEST_F(LevelReader, ADoctypeThatDeclaresNothingIsRead) {
  // The hotspot text mixes a character reference (&#252;), a predefined entity (&amp;) and raw
  // UTF-8 bytes; all three must come out as UTF-8.
  const std::string records = sceneInfo(0, 0, "null", "forest.jpg", "forest") +
                              record("Hotspot", {{"Type", "1"}, {"Text", "Gr&#252;ner Weg &amp; Br\xC3\xBC" "cke"}});
  // Four DOCTYPE forms, the last an empty string, which means no DOCTYPE at all. None of them
  // declares an entity or an attribute default, so each must read.
  for (const std::string& doctype :
       {std::string("<!DOCTYPE Level>"), std::string("<!DOCTYPE Level SYSTEM \"level.dtd\">"),
        std::string("<!DOCTYPE Level [\n<!ELEMENT Level ANY>\n]>"), std::string()}) {
    // Level 0 is rewritten on each round, so each read sees only that round's DOCTYPE.
    folder.writeRaw(0, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + doctype + "\n<Level>" + records + "</Level>\n");
    TLevel level;
    ASSERT_EQ(read(level, 0), kLevelRead) << doctype;
    EXPECT_EQ(level.backgroundImageName, "forest.jpg") << doctype;
    ASSERT_EQ(level.numberOfHotspots, 1) << doctype;
    EXPECT_EQ(level.sceneHotspot[0].text, "Gr\xC3\xBCner Weg & Br\xC3\xBC" "cke") << doctype;
  }
  // The same level as xmllint writes it, indented and in ISO-8859-1.
  folder.writeRaw(0, fixture_bytes("levels/doctype_xmllint.xml"));
  TLevel level;
  ASSERT_EQ(read(level, 0), kLevelRead);
  EXPECT_EQ(level.sceneID, 0);
  EXPECT_EQ(level.sceneType, kSceneTypeAdventure);
  EXPECT_EQ(level.backgroundImageName, "forest.jpg");
  EXPECT_EQ(level.itemsFolder, "forest");
  EXPECT_EQ(level.backInTime, -1);
  ASSERT_EQ(level.numberOfHotspots, 1);
  const THotspot& h = level.sceneHotspot[0];
  EXPECT_EQ(h.text, "Gr\xC3\xBCner Weg & Br\xC3\xBC" "cke");
  // Position, size and type come from the xmllint fixture; the four link fields must read as -1.
  EXPECT_EQ(std::vector<int32_t>({h.posX, h.posY, h.width, h.height, h.hotspotType}),
            std::vector<int32_t>({10, 20, 30, 40, 1}));
  EXPECT_EQ(std::vector<int32_t>({h.logicID, h.jumpTo, h.jumpToMinigame, h.navigationIcon}),
            std::vector<int32_t>({-1, -1, -1, -1}));
}

// Every value a level holds of the kinds the tool-written fixtures have.
std::string recordsOf(const TLevel& level) {
  // Joins every scene field, count, hotspot field and quest-object field with '|' into one text.
  // Two levels can then be compared in a single EXPECT_EQ, whose failure prints both texts.
  std::string text = level.backgroundImageName + "|" + level.itemsFolder;
  for (int32_t value : {level.sceneID, level.sceneType, level.backInTime, level.numberOfHO, level.numberOfQO,
                        level.numberOfSceneAnims, level.numberOfSceneAnims2, level.numberOfPoi,
                        level.numberOfHOspots, level.numberOfHotspots}) {
    text += "|" + std::to_string(value);
  }
  // Each hotspot and quest object starts a new line, so a mismatch in the printed texts points at
  // the record.
  for (const THotspot& h : level.sceneHotspot) {
    text += "\nhotspot " + h.text;
    for (int32_t value : {h.posX, h.posY, h.width, h.height, h.sound, h.hotspotType, h.logicID, h.jumpTo,
                          h.jumpToMinigame, h.navigationIcon}) {
      text += "|" + std::to_string(value);
    }
  }
  for (const TQuestObject& q : level.qo) {
    text += "\nquest object " + q.Name + "|" + q.ImageName;
    for (int32_t value : {q.Id, q.InvetoryID, q.PosX, q.PosY}) text += "|" + std::to_string(value);
  }
  return text;
}

// A level file as XML tools write it in UTF-16 under each of its names, in
// UCS-4 and in EBCDIC code pages (tests/fixtures/levels/encoded/README.md)
// reads as the untouched file it was written from.
struct EncodedLevelCase {
  const char* file;    // under tests/fixtures/levels/encoded/
  const char* source;  // the untouched file, under tests/fixtures/levels/
};
// Lets gtest print a case by its file name instead of the struct's raw bytes.
void PrintTo(const EncodedLevelCase& c, std::ostream* out) { *out << c.file; }

class LevelReaderEncoded : public LevelReader, public ::testing::WithParamInterface<EncodedLevelCase> {};

// The untouched source goes to id 0 and the encoded copy to id 1, so both pass through the same
// read path.
TEST_P(LevelReaderEncoded, ReadsAsTheUntouchedFile) {
  folder.writeRaw(0, fixture_bytes(std::string("levels/") + GetParam().source));
  folder.writeRaw(1, fixture_bytes(std::string("levels/encoded/") + GetParam().file));
  TLevel untouched;
  ASSERT_EQ(read(untouched, 0), kLevelRead);
  // Requiring one hotspot in the source makes the comparison cover at least one decoded text.
  ASSERT_EQ(untouched.numberOfHotspots, 1);
  TLevel encoded;
  ASSERT_EQ(read(encoded, 1), kLevelRead);
  EXPECT_EQ(recordsOf(encoded), recordsOf(untouched));
}

// Sources for the encoded copies: most are copies of encoded/level34.xml, and the last two are
// copies of the xmllint DOCTYPE fixture.
constexpr const char* kGenerated = "encoded/level34.xml";
constexpr const char* kDoctype = "doctype_xmllint.xml";

INSTANTIATE_TEST_SUITE_P(
    ToolWritten, LevelReaderEncoded,
    ::testing::Values(
        EncodedLevelCase{"level34_UCS-2.xml", kGenerated},
        EncodedLevelCase{"level34_UCS-2LE.xml", kGenerated},
        EncodedLevelCase{"level34_UCS-2BE.xml", kGenerated},
        EncodedLevelCase{"level34_UCS2.xml", kGenerated},
        EncodedLevelCase{"level34_UNICODE.xml", kGenerated},
        EncodedLevelCase{"level34_UNICODEBIG.xml", kGenerated},
        EncodedLevelCase{"level34_CSUNICODE.xml", kGenerated},
        EncodedLevelCase{"level34_etree_utf-16-le.xml", kGenerated},
        EncodedLevelCase{"level34_etree_utf-16-be.xml", kGenerated},
        EncodedLevelCase{"level34_etree_utf_16_le.xml", kGenerated},
        EncodedLevelCase{"level34_etree_utf_16_be.xml", kGenerated},
        EncodedLevelCase{"level34_UCS-4.xml", kGenerated},
        EncodedLevelCase{"level34_UCS-4BE.xml", kGenerated},
        EncodedLevelCase{"level34_UTF-32BE.xml", kGenerated},
        EncodedLevelCase{"level34_IBM037.xml", kGenerated},
        EncodedLevelCase{"level34_IBM1047.xml", kGenerated},
        EncodedLevelCase{"level34_CP037.xml", kGenerated},
        EncodedLevelCase{"level34_EBCDIC-US.xml", kGenerated},
        // Brackets, which these two code pages place apart.
        EncodedLevelCase{"doctype_IBM037.xml", kDoctype}, EncodedLevelCase{"doctype_IBM1047.xml", kDoctype}),
    [](const auto& info) {
      // Row numbers keep "utf-16-le" and "utf_16_le" apart.
      std::string name = std::to_string(info.index) + "_" + info.param.file;
      // Drops the four-character ".xml" before the remaining non-alphanumerics become '_'. For
      // example, row 7, "level34_etree_utf-16-le.xml", becomes 7_level34_etree_utf_16_le, and row
      // 9 stays distinct as 9_level34_etree_utf_16_le.
      name.resize(name.size() - 4);
      for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

// An attribute default in the DOCTYPE would be applied to every element; the
// reader reads no attributes, so the file is refused like one that declares
// an entity.
TEST_F(LevelReader, ADoctypeThatDeclaresAnAttributeDefaultIsRefused) {
  // Starts from the fixture that the earlier test reads successfully, so the one change below is
  // the only reason for a refusal.
  std::string bytes = fixture_bytes("levels/doctype_xmllint.xml");
  const size_t implied = bytes.find("#IMPLIED");
  // Guards the replace, since replacing at npos would throw std::out_of_range.
  ASSERT_NE(implied, std::string::npos);
  // Replaces the 8 characters of #IMPLIED with the default value "1", which turns the declaration
  // into an attribute default.
  folder.writeRaw(0, bytes.replace(implied, 8, "\"1\""));
  TLevel level;
  EXPECT_EQ(read(level, 0), kLevelUnusable);
}

TEST_F(LevelReader, LastSceneInfoCountsAndItsMissingFieldsAreEmpty) {
  // The second SceneInfo, holding only Id 4, replaces the first one whole rather than merging with
  // it.
  folder.write(4, sceneInfo(2, 3, "7", "a.jpg", "f") + record("SceneInfo", {{"Id", "4"}}));
  TLevel level;
  ASSERT_EQ(read(level, 4), kLevelRead);
  EXPECT_EQ(level.sceneID, 4);
  EXPECT_EQ(level.backgroundImageName, "");
  EXPECT_EQ(level.itemsFolder, "");
  EXPECT_EQ(level.sceneType, 0);
  // A missing back-in-time gives 0, not the -1 that "null" gives.
  EXPECT_EQ(level.backInTime, 0);
}

TEST_F(LevelReader, NullGivesMinusOneWhileAMissingFieldGivesZero) {
  // Level 5 holds the three cases of a numeric field: "null" gives -1, a missing field gives 0,
  // and, in level 6, an empty text gives 0.
  folder.write(5, sceneInfo(5, 0, "null") +
                      record("QuestObject", {{"ID", "3"}, {"InvetoryID", "null"}}) +
                      record("QuestObject", {{"ID", "4"}}) +
                      record("Hotspot", {{"Type", "1"},
                                         {"LogicID", "null"},
                                         {"MoveTo", "null"},
                                         {"MoveToMinigame", "null"},
                                         {"NavIcon", "null"}}) +
                      record("Hotspot", {{"Type", "1"}}));
  TLevel level;
  ASSERT_EQ(read(level, 5), kLevelRead);
  EXPECT_EQ(level.backInTime, -1);
  ASSERT_EQ(level.numberOfQO, 2);
  EXPECT_EQ(level.qo[0].InvetoryID, -1);
  EXPECT_EQ(level.qo[1].InvetoryID, 0);
  ASSERT_EQ(level.numberOfHotspots, 2);
  const THotspot& n = level.sceneHotspot[0];
  EXPECT_EQ(std::vector<int32_t>({n.logicID, n.jumpTo, n.jumpToMinigame, n.navigationIcon}),
            std::vector<int32_t>({-1, -1, -1, -1}));
  const THotspot& m = level.sceneHotspot[1];
  EXPECT_EQ(std::vector<int32_t>({m.logicID, m.jumpTo, m.jumpToMinigame, m.navigationIcon}),
            std::vector<int32_t>({0, 0, 0, 0}));

  // The empty third argument writes an empty back-in-time field.
  folder.write(6, sceneInfo(6, 0, ""));
  // The same TLevel is reused, and level 6's read replaces level 5's values.
  ASSERT_EQ(read(level, 6), kLevelRead);
  EXPECT_EQ(level.backInTime, 0);
}

TEST_F(LevelReader, AnimationValuesAndTheirEmptyTexts) {
  folder.write(7, sceneInfo(7) +
                      record("SceneAnimation", {{"AnimID", "8"},
                                                {"PosX", "10"},
                                                {"PosY", "-20"},
                                                {"Frames", "60"},
                                                {"FrameTime", "33"},
                                                {"Alpha", "0.5"},
                                                {"LightBlend", "1"},
                                                {"Pause", "1000"},
                                                {"ScaleX", "2.5e0"},
                                                {"ScaleY", "-1"}}) +
                      record("SceneAnimation", {{"AnimID", "0"}}) +
                      record("SceneAnimation2", {{"AnimID", "11"},
                                                 {"ScaleX", "wide"},
                                                 {"ScaleY", " "},
                                                 {"Alpha", "1e300"},
                                                 {"FrameTime", "-5"}}));
  TLevel level;
  ASSERT_EQ(read(level, 7), kLevelRead);
  ASSERT_EQ(level.numberOfSceneAnims, 2);
  const TSceneAnimation& a = level.sceneAnim[0];
  EXPECT_EQ(a.animId, 8);
  EXPECT_EQ(a.posX, 10);
  EXPECT_EQ(a.posY, -20);
  EXPECT_EQ(a.NumberOfFrames, 60);
  EXPECT_EQ(a.FrameTime, 33);
  EXPECT_EQ(a.alphaValue, 0.5f);
  EXPECT_EQ(a.useLightBlend, 1);
  EXPECT_EQ(a.pauseInterval, 1000);
  EXPECT_EQ(a.scaleX, 2.5f);
  EXPECT_EQ(a.scaleY, -1.0f);
  EXPECT_EQ(a.CurrentFrame, 0);
  EXPECT_EQ(a.animFinished, 0);
  // A record with only AnimID gets alpha 0 but scales of 1, so a missing alpha and a missing scale
  // default differently.
  const TSceneAnimation& empty = level.sceneAnim[1];
  EXPECT_EQ(empty.alphaValue, 0.0f);  // drawn invisibly
  EXPECT_EQ(empty.scaleX, 1.0f);
  EXPECT_EQ(empty.scaleY, 1.0f);
  ASSERT_EQ(level.numberOfSceneAnims2, 1);
  EXPECT_EQ(level.sceneAnim2[0].animId, 11);
  // Non-numeric text ("wide") and a lone blank both read as 0 for a scale.
  EXPECT_EQ(level.sceneAnim2[0].scaleX, 0.0f);
  EXPECT_EQ(level.sceneAnim2[0].scaleY, 0.0f);
  // Alpha 1e300 saturates to the largest float instead of becoming infinity.
  EXPECT_EQ(level.sceneAnim2[0].alphaValue, std::numeric_limits<float>::max());  // drawn clamped to 1
  // A negative FrameTime is kept as written.
  EXPECT_EQ(level.sceneAnim2[0].FrameTime, -5);
}

TEST_F(LevelReader, RealAndIntegerRulesDiffer) {
  // Sound is read as a real number and cut to an integer. Positions and sizes are read as
  // integers, which accept $ for hexadecimal and % for binary.
  folder.write(8, sceneInfo(8) +
                      record("Hotspot", {{"Type", "1"}, {"Sound", "2.9"}, {"PosX", "$10"}, {"Width", " 8x"}}) +
                      record("Hotspot", {{"Type", "1"}, {"Sound", "$10"}, {"PosX", "%101"}, {"PosY", "-$A"}}) +
                      record("Hotspot", {{"Type", "1"}, {"Sound", "-7.99"}, {"PosX", "12.7"}}) +
                      record("Hotspot", {{"Type", "1"}, {"Sound", "1e20"}}));
  TLevel level;
  ASSERT_EQ(read(level, 8), kLevelRead);
  ASSERT_EQ(level.numberOfHotspots, 4);
  EXPECT_EQ(level.sceneHotspot[0].sound, 2);
  // "$10" in an integer field is hexadecimal 16.
  EXPECT_EQ(level.sceneHotspot[0].posX, 16);
  // " 8x" gives 8, so a leading blank and trailing letters are passed over.
  EXPECT_EQ(level.sceneHotspot[0].width, 8);
  // The same "$10" in the real-valued Sound gives 0.
  EXPECT_EQ(level.sceneHotspot[1].sound, 0);
  // "%101" is binary 5, and on the next line "-$A" is -10.
  EXPECT_EQ(level.sceneHotspot[1].posX, 5);
  EXPECT_EQ(level.sceneHotspot[1].posY, -10);
  // -7.99 is cut toward zero to -7, while "12.7" in an integer field stops at the point and gives
  // 12.
  EXPECT_EQ(level.sceneHotspot[2].sound, -7);
  EXPECT_EQ(level.sceneHotspot[2].posX, 12);
  // 1e20 lies beyond the int32 range.
  EXPECT_EQ(level.sceneHotspot[3].sound, INT32_MIN);  // stored only, never used
}

TEST_F(LevelReader, NamesCompareExactly) {
  // The lower-case "name" and the upper-case "POSX" are passed over, so the name comes from "Name"
  // and PosX stays 0. The "hiddenobject" element is not counted as a record at all.
  folder.write(10, sceneInfo(10) +
                       record("HiddenObject", {{"name", "lower"}, {"Name", "Kerze"}, {"POSX", "9"}, {"PosY", "4"}}) +
                       record("hiddenobject", {{"Name", "ignored record"}}) +
                       record("Hospot", {{"PosX", "1"}, {"SceneID", "32"}, {"sceneid", "33"}}) +
                       "<Hotspots><Hotspot><Type>1</Type></Hotspot></Hotspots>");
  TLevel level;
  ASSERT_EQ(read(level, 10), kLevelRead);
  ASSERT_EQ(level.numberOfHO, 1);
  EXPECT_EQ(level.ho[0].objectName, "Kerze");
  EXPECT_EQ(level.ho[0].objectPosX, 0);
  EXPECT_EQ(level.ho[0].objectPosY, 4);
  ASSERT_EQ(level.numberOfHOspots, 1);
  // The field is spelled sceneID, so SceneID and sceneid are both passed over and the value stays
  // 0.
  EXPECT_EQ(level.sceneHOspot[0].sceneID, 0);
  EXPECT_EQ(level.numberOfHotspots, 0);  // only direct children of the root are records
}

TEST_F(LevelReader, HiddenObjectsStartUnchosenAndVisibleWithoutMustFindMark) {
  folder.write(11, sceneInfo(11, 2) +
                       record("HiddenObject",
                              {{"Name", "Uhr"}, {"PosX", "100"}, {"PosY", "200"}, {"FileName", "clock.png"},
                               {"MustBe", "1"}}) +
                       "<HiddenObject/>");
  TLevel level;
  ASSERT_EQ(read(level, 11), kLevelRead);
  ASSERT_EQ(level.numberOfHO, 2);
  const THiddenObject& o = level.ho[0];
  EXPECT_EQ(o.objectName, "Uhr");
  EXPECT_EQ(o.objectPosX, 100);
  EXPECT_EQ(o.objectPosY, 200);
  EXPECT_EQ(o.objectImageName, "clock.png");
  // MustBe 1 leaves objectMustBeFound at 0, so MustBe is not the field that sets it.
  EXPECT_EQ(o.objectMustBeFound, 0);
  for (const THiddenObject& h : level.ho) {
    // Each hidden object starts unchosen, visible and not fading; the game-folder test sees 12
    // chosen only after a scene finishes loading.
    EXPECT_EQ(h.isHO, 0);
    EXPECT_EQ(h.isVisible, 1);
    EXPECT_EQ(h.isFade, 0);
  }
  EXPECT_EQ(level.ho[1].objectName, "");
}

TEST_F(LevelReader, LastOccurrenceOfAFieldWins) {
  // Fields are read in order and each occurrence overwrites the one before, so PosX ends on the
  // last value, the empty one, which reads as 0.
  folder.write(12, sceneInfo(12) + record("Poi", {{"PosX", "1"}, {"PosY", "2"}, {"PosX", "3"}, {"PosX", ""}}));
  TLevel level;
  ASSERT_EQ(read(level, 12), kLevelRead);
  ASSERT_EQ(level.numberOfPoi, 1);
  EXPECT_EQ(level.scenePoi[0].posX, 0);  // the last one is empty
  EXPECT_EQ(level.scenePoi[0].posY, 2);
  // A Poi gets 9 frames and a frame time of 100 even though the record gives neither.
  EXPECT_EQ(level.scenePoi[0].NumberOfFrames, 9);
  EXPECT_EQ(level.scenePoi[0].FrameTime, 100);
}

TEST_F(LevelReader, InterleavedKindsKeepTheirOrderAndOtherElementsChangeNothing) {
  // Comment and Unknown elements sit among the records and are skipped.
  std::string records = "<Comment>x</Comment>";
  for (int i = 0; i < 4; ++i) {
    records += record("Poi", {{"PosX", std::to_string(i)}}) + "<Unknown/>" +
               record("QuestObject", {{"ID", std::to_string(10 + i)}}) +
               record("Hotspot", {{"Type", "1"}, {"PosY", std::to_string(20 + i)}});
    // The SceneInfo comes after the second round, so records before it still count and keep their
    // order.
    if (i == 1) records += sceneInfo(13);
  }
  folder.write(13, records);
  TLevel level;
  ASSERT_EQ(read(level, 13), kLevelRead);
  ASSERT_EQ(level.numberOfPoi, 4);
  ASSERT_EQ(level.numberOfQO, 4);
  ASSERT_EQ(level.numberOfHotspots, 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(level.scenePoi[i].posX, i);
    EXPECT_EQ(level.qo[i].Id, 10 + i);
    EXPECT_EQ(level.sceneHotspot[i].posY, 20 + i);
  }
  // The two tmp indexes must end at 4, the number of records of their kinds.
  EXPECT_EQ(level.tmpPoiIndex, 4);
  EXPECT_EQ(level.tmpQuestObjectIndex, 4);
}

TEST_F(LevelReader, EveryKindIsReplacedOnEachRead) {
  // Level 14 has one record of each of four kinds; level 15 has none of them.
  folder.write(14, sceneInfo(14) + record("Poi", {}) + record("Hospot", {{"sceneID", "2"}}) +
                       record("SceneAnimation2", {}) + record("HiddenObject", {}));
  folder.write(15, sceneInfo(15) + record("Hotspot", {{"Type", "1"}}));
  TLevel level;
  ASSERT_EQ(read(level, 14), kLevelRead);
  EXPECT_EQ(level.numberOfPoi + level.numberOfHOspots + level.numberOfSceneAnims2 + level.numberOfHO, 4);
  // Reading into the same TLevel must empty both the counts and the arrays of the four kinds
  // instead of keeping level 14's records.
  ASSERT_EQ(read(level, 15), kLevelRead);
  EXPECT_EQ(level.numberOfPoi + level.numberOfHOspots + level.numberOfSceneAnims2 + level.numberOfHO, 0);
  EXPECT_TRUE(level.scenePoi.empty() && level.sceneHOspot.empty() && level.sceneAnim2.empty() && level.ho.empty());
  EXPECT_EQ(level.numberOfHotspots, 1);
}

// Values that would index the game's tables out of range: the record is left
// out, the others are read, and the log names file, record and field.
struct BadRecordCase {
  // A record written before a good hotspot and a Poi.
  std::string record;
  // Text the log must contain, naming the record kind, its index among records of that kind, and
  // the field with its value.
  const char* logPart;
};

class LevelReaderBadRecord : public LevelReader, public ::testing::WithParamInterface<BadRecordCase> {};

TEST_P(LevelReaderBadRecord, IsLeftOutWithALogLine) {
  const std::string good = record("Hotspot", {{"Type", "1"}, {"Text", "gut"}});
  // The bad record comes first, so the good ones after it show that reading continues past a
  // left-out record.
  folder.write(20, sceneInfo(20, 2) + GetParam().record + good + record("Poi", {}));
  TLevel level;
  LogCapture log;
  ASSERT_EQ(read(level, 20), kLevelRead);
  // Every such line starts with the file path in its backslash form.
  EXPECT_TRUE(log.contains("level file levels\\level20.xml: "));
  // On failure, the last log line is printed for comparison.
  EXPECT_TRUE(log.contains(GetParam().logPart)) << (log.lines().empty() ? "" : log.lines().back());
  const int total = level.numberOfHO + level.numberOfQO + level.numberOfSceneAnims + level.numberOfSceneAnims2 +
                    level.numberOfPoi + level.numberOfHOspots + level.numberOfHotspots;
  EXPECT_EQ(total, 2);  // the good hotspot and the Poi
  ASSERT_EQ(level.numberOfHotspots, 1);
  EXPECT_EQ(level.sceneHotspot[0].text, "gut");
  // The array size must equal the count, so a left-out record takes no slot in the array.
  EXPECT_EQ(static_cast<int32_t>(level.sceneHotspot.size()), level.numberOfHotspots);
}

// QuestObject IDs 79 and -1, InvetoryIDs 96 and -2, AnimIDs 9 and -1 (12 for SceneAnimation2), and
// out-of-range scales are all refused. Type 2 records have MoveTo checked, so "null" (-1), 86 and
// -2 fail. Type 3 records have MoveToMinigame checked, and 4 is in range yet names no minigame.
// The last row logs $7FFFFFFF in decimal, as 2147483647.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelReaderBadRecord,
    ::testing::Values(
        BadRecordCase{record("QuestObject", {{"ID", "79"}}), "QuestObject 0 left out, ID 79"},
        BadRecordCase{record("QuestObject", {{"ID", "-1"}}), "QuestObject 0 left out, ID -1"},
        BadRecordCase{record("QuestObject", {{"ID", "1"}, {"InvetoryID", "96"}}), "InvetoryID 96"},
        BadRecordCase{record("QuestObject", {{"ID", "1"}, {"InvetoryID", "-2"}}), "InvetoryID -2"},
        BadRecordCase{record("SceneAnimation", {{"AnimID", "9"}}), "SceneAnimation 0 left out, AnimID 9"},
        BadRecordCase{record("SceneAnimation", {{"AnimID", "-1"}}), "AnimID -1"},
        BadRecordCase{record("SceneAnimation2", {{"AnimID", "12"}}), "SceneAnimation2 0 left out, AnimID 12"},
        BadRecordCase{record("SceneAnimation", {{"ScaleX", "1e300"}}), "SceneAnimation 0 left out, ScaleX"},
        BadRecordCase{record("SceneAnimation2", {{"ScaleY", "-100.5"}}), "SceneAnimation2 0 left out, ScaleY"},
        BadRecordCase{record("Hotspot", {{"Type", "2"}, {"MoveTo", "null"}}), "Hotspot 0 left out, MoveTo -1"},
        BadRecordCase{record("Hotspot", {{"Type", "2"}, {"MoveTo", "86"}}), "MoveTo 86"},
        BadRecordCase{record("Hotspot", {{"Type", "2"}, {"MoveTo", "-2"}}), "MoveTo -2"},
        BadRecordCase{record("Hotspot", {{"Type", "3"}, {"MoveToMinigame", "null"}}), "MoveToMinigame -1"},
        BadRecordCase{record("Hotspot", {{"Type", "3"}, {"MoveToMinigame", "14"}}), "MoveToMinigame 14"},
        BadRecordCase{record("Hotspot", {{"Type", "3"}, {"MoveTo", "99"}, {"MoveToMinigame", "-2"}}),
                      "MoveToMinigame -2"},
        BadRecordCase{record("Hotspot", {{"Type", "3"}, {"MoveToMinigame", "4"}}), "MoveToMinigame 4 names no"},
        BadRecordCase{record("Hotspot", {{"Type", "1"}, {"LogicID", "90"}}), "LogicID 90"},
        BadRecordCase{record("Hotspot", {{"Type", "1"}, {"Width", "-1"}}), "Width -1"},
        BadRecordCase{record("HiddenObject", {{"PosX", "2147483647"}}), "HiddenObject 0 left out, PosX"},
        BadRecordCase{record("Poi", {{"PosY", "-100001"}}), "Poi 0 left out, PosY -100001"},
        BadRecordCase{record("QuestObject", {{"ID", "0"}, {"PosY", "$7FFFFFFF"}}), "QuestObject 0 left out, PosY 2147483647"}));

TEST_F(LevelReader, OnlyAMinigameEntryIsHeldToAMinigameThatExists) {
  // MoveToMinigame 4, refused on a Type 3 record, is kept on a Type 1 and a Type 2 record; the
  // Type 2 record's MoveTo 7 lies within the locations.
  folder.write(21, sceneInfo(21) + record("Hotspot", {{"Type", "1"}, {"MoveToMinigame", "4"}}) +
                       record("Hotspot", {{"Type", "2"}, {"MoveTo", "7"}, {"MoveToMinigame", "4"}}));
  TLevel level;
  ASSERT_EQ(read(level, 21), kLevelRead);
  ASSERT_EQ(level.numberOfHotspots, 2);
  EXPECT_EQ(level.sceneHotspot[1].jumpTo, 7);
  EXPECT_EQ(level.sceneHotspot[1].jumpToMinigame, 4);
}

// Values the game never reads for a record are kept as written: only an
// exit's MoveTo and a minigame entry's MoveToMinigame are held to the ids,
// NavIcon and a Hospot's sceneID to nothing.
TEST_F(LevelReader, ValuesTheRecordsKindNeverReadsAreKept) {
  struct Kept {
    int32_t type, jumpTo, jumpToMinigame, navigationIcon;
  };
  // Each row pairs a type with link values outside the ranges that the type's own check covers,
  // such as MoveTo 99 on a label or MoveToMinigame 20 on an exit.
  const std::vector<Kept> hotspots = {
      {kHotspotLabel, 99, -1, -1},
      {kHotspotLabel, -2, 20, 7},
      {kHotspotLabel, 0, kMinigameWithoutGame, -1},
      {kHotspotExit, 7, 20, -1},
      {kHotspotExit, 85, -2, 7},
      {kHotspotExit, 0, 0, -5},
      {kHotspotMinigame, 99, 2, -1},
      {kHotspotMinigame, -2, 13, INT32_MAX},
      {4, 99, 99, 99},
  };
  std::string records = sceneInfo(22);
  for (size_t i = 0; i < hotspots.size(); ++i) {
    const Kept& k = hotspots[i];
    records += record("Hotspot", {{"Type", std::to_string(k.type)},
                                  {"Text", "label " + std::to_string(i)},
                                  {"MoveTo", std::to_string(k.jumpTo)},
                                  {"MoveToMinigame", std::to_string(k.jumpToMinigame)},
                                  {"NavIcon", std::to_string(k.navigationIcon)}});
  }
  // Hospot sceneIDs 86, -1 and 99 are all kept, so that field has no range check.
  for (const char* target : {"86", "-1", "99"}) records += record("Hospot", {{"PosX", "5"}, {"sceneID", target}});
  folder.write(22, records);
  TLevel level;
  LogCapture log;
  ASSERT_EQ(read(level, 22), kLevelRead);
  // No record may be logged as left out.
  EXPECT_FALSE(log.contains("left out"));
  ASSERT_EQ(level.numberOfHotspots, static_cast<int32_t>(hotspots.size()));
  for (size_t i = 0; i < hotspots.size(); ++i) {
    const THotspot& h = level.sceneHotspot[i];
    const Kept& k = hotspots[i];
    EXPECT_EQ(h.text, "label " + std::to_string(i));
    EXPECT_EQ(std::vector<int32_t>({h.hotspotType, h.jumpTo, h.jumpToMinigame, h.navigationIcon}),
              std::vector<int32_t>({k.type, k.jumpTo, k.jumpToMinigame, k.navigationIcon}))
        << i;
  }
  ASSERT_EQ(level.numberOfHOspots, 3);
  EXPECT_EQ(std::vector<int32_t>({level.sceneHOspot[0].sceneID, level.sceneHOspot[1].sceneID,
                                  level.sceneHOspot[2].sceneID}),
            std::vector<int32_t>({86, -1, 99}));
  EXPECT_EQ(level.sceneHOspot[2].posX, 5);
}

TEST_F(LevelReader, SceneInfoRanges) {
  struct Case {
    std::string info;
    bool read;
  };
  // Id must lie in 0..85 and Type must be 0, 2 or 3, so Type 1, Type 4 and Id -1 refuse the file.
  // The back-in-time value is never checked, even 86, -2 or INT32_MIN.
  const std::vector<Case> cases = {
      {sceneInfo(0, 0, "null"), true},   {sceneInfo(85, 2, "85"), true}, {sceneInfo(3, 3, "0"), true},
      {sceneInfo(3, 3, "null"), true},   {sceneInfo(3, 1), false},       {sceneInfo(3, 4), false},
      {sceneInfo(-1), false},            {sceneInfo(3, 0, "86"), true},  {sceneInfo(3, 0, "-2"), true},
      {sceneInfo(0, 0, "99"), true},     {sceneInfo(3, 3, "86"), true},  {sceneInfo(3, 2, "-2147483648"), true},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    folder.write(30, cases[i].info);
    // A new TLevel for each case, so no earlier read's values carry over.
    TLevel level;
    EXPECT_EQ(read(level, 30), cases[i].read ? kLevelRead : kLevelUnusable) << cases[i].info;
  }
  // A way back is kept as written, "null" as -1; one outside the locations
  // leads nowhere (the time crystal checks it).
  for (const auto& [text, value] : {std::pair<const char*, int32_t>{"null", -1}, {"99", 99}, {"-2", -2}}) {
    // Type 3 with each back-in-time text: "null" reads as -1, while 99 and -2 are stored
    // unchanged.
    folder.write(32, sceneInfo(32, 3, text));
    TLevel level;
    ASSERT_EQ(read(level, 32), kLevelRead) << text;
    EXPECT_EQ(level.sceneType, 3);
    EXPECT_EQ(level.backInTime, value);
  }
  // An invalid SceneInfo is skipped; an earlier valid one still counts.
  folder.write(31, sceneInfo(31, 0, "null", "first.jpg") + sceneInfo(31, 7));
  TLevel level;
  ASSERT_EQ(read(level, 31), kLevelRead);
  EXPECT_EQ(level.backgroundImageName, "first.jpg");
}

TEST_F(LevelReader, RecordsPerKindAreCapped) {
  std::string records = sceneInfo(40);
  // Writes five Poi records past kMaxRecordsPerKind.
  for (int i = 0; i < kMaxRecordsPerKind + 5; ++i) records += "<Poi/>";
  folder.write(40, records);
  TLevel level;
  LogCapture log;
  ASSERT_EQ(read(level, 40), kLevelRead);
  EXPECT_EQ(level.numberOfPoi, kMaxRecordsPerKind);
  // The expected log text requires the cap to be 1000 and to be reported once the extra Poi
  // records are dropped.
  EXPECT_TRUE(log.contains("only the first 1000 Poi records are read"));
}

}  // namespace
