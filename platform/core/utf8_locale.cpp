#include "platform/core/utf8_locale.h"

#include <clocale>
#include <cstdlib>
#include <langinfo.h>

#include "platform/text.h"

namespace {
bool boxTextInAscii = false;

// Whether setlocale(LC_ALL, name) takes and gives a UTF-8 character set; the
// program's locale is "C" again on return.
bool givesUtf8(const char* name) {
  const bool taken = std::setlocale(LC_ALL, name) != nullptr;
  const bool utf8 = taken && (txt_equals_ignore_case(nl_langinfo(CODESET), "UTF-8") ||
                              txt_equals_ignore_case(nl_langinfo(CODESET), "utf8"));
  std::setlocale(LC_ALL, "C");
  return utf8;
}
}  // namespace

Utf8Locale use_utf8_locale_for_sdl(const char* fallback) {
  if (givesUtf8("")) return Utf8Locale::FromEnvironment;
  if (givesUtf8(fallback)) {
    setenv("LC_ALL", fallback, 1);
    return Utf8Locale::SetCUtf8;
  }
  boxTextInAscii = true;
  return Utf8Locale::AsciiText;
}

Utf8Locale sys_use_utf8_locale_for_sdl() { return use_utf8_locale_for_sdl("C.UTF-8"); }

bool sys_box_text_in_ascii() { return boxTextInAscii; }
