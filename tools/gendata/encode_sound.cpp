/*
 * Turns 16-bit interleaved samples into a PCM WAV file or an Ogg Vorbis stream. The WAV path
 * writes a 44-byte RIFF header, then the samples little-endian. The Ogg path sets up libvorbis at
 * VBR quality 0.1 and writes the three header packets on pages of their own. It then feeds frames
 * in chunks, drains the encoded blocks into pages and stops once the page marking the end of the
 * stream has been appended.
 */
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

#include "encoders.h"

namespace {

void append_page(std::string& out, const ogg_page& page) {
  out.append(reinterpret_cast<const char*>(page.header), static_cast<size_t>(page.header_len));
  out.append(reinterpret_cast<const char*>(page.body), static_cast<size_t>(page.body_len));
}

}  // namespace

std::string encode_wav(const Sound& sound) {
  // Two bytes per sample; the RIFF size below is this plus the 36 header bytes that follow the
  // size field.
  const auto dataBytes = static_cast<uint32_t>(sound.samples.size() * 2);
  const auto channels = static_cast<uint32_t>(sound.channels);
  const auto rate = static_cast<uint32_t>(sound.rate);
  std::string out = "RIFF";
  put32(out, 36 + dataBytes);
  out += "WAVEfmt ";
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, channels);
  put32(out, rate);
  // Byte rate and block align: mono at 22050 Hz gives 44100 bytes a second and 2 bytes a frame.
  put32(out, rate * channels * 2);
  put16(out, channels * 2);
  put16(out, 16);
  out += "data";
  put32(out, dataBytes);
  for (int16_t s : sound.samples) {
    put16(out, static_cast<uint16_t>(s));
  }
  return out;
}

std::string encode_ogg(const Sound& sound, int serial) {
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, sound.channels, sound.rate, 0.1f) != 0) {
    vorbis_info_clear(&vi);
    throw std::runtime_error("vorbisenc: unsupported rate or channels");
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_dsp_state vd;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block vb;
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, serial);

  std::string out;
  ogg_packet header, comments, codebooks;
  vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &comments);
  ogg_stream_packetin(&os, &codebooks);
  ogg_page page;
  // Flushing puts the headers on their own pages, so the first audio packet starts a new page, as
  // Ogg Vorbis requires.
  while (ogg_stream_flush(&os, &page) != 0) {
    append_page(out, page);
  }

  const size_t frames = sound.samples.size() / static_cast<size_t>(sound.channels);
  constexpr size_t kChunk = 1024;
  bool done = false;
  for (size_t at = 0; !done;) {
    const size_t n = std::min(kChunk, frames - at);
    // After the last chunk, writing 0 frames tells libvorbis the input has ended; it then emits
    // the final packets and the end-of-stream page that ends the loop.
    if (n == 0) {
      vorbis_analysis_wrote(&vd, 0);
    } else {
      float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
      for (size_t i = 0; i < n; ++i) {
        for (int c = 0; c < sound.channels; ++c) {
          buffer[c][i] = static_cast<float>(sound.samples[(at + i) * static_cast<size_t>(sound.channels) + static_cast<size_t>(c)] / 32768.0);
        }
      }
      vorbis_analysis_wrote(&vd, static_cast<int>(n));
      at += n;
    }
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&vd, &packet) == 1) {
        ogg_stream_packetin(&os, &packet);
        while (ogg_stream_pageout(&os, &page) != 0) {
          append_page(out, page);
          if (ogg_page_eos(&page)) {
            done = true;
          }
        }
      }
    }
  }

  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return out;
}
