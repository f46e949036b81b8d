// Natively the C library's aligned blocks, which the sanitizers watch.
#include <cstdlib>

#include "base/slab_source.h"

namespace {

class cAlignedSlabs final : public cSlabSource {
 public:
  void* Take(size_t nBytes) override {
    void* p = nullptr;
    return posix_memalign(&p, nBytes, nBytes) == 0 ? p : nullptr;
  }
  void Give(void* p, size_t) override { std::free(p); }
};

cAlignedSlabs s_slabs;

}  // namespace

cSlabSource& SystemSlabSource() {
  return s_slabs;
}
