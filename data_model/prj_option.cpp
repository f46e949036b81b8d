#include "data_model/prj_option.h"

#include <cstring>

#include "base/report.h"
#include "data_model/flag_vector.h"
#include "data_model/inherit.h"
#include "data_model/palette_labels.h"

namespace {

// A window placement that versions 71 to 129 stored here; read and dropped.
class cDroppedWindowPos : public cSerial {
 public:
  SERIAL_RECORD(cDroppedWindowPos)
  cDroppedWindowPos() = default;
  void Regist(uint32_t dwVersion) override {
    ResetRegist();
    if (dwVersion >= 72) RegistInt(&m_nValue[0]);
    for (int i = 1; i <= 4; ++i) RegistInt(&m_nValue[i]);
    if (dwVersion >= 122) RegistInt(&m_nValue[5]);
  }

 private:
  int32_t m_nValue[6] = {};
};

const int kDroppedWindowPos = 11;

// Groups that a placed entry does not take from its palette entry by
// default: the appear conditions, and for characters also facing, group
// and held item.
const int kBlockOwnGroups[] = {1};
const int kCharaOwnGroups[] = {4, 5, 33, 35};
const int kItemOwnGroups[] = {1};

template <size_t N>
std::vector<uint8_t> PlaceFlags(size_t nGroups, const int (&aOwn)[N]) {
  std::vector<uint8_t> bbFlags(nGroups, 1);
  for (int g : aOwn) bbFlags[static_cast<size_t>(g)] = 0;
  return bbFlags;
}

}  // namespace

cPrjOption::cPrjOption() {
  Init();
}

size_t cPrjOption::GroupCount(int nKind) {
  switch (nKind) {
    case kEntryBlock:
      return cEdBlock::kInheritGroups;
    case kEntryChara:
      return cEdChara::kInheritGroups;
    default:
      return cEdItem::kInheritGroups;
  }
}

int cPrjOption::CopyGamePath(char* pBuf, size_t nSize) const {
  if (pBuf == nullptr || nSize == 0) return 0;
  pBuf[0] = '\0';
  if (m_strGamePath.size() >= nSize) return 0;
  std::memcpy(pBuf, m_strGamePath.c_str(), m_strGamePath.size() + 1);
  return 1;
}

void cPrjOption::Regist(uint32_t dwVersion) {
  ResetRegist();
  if (dwVersion < 130) {
    RegistStr(&g_strSerialDummy);
    RegistInt(&g_dwSerialDummy);
    RegistStr(&g_strSerialDummy);
    RegistStr(&g_strSerialDummy);
  }
  // One field per kind, as the file counts them.
  for (int k = 0; k < kKinds && dwVersion >= 51; ++k) RegistInt(&DefInheritPlt[kRelStage][k]);
  for (int k = 0; k < kKinds && dwVersion >= 70; ++k) RegistInt(&DefInheritPlt[kRelCommonPlace][k]);
  for (int k = 0; k < kKinds && dwVersion >= 51; ++k) RegistInt(&DefInheritPlt[kRelStagePlace][k]);
  RegistInt(&m_bAutoGamePath);
  RegistStr(&m_strGamePath);
  if (dwVersion >= 142) RegistInt(&m_nOldStageFile);
}

void cPrjOption::Init() {
  Clear();
  for (int k = 0; k < kKinds; ++k) {
    DefInheritPlt[kRelStage][k] = kParentNone;
    DefInheritPlt[kRelCommonPlace][k] = kParentCommon;
    DefInheritPlt[kRelStagePlace][k] = kParentStage;
  }
  m_bAutoGamePath = 1;
  m_strGamePath.clear();
  m_nOldStageFile = kOldStageFileDelete;

  m_DefBlock = cEdBlock();
  m_DefBlock.m_wGraphicNo = 1;
  m_DefChara = cEdChara();
  m_DefChara.m_wGraphicNo = 1;
  m_DefItem = cEdItem();
  m_DefItem.m_wGraphicNo = 1;

  const std::vector<uint8_t> aPlace[kKinds] = {
      PlaceFlags(cEdBlock::kInheritGroups, kBlockOwnGroups),
      PlaceFlags(cEdChara::kInheritGroups, kCharaOwnGroups),
      PlaceFlags(cEdItem::kInheritGroups, kItemOwnGroups),
  };
  for (int k = 0; k < kKinds; ++k) {
    DefInheritCheck[kRelStage][k].assign(GroupCount(k), 0);
    DefInheritCheck[kRelCommonPlace][k] = aPlace[k];
    DefInheritCheck[kRelStagePlace][k] = aPlace[k];
  }
}

