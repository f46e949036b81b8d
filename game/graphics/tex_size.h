// The texture size rules of a Direct3D device, as plain arithmetic.
#pragma once

#include <cstdint>

// A surface size adjusted to what the device accepts as a texture: with
// bPow2 every size that is not a power of two becomes the next one above
// (100 -> 128, 640 -> 1024; 0 and sizes below 0 stay); then with bSquare
// both become the larger.
void AdjustTexSize(bool bPow2, bool bSquare, int32_t& nWidth, int32_t& nHeight);

// Whether the device's maxima hold a texture of this size, compared as
// unsigned numbers (a negative size is too large).
struct TexSizeFit {
  bool bWidth;
  bool bHeight;
};
TexSizeFit FitTexSize(int32_t nWidth, int32_t nHeight, uint32_t dwMaxWidth, uint32_t dwMaxHeight);
