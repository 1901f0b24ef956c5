// The least a program can do to have a list of pictures on the renderer:
// after the game's window and renderer are up and the archive's directory is
// listed, it prints "decoding", then reads each named entry of graphics.zip
// with minizip, decodes it with libpng, libjpeg or SDL's BMP reader on this
// one thread, makes a texture of it, and presents one frame. tools/bench/startup.sh times "decoding" to the
// present beside the game's Play to its first play frame.
//   bare_decode_upload <graphics.zip> <file with one entry name a line>

#include <SDL.h>
#include <png.h>
#include <unzip.h>

#include "bare_window.h"

#include <cstdio>  // jpeglib.h needs FILE and size_t first

#include <jpeglib.h>

#include <cctype>
#include <chrono>
#include <csetjmp>
#include <cstring>
#include <fstream>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

constexpr int kCaseInsensitive = 2;

// One decoded picture: its pixels lie row after row with no padding, so a row is exactly width * 4
// bytes, the pitch that main hands to SDL_UpdateTexture.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<Uint32> pixels;  // 0xAARRGGBB
};

// Entry names, lower-cased, to their place in the directory: listed once
// when the archive opens, as the game does at its first picture.
using Index = std::unordered_map<std::string, unz_file_pos>;

// Folds each byte through tolower as an unsigned char, so bytes above 127 never reach it as
// negative values; both the index and every lookup go through it, which makes entry names match
// regardless of case.
std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Walks the archive's directory once and keeps each entry's position. An entry whose info or
// position cannot be read is left out. A name longer than 511 bytes is cut there, since the zeroed
// buffer keeps its last byte for the terminator. Of two names equal after lowering, emplace keeps
// the first.
Index indexOf(unzFile zip) {
  Index index;
  for (int rc = unzGoToFirstFile(zip); rc == UNZ_OK; rc = unzGoToNextFile(zip)) {
    char name[512] = {};
    unz_file_info info{};
    unz_file_pos pos{};
    if (unzGetCurrentFileInfo(zip, &info, name, sizeof name - 1, nullptr, 0, nullptr, 0) == UNZ_OK &&
        unzGetFilePos(zip, &pos) == UNZ_OK)
      index.emplace(lower(name), pos);
  }
  return index;
}

// Jumps straight to the listed position instead of searching by name, sizes `bytes` from the
// entry's uncompressed size and reads it in one call. It returns false for an unlisted name, a
// failed minizip step or a short read. `bytes` is reused across calls, so its capacity carries
// over.
bool readEntry(unzFile zip, const Index& index, const std::string& name, std::string& bytes) {
  const auto at = index.find(lower(name));
  if (at == index.end()) return false;
  unz_file_pos pos = at->second;
  if (unzGoToFilePos(zip, &pos) != UNZ_OK) return false;
  unz_file_info info{};
  if (unzGetCurrentFileInfo(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) return false;
  if (unzOpenCurrentFile(zip) != UNZ_OK) return false;
  bytes.resize(info.uncompressed_size);
  const int got = unzReadCurrentFile(zip, bytes.data(), static_cast<unsigned>(bytes.size()));
  unzCloseCurrentFile(zip);
  return got == static_cast<int>(bytes.size());
}

// The read cursor libpng's callback advances; it refers to the entry's bytes, so they must outlive
// the decode.
struct PngBytes {
  const std::string& bytes;
  size_t at = 0;
};

void readPngBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* in = static_cast<PngBytes*>(png_get_io_ptr(png));
  // `at` never exceeds the size, so the subtraction cannot wrap. A request past the end raises
  // png_error, which jumps back to decodePng's setjmp.
  if (in->bytes.size() - in->at < length) png_error(png, "short");
  std::memcpy(data, in->bytes.data() + in->at, length);
  in->at += length;
}

bool decodePng(const std::string& bytes, Picture& out) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  PngBytes in{bytes};
  std::vector<png_bytep> rows;
  // Any libpng error after this point lands here: the structs are freed and the picture counts as
  // not read.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_set_read_fn(png, &in, readPngBytes);
  png_read_info(png, info);
  // Together these turn every PNG into 8-bit B, G, R, A bytes: palette and low depths expanded,
  // 16-bit cut to 8, gray made RGB, and opaque alpha added where none exists. On a little-endian
  // machine that reads as 0xAARRGGBB.
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_bgr(png);
  png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  // Must follow the transforms, so the width and rows read below reflect them.
  png_read_update_info(png, info);
  out.width = static_cast<int>(png_get_image_width(png, info));
  out.height = static_cast<int>(png_get_image_height(png, info));
  out.pixels.resize(static_cast<size_t>(out.width) * out.height);
  rows.resize(static_cast<size_t>(out.height));
  // Row pointers aim into `pixels`, so libpng writes straight into the picture, all interlace
  // passes included.
  for (int y = 0; y < out.height; ++y) rows[y] = reinterpret_cast<png_bytep>(out.pixels.data() + static_cast<size_t>(y) * out.width);
  png_read_image(png, rows.data());
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

