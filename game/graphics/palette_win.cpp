/*
 * Connects the palette arithmetic to the running display. Depth, pixel layout and back end are
 * read from the display's globals at each call, and a non-null lpDTCon is what selects Direct3D,
 * so the display has to be set up first. Pictures are read in two ways: as a DIB for the colour
 * table, and as a temporary surface of the display's depth for pixels. Results go into the
 * caller's palette or into the transparent colour fields of the globals and the active context.
 */
#include "game/graphics/palette_win.h"

#include <cstring>

#include "base/report.h"
#include "game/graphics/d3d_frame_win.h"
#include "game/graphics/dd_display_win.h"
#include "game/graphics/dd_err_code.h"
#include "game/graphics/dd_surface_win.h"
#include "game/graphics/dib_file_win.h"
#include "game/graphics/sd_lock_win.h"

// PalOf casts between the two types, so a difference in size would make every index past 0 read
// the wrong bytes.
static_assert(sizeof(PALETTEENTRY) == sizeof(PALENTRY), "one palette entry layout");

namespace {

PALMODE DisplayMode() {
  PALMODE m;
  m.bD3D = lpDTCon != nullptr;
  m.nBpp = g_nDDBpp;
  m.layout = g_PixelLayout;
  return m;
}

// A picture loaded into a temporary system-memory surface of the
// display's depth, without a colour key; released when it goes.
class cTempPicture {
 public:
  explicit cTempPicture(const char* pFileName) {
    // m_SD is zeroed by its initialiser before this runs, and the outcome is kept in m_nResult,
    // which callers must test before using the surface.
    m_nResult = DDCreateSurfaceFromFile(&m_SD, pFileName, 0, g_nDDBpp, kDDMemSystem, DTMEMORYTYPE_SYSTEM, 0,
                                        0, 0, 0, 0);
  }
  ~cTempPicture() { DDReleaseSurface(&m_SD); }
  // A copy would release the same surface twice.
  cTempPicture(const cTempPicture&) = delete;
  cTempPicture& operator=(const cTempPicture&) = delete;

  DDSURFACEDATA m_SD = {};
  int m_nResult = 0;
};

// The colour table of an 8-bit DIB section; false for other depths.
bool ColorTableOf(const cDibFile& dib, RGBQUAD* pTable) {
  if (dib.Bpp() != 8) return false;
  // A table with fewer than 256 colours leaves the remaining entries black instead of undefined.
  std::memset(pTable, 0, sizeof(RGBQUAD) * kPalEntries);
  HDC hdc = CreateCompatibleDC(nullptr);
  if (hdc == nullptr) return false;
  HGDIOBJ hOld = SelectObject(hdc, dib.Handle());
  const UINT n = GetDIBColorTable(hdc, 0, kPalEntries, pTable);
  // The old object goes back before the DC is deleted, so that the DIB section, which belongs to
  // dib, is no longer selected anywhere.
  SelectObject(hdc, hOld);
  DeleteDC(hdc);
  return n > 0;
}

// Stores only the forms that are flagged; the others keep their earlier values. RGBTRIPLE lists
// blue first, hence the order b, g, r.
void ApplyTransmit(const TRANSMIT& t) {
  if (t.bD3DForms && lpDTCon != nullptr) {
    lpDTCon->rgbTransmit = RGBTRIPLE{t.b, t.g, t.r};
    lpDTCon->dwTransTex = t.dwTransTex;
    lpDTCon->dwTransBack = t.dwTransBack;
    lpDTCon->wTransmit_16 = t.wTransmit_16;
    lpDTCon->wTransBack_16 = t.wTransBack_16;
  }
  if (t.bPixel) g_dwTransPixel = t.dwTransPixel;
  if (t.bBytes32 && lpDDCon != nullptr) lpDDCon->rgbTransmit = RGBTRIPLE{t.b, t.g, t.r};
}

// Sets the colour and writes the lines each mode reports.
void SetTransmit(const TRANSMIT& t, uint8_t r, uint8_t g, uint8_t b) {
  ApplyTransmit(t);
  if (lpDTCon != nullptr) {
    ErrLogF(
        "SetTrans lpDTCon->rgbTransmit.rgbtRed = %d,lpDTCon->rgbTransmit.rgbtGreen = %d,lpDTCon->rgbTransmit."
        "rgbtBlue = %d",
        t.r, t.g, t.b);
    return;
  }
  if (g_nDDBpp != 16) return;
  const DDPIXELLAYOUT& l = g_PixelLayout;
  const uint32_t px = t.dwTransPixel;
  ErrLog("※16bit色で　DDSetTransmit(BYTE cbRed,BYTE cbGreen,BYTE cbBlue)　は未対応！");
  DebugBox("Tr %d RGB32(%d,%d,%d) -> RGB16(%d,%d,%d)", static_cast<int>(px), r, g, b,
           static_cast<int>(FieldTo255(FieldOf(px, l.nShiftR, l.nMaxR), l.nMaxR)),
           static_cast<int>(FieldTo255(FieldOf(px, l.nShiftG, l.nMaxG), l.nMaxG)),
           static_cast<int>(FieldTo255(FieldOf(px, l.nShiftB, l.nMaxB), l.nMaxB)));
}

}  // namespace

