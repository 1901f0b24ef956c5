/*
 * Tests the save-file persistence layer from end to end. It covers the base-36 reference names,
 * the exact XML written for a new game, and round trips of changed models. It also covers how the
 * reader treats old, oversized and malformed documents. The fixture registers the logic classes
 * before each test, builds fresh games, writes with TPersist::Serialize and reads back through a
 * TPersist bound to logicSaveSchema(). doc() wraps a hand-written body in the declaration and the
 * bmo root, at version 5 by default or at version zero when the root attributes are empty.
 * Documents without an object give null plus lastError(); refused forms throw TPersistException.
 */
#include <gtest/gtest.h>

#include <string>

#include "logic/game_logic.h"
#include "persist/persist.h"
#include "platform/text.h"

namespace {

class Persist : public ::testing::Test {
protected:
  // Reading creates objects by the class name found in the document, so the logic classes must be
  // registered before any test deserializes.
  void SetUp() override { registerLogicClasses(); }

  static TGameLogic newGame() {
    TGameLogic g;
    g.createNewGame();
    return g;
  }

  // The object read back, as the class expected.
  template <class T>
  static std::shared_ptr<T> read(const std::string& text) {
    TPersist persist(&logicSaveSchema());
    // dynamic_pointer_cast yields null when the document's root object is of another class, so
    // ASSERT_TRUE on the result also checks the class.
    return std::dynamic_pointer_cast<T>(persist.DeSerializeFromString(text));
  }

  static std::string save(const TObject& object) { return TPersist::Serialize(&object); }

  // Passing an empty rootAttributes drops ver="5", which is how the tests build version-zero
  // documents.
  static std::string doc(const std::string& body, const std::string& rootAttributes = " ver=\"5\"") {
    return "<?xml version=\"1.0\"?>\n<bmo" + rootAttributes + ">" + body + "</bmo>\n";
  }
};

}  // namespace

TEST_F(Persist, Base36) {
  // References are always six base-36 digits, zero-padded and upper case: 35 is the last single
  // digit Z, and 36 carries to "000010".
  EXPECT_EQ(TPersist::Base36(0), "000000");
  EXPECT_EQ(TPersist::Base36(35), "00000Z");
  EXPECT_EQ(TPersist::Base36(36), "000010");
  EXPECT_EQ(TPersist::Base36(2147483647u), "ZIK0ZJ");
  // The largest unsigned 32-bit value still fits in six digits, so no reference ever grows past
  // that width.
  EXPECT_EQ(TPersist::Base36(0xFFFFFFFFu), "Z141Z3");
}

TEST_F(Persist, RefsCountUpPerDocument) {
  TPersist persist(&logicSaveSchema());
  TLogicScene a, b;
  // Each distinct object gets the next number in order of first request, starting at 1, and asking
  // again for the same object returns its earlier reference.
  EXPECT_EQ(persist.GetObjRef(&a), "000001");
  EXPECT_EQ(persist.GetObjRef(&b), "000002");
  EXPECT_EQ(persist.GetObjRef(&a), "000001");
  // Free() forgets every mapping and restarts the count, so the next document numbers from
  // "000001" again.
  persist.Free();
  EXPECT_EQ(persist.GetObjRef(&b), "000001");
}

TEST_F(Persist, CollisionExceptionText) {
  const TPersistCollisionException e =
      TPersistCollisionException::CreateException("00000A", nullptr, nullptr);
  EXPECT_EQ(e.ToString(), "Persist Collision. Matching ref '00000A' for different objects");
}

TEST_F(Persist, DocumentShapeOfANewGame) {
  const std::string text = save(newGame());
  // rfind with start position 0 can only match at index 0, so this asserts that the document
  // begins with this prefix.
  ASSERT_EQ(text.rfind("<?xml version=\"1.0\"?>\n<bmo ver=\"5\"><TGameLogic ref=\"000001\">"
                       "<field name=\"currentSceneType\" type=\"int\">0</field>", 0), 0u);
  EXPECT_EQ(text.back(), '\n');
  // Only two newlines are allowed, one after the declaration and one at the end, so any newline
  // inside a saved string has to be written as a character reference.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
  // Every byte must be ASCII, which means non-ASCII text in strings is written as numeric
  // character references such as &#xDF;.
  for (unsigned char c : text) ASSERT_LT(c, 0x80);
  EXPECT_NE(text.find("<field name=\"name\" type=\"string\">Mei&#xDF;el</field>"), std::string::npos);
  EXPECT_TRUE(text.ends_with("</THintSystem></val></field></TGameLogic></bmo>\n"));
}

