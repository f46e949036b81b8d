/*
 * Draws, measures and boxes text on either back end: Direct3D when lpDTCon is set, otherwise
 * DirectDraw through lpDDCon. Create makes the font object, the work surface and, when asked, two
 * glyph caches that the font fills by drawing into them. Draw picks a path by back end and
 * destination, and hands LayoutText a sink that turns its calls into blits, GDI text or D3DX text.
 * Fonts stay on g_FontList between Create and Release, so that a display restore can revive their
 * device objects and repaint the caches. DrawIntoCache changes the font's own mode fields while it
 * runs, so one font must not be drawn on two threads at once.
 */
#include "game/graphics/font_win.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <string>

#include "base/platform_ui.h"
#include "game/graphics/d3d_batch_win.h"
#include "game/graphics/d3d_frame_win.h"
#include "game/graphics/d3d_scene_win.h"
#include "game/graphics/d3dx_lib_win.h"
#include "game/graphics/dd_display_win.h"
#include "game/graphics/dd_draw_win.h"
#include "game/graphics/dd_frame_win.h"
#include "game/graphics/dd_surface_win.h"
#include "game/graphics/font_def.h"

namespace {

const DWORD kSpriteFlags = D3DXSPRITE_ALPHABLEND | D3DXSPRITE_SORT_TEXTURE;  // 0x30
const char kKernedFace[] = "ＭＳ Ｐゴシック";

// Widens one colour field of a pixel to 0-255: with nMax 31, a field of 16 becomes 16 * 255 / 31 =
// 131. A field with no bits gives 0 instead of a division by 0.
uint32_t ScaleField(uint32_t dwPixel, int32_t nShift, int32_t nMax) {
  return nMax > 0 ? ((dwPixel >> nShift) & static_cast<uint32_t>(nMax)) * 255u / static_cast<uint32_t>(nMax)
                  : 0;
}

// The text colour of palette entry n: Direct3D ARGB, DirectDraw COLORREF.
uint32_t FontColour(int nColorNum) {
  // With no display depth yet, or a number outside the palette, the text is black; Direct3D needs
  // the alpha bits set too, or it would be transparent.
  if (g_nDDBpp == 0 || nColorNum < 0 || nColorNum > 255) return lpDTCon != nullptr ? 0xFF000000u : 0;
  uint32_t r, g, b;
  // Direct3D draws text in the entry's own colour at any depth.
  if (g_nDDBpp == 8 || lpDTCon != nullptr) {
    const PALETTEENTRY& e = g_Palette[nColorNum];
    r = e.peRed;
    g = e.peGreen;
    b = e.peBlue;
  } else {
    // Deeper DirectDraw modes go through the surface's pixel format and back, so the text gets the
    // colour that the palette entry has after its bits were cut to that format.
    const uint32_t dwPixel = PalNumToRGB(static_cast<uint32_t>(nColorNum));
    r = ScaleField(dwPixel, g_PixelLayout.nShiftR, g_PixelLayout.nMaxR);
    g = ScaleField(dwPixel, g_PixelLayout.nShiftG, g_PixelLayout.nMaxG);
    b = ScaleField(dwPixel, g_PixelLayout.nShiftB, g_PixelLayout.nMaxB);
  }
  if (lpDTCon != nullptr) return 0xFF000000u | r << 16 | g << 8 | b;
  return RGB(r, g, b);
}

IDirectDrawSurface7* DDSurfaceOfSD(const DDSURFACEDATA* lpSD) {
  return lpSD != nullptr && lpSD->lpDDS != nullptr ? lpSD->lpDDS->lpSurface : nullptr;
}

// A GDI context of a DirectDraw surface with the font chosen, released
// with its object.
class cFontDC {
 public:
  cFontDC(IDirectDrawSurface7* pSurface, HFONT hFont, COLORREF colour) : m_pSurface(pSurface) {
    // On failure Get() gives null and the destructor does nothing, so callers test the context and
    // not the surface.
    if (m_pSurface == nullptr || m_pSurface->GetDC(&m_hdc) != DD_OK) {
      m_hdc = nullptr;
      return;
    }
    m_hOld = SelectObject(m_hdc, hFont);
    SetBkMode(m_hdc, TRANSPARENT);
    SetTextColor(m_hdc, colour);
  }
  ~cFontDC() {
    if (m_hdc == nullptr) return;
    // The old object goes back first, so that the font is no longer selected when the context is
    // released and can be deleted later.
    SelectObject(m_hdc, m_hOld);
    m_pSurface->ReleaseDC(m_hdc);
  }
  HDC Get() const { return m_hdc; }

