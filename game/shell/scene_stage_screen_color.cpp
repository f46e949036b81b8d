// The screen colour over the finished stage picture, the last step of every
// stage drawing: a tint of the picture in Direct3D, the palette blended
// toward the colour in 8-bit DirectDraw. Other DirectDraw depths have no
// screen colour (the editor says so); the colour ends at once there.
#include "game/graphics/draw_sink.h"
#include "game/graphics/offscreen_table.h"
#include "game/graphics/palette_ops.h"
#include "game/shell/palette_host.h"
#include "game/shell/scene_stage.h"

namespace {

void DrawTint(const cScreenTint& tint) {
  // An alpha of 255 leaves the picture as it is.
  if (tint.nAlpha >= 255) return;
  cDrawSink& sink = DrawSink();
  if (!sink.VirtualBackOn()) {
    sink.ChangeColor(BackBufferSurface(), tint.nAlpha, tint.byRed, tint.byGreen, tint.byBlue);
    return;
  }
  // The virtual back buffer has a texture of its own, which the colour
  // quad would modulate: the colour is blended over it from a work surface.
  const cSurfaceRef work = OffScreenSurface(kOffScreenWork);
  sink.ClearRGB(work, tint.byRed, tint.byGreen, tint.byBlue);
  sink.BltAlpha(BackBufferSurface(), 0, 0, kScreenW, kScreenH, work, 0, 0, 0, tint.nAlpha);
}

// The palette in force blended toward the colour onto the hardware; the
// palette in force itself stays as it is, so alpha 255 puts it back.
void BlendPalette(const cScreenTint& tint) {
  cPaletteHost& host = PaletteHost();
  PALENTRY blended[kPalEntries];
  PalBlend(blended, 0, kPalEntries - 1, ScreenPaletteFactor(tint.nAlpha), tint.byRed, tint.byGreen,
           tint.byBlue, host.PaletteCur());
  host.SetHardwarePalette(blended);
}

}  // namespace

void cSceneStage::DrawScreenColor(int bFreeze) {
  cScreenColor& color = m_ScreenColor;
  if (!color.m_bActive) return;
  const cDisplayMode mode = DrawSink().DisplayMode();
  if (mode.bDirect3D) {
    DrawTint(color.Step(bFreeze));
    return;
  }
  if (bFreeze) return;
  if (mode.nBpp != 8) {
    color.m_bActive = 0;
    return;
  }
  BlendPalette(color.Step(0));
}