TEST_F(Persist, FlagsAreOneLineOfNumbers) {
  const std::string text = save(newGame());
  std::string flags = "0 0 0 0 0 0 0 0 0 3 1";
  // Builds the expected 150 values: indices 0 to 10 come from the literal, then 11 to 149 are 0
  // except for the six listed indices, which are 1; they are joined by single spaces on one line.
  for (int i = 11; i < 150; ++i) flags += (i == 63 || i == 64 || i == 65 || i == 89 || i == 90 || i == 94) ? " 1" : " 0";
  EXPECT_NE(text.find("<field name=\"logicFlag\" type=\"array:Int[]\">" + flags + "</field>"), std::string::npos);
  EXPECT_NE(text.find("<field name=\"journalMazeItem\" type=\"array:Int[]\">0 0 0 0 0 0 0 0 0</field>"),
            std::string::npos);
  auto g = read<TGameLogic>(text);
  ASSERT_TRUE(g);
  // The single space-separated line reads back into exactly 150 elements, and index 9 keeps its
  // value of 3.
  EXPECT_EQ(g->logicFlag.size(), 150u);
  EXPECT_EQ(g->logicFlag[9], 3);
}

TEST_F(Persist, NewGameRoundTrip) {
  const TGameLogic g = newGame();
  auto back = read<TGameLogic>(TPersist::Serialize(&g));
  ASSERT_TRUE(back);
  EXPECT_TRUE(*back == g);
  // The character reference in the file comes back as UTF-8 bytes in memory.
  EXPECT_EQ(back->InvetoryObject[0].name, "Mei\xC3\x9F" "el");
  // Leading spaces inside a string survive the round trip.
  EXPECT_EQ(back->logicObjective[2].descriptionLine[6], " Hinweisen");
}

TEST_F(Persist, ModelChangedInEveryTableRoundTrips) {
  TGameLogic g = newGame();
  g.currentSceneType = 3;
  g.currentSceneID = 36;
  g.dificulty = 1;
  g.hintProgress = -7;
  // The edge values of int32 check that numbers are neither clipped nor wrapped; INT32_MIN is
  // written as -2147483647 - 1 because the literal 2147483648 does not fit in an int.
  g.labChemicalAcidFacut = 2147483647;
  g.labChemicalBlueUsed = -2147483647 - 1;
  g.journalMazeItem[8] = 1;
  g.logicScene[85].sceneVisited = 4;
  g.logicMinigame[13].sceneMayBePlayed = 1;
  g.logicObject[0].isAlive = 0;
  g.InvetoryObject[95].taken = 1;
  g.InvetoryObject[95].inventorySlot = 5;
  // Holds every XML special character, a multibyte UTF-8 character, a tab, and CR LF, all of which
  // must be escaped on save and restored byte for byte.
  g.InvetoryObject[3].name = "a<b>&\"c' \xE2\x82\xAC\ttab\r\nnew";
  g.logicFlag[149] = -3;
  g.logicJournal[15].pageNumber = 15;
  g.logicObjective[19].createObjective(2);
  // An empty element followed by a space-padded one checks that empty entries and surrounding
  // whitespace are kept in string arrays.
  g.logicObjective[19].descriptionLine = {"", "  zwei  "};
  g.logicHotspot[89].isActive = 0;
  g.logicHint[171].status = 1;
  // Both an empty string and a changed status in the same record must survive the round trip.
  g.logicHint[171].sceneLocationName = "";
  auto back = read<TGameLogic>(TPersist::Serialize(&g));
  ASSERT_TRUE(back);
  EXPECT_TRUE(*back == g);
  EXPECT_EQ(back->InvetoryObject[3].name, g.InvetoryObject[3].name);
}

TEST_F(Persist, TextsXmlCannotHoldStillGiveAReadableDocument) {
  TInventoryObject item;
  // Holds three pieces that XML cannot carry: a control byte, a byte that is not valid UTF-8, and
  // a noncharacter.
  item.name = std::string("a\x01" "b\xFF" "c") + "\xEF\xBF\xBF";
  auto back = read<TInventoryObject>(save(item));
  ASSERT_TRUE(back);
  // Each of the three becomes the replacement character, so the save stays a readable document
  // instead of failing.
  EXPECT_EQ(back->name, "a\xEF\xBF\xBD" "b\xEF\xBF\xBD" "c\xEF\xBF\xBD");
}

