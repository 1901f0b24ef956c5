/*
 * Produces audio in memory. encode_wav puts a 44-byte RIFF/WAVE PCM header in front of raw PCM
 * bytes. encode_ogg encodes interleaved float samples with libvorbis in VBR mode and pages the
 * packets with libogg. encode_ogg_pages wraps the given packets in Ogg pages directly, without
 * encoding. Both Ogg paths share append_pages, which moves ready pages from the stream into the
 * output string.
 */
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

#include "tools/encoders/encoders.h"

namespace {

void append_pages(std::string& out, ogg_stream_state& os, bool flush) {
  ogg_page page;
  // With flush set, every buffered packet is forced out, even onto a partly filled page. Without
  // it, only pages libogg considers full are taken.
  while (flush ? ogg_stream_flush(&os, &page) : ogg_stream_pageout(&os, &page)) {
    out.append(reinterpret_cast<const char*>(page.header), static_cast<size_t>(page.header_len));
    out.append(reinterpret_cast<const char*>(page.body), static_cast<size_t>(page.body_len));
  }
}

}  // namespace

std::string encode_wav(int32_t rate, int32_t channels, int32_t bits, const std::string& pcm) {
  const auto dataBytes = static_cast<uint32_t>(pcm.size());
  const auto bytesPerSample = static_cast<uint32_t>(bits / 8);
  std::string out = "RIFF";
  // The RIFF size counts everything after its own 8-byte id and size field: 36 header bytes plus
  // the data.
  put32(out, 36 + dataBytes);
  out += "WAVEfmt ";
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, static_cast<uint32_t>(channels));
  put32(out, static_cast<uint32_t>(rate));
  // Byte rate is rate × channels × bytes per sample. Example: 44100 Hz stereo 16-bit gives 176400.
  put32(out, static_cast<uint32_t>(rate * channels) * bytesPerSample);
  // Block align is the size of one frame. Example: 2 channels × 2 bytes gives 4.
  put16(out, static_cast<uint32_t>(channels) * bytesPerSample);
  put16(out, static_cast<uint32_t>(bits));
  out += "data";
  put32(out, dataBytes);
  out += pcm;
  return out;
}

std::string encode_ogg(int32_t rate, int32_t channels, const std::vector<float>& samples, int serial) {
  vorbis_info vi;
  vorbis_info_init(&vi);
  // 0.1 is the VBR quality on libvorbis's -0.1 to 1.0 scale.
  if (vorbis_encode_init_vbr(&vi, channels, rate, 0.1f) != 0) {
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
  // Flushing right after the three header packets makes the audio packets start on a fresh page.
  append_pages(out, os, true);

  // Samples left over after whole frames are ignored.
  const auto frames = static_cast<int32_t>(samples.size() / static_cast<size_t>(channels));
  constexpr int32_t kBlock = 1024;
  // The loop runs one more pass when done equals frames, so that n is 0 and end of stream is
  // signalled. Example: 2500 frames gives passes of 1024, 1024 and 452, then the end mark, after
  // which done becomes 2501.
  for (int32_t done = 0; done <= frames;) {
    const int32_t n = std::min(kBlock, frames - done);
    if (n > 0) {
      // The buffer is per channel, so the interleaved input is split into one array per channel.
      float** buffer = vorbis_analysis_buffer(&vd, n);
      for (int32_t i = 0; i < n; ++i)
        for (int32_t c = 0; c < channels; ++c)
          buffer[c][i] = samples[static_cast<size_t>(done + i) * static_cast<size_t>(channels) + static_cast<size_t>(c)];
      vorbis_analysis_wrote(&vd, n);
      done += n;
    } else {
      vorbis_analysis_wrote(&vd, 0);  // end of stream
      done = frames + 1;
    }
    // Every block that is ready is analysed and passed through the bitrate manager. Each packet it
    // releases is paged at once.
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&vd, &packet)) {
        ogg_stream_packetin(&os, &packet);
        append_pages(out, os, false);
      }
    }
  }
  // A final flush pushes out the last, partly filled page.
  append_pages(out, os, true);
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return out;
}

std::string encode_ogg_pages(int serial, const std::vector<std::string>& packets) {
  ogg_stream_state os;
  ogg_stream_init(&os, serial);
  std::string out;
  for (size_t i = 0; i < packets.size(); ++i) {
    ogg_packet packet{};
    packet.packet = reinterpret_cast<unsigned char*>(const_cast<char*>(packets[i].data()));
    packet.bytes = static_cast<long>(packets[i].size());
    // The first packet is marked beginning of stream and the last end of stream; a single packet
    // is marked both.
    packet.b_o_s = i == 0;
    packet.e_o_s = i + 1 == packets.size();
    // Granule positions stay 0 from the value-initialisation; only the packet numbers count up.
    packet.packetno = static_cast<ogg_int64_t>(i);
    ogg_stream_packetin(&os, &packet);
    // Flushing after each packet starts each following packet on a new page.
    append_pages(out, os, true);
  }
  ogg_stream_clear(&os);
  return out;
}
