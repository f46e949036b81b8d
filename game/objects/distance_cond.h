// Distance conditions ("距離条件", condition kind 7): whether the player or
// a target of a character lies within (or outside) a distance of it along
// one axis toward a side, or in a circle; and their range display
// ("範囲の表示"), lines or circles drawn over the frame while a stage is
// being checked.
//
// The fields of a cCond of kind 7: m_bySubject 0 the hero, 1 to 4 the
// owner's targets; m_nValue half blocks + m_sRightVar dots; m_byCompare 0
// "以内", 1 "外"; m_byAxis the direction (below); m_byLeftType the display
// 0 "表示しない", 1 "表示する", 2 "テストプレイ時のみ表示"; m_byStatus the
// colour 0 to 7; m_byRightType "自分が出現していなくても表示";
// m_byRightSubject "自分が透明でも表示".
//
// The evaluation is cCharaBase::EvalDistanceCond, the drawing of one range
// cCharaBase::DrawDistanceRange (chara_base.h).
#pragma once

#include <cstdint>

class cCharaBase;
class cCond;
class cStageWorld;
struct cSurfaceRef;

// Directions of a distance condition.
enum : int {
  kDistSide = 0,      // "横"
  kDistFront = 1,     // "前"
  kDistBack = 2,      // "後"
  kDistVertical = 3,  // "縦"
  kDistFrontY = 4,    // "前Y"
  kDistBackY = 5,     // "後Y"
  kDistCircle = 6,    // "円"
};

// What cObj::Judge compares on one axis (screen dots).
struct cJudgeRec {
  int32_t nOwnEdge = 0;        // the owner's cell left (top)
  int32_t nOwnSize = 0;        // its cell width (height)
  int32_t nTargetBltLeft = 0;  // the subject's cell left and right (top and bottom)
  int32_t nTargetBltRight = 0;
  int32_t nTargetTrueToX = 0;  // the subject's cell offset x (y): cell edge to body
  int32_t nLenghLeft = 0;      // how far the range reaches before and after the cell
  int32_t nLenghRight = 0;
  int32_t bBoth = 0;
  int32_t bVertical = 0;
  const cCharaBase* pTarget = nullptr;  // the subject
};

// How a direction reaches from the owner's cell.
struct cDistReach {
  int32_t nBefore = 0;  // left (up)
  int32_t nAfter = 0;   // right (down)
  int32_t bBoth = 0;
  int32_t bVertical = 0;
};

// The reaches of direction nDir (0 to 5) at distance nDist for an owner
// facing right (bFacingRight) or left; 0 for "円" and unknown directions.
int DistanceReach(int nDir, int bFacingRight, int32_t nDist, cDistReach& reach);

// The condition's distance in dots: half blocks x 16 + dots, limited to
// ±2^24.
int32_t DistanceOf(const cCond& cond);

// The display's frame counter, 0 to 31, one for the whole program.
extern int32_t g_nDistRangeFrame;

// Draws the shown distance ranges of the characters on screen onto the
// target (the back buffer), after the objects: appearance conditions in a
// first pass, flow conditions in a second, each pass outside the Direct3D
// sprite batch. Advances the frame counter first.
void DrawDistanceRanges(const cSurfaceRef& target);
// The same over the characters of a given stage.
void DrawDistanceRanges(const cSurfaceRef& target, const cStageWorld& world);
