// A complete RIFF WAVE file of uncompressed mono PCM, in the two sample forms
// the game carries: 16-bit signed and 8-bit unsigned.
#pragma once

#include <string>
#include <vector>

// Samples are in -1..1; each is rounded to the sample form after a small
// triangular dither from a fixed seed, so the same samples give the same file.
std::vector<unsigned char> EncodeWave(const std::vector<double>& samples, int rate, int bits);

bool WriteFile(const std::string& path, const std::vector<unsigned char>& bytes);
