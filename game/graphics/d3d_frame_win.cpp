#include "game/graphics/d3d_frame_win.h"

#include "framework/report.h"
#include "game/graphics/dd_display_win.h"
#include "game/graphics/tex_size.h"

void D3DTexSize(int32_t& nWidth, int32_t& nHeight) {
  if (lpDTCon == nullptr) return;
  AdjustTexSize(lpDTCon->bPow2Tex != 0, lpDTCon->bSquareTex != 0, nWidth, nHeight);
}

int D3DCheckTexSize(int32_t nWidth, int32_t nHeight) {
  if (lpDTCon == nullptr) return 1;
  const D3DCAPS9& caps = lpDTCon->Caps;
  const TexSizeFit fit = FitTexSize(nWidth, nHeight, caps.MaxTextureWidth, caps.MaxTextureHeight);
  if (!fit.bWidth)
    ReportErr("このビデオカードでは横幅%luを超える画像はサポートされていません！",
              static_cast<unsigned long>(caps.MaxTextureWidth));
  if (!fit.bHeight)
    ReportErr("このビデオカードでは縦幅%luを超える画像はサポートされていません！",
              static_cast<unsigned long>(caps.MaxTextureHeight));
  return fit.bWidth && fit.bHeight ? 1 : 0;
}
