/*
 * Keeps the picture as one vector indexed y * width + x and clips every drawing call to it: set
 * tests each point and fill_rect clamps its span, while frame_rect and text reduce to filled
 * rectangles and ring to single points. text_in_box splits the lines, picks a scale and passes
 * each line to text.
 */
#include "canvas.h"

#include <algorithm>
#include <cstddef>

#include "bitmap_font.h"

Canvas::Canvas(int width, int height, uint32_t fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

void Canvas::set(int x, int y, uint32_t colour) {
  if (x >= 0 && y >= 0 && x < width_ && y < height_) {
    pixels_[static_cast<size_t>(y) * width_ + x] = colour;
  }
}

void Canvas::fill_rect(int x, int y, int w, int h, uint32_t colour) {
  const int x0 = std::max(x, 0);
  const int y0 = std::max(y, 0);
  // Example: x = -3 and w = 10 on a canvas 5 wide give x0 = 0 and x1 = 5; an empty or negative
  // height simply runs no rows.
  const int x1 = std::min(x + w, width_);
  const int y1 = std::min(y + h, height_);
  if (x0 >= x1) {
    return;
  }
  for (int py = y0; py < y1; ++py) {
    std::fill(pixels_.begin() + static_cast<std::ptrdiff_t>(py) * width_ + x0,
              pixels_.begin() + static_cast<std::ptrdiff_t>(py) * width_ + x1, colour);
  }
}

void Canvas::frame_rect(int x, int y, int w, int h, int thickness, uint32_t colour) {
  fill_rect(x, y, w, thickness, colour);
  fill_rect(x, y + h - thickness, w, thickness, colour);
  fill_rect(x, y, thickness, h, colour);
  fill_rect(x + w - thickness, y, thickness, h, colour);
}

void Canvas::text(int x, int y, const std::string& text, int scale, uint32_t colour) {
  for (size_t i = 0; i < text.size(); ++i) {
    // Glyphs start every kGlyphAdvance * scale pixels; once one would start past the right edge,
    // the rest of the line is skipped.
    const int gx = x + static_cast<int>(i) * kGlyphAdvance * scale;
    if (gx >= width_) {
      break;
    }
    for (int r = 0; r < kGlyphHeight; ++r) {
      const uint8_t bits = glyph_row(text[i], r);
      for (int c = 0; c < kGlyphWidth; ++c) {
        if (bits & (1u << (kGlyphWidth - 1 - c))) {
          fill_rect(gx + c * scale, y + r * scale, scale, scale, colour);
        }
      }
    }
  }
}

// The space column after the last glyph is not counted: "AB" is 2 * 6 - 1 = 11 pixels.
int text_width(const std::string& line) {
  return line.empty() ? 0 : static_cast<int>(line.size()) * kGlyphAdvance - 1;
}

void Canvas::text_in_box(int x, int y, int w, int h, const std::string& text, uint32_t colour) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  lines.push_back(text.substr(start));
  int widest = 0;
  for (const std::string& line : lines) {
    widest = std::max(widest, text_width(line));
  }
  const int lineHeight = kGlyphHeight + 2;
  const int tall = static_cast<int>(lines.size()) * lineHeight - 2;
  int scale = 4;
  // Example: "AB" (11 x 7) in a 40 x 20 box: scale 4 needs 44 x 28 and scale 3 needs 33 x 21, so
  // scale 2 (22 x 14) is chosen. The loop never goes below 1.
  while (scale > 1 && (widest * scale > w || tall * scale > h)) {
    --scale;
  }
  const int top = y + (h - tall * scale) / 2;
  for (size_t i = 0; i < lines.size(); ++i) {
    // A line wider than the box starts at the box's left edge rather than to the left of it.
    const int left = x + std::max(0, (w - text_width(lines[i]) * scale) / 2);
    this->text(left, top + static_cast<int>(i) * lineHeight * scale, lines[i], scale, colour);
  }
}

void Canvas::ring(float cx, float cy, float inner, float outer, uint32_t colour) {
  // The scanned square reaches one pixel past the outer radius on each side and is clamped to the
  // canvas; pixels are tested at their centres, with the inner radius included and the outer
  // excluded.
  const int x0 = std::max(0, static_cast<int>(cx - outer) - 1);
  const int x1 = std::min(width_ - 1, static_cast<int>(cx + outer) + 1);
  const int y0 = std::max(0, static_cast<int>(cy - outer) - 1);
  const int y1 = std::min(height_ - 1, static_cast<int>(cy + outer) + 1);
  const double in2 = static_cast<double>(inner) * inner;
  const double out2 = static_cast<double>(outer) * outer;
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const double dx = x + 0.5 - cx;
      const double dy = y + 0.5 - cy;
      const double d2 = dx * dx + dy * dy;
      if (d2 >= in2 && d2 < out2) {
        set(x, y, colour);
      }
    }
  }
}