bool DDLoadPaletteFromFile(PALETTEENTRY* lpPalette, const char* pFileName, int) {
  bool bFilled = false;
  {
    // The inner scope ends the DIB's life before the same file is loaded again as a surface.
    cDibFile dib;
    if (!dib.Load(pFileName)) return false;
    RGBQUAD table[kPalEntries];
    const bool bTable = ColorTableOf(dib, table);
    const bool bDD8 = lpDTCon == nullptr && g_nDDBpp == 8;
    if (bTable && (lpDTCon != nullptr || bDD8)) {
      for (int i = 0; i < kPalEntries; ++i) {
        BYTE flags = 255;
        // Windows keeps the first and last ten entries of an 8-bit palette for its system colours,
        // so these are marked explicit. The 236 between them are reserved, which keeps other
        // programs from matching their colours to entries that may change.
        if (bDD8) flags = i < 10 || i >= 246 ? PC_EXPLICIT : PC_RESERVED;
        lpPalette[i] = PALETTEENTRY{table[i].rgbRed, table[i].rgbGreen, table[i].rgbBlue, flags};
      }
      bFilled = bDD8;
    }
  }
  if (g_nDDBpp == 8) {
    if (lpDDCon != nullptr && g_lpDDPalette != nullptr)
      g_lpDDPalette->SetEntries(0, 0, kPalEntries, lpPalette);
    return true;
  }
  if (bFilled || (g_nDDBpp != 16 && g_nDDBpp != 24 && g_nDDBpp != 32)) return true;
  // Without a hardware palette the colours come from the picture's pixels.
  cTempPicture pic(pFileName);
  if (pic.m_nResult != 0) return false;
  // In Direct3D this goes over the colour table entries set above, and pixels of alpha 0 leave
  // those entries standing.
  return DDSetPalette_UnPal(lpPalette, &pic.m_SD) != 0;
}

int DDSetTransmit(uint8_t cbRed, uint8_t cbGreen, uint8_t cbBlue) {
  SetTransmit(TransmitFromRGB(DisplayMode(), cbRed, cbGreen, cbBlue), cbRed, cbGreen, cbBlue);
  return 1;
}

