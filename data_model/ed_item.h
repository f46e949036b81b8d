// An item definition: an entry of an item palette (common or stage), or an
// item placed on a stage's grid.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data_model/cond.h"
#include "data_model/ed_cmd.h"
#include "data_model/inherit.h"
#include "data_model/inherit_flags.h"
#include "data_model/serial.h"

class cEdItem : public cSerial {
 public:
  SERIAL_RECORD(cEdItem)

  // Groups of settings an item can take from its parent.
  static const size_t kInheritGroups = 13;

  cEdItem();

  void Regist(uint32_t dwVersion) override;
  void Read(cSerialFile* fp) override;
  void Write(cSerialFile* fp) override;

  void Init();
  // Normalises references, enumerations and the effect commands.
  void Validate();
  // The palette references inside the effect commands.
  void ValidateSub();
  void ApplyInherit();

  friend bool operator==(const cEdItem& a, const cEdItem& b);
  friend bool operator!=(const cEdItem& a, const cEdItem& b) { return !(a == b); }

  uint8_t m_byParentKind = 0;
  uint16_t m_wParentIndex = 0;
  std::string m_strName;
  uint8_t m_byCondMode = 0;
  uint8_t m_bCondOnce = 0;
  int16_t m_sOfsX = 0;
  int16_t m_sOfsY = 0;
  uint16_t m_wGraphicNo = 0;  // 0: an empty entry
  uint8_t m_byGraphicKind = 2;
  uint16_t m_wFrame = 0;
  uint8_t m_byZ = 6;
  uint8_t m_bTransparent = 0;
  uint8_t m_byMarkShow = 0;
  uint16_t m_wMark = 0;
  uint8_t m_bShowOverHead = 1;
  uint8_t m_byTakeType = 0;
  uint8_t m_byGiant = 1;
  uint16_t m_wSound = 0;

  // Not registered: set by the stage writer for a placed item.
  uint16_t m_wCellX = 0;
  uint16_t m_wCellY = 0;
  cInheritFlags<kInheritGroups> m_bbInherit;
  std::vector<cCond> m_vCond;
  std::vector<cEdCmd> m_vCmd;
};

// Gives an item a parent and flags, then applies inheritance.
void InitInherit(cEdItem& e, int nEntryKind, int nParentKind, int nParentIndex, std::vector<uint8_t> bbFlags);
