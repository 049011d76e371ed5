/*
 * Replaces the global operator new and delete of the program it is linked into. The four forms of
 * new share one loop over malloc, which first checks the armed size and count. Delete passes its
 * block straight to free.
 */
#include "failing_allocation.h"

#include <cstdlib>
#include <new>

namespace {

std::size_t failing_from = 0;
int failures_left = 0;  // -1: every one

bool fails(std::size_t size) {
  if (failures_left == 0 || size < failing_from) return false;
  // A count of -1 is not decremented and so lasts until it is reset; a count of 2 runs down to 0,
  // and the third large request reaches malloc.
  if (failures_left > 0) --failures_left;
  return true;
}

void* allocate(std::size_t size) {
  for (;;) {
    if (!fails(size)) {
      // malloc(0) may return null, which would pass for exhausted memory.
      if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    }
    const std::new_handler handler = std::get_new_handler();
    if (handler == nullptr) throw std::bad_alloc();
    // If the handler returns, the request is tried again and may use up another failure.
    handler();
  }
}

void* allocate_or_null(std::size_t size) noexcept {
  try {
    return allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

}  // namespace

void fail_allocations(std::size_t from_bytes, int count) {
  failing_from = from_bytes;
  failures_left = count;
}

void stop_failing_allocations() { failures_left = 0; }

// Every form the code uses, so that each block goes back the way it came.
void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return allocate_or_null(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return allocate_or_null(size);
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }
