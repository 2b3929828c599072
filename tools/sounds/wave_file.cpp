// RIFF WAVE encoding; see wave_file.h.
#include "wave_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace {

// Appends the low bytes first, the order RIFF wants: 22050 (hex 5622) in 4 bytes becomes 22 56 00
// 00. bytes must not exceed 4, the width of value.
void Put(std::vector<unsigned char>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

void PutTag(std::vector<unsigned char>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(tag[i]));
}

// A small linear congruential source: dither must repeat exactly run to run.
class Dither {
 public:
  // The difference of two uniform draws is triangular around 0, strictly between -1 and 1 output
  // steps.
  double Next() { return Uniform() - Uniform(); }

 private:
  double Uniform() {
    state_ = state_ * 1664525u + 1013904223u;
    // Drops the low 8 bits, the least random of such a generator; the other 24 over 2^24 give [0,
    // 1).
    return (state_ >> 8) / 16777216.0;
  }
  uint32_t state_ = 0x4C6F6D69u;
};

}  // namespace

std::vector<unsigned char> EncodeWave(const std::vector<double>& samples, int rate, int bits) {
  const uint32_t bytesPerSample = static_cast<uint32_t>(bits / 8);
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size()) * bytesPerSample;
  // A chunk of odd length is followed by one pad byte that its size leaves out.
  const uint32_t pad = dataBytes % 2;
  std::vector<unsigned char> out;
  PutTag(out, "RIFF");
  // Counts all that follows this field, the pad included: 15823 data bytes give 4 + 24 + 8 + 15823
  // + 1 = 15860.
  Put(out, 4 + (8 + 16) + (8 + dataBytes + pad), 4);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put(out, 16, 4);
  Put(out, 1, 2);  // PCM
  Put(out, 1, 2);  // mono
  Put(out, static_cast<uint32_t>(rate), 4);
  Put(out, static_cast<uint32_t>(rate) * bytesPerSample, 4);
  Put(out, bytesPerSample, 2);
  Put(out, static_cast<uint32_t>(bits), 2);
  PutTag(out, "data");
  Put(out, dataBytes, 4);
  Dither dither;
  for (double sample : samples) {
    if (bits == 16) {
      const long level = std::lround(sample * 32767.0 + dither.Next());
      // Dither can push a full-scale sample out of range, hence the clamp. The cast keeps two's
      // complement: -1 is stored as FF FF.
      Put(out, static_cast<uint32_t>(std::clamp(level, -32767L, 32767L)), 2);
    } else {
      // Unsigned form: silence is 128, and -1..1 spans 1..255.
      const long level = std::lround(128.0 + sample * 127.0 + dither.Next());
      out.push_back(static_cast<unsigned char>(std::clamp(level, 1L, 255L)));
    }
  }
  if (pad) out.push_back(0);
  return out;
}

bool WriteFile(const std::string& path, const std::vector<unsigned char>& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  // A failed open also ends here as false, since write does nothing on a failed stream.
  return static_cast<bool>(file);
}
