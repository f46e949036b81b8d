// The small-block heap: every class's blocks aligned and apart, a stage's
// worth of blocks replaced by blocks of another size without holding both,
// the C library taking over when no slab can be had, and threads freeing
// each other's blocks.
#include "base/small_heap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <thread>
#include <utility>
#include <vector>

namespace {

// The system's slabs, counted; Take fails beyond a limit.
class cCountedSlabs final : public cSlabSource {
 public:
  void* Take(size_t nBytes) override {
    if (m_nOut >= m_nLimit) return nullptr;
    void* p = SystemSlabSource().Take(nBytes);
    if (p != nullptr) ++m_nOut;
    return p;
  }
  void Give(void* p, size_t nBytes) override {
    --m_nOut;
    SystemSlabSource().Give(p, nBytes);
  }
  size_t m_nOut = 0;
  size_t m_nLimit = SIZE_MAX;
};

size_t SlabsFor(size_t nBlocks, size_t nBytes) {
  const size_t nPerSlab = (cSmallHeap::kSlabBytes - 64) / cSmallHeap::ClassSize(cSmallHeap::ClassOf(nBytes));
  return (nBlocks + nPerSlab - 1) / nPerSlab;
}

bool Filled(const void* p, size_t nBytes, unsigned char c) {
  const unsigned char* pByte = static_cast<const unsigned char*>(p);
  return std::all_of(pByte, pByte + nBytes, [c](unsigned char b) { return b == c; });
}

TEST(SmallHeapTest, ClassesFitTheirSizesClosely) {
  EXPECT_EQ(cSmallHeap::ClassSize(0), cSmallHeap::kAlign);
  EXPECT_EQ(cSmallHeap::ClassSize(cSmallHeap::kClasses - 1), cSmallHeap::kLargest);
  for (size_t n = 1; n <= cSmallHeap::kLargest; ++n) {
    const size_t nClass = cSmallHeap::ClassOf(n);
    const size_t nSize = cSmallHeap::ClassSize(nClass);
    ASSERT_GE(nSize, n);
    ASSERT_EQ(nSize % cSmallHeap::kAlign, 0u) << n;
    // The smallest class that holds it, wasting at most a fifth past 256.
    if (nClass > 0) {
      ASSERT_LT(cSmallHeap::ClassSize(nClass - 1), n);
    }
    if (n > 256) {
      ASSERT_LE(nSize - n, n / 4) << n;
    }
  }
}

TEST(SmallHeapTest, BlocksOfEveryClassAreAlignedAndApart) {
  cCountedSlabs slabs;
  {
    cSmallHeap heap(slabs);
    // Every class's size and one byte more or less, zero, and past the largest.
    std::vector<size_t> vSize = {0, cSmallHeap::kLargest + 1, 100000};
    for (size_t i = 0; i < cSmallHeap::kClasses; ++i) {
      const size_t n = cSmallHeap::ClassSize(i);
      vSize.insert(vSize.end(), {n - 1, n, n + 1});
    }
    struct cBlock {
      void* p;
      size_t n;
      unsigned char c;
    };
    std::vector<cBlock> vBlock;
    for (int nRound = 0; nRound < 3; ++nRound) {
      for (size_t n : vSize) {
        void* p = heap.Allocate(n);
        ASSERT_NE(p, nullptr);
        const bool bSmall = n <= cSmallHeap::kLargest;
        EXPECT_EQ(heap.Owns(p), bSmall) << n;
        if (bSmall) {
          EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % cSmallHeap::kAlign, 0u) << n;
        }
        const unsigned char c = static_cast<unsigned char>(vBlock.size() * 7 + 1);
        std::memset(p, c, n);
        vBlock.push_back({p, n, c});
      }
    }
    for (const cBlock& b : vBlock) EXPECT_TRUE(Filled(b.p, b.n, b.c)) << b.n;
    cSmallHeap::cFigures f = heap.Figures();
    EXPECT_EQ(f.nAllocs, vBlock.size());
    EXPECT_EQ(f.nSlabs, slabs.m_nOut);
    // Every other block freed and taken again: the others stay as they were.
    for (size_t i = 0; i < vBlock.size(); i += 2) heap.Free(vBlock[i].p);
    for (size_t i = 0; i < vBlock.size(); i += 2) {
      vBlock[i].p = heap.Allocate(vBlock[i].n);
      std::memset(vBlock[i].p, vBlock[i].c, vBlock[i].n);
    }
    for (const cBlock& b : vBlock) EXPECT_TRUE(Filled(b.p, b.n, b.c)) << b.n;
    for (const cBlock& b : vBlock) heap.Free(b.p);
    heap.Free(nullptr);
    f = heap.Figures();
    EXPECT_EQ(f.nFrees, f.nAllocs);
    EXPECT_EQ(f.nBytesOut, 0u);
    // No block is out: only the slabs kept for reuse stay.
    EXPECT_LE(f.nSlabs, cSmallHeap::kKeptEmpty);
    heap.Trim();
    EXPECT_EQ(heap.Figures().nSlabs, 0u);
    EXPECT_EQ(slabs.m_nOut, 0u);
    // Blocks out when the heap ends go with their slabs.
    heap.Allocate(10);
    EXPECT_EQ(slabs.m_nOut, 1u);
  }
  EXPECT_EQ(slabs.m_nOut, 0u);
}

