#pragma once
// An RGBA picture in memory, 0xAARRGGBB per pixel, with the few drawing
// operations the placeholders need.

#include <cstdint>
#include <string>
#include <vector>

inline constexpr uint32_t rgba(uint32_t r, uint32_t g, uint32_t b, uint32_t a = 255) {
  return (a << 24) | (r << 16) | (g << 8) | b;
}
inline constexpr uint32_t kTransparent = 0;
// The darkest tone used where black would be taken as transparent.
inline constexpr uint32_t kInk = rgba(8, 8, 8);
inline constexpr uint32_t kWhite = rgba(250, 250, 250);

class Canvas {
public:
  Canvas(int width, int height, uint32_t fill);

  int width() const { return width_; }
  int height() const { return height_; }
  uint32_t at(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  // Row by row from the top-left corner.
  const std::vector<uint32_t>& pixels() const { return pixels_; }

  // Pixels outside the canvas are left out.
  void set(int x, int y, uint32_t colour);
  void fill_rect(int x, int y, int w, int h, uint32_t colour);
  void frame_rect(int x, int y, int w, int h, int thickness, uint32_t colour);
  // Text in the bitmap font with its top-left at (x, y), `scale` pixels per dot.
  void text(int x, int y, const std::string& text, int scale, uint32_t colour);
  // Text centred in the box, at the largest scale (up to 4) that fits; lines
  // split at '\n'. Text that does not fit at scale 1 is cut.
  void text_in_box(int x, int y, int w, int h, const std::string& text, uint32_t colour);
  // A ring of centre (cx, cy) between the radii.
  void ring(float cx, float cy, float inner, float outer, uint32_t colour);

private:
  int width_;
  int height_;
  std::vector<uint32_t> pixels_;
};

// Width in pixels of a line of text at scale 1.
int text_width(const std::string& line);
