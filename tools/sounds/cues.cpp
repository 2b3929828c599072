// Synthesis of the two cues; see cues.h.
//
// Both are built from a few sine partials with smooth envelopes: a raised
// cosine attack of a few milliseconds and a cosine fade at the end take every
// edge out of the waveform, so neither cue clicks, and each is scaled to a
// peak well below full scale, so neither clips.
#include "cues.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr double kTau = 6.283185307179586;

// 0 at the start, 1 after `attack` seconds, back to 0 over the last `release`.
double Envelope(double t, double length, double attack, double release) {
  double gain = 1.0;
  if (t < attack) gain *= 0.5 - 0.5 * std::cos(M_PI * t / attack);
  if (t > length - release) gain *= 0.5 + 0.5 * std::cos(M_PI * (t - (length - release)) / release);
  return gain;
}

void Normalise(std::vector<double>& samples, double peak) {
  double high = 0;
  for (double s : samples) high = std::max(high, std::abs(s));
  if (high > 0) {
    for (double& s : samples) s *= peak / high;
  }
}

// A repeatable noise source for the clash's short knock.
class Noise {
 public:
  double Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<double>(state_) / 2147483648.0 - 1.0;
  }

 private:
  uint32_t state_ = 0x2545F491u;
};

}  // namespace

// Two close tones a semitone apart beat against each other and sag in pitch:
// a soft, muted "no" around D above middle C, with a wooden knock at its start.
std::vector<double> SynthesiseClash() {
  std::vector<double> out(kClashSamples);
  const double length = static_cast<double>(kClashSamples) / kClashRate;
  double phaseLow = 0;
  double phaseHigh = 0;
  double knockPhase = 0;
  double filtered = 0;
  Noise noise;
  for (int i = 0; i < kClashSamples; ++i) {
    const double t = static_cast<double>(i) / kClashRate;
    const double sag = 1.0 - 0.07 * std::min(t / 0.25, 1.0);
    phaseLow += kTau * 293.66 * sag / kClashRate;
    phaseHigh += kTau * 311.13 * sag / kClashRate;
    knockPhase += kTau * 740.0 / kClashRate;
    auto voice = [](double phase) {
      return std::sin(phase) + 0.32 * std::sin(2 * phase) + 0.12 * std::sin(3 * phase);
    };
    const double body = (voice(phaseLow) + voice(phaseHigh)) * std::exp(-t / 0.12);
    const double knock = 0.45 * std::sin(knockPhase) * std::exp(-t / 0.022);
    filtered += 0.25 * (noise.Next() - filtered);  // a one-pole low-pass, about 1.4 kHz
    const double thump = 0.5 * filtered * std::exp(-t / 0.006);
    out[i] = (body + knock + thump) * Envelope(t, length, 0.004, 0.03);
  }
  Normalise(out, 0.72);
  return out;
}

// A rising arpeggio of bell-like notes, C E G C, each ringing on to the end,
// over a soft low C that swells in under the last note.
std::vector<double> SynthesiseChime() {
  struct Partial {
    double ratio;
    double level;
    double decay;
  };
  constexpr Partial kBell[] = {
      {1.0, 1.0, 0.55}, {2.0, 0.26, 0.25}, {3.0, 0.1, 0.14}, {4.2, 0.05, 0.07}};
  constexpr double kNotes[4] = {523.25, 659.26, 783.99, 1046.5};
  constexpr double kStep = 0.11;
  std::vector<double> out(kChimeSamples);
  const double length = static_cast<double>(kChimeSamples) / kChimeRate;
  for (int i = 0; i < kChimeSamples; ++i) {
    const double t = static_cast<double>(i) / kChimeRate;
    double sum = 0;
    for (int n = 0; n < 4; ++n) {
      const double local = t - n * kStep;
      if (local < 0) continue;
      const double attack = local < 0.006 ? 0.5 - 0.5 * std::cos(M_PI * local / 0.006) : 1.0;
      for (const Partial& p : kBell) {
        sum += attack * p.level * std::exp(-local / p.decay) *
               std::sin(kTau * kNotes[n] * p.ratio * local);
      }
    }
    const double padTime = t - 3 * kStep;
    if (padTime > 0) {
      const double swell = 1.0 - std::exp(-padTime / 0.05);
      sum += 0.35 * swell * std::exp(-padTime / 0.7) * std::sin(kTau * 261.63 * padTime);
    }
    out[i] = sum * Envelope(t, length, 0.002, 0.2);
  }
  Normalise(out, 0.7);
  return out;
}
