// A character definition: an entry of a character palette (common or
// stage), or a character placed on a stage's grid.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data_model/cond.h"
#include "data_model/ed_flow.h"
#include "data_model/inherit.h"
#include "data_model/inherit_flags.h"
#include "data_model/serial.h"

class cEdChara : public cSerial {
 public:
  SERIAL_RECORD(cEdChara)

  // Groups of settings a character can take from its parent.
  static const size_t kInheritGroups = 37;

  cEdChara();
  cEdChara(const cEdChara&) = default;
  cEdChara(cEdChara&&) = default;
  // A copy keeps the character's arrays and the flows in them
  // (AssignKeeping), which then reuse what they hold: a fill of a stage
  // copies a character into every cell it covers.
  cEdChara& operator=(const cEdChara& other);
  cEdChara& operator=(cEdChara&&) = default;

  void Regist(uint32_t dwVersion) override;
  void Read(cSerialFile* fp) override;
  void Write(cSerialFile* fp) override;

  void Init();
  // Init, then no graphic: the entry is empty.
  void SetEmpty();
  // Normalises references and enumerations and removes empty flows.
  void Validate();
  // The palette references inside the flows' commands.
  void ValidateSub();
  void ApplyInherit();

  friend bool operator==(const cEdChara& a, const cEdChara& b);
  friend bool operator!=(const cEdChara& a, const cEdChara& b) { return !(a == b); }

  uint8_t m_byParentKind = 0;
  uint16_t m_wParentIndex = 0;
  std::string m_strName;
  uint8_t m_byCondMode = 0;
  uint8_t m_bCondOnce = 0;
  uint8_t m_bRight = 0;
  uint8_t m_byCloneNum = 0;
  int16_t m_sOfsX = 0;
  int16_t m_sOfsXClone = 0;
  int16_t m_sOfsY = 0;
  int16_t m_sOfsYClone = 0;
  uint8_t m_bFlipX = 0;
  uint8_t m_bFlipY = 0;
  uint16_t m_wGraphicNo = 0;  // 0: an empty entry
  uint8_t m_byGraphicKind = 1;
  int16_t m_sGraphicShift = 0;
  uint16_t m_wAnimeSet = 0;
  uint8_t m_byZ = 3;
  uint8_t m_bTransparent = 0;
  uint16_t m_wInitEffect = 0;
  uint8_t m_byInitEffectRun = 0;
  uint8_t m_bInitEffectLoop = 1;
  uint16_t m_wDeadEffect = 0;
  uint8_t m_byDeadEffectRun = 0;
  uint8_t m_byMarkShow = 0;
  uint16_t m_wMark = 0;
  uint8_t m_byControl = 1;  // 0: the player
  uint8_t m_byPlayerNo = 0;
  uint8_t m_byForce = 1;
  uint8_t m_byCharaId = 0;
  uint8_t m_byFly = 0;
  uint8_t m_bFixDir = 1;
  uint8_t m_byInvincible = 0;
  uint8_t m_byInvincibleColor = 0;
  uint8_t m_bBlock = 0;
  uint8_t m_byGiant = 1;  // n: n x n cells
  uint8_t m_bAutoScrollSync = 0;
  uint8_t m_byVisionShape = 0;
  uint8_t m_byVisionRange = 0;
  int32_t m_nHP = 10;
  int32_t m_nSP = 0;
  uint16_t m_wStopEase = 10;
  uint8_t m_byBodyHitRange = 0;
  int32_t m_nBodyPower = 0;
  int8_t m_cBodyImpact = 0;
  uint16_t m_wBodyEffect = 0;
  int32_t m_nDefense = 0;
  uint8_t m_byImpactResist = 0;
  int32_t m_nScore = 0;
  uint8_t m_bHoldItem = 1;
  uint8_t m_bGroup = 0;
  uint16_t m_wGroupNo = 0;
  uint8_t m_byActRange = 0;
  uint8_t m_byActJudge = 0;

  // Not registered: set by the stage writer for a placed character.
  uint16_t m_wCellX = 0;
  uint16_t m_wCellY = 0;
  int32_t m_nHoldItemNo = 0;  // the held item's place in the stage file, or -1
  cInheritFlags<kInheritGroups> m_bbInherit;
  std::vector<cCond> m_vCond;
  std::vector<cEdFlow> m_vFlow;
};

// Gives a character a parent and flags, then applies inheritance.
void InitInherit(cEdChara& e, int nEntryKind, int nParentKind, int nParentIndex,
                 std::vector<uint8_t> bbFlags);
