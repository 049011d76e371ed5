// A test double of the global operator new: allocations fail on demand as
// they fail when memory runs out (the new handler is called; without one,
// std::bad_alloc is thrown).
#pragma once

#include <cstddef>

// From now on the allocations of at least `from_bytes` fail: the next
// `count` of them, or every one for a count of -1.
void fail_allocations(std::size_t from_bytes, int count);

// Allocations succeed again.
void stop_failing_allocations();
