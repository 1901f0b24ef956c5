#pragma once
// Pictures: loading (PNG, JPEG, BMP) from stream addresses, drawing, pixel
// reads and the pixel-exact overlap test.
//
// `Image` is a counted shared reference; nullptr is "no picture". A picture
// that cannot be opened or decoded loads as nullptr (its address is written
// to the debug log once per run; a file that is there but cannot be used is
// noted, platform/damaged_reads.h). Every call below accepts nullptr: it draws
// nothing, measures 0, reads 0 and never collides.
//
// A picture keeps its decoded pixels in memory for its whole life (pixel
// reads, the overlap test, textures remade after the display reopens); the
// texture of a frame is made on its first draw and freed with the picture.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The largest picture accepted, in each direction; larger ones do not load.
inline constexpr int32_t kMaxImageSide = 8192;
// The largest picture file read, in bytes (an archive entry's cap); a larger
// one does not load and its line in the debug log says "file too large".
inline constexpr int32_t kMaxImageFileBytes = 64 * 1024 * 1024;

// Load flag bits: masked = exact black becomes transparent (only in pictures
// without their own alpha); filtered = linear sampling when drawn rotated or
// scaled, else nearest. -1 (every bit) is the automatic flags, masked and
// filtered; 0 is neither.
inline constexpr int kImageMasked = 4;
inline constexpr int kImageFiltered = 8;
inline constexpr int kImageAutoFlags = -1;

class TImage {
public:
  TImage(std::string address, int32_t width, int32_t height, std::vector<std::vector<uint32_t>> frames,
         bool filtered, float handleX, float handleY);
  ~TImage();
  TImage(const TImage&) = delete;
  TImage& operator=(const TImage&) = delete;

  const std::string& Address() const { return address_; }  // as loaded
  int32_t Width() const { return width_; }                  // of one frame
  int32_t Height() const { return height_; }
  int32_t Frames() const { return static_cast<int32_t>(frames_.size()); }
  bool Filtered() const { return filtered_; }
  float HandleX() const { return handleX_; }
  float HandleY() const { return handleY_; }
  // Width * Height pixels of frame `frame` (0 ... Frames() - 1), row by row,
  // each 0xAARRGGBB, straight (not premultiplied) alpha.
  const std::vector<uint32_t>& FramePixels(int32_t frame) const { return frames_[frame]; }

  struct Texture;  // the renderer's copy of a frame
  Texture* TextureOf(int32_t frame);

private:
  std::string address_;
  int32_t width_;
  int32_t height_;
  std::vector<std::vector<uint32_t>> frames_;
  bool filtered_;
  float handleX_;
  float handleY_;
  std::vector<std::unique_ptr<Texture>> textures_;
};
using Image = std::shared_ptr<TImage>;

// One picture of one frame. The address is a stream address
// ("zip::graphics.zip//graphics/x.png") or a plain path ("logo.jpg"); the
// format is taken from the first bytes.
Image gfx_load_image(const std::string& address, int flags);
// `count` frames of cellW x cellH, cut left to right, then top to bottom,
// starting at cell `first`. Cells that lie (partly) outside the picture are
// transparent there. nullptr when cellW or cellH < 1, count < 1, first < 0,
// or the frames together hold more than kMaxImageSide^2 pixels.
Image gfx_load_anim_image(const std::string& address, int cellW, int cellH, int first, int count, int flags);
// One picture of a batch, loaded into `into`: as gfx_load_image(address,
// flags), or with `strip` as gfx_load_anim_image(address, cellW, cellH,
// first, count, flags).
struct TImageLoad {
  Image* into;
  std::string address;
  int flags = 0;
  bool strip = false;
  int32_t cellW = 0, cellH = 0, first = 0, count = 0;
};
// Loads a batch with the results and the debug-log lines of the same loads
// made one after another in its order, and the handles of the auto-centre
// setting at the call. The files are read in order on the calling thread
// while other cores decode what has been read; all is done when it returns.
// Every load: a file whose bytes are those of a living picture loaded from
// the same address (one frame, not masked) is not decoded again; its pixels
// are taken from that picture.
void gfx_load_images(const std::vector<TImageLoad>& loads);
// Starts reading and decoding a batch in the background (`into` is not
// used): a later load of one of them (same address, flags, frames and
// auto-centre setting) takes the picture made instead of reading the file
// again. Nothing of it is seen before that load, whose result and debug lines
// are as without it; every load waits for the preloads begun before it.
void gfx_preload_images(const std::vector<TImageLoad>& loads);
// While on, pictures load with the handle at the centre of a frame
// (cellW / 2, cellH / 2 as reals); off, at (0, 0). Read at load time. Off at start.
void gfx_set_auto_center_handle(int on);

// Frame size and number of frames; 0 for nullptr.
int gfx_image_width(const Image& image);
int gfx_image_height(const Image& image);
int gfx_image_frames(const Image& image);

// Puts the picture's handle at (x, y) with the current colour, alpha, blend,
// rotation and scale. Unrotated draws at scale +-1 snap the top-left corner
// to whole pixels, floor(v + 0.5); others use real geometry. A frame outside
// 0 ... frames - 1 draws nothing, as does nullptr.
void gfx_draw_image(const Image& image, float x, float y, int frame = 0);

// A read view of one frame. nullptr for nullptr or a frame out of range.
class TPixmap {
public:
  TPixmap(Image image, int32_t frame) : image_(std::move(image)), frame_(frame) {}
  const Image& ImageOf() const { return image_; }
  int32_t Frame() const { return frame_; }

private:
  Image image_;
  int32_t frame_;
};
using Pixmap = std::shared_ptr<TPixmap>;

// The game only reads; read and write are accepted and ignored.
Pixmap gfx_lock_image(const Image& image, int frame, int read, int write);
// 0xAARRGGBB of the pixel; 0 outside the frame and for nullptr.
uint32_t gfx_pixmap_read_pixel(const Pixmap& pixmap, int x, int y);

// 1 when the two frames, placed as gfx_draw_image would place them (handle at
// the point, positions snapped, rotation and scale not applied), share a
// pixel where both alphas are >= 128. 0 for nullptr or a frame out of range.
int gfx_images_collide(const Image& a, float ax, float ay, int frameA, const Image& b, float bx, float by,
                       int frameB);
