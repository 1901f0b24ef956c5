#pragma once
// File encoders, each giving the whole file as bytes. Every encoder writes the
// same bytes for the same input (no dates, no random serials).

#include <cstdint>
#include <string>
#include <vector>

#include "canvas.h"

enum class PngKind { Grey, GreyAlpha, Rgb, Rgba };
enum class JpegKind { Rgb, Grey };

// Grey kinds take the red channel; kinds without alpha drop it.
std::string encode_png(const Canvas& canvas, PngKind kind);
std::string encode_jpeg(const Canvas& canvas, JpegKind kind, int quality);
// 24-bit, bottom-up rows, alpha dropped.
std::string encode_bmp(const Canvas& canvas);

// Mono or stereo 16-bit samples, interleaved.
struct Sound {
  int rate;
  int channels;
  std::vector<int16_t> samples;
};
std::string encode_wav(const Sound& sound);
// Ogg Vorbis at a fixed quality; `serial` numbers the logical stream.
std::string encode_ogg(const Sound& sound, int serial);

// Little-endian fields of the RIFF and BMP headers.
inline void put16(std::string& out, uint32_t v) {
  out.push_back(static_cast<char>(v & 0xff));
  out.push_back(static_cast<char>((v >> 8) & 0xff));
}
inline void put32(std::string& out, uint32_t v) {
  put16(out, v & 0xffff);
  put16(out, v >> 16);
}