 private:
  IDirectDrawSurface7* m_pSurface;
  HDC m_hdc = nullptr;
  HGDIOBJ m_hOld = nullptr;
};

}  // namespace

// The layout's calls carried out with the font.
class cFontGlyphSink : public cGlyphSink {
 public:
  cFontGlyphSink(Font& font, DDSURFACEDATA* lpTarget, HDC hdc, DDSURFACEDATA* lpDest)
      : m_Font(font), m_lpTarget(lpTarget), m_hdc(hdc), m_lpDest(lpDest) {}
  void CacheCell(cFastFont& cache, int32_t nCell, int x, int y) override {
    DDBlt(m_lpDest, x, y, cache.m_nCellWidth, cache.m_nCellHeight, &cache.m_SD, cache.CellX(nCell),
          cache.CellY(nCell), 1);
  }
  void RenderCell(cFastFont& cache, int32_t nCell, const char* pChar) override {
    m_Font.RenderCell(cache, nCell, pChar);
  }
  void Glyph(int x, int y, const char* pChar, int nBytes) override {
    // A null context under DirectDraw means that Draw took the cached path.
    if (lpDDCon != nullptr && m_hdc == nullptr) {
      // DirectDraw with caches: the target's context is taken per glyph,
      // never held across the cache blits.
      cFontDC dc(DDSurfaceOfSD(m_lpTarget), m_Font.m_hFont, m_Font.m_dwColor);
      m_Font.DrawGlyph(m_lpTarget, dc.Get(), x, y, pChar, nBytes);
      return;
    }
    m_Font.DrawGlyph(m_lpTarget, m_hdc, x, y, pChar, nBytes);
  }
  void Line(int x, int y, const char* pLine, int nBytes) override {
    if (lpDTCon != nullptr) {
      if (m_Font.lpFont == nullptr) return;
      // An empty rectangle is enough, as DT_NOCLIP lets the text run past it from its top left
      // corner.
      RECT rc = {x, y, x, y};
      m_Font.lpFont->DrawTextA(m_Font.m_lpSprite, pLine, nBytes, &rc, DT_NOCLIP, m_Font.m_dwColor);
    } else if (m_hdc != nullptr) {
      TextOutA(m_hdc, x, y, pLine, nBytes);
    }
  }
  void Picture(int x, int y, int k) override {
    // The sheet holds its pictures in one row, each one advance wide: with an advance of 16,
    // letter c (k = 2) is taken from x = 32.
    DDBlt(m_lpTarget, x, y, m_Font.m_nAdvance, m_Font.m_nLineHeight, m_Font.m_lpSheetSD,
          m_Font.m_nAdvance * k, 0, 1);
  }

 private:
  Font& m_Font;
  DDSURFACEDATA* m_lpTarget;
  HDC m_hdc;
  DDSURFACEDATA* m_lpDest;
};

// --- Making and releasing -------------------------------------------------------