// Each of n cells holds a block, replaced by a block of another size pass
// by pass, as a whole-stage fill with one record and then another; a small
// block stays beside each cell from the first pass. The heap holds what the
// live blocks need, not the blocks of every pass.
TEST(SmallHeapTest, BlocksReplacedByAnotherSizeGiveTheirSlabsBack) {
  const size_t nCells = 4000;
  const size_t aSize[] = {600, 1200, 2400, 300, 600};
  const size_t nKept = 4;
  cCountedSlabs slabs;
  cSmallHeap heap(slabs, nKept);
  std::vector<void*> vCell(nCells, nullptr), vPin(nCells, nullptr);
  size_t nOld = 0;
  for (size_t nSize : aSize) {
    heap.ResetPeak();
    for (size_t i = 0; i < nCells; ++i) {
      void* p = heap.Allocate(nSize);
      std::memset(p, static_cast<int>(i), 16);
      heap.Free(vCell[i]);
      vCell[i] = p;
      if (vPin[i] == nullptr) vPin[i] = heap.Allocate(40);
    }
    const size_t nPins = SlabsFor(nCells, 40);
    const size_t nNew = SlabsFor(nCells, nSize);
    const cSmallHeap::cFigures f = heap.Figures();
    EXPECT_LE(f.nSlabs, nNew + nPins + nKept) << nSize;
    // Both passes' blocks would be nOld + nNew slabs.
    EXPECT_LE(f.nPeakSlabs, std::max(nOld, nNew) + nPins + nKept + 2) << nSize;
    EXPECT_EQ(f.nSlabs, slabs.m_nOut);
    nOld = nNew;
  }
  for (size_t i = 0; i < nCells; ++i) {
    EXPECT_TRUE(Filled(vCell[i], 16, static_cast<unsigned char>(i)));
    heap.Free(vCell[i]);
    heap.Free(vPin[i]);
  }
  EXPECT_EQ(heap.Figures().nSlabs, nKept);
  heap.Trim();
  EXPECT_EQ(slabs.m_nOut, 0u);
}

