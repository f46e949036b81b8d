#include "base/small_heap.h"

#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define QV_HEAP_POISON 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QV_HEAP_POISON 1
#endif
#endif
#ifdef QV_HEAP_POISON
#include <sanitizer/asan_interface.h>
#endif

namespace {

// Under AddressSanitizer a free block, but for the link it holds, and the
// part of a slab never handed out read as out of bounds, so that a write
// into a freed block is caught as the C library's heap would catch it.
void Poison(void* p, size_t nBytes) {
#ifdef QV_HEAP_POISON
  ASAN_POISON_MEMORY_REGION(p, nBytes);
#else
  (void)p;
  (void)nBytes;
#endif
}

void Unpoison(void* p, size_t nBytes) {
#ifdef QV_HEAP_POISON
  ASAN_UNPOISON_MEMORY_REGION(p, nBytes);
#else
  (void)p;
  (void)nBytes;
#endif
}

const size_t kHeaderBytes = 64;  // a slab's own fields, before its blocks
const size_t kStep = 16;         // the class table's unit

// Steps of 16 bytes up to 256, then four steps to each doubling: a block
// wastes at most a fifth of itself.
struct cClassTable {
  uint32_t aSize[cSmallHeap::kClasses] = {};
  uint32_t aCapacity[cSmallHeap::kClasses] = {};
  uint8_t aOf[cSmallHeap::kLargest / kStep + 1] = {};
};

constexpr cClassTable MakeClassTable() {
  cClassTable t;
  size_t n = 0;
  for (uint32_t nSize = kStep; nSize <= 256; nSize += kStep) t.aSize[n++] = nSize;
  for (uint32_t nBase = 256; nBase < cSmallHeap::kLargest; nBase *= 2) {
    for (uint32_t i = 1; i <= 4; ++i) t.aSize[n++] = nBase + i * nBase / 4;
  }
  for (size_t i = 0; i < cSmallHeap::kClasses; ++i) {
    t.aCapacity[i] = static_cast<uint32_t>((cSmallHeap::kSlabBytes - kHeaderBytes) / t.aSize[i]);
  }
  size_t nClass = 0;
  for (size_t i = 0; i <= cSmallHeap::kLargest / kStep; ++i) {
    while (t.aSize[nClass] < i * kStep) ++nClass;
    t.aOf[i] = static_cast<uint8_t>(nClass);
  }
  return t;
}

constexpr cClassTable kTable = MakeClassTable();

static_assert(kTable.aSize[cSmallHeap::kClasses - 1] == cSmallHeap::kLargest, "the classes end at kLargest");
static_assert(kHeaderBytes % cSmallHeap::kAlign == 0 && kStep % cSmallHeap::kAlign == 0,
              "every block starts aligned");

uint64_t Address(const void* p) {
  return reinterpret_cast<uintptr_t>(p);
}

}  // namespace

struct cSmallHeap::cSlab {
  cSlab* pPrev;
  cSlab* pNext;
  void* pFree;   // freed blocks, each holding the next
  char* pFresh;  // the blocks never handed out start here
  uint32_t nUsed;
  uint32_t nClass;
};
cSmallHeap::cSmallHeap(cSlabSource& source, size_t nKeptEmpty) : m_Source(source), m_nKeptEmpty(nKeptEmpty) {
  static_assert(sizeof(cSlab) <= kHeaderBytes, "a slab's fields fit before its blocks");
}

cSmallHeap::~cSmallHeap() {
  const size_t nLeaves = m_nLeaves.load(std::memory_order_acquire);
  for (size_t i = 0; i < nLeaves; ++i) {
    cLeaf* pLeaf = m_apLeaf[i];
    for (size_t nWord = 0; nWord < sizeof pLeaf->aBits / sizeof pLeaf->aBits[0]; ++nWord) {
      const uint32_t nBits = pLeaf->aBits[nWord].load(std::memory_order_relaxed);
      for (uint32_t nBit = 0; nBit < 32; ++nBit) {
        if ((nBits & (1u << nBit)) == 0) continue;
        const uint64_t nAddress = (m_aLeafKey[i] << 32) | ((nWord * 32 + nBit) * uint64_t(kSlabBytes));
        void* pSlab = reinterpret_cast<void*>(static_cast<uintptr_t>(nAddress));
        Unpoison(pSlab, kSlabBytes);
        m_Source.Give(pSlab, kSlabBytes);
      }
    }
    pLeaf->~cLeaf();
    std::free(pLeaf);
  }
}

