// The locale left in the environment for SDL's message box and input method,
// environment by environment. Each row runs in a process of its own with the
// row's variables alone (and LOCPATH, where the C library looks for locales,
// when the test has it), and reports what it chose, the locale variables
// afterwards, the program's own locale, whether box texts are written in
// ASCII, and the character set that setlocale(LC_ALL, "") then gives, as SDL
// asks it.

#include "platform/core/utf8_locale.h"

#include <gtest/gtest.h>

#include <langinfo.h>
#include <locale.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/built_locale.h"
#include "support/temp_dir.h"

namespace {

constexpr const char* kUnset = "(unset)";

struct Row {
  const char* name;
  std::vector<std::pair<const char*, const char*>> variables;
  const char* fallback;  // the UTF-8 locale tried when the environment's is not
  Utf8Locale choice;
  const char* lcAllAfter;  // LC_ALL in the environment afterwards
  const char* boxCodeset;
  const char* needs = nullptr;  // a locale the row needs installed
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

const char* nameOf(Utf8Locale choice) {
  switch (choice) {
    case Utf8Locale::FromEnvironment: return "from the environment";
    case Utf8Locale::SetCUtf8: return "LC_ALL set";
    case Utf8Locale::AsciiText: return "ASCII text";
  }
  return "?";
}

std::string variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : kUnset;
}

std::string report(Utf8Locale choice, const std::string& lcAll, const std::string& lang, const std::string& lcCtype,
                   const std::string& own, bool ascii, const std::string& boxCodeset) {
  return "choice " + std::string(nameOf(choice)) + "; LC_ALL " + lcAll + "; LANG " + lang + "; LC_CTYPE " +
         lcCtype + "; own locale " + own + "; ascii " + (ascii ? "yes" : "no") + "; box " + boxCodeset + "\n";
}

std::string valueIn(const Row& row, const char* name) {
  for (const auto& [variableName, value] : row.variables)
    if (std::string(variableName) == name) return value;
  return kUnset;
}

std::string expectedReport(const Row& row) {
  return report(row.choice, row.lcAllAfter, valueIn(row, "LANG"), valueIn(row, "LC_CTYPE"), "C",
                row.choice == Utf8Locale::AsciiText, row.boxCodeset);
}

// Runs in the row's process: the environment made the row's, the choice, then
// what SDL's box would get.
[[noreturn]] void chooseAndReport(const Row& row) {
  const std::string locpath = variable("LOCPATH");
  clearenv();
  if (locpath != kUnset) setenv("LOCPATH", locpath.c_str(), 1);
  for (const auto& [name, value] : row.variables) setenv(name, value, 1);
  const Utf8Locale choice = row.fallback ? use_utf8_locale_for_sdl(row.fallback) : sys_use_utf8_locale_for_sdl();
  const std::string own = std::setlocale(LC_ALL, nullptr);
  const bool ascii = sys_box_text_in_ascii();
  const std::string lcAll = variable("LC_ALL"), lang = variable("LANG"), lcCtype = variable("LC_CTYPE");
  std::setlocale(LC_ALL, "");
  const std::string text = report(choice, lcAll, lang, lcCtype, own, ascii, nl_langinfo(CODESET));
  std::fputs(text.c_str(), stderr);
  std::fflush(stderr);
  _exit(0);
}

std::string asRegex(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (std::string("\\.[]{}()*+?^$|").find(c) != std::string::npos) out += '\\';
    out += c;
  }
  return out;
}

bool installed(const char* name) {
  const locale_t locale = newlocale(LC_ALL_MASK, name, nullptr);
  if (locale) freelocale(locale);
  return locale != nullptr;
}

// Where a row's locale is not installed, it is built into a folder of the
// test's, which LOCPATH then names; the row's process finds it there (asking
// here, with LOCPATH set, would leak in the C library).
bool buildLocale(const std::string& name) {
  static const TempDir folder;
  static std::set<std::string> built;
  if (!built.contains(name) && !build_locale(folder, name)) return false;
  built.insert(name);
  setenv("LOCPATH", folder.path().c_str(), 1);
  return true;
}

class Utf8LocaleTable : public testing::TestWithParam<Row> {};

TEST_P(Utf8LocaleTable, SdlIsLeftAUtf8LocaleAndTheGameKeepsC) {
  const Row& row = GetParam();
  if (row.needs && !installed(row.needs) && !buildLocale(row.needs))
    GTEST_SKIP() << row.needs << " is neither installed nor can localedef build it";
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(chooseAndReport(row), testing::ExitedWithCode(0), asRegex(expectedReport(row)));
  unsetenv("LOCPATH");
}