// With no slab to be had the C library serves the small blocks too, and
// frees them; slabs serve again once there are.
TEST(SmallHeapTest, TheCLibraryServesWhenNoSlabCanBeHad) {
  cCountedSlabs slabs;
  slabs.m_nLimit = 1;
  cSmallHeap heap(slabs);
  std::vector<void*> vBlock;
  const size_t nPerSlab = (cSmallHeap::kSlabBytes - 64) / 64;
  for (size_t i = 0; i < nPerSlab + 10; ++i) vBlock.push_back(heap.Allocate(64));
  EXPECT_TRUE(heap.Owns(vBlock.front()));
  EXPECT_FALSE(heap.Owns(vBlock.back()));
  void* pOther = heap.Allocate(16);  // another class needs another slab
  ASSERT_NE(pOther, nullptr);
  EXPECT_FALSE(heap.Owns(pOther));
  for (void* p : vBlock) heap.Free(p);
  heap.Free(pOther);
  const cSmallHeap::cFigures f = heap.Figures();
  EXPECT_EQ(f.nFrees, f.nAllocs);
  EXPECT_EQ(f.nBytesOut, 0u);
  // The emptied slab is kept and serves the next class.
  void* p = heap.Allocate(16);
  EXPECT_TRUE(heap.Owns(p));
  heap.Free(p);
}

// The editor's loader and music threads take and free blocks beside its
// window thread, and blocks made on one thread are freed on another.
TEST(SmallHeapTest, ThreadsTakeAndFreeEachOthersBlocks) {
  cCountedSlabs slabs;
  cSmallHeap heap(slabs);
  const int kThreads = 4;
  const int kRounds = 20000;
  std::vector<std::vector<void*>> vHanded(kThreads);
  std::vector<std::thread> vThread;
  std::vector<int> vBad(kThreads, 0);
  for (int t = 0; t < kThreads; ++t) {
    vThread.emplace_back([&heap, &vHanded, &vBad, t] {
      std::vector<std::pair<unsigned char*, size_t>> vOwn;
      uint32_t nSeed = 12345u + static_cast<uint32_t>(t);
      for (int i = 0; i < kRounds; ++i) {
        nSeed = nSeed * 1103515245u + 12345u;
        const size_t n = 1 + (nSeed >> 8) % (cSmallHeap::kLargest + 512);
        unsigned char* p = static_cast<unsigned char*>(heap.Allocate(n));
        p[0] = p[n - 1] = static_cast<unsigned char>(t);
        vOwn.emplace_back(p, n);
        if (vOwn.size() < 64) continue;
        // The older half checked and freed.
        for (size_t k = 0; k < 32; ++k) {
          if (vOwn[k].first[0] != t || vOwn[k].first[vOwn[k].second - 1] != t) ++vBad[t];
          heap.Free(vOwn[k].first);
        }
        vOwn.erase(vOwn.begin(), vOwn.begin() + 32);
      }
      for (const auto& own : vOwn) vHanded[t].push_back(own.first);
    });
  }
  for (std::thread& th : vThread) th.join();
  vThread.clear();
  // Each thread frees the blocks another one left.
  for (int t = 0; t < kThreads; ++t) {
    vThread.emplace_back([&heap, &vHanded, t] {
      for (void* p : vHanded[(t + 1) % kThreads]) heap.Free(p);
    });
  }
  for (std::thread& th : vThread) th.join();
  for (int t = 0; t < kThreads; ++t) EXPECT_EQ(vBad[t], 0) << t;
  const cSmallHeap::cFigures f = heap.Figures();
  EXPECT_EQ(f.nAllocs, static_cast<uint64_t>(kThreads) * kRounds);
  EXPECT_EQ(f.nFrees, f.nAllocs);
  EXPECT_EQ(f.nBytesOut, 0u);
  EXPECT_LE(f.nSlabs, cSmallHeap::kKeptEmpty);
  EXPECT_EQ(f.nSlabs, slabs.m_nOut);
}

#if defined(__SANITIZE_ADDRESS__)
// A block written after it was freed is caught as in the C library's heap.
TEST(SmallHeapDeathTest, AWriteIntoAFreedBlockIsCaught) {
  cSmallHeap heap;
  char* p = static_cast<char*>(heap.Allocate(100));
  void* pKeep = heap.Allocate(100);  // the slab stays
  heap.Free(p);
  EXPECT_DEATH(p[50] = 1, "use-after-poison");
  heap.Free(pKeep);
}
#endif

}  // namespace
