// A heap for the many small blocks of the editor's records, apart from the
// system's heap. A block of up to kLargest bytes comes from a slab of its
// size class (64 KB, its blocks all of one size); a free block goes back to
// its own slab, found from its address, so taking and freeing a block costs
// the same however many blocks are free: nothing walks a list of them. A
// slab whose last block is freed goes back to the system beyond those kept
// for reuse, so the memory held follows the blocks in use: blocks of one
// size freed and blocks of another taken in their place (a stage refilled
// with another record) do not keep both. Larger blocks, and small ones when
// no slab can be had, come from the C library. Safe to use from any thread.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>

#include "base/slab_source.h"

class cSmallHeap {
 public:
  static constexpr size_t kSlabBytes = 64 * 1024;
  static constexpr size_t kLargest = 4096;
  // Every block starts on this many bytes, as operator new promises.
  static constexpr size_t kAlign = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
  static constexpr size_t kClasses = 32;
  // The empty slabs kept for reuse before one is given back (64 MB): a
  // stage's records freed by one fill serve the next one without the
  // system handing out and clearing fresh pages for them again.
  static constexpr size_t kKeptEmpty = 1024;

  struct cFigures {
    uint64_t nAllocs = 0;  // blocks taken and freed, both kinds
    uint64_t nFrees = 0;
    size_t nSlabs = 0;      // held from the source now, the kept empty ones too
    size_t nPeakSlabs = 0;  // the most held since the start or ResetPeak
    size_t nBytesOut = 0;   // small blocks in use, at their classes' sizes
  };

  explicit cSmallHeap(cSlabSource& source = SystemSlabSource(), size_t nKeptEmpty = kKeptEmpty);
  // Gives every slab back; blocks still out of them are gone with them.
  ~cSmallHeap();
  cSmallHeap(const cSmallHeap&) = delete;
  cSmallHeap& operator=(const cSmallHeap&) = delete;

  // A block of at least nBytes (0 counts as 1), aligned to kAlign; nullptr
  // when neither a slab nor the C library has room.
  void* Allocate(size_t nBytes);
  // Frees a block Allocate returned; nullptr is let be.
  void Free(void* p);
  // Whether p lies in one of this heap's slabs.
  bool Owns(const void* p) const;
  // Gives back the empty slabs kept for reuse.
  void Trim();

  cFigures Figures() const;
  void ResetPeak();

  // The block size of each class, smallest first.
  static size_t ClassSize(size_t nClass);
  // The class of a block of nBytes (at most kLargest).
  static size_t ClassOf(size_t nBytes);

 private:
  struct cSlab;
  struct cClass {
    mutable std::mutex mLock;
    cSlab* pPartial = nullptr;  // slabs with free blocks, the last freed into first
    uint64_t nAllocs = 0;
    uint64_t nFrees = 0;
    size_t nOut = 0;
  };
  // Which 64 KB pieces of a 4 GB stretch of addresses are slabs: one bit
  // each, so that Free tells a slab's block from the C library's at once.
  struct cLeaf {
    std::atomic<uint32_t> aBits[(uint64_t(1) << 32) / kSlabBytes / 32];
  };
  static constexpr size_t kLeaves = 16;

  cSlab* NewSlab(size_t nClass);
  void DropSlab(cSlab* pSlab);
  bool Mark(cSlab* pSlab, bool bOn);
  void GiveBack(cSlab* pSlab);

  cSlabSource& m_Source;
  const size_t m_nKeptEmpty;
  cClass m_aClass[kClasses];
  mutable std::mutex m_PoolLock;  // the empty slabs, the counts and the leaves
  cSlab* m_pEmpty = nullptr;
  size_t m_nEmpty = 0;
  size_t m_nSlabs = 0;
  size_t m_nPeakSlabs = 0;
  std::atomic<size_t> m_nLeaves{0};
  // Written once each, before m_nLeaves counts them.
  uint64_t m_aLeafKey[kLeaves] = {};
  cLeaf* m_apLeaf[kLeaves] = {};
  std::atomic<uint64_t> m_nLargeAllocs{0};
  std::atomic<uint64_t> m_nLargeFrees{0};
};
