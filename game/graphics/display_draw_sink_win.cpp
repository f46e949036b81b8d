/*
 * Turns the portable drawing calls into calls of the drawing layer. Each cSurfaceRef, a kind and
 * an index, is resolved at the time of the call to the back buffer, an off-screen table entry, one
 * of three lists registered by the Set functions, or one of three slot lists kept here. Drawing
 * only looks surfaces up; slots grow when CreateSurface or LoadPicture asks for them.
 * InstallDisplayDrawSink makes the single sink object current, and RemoveDisplayDrawSink empties
 * the slots and withdraws it.
 */
#include "game/graphics/display_draw_sink_win.h"

#include "game/graphics/d3d_batch_win.h"
#include "game/graphics/d3d_frame_win.h"
#include "game/graphics/dd_alpha_win.h"
#include "game/graphics/dd_display_win.h"
#include "game/graphics/dd_draw_win.h"
#include "game/graphics/dd_effect_win.h"
#include "game/graphics/dd_fade_win.h"
#include "game/graphics/dd_frame_win.h"
#include "game/graphics/dd_surface_win.h"
#include "game/graphics/dd_turn_win.h"
#include "game/graphics/display_effect_blt_win.h"
#include "game/graphics/display_report_win.h"
#include "game/graphics/game_fonts_win.h"

namespace {

// These three lists are borrowed, not owned: whoever registers one must set the pointer to null or
// to another list before the list goes away.
DDSurfaceVec* g_pCharaExc = nullptr;
DDSurfaceVec* g_pSword = nullptr;
DDSurfaceVec* g_pEffect = nullptr;
// EffectSurface numbers from record 0, the effect list from record 1.
const int kEffectListStart = 2;

DDSURFACEDATA* ListSurface(DDSurfaceVec* pList, int nIndex) {
  // A negative index is refused before the cast, which would turn it into a huge number.
  if (pList == nullptr || nIndex < 0 || static_cast<size_t>(nIndex) >= pList->size()) return nullptr;
  return &(*pList)[static_cast<size_t>(nIndex)];
}
// Held as 0 or 1 and handed to the portable code through DisplayMode.
int g_bVideoStretch = 0;
// The stage's picture and message surfaces by slot; elements never move.
DDSurfaceVec g_PictureSlots;
DDSurfaceVec g_MessageSlots;
// The menu scenes' windows.
DDSurfaceVec g_SceneSlots;
// Slots beyond this are refused (a runaway slot number).
const int kMaxSlots = 4096;

// The slot a reference names; with bGrow the list grows to hold it.
DDSURFACEDATA* SlotSurface(const cSurfaceRef& surface, bool bGrow) {
  DDSurfaceVec* pSlots = surface.nKind == cSurfaceRef::kPicture   ? &g_PictureSlots
                         : surface.nKind == cSurfaceRef::kMessage ? &g_MessageSlots
                         : surface.nKind == cSurfaceRef::kScene   ? &g_SceneSlots
                                                                  : nullptr;
  // The limit is tested before the list can grow, so a bad index costs no memory; the highest slot
  // accepted is 4095.
  if (pSlots == nullptr || surface.nIndex < 0 || surface.nIndex >= kMaxSlots) return nullptr;
  const size_t n = static_cast<size_t>(surface.nIndex);
  if (n >= pSlots->size()) {
    if (!bGrow) return nullptr;
    // Growing fills the gap as well: slot 7 of an empty list makes records 0 to 7, and those in
    // between stand without a surface until something is made in them.
    pSlots->resize(n + 1);
  }
  return &(*pSlots)[n];
}

// The surface an empty surface is made in: a slot (grown to hold it) or an
// entry of the off-screen table (the sight mask).
DDSURFACEDATA* MadeSurface(const cSurfaceRef& surface) {
  // The back buffer and the three borrowed lists have no slot list, so SlotSurface gives null for
  // them and CreateSurface cannot replace their surfaces.
  if (surface.nKind != cSurfaceRef::kOffScreen) return SlotSurface(surface, true);
  if (g_lpOffScreen == nullptr || surface.nIndex < 0 || surface.nIndex >= g_nOffScreenCount) return nullptr;
  return &g_lpOffScreen[surface.nIndex];
}

// Empties a slot list, giving each surface back before its record is dropped. Pointers that
// SlotSurface returned into the list must not be used afterwards.
void ReleaseSlots(DDSurfaceVec& vSlots) {
  for (DDSURFACEDATA& sd : vSlots) DDReleaseSurface(&sd);
  vSlots.clear();
}

// Holds no state of its own: surfaces, connections and the stretch flag are globals, so one object
// is enough. Most methods resolve their references and pass the other arguments on as they are.
class cDisplayDrawSink : public cDrawSink {
 public:
  cDisplayMode DisplayMode() const override {
    cDisplayMode mode;
    // A Direct3D connection decides the answer; with DirectDraw lpDTCon is null and the flag is 0.
    mode.bDirect3D = lpDTCon != nullptr ? 1 : 0;
    mode.nBpp = g_nDDBpp;
    mode.bVideoStretch = g_bVideoStretch;
    return mode;
  }