size_t cSmallHeap::ClassSize(size_t nClass) {
  return kTable.aSize[nClass];
}

size_t cSmallHeap::ClassOf(size_t nBytes) {
  return kTable.aOf[(nBytes + kStep - 1) / kStep];
}

void* cSmallHeap::Allocate(size_t nBytes) {
  if (nBytes <= kLargest) {
    const size_t nClass = ClassOf(nBytes == 0 ? 1 : nBytes);
    const size_t nSize = kTable.aSize[nClass];
    cClass& c = m_aClass[nClass];
    std::lock_guard<std::mutex> lock(c.mLock);
    cSlab* pSlab = c.pPartial;
    if (pSlab == nullptr && (pSlab = NewSlab(nClass)) != nullptr) {
      pSlab->pPrev = pSlab->pNext = nullptr;
      c.pPartial = pSlab;
    }
    if (pSlab != nullptr) {
      void* p = pSlab->pFree;
      if (p != nullptr) {
        pSlab->pFree = *static_cast<void**>(p);
      } else {
        p = pSlab->pFresh;
        pSlab->pFresh += nSize;
      }
      Unpoison(p, nSize);
      if (++pSlab->nUsed == kTable.aCapacity[nClass]) {
        // Full: out of the list until a block of it is freed.
        c.pPartial = pSlab->pNext;
        if (c.pPartial != nullptr) c.pPartial->pPrev = nullptr;
      }
      ++c.nAllocs;
      ++c.nOut;
      return p;
    }
  }
  void* p = std::malloc(nBytes == 0 ? 1 : nBytes);
  if (p == nullptr) {
    Trim();
    p = std::malloc(nBytes == 0 ? 1 : nBytes);
  }
  if (p != nullptr) m_nLargeAllocs.fetch_add(1, std::memory_order_relaxed);
  return p;
}

void cSmallHeap::Free(void* p) {
  if (p == nullptr) return;
  if (!Owns(p)) {
    m_nLargeFrees.fetch_add(1, std::memory_order_relaxed);
    std::free(p);
    return;
  }
  // The slab's class stays while one of its blocks is out.
  cSlab* pSlab = reinterpret_cast<cSlab*>(reinterpret_cast<uintptr_t>(p) & ~uintptr_t(kSlabBytes - 1));
  const size_t nClass = pSlab->nClass;
  cClass& c = m_aClass[nClass];
  std::lock_guard<std::mutex> lock(c.mLock);
  *static_cast<void**>(p) = pSlab->pFree;
  pSlab->pFree = p;
  Poison(static_cast<char*>(p) + sizeof(void*), kTable.aSize[nClass] - sizeof(void*));
  ++c.nFrees;
  --c.nOut;
  if (pSlab->nUsed-- == kTable.aCapacity[nClass]) {
    // It was full: back to the front of the list, where the next block is taken.
    pSlab->pPrev = nullptr;
    pSlab->pNext = c.pPartial;
    if (c.pPartial != nullptr) c.pPartial->pPrev = pSlab;
    c.pPartial = pSlab;
  }
  if (pSlab->nUsed == 0) {
    if (pSlab->pPrev != nullptr) {
      pSlab->pPrev->pNext = pSlab->pNext;
    } else {
      c.pPartial = pSlab->pNext;
    }
    if (pSlab->pNext != nullptr) pSlab->pNext->pPrev = pSlab->pPrev;
    DropSlab(pSlab);
  }
}

bool cSmallHeap::Owns(const void* p) const {
  const uint64_t nAddress = Address(p);
  const size_t nLeaves = m_nLeaves.load(std::memory_order_acquire);
  for (size_t i = 0; i < nLeaves; ++i) {
    if (m_aLeafKey[i] != nAddress >> 32) continue;
    const uint32_t nIndex = static_cast<uint32_t>((nAddress & 0xFFFFFFFFu) / kSlabBytes);
    return (m_apLeaf[i]->aBits[nIndex / 32].load(std::memory_order_relaxed) & (1u << (nIndex % 32))) != 0;
  }
  return false;
}

