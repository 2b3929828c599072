// lomiza_sounds: writes the two sound cues into a resources folder as
//   <resources dir>/sounds/Blond.wav   the clash, 22050 Hz, 16-bit mono
//   <resources dir>/sounds/Koniec.wav  the completion chime, 11025 Hz, 8-bit mono
#include <cstdio>
#include <filesystem>
#include <string>

#include "cues.h"
#include "wave_file.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: lomiza_sounds <resources dir>\n");
    return 2;
  }
  const std::filesystem::path folder = std::filesystem::path(argv[1]) / "sounds";
  std::filesystem::create_directories(folder);
  const bool ok =
      WriteFile((folder / "Blond.wav").string(), EncodeWave(SynthesiseClash(), kClashRate, 16)) &&
      WriteFile((folder / "Koniec.wav").string(), EncodeWave(SynthesiseChime(), kChimeRate, 8));
  if (!ok) std::fprintf(stderr, "cannot write into %s\n", folder.string().c_str());
  return ok ? 0 : 1;
}
