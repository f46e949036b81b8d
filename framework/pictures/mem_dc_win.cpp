/*
 * Wraps a GDI memory context that holds a picture and, if wanted, a mask surface of the same size
 * and depth. A load runs from file bytes through the header checks, CreateDib and the row decoder
 * into the surface's own memory, where the pixels are then mirrored, masked and blackened. The
 * drawing methods work on that context through GDI. The palette and transparency globals are read
 * during a load, so they must be set before it. Release empties the surface, and CreateDib calls
 * it first, so an object can be loaded again.
 */
#include "framework/pictures/mem_dc_win.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

#include "base/report.h"
#include "framework/pictures/bmp_decode.h"
#include "framework/pictures/bmp_palette.h"
#include "framework/pictures/pixel_ops.h"

namespace {

const char kCannotLoad[] = "%s が読み込めません！";
const char kUnsupported[] = "%s の読み込みに失敗しました！\n256色と24bit色以外の形式には対応していません。";

// A BITMAPINFO with room for a full colour table.
struct DibInfo {
  // Must stay first, with the colours directly behind it: the struct is passed to GDI as a
  // BITMAPINFO, whose own colour array has one entry.
  BITMAPINFOHEADER bmiHeader;
  RGBQUAD bmiColors[256];
};

// A memory context compatible with the screen holding a new DIB section.
bool MakeDibContext(const DibInfo& info, HDC& hDC, HBITMAP& hBmp, HGDIOBJ& hOld, uint8_t*& pBits) {
  void* pv = nullptr;
  hBmp =
      CreateDIBSection(nullptr, reinterpret_cast<const BITMAPINFO*>(&info), DIB_RGB_COLORS, &pv, nullptr, 0);
  // A failure here or below leaves what was already made in the reference arguments; CreateDib
  // then frees it through Release.
  if (hBmp == nullptr) return false;
  pBits = static_cast<uint8_t*>(pv);
  hDC = CreateCompatibleDC(nullptr);
  if (hDC == nullptr) return false;
  hOld = SelectObject(hDC, hBmp);
  return hOld != nullptr;
}

void FreeDibContext(HDC& hDC, HBITMAP& hBmp, HGDIOBJ& hOld, uint8_t*& pBits) {
  // The old bitmap goes back in first, because GDI does not delete a bitmap that is still selected
  // into a context.
  if (hDC != nullptr && hOld != nullptr) SelectObject(hDC, hOld);
  if (hBmp != nullptr) DeleteObject(hBmp);
  if (hDC != nullptr) DeleteDC(hDC);
  hDC = nullptr;
  hBmp = nullptr;
  hOld = nullptr;
  pBits = nullptr;
}

// FNV-1a, continued from q.
uint64_t MixBytes(uint64_t q, const void* p, size_t n) {
  const uint8_t* pb = static_cast<const uint8_t*>(p);
  for (size_t i = 0; i < n; ++i) q = (q ^ pb[i]) * 1099511628211ull;
  return q;
}

ePixelFormat FormatOf(int nBits) {
  return nBits == 8 ? ePixelFormat::Index8 : nBits == 24 ? ePixelFormat::Bgr24 : ePixelFormat::Bgrx32;
}

}  // namespace

uint64_t BmpBytesHash(const std::vector<uint8_t>& vFile) {
  const uint64_t q = MixBytes(14695981039346656037ull, vFile.data(), vFile.size());
  // 0 is kept free: it is the value Release gives m_qwSource, so it stands for a surface not
  // filled from a file.
  return q != 0 ? q : 1;
}

uint64_t BmpLoadFingerprint(uint64_t qwBytesHash, const BmpLoadInfo& info) {
  const int32_t aParam[] = {static_cast<int32_t>(info.dwEmptyDepth), static_cast<int32_t>(info.bMask),
                            info.nMirrorW, info.nMirrorH};
  uint64_t q = MixBytes(qwBytesHash, aParam, sizeof aParam);
  // The palette and the transparency settings are mixed in because they shape the surface and its
  // mask. The same file loaded under another palette gets another fingerprint.
  BmpColor table[256];
  DibColorTable(table);
  q = MixBytes(q, table, sizeof table);
  q = MixBytes(q, &g_TransColor, sizeof g_TransColor);
  q = MixBytes(q, &g_byTransIndex, 1);
  q = MixBytes(q, &g_byMaskIndex, 1);
  return q != 0 ? q : 1;
}

cMemDC::~cMemDC() {
  Release();
  DeletePen();
  if (m_hFont != nullptr) DeleteObject(m_hFont);
}

