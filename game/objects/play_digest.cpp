/*
 * Folds each value into one 64-bit hash as eight bytes, so the result depends on the values and
 * the order of the calls.
 */
#include "game/objects/play_digest.h"

#include <cstring>

void cPlayDigest::AddI32(int32_t n) {
  AddI64(n);
}

void cPlayDigest::AddI64(int64_t n) {
  uint64_t q = static_cast<uint64_t>(n);
  // Byte by byte from the lowest, so that every build hashes alike.
  for (int i = 0; i < 8; ++i) {
    m_qwHash ^= q & 0xFF;
    m_qwHash *= 1099511628211ull;
    q >>= 8;
  }
}

void cPlayDigest::AddF64(double d) {
  int64_t n;
  std::memcpy(&n, &d, sizeof n);
  AddI64(n);
}

void cPlayDigest::AddPos(double d) {
  const double kLimit = 4503599627370496.0;  // 2^52
  double t = d * 1024.0;
  // Only NaN differs from itself; it would slip past both limits and leave the cast undefined.
  if (t != t) t = 0.0;
  if (t > kLimit) t = kLimit;
  if (t < -kLimit) t = -kLimit;
  AddI64(static_cast<int64_t>(t));
}
