// The inherit flags of a palette entry: one byte per group of its settings.
// An entry's own group count of them lives inside the entry, so that the
// many entries placed on a stage take no allocation of their own for their
// flags. A longer array (one read from a file before it is fitted, or one
// a caller sets) is kept apart, whole, as a std::vector would keep it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

template <size_t N>
class cInheritFlags {
 public:
  using value_type = uint8_t;
  using size_type = size_t;
  using reference = uint8_t&;
  using const_reference = const uint8_t&;
  using iterator = uint8_t*;
  using const_iterator = const uint8_t*;

  cInheritFlags() = default;
  cInheritFlags(const cInheritFlags& o) { Assign(o.data(), o.size()); }
  cInheritFlags(cInheritFlags&& o) noexcept { Take(o); }
  cInheritFlags(const std::vector<uint8_t>& v) { Assign(v.data(), v.size()); }
  cInheritFlags(std::initializer_list<uint8_t> l) { Assign(l.begin(), l.size()); }
  ~cInheritFlags() { Release(); }

  cInheritFlags& operator=(const cInheritFlags& o) {
    if (this != &o) Assign(o.data(), o.size());
    return *this;
  }
  cInheritFlags& operator=(cInheritFlags&& o) noexcept {
    if (this != &o) {
      Release();
      Take(o);
    }
    return *this;
  }
  cInheritFlags& operator=(const std::vector<uint8_t>& v) {
    Assign(v.data(), v.size());
    return *this;
  }
  cInheritFlags& operator=(std::initializer_list<uint8_t> l) {
    Assign(l.begin(), l.size());
    return *this;
  }
  operator std::vector<uint8_t>() const { return std::vector<uint8_t>(begin(), end()); }

  size_t size() const { return m_nSize; }
  bool empty() const { return m_nSize == 0; }
  uint8_t* data() { return Apart() ? m_pApart : m_aIn; }
  const uint8_t* data() const { return Apart() ? m_pApart : m_aIn; }
  iterator begin() { return data(); }
  iterator end() { return data() + m_nSize; }
  const_iterator begin() const { return data(); }
  const_iterator end() const { return data() + m_nSize; }
  uint8_t& operator[](size_t i) { return data()[i]; }
  const uint8_t& operator[](size_t i) const { return data()[i]; }

  // n flags: the first ones kept, new ones byValue.
  void resize(size_t n, uint8_t byValue = 0) {
    if (n == m_nSize) return;
    if (n <= kIn && !Apart()) {
      if (n > m_nSize) std::memset(m_aIn + m_nSize, byValue, n - m_nSize);
      m_nSize = static_cast<uint32_t>(n);
      return;
    }
    uint8_t* p = n > kIn ? new uint8_t[n] : nullptr;
    uint8_t aIn[kIn];
    uint8_t* pTo = p != nullptr ? p : aIn;
    const size_t nKeep = std::min(n, size());
    if (nKeep != 0) std::memcpy(pTo, data(), nKeep);
    if (n > nKeep) std::memset(pTo + nKeep, byValue, n - nKeep);
    Release();
    if (p != nullptr) {
      m_pApart = p;
    } else {
      std::memcpy(m_aIn, aIn, n);
    }
    m_nSize = static_cast<uint32_t>(n);
  }
  void assign(size_t n, uint8_t byValue) {
    resize(0);
    resize(n, byValue);
  }
  void clear() { resize(0); }

  friend bool operator==(const cInheritFlags& a, const cInheritFlags& b) {
    return Same(a, b.data(), b.size());
  }
  friend bool operator!=(const cInheritFlags& a, const cInheritFlags& b) { return !(a == b); }
  friend bool operator==(const cInheritFlags& a, const std::vector<uint8_t>& b) {
    return Same(a, b.data(), b.size());
  }
  friend bool operator==(const std::vector<uint8_t>& a, const cInheritFlags& b) { return b == a; }
  friend bool operator!=(const cInheritFlags& a, const std::vector<uint8_t>& b) { return !(a == b); }
  friend bool operator!=(const std::vector<uint8_t>& a, const cInheritFlags& b) { return !(b == a); }

 private:
  // Flags held inside: at least a pointer's room, which the union takes anyway.
  static constexpr size_t kIn = N < sizeof(uint8_t*) ? sizeof(uint8_t*) : N;

  bool Apart() const { return m_nSize > kIn; }
  static bool Same(const cInheritFlags& a, const uint8_t* p, size_t n) {
    return a.size() == n && (n == 0 || std::memcmp(a.data(), p, n) == 0);
  }
  // p may not point into this array.
  void Assign(const uint8_t* p, size_t n) {
    if (n > kIn) {
      uint8_t* pNew = new uint8_t[n];
      std::memcpy(pNew, p, n);
      Release();
      m_pApart = pNew;
    } else {
      Release();
      if (n != 0) std::memcpy(m_aIn, p, n);
    }
    m_nSize = static_cast<uint32_t>(n);
  }
  void Take(cInheritFlags& o) noexcept {
    if (o.Apart()) {
      m_pApart = o.m_pApart;
    } else if (o.m_nSize != 0) {
      std::memcpy(m_aIn, o.m_aIn, o.m_nSize);
    }
    m_nSize = o.m_nSize;
    o.m_nSize = 0;
  }
  // Lets go of a held-apart array; the size is the caller's to set.
  void Release() {
    if (Apart()) delete[] m_pApart;
    m_nSize = 0;
  }

  union {
    uint8_t m_aIn[kIn];
    uint8_t* m_pApart;
  };
  uint32_t m_nSize = 0;
};
