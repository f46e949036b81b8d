// The program's operator new and delete, on ProgramHeap(). The forms with an
// alignment of their own stay the C++ library's, which pairs them itself.
#include <cstdlib>
#include <new>

#include "base/program_heap/program_heap.h"

namespace {

alignas(cSmallHeap) unsigned char s_aHeap[sizeof(cSmallHeap)];

// As operator new must: the new handler is asked for room until it gives up.
void* NewBlock(size_t nBytes) {
  for (;;) {
    void* p = ProgramHeap().Allocate(nBytes);
    if (p != nullptr) return p;
    std::new_handler pHandler = std::get_new_handler();
    if (pHandler == nullptr) return nullptr;
    pHandler();
  }
}

void* NewOrThrow(size_t nBytes) {
  void* p = NewBlock(nBytes);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}

}  // namespace

cSmallHeap& ProgramHeap() {
  static cSmallHeap* const pHeap = new (s_aHeap) cSmallHeap(SystemSlabSource());
  return *pHeap;
}

void* operator new(size_t nBytes) {
  return NewOrThrow(nBytes);
}
void* operator new[](size_t nBytes) {
  return NewOrThrow(nBytes);
}
void* operator new(size_t nBytes, const std::nothrow_t&) noexcept {
  try {
    return NewBlock(nBytes);
  } catch (...) {  // a new handler may throw
    return nullptr;
  }
}
void* operator new[](size_t nBytes, const std::nothrow_t& tag) noexcept {
  return operator new(nBytes, tag);
}
void operator delete(void* p) noexcept {
  ProgramHeap().Free(p);
}
void operator delete[](void* p) noexcept {
  ProgramHeap().Free(p);
}
void operator delete(void* p, size_t) noexcept {
  ProgramHeap().Free(p);
}
void operator delete[](void* p, size_t) noexcept {
  ProgramHeap().Free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
  ProgramHeap().Free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
  ProgramHeap().Free(p);
}