void Font::Create(const char* pFace, int nWidth, int nHeight, int nAdvance, int nLineHeight, int nColorNum,
                  DDSURFACEDATA* lpBox, int nBorder, int nBorderColor, DDSURFACEDATA* lpSheet,
                  int nCacheMode) {
  // Only the pointer is kept, and Layout compares the face again at each draw, so the caller's
  // text must outlive the font. CreateFonts passes szFace of its table, which must therefore stay
  // in place.
  m_pFace = pFace != nullptr ? pFace : "";
  m_nWidth = nWidth;
  m_nHeight = nHeight;
  m_nAdvance = nAdvance;
  m_nLineHeight = nLineHeight;
  m_nColorNum = nColorNum;
  // Before the display depth is known the colour is left as it was.
  if (g_nDDBpp != 0) m_dwColor = FontColour(nColorNum);
  m_lpBoxSD = lpBox;
  m_nBorder = nBorder;
  m_nBorderColor = nBorderColor;
  m_lpSheetSD = lpSheet;
  m_bPictures = lpSheet != nullptr ? 1 : 0;

  if (lpDTCon != nullptr) {
    // Create may run again on a live font: the old objects go first, while the work surface is
    // kept if it exists.
    ReleaseCom(lpFont);
    ReleaseCom(m_lpSprite);
    D3DXFONT_DESCA desc = {};
    desc.Height = nHeight;
    desc.Weight = FW_NORMAL;
    desc.CharSet = SHIFTJIS_CHARSET;
    desc.OutputPrecision = OUT_DEFAULT_PRECIS;
    desc.Quality = DEFAULT_QUALITY;
    desc.PitchAndFamily = DEFAULT_PITCH;
    // A D3DX face holds 31 bytes and its zero.
    CopyFontText(desc.FaceName, sizeof(desc.FaceName), m_pFace);
    // Without a device both pointers stay null, and the drawing and measuring code checks for
    // that.
    if (lpDevice != nullptr) {
      if (FAILED(D3DX().CreateFontIndirectA(lpDevice, &desc, &lpFont))) lpFont = nullptr;
      if (FAILED(D3DX().CreateSprite(lpDevice, &m_lpSprite))) m_lpSprite = nullptr;
    }
    if (m_WorkSD.lpDT == nullptr) {
      DDCreateSurface(&m_WorkSD, g_BackBuffer.nWidth, g_BackBuffer.nHeight, 1, kDDMemVideo,
                      DTMEMORYTYPE_VIDEO_RT, 0, 0);
      SetSurfaceText(m_WorkSD.szName, "Font::Work");
    }
    m_nNumber = lpDTCon->nNextFont++;
  } else if (lpDDCon != nullptr) {
    if (m_hFont != nullptr) DeleteObject(m_hFont);
    m_hFont = CreateFontA(nHeight, nWidth, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET,
                          OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, 0, m_pFace);
    // The work surface is as large as the back buffer, since whole texts are drawn on it before
    // they are blitted. DirectDraw cannot draw without it, so a failure here closes the main
    // window and leaves the font unlisted and without new caches.
    if (m_WorkSD.lpDDS == nullptr) {
      if (!DDCreateSurface(&m_WorkSD, g_BackBuffer.nWidth, g_BackBuffer.nHeight, 1, kDDMemVideo,
                           DTMEMORYTYPE_VIDEO_RT, 0, 0)) {
        ErrLog("DDCreateSurface Font::Work");
        PlatformCloseMainWindow(true);
        return;
      }
      SetSurfaceText(m_WorkSD.szName, "Font::Work");
    }
    m_nNumber = lpDDCon->nNextFont++;
  }
  // A second Create must not list the font twice, or a restore would handle it twice.
  if (!m_bListed) {
    g_FontList.push_back(this);
    m_bListed = true;
  }
  m_nCacheMode = nCacheMode;
  // Old caches have the cell size and typeface of the earlier Create, so they go even when the new
  // mode is 0.
  ReleaseCaches();
  if (nCacheMode == 0) return;
  if (nAdvance <= 0 || nLineHeight <= 0) {
    // Such a font draws as one without caches.
    ErrLog("※フォントクラスで文字間が未設定！");
    m_nCacheMode = 0;
    return;
  }
  m_lpFastFont_Half = new (std::nothrow) cFastFont;
  if (m_lpFastFont_Half == nullptr) {
    ErrLog("m_lpFastFont_Half Err");
    PlatformCloseMainWindow(true);
    return;
  }
  // 16 x 16 cells give one for each of the 256 byte values.
  m_lpFastFont_Half->Create(cFastFont::kHalf, nAdvance, nLineHeight, 16, 16);
  int32_t nColumns = 0, nRows = 0;
  FullCacheSize(lpDTCon != nullptr, g_BackBuffer.nWidth, g_BackBuffer.nHeight, nAdvance, nLineHeight,
                nColumns, nRows);
  m_lpFastFont_FullAdd = new (std::nothrow) cFastFont;
  if (m_lpFastFont_FullAdd == nullptr) {
    ErrLog("m_lpFastFont_FullAdd Err");
    PlatformCloseMainWindow(true);
    return;
  }
  m_lpFastFont_FullAdd->Create(cFastFont::kFull, nAdvance, nLineHeight, nColumns, nRows);
  // Filling comes last: it draws with the font, colour and work surface set up above.
  BuildHalf(0);
  BuildFull(0);
}

