// The random source's reseed from a fixed millisecond, which tools and
// fuzzers make again and again and the source keeps seeded.
#include "random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

TEST(Random, AReseedFromAFixedMillisecondIsASeedingFromIt) {
  // The engine seeded from a fixed millisecond is kept between reseeds: each
  // must still give what a seeding from that millisecond gives, whichever
  // millisecond came before.
  const auto draws = [] {
    std::vector<int> d;
    for (int i = 0; i < 700; ++i) d.push_back(Random(1 << 30));
    return d;
  };
  for (const int64_t ms : {int64_t(0), int64_t(338'000), int64_t(0), int64_t(86'399'999)}) {
    SeedRandom(uint32_t(ms));
    const std::vector<int> seeded = draws();
    SetTimeOfDay(ms);
    Randomize();
    EXPECT_EQ(draws(), seeded) << ms;
    Randomize();
    EXPECT_EQ(draws(), seeded) << ms;
  }
  SetTimeOfDay(-1);
}

}  // namespace
