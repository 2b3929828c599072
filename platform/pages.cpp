#include "platform/pages.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace {

// Below this a picture's own faults cost less than the call.
constexpr qsizetype kWorthFaultingIn = 256 * 1024;

// The pages that lie wholly inside the bytes, given to advise; none: nothing.
void AdviseWholePages(const void* bytes, qsizetype size, int advice) {
  const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto start = reinterpret_cast<uintptr_t>(bytes);
  const uintptr_t begin = (start + page - 1) & ~(page - 1);
  const uintptr_t end = (start + static_cast<uintptr_t>(size)) & ~(page - 1);
  if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, advice);
}

}  // namespace

void FaultInPixels(QImage& image) {
#ifdef MADV_POPULATE_WRITE
  // constBits: bits() would detach an image that shares its pixels.
  if (image.sizeInBytes() >= kWorthFaultingIn)
    AdviseWholePages(image.constBits(), image.sizeInBytes(), MADV_POPULATE_WRITE);
#else
  (void)image;
#endif
}

void ReleaseProgramPages(const void* bytes, qsizetype size) {
  AdviseWholePages(bytes, size, MADV_DONTNEED);
}

void ReturnFreeHeapPages() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}
