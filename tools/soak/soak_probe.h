// What the soak measures of its own process: the heap in use (the
// sanitizer's allocator when it runs under one), the peak resident size and
// the processor time of the calling thread.
#pragma once

#include <cstdint>

namespace soak {

uint64_t HeapInUse();
// VmHWM of /proc/self/status in bytes; 0 when it cannot be read.
uint64_t PeakResident();
// The calling thread's processor time in milliseconds: a frame's share of
// it leaves out the time other programs on the machine took.
double ThreadMs();
// True in a build under AddressSanitizer.
bool Sanitized();
// A build without optimisation (its frame times say nothing).
#ifdef NDEBUG
constexpr bool kDebugBuild = false;
#else
constexpr bool kDebugBuild = true;
#endif

}  // namespace soak