TEST_F(Persist, EmptyStringFieldHasNoContent) {
  THintSystem h;
  const std::string text = TPersist::Serialize(&h);
  // An empty string is written as a self-closing field element.
  EXPECT_NE(text.find("<field name=\"sceneLocationName\" type=\"string\"/>"), std::string::npos);
  h.sceneLocationName = "x";
  // A start and end tag with nothing between them reads as an empty string, the same as the
  // self-closing form.
  auto back = read<THintSystem>(doc("<THintSystem ref=\"000001\"><field name=\"sceneLocationName\" type=\"string\"></field></THintSystem>"));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->sceneLocationName, "");
}

TEST_F(Persist, EmptyRecordArrayAndEmptyStringArray) {
  const std::string text = save(TGameLogic());
  // Empty arrays, whether of records, ints or strings, are also written self-closing.
  EXPECT_NE(text.find("<field name=\"logicScene\" type=\"array:TLogicScene[]\"/>"), std::string::npos);
  EXPECT_NE(text.find("<field name=\"logicFlag\" type=\"array:Int[]\"/>"), std::string::npos);
  const std::string objective = save(TLogicObjective());
  EXPECT_NE(objective.find("<field name=\"descriptionLine\" type=\"array:String[]\"/>"), std::string::npos);
}

TEST_F(Persist, EmptyIntArrayContentReadsAsOneZero) {
  for (const char* form : {"<field name=\"logicFlag\" type=\"array:Int[]\"/>",
                           "<field name=\"logicFlag\" type=\"array:Int[]\"></field>"}) {
    auto g = read<TGameLogic>(doc(std::string("<TGameLogic ref=\"000001\">") + form + "</TGameLogic>"));
    ASSERT_TRUE(g);
    // An int array with no text does not read as empty but as a single element 0.
    EXPECT_EQ(g->logicFlag, std::vector<int32_t>{0});
  }
}

TEST_F(Persist, MissingFieldsKeepDefaultsAndNamesIgnoreCase) {
  // Field names match regardless of case, and fields that are absent keep the constructor's
  // defaults.
  auto g = read<TGameLogic>(doc("<TGameLogic ref=\"000001\">"
                                "<field name=\"MUSICPROGRESS\" type=\"int\">2</field>"
                                "<field name=\"dificulty\" type=\"int\"> $A</field>"
                                "<field name=\"currentsceneid\" type=\"int\">12abc</field>"
                                "</TGameLogic>"));
  ASSERT_TRUE(g);
  EXPECT_EQ(g->musicProgress, 2);
  // Leading whitespace is skipped and the $ prefix reads hexadecimal, so " $A" gives 10.
  EXPECT_EQ(g->dificulty, 10);
  // Parsing stops at the first non-digit, so "12abc" gives 12 without an error.
  EXPECT_EQ(g->currentSceneID, 12);
  EXPECT_EQ(g->hintProgress, 0);
  EXPECT_TRUE(g->logicScene.empty());
}

TEST_F(Persist, FieldsInAnyOrderAndOtherChildrenSkipped) {
  // Elements other than field are skipped, and fields are matched by name rather than by position.
  auto h = read<THintSystem>(doc("<THintSystem ref=\"000009\"><note>x</note>"
                                 "<field name=\"screenPosY\" type=\"int\">5</field>"
                                 "<field name=\"status\" type=\"int\">1</field></THintSystem>"));
  ASSERT_TRUE(h);
  EXPECT_EQ(h->screenPosY, 5);
  EXPECT_EQ(h->status, 1);
}

TEST_F(Persist, ByteOrderMarkIsDropped) {
  const std::string text = save(newGame());
  // A UTF-8 byte order mark before the declaration is dropped both by DeSerializeFromString and by
  // DeSerializeFromBytes.
  auto g = read<TGameLogic>("\xEF\xBB\xBF" + text);
  ASSERT_TRUE(g);
  TPersist persist(&logicSaveSchema());
  EXPECT_TRUE(persist.DeSerializeFromBytes("\xEF\xBB\xBF" + text));
}

