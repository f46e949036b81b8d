/*
 * Converts between colour masks, display depths and the shift and maximum of each colour field.
 * FieldOfMask takes one mask apart and LayoutFromMasks applies it to three, while D3DFormatsFor
 * picks from the constant layouts by depth and window mode.
 */
#include "game/graphics/pixel_layout.h"

namespace {

const DDPIXELLAYOUT kLayout8888 = {16, 8, 0, 24, 255, 255, 255, 255};
const DDPIXELLAYOUT kLayout1555 = {10, 5, 0, 15, 31, 31, 31, 1};
const DDPIXELLAYOUT kLayout565 = {11, 5, 0, 16, 31, 63, 31, 0};

}  // namespace

void FieldOfMask(uint32_t dwMask, int nBitCount, int32_t& nShift, int32_t& nMax) {
  // Bits above the pixel's depth are dropped first. A 32-bit depth skips this because shifting a
  // 32-bit value by 32 is undefined; a depth of 0 or less leaves an empty mask.
  if (nBitCount < 32) dwMask &= (1u << (nBitCount > 0 ? nBitCount : 0)) - 1u;
  nShift = 0;
  nMax = 0;
  // Without this return the loop below would never end on a zero mask.
  if (dwMask == 0) return;
  while ((dwMask & 1u) == 0) {
    dwMask >>= 1;
    ++nShift;
  }
  // For example, mask 0x7E0 is shifted five times and leaves 0x3F, so the shift is 5 and the
  // maximum 63.
  nMax = static_cast<int32_t>(dwMask);
}

DDPIXELLAYOUT LayoutFromMasks(uint32_t dwMaskR, uint32_t dwMaskG, uint32_t dwMaskB, int nBitCount) {
  DDPIXELLAYOUT layout = {};
  FieldOfMask(dwMaskR, nBitCount, layout.nShiftR, layout.nMaxR);
  FieldOfMask(dwMaskG, nBitCount, layout.nShiftG, layout.nMaxG);
  FieldOfMask(dwMaskB, nBitCount, layout.nShiftB, layout.nMaxB);
  return layout;
}

bool D3DFormatsFor(int nBpp, bool bWindowed, D3DMODEFORMATS& out) {
  // Zeroed first, so an unsupported depth returns false with empty formats, and 32 bpp leaves
  // bBackLayout false.
  out = D3DMODEFORMATS{};
  if (nBpp == 32) {
    out.nBackFormat = kD3DFmtX8R8G8B8;
    out.nTexFormat = kD3DFmtA8R8G8B8;
    out.texLayout = kLayout8888;
    return true;
  }
  if (nBpp == 16) {
    // A window shares the desktop's 16-bit format; full screen takes 5-6-5.
    out.nBackFormat = bWindowed ? kD3DFmtA1R5G5B5 : kD3DFmtR5G6B5;
    out.nTexFormat = kD3DFmtA1R5G5B5;
    out.texLayout = kLayout1555;
    out.backLayout = bWindowed ? kLayout1555 : kLayout565;
    out.bBackLayout = true;
    return true;
  }
  return false;
}

const char* D3DFormatName(int32_t nFormat) {
  switch (nFormat) {
    case kD3DFmtX8R8G8B8:
      return "X8R8G8B8";
    case kD3DFmtR5G6B5:
      return "R5G6B5";
    case kD3DFmtA1R5G5B5:
      return "A1R5G5B5";
    default:
      return "";
  }
}
