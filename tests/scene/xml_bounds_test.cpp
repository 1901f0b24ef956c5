// The counts that cost libxml2 more than a document's length, bounded before
// it reads them: for level files (TxmlDoc) and save files (TPersist) alike.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "persist/persist.h"
#include "persist/persist_objects.h"
#include "platform/files.h"
#include "platform/xml.h"
#include "support/costly_xml.h"
#include "support/temp_dir.h"

namespace {

enum class Encoding { Utf8, Utf16LittleEndian, Utf16BigEndian };

std::string encoded(const std::string& ascii, Encoding encoding) {
  if (encoding == Encoding::Utf8) return ascii;
  return utf16_of(ascii, encoding == Encoding::Utf16BigEndian);
}

const char* nameOf(Encoding encoding) {
  switch (encoding) {
    case Encoding::Utf8:
      return "UTF-8";
    case Encoding::Utf16LittleEndian:
      return "UTF-16LE";
    case Encoding::Utf16BigEndian:
      return "UTF-16BE";
  }
  return "";
}

// The level file read from a game folder, as the level reader reads it.
bool levelReads(const std::string& bytes) {
  TempDir dir;
  dir.write("levels/level9.xml", bytes);
  io_set_game_folder(dir.path().string());
  const auto doc = TxmlDoc::parseFile("levels\\level9.xml");
  return doc && !doc->getRootElement().isNull();
}

// What the save reader makes of the file: "read", its lastError, or the
// text of its exception.
std::string saveOutcome(const std::string& bytes) {
  TempDir dir;
  dir.write("save.bmo", bytes);
  TPersist persist;
  try {
    const auto read = std::dynamic_pointer_cast<TString>(persist.DeSerializeFromFile(dir.file("save.bmo")));
    if (read) return read->text == "s" ? "read" : "read wrong";
    return persist.lastError();
  } catch (const TPersistException& e) {
    return e.ToString();
  }
}

struct Bound {
  const char* what;
  CostlyForm form;
  int levelBound;  // the count of the form that is read, one more is refused
  int saveBound;
  const char* saveRefusal;  // what the save reader says past the bound
};

// Distinct names: 32,768, the root's and the form's ("Level"; "bmo",
// "ver", "String") among them.
const std::vector<Bound> kBounds = {
    {"attributes on one tag", CostlyForm::Attributes, 256, 256, "not well-formed XML"},
    {"namespace declarations on one tag", CostlyForm::NamespaceAttributes, 256, 256, "not well-formed XML"},
    {"values of an enumeration", CostlyForm::Enumeration, 256, 256, "document has a DOCTYPE"},
    {"values of a NOTATION enumeration", CostlyForm::NotationEnumeration, 256, 256, "document has a DOCTYPE"},
    {"namespaces in scope", CostlyForm::NestedNamespaces, 256, 256, "not well-formed XML"},
    {"distinct names", CostlyForm::DistinctNames, 32767, 32765, "not well-formed XML"},
};

// Sound: each form is read up to its bound and refused past it, in every
// encoding, as a document that does not parse.
TEST(XmlBounds, EachFormIsReadUpToItsBoundAndRefusedPastIt) {
  for (const Bound& b : kBounds) {
    for (Encoding encoding : {Encoding::Utf8, Encoding::Utf16LittleEndian, Encoding::Utf16BigEndian}) {
      const std::string where = std::string(b.what) + " in " + nameOf(encoding);
      EXPECT_TRUE(levelReads(encoded(costly_level(b.form, b.levelBound), encoding))) << where;
      EXPECT_FALSE(levelReads(encoded(costly_level(b.form, b.levelBound + 1), encoding))) << where;
      const bool doctype = b.form == CostlyForm::Enumeration || b.form == CostlyForm::NotationEnumeration;
      EXPECT_EQ(saveOutcome(encoded(costly_save(b.form, b.saveBound), encoding)),
                doctype ? "document has a DOCTYPE" : "read")
          << where;
      EXPECT_EQ(saveOutcome(encoded(costly_save(b.form, b.saveBound + 1), encoding)), b.saveRefusal) << where;
    }
  }
}

// UCS-4 (found by its first bytes) and EBCDIC (found by "<?xm", read in the
// code page the declaration names) count on the text libxml2 converts them
// to, as every other encoding: each form reads up to its bound and is
// refused past it. At its bound, the form of distinct names is over the
// size cap in UCS-4.
TEST(XmlBounds, Ucs4AndEbcdicAreCountedOnTheConvertedText) {
  constexpr std::string_view kPlain = "<?xml version=\"1.0\"?>";
  for (const Bound& b : kBounds) {
    ASSERT_TRUE(costly_level(b.form, 1).starts_with(kPlain) && costly_save(b.form, 1).starts_with(kPlain));
    for (const char* encoding : {"UCS-4BE", "IBM037", "IBM1047"}) {
      const bool ucs4 = std::string_view(encoding) == "UCS-4BE";
      if (ucs4 && b.form == CostlyForm::DistinctNames) continue;
      const std::string where = std::string(b.what) + " in " + encoding;
      EXPECT_TRUE(levelReads(in_encoding(costly_level(b.form, b.levelBound), encoding, !ucs4))) << where;
      EXPECT_FALSE(levelReads(in_encoding(costly_level(b.form, b.levelBound + 1), encoding, !ucs4))) << where;
      const bool doctype = b.form == CostlyForm::Enumeration || b.form == CostlyForm::NotationEnumeration;
      EXPECT_EQ(saveOutcome(in_encoding(costly_save(b.form, b.saveBound), encoding, !ucs4)),
                doctype ? "document has a DOCTYPE" : "read")
          << where;
      EXPECT_EQ(saveOutcome(in_encoding(costly_save(b.form, b.saveBound + 1), encoding, !ucs4)), b.saveRefusal)
          << where;
    }
  }
}

// The attributes of a tag count together, its namespace declarations among
// them; namespaces count on an element and its ancestors, not its siblings.
TEST(XmlBounds, WhatCountsTogether) {
  std::string half;
  for (int i = 0; i < 129; ++i) half += " a" + std::to_string(i) + "=\"\" xmlns:p" + std::to_string(i) + "=\"u\"";
  EXPECT_FALSE(levelReads("<Level" + half + "/>"));
  EXPECT_EQ(saveOutcome("<bmo ver=\"5\"" + half + "><String>s</String></bmo>"), "not well-formed XML");

  std::string siblings;
  for (int i = 0; i < 300; ++i) siblings += "<N xmlns:a=\"u\" xmlns:b=\"u\" xmlns:c=\"u\" xmlns=\"u\"/>";
  EXPECT_TRUE(levelReads("<Level>" + siblings + "</Level>"));
  EXPECT_EQ(saveOutcome("<bmo ver=\"5\"><String>s</String>" + siblings + "</bmo>"), "read");

  // 200 on the root and 57 on a child: 257 in scope at the child.
  std::string root;
  for (int i = 0; i < 200; ++i) root += " xmlns:r" + std::to_string(i) + "=\"u\"";
  std::string child;
  for (int i = 0; i < 56; ++i) child += " xmlns:c" + std::to_string(i) + "=\"u\"";
  EXPECT_TRUE(levelReads("<Level" + root + "><N" + child + "/><N/></Level>"));
  child += " xmlns:c56=\"u\"";
  EXPECT_FALSE(levelReads("<Level" + root + "><N/><N" + child + "/></Level>"));
  EXPECT_FALSE(levelReads("<Level" + root + "><N" + child + "><H/></N></Level>"));
}

// Text, comments, CDATA, processing instructions and attribute values cost
// their length only: what they hold, quotes and angle brackets and the look
// of a tag with many attributes among it, is not counted.
TEST(XmlBounds, LongTextCommentsCdataAndInstructionsAreRead) {
  std::string tag = "<T";
  for (int i = 0; i < 1000; ++i) tag += " a" + std::to_string(i) + "='\"' b" + std::to_string(i) + "=\"'\"";
  tag += ">";
  std::string enumeration = "(";
  for (int i = 0; i < 1000; ++i) enumeration += "v" + std::to_string(i) + "|";
  enumeration += "w)";
  const std::string level =
      "<?xml version=\"1.0\"?>\n<!DOCTYPE Level SYSTEM \"" + enumeration + "\" [\n<!-- " + tag + " " + enumeration +
      " -->\n<?pi " + tag + enumeration + "?>\n<!ATTLIST H a CDATA #IMPLIED>\n]>\n<Level a=\"&lt;" + enumeration +
      "> '\">\n<!-- " + tag + " -->" + "<F><![CDATA[" + tag + " <!-- ]]>text &gt; &amp; \"' > " + enumeration +
      "</F><?pi " + tag + "?><H b='" + enumeration + "\"&apos;'/></Level>\n<!-- " + tag + " -->\n";
  for (Encoding encoding : {Encoding::Utf8, Encoding::Utf16LittleEndian, Encoding::Utf16BigEndian}) {
    EXPECT_TRUE(levelReads(encoded(level, encoding))) << nameOf(encoding);
  }
}

// Short texts, each its own, are read: the tree does not keep them in the
// parser's dictionary of names.
TEST(XmlBounds, ManyDistinctShortTextsAreRead) {
  const auto doc = TxmlDoc::parseBytes(costly_level(CostlyForm::DistinctTexts, 100000));
  ASSERT_TRUE(doc);
  const std::vector<TxmlNode> texts = doc->getRootElement().getChildren(kXmlElementNode);
  ASSERT_EQ(texts.size(), 100000u);
  EXPECT_EQ(texts[63].GetText(), "bba");
}

// UTF-16 whose code units hold the bytes of quotes, '<', '=' and '>' (as
// U+0122, U+3C22 or U+3D3E) reads; a count on the bytes would be fooled.
TEST(XmlBounds, Utf16CharactersWhoseBytesLookLikeMarkupAreRead) {
  const auto unit = [](char16_t c, bool bigEndian) {
    const char high = static_cast<char>(c >> 8), low = static_cast<char>(c & 0xFF);
    return bigEndian ? std::string{high, low} : std::string{low, high};
  };
  for (bool bigEndian : {false, true}) {
    std::string value;
    for (int i = 0; i < 300; ++i) {
      for (char16_t c : {u'\u0122', u'\u3C22', u'\u3D3E', u'\u223C', u'\u2020'}) value += unit(c, bigEndian);
      value += unit(u' ', bigEndian);
    }
    const std::string bytes = utf16_of("<Level a=\"", bigEndian) + value + utf16_of("\">", bigEndian).substr(2) +
                              value + utf16_of("</Level>", bigEndian).substr(2);
    EXPECT_TRUE(levelReads(bytes)) << (bigEndian ? "big endian" : "little endian");
  }
}

// The encoding a declaration names is read as the parser reads it: an
// ISO-2022-JP file whose shifted bytes hold quotes reads, and a start tag
// of too many attributes in it is refused.
TEST(XmlBounds, TheDeclaredEncodingIsWhatIsCounted) {
  const std::string head = "<?xml version=\"1.0\" encoding=\"ISO-2022-JP\"?>\n<Level a=\"\x1B$B$\"$\"\x1B(B\"";
  std::string attributes;
  for (int i = 0; i < 256; ++i) attributes += " a" + std::to_string(i) + "=\"\x1B$B$\"\x1B(B\"";
  EXPECT_TRUE(levelReads(head + attributes.substr(attributes.find(' ', 1)) + "/>"));
  EXPECT_FALSE(levelReads(head + attributes + "/>"));
}

}  // namespace
