/*
 * Holds the choice lists of the movement dialogs, the stored layout of a movement record across
 * file versions, and the arithmetic that turns its settings into a time and a speed. Reading
 * registers the fields the file's version has, then Upgrade gives fields an older file lacks a
 * fitting value. For playback, CalcMoveTimeSpeed takes the distance from DistanceDots and derives
 * whichever of time and speed the speed mode leaves open.
 */
#include "data_model/ed_move.h"

#include <cmath>

namespace {

const char* const kMoveSet[] = {"方向で指定", "目標座標で指定", ""};
const char* const kWarpSet[] = {"方向と距離で指定",
                                "ターゲット1からの方向と距離で指定",
                                "ターゲット2からの方向と距離で指定",
                                "ターゲット3からの方向と距離で指定",
                                "ターゲット4からの方向と距離で指定",
                                "目標座標で指定",
                                ""};
const char* const kMoveDir[] = {"前", "後",   "左",   "右",   "前Y",  "後Y",      "上",
                                "下", "左上", "左下", "右上", "右下", "入力方向", ""};
const char* const kMoveCoord[] = {"配置位置からの相対座標", "相対座標", "絶対座標", "画面座標", ""};
const char* const kWarpCoord[] = {"相対座標", "絶対座標", "画面座標", ""};
const char* const kRotate[] = {"右回り", "左回り", "左向きなら右回り、右向きなら左回り",
                               "左向きなら左回り、右向きなら右回り", ""};
// Records store the position in the list, so inserting an entry shifts the meaning of saved
// values. That happened here: "その他" moved from 1 to 2, and Upgrade converts older files.
const char* const kMoveAnime[] = {"移動アニメ", "静止アニメ", "その他", ""};
// The order must match eSpeedMode, by which CalcMoveTimeSpeed picks the value to derive: 1 leaves
// the speed open, 2 the time.
const char* const kTimeSpeed[] = {"時間と速度を指定", "時間と距離を指定", "速度と距離を指定", ""};
const char* const kTimeSpeed2[] = {"時間を指定", "速度を指定", ""};
const char* const kDistUnit[] = {"(hbl)で指定", "(dot)で指定", ""};

}  // namespace

const cLabelTable g_strMoveSet(kMoveSet);
const cLabelTable g_strWarpSet(kWarpSet);
const cLabelTable g_strMoveDir(kMoveDir);
const cLabelTable g_strMoveCoord(kMoveCoord);
const cLabelTable g_strWarpCoord(kWarpCoord);
const cLabelTable g_strRotate(kRotate);
const cLabelTable g_strMoveAnime(kMoveAnime);
const cLabelTable g_strTimeSpeed(kTimeSpeed);
const cLabelTable g_strTimeSpeed2(kTimeSpeed2);
const cLabelTable g_strDistUnit(kDistUnit);

cEdMove::cEdMove() {
  Init();
}

void cEdMove::Init() {
  Clear();
  m_sSpeed = 10;
  m_bTargetX = 1;
  m_bTargetY = 1;
  m_bUntilTarget = 1;
  m_bMirrorRotate = 1;
  m_bMirrorX = 1;
  m_bMirrorY = 0;
  m_dTurnRate = 1.0;
  m_bTurnReverse = 1;
  m_byTarget = 0;
}

