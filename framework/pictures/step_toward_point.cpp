/*
 * Walks a point toward a cell with whole-number error stepping: the cell distances fix the ratio
 * of the two axes once per call, and the sub-steps then move the floating-point position itself.
 * The caller keeps the point between calls and repeats until the result is true.
 */
#include "framework/pictures/step_toward_point.h"

#include <cmath>
#include <cstdint>

namespace {

// The cell of a coordinate; far-off values saturate instead of overflowing.
int64_t Cell(double v) {
  if (!(v == v)) return 0;  // NaN
  if (v >= 9.0e18) return INT64_MAX / 4;
  if (v <= -9.0e18) return INT64_MIN / 4;
  return static_cast<int64_t>(std::trunc(v));
}

}  // namespace

bool StepTowardPoint(double& px, double& py, int tx, int ty, double speed) {
  int64_t dx = tx - Cell(px);
  int64_t dy = ty - Cell(py);
  double sx = speed * 0.1;
  double sy = speed * 0.1;
  if (dx < 0) {
    sx = -sx;
    dx = -dx;
  }
  if (dy < 0) {
    sy = -sy;
    dy = -dy;
  }
  const bool bMajorX = dx > dy;
  const int64_t nMajor = bMajorX ? dx : dy;
  const int64_t nMinor = bMajorX ? dy : dx;
  // Starting at half centres the minor steps. For distances 4 and 2 the error starts at 2, and the
  // minor axis moves on sub-steps 1, 3, 5 and so on.
  int64_t nErr = nMajor >> 1;
  for (int i = 0; i < 10; ++i) {
    nErr += nMinor;
    if (nErr >= nMajor) {
      nErr -= nMajor;
      if (bMajorX) {
        py += sy;
      } else {
        px += sx;
      }
    }
    if (bMajorX) {
      px += sx;
    } else {
      py += sy;
    }
    if (Cell(px) == tx && Cell(py) == ty) return true;
  }
  return false;
}
