// What the record screens (the slot list, the ranking board, the status
// box) draw with: one target surface and the menu font. The game's drawing
// layer implements it; tests record the calls.
#pragma once

#include <string>

class cRecordDrawSink {
 public:
  virtual ~cRecordDrawSink() = default;
  // A window frame of the font's frame picture.
  virtual void DrawFrame(int x, int y, int nWidth, int nHeight) = 0;
  // A rectangle filled with a palette colour.
  virtual void FillRect(int x, int y, int nWidth, int nHeight, int nColor) = 0;
  // A text in the font, its top left corner at (x, y).
  virtual void DrawText(int x, int y, const std::string& strText) = 0;
};
