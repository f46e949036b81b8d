/*
 * Loads, checks, compares and saves item entries, and fills in the settings an item takes from a
 * parent entry. Read goes through cell, conditions, commands, graphic upgrade, inheritance and
 * then Validate, so inherited values are checked like the item's own. Palette references inside
 * the commands are left to ValidateSub, which the palette calls once its arrays are loaded.
 * Parents come from CommonPlt() and StagePlt(), so the right palettes must be bound before an item
 * is read.
 */
#include "data_model/ed_item.h"

#include <algorithm>

#include "data_model/database.h"
#include "data_model/ed_palette.h"
#include "data_model/inherit.h"
#include "data_model/palette_entry.h"
#include "data_model/palette_labels.h"

namespace {

using I = cEdItem;

// Entry n serves inherit group n, so the order here must stay in step with the flags in
// m_bbInherit. The graphic's kind, number and frame form one group and are copied together.
const InheritCopier<cEdItem> kItemCopier[cEdItem::kInheritGroups] = {
    CopyInheritName<cEdItem>,
    CopyInheritCond<cEdItem>,
    CopyMembers<I, &I::m_sOfsX>,
    CopyMembers<I, &I::m_sOfsY>,
    CopyMembers<I, &I::m_byGraphicKind, &I::m_wGraphicNo, &I::m_wFrame>,
    CopyMembers<I, &I::m_byZ>,
    CopyMembers<I, &I::m_bTransparent>,
    CopyMembers<I, &I::m_byMarkShow, &I::m_wMark>,
    CopyMembers<I, &I::m_byGiant>,
    CopyMembers<I, &I::m_byTakeType>,
    CopyMembers<I, &I::m_bShowOverHead>,
    CopyMembers<I, &I::m_wSound>,
    CopyMembers<I, &I::m_vCmd>,
};

}  // namespace

cEdItem::cEdItem() {
  Init();
}

void cEdItem::Regist(uint32_t) {
  ResetRegist();
  RegistByte(&m_byParentKind);
  RegistShort(&m_wParentIndex);
  RegistStr(&m_strName);
  RegistByte(&m_byCondMode);
  RegistByte(&m_bCondOnce);
  RegistShort(&m_sOfsX);
  RegistShort(&m_sOfsY);
  RegistShort(&m_wGraphicNo);
  RegistByte(&m_byGraphicKind);
  RegistShort(&m_wFrame);
  RegistByte(&m_byZ);
  RegistByte(&m_bTransparent);
  RegistByte(&m_byMarkShow);
  RegistShort(&m_wMark);
  RegistByte(&m_bShowOverHead);
  RegistByte(&m_byTakeType);
  RegistByte(&m_byGiant);
  RegistShort(&m_wSound);
}

void cEdItem::Init() {
  Clear();
  m_bbInherit.assign(kInheritGroups, 0);
  m_byGraphicKind = 2;
  m_wGraphicNo = 0;
  m_bShowOverHead = 1;
  m_byGiant = 1;
  m_byZ = 6;
}

void cEdItem::Read(cSerialFile* fp) {
  if (!ReadEntryCell(*this, fp)) return;
  ReadEntryConds(*this, fp);
  ReadVector(m_vCmd, fp);
  if (fp->IsBad()) return;
  UpgradeShotGraphic(*this, ShotLimit::kSigned);
  ApplyInherit();
  Validate();
}

void cEdItem::Write(cSerialFile* fp) {
  Validate();
  WriteEntryCell(*this, fp);
  WriteEntryConds(*this, fp);
  WriteVector(m_vCmd, fp);
}

void cEdItem::Validate() {
  ValidateEntryHead(*this, &cPltArrays::m_vItem);
  FitLabel<uint8_t>(m_byGraphicKind, g_strGraphicKind, 2);
  if (m_byZ >= kZCount) m_byZ = 6;
  FitLabel<uint8_t>(m_byTakeType, g_strTakeType, 0);
  FitGiant(m_byGiant);
  // With 20 sounds, 19 stays and 20 becomes 0; with an empty sound table any index becomes 0.
  if (m_wSound >= g_Database.m_vSound.size()) m_wSound = 0;
  for (cEdCmd& cmd : m_vCmd) cmd.Validate();
}

void cEdItem::ValidateSub() {
  for (cEdCmd& cmd : m_vCmd) cmd.ValidateSub(CommonPlt(), StagePlt());
}

void cEdItem::ApplyInherit() {
  ApplyInheritFrom(*this, CommonPlt().m_vItem, StagePlt().m_vItem, kItemCopier);
}

bool operator==(const cEdItem& a, const cEdItem& b) {
  // Two empty entries are equal whatever else they hold. For the rest, flags, conditions and
  // commands are compared separately because Regist leaves them out; the cell position takes no
  // part.
  if (a.m_wGraphicNo == 0 && b.m_wGraphicNo == 0) return true;
  return cSerial::IsEqual(const_cast<cEdItem&>(a), const_cast<cEdItem&>(b)) &&
         a.m_bbInherit == b.m_bbInherit && a.m_vCond == b.m_vCond && a.m_vCmd == b.m_vCmd;
}

void InitInherit(cEdItem& e, int nEntryKind, int nParentKind, int nParentIndex,
                 std::vector<uint8_t> bbFlags) {
  InitEntryInherit(e, nEntryKind, nParentKind, nParentIndex, std::move(bbFlags));
}
