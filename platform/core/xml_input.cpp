#include "platform/core/xml_input.h"

#include <algorithm>

#include <libxml/encoding.h>
#include <libxml/tree.h>

#include "platform/core/xml_declaration.h"
#include "platform/text.h"

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

bool utf8Name(std::string_view name) {
  return txt_equals_ignore_case(name, "UTF-8") || txt_equals_ignore_case(name, "UTF8");
}
bool utf16Name(std::string_view name) {
  return txt_equals_ignore_case(name, "UTF-16") || txt_equals_ignore_case(name, "UTF16");
}

// The handler the parser takes for an encoding's name, closed at the end.
class Handler {
public:
  explicit Handler(xmlCharEncodingHandlerPtr handler) : handler_(handler) {}
  explicit Handler(std::string_view name) : handler_(xmlFindCharEncodingHandler(std::string(name).c_str())) {}
  ~Handler() {
    if (handler_) xmlCharEncCloseFunc(handler_);
  }
  Handler(const Handler&) = delete;
  Handler& operator=(const Handler&) = delete;
  xmlCharEncodingHandlerPtr get() const { return handler_; }

  // `bytes` decoded and appended to `out`. An incomplete character at the
  // end is left out, as the parser leaves it unread, its bytes counted in
  // `left`; false for bytes that are invalid in the encoding.
  bool decode(std::string_view bytes, std::string& out, size_t* left = nullptr) const {
    if (!handler_) return false;
    xmlBufferPtr in = xmlBufferCreateSize(bytes.size() + 1);
    xmlBufferPtr decoded = xmlBufferCreateSize(2 * bytes.size() + 16);
    bool ok = in && decoded && xmlBufferAdd(in, reinterpret_cast<const xmlChar*>(bytes.data()),
                                            static_cast<int>(bytes.size())) == 0;
    while (ok && xmlBufferLength(in) > 0) {
      const int written = xmlCharEncInFunc(handler_, decoded, in);
      if (written < 0) ok = false;
      if (written <= 0) break;
    }
    if (ok) out.append(reinterpret_cast<const char*>(xmlBufferContent(decoded)), xmlBufferLength(decoded));
    if (ok && left) *left = static_cast<size_t>(xmlBufferLength(in));
    if (in) xmlBufferFree(in);
    if (decoded) xmlBufferFree(decoded);
    return ok;
  }

private:
  xmlCharEncodingHandlerPtr handler_;
};

// A name in a declaration that makes the parser look for its handler.
bool switchingName(std::string_view name) { return !name.empty() && !utf8Name(name) && !utf16Name(name); }

// A text in the encoding its first bytes show (UTF-16, UCS-4, EBCDIC),
// converted as the parser converts it: the handler found takes the first
// line, 45 characters of `width` bytes; where the declaration names another
// encoding within it, that one takes the rest, else the handler found reads
// on. UTF-8 and UTF-16 keep the handler found; a name the parser does not
// know is refused, as the parser refuses it. False also for bytes the
// handler found cannot convert before the named one takes over.
bool detected(std::string_view bytes, xmlCharEncoding encoding, size_t width, std::string& storage,
           std::string_view& text) {
  const Handler handler(xmlGetCharEncodingHandler(encoding));
  size_t left = 0;
  const size_t line = std::min(bytes.size(), 45 * width);
  if (!handler.decode(bytes.substr(0, line), storage, &left)) return false;
  const std::string_view rest = bytes.substr(line - left);
  const TxmlDeclaration inLine = xml_declaration(storage);
  const std::string named(inLine.encoding);
  if (switchingName(named) && inLine.encodingEnd < storage.size()) {
    if (!Handler(named).decode(rest, storage)) return false;
  } else {
    if (!handler.decode(rest, storage)) return false;
    const std::string late(xml_declaration(storage).encoding);
    if (switchingName(late) && !Handler(late).get()) return false;
  }
  text = storage;
  return true;
}

// UTF-16 as the parser takes it, by its byte order mark or the first two
// characters "<?"; the mark is left out.
bool utf16(std::string_view bytes, xmlCharEncoding order, std::string& storage, std::string_view& text) {
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) bytes.remove_prefix(2);
  return detected(bytes, order, 2, storage, text);
}

}  // namespace

bool xml_input_utf8(std::string_view bytes, const char* encoding, std::string& storage, std::string_view& text) {
  storage.clear();
  if (encoding && !utf8Name(encoding)) {
    if (!Handler(encoding).decode(bytes, storage)) return false;
    text = storage;
    return true;
  }
  if (encoding) {
    text = bytes.starts_with(kUtf8Bom) ? bytes.substr(kUtf8Bom.size()) : bytes;
    return true;
  }
  const auto starts = [&](std::string_view prefix) { return bytes.starts_with(prefix); };
  using namespace std::string_view_literals;
  // Of the orders of UCS-4 the parser finds, it converts big endian only:
  // it has no handler for the two mixed ones and reads little endian with
  // the big-endian handler.
  if (starts("<\0\0\0"sv) || starts("\0\0<\0"sv) || starts("\0<\0\0"sv)) return false;
  if (starts("\0\0\0<"sv)) return detected(bytes, XML_CHAR_ENCODING_UCS4BE, 4, storage, text);
  if (starts("\x4C\x6F\xA7\x94"sv)) return detected(bytes, XML_CHAR_ENCODING_EBCDIC, 1, storage, text);
  if (starts("<\0?\0"sv) || starts("\xFF\xFE"sv)) return utf16(bytes, XML_CHAR_ENCODING_UTF16LE, storage, text);
  if (starts("\0<\0?"sv) || starts("\xFE\xFF"sv)) return utf16(bytes, XML_CHAR_ENCODING_UTF16BE, storage, text);
  if (starts(kUtf8Bom)) bytes.remove_prefix(kUtf8Bom.size());
  text = bytes;
  // Text that starts in ASCII: the parser reads on in the encoding the
  // declaration names from the quote that closes its name.
  const TxmlDeclaration declaration = xml_declaration(bytes);
  if (!declaration.present || declaration.encoding.empty() || utf8Name(declaration.encoding)) return true;
  if (utf16Name(declaration.encoding)) return false;  // the parser refuses UTF-16 named in ASCII
  const Handler handler(declaration.encoding);
  storage.assign(bytes.substr(0, declaration.encodingEnd));
  if (!handler.decode(bytes.substr(declaration.encodingEnd), storage)) return false;
  text = storage;
  return true;
}