PixelView cMemDC::ViewOf(uint8_t* pBits) const {
  PixelView v;
  const int nBits = m_Bmp.bmBitsPixel;
  // Other depths get null pBits, since FormatOf would label them Bgrx32 and their bytes would be
  // read wrongly.
  v.pBits = nBits == 8 || nBits == 24 || nBits == 32 ? pBits : nullptr;
  v.nWidth = m_nWidth;
  v.nHeight = m_nHeight;
  v.nPitch = m_Bmp.bmWidthBytes;
  v.format = FormatOf(m_Bmp.bmBitsPixel);
  return v;
}

int cMemDC::CreateDib(int w, int h, int nBits, int bMask) {
  // Comes before the argument checks, so a refused size or depth also leaves the object empty.
  Release();
  if (w <= 0 || h <= 0 || w > kBmpMaxSide || h > kBmpMaxSide) return 0;
  if (nBits != 1 && nBits != 4 && nBits != 8 && nBits != 16 && nBits != 24 && nBits != 32) return 0;
  DibInfo info = {};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = w;
  // A negative height makes the rows top-down, so that row 0 of a view is the top row in memory.
  info.bmiHeader.biHeight = -h;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = static_cast<WORD>(nBits);
  info.bmiHeader.biCompression = BI_RGB;
  if (nBits == 8) {
    info.bmiHeader.biClrUsed = 256;
    BmpColor table[256];
    DibColorTable(table);
    for (int i = 0; i < 256; ++i) {
      info.bmiColors[i] = RGBQUAD{table[i].b, table[i].g, table[i].r, table[i].a};
    }
  }
  bool bOk = MakeDibContext(info, m_hDC, m_hBmp, m_hOldBmp, m_pBits);
  if (bOk && bMask) bOk = MakeDibContext(info, m_hMaskDC, m_hMaskBmp, m_hOldMaskBmp, m_pMaskBits);
  // ViewOf takes the depth and the row pitch from m_Bmp, so a surface without them counts as
  // failed.
  if (bOk) bOk = GetObjectA(m_hBmp, sizeof(m_Bmp), &m_Bmp) != 0;
  if (!bOk) {
    Release();
    return 0;
  }
  PatBlt(m_hDC, 0, 0, w, h, WHITENESS);
  GdiFlush();  // the pixels are touched directly from here on
  m_nWidth = w;
  m_nHeight = h;
  return 1;
}

void cMemDC::Release() {
  // Only a context made by CreateDib comes with a bitmap, so m_hBmp tells an owned context from a
  // borrowed one. The font is not touched and serves the next surface too.
  if (m_hBmp == nullptr) {
    // A borrowed window context: its owner releases it.
    m_hDC = nullptr;
  } else {
    FreeDibContext(m_hDC, m_hBmp, m_hOldBmp, m_pBits);
  }
  FreeDibContext(m_hMaskDC, m_hMaskBmp, m_hOldMaskBmp, m_pMaskBits);
  m_Bmp = BITMAP{};
  m_nWidth = 0;
  m_nHeight = 0;
  m_qwSource = 0;
}

int cMemDC::LoadRefused(const char* pPath, const char* pReason, bool bUnsupported, bool* pBoxed) {
  Release();
  if (pBoxed != nullptr) *pBoxed = true;
  Report("LoadBmpFile %s : %s", pPath, pReason);
  if (bUnsupported) {
    ErrBox(kUnsupported, pPath);
  } else {
    ErrBox(kCannotLoad, pPath);
  }
  return 0;
}

int cMemDC::LoadBmpFile(const BmpLoadInfo& info, bool* pBoxed) {
  if (pBoxed != nullptr) *pBoxed = false;
  char szPath[sizeof(info.szPath)];
  std::memcpy(szPath, info.szPath, sizeof(szPath));
  // The path field may fill its array without a terminating zero, so the copy is closed by force.
  szPath[sizeof(szPath) - 1] = '\0';
  if (std::strcmp(szPath, "E") == 0) {
    if (CreateDib(info.nEmptyW, info.nEmptyH, static_cast<int>(info.dwEmptyDepth), info.bMask)) return 1;
    return LoadRefused(szPath, "no surface", false, pBoxed);
  }

  std::vector<uint8_t> vFile;
  // One byte over the limit is asked for, because LoadFileBytes cuts longer files without a word;
  // that extra byte lets LoadBmpBytes see that the file is too large.
  if (!LoadFileBytes(szPath, kBmpMaxFileBytes + 1, vFile))
    return LoadRefused(szPath, "cannot read", false, pBoxed);
  return LoadBmpBytes(szPath, vFile, info, pBoxed);
}

