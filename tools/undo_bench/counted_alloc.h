// The program's operator new and delete, counting the bytes they hand out,
// so that the bytes a structure holds are read exactly rather than from the
// process's resident memory, and the allocations and frees made.
#pragma once

#include <cstdint>

// The bytes allocated and not yet freed.
uint64_t LiveHeapBytes();
// The allocations and the frees made since the program started.
uint64_t HeapAllocs();
uint64_t HeapFrees();
