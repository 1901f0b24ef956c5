#pragma once
// sys_use_utf8_locale_for_sdl with the UTF-8 locale it falls back on named:
// tests name one that is not installed.

#include "platform/utf8_locale.h"

Utf8Locale use_utf8_locale_for_sdl(const char* fallback);
