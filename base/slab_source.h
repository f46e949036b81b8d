// Where the small-block heap takes its slabs from and gives them back to:
// whole pieces of memory straight from the system, so that a slab given
// back leaves the process's address space.
#pragma once

#include <cstddef>

class cSlabSource {
 public:
  // nBytes of memory aligned to nBytes (a power of two, at least 64 KB);
  // nullptr when the system has none.
  virtual void* Take(size_t nBytes) = 0;
  // Gives back what Take returned, with the same size.
  virtual void Give(void* p, size_t nBytes) = 0;

 protected:
  ~cSlabSource() = default;
};

// The system's own: the virtual memory calls on Windows, aligned blocks of
// the C library natively.
cSlabSource& SystemSlabSource();
