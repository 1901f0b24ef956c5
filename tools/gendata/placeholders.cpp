#include "placeholders.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "bitmap_font.h"
#include "minigame_boards.h"
#include "tools/encoders/encoders.h"

namespace {

constexpr int kJpegQuality = 75;
constexpr uint32_t kExitColour = rgba(40, 60, 200);
constexpr uint32_t kLookColour = rgba(200, 170, 20);
constexpr uint32_t kMinigameColour = rgba(200, 40, 40);
constexpr uint32_t kEntryColour = rgba(30, 150, 40);
// Behind the game's black text, and behind its white text.
constexpr uint32_t kPaper = rgba(244, 236, 214);
constexpr uint32_t kNight = rgba(30, 34, 52);
// The name on a dark picture: visible, and quieter than the white text.
constexpr uint32_t kDimLabel = rgba(130, 136, 160);
constexpr int kCornerLabelScale = 2;
constexpr int kCornerLabelMargin = 8;
// The inventory board shows through the bottom bar's window from its row 67
// on; the list of objects to find starts at row 85.
constexpr int kListBoardLabelY = 71;
// The main menu's buttons show from their top edge down to this row.
constexpr int kMenuButtonBandBottom = 70;

// Where the safe's pocket picture is drawn, and its coin compartments (x, y, w, h).
constexpr int kPocketsX = 724;
constexpr int kPocketsY = 121;
constexpr int kCompartments[20][4] = {
    {729, 86, 65, 66},   {808, 85, 63, 63},   {882, 86, 59, 58},   {950, 89, 50, 51},
    {731, 187, 65, 65},  {808, 186, 63, 62},  {882, 188, 59, 58},  {950, 190, 50, 51},
    {731, 285, 66, 66},  {809, 286, 63, 61},  {882, 286, 59, 58},  {950, 288, 50, 51},
    {733, 388, 68, 70},  {810, 392, 63, 63},  {884, 394, 58, 57},  {949, 396, 50, 51},
    {733, 490, 66, 66},  {810, 489, 63, 63},  {884, 493, 57, 58},  {949, 494, 51, 51},
};

std::string base_name(const std::string& name) {
  const size_t slash = name.rfind('/');
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

bool ends_with(const std::string& text, const char* tail) {
  const std::string t(tail);
  return text.size() >= t.size() && text.compare(text.size() - t.size(), t.size(), t) == 0;
}

void labelled_box(Canvas& canvas, int x, int y, int w, int h, uint32_t fill, const std::string& label) {
  canvas.fill_rect(x, y, w, h, fill);
  canvas.frame_rect(x, y, w, h, 1, kInk);
  canvas.text_in_box(x + 2, y + 2, w - 4, h - 4, label, kInk);
}

// The label font has no umlauts: they are spelt out.
std::string spelt_out(const std::string& text) {
  static const std::pair<const char*, const char*> kSpellings[] = {
      {"\u00e4", "ae"}, {"\u00f6", "oe"}, {"\u00fc", "ue"}, {"\u00c4", "Ae"},
      {"\u00d6", "Oe"}, {"\u00dc", "Ue"}, {"\u00df", "ss"},
  };
  std::string out = text;
  for (const auto& [letter, spelling] : kSpellings) {
    for (size_t at; (at = out.find(letter)) != std::string::npos;) {
      out.replace(at, std::string(letter).size(), spelling);
    }
  }
  return out;
}

// A quarter of the colour's brightness: under white text, and still telling the pictures apart.
uint32_t dark_of(uint32_t colour) {
  return rgba((colour >> 16 & 0xff) / 4, (colour >> 8 & 0xff) / 4, (colour & 0xff) / 4);
}

uint32_t grey_of(uint32_t colour) {
  const uint32_t v = ((colour >> 16 & 0xff) + (colour >> 8 & 0xff) + (colour & 0xff)) / 3;
  return rgba(v, v, v);
}

}  // namespace

uint32_t colour_of(const std::string& name) {
  const auto h = static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(name.data()), static_cast<uInt>(name.size())));
  return rgba(110 + (h & 0x7f), 110 + ((h >> 8) & 0x7f), 110 + ((h >> 16) & 0x7f));
}

