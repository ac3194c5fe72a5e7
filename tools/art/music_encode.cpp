// Encodes the music pieces drawn by sound_work as Ogg Vorbis: music_encode <folder> writes floor.ogg,
// elite.ogg and death.ogg there. The browser build cannot encode, so the files are kept with the art
// sources; run this again after changing a piece.
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "sound_work.hpp"

namespace game::art {
namespace {

// Vorbis takes a quality from -0.1 to 1.0; a higher one gives larger files.
constexpr float QUALITY = 0.2f;
constexpr int BLOCK = 1024;

void write_page(std::ofstream& out, const ogg_page& page) {
  out.write(reinterpret_cast<const char*>(page.header), page.header_len);
  out.write(reinterpret_cast<const char*>(page.body), page.body_len);
}

// Feeds the clip to the encoder in blocks and moves what comes out along a chain: analysis block,
// packet, page, file.
bool encode(const SoundClip& clip, const std::filesystem::path& path) {
  std::ofstream out(path, std::ios::binary);
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, clip.channels, clip.sample_rate, QUALITY) != 0) return false;
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  // A fixed serial number keeps the files the same from run to run.
  ogg_stream_init(&stream, 1);

  ogg_packet header;
  ogg_packet comments;
  ogg_packet codebooks;
  // A Vorbis stream must open with these three packets in this order, before any audio. Flushing
  // them below closes their page early, so the audio starts on a fresh one.
  vorbis_analysis_headerout(&dsp, &comment, &header, &comments, &codebooks);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &comments);
  ogg_stream_packetin(&stream, &codebooks);
  ogg_page page;
  while (ogg_stream_flush(&stream, &page) != 0) write_page(out, page);

  size_t at = 0;
  bool ended = false;
  while (!ended) {
    // Shrinks to what is left, so the last block may be short and the round after it gets 0.
    const size_t count = std::min<size_t>(BLOCK, clip.samples.size() - at);
    if (count == 0) {
      // Zero samples tell the encoder that the input is over. It then marks its last packet as the
      // end of the stream, and without that mark the outer loop would not stop.
      vorbis_analysis_wrote(&dsp, 0);
    } else {
      float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
      // Scales 16-bit samples to -1 up to just under 1. Only channel 0 is filled, which fits the
      // one-channel clips that sound_work makes.
      for (size_t i = 0; i < count; ++i) buffer[0][i] = static_cast<float>(clip.samples[at + i]) / 32768.0f;
      vorbis_analysis_wrote(&dsp, static_cast<int>(count));
      at += count;
    }
    // The encoder holds samples back until it has a full block, so one write may yield no block or
    // several.
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
        ogg_stream_packetin(&stream, &packet);
        // A page comes out only once it is full or holds the final packet, so many packets pass
        // without a write.
        while (ogg_stream_pageout(&stream, &page) != 0) {
          write_page(out, page);
          if (ogg_page_eos(&page) != 0) ended = true;
        }
      }
    }
  }
  // The block and the analysis state refer to the info, so the info is cleared last.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  // A file that could not be opened shows up only here, after the whole clip has been encoded.
  return static_cast<bool>(out);
}

}  // namespace
}  // namespace game::art

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: music_encode <folder>\n";
    return 2;
  }
  // Stops at the first piece that fails; files already written stay in the folder.
  for (std::string_view name : game::art::MUSIC_NAMES) {
    const std::filesystem::path path = std::filesystem::path(argv[1]) / (std::string(name) + ".ogg");
    if (!game::art::encode(game::art::music_piece(name), path)) {
      std::cerr << "music_encode: cannot write " << path << "\n";
      return 1;
    }
  }
  return 0;
}
