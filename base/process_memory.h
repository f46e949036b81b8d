// How much memory the process holds, as the system counts it (resident
// bytes): for the stage bench and for tests that bound a reader's memory.
#pragma once

#include <cstdint>

// Bytes resident now; 0 when the system does not say.
uint64_t ProcessMemoryNow();
// The most bytes resident since the last ResetProcessMemoryPeak (or since
// the start); 0 when the system does not say.
uint64_t ProcessMemoryPeak();
// Starts a new peak from what is resident now; false when the system cannot
// (then the peak stays the one since the start).
bool ResetProcessMemoryPeak();
