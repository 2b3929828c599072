// The assertion of the fuzz targets: a broken fact stops the run with its
// text, so libFuzzer keeps the input that broke it, whatever NDEBUG says.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

inline void FuzzFail(const char* file, int line, const std::string& what) {
  std::fprintf(stderr, "%s:%d: broken: %s\n", file, line, what.c_str());
  std::abort();
}

#define FUZZ_CHECK(cond) ((cond) ? void(0) : FuzzFail(__FILE__, __LINE__, #cond))

// Fails with the text of a broken invariant (see invariants.h); "" passes.
#define FUZZ_HOLDS(broken)                                 \
  do {                                                     \
    const std::string what = (broken);                     \
    if (!what.empty()) FuzzFail(__FILE__, __LINE__, what); \
  } while (0)
