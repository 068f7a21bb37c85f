// Counts every heap allocation of the program it is linked into, by replacing the global
// operator new and delete.
#pragma once

#include <cstdint>

namespace corvane::alloc {

// Allocations made through any form of operator new since the program started.
std::uint64_t AllocationCount();

} // namespace corvane::alloc
