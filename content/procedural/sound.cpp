/*
 * Writes a clip as a WAV file: a 44-byte header, then the samples, all through put16 and put32,
 * which emit the low byte first whatever the machine's own order.
 */
#include "content/procedural/sound.h"

#include <fstream>

namespace content {

namespace {

void put16(std::ofstream& out, std::uint16_t v) {
  const char b[2] = {char(v & 0xFF), char(v >> 8)};
  out.write(b, 2);
}

void put32(std::ofstream& out, std::uint32_t v) {
  put16(out, std::uint16_t(v & 0xFFFF));
  put16(out, std::uint16_t(v >> 16));
}

}  // namespace

bool writeWav(const Sound& sound, const std::string& path) {
  if (sound.sampleRate <= 0 || sound.channels <= 0) return false;
  std::ofstream out(path, std::ios::binary);
  if (!out) return false;
  const std::uint32_t dataBytes = std::uint32_t(sound.samples.size() * 2);
  out.write("RIFF", 4);
  // The RIFF size leaves out the first 8 bytes, hence 36 plus the data.
  put32(out, 36 + dataBytes);
  out.write("WAVEfmt ", 8);
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, std::uint16_t(sound.channels));
  put32(out, std::uint32_t(sound.sampleRate));
  // Bytes per second: 22050 Hz mono gives 44100.
  put32(out, std::uint32_t(sound.sampleRate * sound.channels * 2));
  put16(out, std::uint16_t(sound.channels * 2));
  put16(out, 16);
  out.write("data", 4);
  put32(out, dataBytes);
  for (std::int16_t s : sound.samples) put16(out, std::uint16_t(s));
  // Stream errors stick, so this also reports an earlier failed write.
  return bool(out);
}

}  // namespace content
