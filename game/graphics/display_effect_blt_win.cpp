/*
 * Draws one character effect on the display. DisplayBltEffect resolves both surfaces, reduces
 * dValue to a whole number, switches the colour modulation on and lets nKind choose the blit. What
 * dValue and nParam mean depends on that kind, so a new kind needs its own reading of them. The
 * modulation ends when the function returns.
 */
#include "game/graphics/display_effect_blt_win.h"

#include <cmath>

#include "game/graphics/d3d_frame_win.h"
#include "game/graphics/dd_alpha_win.h"
#include "game/graphics/dd_display_win.h"
#include "game/graphics/dd_draw_win.h"
#include "game/graphics/dd_effect_win.h"
#include "game/graphics/dd_turn_win.h"
#include "game/graphics/display_draw_sink_win.h"
#include "game/graphics/palette_ops.h"
#include "game/graphics/palette_win.h"

namespace {

// An effect value as a whole number of dots, degrees or levels: truncated,
// limited far beyond any picture, NaN as 0.
int Whole(double d) {
  // NaN is the one value unequal to itself. It and numbers beyond int must be caught first, since
  // converting them is undefined; otherwise 2.9 gives 2 and -2.9 gives -2.
  if (!(d == d)) return 0;
  return static_cast<int>(std::trunc(d < -1e6 ? -1e6 : d > 1e6 ? 1e6 : d));
}

// The Direct3D quad colour of the character's colour modulation, set while
// it lives.
class cModulation {
 public:
  // m_bOn records whether the mode was set, so the destructor resets only what this object
  // switched on.
  explicit cModulation(const cEffectBlt& e) : m_bOn(e.bColorMod && lpDTCon != nullptr) {
    if (m_bOn) D3DSetBlendMode(e.nModColor);
  }
  ~cModulation() {
    if (m_bOn) D3DResetBlendMode();
  }
  cModulation(const cModulation&) = delete;
  cModulation& operator=(const cModulation&) = delete;

 private:
  bool m_bOn;
};

}  // namespace

void DisplayBltEffect(const cEffectBlt& e) {
  DDSURFACEDATA* lpDst = DisplaySurfaceOf(e.dst);
  DDSURFACEDATA* lpSrc = DisplaySurfaceOf(e.src);
  if (lpDst == nullptr || lpSrc == nullptr) return;
  const int v = Whole(e.dValue);
  const int bTrans = e.bTransparent;
  // Every kind the device draws takes the character's colour modulation.
  const cModulation mod(e);
  switch (e.nKind) {
    case cEffectBlt::kModulate:
      // The source size differs for a stretched character.
      DDBltStretch(lpDst, e.x, e.y, e.w, e.h, lpSrc, e.sx, e.sy, e.sw > 0 ? e.sw : e.w, e.sh > 0 ? e.sh : e.h,
                   bTrans);
      return;
    case cEffectBlt::kSplit:
      DDBltSplit(lpDst, e.x, e.y, e.w, e.h, lpSrc, e.sx, e.sy, v, bTrans);
      return;
    case cEffectBlt::kInterlace: {
      // The record gives the number of stripes across the picture.
      const int nCount = e.nParam[0] > 0 ? e.nParam[0] : 1;
      // 100 rows in 8 stripes give 12 each; more stripes than rows give 0, raised to 1 below.
      const int nStripe = (e.bVertical ? e.w : e.h) / nCount;
      DDBltInterlace(lpDst, e.x, e.y, e.w, e.h, nStripe > 0 ? nStripe : 1, v, lpSrc, e.sx, e.sy, bTrans,
                     e.bVertical);
      return;
    }
    case cEffectBlt::kWave:
      // The amplitude keeps its fraction, so dValue is used instead of v, with NaN as 0.
      DDBltWave(lpDst, e.x, e.y, e.w, e.h, e.nParam[0], e.dValue == e.dValue ? e.dValue : 0.0, 0, e.nParam[1],
                lpSrc, e.sx, e.sy, bTrans, e.bVertical);
      return;
    case cEffectBlt::kRotate:
      // The picture turns about its middle and stays in place: x 100 and w 65 put pivot 32 at 132.
      DDBltRotate(lpDst, e.x + e.w / 2, e.y + e.h / 2, e.w, e.h, e.w / 2, e.h / 2, v, lpSrc, e.sx, e.sy,
                  bTrans);
      return;
    case cEffectBlt::kFold:
      DDBltFold(lpDst, e.x, e.y, e.w, e.h, lpSrc, e.sx, e.sy, lpSrc, e.sx, e.sy, e.w, e.h, bTrans, v, 0);
      return;
    case cEffectBlt::kCircle:
      DDBltCircle(lpDst, e.x + e.w / 2, e.y + e.h / 2, e.w / 2, e.h / 2, v, e.nParam[0], lpSrc,
                  e.sx + e.w / 2, e.sy + e.h / 2, bTrans);
      return;
    case cEffectBlt::kRadial:
      // The lens centre is relative to the picture's corner, so the same offset is added on both
      // sides.
      DDBltRadial(lpDst, e.x + e.nParam[0], e.y + e.nParam[1], e.nParam[2], v, lpSrc, e.sx + e.nParam[0],
                  e.sy + e.nParam[1], bTrans, 0, nullptr);
      return;
    case cEffectBlt::kAlphaEx:
      DDBltAlphaEx(lpDst, e.x, e.y, e.w, e.h, lpSrc, e.sx, e.sy, bTrans, PalOf(g_PaletteCur),
                   g_HalfBlendTable, e.nParam[0], v, nullptr);
      return;
    case cEffectBlt::kHalf:
      DDBltHalf(lpDst, e.x, e.y, e.w, e.h, lpSrc, e.sx, e.sy, bTrans, g_HalfBlendTable);
      return;
    case cEffectBlt::kBlockAlpha:
      DDBltBlockAlpha(lpDst, e.x, e.y, e.w, e.h, v, lpSrc, e.sx, e.sy, bTrans, nullptr);
      return;
    case cEffectBlt::kBlock:
      DDBltBlock(lpDst, e.x, e.y, e.w, e.h, v, v, lpSrc, e.sx, e.sy, bTrans, nullptr);
      return;
    default:
      return;
  }
}