int cMemDC::LoadBmpBytes(const char* szPath, const std::vector<uint8_t>& vFile, const BmpLoadInfo& info,
                         bool* pBoxed) {
  if (pBoxed != nullptr) *pBoxed = false;
  if (vFile.size() > kBmpMaxFileBytes)
    return LoadRefused(szPath, BmpErrorText(eBmpError::TooLarge), false, pBoxed);
  BmpHeader h;
  eBmpError e = ReadBmpHeader(vFile.data(), vFile.size(), h);
  if (e == eBmpError::None) e = CheckBmpPixels(vFile.size(), h);
  // The decoder also takes 1, 4 and 16 bits, but here they are refused as an unsupported format,
  // which selects the second message.
  if (e == eBmpError::None && h.wBitCount != 8 && h.wBitCount != 24 && h.wBitCount != 32) {
    e = eBmpError::BadDepth;
  }
  if (e != eBmpError::None) {
    const bool bUnsupported = e == eBmpError::BadDepth || e == eBmpError::Compressed;
    return LoadRefused(szPath, BmpErrorText(e), bUnsupported, pBoxed);
  }
  if (!CreateDib(h.nWidth, h.nHeight, h.wBitCount, info.bMask)) {
    // 24 and 32-bit pictures go without a box when no surface can be made.
    Report("LoadBmpFile %s : no surface", szPath);
    if (h.wBitCount == 8) {
      ErrBox(kCannotLoad, szPath);
      if (pBoxed != nullptr) *pBoxed = true;
    }
    return 0;
  }
  // 8-bit pictures keep their indexes: they are drawn with the project
  // palette, never their own table.
  const PixelView v = View();
  // No table is needed: each depth accepted above is decoded into a view of the same depth, so
  // indexes stay indexes.
  e = DecodeBmpPixels(vFile.data(), vFile.size(), h, nullptr, 0, v);
  if (e != eBmpError::None) return LoadRefused(szPath, BmpErrorText(e), false, pBoxed);
  // The order matters: mirroring comes first so that the mask fits the mirrored picture, and the
  // mask is built before the transparent colour is changed in the pixels.
  MirrorCells(v, info.nMirrorW, info.nMirrorH);
  if (info.bMask) BuildMask(v, MaskView(), g_byTransIndex, g_byMaskIndex, g_TransColor);
  BlackenTransparent(v, g_TransColor);
  // Set last, after CreateDib has cleared it, so a failed load never carries a fingerprint.
  m_qwSource = BmpLoadFingerprint(BmpBytesHash(vFile), info);
  return 1;
}

int cMemDC::LoadBmpFileEx(const char* pPath, uint32_t dwEmptyDepth, uint32_t bMask, int32_t nMirrorW,
                          int32_t nMirrorH) {
  BmpLoadInfo info = {};
  std::snprintf(info.szPath, sizeof(info.szPath), "%s", pPath);
  info.dwEmptyDepth = dwEmptyDepth;
  info.bMask = bMask;
  info.nMirrorW = nMirrorW;
  info.nMirrorH = nMirrorH;
  return LoadBmpFile(info);
}

BOOL cMemDC::Blt(int x, int y, int w, int h, const cMemDC& src, int sx, int sy, int bNoMask) {
  // The AND pass keeps the target where the mask is white and clears it where it is black; the OR
  // pass then adds the picture, which must be black where transparent. A target byte 0xC0 stays
  // 0xC0 under mask 0xFF, and becomes 0x5A under mask 0 with picture byte 0x5A.
  if (src.m_hMaskDC != nullptr && !bNoMask) {
    ::BitBlt(m_hDC, x, y, w, h, src.m_hMaskDC, sx, sy, SRCAND);
    return ::BitBlt(m_hDC, x, y, w, h, src.m_hDC, sx, sy, SRCPAINT);
  }
  return ::BitBlt(m_hDC, x, y, w, h, src.m_hDC, sx, sy, SRCCOPY);
}

BOOL cMemDC::StretchBlt(int x, int y, int w, int h, const cMemDC& src, int sx, int sy, int sw, int sh,
                        int bNoMask) {
  // Both passes use the same rectangles, so mask and picture are scaled alike.
  if (src.m_hMaskDC != nullptr && !bNoMask) {
    ::StretchBlt(m_hDC, x, y, w, h, src.m_hMaskDC, sx, sy, sw, sh, SRCAND);
    return ::StretchBlt(m_hDC, x, y, w, h, src.m_hDC, sx, sy, sw, sh, SRCPAINT);
  }
  return ::StretchBlt(m_hDC, x, y, w, h, src.m_hDC, sx, sy, sw, sh, SRCCOPY);
}

