// The places that effects, pictures and messages are given: coordinates on
// the screen or the stage, in blocks or dots, of the top left or the
// centre, and the rule by which a placed object follows the screen or
// stays on the stage.
#pragma once

#include <algorithm>
#include <cstdint>

// Position kinds of effects and pictures.
enum : int32_t {
  kPlaceCentre = 0,  // the screen's centre
  kPlaceSelf,        // the executing character's centre
  kPlaceHero,        // player 0's centre
  kPlaceScreen,      // screen coordinates of the top left
  kPlaceScreenCentre,
  kPlaceStage,  // stage coordinates of the top left
  kPlaceStageCentre,
};

// One axis of a place given by coordinates: the top left of an object of
// nSize dots whose coordinate nValue counts in blocks (bDots 0) or dots and
// names its top left, or with bCentre its centre (a block's centre, in
// blocks). In stage dots from the stage proper's corner (nMarginBlocks
// blocks in) for bStage, else in screen dots.
inline int64_t CoordAxis(int bStage, int bCentre, int bDots, int64_t nValue, int64_t nSize,
                         int32_t nMarginBlocks) {
  int64_t n = nValue * (bDots ? 1 : 32) + (bStage ? int64_t{nMarginBlocks} * 32 : 0);
  if (bCentre) n += (bDots ? 0 : 16) - nSize / 2;
  return n;
}

// A computed place or time held to half the i32 range, so that sums of a
// few of them stay defined.
inline int32_t ClampPlace(int64_t n) {
  return static_cast<int32_t>(std::clamp<int64_t>(n, INT32_MIN / 2, INT32_MAX / 2));
}

// Follow-screen: an object placed by the screen (bScreenKind) without
// "follow" keeps the stage position where it first appeared; any other
// object with "follow" keeps its first screen position.
struct cKeptPlace {
  int32_t bKept = 0;
  double dX = 0.0;  // stage dots for a screen kind, else screen dots
  double dY = 0.0;

  // (x, y), this frame's screen position, becomes the kept one when the
  // rule applies; sx, sy the scroll.
  void Apply(bool bScreenKind, bool bFollow, int64_t sx, int64_t sy, int64_t& x, int64_t& y) {
    if (bScreenKind == bFollow) return;
    const int64_t ox = bScreenKind ? sx : 0;
    const int64_t oy = bScreenKind ? sy : 0;
    if (!bKept) {
      bKept = 1;
      dX = static_cast<double>(x + ox);
      dY = static_cast<double>(y + oy);
    }
    x = static_cast<int64_t>(dX) - ox;
    y = static_cast<int64_t>(dY) - oy;
  }
};
