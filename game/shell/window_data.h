// The game's window placement, "user_data\\Window.dat": where the main
// window stood, the size of its picture and whether it was maximised. Read
// at start-up and written at close, in window modes only.
#pragma once

#include <cstdint>

#include "data_model/serial.h"

class cWindowData : public cSerial {
 public:
  SERIAL_RECORD(cWindowData)
  cWindowData() { Clear(); }
  // The same five members at every version.
  void Regist(uint32_t dwVersion) override;
  // The base part, then the corner pulled back onto the full-screen client
  // area of the primary display and any maximised flag read as 1; the size
  // is taken as read (the start-up decides whether it applies).
  void Read(cSerialFile* fp) override;

  int32_t m_nX = 0;  // the window's top-left corner, screen pixels
  int32_t m_nY = 0;
  int32_t m_nWidth = 0;  // the client area as the window object keeps it
  int32_t m_nHeight = 0;
  int32_t m_bZoomed = 0;  // the window was maximised
};

extern cWindowData g_WindowData;
extern const char kWindowDataPath[];  // "user_data\\Window.dat"

// A stored client size is applied only when each side lies within 64 .. 4 x
// the full-screen client size and the work area holds it; else the window
// keeps its created size.
bool StoredClientSizeFits(int32_t nWidth, int32_t nHeight, int32_t nWorkWidth, int32_t nWorkHeight);