void Font::ReleaseCaches() {
  for (cFastFont** ppCache : {&m_lpFastFont_Half, &m_lpFastFont_FullAdd}) {
    if (*ppCache == nullptr) continue;
    (*ppCache)->Release();
    delete *ppCache;
    *ppCache = nullptr;
  }
}

void Font::Release() {
  // The list holds bare pointers, so the font leaves it before anything is torn down.
  if (m_bListed) {
    g_FontList.remove(this);
    m_bListed = false;
  }
  ReleaseCaches();
  ReleaseCom(lpFont);
  ReleaseCom(m_lpSprite);
  for (IUnknown*& pRes : m_lpRes) ReleaseCom(pRes);
  if (m_hFont != nullptr) {
    DeleteObject(m_hFont);
    m_hFont = nullptr;
  }
  DDReleaseSurface(&m_WorkSD);
  // Clears the remaining fields as well, so that a later Create finds no surface and makes a new
  // one.
  m_WorkSD = {};
}

// -1 tells a font without a double-byte cache from one whose cache is empty.
int32_t Font::FullGlyphCount() const {
  return m_lpFastFont_FullAdd != nullptr ? m_lpFastFont_FullAdd->m_nCount : -1;
}

// --- Caches and the device restore ------------------------------------------------

void Font::DrawIntoCache(cFastFont& cache, const std::string& text) {
  // Colour 0 is the background that later blits of the cells leave out.
  DDFillRect(&cache.m_SD, 0, 0, cache.m_SD.nWidth, cache.m_SD.nHeight, 0);
  const int32_t bPictures = m_bPictures;
  const int32_t nCacheMode = m_nCacheMode;
  // Both modes are off while the cache is painted. With pictures on, a to z would be left as gaps;
  // with the cache on, Draw would look its glyphs up in the very cells it is meant to fill. The
  // saved values go back afterwards.
  m_bPictures = 0;
  m_nCacheMode = 0;
  Draw(&cache.m_SD, 0, 0, text.c_str(), 0);
  m_bPictures = bPictures;
  m_nCacheMode = nCacheMode;
}

void Font::BuildHalf(int) {
  if (m_lpFastFont_Half != nullptr) DrawIntoCache(*m_lpFastFont_Half, HalfCacheText());
}

void Font::BuildFull(int bRebuild) {
  cFastFont* pCache = m_lpFastFont_FullAdd;
  if (pCache == nullptr) return;
  // A rebuild keeps the list, so characters added while drawing return to the same cells. Only a
  // first build starts from the pre-loaded set.
  if (!bRebuild) {
    pCache->m_vGlyph.clear();
    pCache->m_nCount = 0;
    PreloadFullCache(*pCache);
  }
  DrawIntoCache(*pCache, FullCacheText(pCache->m_vGlyph, pCache->m_nColumns));
}

int32_t Font::FontOnLostDevice() {
  return lpFont != nullptr ? lpFont->OnLostDevice() : 0;
}

int32_t Font::SpriteOnLostDevice() {
  return m_lpSprite != nullptr ? m_lpSprite->OnLostDevice() : 0;
}

void Font::Restore() {
  if (lpDTCon != nullptr) {
    // The D3DX objects must be reset before the caches are repainted, because the repainting draws
    // with them.
    if (lpFont != nullptr) lpFont->OnResetDevice();
    if (m_lpSprite != nullptr) m_lpSprite->OnResetDevice();
    if (m_lpFastFont_Half != nullptr && m_lpFastFont_Half->m_SD.bLost) {
      BuildHalf(1);
      // The flag is cleared only after the repaint, and a cache that was not lost keeps its
      // picture.
      m_lpFastFont_Half->m_SD.bLost = 0;
    }
    if (m_lpFastFont_FullAdd != nullptr && m_lpFastFont_FullAdd->m_SD.bLost) {
      BuildFull(1);
      m_lpFastFont_FullAdd->m_SD.bLost = 0;
    }
    // The work surface needs no repaint: Draw clears the part it uses each time.
    m_WorkSD.bLost = 0;
    return;
  }
  if (IDirectDrawSurface7* pWork = DDSurfaceOfSD(&m_WorkSD);
      pWork != nullptr && pWork->IsLost() == DDERR_SURFACELOST)
    pWork->Restore();
  if (m_lpFastFont_Half != nullptr) {
    IDirectDrawSurface7* pSurface = DDSurfaceOfSD(&m_lpFastFont_Half->m_SD);
    if (pSurface != nullptr && pSurface->IsLost() == DDERR_SURFACELOST) pSurface->Restore();
    // Restoring a DirectDraw surface brings back its memory but not its picture. The cells are
    // painted again even if this surface was not lost.
    if (pSurface != nullptr) BuildHalf(1);
  }
  if (m_lpFastFont_FullAdd != nullptr) {
    IDirectDrawSurface7* pSurface = DDSurfaceOfSD(&m_lpFastFont_FullAdd->m_SD);
    if (pSurface != nullptr && pSurface->IsLost() == DDERR_SURFACELOST) pSurface->Restore();
    if (pSurface != nullptr) BuildFull(1);
  }
}

