#include <gtest/gtest.h>
#include <libxml/globals.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>

#include <array>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/xml.h"
#include "support/costly_xml.h"
#include "support/temp_dir.h"

namespace {

std::vector<std::string> childNames(const TxmlNode& node) {
  std::vector<std::string> names;
  for (const TxmlNode& child : node.getChildren(kXmlElementNode)) names.push_back(child.getName());
  return names;
}

TEST(Xml, ElementChildrenInDocumentOrderWithoutTextOrComments) {
  const auto doc = TxmlDoc::parseBytes("<?xml version=\"1.0\"?>\n<L> text <a/><!-- c --><b>x</b>\n<?pi x?><a/></L>");
  ASSERT_TRUE(doc);
  const TxmlNode root = doc->getRootElement();
  EXPECT_EQ(root.getName(), "L");
  EXPECT_EQ(childNames(root), (std::vector<std::string>{"a", "b", "a"}));
}

TEST(Xml, TextJoinsTextAndCdataWithReferencesReplacedAndSpaceKept) {
  const auto doc = TxmlDoc::parseBytes(
      "<r><f>  a &amp; &lt;b&gt; &#x44;&#69; <![CDATA[<raw>&amp;]]> z </f><g>   </g><h/>"
      "<i>stra&#xDF;e Stra\xC3\x9F" "e</i><j>x<k>inner</k>y</j></r>");
  ASSERT_TRUE(doc);
  const auto fields = doc->getRootElement().getChildren(kXmlElementNode);
  ASSERT_EQ(fields.size(), 5u);
  EXPECT_EQ(fields[0].GetText(), "  a & <b> DE <raw>&amp; z ");
  EXPECT_EQ(fields[1].GetText(), "   ");
  EXPECT_EQ(fields[2].GetText(), "");
  EXPECT_EQ(fields[3].GetText(), "stra\xC3\x9F" "e Stra\xC3\x9F" "e");
  EXPECT_EQ(fields[4].GetText(), "xy");  // own text only
}

TEST(Xml, EncodingFromTheDeclaration) {
  const auto doc = TxmlDoc::parseBytes("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r>Mei\xDF" "el</r>");
  ASSERT_TRUE(doc);
  EXPECT_EQ(doc->getRootElement().GetText(), "Mei\xC3\x9F" "el");
}

// Text whose first bytes show UTF-16, UCS-4 or EBCDIC is converted as
// libxml2 2.9.14 converts it: the handler found takes the first 45
// characters; an encoding the declaration names and closes within them
// takes the rest. Each row as libxml2 alone reads or refuses it.
TEST(Xml, EncodingsFoundByTheFirstBytes) {
  const auto declared = [](const std::string& name, int blanks = 0) {
    return "<?xml version=\"1.0\"" + std::string(blanks, ' ') + " encoding=\"" + name + "\"?><r>Gr\xC3\xBCn [x]</r>";
  };
  // UCS-4 big endian with the bytes of each character in another order.
  const auto reordered = [](const std::string& bytes, std::array<int, 4> order) {
    std::string out;
    for (size_t i = 0; i + 4 <= bytes.size(); i += 4) {
      for (int k : order) out += bytes[i + static_cast<size_t>(k)];
    }
    return out;
  };
  using namespace std::string_literals;
  struct Case {
    const char* what;
    std::string bytes;
    const char* text;  // of the root; nullptr: refused
  };
  const char* const green = "Gr\xC3\xBCn [x]";
  const std::vector<Case> cases = {
      {"UTF-16 named UCS-2LE", converted_to(declared("UCS-2LE"), "UTF-16LE"), green},
      {"UTF-16 after a byte order mark named UNICODEBIG",
       "\xFE\xFF" + converted_to(declared("UNICODEBIG"), "UTF-16BE"), green},
      {"UTF-16 named utf_16_be", converted_to(declared("utf_16_be"), "UTF-16BE"), green},
      {"UTF-16 named in the other byte order", converted_to(declared("UTF-16BE"), "UTF-16LE"), nullptr},
      {"the same, the name closing with the 44th character", converted_to(declared("UTF-16BE", 5), "UTF-16LE"),
       nullptr},
      {"the same, the name closing with the 45th character: read on in the order found",
       converted_to(declared("UTF-16BE", 6), "UTF-16LE"), green},
      {"UTF-16 named ISO-8859-1", converted_to(declared("ISO-8859-1"), "UTF-16LE"), nullptr},
      {"UTF-16 named an encoding libxml2 does not know", converted_to(declared("X-NONE"), "UTF-16BE"), nullptr},
      {"UCS-4 named UCS-4", converted_to(declared("UCS-4"), "UCS-4BE"), green},
      {"UCS-4 named UTF-16", converted_to(declared("UTF-16"), "UCS-4BE"), green},
      {"UCS-4 named, past the first line, an encoding libxml2 does not know",
       converted_to(declared("X-NONE", 10), "UCS-4BE"), nullptr},
      {"UCS-4 little endian", converted_to(declared("UCS-4LE"), "UCS-4LE"), nullptr},
      {"UCS-4 in the order 2143", reordered(converted_to(declared("UCS-4"), "UCS-4BE"), {1, 0, 3, 2}), nullptr},
      {"UCS-4 in the order 3412", reordered(converted_to(declared("UCS-4"), "UCS-4BE"), {2, 3, 0, 1}), nullptr},
      {"UTF-32 after a byte order mark", "\xFF\xFE\0\0"s + converted_to(declared("UTF-32"), "UTF-32LE"), nullptr},
      {"UTF-32 after a big-endian byte order mark",
       "\0\0\xFE\xFF"s + converted_to(declared("UTF-32"), "UTF-32BE"), nullptr},
      {"EBCDIC named IBM1047", converted_to(declared("IBM1047"), "IBM1047"), green},
      {"EBCDIC naming no encoding, read as EBCDIC-US",
       converted_to("<?xml version=\"1.0\"?><r>Gruen</r>", "EBCDIC-US"), "Gruen"},
      {"EBCDIC named an encoding libxml2 does not know", converted_to(declared("X-NONE"), "IBM037"), nullptr},
  };
  for (const Case& c : cases) {
    const auto doc = TxmlDoc::parseBytes(c.bytes);
    EXPECT_EQ(doc != nullptr, c.text != nullptr) << c.what;
    if (doc && c.text) {
      EXPECT_EQ(doc->getRootElement().GetText(), c.text) << c.what;
    }
  }
}

TEST(Xml, RefusedDocuments) {
  const std::vector<std::string> refused = {
      "",
      "<r>",
      "<r></s>",
      "not xml",
      "<r>&unknown;</r>",
      "<!DOCTYPE r SYSTEM \"file:///etc/passwd\"><r>&x;</r>",
      "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">"
      "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;\">]><r>&c;&c;&c;</r>",
      "<!DOCTYPE r [<!ENTITY x SYSTEM \"http://example.invalid/x\">]><r>&x;</r>",
      // An entity declared, even when nothing refers to it.
      "<!DOCTYPE r [<!ENTITY x \"y\">]><r/>",
      "<!DOCTYPE r [<!ENTITY amp \"&#38;#38;\">]><r>&amp;</r>",
      "<!DOCTYPE r [<!ENTITY % p \"\">]><r/>",
      "<!DOCTYPE r [<!NOTATION n SYSTEM \"n\"><!ENTITY u SYSTEM \"u\" NDATA n>]><r/>",
      // A reference to an entity that nothing declares: behind a DOCTYPE
      // libxml2 would keep it as a reference node that GetText drops.
      "<!DOCTYPE r SYSTEM \"r.dtd\"><r><f>a&x;b</f></r>",
      "<!DOCTYPE r PUBLIC \"-//Example//DTD R//EN\" \"r.dtd\"><r a=\"&x;\"/>",
      "<!DOCTYPE r [%p;]><r>&x;</r>",
      "<!DOCTYPE r [%p;]><r/>",
      "<!DOCTYPE r [<!ATTLIST r a CDATA \"&x;\">]><r/>",
      // An attribute default, a value or #FIXED, of any type.
      "<!DOCTYPE r [<!ATTLIST r a CDATA \"\">]><r/>",
      "<!DOCTYPE r [<!ATTLIST f a CDATA #FIXED \"x\">]><r/>",
      "<!DOCTYPE r [<!ATTLIST f a (x|y) \"x\">]><r/>",
      "<!DOCTYPE r [<!ATTLIST f a CDATA #IMPLIED b NOTATION (n) \"n\">]><r/>",
      // Also after a fault that silences the handlers (the parser registers
      // defaults all the same).
      "<?xml version=\"2.0\"?><!DOCTYPE r [<!ATTLIST f a CDATA \"x\">]><r><f/></r>",
  };
  for (const std::string& bytes : refused) EXPECT_FALSE(TxmlDoc::parseBytes(bytes)) << bytes.substr(0, 60);
}

// What editors and XML tools write: a DOCTYPE that declares nothing, naming
// a DTD that is never loaded.
TEST(Xml, ADoctypeThatDeclaresNoEntityIsRead) {
  const std::vector<std::string> doctypes = {
      "<!DOCTYPE Level>",
      "<!DOCTYPE Level SYSTEM \"level.dtd\">",
      "<!DOCTYPE Level PUBLIC \"-//Example//DTD Level 1.0//EN\" \"http://example.invalid/level.dtd\">",
      "<!DOCTYPE Level []>",
      "<!DOCTYPE Level SYSTEM \"level.dtd\" [\n<!ELEMENT Level ANY>\n<!ATTLIST f a CDATA #IMPLIED>\n"
      "<!NOTATION n SYSTEM \"n\">\n<!-- c --><?pi x?>\n]>",
      "<!DOCTYPE Level [<!ATTLIST f a CDATA #REQUIRED b (x|y) #IMPLIED c ID #IMPLIED>]>",
  };
  for (const std::string& doctype : doctypes) {
    const auto doc = TxmlDoc::parseBytes("<?xml version=\"1.0\"?>\n" + doctype +
                                         "\n<Level><f a=\"&lt;\">a &amp; &#x44;&#69; &quot;&apos;&gt;</f></Level>");
    ASSERT_TRUE(doc) << doctype;
    const TxmlNode root = doc->getRootElement();
    EXPECT_EQ(root.getName(), "Level") << doctype;
    ASSERT_EQ(childNames(root), (std::vector<std::string>{"f"})) << doctype;
    EXPECT_EQ(root.getChildren(kXmlElementNode)[0].GetText(), "a & DE \"'>") << doctype;
  }
}

// A thousand defaults on each of 20,000 elements took the parser seconds,
// and far more under the size cap: such a file is refused at once.
TEST(Xml, ManyAttributeDefaultsAreRefusedWithoutApplyingThem) {
  const std::string level = attribute_defaults_level(1000, 20000);
  EXPECT_FALSE(TxmlDoc::parseBytes(level));
  // After a fault that silences the handlers (14 s when the parser read it).
  EXPECT_FALSE(TxmlDoc::parseBytes("<?xml version=\"2.0\"?>" + level.substr(level.find('\n'))));
}

// Each new ID declaration of an element was checked against all its others,
// with a message for each pair: seconds and millions of lines for 2,000.
TEST(Xml, ManyIdDeclarationsAreReadQuietlyWithoutRegisteringThem) {
  for (const auto& [ids, inOneList] : std::vector<std::pair<int, bool>>{{2000, false}, {2000, true}, {20000, false}}) {
    testing::internal::CaptureStderr();
    const auto doc = TxmlDoc::parseBytes(id_declarations_level(ids, inOneList));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << ids << (inOneList ? " in one list" : "");
    ASSERT_TRUE(doc) << ids;
    EXPECT_EQ(doc->getRootElement().getName(), "Level");
  }
}

// What the parser has to say never reaches stderr, for a level file or a
// save file, read or refused.
TEST(Xml, TheParserPrintsNothing) {
  struct Case {
    const char* what;
    std::string bytes;
    bool levelReads;
    bool saveReads;
  };
  const std::vector<Case> cases = {
      {"a repeated ELEMENT", "<!DOCTYPE r [<!ELEMENT r ANY><!ELEMENT r ANY>]><r/>", true, false},
      {"a repeated NOTATION", "<!DOCTYPE r [<!NOTATION n SYSTEM \"n\"><!NOTATION n SYSTEM \"n\">]><r/>", true, false},
      {"two equal xml:id", "<r><a xml:id=\"x\"/><b xml:id=\"x\"/></r>", true, true},
      {"an xml:id that is no name", "<r xml:id=\"1 x\"/>", true, true},
      {"an ID declared twice", "<!DOCTYPE r [<!ATTLIST r a ID #IMPLIED b ID #IMPLIED>]><r a=\"x\" b=\"x\"/>", true,
       false},
      {"not well-formed", "<r><s></r>", false, false},
  };
  for (const Case& c : cases) {
    testing::internal::CaptureStderr();
    const bool levelRead = TxmlDoc::parseBytes(c.bytes) != nullptr;
    const TxmlParse save = xml_parse_refusing_doctype(c.bytes, nullptr);
    const bool saveRead = save.doc != nullptr;
    xmlFreeDoc(save.doc);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << c.what;
    EXPECT_EQ(levelRead, c.levelReads) << c.what;
    EXPECT_EQ(saveRead, c.saveReads) << c.what;
  }
}

int gMessagesToTheHost = 0;
void countMessage(void*, xmlErrorPtr) { ++gMessagesToTheHost; }

// The quiet lasts for the parse: a handler set before it is back after it,
// and heard none of the parse's messages.
TEST(Xml, TheMessageHandlerBeforeAParseIsBackAfterIt) {
  int context = 0;
  xmlSetStructuredErrorFunc(&context, countMessage);
  gMessagesToTheHost = 0;
  EXPECT_TRUE(TxmlDoc::parseBytes("<r><a xml:id=\"x\"/><b xml:id=\"x\"/></r>"));
  EXPECT_EQ(gMessagesToTheHost, 0);
  EXPECT_EQ(xmlStructuredError, countMessage);
  EXPECT_EQ(xmlStructuredErrorContext, &context);
  xmlSetStructuredErrorFunc(nullptr, nullptr);
}

// The DTD a DOCTYPE names is not read, also when it is there.
TEST(Xml, TheDtdADoctypeNamesIsNotLoaded) {
  TempDir dir;
  dir.write("level.dtd", "<!ENTITY x \"from the DTD\"><!ATTLIST f a CDATA \"default\">");
  const std::string dtd = (dir.path() / "level.dtd").string();
  EXPECT_FALSE(TxmlDoc::parseBytes("<!DOCTYPE r SYSTEM \"" + dtd + "\"><r><f>&x;</f></r>"));
  const auto doc = TxmlDoc::parseBytes("<!DOCTYPE r SYSTEM \"" + dtd + "\"><r><f>text</f></r>");
  ASSERT_TRUE(doc);
  EXPECT_EQ(doc->getRootElement().getChildren(kXmlElementNode)[0].GetText(), "text");
}

TEST(Xml, NestingDeeperThanTheLimitIsRefused) {
  auto nested = [](int depth) {
    std::string s;
    for (int i = 0; i < depth; ++i) s += "<e>";
    for (int i = 0; i < depth; ++i) s += "</e>";
    return s;
  };
  EXPECT_TRUE(TxmlDoc::parseBytes(nested(200)));
  EXPECT_FALSE(TxmlDoc::parseBytes(nested(1000)));
}

TEST(Xml, LongTextIsCutAtACharacterBoundary) {
  std::string text;
  while (static_cast<int32_t>(text.size()) < kXmlMaxTextBytes + 10) text += "\xC3\x9F";  // 2-byte characters
  const auto doc = TxmlDoc::parseBytes("<r>x" + text + "</r>");
  ASSERT_TRUE(doc);
  const std::string got = doc->getRootElement().GetText();
  EXPECT_EQ(got.size(), static_cast<size_t>(kXmlMaxTextBytes - 1));
  EXPECT_EQ(got.substr(0, 3), "x\xC3\x9F");
  EXPECT_EQ(got.back(), '\x9F');
}

TEST(Xml, FreedDocumentHasNoRoot) {
  const auto doc = TxmlDoc::parseBytes("<r/>");
  ASSERT_TRUE(doc);
  doc->free();
  doc->free();
  EXPECT_TRUE(doc->getRootElement().isNull());
  const TxmlNode none;
  EXPECT_TRUE(none.getChildren(kXmlElementNode).empty());
  EXPECT_EQ(none.getName(), "");
  EXPECT_EQ(none.GetText(), "");
}

TEST(Xml, ParseFileUsesThePathRules) {
  TempDir dir;
  dir.write("levels/level7.xml", "<Level><SceneInfo/></Level>");
  io_set_game_folder(dir.path().string());
  const auto doc = TxmlDoc::parseFile("levels\\level7.xml");
  ASSERT_TRUE(doc);
  EXPECT_EQ(childNames(doc->getRootElement()), (std::vector<std::string>{"SceneInfo"}));
  EXPECT_FALSE(TxmlDoc::parseFile("levels\\level8.xml"));
  EXPECT_FALSE(TxmlDoc::parseFile("levels"));
}

}  // namespace