  int SurfaceSize(const cSurfaceRef& surface, int32_t& nWidth, int32_t& nHeight) const override {
    const DDSURFACEDATA* lpSD = DisplaySurfaceOf(surface);
    // A record alone does not count, since a slot can exist with nothing made in it: one of the
    // two surface handles must be set. Otherwise both sizes come back as 0, not as whatever the
    // record last held.
    const bool bHeld = lpSD != nullptr && (lpSD->lpDT != nullptr || lpSD->lpDDS != nullptr);
    nWidth = bHeld ? lpSD->nWidth : 0;
    nHeight = bHeld ? lpSD->nHeight : 0;
    return bHeld ? 1 : 0;
  }

  void Blt(const cSurfaceRef& dst, int x, int y, int w, int h, const cSurfaceRef& src, int sx, int sy,
           int bTransparent) override {
    DDBlt(DisplaySurfaceOf(dst), x, y, w, h, DisplaySurfaceOf(src), sx, sy, bTransparent);
  }
  void BltStretch(const cSurfaceRef& dst, int x, int y, int w, int h, const cSurfaceRef& src, int sx, int sy,
                  int sw, int sh, int bTransparent) override {
    DDBltStretch(DisplaySurfaceOf(dst), x, y, w, h, DisplaySurfaceOf(src), sx, sy, sw, sh, bTransparent);
  }
  void FillRect(const cSurfaceRef& dst, int x, int y, int w, int h, int nColor) override {
    DDFillRect(DisplaySurfaceOf(dst), x, y, w, h, nColor);
  }
  void DrawCircle(const cSurfaceRef& dst, int x, int y, int nRadius, int nColor) override {
    DDCircle(DisplaySurfaceOf(dst), x, y, nRadius, nColor);
  }
  void D3DBatchRelease() override { ::D3DBatchRelease(); }
  void D3DBatchCreate() override { ::D3DBatchCreate(); }
  void BatchBegin(int bMerge) override { ::D3DBatchBegin(bMerge); }
  void BatchFlush() override { ::D3DBatchFlush(); }
  void BatchBand(const cSurfaceRef& src) override {
    // A reference that resolves to null adds nothing to the batch.
    if (DDSURFACEDATA* lpSD = DisplaySurfaceOf(src)) ::D3DBatchDraw(lpSD);
  }
  void BatchBandAt(const cSurfaceRef& src, int sx, int sy) override {
    if (DDSURFACEDATA* lpSD = DisplaySurfaceOf(src)) ::D3DBatchDrawAt(lpSD, sx, sy);
  }
  void SetVirtualBack(int bOn) override {
    // Does nothing under DirectDraw, where there is no Direct3D connection.
    if (lpDTCon != nullptr) ::D3DSetVirBack(bOn);
  }
  bool Fade(int bOut, double dStep) override {
    // bOut picks only the direction: both calls get the same palettes and range, and their result
    // goes back to the caller unchanged.
    return bOut ? DDFadeOut(g_PaletteCur, 0, 255, 0, 0, 0, dStep, g_Palette, false)
                : DDFadeIn(g_PaletteCur, 0, 255, 0, 0, 0, dStep, g_Palette, false);
  }
  void SetFilter(int nOp) override { ::D3DSetFilter(nOp); }
  void ResetFilter() override { ::D3DResetFilter(); }
  void BltInterlace(const cSurfaceRef& dst, int x, int y, int w, int h, int nStripe, int nOffset,
                    const cSurfaceRef& src, int sx, int sy, int bTransparent, int bVertical) override {
    DDBltInterlace(DisplaySurfaceOf(dst), x, y, w, h, nStripe, nOffset, DisplaySurfaceOf(src), sx, sy,
                   bTransparent, bVertical);
  }
  void BltWave(const cSurfaceRef& dst, int x, int y, int w, int h, int nWaves, double dAmplitude, int nPhase,
               int nStep, const cSurfaceRef& src, int sx, int sy, int bTransparent, int bVertical) override {
    DDBltWave(DisplaySurfaceOf(dst), x, y, w, h, nWaves, dAmplitude, nPhase, nStep, DisplaySurfaceOf(src), sx,
              sy, bTransparent, bVertical);
  }
  void BltRotate(const cSurfaceRef& dst, int x, int y, int w, int h, int nPivotX, int nPivotY, int nAngle,
                 const cSurfaceRef& src, int sx, int sy, int bTransparent) override {
    DDSURFACEDATA* lpDst = DisplaySurfaceOf(dst);
    DDSURFACEDATA* lpSrc = DisplaySurfaceOf(src);
    // Nothing is drawn unless both references resolve. The method returns nothing, so a failed
    // lock in the software turn does not reach the caller.
    if (lpDst != nullptr && lpSrc != nullptr)
      DDBltRotate(lpDst, x, y, w, h, nPivotX, nPivotY, nAngle, lpSrc, sx, sy, bTransparent);
  }
  void BltCircle(const cSurfaceRef& dst, int cx, int cy, int nHalfW, int nHalfH, int nRadius, int nLineH,
                 const cSurfaceRef& src, int scx, int scy, int bTransparent) override {
    DDSURFACEDATA* lpDst = DisplaySurfaceOf(dst);
    DDSURFACEDATA* lpSrc = DisplaySurfaceOf(src);
    if (lpDst != nullptr && lpSrc != nullptr)
      DDBltCircle(lpDst, cx, cy, nHalfW, nHalfH, nRadius, nLineH, lpSrc, scx, scy, bTransparent);
  }
  void BltRadial(const cSurfaceRef& dst, int cx, int cy, int nRadius, int nDepth, const cSurfaceRef& src,
                 int scx, int scy, int bTransparent) override {
    DDSURFACEDATA* lpDst = DisplaySurfaceOf(dst);
    DDSURFACEDATA* lpSrc = DisplaySurfaceOf(src);
    // The last two arguments mean that the outside of the disc is not cleared and no colour
    // operation is applied.
    if (lpDst != nullptr && lpSrc != nullptr)
      DDBltRadial(lpDst, cx, cy, nRadius, nDepth, lpSrc, scx, scy, bTransparent, 0, nullptr);
  }
  void BltBlockAlpha(const cSurfaceRef& dst, int x, int y, int w, int h, int nCell, const cSurfaceRef& src,
                     int sx, int sy, int bTransparent) override {
    DDBltBlockAlpha(DisplaySurfaceOf(dst), x, y, w, h, nCell, DisplaySurfaceOf(src), sx, sy,
                    bTransparent ? 1 : 0, nullptr);
  }
  // Texts and window frames draw with the start-up's fonts.
  void DrawString(const cSurfaceRef& dst, int nFont, int x, int y, const std::string& strText) override {
    // A font number without a font draws nothing. The last argument, 0 here and 1 in
    // DrawPlainText, is the only difference between the two methods.
    if (Font* pFont = GameFont(nFont)) pFont->Draw(DisplaySurfaceOf(dst), x, y, strText.c_str(), 0);
  }
  void DrawPlainText(const cSurfaceRef& dst, int nFont, int x, int y, const std::string& strText) override {
    if (Font* pFont = GameFont(nFont)) pFont->Draw(DisplaySurfaceOf(dst), x, y, strText.c_str(), 1);
  }
  void DrawFrame(const cSurfaceRef& dst, int nFont, int x, int y, int w, int h) override {
    if (Font* pFont = GameFont(nFont)) pFont->DrawFrame(DisplaySurfaceOf(dst), x, y, w, h);
  }
  void BltEffect(const cEffectBlt& e) override { DisplayBltEffect(e); }
  void DrawTextBox(const cSurfaceRef& dst, int nFont, int x, int y, const std::string& strText) override {
    if (Font* pFont = GameFont(nFont)) pFont->DrawBox(DisplaySurfaceOf(dst), x, y, 0, 0, strText.c_str(), 0);
  }
  // A line as the font lays it out: cells of the bitmap font, or the GDI
  // extent of a proportional one.
  void MeasureLine(int nFont, const char* pText, size_t nBytes, int32_t& nWidth,
                   int32_t& nHeight) const override {
    Font* pFont = GameFont(nFont);
    if (pFont == nullptr) {
      // Without the font the base class's own measure still gives the caller a size to lay out
      // with.
      cDrawSink::MeasureLine(nFont, pText, nBytes, nWidth, nHeight);
      return;
    }
    // The line may be a piece of a longer text with no zero after nBytes, so the copy supplies the
    // terminator that Measure relies on.
    const std::string strLine(pText, nBytes);
    pFont->Measure(strLine.c_str(), nWidth, nHeight);
  }
  int VideoMemoryLow() const override {
    int nTotalMB = 0;
    int nFreeMB = 0;
    GetVidMem(nTotalMB, nFreeMB);
    // Low means that less than a fifth is free: of 1000 MB, 199 free gives 995 and the answer 1,
    // while 200 gives 1000 and the answer 0. A total of 0 counts as not low, and the 64-bit
    // product cannot overflow.
    return nTotalMB > 0 && int64_t{nFreeMB} * 5 < nTotalMB ? 1 : 0;
  }
  int VirtualBackOn() const override {
    // Only the result of the query is used; the pointer is a local and is dropped.
    DDSURFACEDATA* lpSD = &g_BackBuffer;
    return D3DVirBackSD(lpSD);
  }

