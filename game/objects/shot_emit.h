// The emission machine of the shot command and the three summon commands:
// an emitter reads the command's shot parameters, resolves the direction,
// loops over the clones and hands each clone to one of six formations,
// which compute launch points and velocities and create one object per
// point (CreateEmitted): a cShot into the stage's shot list, or a block,
// character or item through the stage's summon services.
//
// Angles are degrees with 0 = left, 90 = up, 180 = right, 270 = down; the
// velocity of speed v at angle a is (-v cos a, -v sin a). Launch points are
// stage dots.
#pragma once

#include <cstdint>
#include <list>

#include "data_model/ed_shot.h"
#include "game/objects/shot.h"

class cCharaBase;
class cCmdRun;

// The kind of the running command decides what CreateEmitted makes.
enum : int { kEmitShot = 11, kEmitSummonBlock = 13, kEmitSummonChara = 14, kEmitSummonItem = 15 };

// The shot command's emitter: the shots go into the list.
void EmitShot(std::list<cShot*>& list, cCharaBase& user, cCmdRun& run, const cEdShot& param);
// The summon emitters: one group from the palette entry the summon names.
void EmitSummonChara(cCharaBase& user, cCmdRun& run, const cEdShot& param);
void EmitSummonItem(cCharaBase& user, cCmdRun& run, const cEdShot& param);
void EmitSummonBlock(cCharaBase& user, cCmdRun& run, const cEdShot& param);

// The formations ("直進A", "直進B", "拡散", "落雷", "爆発", "包囲"): the
// objects of one clone.
using ShotFormFn = void (*)(std::list<cShot*>& list, cCharaBase& user, cCmdRun& run, const cEdShot& param,
                            ShotEmit& emit);
extern const ShotFormFn ShotFormTable[kShotFormNum];

// One object at the record's position, by the run's command kind (others
// create nothing).
void CreateEmitted(std::list<cShot*>& list, ShotEmit& emit, cCharaBase& user, cCmdRun& run,
                   const cEdShot& param);

// --- The geometry the formations share (shot_emit.cpp) ---
// The direction code of a "方向" value for the user: 前, 後, 前Y and 後Y by
// its facing, 入力方向 from the running flow's input snapshot; others as
// they are.
int ResolveShotDir(const cCharaBase& user, int nDir);
// 1 for the direction codes that place objects (2, 3, 6 to 11).
int IsPlacingDir(int nDir);
// The table angle of a direction code (0 for the others).
int32_t DirAngle(int nDir);
// The velocity of a speed along a direction code; (0, 0) for the others.
void DirVelocity(int nDir, double dSpeed, double& dVX, double& dVY);
// The velocity of a speed at an angle.
void AngleVelocity(double dAngle, double dSpeed, double& dVX, double& dVY);
// The launch point beside the user of an object of w x h in a direction;
// 0 (and nothing set) for a code that does not place.
int SidePoint(const cCharaBase& user, int nDir, int32_t w, int32_t h, int32_t& x, int32_t& y);
// The launch point on the user's edge at an angle.
void AnglePoint(const cCharaBase& user, double dAngle, int32_t w, int32_t h, int32_t& x, int32_t& y);
// The angle from (px, py) (stage dots) at the target of the "ターゲット"
// slot; with no target 180 facing right, else 0. Under a running automatic
// scroll a probe shot gives the scrolled angle and the record's speed.
int32_t AimAngle(cCharaBase& user, const cEdShot& param, ShotEmit& emit, double px, double py);
// A sum of dots limited to +-2^30, so that later sums stay defined.
int32_t EmitDots(int64_t n);
