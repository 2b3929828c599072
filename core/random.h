// The one process-wide random source. The generator, the mask choice, the
// clearing sweeps and the cursor placement all draw from it.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

// A uniform integer from 0 to n - 1 (n >= 1).
int Random(int n);

// Reseeds from the time of day in milliseconds.
void Randomize();

// Test and tool seams. A script makes the next Random calls return the given
// draws in order (each must be below its n) and Randomize leave it alone; once
// it runs out, draws come from the engine again.
void SeedRandom(uint32_t seed);
void ScriptRandom(std::vector<int> draws);
int ScriptedDrawsLeft();
// Makes Randomize read this millisecond of the day (0 .. 86,399,999) in place
// of the clock, so a tool can replay the deals of the whole day; a negative
// value gives the clock back.
void SetTimeOfDay(int64_t msOfDay);
// The millisecond SetTimeOfDay fixed, or -1 while Randomize reads the clock.
int64_t FixedTimeOfDay();
// The engine as it stands, and put back as it stood: a deal given back from
// memory leaves the source where the deal it stands for left it.
std::mt19937 RandomEngine();
void SetRandomEngine(const std::mt19937& engine);
