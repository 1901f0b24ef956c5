// Fonts: FreeType faces read whole from a stream, the stub font, glyph
// caches, and text drawing and measuring.

#include "platform/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>

#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/log.h"
#include "platform/media/damaged_reads_note.h"
#include "platform/media/draw_log.h"
#include "platform/media/geometry.h"
#include "platform/media/media_backend.h"
#include "platform/media/preload.h"
#include "platform/media/replay.h"
#include "platform/media/texture_draw.h"
#include "platform/stream.h"
#include "platform/text.h"

namespace {

// A font file larger than this is not read.
constexpr size_t kMaxFontBytes = 64u << 20;
constexpr int kStyleSmooth = 4;
constexpr int kMaxFontSize = 512;
// Sound: a damaged font can hold outlines thousands of times the font size,
// whose pictures take gigabytes. A glyph wider or taller than this many
// times the size (or than kMinGlyphBound) draws nothing.
constexpr int kGlyphBoundFactor = 8;
constexpr int kMinGlyphBound = 64;
// Sound: the glyph cache of one font is emptied when it would hold more
// pixels than this (every glyph of a large font at a large size).
constexpr size_t kMaxCachedPixels = 16u << 20;

struct Glyph {
  int32_t advance = 0;
  int32_t left = 0;  // from the pen to the picture's left edge
  int32_t top = 0;   // from the baseline up to the picture's top edge
  Image picture;     // nullptr: nothing to draw
};

// Coverage values as alpha of white pixels.
Image glyphPicture(const std::string& name, int32_t w, int32_t h, std::vector<uint32_t> pixels, bool smooth) {
  if (w <= 0 || h <= 0) return nullptr;
  std::vector<std::vector<uint32_t>> frames;
  frames.push_back(std::move(pixels));
  return std::make_shared<TImage>(name, w, h, std::move(frames), smooth, 0.0f, 0.0f);
}

// Addresses already logged as not loaded.
std::set<std::string>& loggedMissing() {
  static std::set<std::string> logged;
  return logged;
}

void logMissingOnce(const std::string& address) {
  if (loggedMissing().insert(address).second) io_print("font not loaded: " + address);
}

// How reading a font file ended: missing when no stream opened at the
// address; unusable when the file is there but gives no bytes a font can be
// made of (a read error on opening or while read, nothing in it, more than
// kMaxFontBytes).
enum class FileRead { whole, missing, unusable };

FileRead readWhole(const std::string& address, std::string& bytes) {
  bool opened = false;
  try {
    Stream stream = io_read_stream(address);
    if (!stream) return FileRead::missing;
    opened = true;
    char chunk[64 * 1024];
    for (;;) {
      const int32_t got = stream->Read(chunk, sizeof chunk);
      if (got < 0 || got > static_cast<int32_t>(sizeof chunk)) return FileRead::unusable;
      if (got == 0) break;
      if (bytes.size() + static_cast<size_t>(got) > kMaxFontBytes) return FileRead::unusable;
      bytes.append(chunk, static_cast<size_t>(got));
    }
    stream->Close();
    return bytes.empty() ? FileRead::unusable : FileRead::whole;
  } catch (const TStreamReadException&) {
    return FileRead::unusable;
  } catch (const std::exception&) {
    return opened ? FileRead::unusable : FileRead::missing;
  }
}

// Font files read by a preload, by game folder and address: filled on the
// preload thread, taken by the first load after media_preload_wait.
std::map<std::string, std::shared_ptr<const std::string>>& preloadedFonts() {
  static std::map<std::string, std::shared_ptr<const std::string>> fonts;
  return fonts;
}

std::string fontKey(const std::string& address) { return io_game_folder() + '\n' + address; }

// The bytes of font files while a font of them lives, by game folder and
// address.
std::map<std::string, std::weak_ptr<const std::string>>& sharedFonts() {
  static std::map<std::string, std::weak_ptr<const std::string>> shared;
  return shared;
}

// The bytes of a font file, shared by the fonts loaded from the same address
// of the same game folder while one of them lives: the menu's two sizes and
// the game's font read and inflate the file once. nullptr, with `read` saying
// why, when the file does not read.
std::shared_ptr<const std::string> fontBytes(const std::string& address, FileRead& read) {
  const std::string key = fontKey(address);
  std::weak_ptr<const std::string>& slot = sharedFonts()[key];
  std::shared_ptr<const std::string> kept = slot.lock();
  const auto preloaded = preloadedFonts().find(key);
  if (preloaded != preloadedFonts().end()) {
    if (!kept) slot = kept = preloaded->second;
    preloadedFonts().erase(preloaded);
  }
  if (kept) return kept;
  auto bytes = std::make_shared<std::string>();
  read = readWhole(address, *bytes);
  if (read != FileRead::whole) return nullptr;
  slot = bytes;
  return bytes;
}

Font gCurrent;

}  // namespace

