// Not a benchmark: a library the start-up probe (first_frame --heap) preloads
// into the program it starts, to count the bytes the program holds on the
// heap, now and at its peak, in the same run as the time to its first frame.
//
// Every allocation and release of the C library's heap passes through here and
// is counted by the usable size of its block; the counts live in a file the
// probe names in FIRST_FRAME_HEAP_FILE, mapped shared, so the probe reads them
// while the program runs and the program is asked nothing. Memory the program
// maps by other means (the window's buffer, libraries, thread stacks) is not
// heap and is not counted.
#include <fcntl.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* block);
}

namespace {

// As the probe reads them: bytes held now and the most ever held.
struct Counts {
  std::atomic<long long> held;
  std::atomic<long long> peak;
};
static_assert(std::atomic<long long>::is_always_lock_free);

// Counted here until the file is mapped, which happens before main.
Counts early;
Counts* counts = &early;

void Took(void* block) {
  if (!block) return;
  const auto size = static_cast<long long>(malloc_usable_size(block));
  const long long now = counts->held.fetch_add(size) + size;
  long long peak = counts->peak.load(std::memory_order_relaxed);
  while (now > peak && !counts->peak.compare_exchange_weak(peak, now)) {
  }
}

void Gave(void* block) {
  if (block) counts->held.fetch_sub(static_cast<long long>(malloc_usable_size(block)));
}

__attribute__((constructor)) void MapCounts() {
  const char* path = std::getenv("FIRST_FRAME_HEAP_FILE");
  if (!path) return;
  const int fd = open(path, O_RDWR);
  if (fd < 0) return;
  void* shared = mmap(nullptr, sizeof(Counts), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  close(fd);
  if (shared == MAP_FAILED) return;
  auto* mapped = static_cast<Counts*>(shared);
  mapped->held.store(early.held.load());
  mapped->peak.store(early.peak.load());
  counts = mapped;
}

}  // namespace

extern "C" {

void* malloc(size_t size) noexcept {
  void* block = __libc_malloc(size);
  Took(block);
  return block;
}

void* calloc(size_t count, size_t size) noexcept {
  void* block = __libc_calloc(count, size);
  Took(block);
  return block;
}

void* realloc(void* block, size_t size) noexcept {
  const long long before = block ? static_cast<long long>(malloc_usable_size(block)) : 0;
  void* moved = __libc_realloc(block, size);
  // A failed realloc keeps the old block; a realloc to nothing frees it.
  if (!moved && size != 0) return moved;
  counts->held.fetch_sub(before);
  Took(moved);
  return moved;
}

void free(void* block) noexcept {
  Gave(block);
  __libc_free(block);
}

void* memalign(size_t alignment, size_t size) noexcept {
  void* block = __libc_memalign(alignment, size);
  Took(block);
  return block;
}

void* aligned_alloc(size_t alignment, size_t size) noexcept {
  return memalign(alignment, size);
}

int posix_memalign(void** out, size_t alignment, size_t size) noexcept {
  if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0) return EINVAL;
  void* block = memalign(alignment, size);
  if (!block && size != 0) return ENOMEM;
  *out = block;
  return 0;
}

void* valloc(size_t size) noexcept {
  return memalign(static_cast<size_t>(sysconf(_SC_PAGESIZE)), size);
}

}  // extern "C"
