// Pictures: the picture object and its textures, loading, drawing, pixel
// reads and the overlap test.

#include "platform/image.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <new>
#include <set>

#include "platform/gfx.h"
#include "platform/log.h"
#include "platform/media/draw_log.h"
#include "platform/media/geometry.h"
#include "platform/media/media_backend.h"
#include "platform/media/picture_decode.h"
#include "platform/media/pipeline.h"
#include "platform/media/replay.h"
#include "platform/media/texture_draw.h"
#include "platform/stream.h"

struct TImage::Texture {
  SDL_Texture* texture = nullptr;
  uint64_t generation = 0;  // the renderer it belongs to
};

namespace {

constexpr int kFlagMasked = 4;
constexpr int kFlagFiltered = 8;
// All frames of one picture together, in pixels.
constexpr int64_t kMaxImagePixels = int64_t{kMaxImageSide} * kMaxImageSide;

bool gAutoCenter = false;

void logMissingOnce(const std::string& address) {
  static std::set<std::string> logged;
  if (logged.insert(address).second) io_print("picture not loaded: " + address);
}

// Exact black becomes transparent (pictures without their own alpha only).
void applyMask(std::vector<uint32_t>& pixels) {
  for (uint32_t& p : pixels) {
    if ((p & 0x00FFFFFFu) == 0) p = 0;
  }
}

// The picture of what read_picture kept, cut into frames; nullptr when it
// does not decode. Touches nothing shared, so any thread may run it.
Image buildImage(const std::string& address, const ReadPicture& read, int cellW, int cellH, int first, int count,
                 int flags, bool strip, bool autoCenter) {
  DecodedPicture pic;
  if (!decode_read_picture(read, pic)) return nullptr;
  if ((flags & kFlagMasked) && !pic.hasAlpha) applyMask(pic.pixels);
  if (!strip) {
    cellW = pic.width;
    cellH = pic.height;
  }
  std::vector<std::vector<uint32_t>> frames;
  if (!strip) {
    frames.push_back(std::move(pic.pixels));
  } else {
    const int32_t columns = std::max(1, pic.width / cellW);
    for (int i = 0; i < count; ++i) {
      const int64_t cell = int64_t{first} + i;
      const int64_t left = cell % columns * cellW;
      const int64_t top = cell / columns * cellH;
      std::vector<uint32_t> frame(static_cast<size_t>(cellW) * static_cast<size_t>(cellH), 0u);
      // Parts of the cell outside the picture stay transparent.
      for (int32_t v = 0; v < cellH; ++v) {
        const int64_t y = top + v;
        if (y >= pic.height) break;
        for (int32_t u = 0; u < cellW; ++u) {
          const int64_t x = left + u;
          if (x >= pic.width) break;
          frame[static_cast<size_t>(v) * cellW + u] = pic.pixels[static_cast<size_t>(y * pic.width + x)];
        }
      }
      frames.push_back(std::move(frame));
    }
  }
  const float hx = autoCenter ? static_cast<float>(cellW) / 2.0f : 0.0f;
  const float hy = autoCenter ? static_cast<float>(cellH) / 2.0f : 0.0f;
  return std::make_shared<TImage>(address, cellW, cellH, std::move(frames), (flags & kFlagFiltered) != 0, hx, hy);
}

// The cells of a strip that gfx_load_anim_image refuses before reading.
bool stripRefused(int cellW, int cellH, int first, int count) {
  return cellW < 1 || cellH < 1 || count < 1 || first < 0 || cellW > kMaxImageSide || cellH > kMaxImageSide ||
         int64_t{cellW} * cellH * count > kMaxImagePixels;
}

Image loadFrames(const std::string& address, int cellW, int cellH, int first, int count, int flags, bool strip) {
  const ReadPicture read = read_picture(address);
  Image image = buildImage(address, read, cellW, cellH, first, count, flags, strip, gAutoCenter);
  if (!image) logMissingOnce(address);
  return image;
}

bool frameOk(const Image& image, int frame) { return image && frame >= 0 && frame < image->Frames(); }

SDL_BlendMode blendOf(int32_t blend) { return blend == kBlendLight ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

}  // namespace

TImage::TImage(std::string address, int32_t width, int32_t height, std::vector<std::vector<uint32_t>> frames,
               bool filtered, float handleX, float handleY)
    : address_(std::move(address)),
      width_(width),
      height_(height),
      frames_(std::move(frames)),
      filtered_(filtered),
      handleX_(handleX),
      handleY_(handleY) {
  textures_.resize(frames_.size());
}

TImage::~TImage() {
  // Textures of an older renderer died with it.
  for (auto& t : textures_) {
    if (t && t->texture && t->generation == media_renderer_generation()) SDL_DestroyTexture(t->texture);
  }
}

TImage::Texture* TImage::TextureOf(int32_t frame) {
  SDL_Renderer* renderer = media_renderer();
  if (!renderer || frame < 0 || frame >= Frames() || width_ <= 0 || height_ <= 0) return nullptr;
  auto& slot = textures_[static_cast<size_t>(frame)];
  if (!slot) slot = std::make_unique<Texture>();
  if (slot->texture && slot->generation == media_renderer_generation()) return slot.get();
  slot->texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width_, height_);
  slot->generation = media_renderer_generation();
  if (!slot->texture) return nullptr;
  SDL_UpdateTexture(slot->texture, nullptr, frames_[static_cast<size_t>(frame)].data(), width_ * 4);
  SDL_SetTextureScaleMode(slot->texture, filtered_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  return slot.get();
}

SDL_Texture* media_frame_texture(TImage& image, int32_t frame) {
  TImage::Texture* t = image.TextureOf(frame);
  return t ? t->texture : nullptr;
}

bool media_draw_frame(TImage& image, int32_t frame, const TextureDraw& how) {
  TImage::Texture* t = image.TextureOf(frame);
  if (!t) return false;
  SDL_Renderer* renderer = media_renderer();
  SDL_Texture* tex = t->texture;
  SDL_SetTextureColorMod(tex, static_cast<Uint8>(how.r), static_cast<Uint8>(how.g), static_cast<Uint8>(how.b));
  SDL_SetTextureAlphaMod(tex, static_cast<Uint8>(how.alpha8));
  SDL_SetTextureBlendMode(tex, blendOf(how.blend));
  const double w = image.Width(), h = image.Height();
  const int flip = (how.scaleX < 0 ? SDL_FLIP_HORIZONTAL : 0) | (how.scaleY < 0 ? SDL_FLIP_VERTICAL : 0);
  const double ax = std::fabs(static_cast<double>(how.scaleX)), ay = std::fabs(static_cast<double>(how.scaleY));
  // Left and top edge: the handle mirrors with the picture.
  const double left = how.x - (how.scaleX < 0 ? w - how.handleX : how.handleX) * ax;
  const double top = how.y - (how.scaleY < 0 ? h - how.handleY : how.handleY) * ay;
  if (how.rotation == 0.0f && ax == 1.0 && ay == 1.0) {
    SDL_Rect dst{0, 0, image.Width(), image.Height()};
    if (!media_snap(left, dst.x) || !media_snap(top, dst.y)) return false;
    if (flip == 0) return SDL_RenderCopy(renderer, tex, nullptr, &dst) == 0;
    return SDL_RenderCopyEx(renderer, tex, nullptr, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip)) == 0;
  }
  if (!std::isfinite(left) || !std::isfinite(top) || !std::isfinite(how.rotation) || ax * w < 1e-6 || ay * h < 1e-6)
    return false;
  const SDL_FRect dst{static_cast<float>(left), static_cast<float>(top), static_cast<float>(w * ax),
                      static_cast<float>(h * ay)};
  const SDL_FPoint centre{static_cast<float>(how.x - left), static_cast<float>(how.y - top)};
  return SDL_RenderCopyExF(renderer, tex, nullptr, &dst, how.rotation, &centre, static_cast<SDL_RendererFlip>(flip)) ==
         0;
}

