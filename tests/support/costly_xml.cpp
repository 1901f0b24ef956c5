/*
 * Builds XML texts that make a parser work far beyond their size. Two builders write DOCTYPE-heavy
 * levels directly. formParts turns a CostlyForm and a count into root attributes, a DOCTYPE and
 * content, and document joins those parts under a root, for levels by costly_level and for saves
 * by costly_save. utf16_of and converted_to, through iconv, re-encode text, and in_encoding first
 * names the encoding in the XML declaration.
 */
#include "support/costly_xml.h"

#include <iconv.h>

#include <stdexcept>

std::string attribute_defaults_level(int defaults, int elements) {
  std::string bytes = "<?xml version=\"1.0\"?>\n<!DOCTYPE Level [\n";
  // Each default gets its own numbered attribute: with defaults 2, H gets a0 and a1, both CDATA
  // "".
  for (int i = 0; i < defaults; ++i) bytes += "<!ATTLIST H a" + std::to_string(i) + " CDATA \"\">\n";
  bytes += "]>\n<Level>";
  for (int i = 0; i < elements; ++i) bytes += "<H/>";
  bytes += "</Level>\n";
  return bytes;
}

std::string id_declarations_level(int ids, bool inOneList) {
  std::string bytes = "<?xml version=\"1.0\"?>\n<!DOCTYPE Level [\n";
  // In one list, every attribute follows a newline inside a single ATTLIST. Otherwise each
  // attribute is a closed ATTLIST of its own.
  if (inOneList) bytes += "<!ATTLIST H";
  for (int i = 0; i < ids; ++i) {
    const std::string attribute = " a" + std::to_string(i) + " ID #IMPLIED";
    bytes += inOneList ? "\n " + attribute : "<!ATTLIST H" + attribute + ">\n";
  }
  if (inOneList) bytes += ">\n";
  bytes += "]>\n<Level/>\n";
  return bytes;
}

namespace {

// What the form puts on the root's start tag, in a DOCTYPE and in the root.
struct FormParts {
  std::string rootAttributes;
  std::string doctype;
  std::string content;
};

FormParts formParts(CostlyForm form, int count) {
  FormParts parts;
  const auto values = [count](const char* prefix) {
    std::string list;
    // This joins the numbered values with bars: count 3 with prefix v gives v0|v1|v2.
    for (int i = 0; i < count; ++i) list += (i ? "|" : "") + std::string(prefix) + std::to_string(i);
    return list;
  };
  switch (form) {
    case CostlyForm::Attributes:
      for (int i = 0; i < count; ++i) parts.rootAttributes += " a" + std::to_string(i) + "=\"\"";
      break;
    case CostlyForm::NamespaceAttributes:
      for (int i = 0; i < count; ++i) parts.rootAttributes += " xmlns:p" + std::to_string(i) + "=\"u\"";
      break;
    case CostlyForm::Enumeration:
      parts.doctype = "<!ATTLIST H a (" + values("v") + ") #IMPLIED>";
      break;
    case CostlyForm::NotationEnumeration:
      parts.doctype = "<!ATTLIST H a NOTATION (" + values("n") + ") #IMPLIED>";
      break;
    case CostlyForm::NestedNamespaces: {
      std::string closing;
      // Each N declares up to four prefixes, so count 10 gives three nested N elements (4, 4 and
      // 2), with H innermost. A count of 0 gives a lone H.
      for (int declared = 0; declared < count;) {
        parts.content += "<N";
        for (int k = 0; k < 4 && declared < count; ++k, ++declared) {
          parts.content += " xmlns:p" + std::to_string(declared) + "=\"u\"";
        }
        parts.content += ">";
        closing += "</N>";
      }
      parts.content += "<H/>" + closing;
      break;
    }
    case CostlyForm::DistinctNames:
      for (int i = 0; i < count; ++i) parts.content += "<e" + std::to_string(i) + "/>";
      break;
    case CostlyForm::DistinctTexts: {
      static constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
      for (int i = 0; i < count; ++i) {
        parts.content += "<H>";
        // These are three base-62 digits, least significant first: i = 63 gives b, b, a, so "bba".
        // The texts are distinct only below 62³ = 238328.
        for (int k = 0, rest = i; k < 3; ++k, rest /= static_cast<int>(kLetters.size())) {
          parts.content += kLetters[static_cast<size_t>(rest) % kLetters.size()];
        }
        parts.content += "</H>";
      }
      break;
    }
  }
  return parts;
}

std::string document(const std::string& root, const FormParts& parts, const std::string& inside) {
  std::string bytes = "<?xml version=\"1.0\"?>\n";
  // A DOCTYPE is written only when the form brings declarations, and it names the same root as the
  // element.
  if (!parts.doctype.empty()) bytes += "<!DOCTYPE " + root + " [\n" + parts.doctype + "\n]>\n";
  // The padding or object goes before the form's content.
  return bytes + "<" + root + parts.rootAttributes + ">" + inside + parts.content + "</" + root + ">\n";
}

}  // namespace

std::string costly_level(CostlyForm form, int count, int padding) {
  std::string inside;
  for (int i = 0; i < padding; ++i) inside += "<H/>";
  return document("Level", formParts(form, count), inside);
}

std::string costly_save(CostlyForm form, int count) {
  FormParts parts = formParts(form, count);
  // The form's attributes move onto the String object, and the root carries only ver="5".
  const std::string object = "<String" + parts.rootAttributes + ">s</String>";
  parts.rootAttributes = " ver=\"5\"";
  return document("bmo", parts, object);
}

std::string utf16_of(const std::string& ascii, bool bigEndian) {
  std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  // A zero byte is added to each character, which is only correct for ASCII input.
  for (char c : ascii) bytes += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
  return bytes;
}

std::string converted_to(const std::string& utf8, const char* encoding) {
  iconv_t convert = iconv_open(encoding, "UTF-8");
  if (convert == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error(std::string("no conversion to ") + encoding);
  // This leaves room for four output bytes per input byte plus 16. If a conversion needs more,
  // iconv fails with E2BIG and the function throws "not in".
  std::string out(4 * utf8.size() + 16, '\0');
  // POSIX iconv takes a non-const input pointer, but it only reads the input bytes.
  char* in = const_cast<char*>(utf8.data());
  size_t inLeft = utf8.size();
  char* next = out.data();
  size_t outLeft = out.size();
  const size_t done = iconv(convert, &in, &inLeft, &next, &outLeft);
  iconv_close(convert);
  // Leftover input counts as failure, just like an error return.
  if (done == static_cast<size_t>(-1) || inLeft > 0) throw std::runtime_error(std::string("not in ") + encoding);
  // The unused tail of the buffer is trimmed.
  out.resize(out.size() - outLeft);
  return out;
}

std::string in_encoding(const std::string& ascii, const char* encoding, bool declared) {
  std::string text = ascii;
  // The text must contain "?>". Otherwise find gives npos and insert throws std::out_of_range.
  if (declared) text.insert(text.find("?>"), std::string(" encoding=\"") + encoding + "\"");
  return converted_to(text, encoding);
}
