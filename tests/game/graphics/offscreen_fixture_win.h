// The off-screen surface tests: the display in a window with the sample
// project's pictures in the current folder, and the pixels of a surface
// read back on either back end.
#pragma once

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "framework/pictures/bmp_decode.h"
#include "game/graphics/dd_surface.h"
#include "game/graphics/surface_view.h"
#include "tests/game/graphics/display_fixture_win.h"

namespace qvtest {

class OffscreenTest : public DisplayTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The display in a window: Direct3D at Direct3DWindowBpp, DirectDraw at
  // the desktop's depth. False when it does not start.
  bool StartDirect3D();
  bool StartDirectDraw();
  // Loads these entries of the off-screen table.
  bool Load(std::initializer_list<int> entries);
};

// The picture's pixels, row by row (nWidth x nHeight), read through a lock
// of the texture (a render target through its system copy) or of the
// DirectDraw surface: 32-bit values, or 16-bit ones, or indexes.
std::vector<uint32_t> ReadPixels(DDSURFACEDATA& sd);
// The bytes per pixel of what ReadPixels gives.
int PixelBits(const DDSURFACEDATA& sd);
// A texel as 0xAARRGGBB with 8-bit components, from either texture format
// (32 bits, or A1R5G5B5).
uint32_t TexelArgb(uint32_t dwTexel, int nBits);

// A picture file of the current folder, decoded (indexes kept).
BmpImage DecodeFile(const std::string& path);

// A drawing of the display onto dest from src gives, pixel for pixel, what
// the portable loop gives on the two surfaces' pixels read back before it.
void ExpectSameAsLoop(DDSURFACEDATA& dest, DDSURFACEDATA& src, const std::function<void()>& draw,
                      const std::function<void(const SurfaceView& d, const SurfaceView& s)>& loop);

}  // namespace qvtest
