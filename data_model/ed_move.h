// The movement part of a command: the settings of the movement kinds
// (直線移動, 地上折り返し移動, 円移動, 突撃移動, 誘導移動, 画面外回避移動,
// 移動の無効化 and ワープ). One record type serves them all; each kind uses
// the members its dialog edits and leaves the others as they are.
#pragma once

#include <cstdint>

#include "data_model/label_table.h"
#include "data_model/serial.h"

class cEdMove : public cSerial {
 public:
  SERIAL_RECORD(cEdMove)
  cEdMove();
  void Init();
  void Regist(uint32_t dwVersion) override;
  void Read(cSerialFile* fp) override;

  bool operator==(const cEdMove& other) const;
  bool operator!=(const cEdMove& other) const { return !(*this == other); }

  // The distance in dots for a clone value: m_sDist plus clone times
  // m_sDistClone, in half blocks unless m_byDistUnit is 1.
  int64_t DistanceDots(int32_t nClone) const;

  uint8_t m_bySetType = 0;  // g_strMoveSet (kind 2) or g_strWarpSet (warp)
  uint8_t m_byDir = 0;      // g_strMoveDir; circle: g_strRotate
  int16_t m_sAngle = 0;
  int16_t m_sAngleClone = 0;
  uint8_t m_bMirrorRotate = 1;
  uint8_t m_bTargetX = 1;
  uint8_t m_bTargetY = 1;
  int16_t m_sTargetX = 0;
  int16_t m_sTargetY = 0;
  int16_t m_sTargetDotX = 0;
  int16_t m_sTargetDotY = 0;
  uint8_t m_byTargetType = 0;   // g_strMoveCoord or g_strWarpCoord
  uint8_t m_byTargetUnit = 0;   // g_strPosUnit
  uint8_t m_byGiantAnchor = 0;  // g_strGiantAnchor
  uint8_t m_bUntilTarget = 1;
  uint8_t m_bNoMoveX = 0;
  uint8_t m_bNoMoveY = 0;
  uint8_t m_bMirrorX = 1;
  uint8_t m_bMirrorY = 0;
  uint8_t m_bTurnReverse = 1;
  uint8_t m_bNoShake = 0;
  uint8_t m_bKeepFacing = 0;
  uint8_t m_bySpeedMode = 0;  // g_strTimeSpeed; circle: g_strTimeSpeed2
  int16_t m_sSpeed = 10;
  int16_t m_sSpeedClone = 0;
  int16_t m_sDist = 0;  // circle: end angle
  int16_t m_sDistClone = 0;
  uint8_t m_byDistUnit = 0;  // g_strDistUnit
  int16_t m_sHoming = 0;     // homing: inaccuracy; circle: radius in hbl
  int16_t m_sHomingClone = 0;
  uint8_t m_bInertia = 0;
  int16_t m_sMaxSpeed = 0;
  double m_dTurnRate = 1.0;
  uint8_t m_byAnimeType = 0;  // g_strMoveAnime
  uint8_t m_byTarget = 0;     // g_strTargetNo

 private:
  void Upgrade(uint32_t dwFileVersion);
};

// How time and speed of a movement command follow from each other.
enum eSpeedMode : uint8_t { kSpeedGiven = 0, kSpeedFromTime = 1, kTimeFromSpeed = 2 };

struct cMoveTimeSpeed {
  double dTime;
  double dSpeed;
};

// The time and speed of a movement command whose own time (with clone
// value applied) is nTime: with speed mode 1 the speed is distance / time,
// with 2 the time is distance / speed, otherwise both are as given. A time
// or speed of 0 as divisor gives 0 for the quotient (nothing moves, the
// command ends at once).
cMoveTimeSpeed CalcMoveTimeSpeed(const cEdMove& move, int64_t nTime, int32_t nClone);

extern const cLabelTable g_strMoveSet;
extern const cLabelTable g_strWarpSet;
extern const cLabelTable g_strMoveDir;
extern const cLabelTable g_strMoveCoord;
extern const cLabelTable g_strWarpCoord;
extern const cLabelTable g_strRotate;
extern const cLabelTable g_strMoveAnime;
extern const cLabelTable g_strTimeSpeed;
extern const cLabelTable g_strTimeSpeed2;
extern const cLabelTable g_strDistUnit;
