/*
 * Converts between text and numbers, and between UTF-8, Latin-1 and ASCII, without regard to the
 * process locale. Parsing is lenient: it skips leading white space, reads as far as the text
 * allows, and gives zero where there are no digits; integers wrap modulo 2^64, and doubles out of
 * range become infinity or zero. Floats are formatted with 9 significant digits and doubles with
 * 17, enough to read back the same value. The UTF-8 decoder gives U+FFFD for each malformed byte,
 * and the Latin-1 and ASCII conversions build on it.
 */
#include "platform/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

int digitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  // 99 is above any base in use, so the digit loop of txt_to_int64 stops at any non-digit.
  return 99;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// printf with a '#' flag and a precision, in the C locale whatever the process
// locale is: the digits come from to_chars, the padding is done here.
std::string formatSignificant(double value, int precision) {
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  char buf[64];
  // Scientific form first: it tells the decimal exponent of the rounded value.
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, precision - 1);
  std::string sci(buf, res.ptr);
  const auto ePos = sci.find('e');
  const int exponent = std::stoi(sci.substr(ePos + 1));
  // The same switch point as %g. 0.0001234 has exponent -4 and stays fixed as 0.000123400000,
  // while 1e9 at precision 9 has exponent 9 and becomes 1.00000000e+09.
  if (exponent < -4 || exponent >= precision) {
    // "%#g" keeps the mantissa's trailing zeros and the point; exponent has 2+ digits.
    std::string mantissa = sci.substr(0, ePos);
    if (mantissa.find('.') == std::string::npos) mantissa += '.';
    const int absExp = exponent < 0 ? -exponent : exponent;
    std::string expDigits = std::to_string(absExp);
    if (expDigits.size() < 2) expDigits = "0" + expDigits;
    return mantissa + (exponent < 0 ? "e-" : "e+") + expDigits;
  }
  res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, precision - 1 - exponent);
  std::string fixed(buf, res.ptr);
  if (fixed.find('.') == std::string::npos) fixed += '.';
  return fixed;
}

// For a plain decimal number out of the double range: the power of ten of
// its first non-zero digit plus one (so <= 0 means below 1, i.e. tiny).
int64_t decimalMagnitude(std::string_view span) {
  const size_t e = span.find_first_of("eE");
  const std::string_view mantissa = span.substr(0, e);
  int64_t exponent = 0;
  if (e != std::string_view::npos) {
    size_t i = e + 1;
    const bool negative = i < span.size() && span[i] == '-';
    if (i < span.size() && (span[i] == '+' || span[i] == '-')) ++i;
    // The exponent is capped at 10^9 so that a huge one cannot overflow int64. The capped value
    // still decides between tiny and huge.
    for (; i < span.size(); ++i) exponent = std::min<int64_t>(exponent * 10 + (span[i] - '0'), 1000000000);
    if (negative) exponent = -exponent;
  }
  const size_t point = std::min(mantissa.find('.'), mantissa.size());
  const size_t firstDigit = mantissa.find_first_of("123456789");
  if (firstDigit == std::string_view::npos) return 0;
  // 0.005e310 has its point at 1 and its first digit at 4, so place = -(4 - 1 - 1) = -2, and
  // adding 310 gives 308, the digit count of 5e307. 123.4e-400 gives 3 - 400 = -397, which counts
  // as tiny.
  const int64_t place = firstDigit < point ? static_cast<int64_t>(point - firstDigit)
                                           : -static_cast<int64_t>(firstDigit - point - 1);
  return place + exponent;
}

}  // namespace