bool decodeJpeg(const std::string& bytes, Picture& out) {
  jpeg_decompress_struct cinfo{};
  jpeg_error_mgr errors{};
  cinfo.err = jpeg_std_error(&errors);
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  jpeg_read_header(&cinfo, TRUE);
  // Four bytes per pixel in the same order as the PNG path; the output size is known only after
  // jpeg_start_decompress.
  cinfo.out_color_space = JCS_EXT_BGRA;
  jpeg_start_decompress(&cinfo);
  out.width = static_cast<int>(cinfo.output_width);
  out.height = static_cast<int>(cinfo.output_height);
  out.pixels.resize(static_cast<size_t>(out.width) * out.height);
  while (cinfo.output_scanline < cinfo.output_height) {
    JSAMPROW row = reinterpret_cast<JSAMPROW>(out.pixels.data() + static_cast<size_t>(cinfo.output_scanline) * out.width);
    jpeg_read_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  return true;
}

bool decodeBmp(const std::string& bytes, Picture& out) {
  // The final 1 makes SDL close the memory stream itself.
  SDL_Surface* read = SDL_LoadBMP_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
  if (!read) return false;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(read);
  if (!argb) return false;
  out.width = argb->w;
  out.height = argb->h;
  out.pixels.resize(static_cast<size_t>(out.width) * out.height);
  // Copied row by row because the surface's pitch may be wider than width * 4.
  for (int y = 0; y < out.height; ++y)
    SDL_memcpy(out.pixels.data() + static_cast<size_t>(y) * out.width,
               static_cast<const Uint8*>(argb->pixels) + static_cast<size_t>(y) * argb->pitch,
               static_cast<size_t>(out.width) * 4);
  SDL_FreeSurface(argb);
  return true;
}

bool decode(const std::string& bytes, Picture& out) {
  // The decoder is chosen by the leading signature bytes; any other entry fails and is counted as
  // not read.
  if (bytes.compare(0, 4, "\x89PNG") == 0) return decodePng(bytes, out);
  if (bytes.compare(0, 3, "\xff\xd8\xff") == 0) return decodeJpeg(bytes, out);
  if (bytes.compare(0, 2, "BM") == 0) return decodeBmp(bytes, out);
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  // A wrong argument count exits with 2, other failures with 1.
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <graphics.zip> <entry list>\n", argv[0]);
    return 2;
  }
  std::vector<std::string> names;
  std::ifstream list(argv[2]);
  for (std::string line; std::getline(list, line);)
    if (!line.empty()) names.push_back(line);

  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = openBareWindow(window);
  if (!renderer) return 1;
  // A first frame is presented before anything is timed.
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);

  unzFile zip = unzOpen(argv[1]);
  if (!zip) return 1;
  const Index directory = indexOf(zip);
  // Printed only after the directory is listed, so the listing falls outside the span the script
  // times. The flush makes the line leave at once even when stdout is a pipe.
  std::printf("decoding\n");
  std::fflush(stdout);
  std::vector<SDL_Texture*> textures;
  int missing = 0;
  std::string bytes;
  using Clock = std::chrono::steady_clock;
  Clock::duration decoding{}, uploading{};
  for (const std::string& name : names) {
    Picture picture;
    const auto start = Clock::now();
    // Reading and decoding are timed together; uploading is timed separately from `decoded` on.
    const bool read = readEntry(zip, directory, name, bytes) && decode(bytes, picture);
    const auto decoded = Clock::now();
    decoding += decoded - start;
    if (!read) {
      ++missing;
      continue;
    }
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                             picture.width, picture.height);
    // A failed texture ends the program at once with 1.
    if (!texture) return 1;
    SDL_UpdateTexture(texture, nullptr, picture.pixels.data(), picture.width * 4);
    textures.push_back(texture);
    uploading += Clock::now() - decoded;
  }
  unzClose(zip);
  // This present is the end of the span the script times.
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  // duration_cast truncates, so each total is rounded down to whole milliseconds.
  const auto ms = [](Clock::duration d) { return std::chrono::duration_cast<std::chrono::milliseconds>(d).count(); };
  std::printf("%zu pictures, %d not read; read and decoded in %lld ms, uploaded in %lld ms\n", textures.size(),
              missing, static_cast<long long>(ms(decoding)), static_cast<long long>(ms(uploading)));
  for (SDL_Texture* texture : textures) SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