Image gfx_load_image(const std::string& address, int flags) { return loadFrames(address, 0, 0, 0, 1, flags, false); }

Image gfx_load_anim_image(const std::string& address, int cellW, int cellH, int first, int count, int flags) {
  if (stripRefused(cellW, cellH, first, count)) {
    logMissingOnce(address);
    return nullptr;
  }
  return loadFrames(address, cellW, cellH, first, count, flags, true);
}

void gfx_load_images(const std::vector<TImageLoad>& loads) {
  std::vector<ReadPicture> read(loads.size());
  std::vector<Image> images(loads.size());
  const bool autoCenter = gAutoCenter;
  const auto refused = [&](size_t i) {
    const TImageLoad& l = loads[i];
    return l.strip && stripRefused(l.cellW, l.cellH, l.first, l.count);
  };
  media_pipeline(
      loads.size(), [&](size_t i) { if (!refused(i)) read[i] = read_picture(loads[i].address); },
      [&](size_t i) {
        const TImageLoad& l = loads[i];
        if (refused(i)) return;
        try {
          images[i] = buildImage(l.address, read[i], l.cellW, l.cellH, l.first, l.count, l.flags, l.strip, autoCenter);
        } catch (const std::bad_alloc&) {
          images[i] = nullptr;
        }
        read[i] = ReadPicture{};
      });
  for (size_t i = 0; i < loads.size(); ++i) {
    if (!images[i]) logMissingOnce(loads[i].address);
    *loads[i].into = std::move(images[i]);
  }
}

