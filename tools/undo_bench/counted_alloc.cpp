/*
 * Replaces the global operator new and delete with malloc and free, storing the requested size in
 * a header before each block so that a free can lower the live byte count by the right amount.
 */
#include "tools/undo_bench/counted_alloc.h"

#include <cstdlib>
#include <new>

namespace {

uint64_t s_nLiveBytes = 0;
uint64_t s_nAllocs = 0;
uint64_t s_nFrees = 0;
const size_t kHeader = 16;  // keeps the blocks 16-byte aligned

void* CountedAlloc(size_t n) {
  // A request for 100 bytes takes 116 from malloc, adds 100 to the live count and returns the
  // address 16 bytes in.
  void* p = std::malloc(n + kHeader);
  if (p == nullptr) return nullptr;
  *static_cast<size_t*>(p) = n;
  s_nLiveBytes += n;
  ++s_nAllocs;
  return static_cast<char*>(p) + kHeader;
}

void CountedFree(void* p) {
  // Deleting null is legal and must not count as a free.
  if (p == nullptr) return;
  char* pBlock = static_cast<char*>(p) - kHeader;
  s_nLiveBytes -= *reinterpret_cast<size_t*>(pBlock);
  ++s_nFrees;
  std::free(pBlock);
}

}  // namespace

uint64_t LiveHeapBytes() {
  return s_nLiveBytes;
}

uint64_t HeapAllocs() {
  return s_nAllocs;
}

uint64_t HeapFrees() {
  return s_nFrees;
}

void* operator new(size_t n) {
  void* p = CountedAlloc(n);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}
void* operator new[](size_t n) {
  return operator new(n);
}
void* operator new(size_t n, const std::nothrow_t&) noexcept {
  return CountedAlloc(n);
}
void* operator new[](size_t n, const std::nothrow_t&) noexcept {
  return CountedAlloc(n);
}
void operator delete(void* p) noexcept {
  CountedFree(p);
}
void operator delete[](void* p) noexcept {
  CountedFree(p);
}
// The size argument is ignored, as the header already holds it.
void operator delete(void* p, size_t) noexcept {
  CountedFree(p);
}
void operator delete[](void* p, size_t) noexcept {
  CountedFree(p);
}