// A field added in a later version is registered under a check of v, so that older files are read
// with the layout they were written in. A new field needs such a check, and a case in Upgrade if
// its Init value does not suit old files.
void cEdMove::Regist(uint32_t v) {
  ResetRegist();
  RegistByte(&m_bySetType);
  RegistByte(&m_byDir);
  RegistShort(&m_sAngle);
  RegistShort(&m_sAngleClone);
  if (v >= 158) RegistByte(&m_bMirrorRotate);
  RegistByte(&m_bTargetX);
  RegistByte(&m_bTargetY);
  RegistShort(&m_sTargetX);
  RegistShort(&m_sTargetY);
  RegistShort(&m_sTargetDotX);
  RegistShort(&m_sTargetDotY);
  RegistByte(&m_byTargetType);
  if (v >= 891) RegistByte(&m_byTargetUnit);
  if (v >= 892) RegistByte(&m_byGiantAnchor);
  RegistByte(&m_bUntilTarget);
  RegistByte(&m_bNoMoveX);
  RegistByte(&m_bNoMoveY);
  RegistByte(&m_bMirrorX);
  RegistByte(&m_bMirrorY);
  RegistByte(&m_bTurnReverse);
  RegistByte(&m_bNoShake);
  if (v >= 162) RegistByte(&m_bKeepFacing);
  RegistByte(&m_bySpeedMode);
  RegistShort(&m_sSpeed);
  RegistShort(&m_sSpeedClone);
  RegistShort(&m_sDist);
  RegistShort(&m_sDistClone);
  if (v >= 159) RegistByte(&m_byDistUnit);
  RegistShort(&m_sHoming);
  RegistShort(&m_sHomingClone);
  RegistByte(&m_bInertia);
  RegistShort(&m_sMaxSpeed);
  RegistDouble(&m_dTurnRate);
  if (v >= 162) RegistByte(&m_byAnimeType);
  if (v >= 767) RegistByte(&m_byTarget);
}

void cEdMove::Read(cSerialFile* fp) {
  cSerial::Read(fp);
  if (fp->IsBad()) return;
  Upgrade(m_dwReadVersion);
  // A damaged factor would make every speed it touches meaningless.
  if (!std::isfinite(m_dTurnRate)) m_dTurnRate = 1.0;
}

void cEdMove::Upgrade(uint32_t v) {
  // Init turns this flag on, but files from before the flag existed get it off.
  if (v < 158) m_bMirrorRotate = 0;
  if (v < 159) m_byDistUnit = 0;
  if (v < 162) {
    m_bKeepFacing = 0;
    m_byAnimeType = 0;
  }
  // The old list had two entries, the second being "その他".
  if (v < 830 && m_byAnimeType == 1) m_byAnimeType = 2;
}

bool cEdMove::operator==(const cEdMove& other) const {
  return IsEqual(const_cast<cEdMove&>(*this), const_cast<cEdMove&>(other)) != 0;
}

// Computed in 64 bits, since a large clone value times the clone step can exceed 32 bits. With
// m_sDist 3, m_sDistClone 1 and clone 2 the sum is 5: 5 dots in unit 1, otherwise 5 * 16 = 80
// dots.
int64_t cEdMove::DistanceDots(int32_t nClone) const {
  int64_t nDist = static_cast<int64_t>(m_sDist) + static_cast<int64_t>(nClone) * m_sDistClone;
  return m_byDistUnit == 1 ? nDist : nDist * 16;
}

cMoveTimeSpeed CalcMoveTimeSpeed(const cEdMove& move, int64_t nTime, int32_t nClone) {
  cMoveTimeSpeed r;
  r.dTime = static_cast<double>(nTime);
  r.dSpeed = static_cast<double>(static_cast<int64_t>(move.m_sSpeed) +
                                 static_cast<int64_t>(nClone) * move.m_sSpeedClone);
  const double dDist = static_cast<double>(move.DistanceDots(nClone));
  if (move.m_bySpeedMode == kSpeedFromTime) {
    // 80 dots in a time of 20 give speed 4. The test for 0 keeps an infinity or NaN out of the
    // result.
    r.dSpeed = nTime == 0 ? 0.0 : dDist / r.dTime;
  } else if (move.m_bySpeedMode == kTimeFromSpeed) {
    // 80 dots at speed 10 give time 8. The result may be fractional, or negative when distance and
    // speed differ in sign.
    r.dTime = r.dSpeed == 0.0 ? 0.0 : dDist / r.dSpeed;
  }
  return r;
}
