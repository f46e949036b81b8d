// A 64-bit digest of the play state (FNV-1a over the values in the order
// they are added), so that two runs of the same play can be compared frame
// by frame: the objects add themselves (cObj::AddToDigest and its kin) and
// DigestWorld adds the stage.
#pragma once

#include <cstdint>

class cPlayDigest {
 public:
  void AddI32(int32_t n);
  void AddI64(int64_t n);
  // The exact bits of a number.
  void AddF64(double d);
  // A position to 1/1024 of a dot (toward zero; beyond 2^52 / 1024 the
  // value is limited, NaN counts as 0).
  void AddPos(double d);

  uint64_t Value() const { return m_qwHash; }

 private:
  uint64_t m_qwHash = 14695981039346656037ull;
};
