// Records kept in a few large blocks instead of one allocation per few
// records: block 0 holds B records, block k (k >= 1) the next B << (k - 1),
// so each new block is as large as all before it and record n is found
// with a shift, not a search. B is taken when the first block is made: from
// what a caller knows will come (Reserve), else small. Records are made in
// place as they are appended and never move, so references to them stay
// valid until the store is cleared. Room not yet taken by a record is
// never written, so a block sized ahead costs only the pages its records
// reach.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <new>
#include <utility>
#include <vector>

template <class T>
class cRecordBlocks {
 public:
  // Block 0's records when nothing was reserved ahead.
  static const size_t kFirstBlock = 16;

  template <class Store, class V>
  class Iter {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = V*;
    using reference = V&;
    Iter(Store* pStore, size_t n) : m_pStore(pStore), m_n(n) { Seek(); }
    V& operator*() const { return *m_p; }
    V* operator->() const { return m_p; }
    Iter& operator++() {
      ++m_n;
      if (++m_p == m_pEnd) Seek();
      return *this;
    }
    bool operator==(const Iter& o) const { return m_n == o.m_n; }
    bool operator!=(const Iter& o) const { return m_n != o.m_n; }

   private:
    // The run of records of the block that record m_n lies in.
    void Seek() {
      if (m_n >= m_pStore->size()) return;
      const size_t k = m_pStore->BlockOf(m_n);
      const size_t nStart = m_pStore->Start(k);
      m_p = m_pStore->m_vBlock[k] + (m_n - nStart);
      m_pEnd = m_pStore->m_vBlock[k] + std::min(m_pStore->Cap(k), m_pStore->size() - nStart);
    }
    Store* m_pStore;
    size_t m_n;
    V* m_p = nullptr;
    V* m_pEnd = nullptr;
  };
  using iterator = Iter<cRecordBlocks, T>;
  using const_iterator = Iter<const cRecordBlocks, const T>;

  cRecordBlocks() = default;
  cRecordBlocks(const cRecordBlocks& o) { CopyFrom(o); }
  cRecordBlocks(cRecordBlocks&& o) noexcept { swap(o); }
  // Lets go of what this store held before it copies, so that the two are
  // never held at once; when the copy fails this store is left empty.
  cRecordBlocks& operator=(const cRecordBlocks& o) {
    if (this != &o) {
      clear();
      CopyFrom(o);
    }
    return *this;
  }
  cRecordBlocks& operator=(cRecordBlocks&& o) noexcept {
    if (this != &o) {
      clear();
      swap(o);
    }
    return *this;
  }
  ~cRecordBlocks() { clear(); }

  size_t size() const { return m_nSize; }
  bool empty() const { return m_nSize == 0; }
  // The records there is room for without a new block.
  size_t capacity() const { return m_vBlock.empty() ? 0 : Start(m_vBlock.size()); }

  T& operator[](size_t n) { return m_vBlock[BlockOf(n)][Offset(n)]; }
  const T& operator[](size_t n) const { return m_vBlock[BlockOf(n)][Offset(n)]; }
  T& front() { return m_vBlock[0][0]; }
  const T& front() const { return m_vBlock[0][0]; }

  iterator begin() { return iterator(this, 0); }
  iterator end() { return iterator(this, m_nSize); }
  const_iterator begin() const { return const_iterator(this, 0); }
  const_iterator end() const { return const_iterator(this, m_nSize); }

  // Makes room for nMore further records: an empty store takes it as one
  // block, one that holds records adds the blocks that reach it.
  void Reserve(size_t nMore) {
    if (m_vBlock.empty() && nMore > 0) {
      m_nShift = 0;
      while ((size_t{1} << m_nShift) < nMore && m_nShift + 2 < 8 * sizeof(size_t)) ++m_nShift;
    }
    while (capacity() < m_nSize + nMore) AddBlock();
  }

  template <class... A>
  T& emplace_back(A&&... args) {
    if (m_nSize == capacity()) {
      if (m_vBlock.empty()) {
        Reserve(kFirstBlock);
      } else {
        AddBlock();
      }
    }
    T* p = &(*this)[m_nSize];
    ::new (static_cast<void*>(p)) T(std::forward<A>(args)...);
    ++m_nSize;
    return *p;
  }

  // Every record and every block goes.
  void clear() {
    for (size_t k = 0; k < m_vBlock.size(); ++k) {
      const size_t nStart = Start(k);
      const size_t nMade = m_nSize > nStart ? std::min(Cap(k), m_nSize - nStart) : 0;
      for (size_t i = 0; i < nMade; ++i) m_vBlock[k][i].~T();
      ::operator delete(static_cast<void*>(m_vBlock[k]));
    }
    m_vBlock.clear();
    m_nSize = 0;
    m_nShift = 0;
  }

  void swap(cRecordBlocks& o) noexcept {
    m_vBlock.swap(o.m_vBlock);
    std::swap(m_nSize, o.m_nSize);
    std::swap(m_nShift, o.m_nShift);
  }

 private:
  // Block 0 holds records 0 .. B - 1; block k >= 1 those from B << (k - 1)
  // on, as many.
  size_t Start(size_t k) const { return k == 0 ? 0 : size_t{1} << (m_nShift + k - 1); }
  size_t Cap(size_t k) const { return k == 0 ? size_t{1} << m_nShift : Start(k); }
  // The block of record n: the bit length of n >> the shift.
  size_t BlockOf(size_t n) const {
    const size_t q = n >> m_nShift;
#if defined(__GNUC__)
    return q == 0 ? 0 : 8 * sizeof(unsigned long long) - static_cast<size_t>(__builtin_clzll(q));
#else
    size_t k = 0;
    for (size_t r = q; r != 0; r >>= 1) ++k;
    return k;
#endif
  }
  size_t Offset(size_t n) const {
    return n - Start(BlockOf(n));
  }

  void AddBlock() {
    const size_t k = m_vBlock.size();
    m_vBlock.reserve(k + 1);
    m_vBlock.push_back(static_cast<T*>(::operator new(Cap(k) * sizeof(T))));
  }

  void CopyFrom(const cRecordBlocks& o) {
    if (o.empty()) return;
    try {
      Reserve(o.size());
      for (const T& e : o) emplace_back(e);
    } catch (...) {
      clear();
      throw;
    }
  }

  std::vector<T*> m_vBlock;
  size_t m_nSize = 0;
  unsigned m_nShift = 0;  // log2 of block 0's records
};
