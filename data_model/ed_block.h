// A block definition: an entry of a block palette (common or stage), or a
// block placed on a stage's grid.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data_model/cond.h"
#include "data_model/inherit.h"
#include "data_model/inherit_flags.h"
#include "data_model/serial.h"

class cEdBlock : public cSerial {
 public:
  SERIAL_RECORD(cEdBlock)

  // Groups of settings a block can take from its parent.
  static const size_t kInheritGroups = 11;

  cEdBlock();

  void Regist(uint32_t dwVersion) override;
  void Read(cSerialFile* fp) override;
  void Write(cSerialFile* fp) override;

  void Init();
  // Normalises the parent reference, the conditions and the enumerations.
  void Validate();
  // Clears an obtained-item reference beyond its item palette.
  void ValidateItem();
  void ApplyInherit();

  // All empty blocks are equal; the cell members are never compared.
  friend bool operator==(const cEdBlock& a, const cEdBlock& b);
  friend bool operator!=(const cEdBlock& a, const cEdBlock& b) { return !(a == b); }

  uint8_t m_byParentKind = 0;
  uint16_t m_wParentIndex = 0;
  std::string m_strName;
  uint8_t m_byCondMode = 0;
  uint8_t m_bCondOnce = 0;
  uint16_t m_wGraphicNo = 0;  // 0: an empty entry
  uint8_t m_byGraphicKind = 0;
  uint16_t m_wFrame = 0;
  uint8_t m_bFront = 0;
  uint8_t m_bTransparent = 0;
  uint8_t m_byMarkShow = 0;
  uint16_t m_wMark = 0;
  uint8_t m_byBlockType = 1;
  uint8_t m_byIgnoreForce = 255;  // 255: no force
  uint8_t m_byAction = 0;
  int32_t m_nActionX = 0;
  uint8_t m_byItemPlt = 0;
  uint16_t m_wItemIndex = 0;
  uint8_t m_bNoSummon = 0;

  // Not registered: the stage writer sets the cell of a placed block.
  uint16_t m_wCellX = 0;
  uint16_t m_wCellY = 0;
  cInheritFlags<kInheritGroups> m_bbInherit;
  std::vector<cCond> m_vCond;
};

// Gives a block a parent and flags (entry kind 0 blocks, 1 characters,
// 2 items selects the arrays that bound the index), then applies inheritance.
void InitInherit(cEdBlock& e, int nEntryKind, int nParentKind, int nParentIndex,
                 std::vector<uint8_t> bbFlags);

// The copiers of the name and appear-condition groups, shared with items.
template <class T>
void CopyInheritName(T& heir, const T& parent) {
  heir.m_strName = parent.m_strName;
}
template <class T>
void CopyInheritCond(T& heir, const T& parent) {
  heir.m_vCond = parent.m_vCond;
  heir.m_byCondMode = parent.m_byCondMode;
  heir.m_bCondOnce = parent.m_bCondOnce;
}