void cMemDC::Fill(COLORREF color) {
  if (!SetPen(PS_SOLID, 1, color)) return;
  for (int y = 0; y < m_nHeight; ++y) {
    MoveToEx(m_hDC, 0, y, nullptr);
    // LineTo leaves out its end point, so a line to m_nWidth ends on the last column, m_nWidth -
    // 1.
    LineTo(m_hDC, m_nWidth, y);
  }
}

void cMemDC::FillRgb(const BmpColor& color) {
  Fill(RGB(color.r, color.g, color.b));
}

HFONT cMemDC::SetFont(const char* pFace, int nWidth, int nHeight) {
  HFONT hFont = CreateFontA(nHeight, nWidth, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET,
                            OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, pFace);
  // The old font goes even when the new one could not be made; Text then draws with the font the
  // context already has.
  if (m_hFont != nullptr) DeleteObject(m_hFont);
  m_hFont = hFont;
  return hFont;
}

void cMemDC::Text(int x, int y, const char* pText, COLORREF color, int nBkMode) {
  SetTextColor(m_hDC, color);
  SetBkMode(m_hDC, nBkMode);
  HGDIOBJ hOld = m_hFont != nullptr ? SelectObject(m_hDC, m_hFont) : nullptr;
  const char* p = pText;
  // Lines are 20 pixels apart whatever the font: "a\nb" at y = 10 is drawn at 10 and 30. A byte
  // search is enough, as the second byte of a code page 932 character is never 0x0A.
  for (int nLine = 0;; ++nLine) {
    const char* pEnd = std::strchr(p, '\n');
    const size_t n = pEnd != nullptr ? static_cast<size_t>(pEnd - p) : std::strlen(p);
    TextOutA(m_hDC, x, y + 20 * nLine, p, static_cast<int>(n));
    if (pEnd == nullptr) break;
    p = pEnd + 1;
  }
  // Puts the former font back, so that SetFont can delete m_hFont while no context holds it.
  if (hOld != nullptr) SelectObject(m_hDC, hOld);
}

void cMemDC::TextF(int x, int y, const char* pFormat, ...) {
  char szText[560];
  va_list args;
  va_start(args, pFormat);
  // Longer text is cut to 559 bytes and the terminating zero.
  std::vsnprintf(szText, sizeof(szText), pFormat, args);
  va_end(args);
  Text(x, y, szText, RGB(255, 255, 255), TRANSPARENT);
}

int cMemDC::SetPen(int nStyle, int nWidth, COLORREF color) {
  // Restores the context's own pen first; otherwise m_hOldPen would become the previous pen of
  // this class, which is about to be deleted.
  DeletePen();
  HPEN hPen = CreatePen(nStyle, nWidth, color);
  if (hPen == nullptr) return 0;
  m_hPen = hPen;
  m_hOldPen = SelectObject(m_hDC, hPen);
  if (nStyle == PS_DOT) SetBkMode(m_hDC, TRANSPARENT);  // the gaps stay untouched
  return 1;
}

void cMemDC::DeletePen() {
  if (m_hPen == nullptr) return;
  // After Release there is no context left to restore, and the pen is only deleted.
  if (m_hOldPen != nullptr && m_hDC != nullptr) SelectObject(m_hDC, m_hOldPen);
  DeleteObject(m_hPen);
  m_hPen = nullptr;
  m_hOldPen = nullptr;
}

BOOL cMemDC::Line(int x1, int y1, int x2, int y2) {
  MoveToEx(m_hDC, x1, y1, nullptr);
  return LineTo(m_hDC, x2, y2);
}

BOOL cMemDC::Rect(int x, int y, int w, int h) {
  // The corners lie at x + w and y + h, so the outline covers w + 1 by h + 1 pixels. Each side
  // leaves out its end pixel, which the next one draws.
  MoveToEx(m_hDC, x, y, nullptr);
  LineTo(m_hDC, x + w, y);
  LineTo(m_hDC, x + w, y + h);
  LineTo(m_hDC, x, y + h);
  return LineTo(m_hDC, x, y);
}

void cMemDC::Grid(int x, int y, int w, int h, int cw, int ch, COLORREF color) {
  if (cw == 0 || ch == 0) return;
  if (!SetPen(PS_SOLID, 1, color)) return;
  for (int k = 0; k <= w / cw; ++k) Line(x + k * cw, y, x + k * cw, y + h);
  // Closes the grid inside its area when w is no multiple of cw: w = 100 and cw = 32 give lines at
  // 0, 32, 64 and 96, then this one at 99.
  Line(x + w - 1, y, x + w - 1, y + h);
  for (int k = 0; k <= h / ch; ++k) Line(x, y + k * ch, x + w, y + k * ch);
  Line(x, y + h - 1, x + w, y + h - 1);
  DeletePen();
}
