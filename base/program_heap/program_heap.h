// The heap behind a program's operator new and delete, where the program
// links qv_program_heap (program_heap_new.cpp): its small blocks come from
// slabs of their size (base/small_heap.h), not from the system's heap, whose
// search of its free blocks grows with their number.
#pragma once

#include "base/small_heap.h"

// Made on first use and never destroyed: the runtime frees blocks until the
// process ends.
cSmallHeap& ProgramHeap();