// --- Measuring ------------------------------------------------------------------

void Font::MeasureFixed(const char* pText, int32_t& nWidth, int32_t& nHeight) const {
  MeasureFixedText(pText, m_nAdvance, m_nLineHeight, nWidth, nHeight);
}

// An advance of 0 marks a proportional font, whose width only the typeface can tell.
void Font::Measure(const char* pText, int32_t& nWidth, int32_t& nHeight) {
  if (m_nAdvance != 0)
    MeasureFixed(pText, nWidth, nHeight);
  else
    MeasureGdi(pText, nWidth, nHeight);
}

void Font::MeasureGdi(const char* pText, int32_t& nWidth, int32_t& nHeight) {
  // The extent depends on the font only: the D3DX font's own context, or a
  // memory context with the GDI font chosen.
  HDC hdc = nullptr;
  HGDIOBJ hOld = nullptr;
  bool bOwn = false;
  if (lpDTCon != nullptr) {
    if (lpFont != nullptr) hdc = lpFont->GetDC();
  } else if (m_hFont != nullptr) {
    hdc = CreateCompatibleDC(nullptr);
    if (hdc != nullptr) {
      hOld = SelectObject(hdc, m_hFont);
      bOwn = true;
    }
  }
  nWidth = 0;
  // The height needs no context: 3 lines of 16 give 48 even when the width stays 0 for want of a
  // font.
  nHeight = CountLines(pText) * m_nLineHeight;
  for (const char* p = pText; hdc != nullptr;) {
    const int nLen = StrLineLen(p);
    SIZE size = {};
    // The width is that of the widest line; a line that cannot be measured is passed over.
    if (GetTextExtentPoint32A(hdc, p, nLen, &size)) nWidth = std::max<int32_t>(nWidth, size.cx);
    p += nLen;
    if (*p == '\0') break;
    ++p;
  }
  // Only the memory context made here is deleted; the D3DX font keeps its own.
  if (bOwn) {
    SelectObject(hdc, hOld);
    DeleteDC(hdc);
  }
}

// --- Drawing --------------------------------------------------------------------

cFontLayout Font::Layout(int bPictures) const {
  cFontLayout layout;
  layout.nAdvance = m_nAdvance;
  layout.nLineHeight = m_nLineHeight;
  layout.bKernBrackets = m_bCenter == 0 && std::strcmp(m_pFace, kKernedFace) == 0;
  if (m_nCacheMode != 0) {
    layout.pHalf = m_lpFastFont_Half;
    layout.pFull = m_lpFastFont_FullAdd;
  }
  // When the sheet has no surface, a to z are drawn as ordinary letters and leave no gaps.
  layout.bPictures = bPictures && SheetReady() ? 1 : 0;
  return layout;
}

bool Font::SheetReady() const {
  return m_lpSheetSD != nullptr && (m_lpSheetSD->lpDT != nullptr || m_lpSheetSD->lpDDS != nullptr);
}