Canvas paint_picture(const std::string& name, const PictureRow& row) {
  const std::string label = base_name(name);
  const uint32_t fill = row.look == Look::Grey || row.look == Look::GreyAlpha || row.look == Look::GreyJpeg
                            ? grey_of(colour_of(name))
                            : colour_of(name);
  if (row.frames > 0) {
    const int rows = (row.frames + row.columns - 1) / row.columns;
    Canvas canvas(row.width * row.columns, row.height * rows, kTransparent);
    for (int f = 0; f < row.frames; ++f) {
      const int x = (f % row.columns) * row.width;
      const int y = (f / row.columns) * row.height;
      // The frame number large, the file name small under it.
      labelled_box(canvas, x, y, row.width, row.height, colour_of(name + std::to_string(f)), std::to_string(f));
      canvas.text_in_box(x + 2, y + row.height * 3 / 4, row.width - 4, row.height / 4 - 2, label, kInk);
    }
    return canvas;
  }
  const int w = row.width;
  const int h = row.height;
  Canvas canvas(w, h, kTransparent);
  switch (row.look) {
    case Look::ProbeCursor:
      // Black is masked away: only the arrow is the probe.
      canvas.fill_rect(0, 0, w, h, rgba(0, 0, 0));
      for (int y = 0; y < 12; ++y) {
        canvas.fill_rect(0, y, 12 - y, 1, kWhite);
      }
      break;
    case Look::GreyAlpha:
      labelled_box(canvas, 4, 4, w - 8, h - 8, fill, label);
      break;
    case Look::Ring: {
      const float cx = static_cast<float>(w) / 2.0f;
      const float cy = static_cast<float>(h) / 2.0f;
      const std::optional<RingBand> band = ring_band(label);
      const float outer = band ? band->outer : static_cast<float>(std::min(w, h)) / 2.0f;
      const float inner = band ? band->inner : outer * 0.6f;
      canvas.ring(cx, cy, inner, outer, fill);
      canvas.ring(cx, cy, outer - 1.0f, outer, kInk);
      // The name on the band above the centre, so that it turns with the ring.
      const float middle = outer - (outer - inner) / 2.0f;
      const int width = static_cast<int>(1.8f * std::sqrt(outer * outer - middle * middle));
      const int height = std::min(20, static_cast<int>((outer - inner) * 0.6f));
      canvas.text_in_box(static_cast<int>(cx) - width / 2, static_cast<int>(cy - middle) - height / 2, width, height,
                         label, kInk);
      break;
    }
    case Look::Window:
      labelled_box(canvas, 0, 0, w, h, fill, label);
      for (const auto& c : kCompartments) {
        canvas.fill_rect(c[0] - kPocketsX + 4, c[1] - kPocketsY + 4, c[2] - 8, c[3] - 8, kTransparent);
      }
      break;
    case Look::HudBar:
      labelled_box(canvas, 0, 0, w, h, fill, label);
      // The quest object lying at the bar's top edge stays visible.
      canvas.fill_rect(960, 0, w - 960, 40, kTransparent);
      // So does the inventory drawn under the bar: its slots and arrows,
      canvas.fill_rect(180, 88, 710, h - 88, kTransparent);
      // and the tooltip with the item's name, the mouse anywhere in a slot.
      canvas.fill_rect(254, 74, 763, h - 74, kTransparent);
      break;
    case Look::Book:
      canvas.fill_rect(40, 30, w - 80, h - 60, kPaper);
      canvas.frame_rect(40, 30, w - 80, h - 60, 1, kInk);
      canvas.text(40 + kCornerLabelMargin, h - 30 - kCornerLabelMargin - kGlyphHeight * kCornerLabelScale, label,
                  kCornerLabelScale, kInk);
      break;
    case Look::CaptionBar:
      canvas.fill_rect(0, 0, w, h, kNight);
      canvas.text(kCornerLabelMargin, (h - kGlyphHeight) / 2, label, 1, kDimLabel);
      break;
    case Look::TextBox:
      canvas.fill_rect(0, 0, w, h, kPaper);
      canvas.frame_rect(0, 0, w, h, 1, kInk);
      canvas.text(w - kCornerLabelMargin - text_width(label) * kCornerLabelScale,
                  h - kCornerLabelMargin - kGlyphHeight * kCornerLabelScale, label, kCornerLabelScale, kInk);
      break;
    case Look::DarkPanel:
      canvas.fill_rect(0, 0, w, h, kNight);
      canvas.frame_rect(0, 0, w, h, 1, kInk);
      canvas.text(kCornerLabelMargin, kCornerLabelMargin, label, 1, kDimLabel);
      break;
    case Look::DarkStrip:
      canvas.fill_rect(0, 0, w, h, kNight);
      canvas.frame_rect(0, 0, w, h, 1, kInk);
      break;
    case Look::NameButton:
      // As a menu button, its band reaching up to the top edge: the player's
      // name is written from row 6 on.
      canvas.fill_rect(20, 0, w - 40, kMenuButtonBandBottom, dark_of(fill));
      canvas.frame_rect(20, 0, w - 40, kMenuButtonBandBottom, 1, kInk);
      canvas.text(20 + kCornerLabelMargin, kMenuButtonBandBottom - kCornerLabelMargin - kGlyphHeight, label, 1,
                  kDimLabel);
      break;
    case Look::ListBoard:
      canvas.fill_rect(0, 0, w, h, kNight);
      canvas.frame_rect(0, 0, w, h, 1, kInk);
      canvas.text((w - text_width(label)) / 2, kListBoardLabelY, label, 1, kDimLabel);
      break;
    case Look::MenuButton:
      // The main menu's rectangles are taller than the step between them;
      // each later one covers the lower part of the one before, so only the
      // top band of a picture shows.
      labelled_box(canvas, 20, 8, w - 40, std::min(h, kMenuButtonBandBottom) - 8, fill, label);
      break;
    case Look::CheckMark:
      for (int i = 0; i < w / 2; ++i) {
        canvas.fill_rect(w / 6 + i / 2, h / 2 + i / 2 - 2, 4, 4, kInk);
        canvas.fill_rect(w / 6 + w / 4 + i, h * 3 / 4 - i - 2, 4, 4, kInk);
      }
      break;
    case Look::Frame:
      labelled_box(canvas, 0, 0, w, h, fill, label);
      canvas.fill_rect(40, 40, w - 80, h - 80, kTransparent);
      break;
    default:
      labelled_box(canvas, 0, 0, w, h, fill, label);
      for (const BoardMark& m : board_marks(label)) {
        if (m.filled) canvas.fill_rect(m.x, m.y, m.w, m.h, grey_of(fill));
        canvas.frame_rect(m.x, m.y, m.w, m.h, 2, kInk);
      }
  }
  return canvas;
}

