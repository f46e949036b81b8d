#include "data_model/ed_item.h"

#include <algorithm>

#include "data_model/database.h"
#include "data_model/ed_palette.h"
#include "data_model/flag_vector.h"
#include "data_model/inherit.h"
#include "data_model/palette_labels.h"

namespace {

const uint8_t kZCount = 8;
const uint8_t kShotSheet = 3;
const int kLastShotGraphic = 119;

using I = cEdItem;

const InheritCopier<cEdItem> kCopier[cEdItem::kInheritGroups] = {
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
  cSerial::Read(fp);
  if (fp->IsBad()) return;
  fp->ReadBytes(&m_wCellX, sizeof m_wCellX);
  fp->ReadBytes(&m_wCellY, sizeof m_wCellY);
  ReadFlagVector(m_bbInherit, fp);
  FitInheritFlags(m_bbInherit, kInheritGroups);
  ReadVector(m_vCond, fp);
  ReadVector(m_vCmd, fp);
  if (fp->IsBad()) return;
  if (m_dwReadVersion < 219 && m_byGraphicKind == kShotSheet) {
    int16_t sNo = static_cast<int16_t>(m_wGraphicNo + 1);
    m_wGraphicNo = static_cast<uint16_t>(std::min<int>(sNo, kLastShotGraphic));
  }
  ApplyInherit();
  Validate();
}

void cEdItem::Write(cSerialFile* fp) {
  Validate();
  cSerial::Write(fp);
  fp->WriteBytes(&m_wCellX, sizeof m_wCellX);
  fp->WriteBytes(&m_wCellY, sizeof m_wCellY);
  WriteFlagVector(m_bbInherit, fp);
  WriteVector(m_vCond, fp);
  WriteVector(m_vCmd, fp);
}

void cEdItem::Validate() {
  ValidateParentRef(*this, CommonPlt().m_vItem.size(), StagePlt().m_vItem.size());
  FitInheritFlags(m_bbInherit, kInheritGroups);
  FitLabel<uint8_t>(m_byCondMode, g_strCondMode, 0);
  FitLabel<uint8_t>(m_byGraphicKind, g_strGraphicKind, 2);
  if (m_byZ >= kZCount) m_byZ = 6;
  FitLabel<uint8_t>(m_bTransparent, g_strOffOnView, 0);
  FitLabel<uint8_t>(m_byMarkShow, g_strMarkShow, 0);
  FitLabel<uint8_t>(m_byTakeType, g_strTakeType, 0);
  // The size factor labels value - 1.
  if (m_byGiant < 1 || m_byGiant > g_strGiant.Count()) m_byGiant = 1;
  if (m_wSound >= g_Database.m_vSound.size()) m_wSound = 0;
  for (cEdCmd& cmd : m_vCmd) cmd.Validate();
}

void cEdItem::ValidateSub() {
  for (cEdCmd& cmd : m_vCmd) cmd.ValidateSub(CommonPlt(), StagePlt());
}

void cEdItem::ApplyInherit() {
  ApplyInheritFrom(*this, CommonPlt().m_vItem, StagePlt().m_vItem, kCopier);
}

bool operator==(const cEdItem& a, const cEdItem& b) {
  if (a.m_wGraphicNo == 0 && b.m_wGraphicNo == 0) return true;
  return cSerial::IsEqual(const_cast<cEdItem&>(a), const_cast<cEdItem&>(b)) &&
         a.m_bbInherit == b.m_bbInherit && a.m_vCond == b.m_vCond && a.m_vCmd == b.m_vCmd;
}

void InitInherit(cEdItem& e, int nEntryKind, int nParentKind, int nParentIndex,
                 std::vector<uint8_t> bbFlags) {
  SetInheritRef(e, CommonPlt().Size(nEntryKind), StagePlt().Size(nEntryKind), nParentKind, nParentIndex,
                std::move(bbFlags), cEdItem::kInheritGroups);
  e.ApplyInherit();
}
