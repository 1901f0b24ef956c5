// The general object-graph writer and reader: every form of the format
// written and read back, the format's own examples, reading on, the entry
// points and the limits.

#include <gtest/gtest.h>

#include <string>

#include "persist/persist.h"
#include "persist/persist_map.h"
#include "persist/persist_objects.h"
#include "platform/stream.h"
#include "support/costly_xml.h"
#include "support/temp_dir.h"

namespace {

// Base-class fields come first.
class TNamed : public TObject {
public:
  // Written and read before TRecord's own field, as recordClass adds name before value.
  std::string name;
};

class TRecord : public TNamed {
public:
  // Returns recordClass(), the description the writer and reader use for this type.
  const TClassInfo& classInfo() const override;
  // The defaulted comparison lets EXPECT_EQ compare whole vectors of records.
  bool operator==(const TRecord&) const = default;
  int32_t value = 0;
};

// Holds every form a field can take.
class TEveryForm : public TObject {
public:
  // Returns everyFormClass().
  const TClassInfo& classInfo() const override;

  int8_t b = 0;
  int16_t s = 0;
  int32_t i = 0;
  int64_t l = 0;
  float f = 0;
  double d = 0;
  std::string text;
  std::string empty;
  // Never written, yet a reader given such a field still sets it; the other-forms test reads 9
  // into it.
  int32_t hidden = 0;  // nopersist
  // Declared with the class name TEveryForm and written inline under its own ref, 000002 in
  // everyForm's document.
  std::shared_ptr<TEveryForm> child;
  std::shared_ptr<TObject> same;  // the child again
  // Stays null and is written as an empty field of type Object.
  std::shared_ptr<TObject> none;
  std::vector<int8_t> bytes;
  std::vector<int16_t> shorts;
  std::vector<int32_t> ints;
  std::vector<int64_t> longs;
  std::vector<float> floats;
  std::vector<double> doubles;
  std::vector<std::string> strings;
  std::vector<std::shared_ptr<TObject>> objects;
  // Records held by value, written as an array of TRecord elements.
  std::vector<TRecord> records;
  // A two-dimensional Int grid; its lengths go into a scales attribute, and a read checks the
  // element count against them.
  TArray grid{persist_type(TTypeKind::Int), {0, 0}};
  TArray cube{persist_type(TTypeKind::Double), {0, 0, 0}};
  TArray names{persist_type(TTypeKind::String), {0, 0}};
  // Holds a TMap; the map test checks that the two maps in one document share one end node.
  std::shared_ptr<TObject> map;
  std::shared_ptr<TObject> otherMap;
};

// The factory lambda makes an empty instance for the reader to fill, and fields are written in the
// order they are added.
TClassInfo makeRecordClass() {
  TClassInfo c("TRecord", [] { return std::make_unique<TRecord>(); });
  c.addField(persist_string_field("name", &TNamed::name));
  c.addField(persist_int_field("value", &TRecord::value));
  return c;
}

// Built once on first use and kept for the program's life, so the reference classInfo returns
// stays valid.
const TClassInfo& recordClass() {
  static const TClassInfo info = makeRecordClass();
  return info;
}

TClassInfo makeEveryFormClass() {
  using E = TEveryForm;
  TClassInfo c("TEveryForm", [] { return std::make_unique<TEveryForm>(); });
  // persist_value_field takes the type word from the member's type: byte, short, int, long, float,
  // double or string in the written fields.
  c.addField(persist_value_field("b", &E::b));
  c.addField(persist_value_field("s", &E::s));
  c.addField(persist_value_field("i", &E::i));
  c.addField(persist_value_field("l", &E::l));
  c.addField(persist_value_field("f", &E::f));
  c.addField(persist_value_field("d", &E::d));
  c.addField(persist_value_field("text", &E::text));
  c.addField(persist_value_field("empty", &E::empty));
  // nopersist keeps the field out of the output; the field-elements test checks that the word
  // hidden never appears.
  TFieldInfo hidden = persist_value_field("hidden", &E::hidden);
  hidden.nopersist = true;
  c.addField(std::move(hidden));
  // Only child names its class; same and none give none and are written with type Object.
  c.addField(persist_object_field("child", &E::child, "TEveryForm"));
  c.addField(persist_object_field("same", &E::same));
  c.addField(persist_object_field("none", &E::none));
  c.addField(persist_array_field("bytes", &E::bytes));
  c.addField(persist_array_field("shorts", &E::shorts));
  c.addField(persist_array_field("ints", &E::ints));
  c.addField(persist_array_field("longs", &E::longs));
  c.addField(persist_array_field("floats", &E::floats));
  c.addField(persist_array_field("doubles", &E::doubles));
  c.addField(persist_array_field("strings", &E::strings));
  c.addField(persist_shared_array_field("objects", &E::objects));
  // Each record is written as a TRecord element holding recordClass's fields.
  c.addField(persist_object_array_field("records", &E::records, recordClass()));
  // The last argument is the number of dimensions written into scales.
  c.addField(persist_grid_field("grid", &E::grid, persist_type(TTypeKind::Int), 2));
  c.addField(persist_grid_field("cube", &E::cube, persist_type(TTypeKind::Double), 3));
  c.addField(persist_grid_field("names", &E::names, persist_type(TTypeKind::String), 2));
  c.addField(persist_object_field("map", &E::map, "TMap"));
  c.addField(persist_object_field("otherMap", &E::otherMap, "TMap"));
  return c;
}

const TClassInfo& everyFormClass() {
  static const TClassInfo info = makeEveryFormClass();
  return info;
}

const TClassInfo& TRecord::classInfo() const { return recordClass(); }
const TClassInfo& TEveryForm::classInfo() const { return everyFormClass(); }

// A one-dimensional Int TArray whose elements are set, and later compared, as int64_t.
TArray intArray(std::vector<int64_t> values) {
  TArray a(persist_type(TTypeKind::Int), {static_cast<int32_t>(values.size())});
  for (size_t i = 0; i < values.size(); ++i) a.set(i, values[i]);
  return a;
}

// Fills every field with values that stress the text form. These include each type's extremes and
// 2^53 + 1 in l, which a double cannot hold. They also include 0.7f and 0.1, which need 9 and 17
// significant digits to come back exact, and text with edge spaces, a two-byte UTF-8 character and
// markup characters.
std::shared_ptr<TEveryForm> everyForm() {
  auto g = std::make_shared<TEveryForm>();
  g->b = -128;
  g->s = 32767;
  g->i = -2147483647 - 1;
  g->l = 9007199254740993LL;
  g->f = 0.7f;
  g->d = 0.1;
  // The two-byte character is written as the reference &#xDF; and <, & and > as entities; the edge
  // spaces are kept.
  g->text = "  Mei\xC3\x9F" "el <&> ";
  g->hidden = 5;
  g->child = std::make_shared<TEveryForm>();
  g->child->i = 7;
  g->child->text = "child";
  // An empty number array reads back as one 0 (the empty content is one
  // empty piece), so the child's are not empty.
  g->child->bytes = {1};
  g->child->shorts = {2};
  g->child->ints = {3};
  g->child->longs = {4};
  g->child->floats = {5};
  g->child->doubles = {6};
  // Sharing the child makes the writer emit a ref-only field for same, and the reader must hand
  // back the same object.
  g->same = g->child;
  g->bytes = {-1, 0, 127};
  g->shorts = {-32768, 1};
  g->ints = {3, -4};
  g->longs = {-9223372036854775807LL - 1, 1LL << 40};
  g->floats = {1.5f, -0.1f, 3e38f};
  g->doubles = {1e-300, -2.5};
  g->strings = {"", " eins", "zwei "};
  // An array of Int arrays, the second empty; each inner array is written as its own _array_
  // element with a size.
  auto nested = std::make_shared<TArray>(persist_array_type(persist_type(TTypeKind::Int)), std::vector<int32_t>{2});
  nested->set(0, std::make_shared<TArray>(intArray({1, 2})));
  nested->set(1, std::make_shared<TArray>(intArray({})));
  // A null, the shared child again, a boxed string, the nested array, an empty TArray written with
  // type Object and size 0, and a default record.
  g->objects = {nullptr, g->child, std::make_shared<TString>("als Objekt"), nested, std::make_shared<TArray>(),
                std::make_shared<TRecord>()};
  g->records.resize(2);
  g->records[0].name = "erste";
  g->records[0].value = -1;
  g->records[1].value = 2;
  g->grid = TArray(persist_type(TTypeKind::Int), {2, 3});
  for (size_t k = 0; k < 6; ++k) g->grid.set(k, static_cast<int64_t>(k + 1));
  g->cube = TArray(persist_type(TTypeKind::Double), {2, 1, 2});
  for (size_t k = 0; k < 4; ++k) g->cube.set(k, 0.25 * static_cast<double>(k));
  g->names = TArray(persist_type(TTypeKind::String), {1, 2});
  g->names.set(0, std::string("a"));
  g->names.set(1, std::string(""));
  auto map = std::make_shared<TMap>();
  // Keys go in out of order; the map also holds the shared child, which must read back as the same
  // object.
  for (const char* key : {"delta", "alpha", "charlie", "bravo", "echo"}) map->Put(key, std::make_shared<TString>(key));
  map->Put("child", g->child);
  g->map = map;
  auto other = std::make_shared<TMap>();
  // A null value under one key reads back as null, with Count 1.
  other->Put("one", nullptr);
  g->otherMap = other;
  return g;
}

std::string save(const TObject& object) { return TPersist::Serialize(&object); }

// Wraps a body in the bmo root; an empty string for the attributes leaves out ver, which the
// other-forms test reads as a version-0 document.
std::string doc(const std::string& body, const std::string& rootAttributes = " ver=\"5\"") {
  return "<?xml version=\"1.0\"?>\n<bmo" + rootAttributes + ">" + body + "</bmo>\n";
}

template <class T>
std::shared_ptr<T> read(const std::string& text) {
  return std::dynamic_pointer_cast<T>(TPersist::DeSerialize(std::string_view(text)));
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class ObjectGraph : public ::testing::Test {
protected:
  // The reader makes objects by class name, so both classes are registered before any test reads.
  void SetUp() override {
    persist_register_class(everyFormClass());
    persist_register_class(recordClass());
  }
};

}  // namespace

TEST_F(ObjectGraph, EveryFormIsReadBackEqual) {
  const std::shared_ptr<TEveryForm> g = everyForm();
  const std::string text = save(*g);
  const auto back = read<TEveryForm>(text);
  ASSERT_TRUE(back) << text;

  EXPECT_EQ(back->b, g->b);
  EXPECT_EQ(back->s, g->s);
  EXPECT_EQ(back->i, g->i);
  EXPECT_EQ(back->l, g->l);
  EXPECT_EQ(back->f, g->f);
  EXPECT_EQ(back->d, g->d);
  EXPECT_EQ(back->text, g->text);
  EXPECT_EQ(back->empty, "");
  // hidden was not written, so it keeps its constructor value.
  EXPECT_EQ(back->hidden, 0);
  ASSERT_TRUE(back->child);
  EXPECT_EQ(back->child->i, 7);
  EXPECT_EQ(back->child->text, "child");
  // Pointer identity: the ref brings back the very object read for child.
  EXPECT_EQ(back->same, back->child);
  EXPECT_EQ(back->none, nullptr);
  EXPECT_EQ(back->bytes, g->bytes);
  EXPECT_EQ(back->shorts, g->shorts);
  EXPECT_EQ(back->ints, g->ints);
  EXPECT_EQ(back->longs, g->longs);
  EXPECT_EQ(back->floats, g->floats);
  EXPECT_EQ(back->doubles, g->doubles);
  EXPECT_EQ(back->strings, g->strings);
  ASSERT_EQ(back->objects.size(), 6u);
  EXPECT_EQ(back->objects[0], nullptr);
  EXPECT_EQ(back->objects[1], back->child);
  EXPECT_EQ(std::dynamic_pointer_cast<TString>(back->objects[2])->text, "als Objekt");
  const auto nested = std::dynamic_pointer_cast<TArray>(back->objects[3]);
  ASSERT_TRUE(nested);
  // The element type is compared by address, so the reader must return the registered array type
  // itself.
  EXPECT_EQ(nested->elementType(), &persist_array_type(persist_type(TTypeKind::Int)));
  ASSERT_EQ(nested->elements().size(), 2u);
  EXPECT_EQ(*std::dynamic_pointer_cast<TArray>(std::get<std::shared_ptr<TObject>>(nested->elements()[0])),
            intArray({1, 2}));
  EXPECT_EQ(*std::dynamic_pointer_cast<TArray>(std::get<std::shared_ptr<TObject>>(nested->elements()[1])),
            intArray({}));
  const auto general = std::dynamic_pointer_cast<TArray>(back->objects[4]);
  ASSERT_TRUE(general);
  EXPECT_TRUE(general->elements().empty());
  EXPECT_TRUE(std::dynamic_pointer_cast<TRecord>(back->objects[5]));
  EXPECT_EQ(back->records, g->records);
  EXPECT_EQ(back->grid, g->grid);
  EXPECT_EQ(back->cube, g->cube);
  EXPECT_EQ(back->names, g->names);
  const auto map = std::dynamic_pointer_cast<TMap>(back->map);
  ASSERT_TRUE(map);
  // Five string keys plus child.
  ASSERT_EQ(map->Count(), 6u);
  EXPECT_EQ(std::dynamic_pointer_cast<TString>(map->Get("charlie"))->text, "charlie");
  EXPECT_EQ(map->Get("child"), back->child);
  const auto other = std::dynamic_pointer_cast<TMap>(back->otherMap);
  ASSERT_TRUE(other);
  EXPECT_EQ(other->Count(), 1u);
  EXPECT_EQ(other->Get("one"), nullptr);

  // The graph read back writes the same document.
  EXPECT_EQ(save(*back), text);
}

// Checks the exact text of each field form. Numbers carry enough digits to come back exact, and
// refs are six-digit strings counted from 000001. Empty strings become self-closing elements,
// number arrays become space-separated text, string and object arrays become val children, and
// grids carry scales.
TEST_F(ObjectGraph, FieldElementsOfEveryTypeWord) {
  const std::string text = save(*everyForm());
  const char* parts[] = {
      "<field name=\"b\" type=\"byte\">-128</field>",
      "<field name=\"s\" type=\"short\">32767</field>",
      "<field name=\"i\" type=\"int\">-2147483648</field>",
      "<field name=\"l\" type=\"long\">9007199254740993</field>",
      "<field name=\"f\" type=\"float\">0.699999988</field>",
      "<field name=\"d\" type=\"double\">0.10000000000000001</field>",
      "<field name=\"text\" type=\"string\">  Mei&#xDF;el &lt;&amp;&gt; </field>",
      "<field name=\"empty\" type=\"string\"/>",
      "<field name=\"child\" type=\"TEveryForm\"><TEveryForm ref=\"000002\">",
      "<field name=\"same\" ref=\"000002\" type=\"Object\"/>",
      "<field name=\"none\" type=\"Object\"/>",
      "<field name=\"bytes\" type=\"array:Byte[]\">-1 0 127</field>",
      "<field name=\"floats\" type=\"array:Float[]\">1.50000000 -0.100000001 3.00000001e+38</field>",
      "<field name=\"doubles\" type=\"array:Double[]\">1.0000000000000000e-300 -2.5000000000000000</field>",
      "<field name=\"strings\" type=\"array:String[]\"><val/><val> eins</val><val>zwei </val></field>",
      "<field name=\"objects\" type=\"array:Object[]\"><val/><val ref=\"000002\"/>"
      "<val><String ref=\"000003\">als Objekt</String></val>"
      "<val><_array_ ref=\"000004\" type=\"Int[]\" size=\"2\"><val><_array_ ref=\"000005\" type=\"Int\" size=\"2\">"
      "1 2</_array_></val><val><_array_ ref=\"000006\" type=\"Int\" size=\"0\"/></val></_array_></val>"
      "<val><_array_ ref=\"000007\" type=\"Object\" size=\"0\"/></val>",
      "<field name=\"records\" type=\"array:TRecord[]\"><val><TRecord ref=\"000009\">"
      "<field name=\"name\" type=\"string\">erste</field><field name=\"value\" type=\"int\">-1</field>",
      "<field name=\"grid\" scales=\"2,3\" type=\"array:Int[]\">1 2 3 4 5 6</field>",
      "<field name=\"cube\" scales=\"2,1,2\" type=\"array:Double[]\">",
      "<field name=\"names\" scales=\"1,2\" type=\"array:String[]\"><val>a</val><val/></field>",
  };
  // Each part must appear somewhere, and the hidden field nowhere.
  for (const char* part : parts) EXPECT_TRUE(contains(text, part)) << part << "\n" << text;
  EXPECT_FALSE(contains(text, "hidden"));
}

TEST_F(ObjectGraph, MapsShareOneEndNodeNamedOnTheFirstMapOnly) {
  const std::string text = save(*everyForm());
  // The two TMap start tags, in document order.
  const size_t first = text.find("<TMap ");
  const size_t second = text.find("<TMap ", first + 1);
  ASSERT_NE(second, std::string::npos);
  const std::string firstTag = text.substr(first, text.find('>', first) - first);
  const std::string secondTag = text.substr(second, text.find('>', second) - second);
  ASSERT_TRUE(contains(firstTag, " nil=\"")) << firstTag;
  EXPECT_FALSE(contains(secondTag, "nil=")) << secondTag;
  // The six characters after nil=" are the end node's ref.
  const std::string nil = firstTag.substr(firstTag.find("nil=\"") + 5, 6);
  // A node's left field points at that ref, yet no TMapNode element declares it.
  EXPECT_TRUE(contains(text, "<field name=\"left\" ref=\"" + nil + "\" type=\"TMapNode\"/>"));
  EXPECT_FALSE(contains(text, "<TMapNode ref=\"" + nil + "\""));
}

TEST_F(ObjectGraph, ReadingOnContinuesAfterTheLastObjectOfTheRoot) {
  auto first = std::make_shared<TEveryForm>();
  first->child = std::make_shared<TEveryForm>();
  first->child->i = 1;
  TEveryForm second;
  second.same = first->child;
  const TString third("drei");
  // One writer takes three roots in turn, so the second root's pointer to first->child is written
  // as a ref into the first root.
  TPersist writer;
  EXPECT_EQ(writer.ToString(), "");
  writer.SerializeObject(first.get());
  writer.SerializeObject(&second);
  writer.SerializeObject(&third);
  const std::string text = writer.ToString();
  // Free empties the writer's text.
  writer.Free();
  EXPECT_EQ(writer.ToString(), "");

  TPersist reader;
  // The first call takes the text. Each later call without arguments reads the next root, keeping
  // the refs already read, and a call after the last root returns null.
  const auto a = std::dynamic_pointer_cast<TEveryForm>(reader.DeSerializeObject(text));
  const auto b = std::dynamic_pointer_cast<TEveryForm>(reader.DeSerializeObject());
  const auto c = std::dynamic_pointer_cast<TString>(reader.DeSerializeObject());
  ASSERT_TRUE(a && b && c);
  EXPECT_EQ(b->same, a->child);
  EXPECT_EQ(c->text, "drei");
  EXPECT_EQ(reader.DeSerializeObject(), nullptr);
  // The reader keeps the text it was given.
  EXPECT_EQ(reader.ToString(), text);
}

TEST_F(ObjectGraph, EntryPoints) {
  const std::shared_ptr<TEveryForm> g = everyForm();
  const std::string text = save(*g);
  TempDir dir;
  TPersist persist;

  // 0 on success, and the file holds exactly the text Serialize gives.
  EXPECT_EQ(persist.SerializeToFile(g.get(), dir.file("graph.bmo")), 0);
  EXPECT_EQ(dir.read("graph.bmo"), text);
  EXPECT_EQ(save(*persist.DeSerializeFromFile(dir.file("graph.bmo"))), text);
  // A missing file gives null rather than an exception.
  EXPECT_EQ(persist.DeSerializeFromFile(dir.file("missing.bmo")), nullptr);
  // A folder that does not exist gives -1.
  EXPECT_EQ(persist.SerializeToFile(g.get(), dir.file("no/such/folder/graph.bmo")), -1);

  {
    // The stream is closed before the file is read back.
    const Stream out = io_write_stream(dir.file("stream.bmo"));
    EXPECT_EQ(persist.SerializeToStream(g.get(), out), 0);
    out->Close();
  }
  EXPECT_EQ(dir.read("stream.bmo"), text);
  EXPECT_EQ(save(*persist.DeSerializeFromStream(io_memory_stream(text))), text);
  EXPECT_EQ(save(*TPersist::DeSerialize(io_memory_stream(text))), text);
  // A null stream gives -1.
  EXPECT_EQ(persist.SerializeToStream(g.get(), nullptr), -1);

  // Writing to a document leaves the writer's text empty.
  const TPersistDoc document = persist.SerializeToDoc(g.get());
  ASSERT_TRUE(document);
  EXPECT_EQ(persist.ToString(), "");
  EXPECT_EQ(save(*persist.DeSerializeFromDoc(document.get())), text);
  EXPECT_EQ(save(*TPersist::DeSerialize(document.get())), text);

  // An empty view gives null.
  EXPECT_EQ(TPersist::DeSerialize(std::string_view()), nullptr);
}

// The forms a writer of this format never produces but the format allows.
TEST_F(ObjectGraph, ReaderTakesTheFormatsOtherForms) {
  // Conversions to the declared type, names without regard to case, fields
  // the class lacks and other children skipped.
  const auto g = read<TEveryForm>(doc("<TEveryForm ref=\"000001\"><x/>"
                                      "<field name=\"I\" type=\"double\">-2.9e0</field>"
                                      "<field name=\"f\" type=\"int\">$10</field>"
                                      "<field name=\"b\" type=\"int\">300</field>"
                                      "<field name=\"l\" type=\"int\">4294967297</field>"
                                      "<field name=\"text\" type=\"long\">+12x</field>"
                                      "<field name=\"noSuchField\" type=\"int\">1</field>"
                                      "<field name=\"hidden\" type=\"int\">9</field>"
                                      "</TEveryForm>"));
  ASSERT_TRUE(g);
  // -2.9 read as a double and cut toward zero to the int -2.
  EXPECT_EQ(g->i, -2);
  // $10 is read as hexadecimal, 16.
  EXPECT_EQ(g->f, 16.0f);
  // 300 wraps as a byte: 300 - 256 = 44.
  EXPECT_EQ(g->b, 44);
  // 4294967297 is 2^32 + 1; read as an int it wraps to 1.
  EXPECT_EQ(g->l, 1);
  // A number read into a string keeps its digits, 12, without the sign and the trailing x.
  EXPECT_EQ(g->text, "12");
  // A nopersist field present in the document is still read.
  EXPECT_EQ(g->hidden, 9);

  // An "_array_" holds "size" elements whatever its content.
  const auto a = read<TArray>(doc("<_array_ ref=\"1\" type=\"Short\" size=\"2\">70000 2 3</_array_>"));
  ASSERT_TRUE(a);
  // 70000 wraps as a short to 70000 - 65536 = 4464, and size 2 drops the third piece.
  EXPECT_EQ(a->elements(), (std::vector<TArrayElement>{int64_t{4464}, int64_t{2}}));

  // A version-0 document: arrays are one "val" per element, refs on them ignored.
  const auto old = read<TEveryForm>(doc("<TEveryForm><field name=\"ints\" type=\"array:Int[]\"><val>4</val>"
                                        "<val>-2</val></field><field name=\"objects\" type=\"array:Object[]\">"
                                        "<val ref=\"X\"><String>s</String></val></field></TEveryForm>",
                                        ""));
  ASSERT_TRUE(old);
  // Each val holds one element.
  EXPECT_EQ(old->ints, (std::vector<int32_t>{4, -2}));
  ASSERT_EQ(old->objects.size(), 1u);
  // The ref X on the val is ignored.
  EXPECT_EQ(std::dynamic_pointer_cast<TString>(old->objects[0])->text, "s");

  // An empty numeric content is one empty piece; an object array without
  // children keeps its constructor value.
  const auto e = read<TEveryForm>(doc("<TEveryForm><field name=\"doubles\" type=\"array:Double[]\"/>"
                                      "<field name=\"grid\" scales=\"0,4\" type=\"array:Int[]\"/>"
                                      "<field name=\"records\" type=\"array:TRecord[]\"/></TEveryForm>"));
  ASSERT_TRUE(e);
  // The empty doubles content is one empty piece, read as 0.0.
  EXPECT_EQ(e->doubles, std::vector<double>{0.0});
  // Scales 0,4 give an empty grid that keeps its lengths.
  EXPECT_EQ(e->grid.lengths(), (std::vector<int32_t>{0, 4}));
  EXPECT_TRUE(e->records.empty());
}

// Each body must throw a TPersistException with exactly the text given. The bodies include a ref
// to an object not yet read and an object that refers to itself while being read. They also
// include sizes over the limit: 4097 elements, or 100 x 100 = 10000 for the grid.
TEST_F(ObjectGraph, DocumentsThatDoNotFitAreRefused) {
  const struct {
    std::string body;
    std::string error;
  } cases[] = {
      {"<TEveryForm ref=\"1\"><field name=\"child\" ref=\"9\" type=\"TEveryForm\"/></TEveryForm>",
       "Reference not mapped yet : 9"},
      {"<TEveryForm ref=\"1\"><field name=\"child\" ref=\"1\" type=\"TEveryForm\"/></TEveryForm>",
       "cyclic reference 1"},
      {"<_array_ ref=\"1\" type=\"Object\" size=\"1\"><val ref=\"1\"/></_array_>", "cyclic reference 1"},
      {"<TNoSuchClass/>", "unknown class TNoSuchClass"},
      {"<_array_ type=\"TNoSuchClass\" size=\"1\"/>", "unknown array type TNoSuchClass"},
      {"<_array_ type=\"Int\" size=\"-1\"/>", "array size -1"},
      {"<_array_ type=\"Int\" size=\"4097\"/>", "array too long"},
      {"<TEveryForm><field name=\"child\" type=\"TEveryForm\"><TRecord/></field></TEveryForm>",
       "TRecord where TEveryForm belongs"},
      {"<TEveryForm><field name=\"records\" type=\"array:TRecord[]\"><val><TEveryForm/></val></field></TEveryForm>",
       "TEveryForm where TRecord belongs"},
      {"<TEveryForm><field name=\"i\" type=\"TEveryForm\"/></TEveryForm>", "field i is not of type TEveryForm"},
      {"<TEveryForm><field name=\"child\" type=\"int\">1</field></TEveryForm>", "field child is not of type int"},
      {"<TEveryForm><field name=\"ints\" scales=\"2,2\" type=\"array:Int[]\">1 2 3 4</field></TEveryForm>",
       "field ints has scales 2,2"},
      {"<TEveryForm><field name=\"grid\" scales=\"2,2\" type=\"array:Int[]\">1 2 3</field></TEveryForm>",
       "field grid holds 3 elements for scales 2,2"},
      {"<TEveryForm><field name=\"grid\" scales=\"100,100\" type=\"array:Int[]\"/></TEveryForm>",
       "array too long"},
      {"<TEveryForm><field name=\"text\" type=\"string\">" + std::string(kPersistMaxTextBytes + 1, 'x') +
           "</field></TEveryForm>",
       "text of field too long"},
  };
  for (const auto& c : cases) {
    // A fresh TPersist per case, so no refs carry over between cases.
    TPersist persist;
    try {
      persist.DeSerializeFromString(doc(c.body));
      ADD_FAILURE() << "no exception: " << c.body;
    } catch (const TPersistException& e) {
      EXPECT_EQ(e.ToString(), c.error) << c.body;
    }
  }
  TPersist persist;
  // A DOCTYPE throws.
  EXPECT_THROW(persist.DeSerializeFromString("<!DOCTYPE bmo><bmo/>"), TPersistException);
  // XML that is not well formed returns null instead, with the reason kept in lastError.
  EXPECT_EQ(persist.DeSerializeFromString("<bmo ver=\"5\"><TEveryForm>"), nullptr);
  EXPECT_EQ(persist.lastError(), "not well-formed XML");
}

// The level files read a DOCTYPE that declares nothing; a save file never
// has one, also where its text does not show "<!DOCTYPE" byte for byte.
TEST_F(ObjectGraph, ADoctypeThatDeclaresNothingIsRefusedToo) {
  // In UTF-16 the DOCTYPE's bytes differ from its ASCII text, yet the reader still refuses it,
  // while the same file without it reads normally.
  TempDir dir;
  const std::string body = "<bmo ver=\"5\"><String>s</String></bmo>";
  dir.write("plain.bmo", utf16_of("<?xml version=\"1.0\" encoding=\"UTF-16\"?>" + body));
  dir.write("doctype.bmo", utf16_of("<?xml version=\"1.0\" encoding=\"UTF-16\"?><!DOCTYPE bmo>" + body));
  TPersist persist;
  const auto plain = std::dynamic_pointer_cast<TString>(persist.DeSerializeFromFile(dir.file("plain.bmo")));
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->text, "s");
  EXPECT_THROW(persist.DeSerializeFromFile(dir.file("doctype.bmo")), TPersistException);
  // A DOCTYPE with an external id, or with an empty internal subset, is refused in plain text as
  // well.
  for (const char* doctype : {"<!DOCTYPE bmo SYSTEM \"bmo.dtd\">", "<!DOCTYPE bmo []>"}) {
    EXPECT_THROW(persist.DeSerializeFromString(std::string(doctype) + body), TPersistException) << doctype;
  }
}

