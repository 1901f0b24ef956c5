// Pictures: the picture object and its textures, loading, drawing, pixel
// reads and the overlap test.

#include "platform/image.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <new>
#include <set>
#include <string_view>

#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/log.h"
#include "platform/media/damaged_reads_note.h"
#include "platform/media/draw_log.h"
#include "platform/media/geometry.h"
#include "platform/media/media_backend.h"
#include "platform/media/picture_decode.h"
#include "platform/media/pipeline.h"
#include "platform/media/preload.h"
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

// Addresses already logged as not loaded.
std::set<std::string>& loggedMissing() {
  static std::set<std::string> logged;
  return logged;
}

void logMissingOnce(const std::string& address, bool tooLarge = false) {
  if (loggedMissing().insert(address).second)
    io_print("picture not loaded: " + address + (tooLarge ? " (file too large)" : ""));
}

// A load from the file that gave no picture: its line, and the file noted
// when it is there: it opened (and did not decode, or was over the cap) or
// its opening raised a read error.
void noteNotLoaded(const std::string& address, const ReadPicture& read) {
  logMissingOnce(address, read.tooLarge);
  if (read.opened || read.damaged) media_note_damaged_read(address);
}

// Exact black becomes transparent (pictures without their own alpha only).
void applyMask(std::vector<uint32_t>& pixels) {
  for (uint32_t& p : pixels) {
    if ((p & 0x00FFFFFFu) == 0) p = 0;
  }
}

// A picture made from decoded pixels, and whether its one frame holds them
// unchanged (so that another load of the same file can start from them).
struct Built {
  Image image;
  bool hasAlpha = false;
  bool holdsDecoded = false;
};

// The picture of decoded pixels, masked and cut into frames. Touches nothing
// shared, so any thread may run it.
Built buildFromPixels(const std::string& address, DecodedPicture pic, int cellW, int cellH, int first, int count,
                      int flags, bool strip, bool autoCenter) {
  Built built;
  built.hasAlpha = pic.hasAlpha;
  const bool masked = (flags & kFlagMasked) && !pic.hasAlpha;
  if (masked) applyMask(pic.pixels);
  built.holdsDecoded = !strip && !masked;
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
  built.image =
      std::make_shared<TImage>(address, cellW, cellH, std::move(frames), (flags & kFlagFiltered) != 0, hx, hy);
  return built;
}

std::atomic<int64_t> gDecoded{0};

// The picture of what read_picture kept, or of the pixels of `source` (a
// picture of the same bytes that holds them as decoded); no picture when the
// bytes do not decode. Touches nothing shared, so any thread may run it.
Built buildImage(const std::string& address, const ReadPicture& read, const Built& source, int cellW, int cellH,
                 int first, int count, int flags, bool strip, bool autoCenter) {
  DecodedPicture pic;
  if (source.image) {
    pic.width = source.image->Width();
    pic.height = source.image->Height();
    pic.hasAlpha = source.hasAlpha;
    pic.pixels = source.image->FramePixels(0);
  } else {
    if (read.opened && !read.tooLarge) ++gDecoded;
    if (!decode_read_picture(read, pic)) return {};
  }
  return buildFromPixels(address, std::move(pic), cellW, cellH, first, count, flags, strip, autoCenter);
}

// The bytes a picture was decoded from, known by their size and hash, and
// the picture holding the decoded pixels, by address: the same file loaded
// again while that picture lives (a caption bar of the HUD and of the scene,
// with other flags) is not decoded again. On the game thread only.
struct DecodedFile {
  size_t size = 0;
  size_t hash = 0;
  bool hasAlpha = false;
  std::weak_ptr<TImage> image;
};

std::map<std::string, DecodedFile>& decodedFiles() {
  static std::map<std::string, DecodedFile> files;
  return files;
}

size_t bytesHash(const ReadPicture& read) { return std::hash<std::string_view>{}(read.bytes); }