int64_t txt_to_int64(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && isSpace(text[i])) ++i;
  bool negative = false;
  // Only one sign is read. A sign after the prefix, as in "$-1", stops the digits at once and
  // gives 0.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  uint64_t base = 10;
  // '%' reads binary and '$' reads hexadecimal: "-$1F" gives -31, and "%102" stops at '2' and
  // gives 2.
  if (i < text.size() && text[i] == '%') {
    base = 2;
    ++i;
  } else if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  }
  uint64_t acc = 0;  // unsigned: wraps modulo 2^64 without undefined behaviour
  for (; i < text.size(); ++i) {
    const int d = digitValue(text[i]);
    if (d >= static_cast<int>(base)) break;
    acc = acc * base + static_cast<uint64_t>(d);
  }
  // Negating in unsigned arithmetic makes "-9223372036854775808" come out as the int64 minimum.
  if (negative) acc = 0u - acc;
  return static_cast<int64_t>(acc);
}

// The low 32 bits of the 64-bit reading are the reading modulo 2^32.
int32_t txt_to_int(std::string_view text) {
  // "4294967297" reads as 2^32 + 1 and gives 1. "-1" gives -1.
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(txt_to_int64(text))));
}

std::string txt_from_int(int32_t value) { return std::to_string(value); }

std::string txt_from_int64(int64_t value) { return std::to_string(value); }

double txt_to_double(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && isSpace(text[i])) ++i;
  const size_t start = i;
  // The sign is skipped here and applied at the end, because from_chars takes no leading '+'. "-0"
  // gives negative zero.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  const size_t mantissaStart = i;
  size_t digits = 0;
  while (i < text.size() && isDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && isDigit(text[i])) ++i, ++digits;
  }
  // No digits on either side of the point, as in "." or "e5", gives 0.
  if (digits == 0) return 0.0;
  size_t end = i;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    // An 'e' without digits after it is not part of the number, so "1e" and "1e+" both read as 1.
    if (j < text.size() && isDigit(text[j])) {
      while (j < text.size() && isDigit(text[j])) ++j;
      end = j;
    }
  }
  // The span is known to be plain decimal; from_chars reads it in the C
  // locale. Out of range gives infinity (overflow) or zero (underflow).
  const bool negative = text[start] == '-';
  const char* first = text.data() + mantissaStart;
  const char* last = text.data() + end;
  double value = 0.0;
  const auto res = std::from_chars(first, last, value, std::chars_format::general);
  // from_chars leaves value untouched when the result is out of range, so the result is chosen
  // here from the decimal size.
  if (res.ec == std::errc::result_out_of_range)
    value = decimalMagnitude(std::string_view(first, static_cast<size_t>(last - first))) <= 0
                ? 0.0
                : std::numeric_limits<double>::infinity();
  return negative ? -value : value;
}

std::string txt_from_float(float value) { return formatSignificant(static_cast<double>(value), 9); }

std::string txt_from_double(double value) { return formatSignificant(value, 17); }