class TImageFont {
public:
  TImageFont(std::string address, int size, bool smooth) : address_(std::move(address)), size_(size), smooth_(smooth) {}
  virtual ~TImageFont() = default;

  std::string Name() const { return address_ + "@" + txt_from_int(size_); }
  int Size() const { return size_; }
  int Ascender() const { return ascender_; }

  // Valid until the next GlyphOf call of this font.
  const Glyph& GlyphOf(char32_t cp) {
    auto it = glyphs_.find(cp);
    if (it != glyphs_.end()) return it->second;
    Glyph glyph = Render(cp);
    const size_t pixels = glyph.picture ? static_cast<size_t>(glyph.picture->Width()) * glyph.picture->Height() : 0;
    if (cachedPixels_ + pixels > kMaxCachedPixels) {
      glyphs_.clear();
      cachedPixels_ = 0;
    }
    cachedPixels_ += pixels;
    return glyphs_.emplace(cp, std::move(glyph)).first->second;
  }

  // The largest glyph picture side this font draws.
  int32_t GlyphBound() const { return std::max(kGlyphBoundFactor * size_, kMinGlyphBound); }

protected:
  virtual Glyph Render(char32_t cp) = 0;
  std::string address_;
  int size_;
  bool smooth_;
  int ascender_ = 0;

private:
  std::unordered_map<char32_t, Glyph> glyphs_;
  size_t cachedPixels_ = 0;
};

namespace {

class FreeTypeFont : public TImageFont {
public:
  FreeTypeFont(std::string address, int size, bool smooth, std::shared_ptr<const std::string> bytes)
      : TImageFont(std::move(address), size, smooth), bytes_(std::move(bytes)) {}
  ~FreeTypeFont() override {
    if (face_) FT_Done_Face(face_);
    if (library_) FT_Done_FreeType(library_);
  }

  // False when FreeType does not start (no memory), which says nothing of
  // the file.
  bool Start() { return FT_Init_FreeType(&library_) == 0; }
  // After Start: false when FreeType refuses the bytes as a face, or the
  // face at this size.
  bool Open() {
    if (FT_New_Memory_Face(library_, reinterpret_cast<const FT_Byte*>(bytes_->data()),
                           static_cast<FT_Long>(bytes_->size()), 0, &face_) != 0) {
      face_ = nullptr;
      return false;
    }
    if (FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(size_)) != 0) return false;
    ascender_ = static_cast<int>((face_->size->metrics.ascender + 32) >> 6);
    return true;
  }

protected:
  Glyph Render(char32_t cp) override {
    Glyph g;
    const FT_UInt index = FT_Get_Char_Index(face_, cp);
    if (index == 0 || FT_Load_Glyph(face_, index, FT_LOAD_DEFAULT) != 0) return g;
    const FT_GlyphSlot slot = face_->glyph;
    g.advance = static_cast<int32_t>((slot->advance.x + 32) >> 6);
    // The outline's extent is known before it is rendered.
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
      FT_BBox box;
      FT_Outline_Get_CBox(&slot->outline, &box);
      if (TooLarge((box.xMax - box.xMin) >> 6, (box.yMax - box.yMin) >> 6, cp)) return g;
    }
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return g;
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    const FT_Bitmap& bm = slot->bitmap;
    if (TooLarge(bm.width, bm.rows, cp)) {
      g.left = g.top = 0;
      return g;
    }
    const auto w = static_cast<int32_t>(bm.width), h = static_cast<int32_t>(bm.rows);
    if (w <= 0 || h <= 0 || !bm.buffer) return g;
    if (bm.pixel_mode != FT_PIXEL_MODE_GRAY && bm.pixel_mode != FT_PIXEL_MODE_MONO) return g;
    std::vector<uint32_t> pixels(static_cast<size_t>(w) * h);
    for (int32_t y = 0; y < h; ++y) {
      const unsigned char* row = bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch;
      for (int32_t x = 0; x < w; ++x) {
        uint32_t coverage = 0;
        if (bm.pixel_mode == FT_PIXEL_MODE_GRAY) {
          coverage = bm.num_grays > 1 ? row[x] * 255u / (bm.num_grays - 1u) : row[x];
          if (coverage > 255) coverage = 255;
        } else {
          coverage = (row[x / 8] >> (7 - x % 8)) & 1 ? 255u : 0u;
        }
        pixels[static_cast<size_t>(y) * w + x] = coverage << 24 | 0x00FFFFFFu;
      }
    }
    g.picture = glyphPicture(Name(), w, h, std::move(pixels), smooth_);
    return g;
  }