void cSmallHeap::Trim() {
  std::lock_guard<std::mutex> lock(m_PoolLock);
  while (m_pEmpty != nullptr) {
    cSlab* pSlab = m_pEmpty;
    m_pEmpty = pSlab->pNext;
    --m_nEmpty;
    GiveBack(pSlab);
  }
}

cSmallHeap::cFigures cSmallHeap::Figures() const {
  cFigures f;
  for (size_t i = 0; i < kClasses; ++i) {
    std::lock_guard<std::mutex> lock(m_aClass[i].mLock);
    f.nAllocs += m_aClass[i].nAllocs;
    f.nFrees += m_aClass[i].nFrees;
    f.nBytesOut += m_aClass[i].nOut * kTable.aSize[i];
  }
  f.nAllocs += m_nLargeAllocs.load(std::memory_order_relaxed);
  f.nFrees += m_nLargeFrees.load(std::memory_order_relaxed);
  std::lock_guard<std::mutex> lock(m_PoolLock);
  f.nSlabs = m_nSlabs;
  f.nPeakSlabs = m_nPeakSlabs;
  return f;
}

void cSmallHeap::ResetPeak() {
  std::lock_guard<std::mutex> lock(m_PoolLock);
  m_nPeakSlabs = m_nSlabs;
}

// Called with the class's lock held; takes the pool's.
cSmallHeap::cSlab* cSmallHeap::NewSlab(size_t nClass) {
  cSlab* pSlab = nullptr;
  {
    std::lock_guard<std::mutex> lock(m_PoolLock);
    if (m_pEmpty != nullptr) {
      pSlab = m_pEmpty;
      m_pEmpty = pSlab->pNext;
      --m_nEmpty;
    } else {
      pSlab = static_cast<cSlab*>(m_Source.Take(kSlabBytes));
      if (pSlab == nullptr) return nullptr;
      if (!Mark(pSlab, true)) {
        m_Source.Give(pSlab, kSlabBytes);
        return nullptr;
      }
      if (++m_nSlabs > m_nPeakSlabs) m_nPeakSlabs = m_nSlabs;
    }
  }
  pSlab->pFree = nullptr;
  pSlab->pFresh = reinterpret_cast<char*>(pSlab) + kHeaderBytes;
  pSlab->nUsed = 0;
  pSlab->nClass = static_cast<uint32_t>(nClass);
  Poison(pSlab->pFresh, kSlabBytes - kHeaderBytes);
  return pSlab;
}

// Called with the class's lock held; takes the pool's.
void cSmallHeap::DropSlab(cSlab* pSlab) {
  std::lock_guard<std::mutex> lock(m_PoolLock);
  if (m_nEmpty < m_nKeptEmpty) {
    pSlab->pNext = m_pEmpty;
    m_pEmpty = pSlab;
    ++m_nEmpty;
    return;
  }
  GiveBack(pSlab);
}

// Called with the pool's lock held.
void cSmallHeap::GiveBack(cSlab* pSlab) {
  Mark(pSlab, false);
  --m_nSlabs;
  Unpoison(pSlab, kSlabBytes);
  m_Source.Give(pSlab, kSlabBytes);
}

// Called with the pool's lock held. False when the slab's stretch of
// addresses would need a leaf more than the heap keeps.
bool cSmallHeap::Mark(cSlab* pSlab, bool bOn) {
  const uint64_t nAddress = Address(pSlab);
  const size_t nLeaves = m_nLeaves.load(std::memory_order_relaxed);
  size_t i = 0;
  while (i < nLeaves && m_aLeafKey[i] != nAddress >> 32) ++i;
  if (i == nLeaves) {
    if (!bOn || nLeaves == kLeaves) return false;
    void* pMem = std::malloc(sizeof(cLeaf));
    if (pMem == nullptr) return false;
    m_apLeaf[i] = new (pMem) cLeaf();
    m_aLeafKey[i] = nAddress >> 32;
    m_nLeaves.store(nLeaves + 1, std::memory_order_release);
  }
  const uint32_t nIndex = static_cast<uint32_t>((nAddress & 0xFFFFFFFFu) / kSlabBytes);
  std::atomic<uint32_t>& word = m_apLeaf[i]->aBits[nIndex / 32];
  if (bOn) {
    word.fetch_or(1u << (nIndex % 32), std::memory_order_relaxed);
  } else {
    word.fetch_and(~(1u << (nIndex % 32)), std::memory_order_relaxed);
  }
  return true;
}
