#pragma once
// Text and number conversions shared by the whole game.
//
// The game's text type is UTF-8 in std::string. Where a file stores "one byte
// per character" the text is converted to or from Latin-1 at that boundary
// only (txt_to_latin1 / txt_from_latin1). All conversions are independent of
// the process locale and free of undefined behaviour for any input.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Text to integer: skips leading space, tab, LF, VT, FF and CR; takes an
// optional "+" or "-"; then "%" and binary digits, "$" and hexadecimal digits
// (either case), or decimal digits; stops at the first other character.
// No digits gives 0. Overflow wraps around modulo 2^32.
// "$A" -> 10, "  8" -> 8, "null" -> 0, "-%101" -> -5.
int32_t txt_to_int(std::string_view text);
// The same rules for 64-bit integers; overflow wraps around modulo 2^64.
int64_t txt_to_int64(std::string_view text);

// Integer to plain decimal text, "-" for negatives.
std::string txt_from_int(int32_t value);
std::string txt_from_int64(int64_t value);

// Text to real, as level and save files hold them: skips leading white space;
// optional sign; digits with an optional "." and fraction (".5" and "5." are
// accepted); an optional exponent "e"/"E" with optional sign and digits (an
// "e" without digits ends the number before it). Stops at the first other
// character; no number gives 0.0. Never hexadecimal, "inf" or "nan".
double txt_to_double(std::string_view text);

// Single-precision real as printf "%#.9g" in the C locale (0.7f -> "0.699999988").
std::string txt_from_float(float value);
// Double as printf "%#.17lg" in the C locale (0.1 -> "0.10000000000000001").
std::string txt_from_double(double value);

// Real to integer, truncated toward zero. NaN and values outside the int32
// range give INT32_MIN (what the processor's conversion gives), never UB.
int32_t trunc_to_int(double value);

// Splits at every occurrence of sep: n separators give n + 1 pieces, empty
// pieces are kept, an empty text gives one empty piece. An empty sep gives
// the whole text as one piece.
std::vector<std::string> txt_split(std::string_view text, std::string_view sep);

// ASCII-only lower-casing and case-insensitive comparison (other bytes unchanged).
std::string txt_lower_ascii(std::string_view text);
bool txt_equals_ignore_case(std::string_view a, std::string_view b);

// Every occurrence of `from` replaced by `to` (an empty `from` changes nothing).
std::string txt_replace(std::string_view text, std::string_view from, std::string_view to);

// UTF-8 <-> Latin-1 at "one byte per character" boundaries. Code points above
// U+00FF keep their low byte; malformed UTF-8 bytes are taken as Latin-1.
std::string txt_to_latin1(std::string_view utf8);
std::string txt_from_latin1(std::string_view bytes);

// UTF-8 for a display that shows ASCII alone: Ä/ä as Ae/ae, Ö/ö as Oe/oe,
// Ü/ü as Ue/ue, ß as ss, any other code point outside ASCII as '?' and so
// each byte of malformed UTF-8 ("Jörg" -> "Joerg", "Café" -> "Caf?").
std::string txt_to_ascii(std::string_view utf8);

// Decodes UTF-8 into code points; a malformed sequence gives U+FFFD per byte.
std::vector<char32_t> txt_code_points(std::string_view utf8);
// Appends one code point as UTF-8 (surrogates and values above U+10FFFF become U+FFFD).
void txt_append_code_point(std::string& out, char32_t cp);
// Number of code points in a UTF-8 text (what the game calls its length).
int32_t txt_length(std::string_view utf8);