// Gives 0 when nothing could be drawn, else 1. A Direct3D render target is drawn on directly;
// other destinations get the text by way of the work surface, except for cached cells, which are
// blitted straight to them.
int Font::Draw(DDSURFACEDATA* lpDest, int x, int y, const char* pText, int bPlain) {
  if (lpDest == nullptr || pText == nullptr) return 0;
  const int bPictures = m_bPictures && !bPlain ? 1 : 0;
  const bool bCache = m_nCacheMode != 0;
  if (lpDTCon != nullptr) {
    D3DMapSD(lpDest);
    if (!D3DHasSurface(lpDest)) return 0;
    DDSURFACEDATA* lpHome = lpDTCon->lpHomeTarget;
    if (lpDest->lpDT->nMemType == DTMEMORYTYPE_VIDEO_RT) {
      // Without caches one sprite spans the whole text. With them each directly drawn glyph opens
      // its own, because cell blits come in between.
      if (!bCache) {
        if (!D3DBeginScene()) return 0;
        if (!D3DSetRenderTarget(0, lpDest) || m_lpSprite == nullptr) return 0;
        m_lpSprite->Begin(kSpriteFlags);
      }
      DrawText(lpDest, nullptr, x, y, lpDest, x, y, pText, bPictures);
      // D3DX queues the glyphs until End, so it must come before the pictures and before the
      // target changes back.
      if (!bCache) m_lpSprite->End();
      DrawPictures(lpDest, x, y, pText);
      if (!bCache) D3DSetRenderTarget(0, lpHome);
      return 1;
    }
    if (!D3DHasSurface(&m_WorkSD)) return 0;
    int32_t w = 0, h = 0;
    Measure(pText, w, h);
    // Clears just the measured extent, as that is all the later blit copies.
    DDFillRect(&m_WorkSD, 0, 0, w, h, 0);
    if (!bCache) {
      if (!D3DBeginScene()) return 0;
      if (!D3DSetRenderTarget(0, &m_WorkSD) || m_lpSprite == nullptr) return 0;
      m_lpSprite->Begin(kSpriteFlags);
    }
    // Two origins: direct glyphs start at (0, 0) of the work surface, cached cells at (x, y) of
    // the destination. The blit below then brings the direct glyphs to the same place.
    DrawText(&m_WorkSD, nullptr, 0, 0, lpDest, x, y, pText, bPictures);
    if (!bCache) m_lpSprite->End();
    // Here the pictures join the text on the work surface before the blit; under DirectDraw they
    // go onto the destination after it.
    DrawPictures(&m_WorkSD, 0, 0, pText);
    if (!bCache) D3DSetRenderTarget(0, lpHome);
    DDBlt(lpDest, x, y, w, h, &m_WorkSD, 0, 0, 1);
    return 1;
  }
  if (lpDDCon == nullptr || DDSurfaceOfSD(lpDest) == nullptr) return 0;
  IDirectDrawSurface7* pWork = DDSurfaceOfSD(&m_WorkSD);
  if (pWork == nullptr) return 0;
  int32_t w = 0, h = 0;
  Measure(pText, w, h);
  DDFillRect(&m_WorkSD, 0, 0, w, h, 0);
  // No context is held on this path, since a DirectDraw surface cannot be blitted while its
  // context is out. Proportional fonts use no cells and take the other one.
  if (m_nCacheMode != 0 && m_nAdvance != 0) {
    DrawText(&m_WorkSD, nullptr, 0, 0, lpDest, x, y, pText, bPictures);
  } else {
    // The object's scope ends before the blit, which gives the context back in time.
    cFontDC dc(pWork, m_hFont, m_dwColor);
    if (dc.Get() == nullptr) return 0;
    DrawText(&m_WorkSD, dc.Get(), 0, 0, lpDest, x, y, pText, bPictures);
  }
  DDBlt(lpDest, x, y, w, h, &m_WorkSD, 0, 0, 1);
  DrawPictures(lpDest, x, y, pText);
  return 1;
}

int Font::DrawF(DDSURFACEDATA* lpDest, int x, int y, const char* pFormat, ...) {
  va_list args;
  va_start(args, pFormat);
  const std::string text = FormatFontText(kDrawFSize, pFormat, args);
  va_end(args);
  return Draw(lpDest, x, y, text.c_str(), 0);
}

void Font::DrawFrame(DDSURFACEDATA* lpDest, int x, int y, int w, int h) {
  const cBoxRect box = FontBoxRect(x, y, w, h, 0, 0, 0, BoxPictureWidth(), BoxPictureHeight());
  DDBltFrame(lpDest, box.x, box.y, box.w, box.h, m_lpBoxSD, m_nBorder, m_nBorderColor);
}

