// The game's bitmap fonts: one Windows font (a D3DX font and sprite in
// Direct3D, a GDI font in DirectDraw) with a fixed advance and line
// height, a palette text colour, a box style, picture glyphs for a to z,
// and two glyph caches whose cells are blitted in place of font
// rendering. The layout rules are portable (font_layout.h).
#pragma once

#include <d3dx9.h>
#include <windows.h>

#include <cstdint>

#include "base/report.h"
#include "game/graphics/dd_surface.h"
#include "game/graphics/font_layout.h"
#include "game/graphics/font_list.h"

// Font::DrawText is the font's own member, not the system's macro.
#undef DrawText

class Font : public cFontDeviceLink {
 public:
  Font() = default;
  ~Font() override { Release(); }
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // Makes the font on the running back end and registers it in
  // g_FontList. pFace must live as long as the font.
  void Create(const char* pFace, int nWidth, int nHeight, int nAdvance, int nLineHeight, int nColorNum,
              DDSURFACEDATA* lpBox, int nBorder, int nBorderColor, DDSURFACEDATA* lpSheet, int nCacheMode);
  // Releases everything the font holds and leaves g_FontList.
  void Release();

  // The text with its top left at (x, y); bPlain draws a to z as letters
  // even with picture glyphs on. 0 when the scene could not begin.
  int Draw(DDSURFACEDATA* lpDest, int x, int y, const char* pText, int bPlain);
  // A printf text of at most 255 bytes.
  int DrawF(DDSURFACEDATA* lpDest, int x, int y, const char* pFormat, ...) QV_PRINTF(5, 6);
  // An empty box of the box picture; x or y 10000 centres it on the picture.
  void DrawFrame(DDSURFACEDATA* lpDest, int x, int y, int w, int h);
  // A framed text; w 0 fits the text and the indent, h 0 the text.
  void DrawBox(DDSURFACEDATA* lpDest, int x, int y, int w, int h, const char* pText, int nIndent);
  // A framed printf text of at most 511 bytes.
  void DrawBoxF(DDSURFACEDATA* lpDest, int x, int y, int w, int h, const char* pFormat, ...) QV_PRINTF(7, 8);
  // "0123456789" onto a cleared digit strip.
  void DrawDigits(DDSURFACEDATA* lpSD);

  // The device restore's calls.
  int32_t FontOnLostDevice() override;
  int32_t SpriteOnLostDevice() override;
  void Restore() override;
  // Fill the caches (bRebuild: again from the glyph list).
  void BuildHalf(int bRebuild);
  void BuildFull(int bRebuild);

  // The extent of a text in fixed layout.
  void MeasureFixed(const char* pText, int32_t& nWidth, int32_t& nHeight) const;
  // The extent in the font's layout (proportional: through GDI).
  void Measure(const char* pText, int32_t& nWidth, int32_t& nHeight);
  // Glyphs held by the double-byte cache, -1 without one.
  int32_t FullGlyphCount() const;

  int32_t m_nNumber = 0;
  HFONT m_hFont = nullptr;
  IUnknown* m_lpRes[2] = {};  // released at shut-down, not drawn with
  ID3DXFont* lpFont = nullptr;
  ID3DXSprite* m_lpSprite = nullptr;
  const char* m_pFace = "";
  int32_t m_nWidth = 0;
  int32_t m_nHeight = 0;
  int32_t m_nAdvance = 0;
  int32_t m_nLineHeight = 0;
  int32_t m_nColorNum = 0;
  uint32_t m_dwColor = 0;
  int32_t m_bCenter = 0;
  DDSURFACEDATA m_WorkSD = {};
  DDSURFACEDATA* m_lpBoxSD = nullptr;
  int32_t m_nBorder = 0;
  int32_t m_nBorderColor = 0;
  DDSURFACEDATA* m_lpSheetSD = nullptr;
  int32_t m_bPictures = 0;
  int32_t m_nCacheMode = 0;
  cFastFont* m_lpFastFont_Half = nullptr;
  cFastFont* m_lpFastFont_FullAdd = nullptr;

 private:
  friend class cFontGlyphSink;
  cFontLayout Layout(int bPictures) const;
  bool SheetReady() const;
  int32_t BoxPictureWidth() const { return m_lpBoxSD != nullptr ? m_lpBoxSD->nWidth : 0; }
  int32_t BoxPictureHeight() const { return m_lpBoxSD != nullptr ? m_lpBoxSD->nHeight : 0; }
  // The layout core and the picture pass.
  void DrawText(DDSURFACEDATA* lpTarget, HDC hdc, int tx, int ty, DDSURFACEDATA* lpDest, int x, int y,
                const char* pText, int bPictures);
  void DrawPictures(DDSURFACEDATA* lpSD, int px, int py, const char* pText);
  // One character onto the target (Direct3D) or the device context.
  void DrawGlyph(DDSURFACEDATA* lpTarget, HDC hdc, int gx, int gy, const char* pChar, int nBytes);
  void DrawGlyphD3D(int gx, int gy, const char* pChar, int nBytes);
  // A new double-byte glyph into its cache cell.
  void RenderCell(cFastFont& cache, int32_t nCell, const char* pChar);
  void MeasureGdi(const char* pText, int32_t& nWidth, int32_t& nHeight);
  void ReleaseCaches();
  // Draws pText onto a cache surface with the caches and picture glyphs off.
  void DrawIntoCache(cFastFont& cache, const std::string& text);
  bool m_bListed = false;
};

// Makes fonts[i] from defs[i]; the picture indices become entries of the
// off-screen table. 1.
int CreateFonts(Font* pFonts, const struct FONTDEF* pDefs, int nCount);
// Digit strip i: 10 advances by one line of def i, made as bmpInfo[i]
// says, with the digits of font i. 0 when a strip cannot be made.
int CreateNumFonts(DDSURFACEDATA* pDigits, const DDBMPINFO* pBmpInfo, int nCount, Font* pFonts,
                   const struct FONTDEF* pDefs);