int DDSetTransmit(const char* pFileName) {
  cTempPicture pic(pFileName);
  if (!DDErrBox(pic.m_nResult)) {
    ErrLogF("%s 作成失敗！", pFileName);
    return 0;
  }
  // Declared after pic and therefore destroyed before it, so the surface still exists when the
  // lock ends.
  cSDLock lock(&pic.m_SD);
  if (!lock.IsLocked()) {
    ErrLog("Lock 失敗！");
    return 0;
  }
  const PALMODE m = DisplayMode();
  const uint32_t dwPixel = TopLeftPixel(lock.View());
  const TRANSMIT t = TransmitFromPixel(m, dwPixel);
  if (m.bD3D && m.nBpp == 16) {
    // 24-bit pictures are keyed by the 16-bit bytes; an 8-bit picture's
    // colour 0 is its transparent colour.
    cDibFile dib;
    // This return comes before SetTransmit, so a failure here leaves the transparent colour
    // unchanged.
    if (!dib.Load(pFileName)) return 0;
    RGBQUAD table[kPalEntries];
    if (ColorTableOf(dib, table))
      lpDTCon->rgbTransmit16 = RGBTRIPLE{table[0].rgbBlue, table[0].rgbGreen, table[0].rgbRed};
    SetTransmit(t, t.r, t.g, t.b);
    ErrLogF("SetTrans(filename) lpDTCon->wTransmit_16 = (%x)", lpDTCon->wTransmit_16);
  } else if (m.bD3D) {
    SetTransmit(t, t.r, t.g, t.b);
  } else {
    ApplyTransmit(t);
  }
  lock.Back();
  return 1;
}

uint16_t DDPalToRGB16(const PALETTEENTRY& e) {
  if (lpDTCon != nullptr) {
    ErrLog("DDPalToRGB16はDirect3Dでは未対応");
    return 0;
  }
  // The entry's bytes are masked, not scaled, so they must already be raw field values, as
  // ReadPalBlock leaves them in DirectDraw at 16 bpp.
  return PalToRGB16(*PalOf(&e), g_PixelLayout);
}

void DDPalBlend(PALETTEENTRY* lpOut, int nFirst, int nLast, int nFactor, uint8_t cbRed, uint8_t cbGreen,
                uint8_t cbBlue, const PALETTEENTRY* lpSrc) {
  PalBlend(PalOf(lpOut), nFirst, nLast, nFactor, cbRed, cbGreen, cbBlue, PalOf(lpSrc));
}

void DDPalRotate(PALETTEENTRY* lpOut, int nFirst, int nLast, int nCount, int nDirection,
                 const PALETTEENTRY* lpSrc) {
  PalRotate(PalOf(lpOut), nFirst, nLast, nCount, nDirection, PalOf(lpSrc), g_nDDBpp);
}

int DDSetPalette_UnPal(PALETTEENTRY* lpPalette, DDSURFACEDATA* lpSD) {
  if (lpDTCon != nullptr) D3DMapSD(lpSD);
  cSDLock lock(lpSD);
  if (!lock.IsLocked()) {
    if (lpDTCon != nullptr) ErrLog("DDSetPalette_UnPal Lock Err");
    // Reported as success, so DDLoadPaletteFromFile also returns true with the entries it has so
    // far.
    return 1;
  }
  return ReadPalBlock(PalOf(lpPalette), lock.View(), lpDTCon != nullptr) ? 1 : 0;
}

int DDFade_UnPal(DDSURFACEDATA* lpDstSD, int nFade, uint8_t cbRed, uint8_t cbGreen, uint8_t cbBlue,
                 DDSURFACEDATA* lpSrcSD) {
  if (lpDTCon != nullptr) {
    ErrLog("D3DではDDFade_UnPalは未対応");
    return 1;
  }
  // Both surfaces stay locked during the fade and are given back in reverse order.
  cSDLock dst(lpDstSD);
  if (!dst.IsLocked()) return 0;
  cSDLock src(lpSrcSD);
  if (!src.IsLocked()) return 0;
  FadeUnPal(dst.View(), src.View(), nFade, cbRed, cbGreen, cbBlue);
  src.Back();
  dst.Back();
  return 1;
}

bool ReadPalFile(uint8_t* lpTable, const char* lpFileName) {
  if (lpDTCon != nullptr) return true;
  return ReadHalfBlendFile(lpTable, lpFileName);
}
