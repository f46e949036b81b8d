// A bitmap file loaded by the system as a DIB section (LoadImage), as the
// drawing layer reads its pictures: the system decides which files it
// takes, and its own conversion serves the depths the copy leaves to it.
#pragma once

#include <windows.h>

#include "game/graphics/surface_view.h"

class cDibFile {
 public:
  cDibFile() = default;
  ~cDibFile();
  cDibFile(const cDibFile&) = delete;
  cDibFile& operator=(const cDibFile&) = delete;

  // Loads the file: false when the system cannot read it as a bitmap.
  bool Load(const char* pFileName);

  HBITMAP Handle() const { return m_hBmp; }
  int32_t Width() const { return m_View.nWidth; }
  int32_t Height() const { return m_View.nHeight; }
  int32_t Bpp() const { return m_View.nBpp; }
  const BitmapView& View() const { return m_View; }

 private:
  HBITMAP m_hBmp = nullptr;
  BitmapView m_View;
};
