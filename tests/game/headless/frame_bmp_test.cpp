// A frame read back becomes a 24-bit bottom-up BMP with padded rows, from
// 32-, 24- and 16-bit layouts.
#include "game/headless/frame_bmp.h"

#include <gtest/gtest.h>

namespace {

// The header of a w x h 24-bit file whose rows take nRow bytes.
std::vector<uint8_t> Header(uint32_t w, uint32_t h, uint32_t nRow) {
  const uint32_t nImage = nRow * h;
  const uint32_t nFile = 54 + nImage;
  std::vector<uint8_t> v = {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0,
                            0,   0,   0, 0, 0, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0,  0, 0, 0,
                            0,   0,   0, 0, 0, 0, 0, 0, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0};
  for (int i = 0; i < 4; ++i) {
    v[2 + i] = static_cast<uint8_t>(nFile >> (8 * i));
    v[18 + i] = static_cast<uint8_t>(w >> (8 * i));
    v[22 + i] = static_cast<uint8_t>(h >> (8 * i));
    v[34 + i] = static_cast<uint8_t>(nImage >> (8 * i));
  }
  return v;
}

TEST(FrameBmpTest, ThirtyTwoBitsWithAPitch) {
  // 2 x 2, pitch 12 (4 bytes of the row unused): red, green / blue, white.
  const uint8_t px[24] = {0x00, 0x00, 0xFF, 0xAA, 0x00, 0xFF, 0x00, 0xAA, 9, 9, 9, 9,
                          0xFF, 0x00, 0x00, 0xAA, 0xFF, 0xFF, 0xFF, 0xAA, 9, 9, 9, 9};
  cPixelView view;
  view.pPixels = px;
  view.nPitch = 12;
  view.nWidth = 2;
  view.nHeight = 2;
  std::vector<uint8_t> want = Header(2, 2, 8);
  // The bottom row first, BGR, two bytes of padding.
  for (uint8_t b :
       {0xFF, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0x00, 0x00})
    want.push_back(b);
  EXPECT_EQ(FrameToBmp(view), want);
}

TEST(FrameBmpTest, SixteenAndTwentyFourBits) {
  // R5G6B5: full red, half green (32 of 63), a blue of 1 (of 31).
  const uint16_t px565[1] = {0xF800 | (32 << 5) | 1};
  cPixelView v16;
  v16.pPixels = reinterpret_cast<const uint8_t*>(px565);
  v16.nPitch = 2;
  v16.nWidth = 1;
  v16.nHeight = 1;
  v16.nBytes = 2;
  v16.dwRed = 0xF800;
  v16.dwGreen = 0x07E0;
  v16.dwBlue = 0x001F;
  std::vector<uint8_t> want = Header(1, 1, 4);
  for (uint8_t b : {8, 130, 255, 0}) want.push_back(b);
  EXPECT_EQ(FrameToBmp(v16), want);

  const uint8_t px24[3] = {0x10, 0x20, 0x30};
  cPixelView v24;
  v24.pPixels = px24;
  v24.nPitch = 3;
  v24.nWidth = 1;
  v24.nHeight = 1;
  v24.nBytes = 3;
  want = Header(1, 1, 4);
  for (uint8_t b : {0x10, 0x20, 0x30, 0}) want.push_back(b);
  EXPECT_EQ(FrameToBmp(v24), want);
}

TEST(FrameBmpTest, NoPictureNoFile) {
  const uint8_t px[4] = {};
  for (cPixelView view : {cPixelView{nullptr, 4, 1, 1}, cPixelView{px, 4, 0, 1}, cPixelView{px, 4, 1, -1},
                          cPixelView{px, 4, 1, 1, 1}, cPixelView{px, 4, 1, 1, 5}})
    EXPECT_TRUE(FrameToBmp(view).empty());
}

}  // namespace
