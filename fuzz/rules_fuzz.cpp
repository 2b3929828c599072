// Arbitrary boards through the rule checks, core only (see rule_checks.h).
//
// Input: the 648-byte board image (zero-padded when shorter), then a 16-bit
// FilledCount to start from, then up to 64 five-byte probes: a cell index and
// an int32 digit for CanPlace, any value at all.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "board.h"
#include "rule_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace rule_checks;
  const size_t image = std::min(size, sizeof(TBoard));
  Board = TBoard{};
  std::memcpy(&Board, data, image);
  data += image;
  size -= image;
  int16_t startCount = 0;
  if (size >= sizeof startCount) {
    std::memcpy(&startCount, data, sizeof startCount);
    data += sizeof startCount;
    size -= sizeof startCount;
  }

  const Model model(Board);
  CheckEveryCell(model, static_cast<uint16_t>(startCount));
  for (int probes = 0; probes < 64 && size >= 5; ++probes, data += 5, size -= 5) {
    int32_t digit;
    std::memcpy(&digit, data + 1, sizeof digit);
    CheckAnyPlacement({data[0] % 9 + 1, data[0] / 9 % 9 + 1}, digit);
  }
  CheckFillSingles(model, startCount);
  return 0;
}