  int CreateSurface(const cSurfaceRef& surface, int32_t nWidth, int32_t nHeight, int bSystem) override {
    // The connection is tested before MadeSurface is called, so without a display the slot list
    // does not grow.
    DDSURFACEDATA* lpSD = lpDTCon != nullptr || lpDDCon != nullptr ? MadeSurface(surface) : nullptr;
    if (lpSD == nullptr) return 0;
    // The record may still hold a surface from an earlier use, which has to go before its handles
    // are overwritten.
    DDReleaseSurface(lpSD);
    // A non-zero result is taken as success here, whereas LoadPicture takes 0 from
    // DDCreateSurfaceFromFile as success. bSystem sets both memory arguments, so they must be
    // changed together.
    return DDCreateSurface(lpSD, nWidth, nHeight, 1, bSystem ? kDDMemSystem : kDDMemVideo,
                           bSystem ? DTMEMORYTYPE_SYSTEM : DTMEMORYTYPE_VIDEO_RT, 0, 0)
               ? 1
               : 0;
  }
  int LoadPicture(const cSurfaceRef& surface, const std::string& strPath, int bSystem) override {
    // Pictures go only into slots: unlike CreateSurface, this does not accept an off-screen
    // reference, for which SlotSurface gives null and the result is 0.
    DDSURFACEDATA* lpSD = lpDTCon != nullptr || lpDDCon != nullptr ? SlotSurface(surface, true) : nullptr;
    if (lpSD == nullptr) return 0;
    DDReleaseSurface(lpSD);
    if (DDCreateSurfaceFromFile(lpSD, strPath.c_str(), 1, g_nDDBpp, bSystem ? kDDMemSystem : kDDMemVideo,
                                bSystem ? DTMEMORYTYPE_SYSTEM : DTMEMORYTYPE_VIDEO_RT, 0, 0, 0, 0, 0) == 0)
      return 1;
    // Nothing half made stays in the slot.
    DDReleaseSurface(lpSD);
    // The slot's former picture is gone by now as well, since it was released before the load was
    // tried.
    return 0;
  }
  void ReleaseSurface(const cSurfaceRef& surface) override {
    // Slots are looked up without growing, so releasing one that was never made does nothing. The
    // record stays in its list and the other indices keep their meaning. The back buffer and the
    // borrowed lists resolve to null here and are left alone.
    DDSURFACEDATA* lpSD =
        surface.nKind == cSurfaceRef::kOffScreen ? DisplaySurfaceOf(surface) : SlotSurface(surface, false);
    if (lpSD != nullptr) DDReleaseSurface(lpSD);
  }
  void BltFrame(const cSurfaceRef& dst, int x, int y, int w, int h, const cSurfaceRef& src, int nThick,
                int nColor) override {
    DDSURFACEDATA* lpDst = DisplaySurfaceOf(dst);
    DDSURFACEDATA* lpSrc = DisplaySurfaceOf(src);
    if (lpDst != nullptr && lpSrc != nullptr) DDBltFrame(lpDst, x, y, w, h, lpSrc, nThick, nColor);
  }
  // Reads the lost mark and clears it, so one loss is reported once; the caller that receives the
  // 1 has to act on it, because the next call returns 0.
  int TakeLost(const cSurfaceRef& surface) override {
    DDSURFACEDATA* lpSD = DisplaySurfaceOf(surface);
    if (lpSD == nullptr || !lpSD->bLost) return 0;
    lpSD->bLost = 0;
    return 1;
  }
  void ChangeColor(const cSurfaceRef& dst, int nAlpha, uint8_t r, uint8_t g, uint8_t b) override {
    DDSURFACEDATA* lpSD = DisplaySurfaceOf(dst);
    // Covers the whole surface, and only in Direct3D; under DirectDraw the call has no effect.
    if (lpSD != nullptr && lpDTCon != nullptr)
      DDChangeColor(lpSD, 0, 0, lpSD->nWidth, lpSD->nHeight, nAlpha, r, g, b);
  }
  void ClearRGB(const cSurfaceRef& dst, uint8_t r, uint8_t g, uint8_t b) override {
    DDSURFACEDATA* lpSD = DisplaySurfaceOf(dst);
    // Packed as alpha, red, green, blue with alpha full: r 0x12, g 0x34, b 0x56 give 0xFF123456.
    // Like ChangeColor, this works only in Direct3D.
    if (lpSD != nullptr && lpDTCon != nullptr)
      DDClearRGB(lpSD, 0xFF000000u | uint32_t{r} << 16 | uint32_t{g} << 8 | b);
  }
  void BltAlpha(const cSurfaceRef& dst, int x, int y, int w, int h, const cSurfaceRef& src, int sx, int sy,
                int bTrans, int nAlpha) override {
    DDSURFACEDATA* lpDst = DisplaySurfaceOf(dst);
    DDSURFACEDATA* lpSrc = DisplaySurfaceOf(src);
    if (lpDst != nullptr && lpSrc != nullptr)
      DDBltAlpha(lpDst, x, y, w, h, lpSrc, sx, sy, bTrans, g_HalfBlendTable, nAlpha);
  }
  int HasTexture(const cSurfaceRef& surface) const override {
    const DDSURFACEDATA* lpSD = DisplaySurfaceOf(surface);
    // Each test guards the next dereference, so the order matters. A surface held only through
    // lpDDS has no lpDT and gives 0.
    return lpSD != nullptr && lpSD->lpDT != nullptr && lpSD->lpDT->lpTexture != nullptr ? 1 : 0;
  }
};

// Its address also tells RemoveDisplayDrawSink whether the current sink is this one.
cDisplayDrawSink g_DisplayDrawSink;

}  // namespace

