/*
 * Reads, writes, checks and compares one block entry. The registered members go through the
 * serializer, while conditions and inheritance flags are handled beside it. Read upgrades old
 * values, takes the flagged groups from the parent and then validates, so its result depends on
 * what the common and stage palettes hold at that moment.
 */
#include "data_model/ed_block.h"

#include <algorithm>

#include "data_model/ed_palette.h"
#include "data_model/inherit.h"
#include "data_model/palette_entry.h"
#include "data_model/palette_labels.h"

namespace {

const uint8_t kNoForce = 255;

using B = cEdBlock;

// The position is the group number used in m_bbInherit, so moving a row would make existing flags
// select other settings. Members that belong together, such as item palette and index, share a
// group.
const InheritCopier<cEdBlock> kBlockCopier[cEdBlock::kInheritGroups] = {
    CopyInheritName<cEdBlock>,
    CopyInheritCond<cEdBlock>,
    CopyMembers<B, &B::m_byGraphicKind, &B::m_wGraphicNo, &B::m_wFrame>,
    CopyMembers<B, &B::m_bFront>,
    CopyMembers<B, &B::m_bTransparent>,
    CopyMembers<B, &B::m_byMarkShow, &B::m_wMark>,
    CopyMembers<B, &B::m_byBlockType>,
    CopyMembers<B, &B::m_byIgnoreForce>,
    CopyMembers<B, &B::m_byAction, &B::m_nActionX>,
    CopyMembers<B, &B::m_byItemPlt, &B::m_wItemIndex>,
    CopyMembers<B, &B::m_bNoSummon>,
};

}  // namespace

cEdBlock::cEdBlock() {
  Init();
}

void cEdBlock::Regist(uint32_t) {
  ResetRegist();
  RegistByte(&m_byParentKind);
  RegistShort(&m_wParentIndex);
  RegistStr(&m_strName);
  RegistByte(&m_byCondMode);
  RegistByte(&m_bCondOnce);
  RegistShort(&m_wGraphicNo);
  RegistByte(&m_byGraphicKind);
  RegistShort(&m_wFrame);
  RegistByte(&m_bFront);
  RegistByte(&m_bTransparent);
  RegistByte(&m_byMarkShow);
  RegistShort(&m_wMark);
  RegistByte(&m_byBlockType);
  RegistByte(&m_byIgnoreForce);
  RegistByte(&m_byAction);
  RegistInt(&m_nActionX);
  RegistByte(&m_byItemPlt);
  RegistShort(&m_wItemIndex);
  RegistByte(&m_bNoSummon);
}

void cEdBlock::Init() {
  Clear();
  m_byBlockType = 1;
  m_bbInherit.assign(kInheritGroups, 0);
  m_byIgnoreForce = kNoForce;
  m_wGraphicNo = 0;
}

void cEdBlock::Read(cSerialFile* fp) {
  if (!ReadEntryCell(*this, fp)) return;
  ReadEntryConds(*this, fp);
  if (fp->IsBad()) return;
  // The upgrade comes before inheritance, or it would also convert values just copied from the
  // parent. Validation comes last so that inherited values are checked too.
  UpgradeShotGraphic(*this, ShotLimit::kUnsigned);
  ApplyInherit();
  Validate();
}

void cEdBlock::Write(cSerialFile* fp) {
  Validate();
  WriteEntryCell(*this, fp);
  WriteEntryConds(*this, fp);
}

void cEdBlock::Validate() {
  ValidateEntryHead(*this, &cPltArrays::m_vBlock);
  FitLabel<uint8_t>(m_byGraphicKind, g_strBlockGraphicKind, 0);
  FitLabel<uint8_t>(m_byBlockType, g_strBlockType, 1);
  if (m_byIgnoreForce >= kForceCount && m_byIgnoreForce != kNoForce) m_byIgnoreForce = kNoForce;
  FitLabel<uint8_t>(m_byAction, g_strBlockAction, 0);
  if (m_byItemPlt >= g_strItemPlt.Count()) {
    m_byItemPlt = 0;
    m_wItemIndex = 0;
  }
  // Overrides the fitted type: a fresh block has type 1 and graphic 0, and leaves here with type
  // 0.
  if (m_wGraphicNo == 0) {
    m_byBlockType = 0;
    m_bNoSummon = 0;
  }
}

void cEdBlock::ValidateItem() {
  // With five items in the chosen palette, indexes 0 to 4 pass and 5 clears both members.
  bool bBad = (m_byItemPlt == kParentCommon && m_wItemIndex >= CommonPlt().m_vItem.size()) ||
              (m_byItemPlt == kParentStage && m_wItemIndex >= StagePlt().m_vItem.size());
  if (bBad) {
    m_byItemPlt = 0;
    m_wItemIndex = 0;
  }
}

void cEdBlock::ApplyInherit() {
  ApplyInheritFrom(*this, CommonPlt().m_vBlock, StagePlt().m_vBlock, kBlockCopier);
}

bool operator==(const cEdBlock& a, const cEdBlock& b) {
  if (a.m_wGraphicNo == 0 && b.m_wGraphicNo == 0) return true;
  // IsEqual covers the registered members; flags and conditions are not among them and need their
  // own tests.
  return cSerial::IsEqual(const_cast<cEdBlock&>(a), const_cast<cEdBlock&>(b)) &&
         a.m_bbInherit == b.m_bbInherit && a.m_vCond == b.m_vCond;
}

void InitInherit(cEdBlock& e, int nEntryKind, int nParentKind, int nParentIndex,
                 std::vector<uint8_t> bbFlags) {
  InitEntryInherit(e, nEntryKind, nParentKind, nParentIndex, std::move(bbFlags));
}