namespace {

// Masked loads take pure black as transparent, and the codec's rounding turns
// the darkest ink next to a bright fill into black: no JPEG sample is darker
// than this.
constexpr uint32_t kDarkestSample = 40;

std::vector<uint32_t> above_black(const std::vector<uint32_t>& pixels) {
  std::vector<uint32_t> out(pixels.size());
  for (size_t i = 0; i < pixels.size(); ++i) {
    uint32_t c = pixels[i] & 0xff000000u;
    for (int shift : {16, 8, 0}) c |= std::max((pixels[i] >> shift) & 0xff, kDarkestSample) << shift;
    out[i] = c;
  }
  return out;
}

// Flat placeholder pictures: the fastest level still packs them small.
constexpr int kPngLevel = 1;

}  // namespace

std::string encode_picture(const std::string& name, const Canvas& canvas, Look look) {
  const int w = canvas.width();
  const int h = canvas.height();
  if (ends_with(name, ".bmp")) {
    BmpLayout bmp;
    bmp.width = w;
    bmp.height = h;
    bmp.pixels = canvas.pixels();
    return encode_bmp(bmp);
  }
  if (ends_with(name, ".jpg")) {
    return encode_jpeg(w, h, above_black(canvas.pixels()), kJpegQuality, look == Look::GreyJpeg);
  }
  switch (look) {
    case Look::Grey: return encode_png(w, h, PngFormat::grey, canvas.pixels(), kPngLevel);
    case Look::GreyAlpha: return encode_png(w, h, PngFormat::greyAlpha, canvas.pixels(), kPngLevel);
    case Look::CaptionBar: return encode_png(w, h, PngFormat::rgb, canvas.pixels(), kPngLevel);
    default: return encode_png(w, h, PngFormat::rgba, canvas.pixels(), kPngLevel);
  }
}

Canvas paint_hidden_object(const HiddenObjectRecord& record) {
  const int w = record.width;
  const int h = record.height;
  const uint32_t fill = colour_of(record.name + record.file);
  Canvas canvas(w, h, kTransparent);
  canvas.fill_rect(2, 2, w - 4, h - 4, (fill & 0x00ffffff) | (127u << 24));
  canvas.fill_rect(4, 4, w - 8, h - 8, fill);
  canvas.frame_rect(4, 4, w - 8, h - 8, 1, kInk);
  canvas.text_in_box(6, 6, w - 12, h - 12, spelt_out(record.name), kInk);
  return canvas;
}

Canvas paint_background(const Level& level) {
  Canvas canvas(1280, 768, colour_of(level.background));
  canvas.frame_rect(0, 0, 1280, 768, 2, kInk);
  // What the 1024-wide display shows.
  canvas.frame_rect(128, 0, 1024, 768, 1, rgba(90, 90, 90));
  canvas.text(150, 600, "L" + std::to_string(level.id) + " " + spelt_out(level.name), 4, kInk);
  canvas.text(150, 640, level.background, 2, kInk);
  for (const HotspotRecord& h : level.hotspots) {
    const uint32_t colour = h.type == 1 ? kLookColour
                            : h.type == 3 ? kMinigameColour
                            : h.navIcon == kNavObserve ? kEntryColour
                                                       : kExitColour;
    canvas.frame_rect(h.box.x, h.box.y, h.box.w, h.box.h, 2, colour);
    const std::string what = h.type == 1 ? "[" + std::to_string(h.logicId) + "]"
                             : h.type == 3 ? "MG " + std::to_string(h.moveToMinigame)
                                           : "TO " + std::to_string(h.moveTo);
    canvas.text(h.box.x + 4, h.box.y + 4, what, 2, colour);
  }
  return canvas;
}