// The living picture decoded from the same bytes at this address, if any.
Built decodedSource(const std::string& address, const ReadPicture& read, size_t hash) {
  if (!read.opened || read.failedAtEnd || read.tooLarge) return {};
  const auto it = decodedFiles().find(address);
  if (it == decodedFiles().end() || it->second.size != read.bytes.size() || it->second.hash != hash) return {};
  Built source;
  source.image = it->second.image.lock();
  source.hasAlpha = it->second.hasAlpha;
  return source;
}

void rememberDecoded(const std::string& address, size_t size, size_t hash, bool failedAtEnd, const Built& built) {
  if (!built.image || !built.holdsDecoded || failedAtEnd) return;
  decodedFiles()[address] = DecodedFile{size, hash, built.hasAlpha, built.image};
}

// The cells of a strip that gfx_load_anim_image refuses before reading.
bool stripRefused(int cellW, int cellH, int first, int count) {
  return cellW < 1 || cellH < 1 || count < 1 || first < 0 || cellW > kMaxImageSide || cellH > kMaxImageSide ||
         int64_t{cellW} * cellH * count > kMaxImagePixels;
}

// What a preload made of one load, by everything the result depends on.
struct PreloadedPicture {
  Built built;
  size_t size = 0;
  size_t hash = 0;
  bool failedAtEnd = false;
};

// On the game thread: the game folder is part of it.
std::string preloadKey(const std::string& address, int cellW, int cellH, int first, int count, int flags, bool strip,
                       bool autoCenter) {
  std::string key = io_game_folder() + '\n' + address;
  for (int v : {cellW, cellH, first, count, flags, strip ? 1 : 0, autoCenter ? 1 : 0}) key += '\n' + std::to_string(v);
  return key;
}

std::string preloadKey(const TImageLoad& l, bool autoCenter) {
  return preloadKey(l.address, l.cellW, l.cellH, l.first, l.count, l.flags, l.strip, autoCenter);
}

// Filled by the preload thread, emptied by the loads on the game thread,
// after media_preload_wait.
std::map<std::string, PreloadedPicture>& preloadedPictures() {
  static std::map<std::string, PreloadedPicture> pictures;
  return pictures;
}

// The preloaded picture of this load, taken out; none when there is none.
bool takePreloaded(const std::string& key, PreloadedPicture& into) {
  auto& all = preloadedPictures();
  const auto it = all.find(key);
  if (it == all.end()) return false;
  into = std::move(it->second);
  all.erase(it);
  return true;
}