void Font::DrawBox(DDSURFACEDATA* lpDest, int x, int y, int w, int h, const char* pText, int nIndent) {
  if (pText == nullptr) pText = "";
  int32_t nTextW = 0, nTextH = 0;
  // With both sizes given, the text need not be measured.
  if (w == 0 || h == 0) Measure(pText, nTextW, nTextH);
  const cBoxRect box =
      FontBoxRect(x, y, w, h, nTextW, nTextH, nIndent, BoxPictureWidth(), BoxPictureHeight());
  DDBltFrame(lpDest, box.x, box.y, box.w, box.h, m_lpBoxSD, m_nBorder, m_nBorderColor);
  // The text starts at the top of the box, moved right by the indent; it is neither wrapped nor
  // cut to the box.
  Draw(lpDest, box.x + nIndent, box.y, pText, 0);
}

void Font::DrawBoxF(DDSURFACEDATA* lpDest, int x, int y, int w, int h, const char* pFormat, ...) {
  va_list args;
  va_start(args, pFormat);
  const std::string text = FormatFontText(kDrawBoxFSize, pFormat, args);
  va_end(args);
  DrawBox(lpDest, x, y, w, h, text.c_str(), 0);
}

void Font::DrawDigits(DDSURFACEDATA* lpSD) {
  if (lpSD == nullptr) return;
  DDFillRect(lpSD, 0, 0, lpSD->nWidth, lpSD->nHeight, 0);
  // In fixed layout digit d begins at d times the advance: 7 at x = 112 for an advance of 16.
  Draw(lpSD, 0, 0, "0123456789", 0);
}

void Font::DrawText(DDSURFACEDATA* lpTarget, HDC hdc, int tx, int ty, DDSURFACEDATA* lpDest, int x, int y,
                    const char* pText, int bPictures) {
  D3DBatchBegin(1);
  cFontGlyphSink sink(*this, lpTarget, hdc, lpDest);
  // A destination is what lets the layout use the caches.
  LayoutText(Layout(bPictures), pText, tx, ty, x, y, lpDest != nullptr, sink);
  // Flushed here, so that no cell blit is still waiting when the caller ends its sprite or blits
  // the work surface.
  D3DBatchFlush();
}

void Font::DrawPictures(DDSURFACEDATA* lpSD, int px, int py, const char* pText) {
  if (!m_bPictures || !SheetReady() || m_nAdvance == 0) return;
  D3DBatchBegin(0);
  // Target and destination are the same, as LayoutPictures sends only Picture calls.
  cFontGlyphSink sink(*this, lpSD, nullptr, lpSD);
  LayoutPictures(Layout(1), pText, px, py, sink);
  D3DBatchFlush();
}

void Font::DrawGlyphD3D(int gx, int gy, const char* pChar, int nBytes) {
  if (lpFont == nullptr) return;
  int32_t nGlyphW = 0, nGlyphH = 0;
  if (m_bCenter) {
    // The measuring call draws nothing. Only centring needs the size, so the plain offsets save
    // that call.
    RECT rcCalc = {0, 0, 0, 0};
    lpFont->DrawTextA(nullptr, pChar, nBytes, &rcCalc, DT_CALCRECT, m_dwColor);
    nGlyphW = rcCalc.right - rcCalc.left;
    nGlyphH = rcCalc.bottom - rcCalc.top;
  }
  int dx = 0, dy = 0;
  GlyphOffset(m_nAdvance, m_nLineHeight, m_bCenter, nBytes, nGlyphW, nGlyphH, dx, dy);
  RECT rc = {gx + dx, gy + dy, gx + dx, gy + dy};
  // The caller must have opened the sprite and set the target.
  lpFont->DrawTextA(m_lpSprite, pChar, nBytes, &rc, DT_NOCLIP, m_dwColor);
}

