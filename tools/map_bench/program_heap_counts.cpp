// The counts of counted_alloc.h read from the program heap, so that the
// fill bench built on it prints the same figures as the one on the C library.
#include "base/program_heap/program_heap.h"
#include "tools/undo_bench/counted_alloc.h"

uint64_t LiveHeapBytes() {
  return ProgramHeap().Figures().nBytesOut;
}

uint64_t HeapAllocs() {
  return ProgramHeap().Figures().nAllocs;
}

uint64_t HeapFrees() {
  return ProgramHeap().Figures().nFrees;
}