TEST_F(Persist, FileBytesAreLatin1Characters) {
  TPersist persist(&logicSaveSchema());
  // DeSerializeFromBytes treats each byte as one Latin-1 character, so a raw byte and the
  // character reference for the same code point produce the same UTF-8 pair.
  auto object = persist.DeSerializeFromBytes(
      doc("<TInventoryObject ref=\"000001\"><field name=\"name\" type=\"string\">S\xE4ge &#xE4;</field></TInventoryObject>"));
  ASSERT_TRUE(object);
  EXPECT_EQ(static_cast<TInventoryObject&>(*object).name, "S\xC3\xA4ge \xC3\xA4");
}

TEST_F(Persist, VersionZeroArrays) {
  // The empty rootAttributes make this a version-zero document, in which arrays are read from val
  // child elements rather than from space-separated text.
  auto g = read<TGameLogic>(doc("<TGameLogic ref=\"000001\">"
                                "<field name=\"logicFlag\" type=\"array:Int[]\"><val>4</val><val>-2</val></field>"
                                "<field name=\"journalMazeItem\" type=\"array:Int[]\">1 1</field>"
                                "<field name=\"logicObject\" type=\"array:TLogicObjects[]\">"
                                "<val ref=\"ignored\"><TLogicObjects><field name=\"isAlive\" type=\"int\">1</field></TLogicObjects></val>"
                                "</field></TGameLogic>",
                                ""));
  ASSERT_TRUE(g);
  // Each val child becomes one element, in document order.
  EXPECT_EQ(g->logicFlag, (std::vector<int32_t>{4, -2}));
  EXPECT_TRUE(g->journalMazeItem.empty());  // no element children: keeps its default
  ASSERT_EQ(g->logicObject.size(), 1u);
  // At version zero the ref attribute on val is not looked up; the nested record is read in place.
  EXPECT_EQ(g->logicObject[0].isAlive, 1);
}

TEST_F(Persist, NoObjectCases) {
  struct Case {
    const char* text;
    const char* why;
  } cases[] = {
      {"", "not well-formed XML"},
      {"<bmo ver=\"5\"><TGameLogic>", "not well-formed XML"},
      {"garbage", "not well-formed XML"},
      {"<?xml version=\"1.0\"?>\n<bmo ver=\"5\"/>\n", "document holds no object"},
  };
  for (const Case& c : cases) {
    TPersist persist(&logicSaveSchema());
    // These inputs return null rather than throwing, and lastError() tells apart a parse failure
    // from a well-formed document that has no object under the root.
    EXPECT_EQ(persist.DeSerializeFromString(c.text), nullptr) << c.text;
    EXPECT_EQ(persist.lastError(), c.why) << c.text;
  }
}

TEST_F(Persist, NestingLimit) {
  auto nested = [](int depth) {
    std::string open, close;
    for (int i = 0; i < depth - 1; ++i) {
      open += "<a>";
      close = "</a>" + close;
    }
    // The loop emits depth-1 levels and substr drops one level from each side, leaving depth-2 <a>
    // levels; with bmo and THintSystem, the total element depth equals depth, so the limit lies
    // between 200 and 300.
    return "<bmo ver=\"5\"><THintSystem>" + open.substr(3 * 1) + close.substr(4 * 1) + "</THintSystem></bmo>";
  };
  TPersist persist(&logicSaveSchema());
  EXPECT_NE(persist.DeSerializeFromString(nested(200)), nullptr);
  EXPECT_EQ(persist.DeSerializeFromString(nested(300)), nullptr);
}

TEST_F(Persist, RefusedForms) {
  // Each body is a form the reader refuses by throwing: unknown fields, mismatched or unknown
  // types, wrong or empty array elements, unmapped refs, unexpected attributes, root classes it
  // does not create, and an oversized declared array.
  const char* bodies[] = {
      "<TGameLogic><field name=\"noSuchField\" type=\"int\">1</field></TGameLogic>",
      "<TGameLogic><field name=\"dificulty\" type=\"string\">1</field></TGameLogic>",
      "<TGameLogic><field name=\"dificulty\" type=\"float\">1</field></TGameLogic>",
      "<TGameLogic><field name=\"logicScene\" type=\"array:THintSystem[]\"><val><THintSystem/></val></field></TGameLogic>",
      "<TGameLogic><field name=\"logicScene\" type=\"array:TLogicScene[]\"><val><THintSystem/></val></field></TGameLogic>",
      "<TGameLogic><field name=\"logicScene\" type=\"array:TLogicScene[]\"><val/></field></TGameLogic>",
      "<TGameLogic><field name=\"logicScene\" type=\"array:TLogicScene[]\"><val ref=\"000001\"/></field></TGameLogic>",
      "<TGameLogic><field name=\"logicFlag\" scales=\"2,2\" type=\"array:Int[]\">1 2 3 4</field></TGameLogic>",
      "<TGameLogic><field name=\"dificulty\" ref=\"000001\" type=\"int\"/></TGameLogic>",
      "<Globals/>",
      "<TPersist/>",
      "<TMap nil=\"000002\"/>",
      "<_array_ type=\"Int\" size=\"999999999\"/>",
  };
  for (const char* body : bodies) {
    TPersist persist(&logicSaveSchema());
    // Each body gets a fresh TPersist so that refs mapped by an earlier case cannot affect the
    // next one.
    EXPECT_THROW(persist.DeSerializeFromString(doc(body)), TPersistException) << body;
  }
}