int32_t trunc_to_int(double value) {
  // NaN fails both comparisons. Any value that truncates outside the int32 range gives INT32_MIN,
  // while -2147483648.9 still truncates to -2147483648.
  if (!(value > -2147483649.0 && value < 2147483648.0)) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

std::vector<std::string> txt_split(std::string_view text, std::string_view sep) {
  std::vector<std::string> pieces;
  if (sep.empty()) {
    pieces.emplace_back(text);
    return pieces;
  }
  // There is always one more piece than separators found: "a,,b" gives a, an empty piece and b,
  // and empty text gives one empty piece.
  size_t from = 0;
  while (true) {
    const size_t at = text.find(sep, from);
    if (at == std::string_view::npos) break;
    pieces.emplace_back(text.substr(from, at - from));
    from = at + sep.size();
  }
  pieces.emplace_back(text.substr(from));
  return pieces;
}

std::string txt_lower_ascii(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

bool txt_equals_ignore_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

std::string txt_replace(std::string_view text, std::string_view from, std::string_view to) {
  if (from.empty()) return std::string(text);
  std::string out;
  size_t pos = 0;
  while (true) {
    // Matches are taken left to right without overlap, so replacing "aa" in "aaa" with "b" gives
    // "ba".
    const size_t at = text.find(from, pos);
    if (at == std::string_view::npos) break;
    out.append(text.substr(pos, at - pos));
    out.append(to);
    pos = at + from.size();
  }
  out.append(text.substr(pos));
  return out;
}

std::vector<char32_t> txt_code_points(std::string_view utf8) {
  std::vector<char32_t> out;
  out.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    const auto b0 = static_cast<unsigned char>(utf8[i]);
    int len = 0;
    char32_t cp = 0;
    if (b0 < 0x80) { len = 1; cp = b0; }
    else if ((b0 & 0xE0) == 0xC0) { len = 2; cp = b0 & 0x1F; }
    else if ((b0 & 0xF0) == 0xE0) { len = 3; cp = b0 & 0x0F; }
    else if ((b0 & 0xF8) == 0xF0) { len = 4; cp = b0 & 0x07; }
    // A lead byte from 0x80 to 0xBF, or 0xF8 and above, leaves len at 0. A sequence cut off by the
    // end of the text fails here too.
    bool ok = len > 0 && i + static_cast<size_t>(len) <= utf8.size();
    for (int k = 1; ok && k < len; ++k) {
      const auto b = static_cast<unsigned char>(utf8[i + static_cast<size_t>(k)]);
      if ((b & 0xC0) != 0x80) ok = false;
      else cp = (cp << 6) | (b & 0x3F);
    }
    static constexpr char32_t kMinForLength[5] = {0, 0, 0x80, 0x800, 0x10000};
    // Overlong forms, surrogates and values past U+10FFFF are refused. C0 80 decodes to 0, which
    // is below the two-byte minimum, so it gives U+FFFD, and then the lone 0x80 gives another.
    if (ok && (cp < kMinForLength[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
    if (!ok) {
      out.push_back(0xFFFD);
      // Only the lead byte is consumed, so the bytes after it are decoded afresh.
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<size_t>(len);
  }
  return out;
}

void txt_append_code_point(std::string& out, char32_t cp) {
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

std::string txt_to_latin1(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    const auto b0 = static_cast<unsigned char>(utf8[i]);
    // A well-formed multi-byte sequence gives its code point's low byte; any
    // other byte is already one Latin-1 character.
    const auto cps = txt_code_points(utf8.substr(i, b0 >= 0xF0 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC0 ? 2 : 1));
    // C3 A9 decodes to U+00E9 and gives the byte E9. A lone E9, from text already in Latin-1,
    // fails to decode and is kept as it is.
    const bool wellFormed = b0 >= 0x80 && cps.size() == 1 && cps[0] != 0xFFFD;
    if (wellFormed) {
      out.push_back(static_cast<char>(cps[0] & 0xFF));
      i += b0 >= 0xF0 ? 4 : b0 >= 0xE0 ? 3 : 2;
    } else {
      out.push_back(static_cast<char>(b0));
      ++i;
    }
  }
  return out;
}

std::string txt_from_latin1(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  // Each byte becomes the code point of the same value, so bytes from 0x80 up take two UTF-8
  // bytes: E9 becomes C3 A9.
  for (char c : bytes) txt_append_code_point(out, static_cast<unsigned char>(c));
  return out;
}

int32_t txt_length(std::string_view utf8) { return static_cast<int32_t>(txt_code_points(utf8).size()); }

std::string txt_to_ascii(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (const char32_t cp : txt_code_points(utf8)) {
    // German umlauts and sharp s become two letters. Any other non-ASCII character, and each
    // malformed byte, becomes '?'.
    switch (cp) {
      case U'Ä': out += "Ae"; break;
      case U'ä': out += "ae"; break;
      case U'Ö': out += "Oe"; break;
      case U'ö': out += "oe"; break;
      case U'Ü': out += "Ue"; break;
      case U'ü': out += "ue"; break;
      case U'ß': out += "ss"; break;
      default: out.push_back(cp < 0x80 ? static_cast<char>(cp) : '?');
    }
  }
  return out;
}
