// bench_heap_frag: n cells each hold a block; pass by pass every cell's
// block is replaced by one of another size (600, 1200, 2400, then 300
// bytes), and the first pass also leaves a 40-byte block beside each cell,
// as a stage filled with one record after another does. Prints each pass's
// milliseconds on the C library's heap and on the small-block heap; a heap
// that searches its free blocks grows with n squared, not n.
//
//   bench_heap_frag [cells, default 65536]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "base/small_heap.h"
#include "tools/bench_util.h"

namespace {

const size_t kPassBytes[] = {600, 1200, 2400, 300};

template <typename Alloc, typename Free>
void RunPasses(const char* pName, size_t nCells, Alloc alloc, Free free) {
  std::vector<void*> vCell(nCells, nullptr), vPin(nCells, nullptr);
  std::printf("  %-12s", pName);
  for (size_t nBytes : kPassBytes) {
    const bench::Clock::time_point t = bench::Clock::now();
    for (size_t i = 0; i < nCells; ++i) {
      void* p = alloc(nBytes);
      std::memset(p, 1, 16);
      free(vCell[i]);
      vCell[i] = p;
      if (vPin[i] == nullptr) vPin[i] = alloc(40);
    }
    std::printf("  %9.0f", bench::Seconds(t) * 1000.0);
    std::fflush(stdout);
  }
  std::printf("\n");
  for (size_t i = 0; i < nCells; ++i) {
    free(vCell[i]);
    free(vPin[i]);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const long nArg = argc > 1 ? std::atol(argv[1]) : 65536;
  if (nArg <= 0) {
    std::printf("usage: bench_heap_frag [cells]\n");
    return 1;
  }
  const size_t nCells = static_cast<size_t>(nArg);
  std::printf("%zu cells (%zu bits), ms per pass of", nCells, sizeof(void*) * 8);
  for (size_t nBytes : kPassBytes) std::printf("  %4zu bytes", nBytes);
  std::printf("\n");
  RunPasses(
      "C library", nCells, [](size_t n) { return std::malloc(n); }, [](void* p) { std::free(p); });
  cSmallHeap heap;
  RunPasses(
      "small-block", nCells, [&heap](size_t n) { return heap.Allocate(n); },
      [&heap](void* p) { heap.Free(p); });
  return 0;
}
