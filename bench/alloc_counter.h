#pragma once

#include <cstdint>

// Counts calls of the global operator new in this program, so a benchmark can report heap
// allocations per unit of work.
namespace alloc_counter {
std::uint64_t count();
}
