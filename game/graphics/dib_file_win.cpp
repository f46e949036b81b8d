/*
 * Has the system read a bitmap file into a DIB section and describes its pixel memory in m_View,
 * whose pointer is good only while the bitmap handle lives.
 */
#include "game/graphics/dib_file_win.h"

cDibFile::~cDibFile() {
  if (m_hBmp != nullptr) DeleteObject(m_hBmp);
}

bool cDibFile::Load(const char* pFileName) {
  if (pFileName == nullptr || pFileName[0] == '\0') return false;
  m_hBmp = static_cast<HBITMAP>(
      LoadImageA(nullptr, pFileName, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
  if (m_hBmp == nullptr) return false;
  DIBSECTION ds = {};
  // GetObject fills a whole DIBSECTION only for a DIB section; a shorter result leaves no pixel
  // memory to point at.
  if (GetObjectA(m_hBmp, sizeof(ds), &ds) != sizeof(ds) || ds.dsBm.bmBits == nullptr) {
    DeleteObject(m_hBmp);
    m_hBmp = nullptr;
    return false;
  }
  m_View.pBits = static_cast<const uint8_t*>(ds.dsBm.bmBits);
  m_View.nWidth = ds.dsBm.bmWidth;
  m_View.nHeight = ds.dsBm.bmHeight < 0 ? -ds.dsBm.bmHeight : ds.dsBm.bmHeight;
  m_View.nStride = ds.dsBm.bmWidthBytes;
  m_View.nBpp = ds.dsBm.bmBitsPixel;
  m_View.bBottomUp = ds.dsBmih.biHeight > 0;
  return true;
}