Image loadFrames(const std::string& address, int cellW, int cellH, int first, int count, int flags, bool strip) {
  media_preload_wait();
  PreloadedPicture preloaded;
  if (takePreloaded(preloadKey(address, cellW, cellH, first, count, flags, strip, gAutoCenter), preloaded)) {
    rememberDecoded(address, preloaded.size, preloaded.hash, preloaded.failedAtEnd, preloaded.built);
    return preloaded.built.image;
  }
  const ReadPicture read = read_picture(address);
  const size_t hash = bytesHash(read);
  const Built source = decodedSource(address, read, hash);
  const Built built = buildImage(address, read, source, cellW, cellH, first, count, flags, strip, gAutoCenter);
  rememberDecoded(address, read.bytes.size(), hash, read.failedAtEnd, built);
  if (!built.image) noteNotLoaded(address, read);
  return built.image;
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

int64_t headless_pictures_decoded() { return gDecoded; }

Image gfx_load_image(const std::string& address, int flags) { return loadFrames(address, 0, 0, 0, 1, flags, false); }

Image gfx_load_anim_image(const std::string& address, int cellW, int cellH, int first, int count, int flags) {
  if (stripRefused(cellW, cellH, first, count)) {
    logMissingOnce(address);
    return nullptr;
  }
  return loadFrames(address, cellW, cellH, first, count, flags, true);
}

void gfx_load_images(const std::vector<TImageLoad>& loads) {
  media_preload_wait();
  std::vector<ReadPicture> read(loads.size());
  std::vector<size_t> sizes(loads.size()), hashes(loads.size());
  std::vector<Built> sources(loads.size()), built(loads.size());
  const bool autoCenter = gAutoCenter;
  std::vector<size_t> fromFiles;  // neither preloaded nor refused: read and decoded on several cores
  for (size_t i = 0; i < loads.size(); ++i) {
    const TImageLoad& l = loads[i];
    PreloadedPicture p;
    if (takePreloaded(preloadKey(l, autoCenter), p)) {
      built[i] = std::move(p.built);
      sizes[i] = p.size;
      hashes[i] = p.hash;
      read[i].failedAtEnd = p.failedAtEnd;
    } else if (!(l.strip && stripRefused(l.cellW, l.cellH, l.first, l.count))) {
      fromFiles.push_back(i);
    }
  }
  media_pipeline(
      fromFiles.size(),
      [&](size_t k) {
        const size_t i = fromFiles[k];
        read[i] = read_picture(loads[i].address);
        sizes[i] = read[i].bytes.size();
        hashes[i] = bytesHash(read[i]);
        sources[i] = decodedSource(loads[i].address, read[i], hashes[i]);
        if (sources[i].image) read[i] = ReadPicture{true, {}, false, false};
      },
      [&](size_t k) {
        const size_t i = fromFiles[k];
        const TImageLoad& l = loads[i];
        try {
          built[i] = buildImage(l.address, read[i], sources[i], l.cellW, l.cellH, l.first, l.count, l.flags, l.strip,
                                autoCenter);
        } catch (const std::bad_alloc&) {
          built[i] = Built{};
        }
        read[i] = ReadPicture{read[i].opened, {}, read[i].failedAtEnd, read[i].tooLarge, read[i].damaged};
      });
  for (size_t i = 0; i < loads.size(); ++i) {
    if (!built[i].image) noteNotLoaded(loads[i].address, read[i]);
    rememberDecoded(loads[i].address, sizes[i], hashes[i], read[i].failedAtEnd, built[i]);
    *loads[i].into = std::move(built[i].image);
  }
}

void gfx_preload_images(const std::vector<TImageLoad>& loads) {
  const bool autoCenter = gAutoCenter;
  std::vector<TImageLoad> copies;
  std::vector<std::string> keys;
  for (const TImageLoad& l : loads) {
    if (l.strip && stripRefused(l.cellW, l.cellH, l.first, l.count)) continue;
    copies.push_back(l);
    copies.back().into = nullptr;
    keys.push_back(preloadKey(l, autoCenter));
  }
  media_preload([copies = std::move(copies), keys = std::move(keys), autoCenter] {
    std::vector<ReadPicture> read(copies.size());
    std::vector<PreloadedPicture> made(copies.size());
    media_pipeline(
        copies.size(),
        [&](size_t i) {
          read[i] = read_picture(copies[i].address);
          made[i].size = read[i].bytes.size();
          made[i].hash = bytesHash(read[i]);
          made[i].failedAtEnd = read[i].failedAtEnd;
        },
        [&](size_t i) {
          const TImageLoad& l = copies[i];
          try {
            made[i].built = buildImage(l.address, read[i], Built{}, l.cellW, l.cellH, l.first, l.count, l.flags,
                                       l.strip, autoCenter);
          } catch (const std::bad_alloc&) {
            made[i].built = Built{};
          }
          read[i] = ReadPicture{};
        });
    // Only pictures that loaded: a failing load is made again, with its line.
    for (size_t i = 0; i < copies.size(); ++i)
      if (made[i].built.image) preloadedPictures().insert_or_assign(keys[i], std::move(made[i]));
  });
}

void image_forget_loads() {
  loggedMissing().clear();
  decodedFiles().clear();
  preloadedPictures().clear();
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
