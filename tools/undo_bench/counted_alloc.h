// The program's operator new and delete, counting the bytes they hand out,
// so that the bytes a structure holds are read exactly rather than from the
// process's resident memory.
#pragma once

#include <cstdint>

// The bytes allocated and not yet freed.
uint64_t LiveHeapBytes();
