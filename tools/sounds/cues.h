// The two sound cues as samples in -1..1, at the rates and lengths the game
// carries them: a clash when a typed digit breaks a rule, and a completion
// chime when the board is full.
#pragma once

#include <vector>

inline constexpr int kClashRate = 22050;
inline constexpr int kClashSamples = 7447;  // 16-bit: 14894 bytes, about 0.34 s
inline constexpr int kChimeRate = 11025;
inline constexpr int kChimeSamples = 15823;  // 8-bit: 15823 bytes, about 1.44 s

std::vector<double> SynthesiseClash();
std::vector<double> SynthesiseChime();
