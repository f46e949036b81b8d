// Clipping of blits, mirrored cells, circle points and palette values.
#include "game/graphics/blit_clip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

namespace {

// One blit: the destination rectangle, then the source rectangle with a size of its own, as a
// stretch needs. A negative sw or sh means the source is read backwards from sx or sy.
struct Rects {
  int32_t x, y, w, h, sx, sy, sw, sh;
};

bool operator==(const Rects& a, const Rects& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h && a.sx == b.sx && a.sy == b.sy &&
         a.sw == b.sw && a.sh == b.sh;
}

// Covers both back ends over a 640 x 480 destination and a 64 x 64 source. The clipper works on
// references, so the arguments go in as the request and come out as the part to draw.
TEST(ClipBltRects, Table) {
  struct Case {
    const char* pName;
    BLITBOUNDS bounds;
    Rects in;
    bool bResult;
    // After a refusal the rectangles hold nothing a caller may rely on, so they are not compared.
    Rects out;  // checked when bResult
  };
  const BLITBOUNDS kD3D{640, 480, 64, 64, true};
  const BLITBOUNDS kDD{640, 480, 64, 64, false};
  // The source is 800 wide so that the destination does the cutting: from x -4 and width 700, 4
  // columns go at the left, and the remaining 696 are cut to 640.
  const BLITBOUNDS kWide{640, 480, 800, 64, true};
  // An unstretched blit loses the same number of pixels on both sides: x -4 with width 16 becomes
  // x 0, width 12, sx 4. DirectDraw scales the cut for a stretch: 16 of 32 destination columns
  // take 8 of 16 source columns. Direct3D passes a stretch that crosses the destination's left
  // edge through unchanged.
  const Case kCases[] = {
      {"left of the destination", kD3D, {-4, 0, 16, 16, 0, 0, 16, 16}, true, {0, 0, 12, 16, 4, 0, 12, 16}},
      {"above the destination", kDD, {0, -5, 16, 16, 0, 0, 16, 16}, true, {0, 0, 16, 11, 0, 5, 16, 11}},
      {"source left of its picture",
       kD3D,
       {10, 0, 16, 16, -4, 0, 16, 16},
       true,
       {10, 0, 12, 16, 0, 0, 12, 16}},
      {"wider than the destination at x -4",
       kWide,
       {-4, 0, 700, 16, 0, 0, 700, 16},
       true,
       {0, 0, 640, 16, 4, 0, 640, 16}},
      {"right edge", kD3D, {630, 0, 16, 16, 0, 0, 16, 16}, true, {630, 0, 10, 16, 0, 0, 10, 16}},
      {"source beyond its width", kD3D, {0, 0, 16, 16, 70, 0, 16, 16}, false, {}},
      {"stretched source beyond its width", kD3D, {0, 0, 32, 32, 70, 0, 16, 16}, false, {}},
      {"zero width", kD3D, {0, 0, 0, 16, 0, 0, 0, 16}, false, {}},
      {"negative height", kD3D, {0, 0, 16, -1, 0, 0, 16, -1}, false, {}},
      {"zero source width", kD3D, {0, 0, 16, 16, 0, 0, 0, 16}, false, {}},
      {"mirrored stretch", kD3D, {0, 0, 32, 16, 64, 0, -32, 16}, true, {0, 0, 32, 16, 64, 0, -32, 16}},
      {"mirrored stretch, half the source outside",
       kD3D,
       {0, 0, 64, 16, 96, 0, -64, 16},
       true,
       {0, 0, 32, 16, 64, 0, -32, 16}},
      {"stretched twice", kD3D, {-10, 0, 32, 32, 0, 0, 16, 16}, true, {-10, 0, 32, 32, 0, 0, 16, 16}},
      {"DirectDraw stretch left of the destination",
       kDD,
       {-16, 0, 32, 32, 0, 0, 16, 16},
       true,
       {0, 0, 16, 32, 8, 0, 8, 16}},
      {"DirectDraw stretch past the right edge",
       kDD,
       {624, 0, 32, 32, 0, 0, 16, 16},
       true,
       {624, 0, 16, 32, 0, 0, 8, 16}},
      {"DirectDraw stretch wholly left", kDD, {-40, 0, 32, 32, 0, 0, 16, 16}, false, {}},
      {"DirectDraw stretch wholly below", kDD, {0, 480, 32, 32, 0, 0, 16, 16}, false, {}},
  };
  for (const Case& c : kCases) {
    // The clip works on a copy, so the case keeps its input.
    Rects r = c.in;
    const bool b = ClipBltRects(c.bounds, r.x, r.y, r.w, r.h, r.sx, r.sy, r.sw, r.sh);
    EXPECT_EQ(b, c.bResult) << c.pName;
    if (b && c.bResult) {
      EXPECT_TRUE(r == c.out) << c.pName << ": " << r.x << "," << r.y << "," << r.w << "," << r.h << " <- "
                              << r.sx << "," << r.sy << "," << r.sw << "," << r.sh;
    }
  }
}

// e and f are the cell's width and height. A start inside a cell moves to the mirrored place, cell
// start + cell size - offset, and the size turns negative: x 40 in cells of 32 has offset 8 and
// gives 32 + 32 - 8 = 56.
TEST(MirrorClipRect, Table) {
  struct Case {
    const char* pName;
    int32_t e, f;
    Rects in, out;  // only sx, sy, sw, sh used
  };
  // For x -8 the division rounds toward zero, so the cell start is 0 and the offset -8, which
  // gives 40. A part wider than its cell stays as it is, and so does an axis whose cell size is 0,
  // which could not be divided by.
  const Case kCases[] = {
      {"whole cell", 32, 32, {0, 0, 0, 0, 32, 64, 32, 32}, {0, 0, 0, 0, 64, 96, -32, -32}},
      {"narrower", 32, 0, {0, 0, 0, 0, 40, 0, 16, 16}, {0, 0, 0, 0, 56, 0, -16, 16}},
      {"narrower, negative x", 32, 0, {0, 0, 0, 0, -8, 0, 16, 16}, {0, 0, 0, 0, 40, 0, -16, 16}},
      {"wider", 32, 32, {0, 0, 0, 0, 0, 0, 48, 48}, {0, 0, 0, 0, 0, 0, 48, 48}},
      {"zero cell", 0, 0, {0, 0, 0, 0, 5, 6, 7, 8}, {0, 0, 0, 0, 5, 6, 7, 8}},
      {"vertical, narrower", 0, 20, {0, 0, 0, 0, 0, 25, 16, 10}, {0, 0, 0, 0, 0, 35, 16, -10}},
  };
  for (const Case& c : kCases) {
    // The destination fields stay zero on both sides, so the comparison of whole Rects still
    // holds.
    Rects r = c.in;
    MirrorClipRect(c.e, c.f, r.sx, r.sy, r.sw, r.sh);
    EXPECT_TRUE(r == c.out) << c.pName << ": " << r.sx << "," << r.sy << "," << r.sw << "," << r.sh;
  }
}

// Collecting into a set drops repeated points and their order, so the tests do not depend on how
// the octants are walked.
std::set<std::pair<int, int>> PointSet(int32_t cx, int32_t cy, int32_t r) {
  std::set<std::pair<int, int>> s;
  for (const CIRCLEPOINT& p : CirclePoints(cx, cy, r)) s.insert({p.x, p.y});
  return s;
}

TEST(CirclePoints, SmallRadii) {
  EXPECT_TRUE(CirclePoints(5, 5, 0).empty());
  EXPECT_TRUE(CirclePoints(5, 5, -3).empty());
  const std::set<std::pair<int, int>> kOne = {{6, 5}, {4, 5}, {5, 6}, {5, 4}};
  EXPECT_EQ(PointSet(5, 5, 1), kOne);
}

TEST(CirclePoints, RadiusTenIsSymmetricAndNearTheRadius) {
  // With the usual Bresenham steps d runs -17, -11, -1, 13, -5, 17, 11, and y drops by one after
  // each value that is not negative.
  const auto s = PointSet(0, 0, 10);
  // The first octant by hand: d starts at -17.
  const std::set<std::pair<int, int>> kOctant = {{0, 10}, {1, 10}, {2, 10}, {3, 10},
                                                 {4, 9},  {5, 9},  {6, 8},  {7, 7}};
  for (const auto& p : kOctant) {
    EXPECT_TRUE(s.count(p)) << p.first << "," << p.second;
    // Checks the mirror image across the other diagonal, which a walk of one octant reaches only
    // by swapping and negating both coordinates.
    EXPECT_TRUE(s.count({-p.second, -p.first}));
  }
  // Eight octants of 8 points make 64. The 4 axis points and the 4 diagonal points each belong to
  // two octants, which leaves 56.
  EXPECT_EQ(s.size(), 8u * 8u - 8u);  // 8 octants, axis and diagonal points shared
}

TEST(PalValue, Table) {
  // Shifts come first, then the field maxima. Of the cases below, the 16-bit DirectDraw ones use
  // it.
  DDPIXELLAYOUT l565 = {11, 5, 0, 0, 31, 63, 31, 0};
  struct Case {
    const char* pName;
    PALTARGET t;
    uint32_t n;
    uint8_t r, g, b;
    uint32_t expected;
  };
  // Direct3D gives entry 0 the target's own colour value, and DirectDraw does not. At 16 bits
  // DirectDraw takes r, g and b as field values: 31, 63 and 1 pack to 0xFFE1. At 8 bits the index
  // itself is the value, and index 256 is past the palette and gives 0.
  const Case kCases[] = {
      {"D3D entry 0", {true, 32, 0x00FF00FF, {}}, 0, 1, 2, 3, 0x00FF00FF},
      {"D3D 32", {true, 32, 0, {}}, 7, 0x12, 0x34, 0x56, 0xFF123456},
      {"D3D 16", {true, 16, 0, {}}, 7, 0x12, 0x34, 0x56, 0xFF123456},
      {"D3D 24", {true, 24, 0, {}}, 7, 0x12, 0x34, 0x56, 0x563412},
      {"D3D 8", {true, 8, 0, {}}, 7, 0x12, 0x34, 0x56, 7},
      {"D3D other depth", {true, 15, 0, {}}, 7, 0x12, 0x34, 0x56, 0},
      {"D3D 256", {true, 32, 0, {}}, 256, 0x12, 0x34, 0x56, 0},
      {"DD 16", {false, 16, 0, l565}, 7, 31, 63, 1, 0xFFE1},
      {"DD 16 entry 0", {false, 16, 0x1234, l565}, 0, 0, 0, 0, 0},
      {"DD 32", {false, 32, 0, {}}, 7, 0x12, 0x34, 0x56, 0x123456},
      {"DD 8", {false, 8, 0, {}}, 9, 0, 0, 0, 9},
      {"DD 256", {false, 16, 0, l565}, 256, 31, 63, 31, 0},
  };
  for (const Case& c : kCases) EXPECT_EQ(PalValue(c.t, c.n, c.r, c.g, c.b), c.expected) << c.pName;
}

}  // namespace