DDSURFACEDATA* DisplaySurfaceOf(const cSurfaceRef& surface) {
  // Comes before every lookup, so a record still standing in a list is not handed out for drawing
  // when neither back end is connected.
  if (lpDTCon == nullptr && lpDDCon == nullptr) return nullptr;
  switch (surface.nKind) {
    case cSurfaceRef::kBackBuffer:
      return &g_BackBuffer;
    case cSurfaceRef::kOffScreen:
      // The table is a bare pointer with a separate count, so both must be checked before
      // indexing.
      if (g_lpOffScreen == nullptr || surface.nIndex < 0 || surface.nIndex >= g_nOffScreenCount)
        return nullptr;
      return &g_lpOffScreen[surface.nIndex];
    case cSurfaceRef::kCharaExc:
      return ListSurface(g_pCharaExc, surface.nIndex);
    case cSurfaceRef::kSword:
      return ListSurface(g_pSword, surface.nIndex);
    case cSurfaceRef::kEffect:
      // With two surfaces to a record, index 2 is entry 0 of the list and index 5 is entry 3.
      // Indices 0 and 1 turn negative, and ListSurface answers null.
      return ListSurface(g_pEffect, surface.nIndex - kEffectListStart);
    case cSurfaceRef::kPicture:
    case cSurfaceRef::kMessage:
    case cSurfaceRef::kScene:
      // Looking up for drawing must not create slots, hence no growing.
      return SlotSurface(surface, false);
    default:
      return nullptr;
  }
}