void cPrjOption::Read(cSerialFile* fp) {
  cSerial::Read(fp);
  if (fp->IsBad()) return;
  const uint32_t v = m_dwReadVersion;
  if (v >= 120) {
    m_DefBlock.Read(fp);
    m_DefChara.Read(fp);
    m_DefItem.Read(fp);
  }
  if (v >= 71 && v <= 129) {
    cDroppedWindowPos dropped;
    for (int i = 0; i < kDroppedWindowPos && !fp->IsBad(); ++i) dropped.Read(fp);
  }
  if (fp->IsBad()) return;
  // Which flag arrays this file holds: only those take the upgrades below;
  // the others keep their current layout.
  bool abStored[kRelations] = {v >= 50, v >= 70, v >= 50};
  for (int r = 0; r < kRelations; ++r) {
    if (!abStored[r]) continue;
    for (int k = 0; k < kKinds; ++k) ReadFlagVector(DefInheritCheck[r][k], fp);
  }
  if (fp->IsBad()) return;

  // Inserts a group that older files lack, per relation (0/1/1: placing
  // takes the new group from the palette entry, a new stage entry does not).
  auto insert = [&](int nKind, int nGroup) {
    for (int r = 0; r < kRelations; ++r) {
      if (!abStored[r]) continue;
      std::vector<uint8_t>& bb = DefInheritCheck[r][nKind];
      FitInheritFlags(bb, GroupCount(nKind));
      if (InsertAt(bb, static_cast<size_t>(nGroup))) bb[static_cast<size_t>(nGroup)] = r == kRelStage ? 0 : 1;
    }
  };
  auto fit = [&](int nKind) {
    for (int r = 0; r < kRelations; ++r) {
      if (abStored[r]) FitInheritFlags(DefInheritCheck[r][nKind], GroupCount(nKind));
    }
  };
  if (v < 81) fit(kEntryChara);
  if (v < 88) {
    insert(kEntryBlock, 5);
    insert(kEntryChara, 14);
    insert(kEntryItem, 7);
  }
  if (v < 92) fit(kEntryBlock);
  if (v < 105) insert(kEntryChara, 3);
  if (v < 142) m_nOldStageFile = kOldStageFileMove;
  if (v < 168) insert(kEntryChara, 27);
  if (v < 201) insert(kEntryChara, 24);
  if (v < 210) insert(kEntryChara, 21);

  // The default records never inherit.
  std::fill(m_DefBlock.m_bbInherit.begin(), m_DefBlock.m_bbInherit.end(), 0);
  std::fill(m_DefChara.m_bbInherit.begin(), m_DefChara.m_bbInherit.end(), 0);
  std::fill(m_DefItem.m_bbInherit.begin(), m_DefItem.m_bbInherit.end(), 0);
  Validate();
}

void cPrjOption::Write(cSerialFile* fp) {
  Validate();
  cSerial::Write(fp);
  m_DefBlock.Write(fp);
  m_DefChara.Write(fp);
  m_DefItem.Write(fp);
  for (int r = 0; r < kRelations; ++r) {
    for (int k = 0; k < kKinds; ++k) WriteFlagVector(DefInheritCheck[r][k], fp);
  }
}

void cPrjOption::Validate() {
  for (int r = 0; r < kRelations; ++r) {
    for (int k = 0; k < kKinds; ++k) {
      FitInheritFlags(DefInheritCheck[r][k], GroupCount(k));
      // Any parent kind is kept; a value that is none of them becomes the
      // relation's default.
      uint32_t& dwPlt = DefInheritPlt[r][k];
      if (dwPlt != kParentNone && dwPlt != kParentCommon && dwPlt != kParentStage)
        dwPlt = static_cast<uint32_t>(r);
    }
  }
  // A value outside the table keeps the older file, as the stage save
  // does with it: never a delete that nobody chose.
  FitLabel<uint32_t>(m_nOldStageFile, g_strOldStageFile, kOldStageFileKeep);
  if (m_strGamePath.size() > kMaxGamePath) {
    ReportErr("PrjOption : a game program path of %u bytes is too long and was dropped",
              static_cast<unsigned>(m_strGamePath.size()));
    m_strGamePath.clear();
  }
}