void Font::DrawGlyph(DDSURFACEDATA* lpTarget, HDC hdc, int gx, int gy, const char* pChar, int nBytes) {
  if (lpDTCon == nullptr) {
    if (hdc == nullptr) return;
    SIZE size = {};
    // Left at 0 x 0 without centring, where GlyphOffset does not read the size.
    if (m_bCenter) GetTextExtentPoint32A(hdc, pChar, nBytes, &size);
    int dx = 0, dy = 0;
    GlyphOffset(m_nAdvance, m_nLineHeight, m_bCenter, nBytes, size.cx, size.cy, dx, dy);
    TextOutA(hdc, gx + dx, gy + dy, pChar, nBytes);
    return;
  }
  if (m_nCacheMode == 0) {
    DrawGlyphD3D(gx, gy, pChar, nBytes);
    return;
  }
  // With the caches on no sprite is open: this glyph opens its own.
  if (m_lpSprite == nullptr || !D3DBeginScene() || !D3DSetRenderTarget(0, lpTarget)) return;
  m_lpSprite->Begin(kSpriteFlags);
  DrawGlyphD3D(gx, gy, pChar, nBytes);
  m_lpSprite->End();
  // Whatever is drawn next expects the home target, not this glyph's.
  D3DSetRenderTarget(0, lpDTCon->lpHomeTarget);
}

// Paints one newly added character into its cell, at the moment LayoutText first meets it. The
// sink blits the cell right afterwards, so the context or sprite used here has to be closed on
// return.
void Font::RenderCell(cFastFont& cache, int32_t nCell, const char* pChar) {
  const int nCellX = cache.CellX(nCell);
  const int nCellY = cache.CellY(nCell);
  if (lpDTCon != nullptr) {
    if (m_lpSprite == nullptr || !D3DBeginScene() || !D3DSetRenderTarget(0, &cache.m_SD)) return;
    m_lpSprite->Begin(kSpriteFlags);
    DrawGlyphD3D(nCellX, nCellY, pChar, 2);
    m_lpSprite->End();
    D3DSetRenderTarget(0, lpDTCon->lpHomeTarget);
    return;
  }
  // At 8 bits GDI matches the text colour against the hardware palette:
  // the entry holds its loaded colour while the glyph is drawn.
  const bool bPalette = g_nDDBpp == 8 && g_lpDDPalette != nullptr && m_nColorNum >= 0 && m_nColorNum < 256;
  if (bPalette) g_lpDDPalette->SetEntries(0, m_nColorNum, 1, &g_Palette[m_nColorNum]);
  {
    // The inner block gives the context back before the palette entry returns to its current
    // colour; the other way round, the glyph could be matched against the wrong colour.
    cFontDC dc(DDSurfaceOfSD(&cache.m_SD), m_hFont, m_dwColor);
    DrawGlyph(nullptr, dc.Get(), nCellX, nCellY, pChar, 2);
  }
  if (bPalette) g_lpDDPalette->SetEntries(0, m_nColorNum, 1, &g_PaletteCur[m_nColorNum]);
}

// --- The start-up's fonts -------------------------------------------------------

int CreateFonts(Font* pFonts, const FONTDEF* pDefs, int nCount) {
  // A number outside the off-screen table, or a table not made yet, becomes null: the font then
  // has no box picture or no picture letters.
  auto Entry = [](int32_t n) -> DDSURFACEDATA* {
    return g_lpOffScreen != nullptr && n >= 0 && n < g_nOffScreenCount ? &g_lpOffScreen[n] : nullptr;
  };
  for (int i = 0; i < nCount; ++i) {
    const FONTDEF& d = pDefs[i];
    pFonts[i].Create(d.szFace, d.nWidth, d.nHeight, d.nAdvance, d.nLineHeight, d.nColor, Entry(d.nBoxPicture),
                     d.nBorder, d.nBorderColor, Entry(d.nSheet), d.nCacheMode);
  }
  return 1;
}

int CreateNumFonts(DDSURFACEDATA* pDigits, const DDBMPINFO* pBmpInfo, int nCount, Font* pFonts,
                   const FONTDEF* pDefs) {
  for (int i = 0; i < nCount; ++i) {
    const DDBMPINFO& info = pBmpInfo[i];
    // Ten cells in one row, 160 x 16 for an advance and line height of 16. The first strip that
    // fails ends the loop with 0; the strips made before it stay with the caller.
    if (!DDCreateSurface(&pDigits[i], 10 * pDefs[i].nAdvance, pDefs[i].nLineHeight, info.bColorKey,
                         info.nDDMemKind, info.nD3DMemType, info.bNoTexture, 0))
      return 0;
    pFonts[i].DrawDigits(&pDigits[i]);
  }
  return 1;
}
