/*
 * Tests the text helpers. Integer parsing accepts "$" hex and "%" binary and wraps to 32 or 64
 * bits. Real parsing is decimal-only and ignores the process locale. Floats and doubles are
 * written as printf's "%#.9g" and "%#.17lg" would in the C locale. Doubles are truncated to
 * int32_t, with one fixed value for anything out of range. Strings are split with empty pieces
 * kept, converted between Latin-1 and UTF-8, decoded to code points and reduced to ASCII. The
 * tables pair an input with the expected result and report the input on failure.
 */
#include "platform/text.h"

#include "support/built_locale.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

// One input string and the int32_t that txt_to_int must return for it.
struct IntCase {
  const char* text;
  int32_t value;
};

// Leading space, tab, newline, vertical tab, form feed and carriage return are skipped, but not
// the two-byte no-break space. A sign may stand only before the prefix, so "-$A" is -10 and "$-5"
// is 0. Parsing stops at the first digit the base does not allow, so "%1012" is 5. Results wrap
// modulo 2^32: 99999999999 - 23·4294967296 = 1215752191.
TEST(TextToInt, FollowsTheGameRules) {
  const IntCase cases[] = {
      {"$A", 10},           {"$a", 10},          {"$10", 16},         {"$ff", 255},
      {"%101", 5},          {"-%101", -5},       {"%1012", 5},        {"%2", 0},
      {"0", 0},             {"  8", 8},          {"\t\n\v\f\r 7", 7}, {"+12", 12},
      {"-12", -12},         {"12abc", 12},       {"1.9", 1},          {"null", 0},
      {"", 0},              {"$", 0},            {"%", 0},            {"-", 0},
      {"$G", 0},            {"- 5", 0},          {"$-5", 0},          {"-$A", -10},
      {"\xc2\xa0" "8", 0},  {"007", 7},          {"2147483647", 2147483647},
      // 32-bit wrap-around, never undefined behaviour
      {"2147483648", std::numeric_limits<int32_t>::min()},
      {"-2147483648", std::numeric_limits<int32_t>::min()},
      {"4294967295", -1},   {"4294967296", 0},   {"99999999999", 1215752191},
      {"$FFFFFFFF", -1},    {"$100000005", 5},
      {"%11111111111111111111111111111111", -1},
      {"999999999999999999999999999999999999999", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(txt_to_int(c.text), c.value) << '"' << c.text << '"';
}

// The string_view spans four bytes, but parsing stops at the NUL, giving 12 rather than 123.
TEST(TextToInt, StopsAtAnEmbeddedNul) {
  EXPECT_EQ(txt_to_int(std::string_view("12\0" "3", 4)), 12);
}

// The same rules with 64-bit wrapping, so 2^64 - 1 becomes -1. Writing the minimum must give all
// of its digits.
TEST(TextToInt64, SameRulesWithSixtyFourBits) {
  const struct {
    const char* text;
    int64_t value;
  } cases[] = {
      {" -12x", -12},
      {"2147483648", 2147483648LL},
      {"$7FFFFFFFFFFFFFFF", std::numeric_limits<int64_t>::max()},
      {"-9223372036854775808", std::numeric_limits<int64_t>::min()},
      {"18446744073709551615", -1},
      {"%101", 5},
      {"null", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(txt_to_int64(c.text), c.value) << '"' << c.text << '"';
  EXPECT_EQ(txt_from_int64(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
  EXPECT_EQ(txt_from_int64(1LL << 40), "1099511627776");
}

// No padding or plus sign, and the int32_t minimum prints in full.
TEST(TextFromInt, PlainDecimal) {
  EXPECT_EQ(txt_from_int(0), "0");
  EXPECT_EQ(txt_from_int(42), "42");
  EXPECT_EQ(txt_from_int(-7), "-7");
  EXPECT_EQ(txt_from_int(std::numeric_limits<int32_t>::min()), "-2147483648");
  EXPECT_EQ(txt_from_int(std::numeric_limits<int32_t>::max()), "2147483647");
}

struct RealCase {
  const char* text;
  double value;
};

// No hex, "0x" or "inf"/"nan" forms, each giving 0. An exponent with no digits is ignored ("1e" is
// 1), and the exponent ends at a dot ("12e2.5" is 1200). A comma stops the number, so "1,5" is 1.
TEST(TextToDouble, DecimalOnly) {
  const RealCase cases[] = {
      {"2.9", 2.9},   {"$10", 0.0},      {"", 0.0},        {".5", 0.5},       {"5.", 5.0},
      {"1e", 1.0},    {"1e+", 1.0},      {"1E-", 1.0},     {"1e20", 1e20},    {"-1.5e-3", -1.5e-3},
      {"  +3", 3.0},  {"\t\r\n-0.25", -0.25}, {"3.14abc", 3.14}, {"1,5", 1.0}, {"0x1p3", 0.0},
      {"inf", 0.0},   {"-infinity", 0.0}, {"nan", 0.0},    {".", 0.0},        {"-.", 0.0},
      {"e5", 0.0},    {"+", 0.0},        {"1.5e3x", 1500.0}, {"12e2.5", 1200.0}, {"1e-400", 0.0},
      {"0.7", 0.7},   {"00012.50", 12.5}, {"- 1", 0.0},
  };
  for (const auto& c : cases) EXPECT_EQ(txt_to_double(c.text), c.value) << '"' << c.text << '"';
  // Overflow gives infinity, including exponents too long for any integer type.
  EXPECT_TRUE(std::isinf(txt_to_double("1e400")));
  EXPECT_TRUE(std::isinf(txt_to_double("-1" + std::string(400, '0'))));
  EXPECT_TRUE(std::isinf(txt_to_double("0.001e400")));
  EXPECT_TRUE(std::isinf(txt_to_double("1e99999999999999999999")));
  // Below the smallest double: zero, however it is written.
  EXPECT_EQ(txt_to_double("0." + std::string(400, '0') + "1"), 0.0);
  EXPECT_EQ(txt_to_double("100000e-400"), 0.0);
  EXPECT_EQ(txt_to_double("1e-99999999999999999999"), 0.0);
  // 1e-321 is below the smallest normal double but still representable, so it is returned rather
  // than flushed to zero.
  EXPECT_EQ(txt_to_double("0." + std::string(320, '0') + "1"), 1e-321);  // a denormal is kept
  // "-0" must keep its sign bit, which EXPECT_EQ alone would not see since -0.0 == 0.0.
  EXPECT_TRUE(std::signbit(txt_to_double("-0")));
}

TEST(TextToDouble, IgnoresTheProcessLocale) {
  // A German numeric locale, built for the test: with it the C library reads
  // "0.7" as 0 and writes "0,7".
  TempDir dir;
  // The locale is built into the temporary directory and found through LOCPATH.
  if (!build_locale(dir, "de_DE.UTF-8")) GTEST_SKIP() << "localedef cannot build a German locale here";
  setenv("LOCPATH", dir.path().c_str(), 1);
  const bool active = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
  char libc[32];
  std::snprintf(libc, sizeof libc, "%g", 0.5);
  const double read = txt_to_double("0.7");
  const std::string written = txt_from_float(0.7f);
  const std::string writtenDouble = txt_from_double(0.1);
  // The locale and LOCPATH are restored before any ASSERT, so a failed assertion cannot leave
  // later tests in the German locale.
  std::setlocale(LC_NUMERIC, "C");
  unsetenv("LOCPATH");
  ASSERT_TRUE(active);
  // The C library writing "0,5" shows the locale was active while the helpers ran.
  ASSERT_STREQ(libc, "0,5");  // the locale really was in force
  EXPECT_EQ(read, 0.7);
  EXPECT_EQ(written, "0.699999988");
  EXPECT_EQ(writtenDouble, "0.10000000000000001");
}

// A float and the exact text txt_from_float must give for it.
struct FloatCase {
  float value;
  const char* text;
};

// "#" keeps trailing zeros and the decimal point, so 123456792 prints as "123456792.". Exponent
// form appears when the exponent is below -4 or at least 9, as with 1e-5 and 1e10.
TEST(TextFromReal, FloatAsPercentHash9g) {
  const FloatCase cases[] = {
      {0.0f, "0.00000000"},         {1.0f, "1.00000000"},        {0.7f, "0.699999988"},
      {1e10f, "1.00000000e+10"},    {-2.5f, "-2.50000000"},      {1e-5f, "9.99999975e-06"},
      {123456789.0f, "123456792."}, {0.0001f, "9.99999975e-05"}, {-0.0f, "-0.00000000"},
      {3.4028235e38f, "3.40282347e+38"},
  };
  for (const auto& c : cases) EXPECT_EQ(txt_from_float(c.value), c.text);
}

TEST(TextFromReal, DoubleAsPercentHash17lg) {
  EXPECT_EQ(txt_from_double(0.1), "0.10000000000000001");
  EXPECT_EQ(txt_from_double(0.0), "0.0000000000000000");
  EXPECT_EQ(txt_from_double(1e100), "1.0000000000000000e+100");
  EXPECT_EQ(txt_from_double(5e-324), "4.9406564584124654e-324");
}

// Each double is checked against snprintf with "%#.17lg", then cut to float and checked against
// "%#.9g" on that float widened to double.
TEST(TextFromReal, MatchesTheCLibraryInTheCLocale) {
  // Values around the switch between fixed and exponent form, and roundings
  // that carry into a new digit.
  const double values[] = {9.9999999e8, 999999999.5, 1e-4, 9.99999e-5, 0.00012345678901, 1e16, 1e17,
                           99999999999999999.0, 12345.678, -7.25e-300, 2.0 / 3.0};
  for (double v : values) {
    char expected[64];
    std::snprintf(expected, sizeof expected, "%#.17lg", v);
    EXPECT_EQ(txt_from_double(v), expected) << v;
    const float f = static_cast<float>(v);
    std::snprintf(expected, sizeof expected, "%#.9g", static_cast<double>(f));
    EXPECT_EQ(txt_from_float(f), expected) << f;
  }
}

// Truncation is toward zero, so -0.5 gives 0. NaN, both infinities and any value outside the
// int32_t range give the minimum. 2147483647.9 still fits after truncation and gives the maximum.
TEST(TruncToInt, TowardZeroAndSafeOutOfRange) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const int32_t kMin = std::numeric_limits<int32_t>::min();
  const struct {
    double value;
    int32_t result;
  } cases[] = {
      {2.9, 2},       {-2.9, -2},         {0.0, 0},         {-0.5, 0},       {36.99999998, 36},
      {nan, kMin},    {inf, kMin},        {-inf, kMin},     {1e20, kMin},    {-1e20, kMin},
      {2147483647.9, 2147483647},         {2147483648.0, kMin},
      {-2147483648.9, kMin},              {-2147483649.0, kMin},
  };
  for (const auto& c : cases) EXPECT_EQ(trunc_to_int(c.value), c.result) << c.value;
}

// Separators are matched left to right without overlap, so "a:::b" on "::" gives "a" and ":b". A
// string with n separators gives n + 1 pieces, and an empty separator returns the input whole.
TEST(TxtSplit, KeepsEmptyPieces) {
  using V = std::vector<std::string>;
  EXPECT_EQ(txt_split("", ","), V{""});
  EXPECT_EQ(txt_split("a,b", ","), (V{"a", "b"}));
  EXPECT_EQ(txt_split(",", ","), (V{"", ""}));
  EXPECT_EQ(txt_split("1  2", " "), (V{"1", "", "2"}));
  EXPECT_EQ(txt_split("a::b::c", "::"), (V{"a", "b", "c"}));
  EXPECT_EQ(txt_split("a:::b", "::"), (V{"a", ":b"}));
  EXPECT_EQ(txt_split("Anna\r\nBen\r\n", "\n"), (V{"Anna\r", "Ben\r", ""}));
  EXPECT_EQ(txt_split("abc", ""), V{"abc"});
}

// Bytes 0x80 to 0xFF become two-byte UTF-8. The other way, code points above 0xFF keep only their
// low byte (U+20AC gives 0xAC). Cut or overlong sequences pass through as raw bytes, and all 256
// bytes must survive the round trip.
TEST(Latin1, BoundariesBothWays) {
  EXPECT_EQ(txt_from_latin1("\x7f\x80\xff"), "\x7f\xc2\x80\xc3\xbf");
  EXPECT_EQ(txt_to_latin1("\x7f\xc2\x80\xc3\xbf"), "\x7f\x80\xff");
  EXPECT_EQ(txt_to_latin1("J\xc3\xbcrgen"), "J\xfcrgen");          // ü
  EXPECT_EQ(txt_to_latin1("\xe2\x82\xac"), "\xac");                 // U+20AC keeps its low byte
  EXPECT_EQ(txt_to_latin1("\xf0\x9f\x98\x80"), std::string(1, '\0'));  // U+1F600 keeps 0x00
  EXPECT_EQ(txt_to_latin1("a\xc3"), "a\xc3");                       // cut sequence stays a byte
  EXPECT_EQ(txt_to_latin1("\xc0\xaf"), "\xc0\xaf");                 // overlong form is not decoded
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  EXPECT_EQ(txt_to_latin1(txt_from_latin1(all)), all);
}

// Each byte that cannot be decoded gives its own U+FFFD, so an encoded surrogate gives three.
// txt_length counts code points: seven bytes, five characters. Appending the surrogate 0xD800
// writes U+FFFD instead.
TEST(Utf8, CodePointsAndLength) {
  EXPECT_EQ(txt_code_points("a\xc3\xa4\xe2\x82\xac"), (std::vector<char32_t>{U'a', 0xE4, 0x20AC}));
  EXPECT_EQ(txt_code_points("\xff"), std::vector<char32_t>{0xFFFD});
  EXPECT_EQ(txt_code_points("\xed\xa0\x80"), (std::vector<char32_t>{0xFFFD, 0xFFFD, 0xFFFD}));  // surrogate
  EXPECT_EQ(txt_length("Gr\xc3\xb6\xc3\x9f" "e"), 5);
  std::string out;
  for (char32_t cp : {U'A', char32_t{0xE4}, char32_t{0x20AC}, char32_t{0x1F600}, char32_t{0xD800}})
    txt_append_code_point(out, cp);
  EXPECT_EQ(out, "A\xc3\xa4\xe2\x82\xac\xf0\x9f\x98\x80\xef\xbf\xbd");
}

// Only A to Z change case, so the two-byte Ä and ä stay different. Replacement scans left to right
// without overlap ("aaa" gives "ba"), and an empty pattern leaves the text unchanged.
TEST(TextHelpers, AsciiCaseAndReplace) {
  EXPECT_EQ(txt_lower_ascii("Graphics/GUI\xc3\x84"), "graphics/gui\xc3\x84");
  EXPECT_TRUE(txt_equals_ignore_case("Graphics.ZIP", "graphics.zip"));
  EXPECT_FALSE(txt_equals_ignore_case("graphics.zip", "graphics.zi"));
  EXPECT_FALSE(txt_equals_ignore_case("\xc3\x84", "\xc3\xa4"));
  EXPECT_EQ(txt_replace("a/b/c", "/", "\\\\"), "a\\\\b\\\\c");
  EXPECT_EQ(txt_replace("aaa", "aa", "b"), "ba");
  EXPECT_EQ(txt_replace("abc", "", "x"), "abc");
}

TEST(TextToAscii, GermanLettersSpelledOutEverythingElseOutsideAsciiAQuestionMark) {
  const struct {
    const char* utf8;
    const char* ascii;
  } cases[] = {
      {"Glimmerhold läuft bereits. Ein zweites Spiel kann nicht gestartet werden.",
       "Glimmerhold laeuft bereits. Ein zweites Spiel kann nicht gestartet werden."},
      {"ÄÖÜäöüß", "AeOeUeaeoeuess"},
      {"Straße", "Strasse"},
      {"/home/jörg/.local/share/Glimmerhold/Müller", "/home/joerg/.local/share/Glimmerhold/Mueller"},
      {"Der Ort konnte nicht geladen werden:\n\tlevels/level1.xml",
       "Der Ort konnte nicht geladen werden:\n\tlevels/level1.xml"},
      {"", ""},
      {"Café", "Caf?"},               // two bytes, one character
      {"5 €", "5 ?"},                 // three bytes
      {"Ol\xf0\x9f\x98\x80", "Ol?"},  // four bytes
      {"a\xffz", "a?z"},              // a byte that starts nothing
      {"J\xe4rg", "J?rg"},            // Latin-1 where UTF-8 belongs
      {"J\xc3rg", "J?rg"},            // a sequence cut short
      {"end\xc3", "end?"},
      {"\xc0\xaf", "??"},             // overlong
      {"\xed\xa0\x80", "???"},        // a surrogate
  };
  for (const auto& c : cases) EXPECT_EQ(txt_to_ascii(c.utf8), c.ascii) << '"' << c.utf8 << '"';
}

}  // namespace