void SetCharaExcSurfaces(DDSurfaceVec* pSurfaces) {
  g_pCharaExc = pSurfaces;
}

void SetSwordSurfaces(DDSurfaceVec* pSurfaces) {
  g_pSword = pSurfaces;
}

void SetEffectSurfaces(DDSurfaceVec* pSurfaces) {
  g_pEffect = pSurfaces;
}

// Returns the live list, not a copy: what a caller changes in a record is what the sink uses at
// its next call.
DDSurfaceVec& SceneSlotSurfaces() {
  return g_SceneSlots;
}

DDSurfaceVec& PictureSlotSurfaces() {
  return g_PictureSlots;
}

DDSurfaceVec& MessageSlotSurfaces() {
  return g_MessageSlots;
}

void SetDisplayVideoStretch(int bOn) {
  g_bVideoStretch = bOn != 0 ? 1 : 0;
}

void InstallDisplayDrawSink() {
  // A sink that is already set is kept, so a second call changes nothing.
  if (g_pDrawSink == nullptr) g_pDrawSink = &g_DisplayDrawSink;
}

void RemoveDisplayDrawSink() {
  // The stage's surfaces go with the display, while it still holds them.
  ReleaseSlots(g_PictureSlots);
  ReleaseSlots(g_MessageSlots);
  ReleaseSlots(g_SceneSlots);
  // Another sink stays in force, though the slots above are emptied in either case.
  if (g_pDrawSink == &g_DisplayDrawSink) g_pDrawSink = nullptr;
}
