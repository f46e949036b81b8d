// The shot part of a command: the settings of the kinds that create
// objects (ショット, ソード, ブロック召喚, キャラ召喚, アイテム召喚). The shot
// and summon kinds share the firing settings (how many, formation,
// direction, place); the shot and sword kinds share force, power, impact,
// hit effect and the item obtained.
#pragma once

#include <cstdint>

#include "data_model/effect_kind.h"
#include "data_model/label_table.h"
#include "data_model/serial.h"

class cEdShot : public cSerial {
 public:
  SERIAL_RECORD(cEdShot)
  cEdShot();
  void Init();
  void Regist(uint32_t dwVersion) override;
  void Read(cSerialFile* fp) override;
  void Write(cSerialFile* fp) override;
  // Enlargement at least 1, hit effect inside the Effect database.
  void Validate();

  bool operator==(const cEdShot& other) const;
  bool operator!=(const cEdShot& other) const { return !(*this == other); }

  uint8_t m_byNum = 0;                   // objects fired or summoned
  uint8_t m_byForm = 0;                  // g_strShotForm
  uint16_t m_wFormParam[3] = {0, 0, 0};  // named by g_FormParam
  uint8_t m_byOrigin = 0;                // g_strShotOrigin
  uint8_t m_byDir = 0;                   // g_strMoveDir
  uint8_t m_bAimTarget = 0;
  uint8_t m_byAimTargetNo = 0;  // g_strTargetNo
  int16_t m_sAngle = 0;
  int16_t m_sAngleClone = 0;
  uint8_t m_bMirrorRotate = 1;
  int16_t m_sSpread = 0;
  uint8_t m_bPosByAngle = 0;
  uint8_t m_byClone = 0;
  int16_t m_sPosX = 0;
  int16_t m_sPosXClone = 0;
  int16_t m_sPosY = 0;
  int16_t m_sPosYClone = 0;
  uint8_t m_bMirrorX = 1;
  uint8_t m_bMirrorY = 0;
  int16_t m_sGraphic = 0;
  uint8_t m_byZ = 0;
  uint8_t m_bTransparent = 0;
  uint8_t m_bSameForce = 1;
  uint8_t m_byForce = 0;
  uint8_t m_byReserved1 = 0;
  int8_t m_cGiant = 1;  // 1 "しない" .. 10 "×100"
  uint8_t m_byReserved2 = 0;
  uint8_t m_byMove = 0;                  // shot: g_strShotMove; sword: SwordType index
  uint16_t m_wMoveParam[3] = {0, 0, 0};  // named by g_MoveParam
  uint8_t m_byMoveTarget = 0;            // g_strTargetNo
  uint8_t m_bSyncScroll = 0;
  int16_t m_sSpeed = 0;
  int16_t m_sSpeedClone = 0;
  uint8_t m_bAccel = 0;
  int16_t m_sAccel = 0;
  int16_t m_sAccelClone = 0;
  int16_t m_sRange = 0;  // shot: range in hbl; summons: life in 1/10 s
  uint8_t m_bRange = 0;
  int16_t m_sRangeClone = 0;
  uint8_t m_bNoVanishEnd = 0;
  uint8_t m_bLife = 0;
  int16_t m_sLife = 0;
  int16_t m_sLifeClone = 0;
  uint8_t m_bPierceBlock = 0;
  uint8_t m_bPierceChara = 0;
  uint8_t m_bPierceBlockChara = 0;
  uint8_t m_bVanishByShot = 0;
  uint8_t m_byVanishValue = 0;
  int32_t m_nPower = 0;
  uint16_t m_wReserved = 0;
  int8_t m_cImpact = 0;
  uint16_t m_wEffect = 0;       // Effect index
  uint8_t m_byItemPalette = 0;  // 0 none, 1 common palette, 2 stage palette
  uint16_t m_wItem = 0;
  uint8_t m_bySummonType = 0;  // g_strBlockSummon
  uint8_t m_bFailHero = 0;
  uint8_t m_bFailEnemy = 0;
  uint8_t m_byPalette = 0;  // g_strSummonPalette
  uint16_t m_wEntry = 0;
  uint8_t m_byForceMode = 0;  // g_strSummonForce
  uint8_t m_bNoScore = 0;
  uint8_t m_bReverse = 0;
  uint8_t m_bAttack = 0;
  uint8_t m_byFlowId = 0;  // g_strFlowIdAll

 private:
  void Upgrade(uint32_t dwFileVersion);
};

// Movement types of a shot that home in on something.
inline bool IsHomingShotMove(int nMove) {
  return nMove >= 4 && nMove <= 7;
}

const int kShotFormNum = 6;
const int kShotMoveNum = 10;
const int kShotParamNum = 3;

// The names, ranges and defaults of the three parameters of each formation
// and each shot movement type; an empty label marks an unused parameter.
extern const cEffectParam g_FormParam[kShotFormNum][kShotParamNum];
extern const cEffectParam g_MoveParam[kShotMoveNum][kShotParamNum];
// Parameter p of a formation or movement type as stored; the empty entry for
// any index outside the table.
const cEffectParam& FormParamAt(int nForm, int nParam);
const cEffectParam& MoveParamAt(int nMove, int nParam);

extern const cLabelTable g_strShotForm;
extern const cLabelTable g_strShotOrigin;
extern const cLabelTable g_strShotMove;
extern const cLabelTable g_strBlockSummon;
extern const cLabelTable g_strSummonPalette;
extern const cLabelTable g_strSummonPalette1;  // common palette only
extern const cLabelTable g_strSummonForce;
