// The placement of one editor window, kept in the editor configuration.
#pragma once

#include <cstdint>

#include "data_model/serial.h"

// A stored window corner pulled back onto the full-screen client area of the
// primary display: a window kept on a screen that is gone, or that was
// larger, must not open out of reach.
void PullOntoScreen(int32_t& nX, int32_t& nY);

class cWindowPos : public cSerial {
 public:
  SERIAL_RECORD(cWindowPos)
  cWindowPos() { Defaults(); }
  void Regist(uint32_t dwVersion) override;
  // The base part, then the stored corner pulled back onto the screen.
  void Read(cSerialFile* fp) override;
  void Init() {
    Clear();
    Defaults();
  }
  // A placement taken from a window: stored and marked valid.
  void Set(int32_t nX, int32_t nY, int32_t nWidth, int32_t nHeight) {
    m_bValid = 1;
    m_nX = nX;
    m_nY = nY;
    m_nWidth = nWidth;
    m_nHeight = nHeight;
  }

  int32_t m_bValid = 0;  // the values below were stored; else the built-in place
  int32_t m_nX = 0;      // left edge, screen pixels
  int32_t m_nY = 0;      // top edge
  int32_t m_nWidth = 0;
  int32_t m_nHeight = 0;
  int32_t m_bShow = 1;  // the window is open

 private:
  void Defaults() { m_bShow = 1; }
};
