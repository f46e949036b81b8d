/*
 * Describes the shots a command fires: the choice lists, the tables of extra parameters for each
 * form and movement, and the stored record with its version history. Form and movement numbers
 * serve both as positions in the label lists and as rows of the parameter tables, so lists and
 * tables must change together. Read loads the fields the file's version has, lets Upgrade derive
 * the later ones from older settings, and then validates; Write validates first, which can change
 * the record in memory.
 */
#include "data_model/ed_shot.h"

#include "data_model/database.h"

namespace {

const char* const kShotForm[] = {"直進A", "直進B", "拡散", "落雷", "爆発", "包囲", ""};
const char* const kShotOrigin[] = {"ターゲット", "主人公", "自分", ""};
// The position is the stored m_byMove and the row in g_MoveParam. Positions 4 to 7 are the homing
// movements, whose rows carry a start and an end of homing.
const char* const kShotMove[] = {"直進",
                                 "主人公を狙う",
                                 "近いキャラを狙う",
                                 "ターゲットを狙う",
                                 "主人公へ誘導",
                                 "近いキャラへ誘導（対象死亡時、誘導を無効化）",
                                 "ターゲットへ誘導",
                                 "近いキャラへ誘導（対象死亡時、対象を変更）",
                                 "ウェーブ",
                                 "落下",
                                 ""};
const char* const kBlockSummon[] = {"ブロックを召喚", "ブロックを消す",
                                    "ブロックがなければ召喚、ブロックがあれば消す", ""};
const char* const kSummonPalette[] = {"コモンパレット", "ステージパレット", ""};
// The common palette keeps position 0 as in the longer list, so a stored 0 means the same with
// either.
const char* const kSummonPalette1[] = {"コモンパレット", ""};
const char* const kSummonForce[] = {"パレットの設定に準ずる", "使用者と同じ", "番号で指定", ""};

const cEffectParam kNoParam;

}  // namespace

const cLabelTable g_strShotForm(kShotForm);
const cLabelTable g_strShotOrigin(kShotOrigin);
const cLabelTable g_strShotMove(kShotMove);
const cLabelTable g_strBlockSummon(kBlockSummon);
const cLabelTable g_strSummonPalette(kSummonPalette);
const cLabelTable g_strSummonPalette1(kSummonPalette1);
const cLabelTable g_strSummonForce(kSummonForce);

// One row per form in the order of kShotForm, one column per element of m_wFormParam. An empty
// cell marks a parameter the form does not use: 落雷 (row 3) uses three, 爆発 (row 4) none.
const cEffectParam g_FormParam[kShotFormNum][kShotParamNum] = {
    {{"間隔(hbl)", 0, 40, 0}, {}, {}},
    {{"間隔(hbl)", 0, 40, 0}, {}, {}},
    {{"角度", 0, 180, 30}, {}, {}},
    {{"間隔(hbl)", 0, 40, 0}, {"列の数", 1, 50, 1}, {"列の間隔(hbl)", 0, 40, 0}},
    {{}, {}, {}},
    {{"距離(hbl)", 0, 40, 6}, {}, {}},
};

// Rows follow kShotMove and columns m_wMoveParam. The same column can mean different things:
// column 1 is a target force in row 2, the end of homing in row 4 and the wave speed in row 8, so
// changing the movement changes how stored values are read.
const cEffectParam g_MoveParam[kShotMoveNum][kShotParamNum] = {
    {{}, {}, {}},
    {{"軌道変更(hbl)", 0, 40, 0}, {}, {}},
    {{"軌道変更(hbl)", 0, 40, 0}, {"対象勢力", 0, 7, 0}, {}},
    {{"軌道変更(hbl)", 0, 40, 0}, {}, {}},
    {{"誘導開始(hbl)", 0, 40, 0}, {"誘導終了(hbl)", 0, 999, 999}, {}},
    {{"誘導開始(hbl)", 0, 40, 0}, {"誘導終了(hbl)", 0, 999, 999}, {"対象勢力", 0, 7, 0}},
    {{"誘導開始(hbl)", 0, 40, 0}, {"誘導終了(hbl)", 0, 999, 999}, {}},
    {{"誘導開始(hbl)", 0, 40, 0}, {"誘導終了(hbl)", 0, 999, 999}, {"対象勢力", 0, 7, 0}},
    {{"波の最大(hbl)", 0, 100, 4}, {"波の速度", 0, 100, 4}, {"開始角度", 0, 359, 0}},
    {{"軌道変更(hbl)", 0, 40, 0}, {}, {}},
};

// An index outside the table gives the same blank parameter as an unused cell, so callers can pass
// a number straight from a record. The reference stays valid for the whole run.
const cEffectParam& FormParamAt(int nForm, int nParam) {
  if (nForm < 0 || nForm >= kShotFormNum || nParam < 0 || nParam >= kShotParamNum) return kNoParam;
  return g_FormParam[nForm][nParam];
}

const cEffectParam& MoveParamAt(int nMove, int nParam) {
  if (nMove < 0 || nMove >= kShotMoveNum || nParam < 0 || nParam >= kShotParamNum) return kNoParam;
  return g_MoveParam[nMove][nParam];
}

cEdShot::cEdShot() {
  Init();
}

void cEdShot::Init() {
  Clear();
  m_bSameForce = 1;
  m_bMirrorRotate = 1;
  m_bMirrorX = 1;
  m_bMirrorY = 0;
  m_cGiant = 1;
  m_byAimTargetNo = 0;
  m_byMoveTarget = 0;
}

