// The texture size rules of the device.
#include "game/graphics/tex_size.h"

#include <gtest/gtest.h>

namespace {

// A power-of-two side is rounded up on its own, so 100 x 37 gives 128 x 64, while 256, 1 and 0
// stay as they are; the square rule then needs both sides at the larger one, 1024 for 640 x 480.
TEST(TexSize, PowersOfTwoAndSquares) {
  struct Case {
    bool bPow2, bSquare;
    int32_t w, h, nTexW, nTexH;
  } const kCases[] = {
      {true, false, 100, 37, 128, 64},  {true, false, 480, 640, 512, 1024}, {true, false, 256, 1, 256, 1},
      {true, false, 0, 0, 0, 0},        {true, true, 640, 480, 1024, 1024}, {false, true, 100, 37, 100, 100},
      {false, false, 100, 37, 100, 37}, {true, false, 1025, 3, 2048, 4},
  };
  for (const Case& c : kCases) {
    // Copies, because the sizes are adjusted in place and the failure message still needs the
    // originals.
    int32_t w = c.w, h = c.h;
    AdjustTexSize(c.bPow2, c.bSquare, w, h);
    EXPECT_EQ(w, c.nTexW) << c.w << "x" << c.h;
    EXPECT_EQ(h, c.nTexH) << c.w << "x" << c.h;
  }
}

TEST(TexSize, FitComparedUnsigned) {
  EXPECT_FALSE(FitTexSize(4096, 100, 2048, 2048).bWidth);
  EXPECT_TRUE(FitTexSize(4096, 100, 2048, 2048).bHeight);
  EXPECT_FALSE(FitTexSize(100, 4096, 2048, 2048).bHeight);
  // Read as unsigned, -1 becomes 4294967295 and exceeds the limit; a signed comparison would let
  // it fit.
  EXPECT_FALSE(FitTexSize(-1, 100, 2048, 2048).bWidth);
  // The limit itself still fits.
  EXPECT_TRUE(FitTexSize(2048, 2048, 2048, 2048).bWidth);
}

}  // namespace
