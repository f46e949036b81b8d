// A frame read back from the display, as the BMP file a run dumps: 24 bits
// per pixel, bottom-up, rows padded to 4 bytes. The source is any packed
// RGB layout of 2, 3 or 4 bytes per pixel, given by its channel masks.
#pragma once

#include <cstdint>
#include <vector>

struct cPixelView {
  const uint8_t* pPixels = nullptr;  // the top row
  int32_t nPitch = 0;                // bytes from one row to the next
  int32_t nWidth = 0;
  int32_t nHeight = 0;
  int nBytes = 4;  // per pixel
  uint32_t dwRed = 0x00FF0000;
  uint32_t dwGreen = 0x0000FF00;
  uint32_t dwBlue = 0x000000FF;
};

// The file's bytes; empty for a view without pixels or of another size.
std::vector<uint8_t> FrameToBmp(const cPixelView& view);