void gfx_set_auto_center_handle(int on) { gAutoCenter = on != 0; }

int gfx_image_width(const Image& image) { return image ? image->Width() : 0; }
int gfx_image_height(const Image& image) { return image ? image->Height() : 0; }
int gfx_image_frames(const Image& image) { return image ? image->Frames() : 0; }

void gfx_draw_image(const Image& image, float x, float y, int frame) {
  DrawCall call = draw_log_call(DrawKind::Image, x, y);
  call.frame = frame;
  TextureDraw how;
  how.x = x;
  how.y = y;
  how.rotation = call.rotation;
  how.scaleX = call.scaleX;
  how.scaleY = call.scaleY;
  how.r = call.r;
  how.g = call.g;
  how.b = call.b;
  how.alpha8 = call.alpha8;
  how.blend = call.blend;
  if (image) {
    call.image = image->Address();
    call.picture = image;
    call.w = static_cast<float>(image->Width());
    call.h = static_cast<float>(image->Height());
    call.handleX = how.handleX = image->HandleX();
    call.handleY = how.handleY = image->HandleY();
  }
  call.drawn = frameOk(image, frame) && media_draw_frame(*image, frame, how);
  draw_log_add(std::move(call));
}

Pixmap gfx_lock_image(const Image& image, int frame, int, int) {
  if (!frameOk(image, frame)) return nullptr;
  return std::make_shared<TPixmap>(image, frame);
}

uint32_t gfx_pixmap_read_pixel(const Pixmap& pixmap, int x, int y) {
  if (!pixmap || !pixmap->ImageOf()) return 0;
  const TImage& image = *pixmap->ImageOf();
  if (x < 0 || y < 0 || x >= image.Width() || y >= image.Height()) return 0;
  return image.FramePixels(pixmap->Frame())[static_cast<size_t>(y) * image.Width() + x];
}

int gfx_images_collide(const Image& a, float ax, float ay, int frameA, const Image& b, float bx, float by,
                       int frameB) {
  if (!frameOk(a, frameA) || !frameOk(b, frameB)) return 0;
  int32_t aLeft, aTop, bLeft, bTop;
  if (!media_snap(static_cast<double>(ax) - a->HandleX(), aLeft) ||
      !media_snap(static_cast<double>(ay) - a->HandleY(), aTop) ||
      !media_snap(static_cast<double>(bx) - b->HandleX(), bLeft) ||
      !media_snap(static_cast<double>(by) - b->HandleY(), bTop))
    return 0;
  const int64_t left = std::max<int64_t>(aLeft, bLeft);
  const int64_t top = std::max<int64_t>(aTop, bTop);
  const int64_t right = std::min<int64_t>(int64_t{aLeft} + a->Width(), int64_t{bLeft} + b->Width());
  const int64_t bottom = std::min<int64_t>(int64_t{aTop} + a->Height(), int64_t{bTop} + b->Height());
  const auto& pa = a->FramePixels(frameA);
  const auto& pb = b->FramePixels(frameB);
  for (int64_t y = top; y < bottom; ++y) {
    for (int64_t x = left; x < right; ++x) {
      const uint32_t alphaA = pa[static_cast<size_t>((y - aTop) * a->Width() + (x - aLeft))] >> 24;
      const uint32_t alphaB = pb[static_cast<size_t>((y - bTop) * b->Width() + (x - bLeft))] >> 24;
      if (alphaA >= 128 && alphaB >= 128) return 1;
    }
  }
  return 0;
}