TEST_F(Persist, UnmappedRefNamesTheRef) {
  TPersist persist(&logicSaveSchema());
  try {
    // Only the val's ref is given, and no object with that ref has been read earlier in the
    // document.
    persist.DeSerializeFromString(doc("<TGameLogic ref=\"000001\"><field name=\"logicHint\" type=\"array:THintSystem[]\">"
                            "<val ref=\"00000Q\"/></field></TGameLogic>"));
    FAIL();
  } catch (const TPersistException& e) {
    // The message carries the unresolved ref so a failed load can be traced to its element.
    EXPECT_EQ(e.ToString(), "Reference not mapped yet : 00000Q");
  }
}

TEST_F(Persist, DoctypeIsRefused) {
  const std::string laughs =
      "<?xml version=\"1.0\"?>\n<!DOCTYPE bmo [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]>"
      "<bmo ver=\"5\"><THintSystem><field name=\"sceneLocationName\" type=\"string\">&b;</field></THintSystem></bmo>";
  TPersist persist(&logicSaveSchema());
  EXPECT_THROW(persist.DeSerializeFromString(laughs), TPersistException);
}

TEST_F(Persist, OverlongStringAndArrayAreRefused) {
  TPersist persist(&logicSaveSchema());
  // One byte over the limit for a single string's text.
  const std::string longName(kPersistMaxTextBytes + 1, 'x');
  EXPECT_THROW(persist.DeSerializeFromString(doc("<TInventoryObject><field name=\"name\" type=\"string\">" + longName +
                                       "</field></TInventoryObject>")),
               TPersistException);
  std::string numbers = "0";
  // The initial "0" plus kPersistMaxArrayElements more gives one element over the array limit.
  for (size_t i = 0; i < kPersistMaxArrayElements; ++i) numbers += " 0";
  EXPECT_THROW(persist.DeSerializeFromString(doc("<TGameLogic><field name=\"logicFlag\" type=\"array:Int[]\">" + numbers +
                                       "</field></TGameLogic>")),
               TPersistException);
  // A document over the byte limit throws, unlike the malformed inputs in NoObjectCases, even
  // though it holds only spaces.
  EXPECT_THROW(persist.DeSerializeFromString(std::string(kPersistMaxDocumentBytes + 1, ' ')), TPersistException);
}

// The array limit holds while the text is split: a document of millions of
// numbers is refused as soon as the limit is passed; the limit itself reads.
TEST_F(Persist, IntArrayLimitHoldsWhileSplitting) {
  const auto field = [](const std::string& numbers) {
    return doc("<TGameLogic><field name=\"logicFlag\" type=\"array:Int[]\">" + numbers + "</field></TGameLogic>");
  };
  std::string numbers = "7";
  // Exactly kPersistMaxArrayElements elements, which must still be accepted.
  for (size_t i = 1; i < kPersistMaxArrayElements; ++i) numbers += " 7";
  const auto full = read<TGameLogic>(field(numbers));
  ASSERT_TRUE(full);
  EXPECT_EQ(full->logicFlag.size(), kPersistMaxArrayElements);
  // Filled to within 200 bytes of the document limit so that the document-size check passes and
  // only the array limit can stop the read.
  std::string huge;
  while (huge.size() + 200 < kPersistMaxDocumentBytes) huge += "1 ";
  TPersist persist(&logicSaveSchema());
  try {
    persist.DeSerializeFromString(field(huge));
    FAIL() << "no exception";
  } catch (const TPersistException& e) {
    // The specific message shows that the array check, not the size check, refused the document.
    EXPECT_EQ(e.ToString(), "array too long");
  }
}