// The checks of v reproduce the layout of each file version, so a field's place and its version
// number must not change once files exist. The reserved fields are registered for the same reason:
// leaving one out would shift what follows it.
void cEdShot::Regist(uint32_t v) {
  ResetRegist();
  RegistByte(&m_byNum);
  RegistByte(&m_byForm);
  // Three values, one for each column of g_FormParam.
  RegistShort(m_wFormParam, 3);
  if (v >= 671) RegistByte(&m_byOrigin);
  RegistByte(&m_byDir);
  RegistByte(&m_bAimTarget);
  if (v >= 767) RegistByte(&m_byAimTargetNo);
  RegistShort(&m_sAngle);
  RegistShort(&m_sAngleClone);
  if (v >= 158) RegistByte(&m_bMirrorRotate);
  RegistShort(&m_sSpread);
  RegistByte(&m_bPosByAngle);
  RegistByte(&m_byClone);
  RegistShort(&m_sPosX);
  RegistShort(&m_sPosXClone);
  RegistShort(&m_sPosY);
  RegistShort(&m_sPosYClone);
  RegistByte(&m_bMirrorX);
  RegistByte(&m_bMirrorY);
  RegistShort(&m_sGraphic);
  RegistByte(&m_byZ);
  RegistByte(&m_bTransparent);
  RegistByte(&m_bSameForce);
  RegistByte(&m_byForce);
  RegistByte(&m_byReserved1);
  RegistByte(&m_cGiant);
  RegistByte(&m_byReserved2);
  RegistByte(&m_byMove);
  RegistShort(m_wMoveParam, 3);
  if (v >= 767) RegistByte(&m_byMoveTarget);
  if (v >= 211) RegistByte(&m_bSyncScroll);
  RegistShort(&m_sSpeed);
  RegistShort(&m_sSpeedClone);
  if (v >= 213) {
    RegistByte(&m_bAccel);
    RegistShort(&m_sAccel);
    RegistShort(&m_sAccelClone);
  }
  RegistShort(&m_sRange);
  RegistByte(&m_bRange);
  RegistShort(&m_sRangeClone);
  RegistByte(&m_bNoVanishEnd);
  RegistByte(&m_bLife);
  RegistShort(&m_sLife);
  RegistShort(&m_sLifeClone);
  RegistByte(&m_bPierceBlock);
  RegistByte(&m_bPierceChara);
  if (v >= 636) RegistByte(&m_bPierceBlockChara);
  RegistByte(&m_bVanishByShot);
  RegistByte(&m_byVanishValue);
  RegistInt(&m_nPower);
  RegistShort(&m_wReserved);
  RegistByte(&m_cImpact);
  RegistShort(&m_wEffect);
  RegistByte(&m_byItemPalette);
  RegistShort(&m_wItem);
  RegistByte(&m_bySummonType);
  RegistByte(&m_bFailHero);
  if (v >= 197) RegistByte(&m_bFailEnemy);
  RegistByte(&m_byPalette);
  RegistShort(&m_wEntry);
  RegistByte(&m_byForceMode);
  RegistByte(&m_bNoScore);
  RegistByte(&m_bReverse);
  if (v >= 762) {
    RegistByte(&m_bAttack);
    RegistByte(&m_byFlowId);
  }
}

void cEdShot::Read(cSerialFile* fp) {
  cSerial::Read(fp);
  if (fp->IsBad()) return;
  Upgrade(m_dwReadVersion);
  Validate();
}

void cEdShot::Write(cSerialFile* fp) {
  Validate();
  cSerial::Write(fp);
}

void cEdShot::Upgrade(uint32_t v) {
  if (v < 158) m_bMirrorRotate = 0;
  // One flag used to cover both cases, so the newer one takes over its value and old shots behave
  // as before. The piercing flag below is split in the same way.
  if (v < 197) m_bFailEnemy = m_bFailHero;
  // Below 212 the flag follows from the movement, whatever was read: 1 for a homing movement,
  // otherwise 0. It relies on m_byMove being loaded already.
  if (v < 212) m_bSyncScroll = IsHomingShotMove(m_byMove) ? 1 : 0;
  if (v < 213) {
    m_bAccel = 0;
    m_sAccel = 0;
    m_sAccelClone = 0;
  }
  if (v < 636) m_bPierceBlockChara = m_bPierceChara;
  if (v < 671) m_byOrigin = 0;
}

void cEdShot::Validate() {
  // The field is signed, so this catches negative values as well as 0; a size of 1 is the smallest
  // allowed.
  if (m_cGiant <= 0) m_cGiant = 1;
  // Taken as signed, so that 0xFFFF (-1) fails like any index past the end.
  const int16_t sEffect = static_cast<int16_t>(m_wEffect);
  // Widening to 32 bits keeps the sign, so -1 becomes 4294967295 and fails the test. With 10
  // effects, 9 stays and 10 becomes 0; values from 0x8000 up also become 0.
  if (static_cast<uint32_t>(static_cast<int32_t>(sEffect)) >= g_Database.m_vEffect.size()) m_wEffect = 0;
}

bool cEdShot::operator==(const cEdShot& other) const {
  return IsEqual(const_cast<cEdShot&>(*this), const_cast<cEdShot&>(other)) != 0;
}