constexpr const char* kUtf8 = "UTF-8";
constexpr const char* kAscii = "ANSI_X3.4-1968";
constexpr Utf8Locale kKept = Utf8Locale::FromEnvironment;
constexpr Utf8Locale kSet = Utf8Locale::SetCUtf8;

INSTANTIATE_TEST_SUITE_P(
    Environments, Utf8LocaleTable,
    testing::Values(
        Row{"NothingSet", {}, nullptr, kSet, "C.UTF-8", kUtf8},
        Row{"LangC", {{"LANG", "C"}}, nullptr, kSet, "C.UTF-8", kUtf8},
        Row{"LangPosix", {{"LANG", "POSIX"}}, nullptr, kSet, "C.UTF-8", kUtf8},
        Row{"LcAllC", {{"LC_ALL", "C"}}, nullptr, kSet, "C.UTF-8", kUtf8},
        Row{"LcAllPosix", {{"LC_ALL", "POSIX"}}, nullptr, kSet, "C.UTF-8", kUtf8},
        Row{"LcCtypeC", {{"LC_CTYPE", "C"}}, nullptr, kSet, "C.UTF-8", kUtf8},
        Row{"LcCtypePosix", {{"LC_CTYPE", "POSIX"}}, nullptr, kSet, "C.UTF-8", kUtf8},
        Row{"LangCUtf8", {{"LANG", "C.UTF-8"}}, nullptr, kKept, kUnset, kUtf8},
        Row{"LcAllCUtf8", {{"LC_ALL", "C.UTF-8"}}, nullptr, kKept, "C.UTF-8", kUtf8},
        Row{"LcCtypeCUtf8", {{"LC_CTYPE", "C.UTF-8"}}, nullptr, kKept, kUnset, kUtf8},
        // The variable that decides the character set is the one taken.
        Row{"LangCUtf8LcCtypeC", {{"LANG", "C.UTF-8"}, {"LC_CTYPE", "C"}}, nullptr, kSet, "C.UTF-8", kUtf8},
        Row{"LangCUtf8LcAllPosix", {{"LANG", "C.UTF-8"}, {"LC_ALL", "POSIX"}}, nullptr, kSet, "C.UTF-8", kUtf8},
        Row{"LangCLcAllCUtf8", {{"LANG", "C"}, {"LC_ALL", "C.UTF-8"}}, nullptr, kKept, "C.UTF-8", kUtf8},
        // A locale that is not installed: setlocale(LC_ALL, "") fails, and
        // the box would stay in C.
        Row{"LangNotInstalled", {{"LANG", "xx_XX.UTF-8"}}, nullptr, kSet, "C.UTF-8", kUtf8},
        Row{"LcTimeNotInstalled", {{"LANG", "C.UTF-8"}, {"LC_TIME", "xx_XX.UTF-8"}}, nullptr, kSet, "C.UTF-8", kUtf8},
        Row{"LangGermanUtf8", {{"LANG", "de_DE.UTF-8"}}, nullptr, kKept, kUnset, kUtf8, "de_DE.UTF-8"},
        Row{"LcCtypeGermanUtf8", {{"LC_CTYPE", "de_DE.UTF-8"}}, nullptr, kKept, kUnset, kUtf8, "de_DE.UTF-8"},
        Row{"LangLatin1", {{"LANG", "de_DE.ISO-8859-1"}}, nullptr, kSet, "C.UTF-8", kUtf8, "de_DE.ISO-8859-1"},
        Row{"LcAllLatin1", {{"LC_ALL", "de_DE.ISO-8859-1"}}, nullptr, kSet, "C.UTF-8", kUtf8, "de_DE.ISO-8859-1"},
        // Without a UTF-8 locale to fall back on the environment stays as
        // it is and box texts are written in ASCII.
        Row{"NoFallbackNothingSet", {}, "xx_XX.UTF-8", Utf8Locale::AsciiText, kUnset, kAscii},
        Row{"NoFallbackLangC", {{"LANG", "C"}}, "xx_XX.UTF-8", Utf8Locale::AsciiText, kUnset, kAscii},
        Row{"NoFallbackLangCUtf8", {{"LANG", "C.UTF-8"}}, "xx_XX.UTF-8", kKept, kUnset, kUtf8}),
    [](const testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

}  // namespace
