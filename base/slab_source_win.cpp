// Slabs are committed address space of their own: VirtualAlloc places every
// region on the allocation granularity (64 KB), which is the slab size.
#include <windows.h>

#include <cstdint>

#include "base/slab_source.h"

namespace {

class cVirtualSlabs final : public cSlabSource {
 public:
  void* Take(size_t nBytes) override {
    void* p = VirtualAlloc(nullptr, nBytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
    if (p != nullptr && (reinterpret_cast<uintptr_t>(p) & (nBytes - 1)) != 0) {
      VirtualFree(p, 0, MEM_RELEASE);
      return nullptr;
    }
    return p;
  }
  void Give(void* p, size_t) override { VirtualFree(p, 0, MEM_RELEASE); }
};

cVirtualSlabs s_slabs;

}  // namespace

cSlabSource& SystemSlabSource() {
  return s_slabs;
}
