// The memory the editor may still take, in bytes: what the undo history is
// sized against. The system's figure unless a test sets its own source.
#pragma once

#include <cstdint>

using FreeMemoryFn = uint64_t (*)();

// The smaller of the available physical memory and the process's available
// address space: a 32-bit program runs out of the latter first. 0 when the
// system does not say.
uint64_t SystemFreeMemory();

// Null gives the system's figure back.
void SetFreeMemorySource(FreeMemoryFn pFn);
uint64_t FreeMemoryBytes();
