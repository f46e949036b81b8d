// What the movement commands share: direction codes and their resolution,
// the velocity of a direction, an angle or a target point, the command's
// angle and target offsets, and the common step that hands a movement's
// velocity to the character (facing, inertia, animation).
//
// Speeds are dots per tick (cCmdRun::m_dSpeed); angles are degrees with
// 0 left, 90 up, 180 right and 270 down.
#pragma once

#include <cstdint>

#include "game/objects/play_math.h"

class cCharaBase;
class cCmdRun;
class cEdMove;
class cObj;

// Direction codes of movements, warps and shots.
enum : int {
  kDirFront = 0,
  kDirBack = 1,
  kDirLeft = 2,
  kDirRight = 3,
  kDirFrontY = 4,
  kDirBackY = 5,
  kDirUp = 6,
  kDirDown = 7,
  kDirUpLeft = 8,
  kDirDownLeft = 9,
  kDirUpRight = 10,
  kDirDownRight = 11,
  kDirInput = 12,
};

const double kDegToRad = kPlayPi / 180.0;

// The movement record of the run's command, or null.
const cEdMove* MoveOf(const cCmdRun& run);

// A velocity with the facing it asks for (kAimDirNone, kAimDirLeft,
// kAimDirRight of aim.h).
struct cMoveVel {
  double dX = 0.0;
  double dY = 0.0;
  int32_t nFaceReq = 0;
};

// The direction a code stands for with facing nDir (0 left, 1 right):
// front and back by the facing; "入力方向" from player 0's live input with
// bLive, else from the running flow's input snapshot, its diagonals made
// left or right for a walking character (bFly clear). Other codes stay.
int ResolveDirection(int nCode, int nDir, int bLive, int bFly);

// The facing a direction code asks for: left for 2, 8, 9, right for 3, 10,
// 11, none for the others.
int32_t FaceReqOfDirection(int nCode);

// Speed along a resolved direction; the vertical part only for flying
// characters, diagonals at speed / √2 on each axis.
cMoveVel VelocityByDirection(int nCode, double dSpeed, int bFly);
// Speed at the direction's base angle plus nAngle; the vertical part only
// for flying characters; the facing of the direction.
cMoveVel VelocityByAngle(int nCode, int32_t nAngle, double dSpeed, int bFly);

// The command's angle for the character: per clone value times clone plus
// the angle, mirrored for a character placed facing right when the record
// says so, reduced into 0 .. 359.
int32_t MoveAngle(const cEdMove& move, const cCharaBase& chara);
// The run's angle (MoveAngle) and target offsets (blocks or dots, negated
// for a character placed facing right by the mirror flags).
void SetAngle(cCmdRun& run, const cEdMove& move, const cCharaBase& chara);
void SetTargetXY(cCmdRun& run, const cEdMove& move, const cCharaBase& chara);

// The velocity toward the record's target point (coordinate kinds 0
// placement-relative, 1 relative, 2 stage, 3 screen) from the centre of the
// character's graphic cell. With "目標座標に着くまで実行" the command's
// remaining time becomes the whole ticks the distance takes; with
// "ブレを防止" and less than one tick's travel left, the flagged axes stop.
cMoveVel VelocityToTarget(cCharaBase& chara, cCmdRun& run, const cEdMove& move);

// The centre of an object's graphic cell in stage dots.
double CellCentreX(const cObj& obj);
double CellCentreY(const cObj& obj);

// The common step of every movement: the facing request (unless the record
// keeps the facing, and for a character of fixed facing only with
// bAllowTurn), the velocity added to this tick's (or, with inertia, to the
// self-propelled speed within the run's maximum), and the animation the
// record asks for.
void ApplyMove(cCharaBase& chara, const cMoveVel& vel, const cCmdRun& run, const cEdMove& move,
               int bAllowTurn);

// A rule's finite factor: NaN and infinities count as 1.
double FiniteFactor(double d);
