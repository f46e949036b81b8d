// Values taken one by one off the fuzz input, for targets that fill records
// field by field: a value past the end takes what is left, then zeros.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace qvfuzz {

class cBytes {
 public:
  cBytes(const uint8_t* p, size_t n) : m_p(p), m_n(n) {}
  template <class T>
  T Take() {
    T v{};
    const size_t n = m_n < sizeof(T) ? m_n : sizeof(T);
    std::memcpy(&v, m_p, n);
    m_p += n;
    m_n -= n;
    return v;
  }
  std::string Rest() {
    std::string s(reinterpret_cast<const char*>(m_p), m_n);
    m_n = 0;
    return s;
  }

 private:
  const uint8_t* m_p;
  size_t m_n;
};

}  // namespace qvfuzz