private:
  // Logs the first glyph of this font that is too large to draw.
  bool TooLarge(long w, long h, char32_t cp) {
    if (w <= GlyphBound() && h <= GlyphBound()) return false;
    if (!loggedTooLarge_)
      io_print("font glyph too large, drawn as nothing: " + Name() + " code point " +
               txt_from_int(static_cast<int32_t>(cp)));
    loggedTooLarge_ = true;
    return true;
  }

  bool loggedTooLarge_ = false;
  std::shared_ptr<const std::string> bytes_;  // the face reads from these bytes for its whole life
  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
};

class StubFont : public TImageFont {
public:
  explicit StubFont(int size) : TImageFont("stub", size, false) {
    ascender_ = static_cast<int>(std::lround(size * 0.75));
  }

protected:
  Glyph Render(char32_t cp) override {
    Glyph g;
    if (cp < 32) return g;
    g.advance = cp == 32 ? size_ / 4 : size_ / 2 + static_cast<int32_t>(cp % 3);
    if (cp == 32) return g;
    const int32_t w = g.advance - 1;
    const int32_t h = ascender_ - size_ / 4;
    g.left = 0;
    g.top = h;
    if (w > 0 && h > 0)
      g.picture = glyphPicture(Name(), w, h, std::vector<uint32_t>(static_cast<size_t>(w) * h, 0xFFFFFFFFu), false);
    return g;
  }
};

}  // namespace

void gfx_preload_font(const std::string& address) {
  const std::string key = fontKey(address);
  media_preload([address, key] {
    auto bytes = std::make_shared<std::string>();
    // A file that does not read is read again by the load, which logs it.
    if (readWhole(address, *bytes) == FileRead::whole) preloadedFonts()[key] = std::move(bytes);
  });
}

void font_forget_loads() {
  loggedMissing().clear();
  sharedFonts().clear();
  preloadedFonts().clear();
}

Font gfx_load_image_font(const std::string& address, int size, int style) {
  media_preload_wait();
  FileRead read = FileRead::missing;
  std::shared_ptr<const std::string> bytes = size < 1 || size > kMaxFontSize ? nullptr : fontBytes(address, read);
  if (!bytes) {
    logMissingOnce(address);
    if (read == FileRead::unusable) media_note_damaged_read(address);
    return nullptr;
  }
  auto font = std::make_shared<FreeTypeFont>(address, size, (style & kStyleSmooth) != 0, std::move(bytes));
  if (!font->Start()) {
    logMissingOnce(address);
    return nullptr;
  }
  if (!font->Open()) {
    logMissingOnce(address);
    media_note_damaged_read(address);
    return nullptr;
  }
  return font;
}

Font gfx_stub_font(int size) {
  if (size < 1 || size > kMaxFontSize) return nullptr;
  return std::make_shared<StubFont>(size);
}

void gfx_set_image_font(const Font& font) { gCurrent = font; }
const Font& gfx_image_font() { return gCurrent; }

int gfx_text_width(const std::string& text) {
  if (!gCurrent) return 0;
  int width = 0;
  for (char32_t cp : txt_code_points(text)) width += gCurrent->GlyphOf(cp).advance;
  return width;
}

void gfx_draw_text(const std::string& text, float x, float y) {
  DrawCall call = draw_log_call(DrawKind::Text, x, y);
  call.text = text;
  const Font font = gCurrent;
  if (font) {
    call.font = font->Name();
    call.w = static_cast<float>(gfx_text_width(text));
    call.h = static_cast<float>(font->Size());
  }
  int32_t penX = 0, baseY = 0;
  call.drawn = font && media_renderer() && media_snap(x, penX) && media_snap(static_cast<double>(y) + font->Ascender(), baseY);
  if (call.drawn) {
    TextureDraw how;
    how.r = call.r;
    how.g = call.g;
    how.b = call.b;
    how.alpha8 = call.alpha8;
    how.blend = call.blend;
    for (char32_t cp : txt_code_points(text)) {
      const Glyph& g = font->GlyphOf(cp);
      if (g.picture) {
        how.x = static_cast<float>(penX + g.left);
        how.y = static_cast<float>(baseY - g.top);
        media_draw_frame(*g.picture, 0, how);
      }
      penX += g.advance;
    }
  }
  draw_log_add(std::move(call));
}

std::vector<GlyphPlace> media_text_glyphs(const std::string& text, float x, float y) {
  std::vector<GlyphPlace> places;
  const Font font = gCurrent;
  int32_t penX = 0, baseY = 0;
  if (!font || !media_snap(x, penX) || !media_snap(static_cast<double>(y) + font->Ascender(), baseY)) return places;
  for (char32_t cp : txt_code_points(text)) {
    const Glyph& g = font->GlyphOf(cp);
    if (g.picture) places.push_back({g.picture, penX + g.left, baseY - g.top});
    penX += g.advance;
  }
  return places;
}

std::string gfx_font_name(const Font& font) { return font ? font->Name() : std::string(); }
int gfx_font_size(const Font& font) { return font ? font->Size() : 0; }
int gfx_font_ascender(const Font& font) { return font ? font->Ascender() : 0; }
