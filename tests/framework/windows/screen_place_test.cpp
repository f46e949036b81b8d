// Where a window opens on the work area: kept where it fits, moved the
// least distance in where it does not, kept off its owner beside it, and a
// window larger than the work area with its caption and its right edge on it.
#include "framework/windows/screen_place.h"

#include <gtest/gtest.h>

std::ostream& operator<<(std::ostream& os, const cScreenPoint& pt) {
  return os << "(" << pt.nX << ", " << pt.nY << ")";
}

namespace {

cScreenRect Rect(int x, int y, int w, int h) {
  return {x, y, x + w, y + h};
}

const cScreenRect kWork1280 = Rect(0, 0, 1280, 1024);
const cScreenRect kWork1024 = Rect(0, 0, 1024, 768);

struct Case {
  const char* pWhat;
  cScreenRect rcWanted;
  cScreenRect rcWork;
  cScreenPoint ptWant;
};

TEST(ScreenPlaceTest, AWindowStaysWhereItFitsAndMovesTheLeastDistanceIn) {
  const Case kCases[] = {
      {"inside", Rect(100, 80, 400, 300), kWork1280, {100, 80}},
      {"touching the edges", Rect(880, 724, 400, 300), kWork1280, {880, 724}},
      // A data sheet opened at its palette's corner.
      {"past the right edge", Rect(724, 78, 746, 771), kWork1280, {534, 78}},
      {"past the bottom", Rect(20, 900, 400, 300), kWork1280, {20, 724}},
      {"above and left of the screen", Rect(-30, -80, 400, 300), kWork1280, {0, 0}},
      {"a work area not at 0", Rect(0, 0, 400, 300), Rect(60, 30, 1220, 994), {60, 30}},
      // Larger than the work area: the caption at the top, the right edge
      // at the right.
      {"taller than the screen", Rect(200, 50, 746, 771), kWork1024, {200, 0}},
      {"wider than the screen", Rect(100, 100, 1120, 620), kWork1024, {-96, 100}},
  };
  for (const Case& c : kCases) EXPECT_EQ(PlaceOnWorkArea(c.rcWanted, c.rcWork), c.ptWant) << c.pWhat;
}

TEST(ScreenPlaceTest, AWindowBesideItsOwnerIsKeptOffIt) {
  // The world map editor at (50, 50), 690 x 600, and a palette whose rule
  // puts it 25 pixels over the editor's right part.
  const cScreenRect rcOwner = Rect(50, 50, 690, 600);
  const Case kCases[] = {
      {"clear of the owner stays", Rect(760, 60, 200, 500), kWork1280, {760, 60}},
      {"over the owner's right part", Rect(715, 60, 200, 500), kWork1280, {740, 60}},
      // No room on either side on a 1024 screen, nor above: below.
      {"no room beside", Rect(715, 60, 300, 100), kWork1024, {715, 650}},
      // No side has room: kept on the screen over the owner.
      {"no room anywhere", Rect(715, 60, 400, 740), kWork1024, {624, 28}},
  };
  for (const Case& c : kCases)
    EXPECT_EQ(PlaceOnWorkArea(c.rcWanted, c.rcWork, &rcOwner), c.ptWant) << c.pWhat;
}

}  // namespace
