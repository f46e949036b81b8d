// Status values: the seventeen numbered values of a character and the five
// of the system, their ranges, reading and writing, the seven operations and
// the percent form. The status conditions (status_cond.cpp), the status
// commands (status_cmd.cpp) and the expression language (code_exec.cpp)
// share them.
#pragma once

#include <cstdint>

#include "data_model/ed_cmd.h"

class cCharaBase;
class cScrollAxis;

// Character status values.
enum eCharaStatus : int {
  kStVar = 0,  // "キャラ変数", numbered 1 to 8
  kStHP,
  kStSP,
  kStMaxHP,
  kStMaxSP,
  kStCharaId,
  kStX,
  kStY,
  kStZ,
  kStMark,
  kStSight,
  kStPower,
  kStImpact,
  kStDefence,
  kStImpactResist,
  kStStop,
  kStScore,
  kStCharaNum,
};

// System values (object 5).
enum eSystemStatus : int { kStTime = 0, kStScrollX, kStScrollY, kStGameScore, kStLives, kStSystemNum };

// Objects of a status reference: 0 the character itself, 1 to 4 its
// targets, 5 the system.
const int kStatusObjSystem = 5;

// Operations.
enum eStatusOp : int { kOpSet = 0, kOpAdd, kOpSub, kOpMul, kOpDiv, kOpMod, kOpPercent };

// Coordinate types of X and Y and the position references of Y.
enum : int { kCoordRel = 0, kCoordAbs = 1, kCoordScreen = 2 };
enum : int { kRefCentre = 0, kRefBottom = 1, kRefByMove = 2 };

struct cStatusRange {
  int32_t nMin;
  int32_t nMax;
};
// The ranges of the character values (X and Y: the range of a setting) and
// of the system values.
extern const cStatusRange g_CharaStatusRange[kStCharaNum];
extern const cStatusRange g_SystemStatusRange[kStSystemNum];

// base x percent / 100 to the nearest whole number, halves away from zero,
// computed exactly and limited to the i32 range.
int32_t PercentOf(int32_t nBase, int32_t nPercent);

// Applies an operation to v with the operand a, then limits v to
// nMin .. nMax. Products and percentages are computed exactly (beyond the
// range they give its nearer end); "÷" and "÷ X の余り" by 0 leave v as it
// is. The 8- and 16-bit forms work on values of that width.
void ApplyStatusOp(int32_t& v, int32_t a, int nOp, int32_t nMin, int32_t nMax);
void ApplyStatusOp8(uint8_t& v, int32_t a, int nOp, int32_t nMin, int32_t nMax);
void ApplyStatusOp8(int8_t& v, int32_t a, int nOp, int32_t nMin, int32_t nMax);
void ApplyStatusOp16(uint16_t& v, int32_t a, int nOp, int32_t nMin, int32_t nMax);

// Sight in dots from half blocks; the friction per tick from the
// stop-ability.
int32_t SightToDots(int32_t nSight);
double StopToFriction(int32_t nStop);

// X and Y of a character's graphic cell (its centre; for Y with the bottom
// reference the centre of its lowest block row) by coordinate type; pExec
// is the executing character of the relative type. 0 when a character is
// missing.
int GetStatusX(int32_t& nResult, const cCharaBase* pChara, int nCoord, const cCharaBase* pExec);
int GetStatusY(int32_t& nResult, const cCharaBase* pChara, int nCoord, int nRef, const cCharaBase* pExec);
// Moves the character to the value at once (a one-off warp).
void SetStatusX(int32_t nValue, cCharaBase& chara, int nCoord);
void SetStatusY(int32_t nValue, cCharaBase& chara, int nCoord, int nRef);
// The warp command that SetStatusX (bY 0) and SetStatusY carry out.
cEdCmd StatusWarpCmd(int32_t nValue, int bY, int nCoord, int nRef);

// The current value of a character status other than X and Y (nVar: the
// variable number of status 0, through the guarded access). 0 for an index
// outside the list.
int32_t CharaStatusValue(cCharaBase& chara, int nStatus, int nVar);
// An operation on a character status other than X, Y, HP and SP, in its
// width and range, with its after-effects (maximum HP and SP lower HP and
// SP, sight and stop-ability recompute their dots and friction).
void ApplyCharaStatusOp(cCharaBase& chara, int nStatus, int nVar, int32_t a, int nOp);

// The sight of an enemy is neither read nor written.
int IsHiddenStatus(const cCharaBase& chara, int nStatus);

// System values as they are read: 0 when they cannot be (unlimited lives
// under the version 8.18 switch).
int SystemStatusValue(int nStatus, int32_t& nValue);
// An operation on a system value within its range, with its after-effects
// (a scroll speed sets the axis's automatic scroll); unlimited lives stay.
void ApplySystemStatusOp(int nStatus, int32_t a, int nOp);
// Sets the automatic scroll of an axis: its speed (tenths of a dot per
// drawn frame) is kept, the rate per tick follows while it is on.
void SetAutoScroll(cScrollAxis& axis, int bOn, int32_t nSpeed);

// The character of a status reference seen from pSelf: itself (object 0)
// or its target 1 to 4; null for an empty slot, the system and others.
cCharaBase* StatusObject(cCharaBase* pSelf, int nObject);
// The value of a status of an object as an operand or a condition's right
// side: 0 when it cannot be read (an empty target, a missing character,
// the sight of an enemy). Unlimited lives under the version 8.18 switch
// read 0.
int ReadStatusOperand(cCharaBase* pSelf, int nObject, int nStatus, int nVar, int nCoord, int nRef,
                      int32_t& nValue);

// A common variable (scope 0: the progress record's) or a stage variable
// (scope 1) through the guarded access.
int32_t& ScopeVariable(int nScope, int nIndex);