TEST_F(ObjectGraph, WritingTheSameRefForAnotherObjectCollides) {
  TPersist persist;
  TRecord a, b;
  persist.SerializeObject(&a);
  // Contains gives 1 for a ref already mapped to the same object and 0 for a ref not mapped.
  EXPECT_EQ(persist.Contains(persist.GetObjRef(&a), &a), 1);
  EXPECT_EQ(persist.Contains("000009", &a), 0);
  try {
    // The same ref with another object throws. The exception carries the ref, the new object as
    // obj1 and the mapped one as obj2; a, the first object written, has ref 000001.
    persist.Contains(persist.GetObjRef(&a), &b);
    FAIL();
  } catch (const TPersistCollisionException& e) {
    EXPECT_EQ(e.ref, "000001");
    EXPECT_EQ(e.obj1, &b);
    EXPECT_EQ(e.obj2, &a);
  }
}

// Refs let objects chain deeper than the document nests; a chain is read up
// to the depth a written document can hold again, and refused beyond it.
TEST_F(ObjectGraph, ChainsOfRefsAreHeldToTheObjectDepth) {
  // Builds an outer array whose element i is an array ai holding a ref to a(i-1). The document
  // nests only two arrays deep, but following refs from the last array passes through every link.
  const auto chain = [](int32_t links) {
    std::string body = "<_array_ ref=\"R\" type=\"Object\" size=\"" + std::to_string(links) + "\">";
    body += "<val><_array_ ref=\"a0\" type=\"Object\" size=\"0\"/></val>";
    for (int32_t i = 1; i < links; ++i) {
      body += "<val><_array_ ref=\"a" + std::to_string(i) + "\" type=\"Object\" size=\"1\"><val ref=\"a" +
              std::to_string(i - 1) + "\"/></_array_></val>";
    }
    return doc(body + "</_array_>");
  };
  // One link short of kPersistMaxObjectDepth is read.
  const auto longest = read<TArray>(chain(kPersistMaxObjectDepth - 1));
  ASSERT_TRUE(longest);
  const std::shared_ptr<TObject> last = std::get<std::shared_ptr<TObject>>(longest->elements().back());
  // Writing the last array writes the whole chain inline, and that document reads back to the same
  // text.
  const std::string text = save(*last);
  EXPECT_EQ(save(*TPersist::DeSerialize(std::string_view(text))), text);

  TPersist persist;
  try {
    // kPersistMaxObjectDepth links are refused with the message checked below.
    persist.DeSerializeFromString(chain(kPersistMaxObjectDepth));
    FAIL() << "no exception";
  } catch (const TPersistException& e) {
    EXPECT_EQ(e.ToString(), "objects nest deeper than 127");
  }
}
