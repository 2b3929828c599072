// Random source behind a standard engine, with a scripted queue in front of it
// so tests can fix every draw of the generator.
#include "random.h"

#include <cassert>
#include <chrono>
#include <deque>
#include <random>

namespace {

std::mt19937& Engine() {
  static std::mt19937 engine{std::random_device{}()};
  return engine;
}

int64_t fixedTimeOfDay = -1;

std::deque<int>& Script() {
  static std::deque<int> script;
  return script;
}

}  // namespace

int Random(int n) {
  if (!Script().empty()) {
    const int draw = Script().front();
    Script().pop_front();
    assert(draw >= 0 && draw < n);
    return draw;
  }
  return std::uniform_int_distribution<int>(0, n - 1)(Engine());
}

void Randomize() {
  if (!Script().empty()) return;
  if (fixedTimeOfDay >= 0) {
    // Seeding walks the engine's 624 words. A tool or a fuzzer reseeds from
    // the one fixed millisecond again and again: the engine as seeded from it
    // is kept and copied, the very state a seeding would give.
    static int64_t seededFrom = -1;
    static std::mt19937 seeded;
    if (seededFrom != fixedTimeOfDay) {
      seeded.seed(static_cast<uint32_t>(fixedTimeOfDay));
      seededFrom = fixedTimeOfDay;
    }
    Engine() = seeded;
    return;
  }
  using namespace std::chrono;
  const auto now = system_clock::now().time_since_epoch();
  Engine().seed(
      static_cast<uint32_t>(duration_cast<milliseconds>(now).count() % (24LL * 3600 * 1000)));
}

void SeedRandom(uint32_t seed) {
  Engine().seed(seed);
}

void ScriptRandom(std::vector<int> draws) {
  Script().assign(draws.begin(), draws.end());
}

int ScriptedDrawsLeft() {
  return static_cast<int>(Script().size());
}

void SetTimeOfDay(int64_t msOfDay) {
  fixedTimeOfDay = msOfDay;
}

int64_t FixedTimeOfDay() {
  return fixedTimeOfDay;
}

std::mt19937 RandomEngine() {
  return Engine();
}

void SetRandomEngine(const std::mt19937& engine) {
  Engine() = engine;
}
