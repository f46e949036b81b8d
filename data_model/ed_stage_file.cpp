// The stage file: the settings, the ranking items, the automatic-vanish
// records, the stage palette, the placed records as (cell index, record)
// pairs, the background layers, the variable names and the end marker.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "data_model/ed_stage.h"
#include "data_model/inherit.h"
#include "data_model/palette_labels.h"
#include "data_model/stage_file.h"
#include "data_model/stage_labels.h"

namespace {

// The smallest stored pair: a cell index and an empty record.
const uint64_t kMinPairBytes = 4 + kMinRecordBytes;

// Reads count × (cell index, record) into a grid of nCells records. An
// index outside the grid marks the file bad; a record in the padding
// columns beyond the stage's width is read and dropped, as no cell holds it.
// With bRefs each record's references into the palettes are checked too.
// With bKeep clear each record is read over the one before, as a file of
// this version overwrites every member, and the grid stays empty.
template <class T>
void ReadPlaced(cStageGrid<T>& vGrid, const cEdStage& stage, bool bRefs, bool bKeep, cSerialFile* fp) {
  uint32_t nCount = 0;
  if (!fp->ReadU32(nCount) || !fp->CheckCount(nCount, kMinPairBytes, "placed records")) return;
  // Room for a record in every cell the count can reach, in one block,
  // counted against the read's budget as an array's room is.
  const uint64_t nRoom = std::min<uint64_t>(nCount, vGrid.size());
  if (!fp->Spend(nRoom * sizeof(T))) return;
  if (bKeep) vGrid.ReserveRecords(static_cast<size_t>(nRoom));
  T read;
  for (uint32_t i = 0; i < nCount; ++i) {
    if (StageLoadStopRequested()) {
      fp->SetBad("the load was stopped");
      return;
    }
    uint32_t nIndex = 0;
    if (!fp->ReadU32(nIndex)) return;
    if (nIndex >= vGrid.size()) {
      fp->SetBad("a cell index outside the stage");
      return;
    }
    const bool bCell = static_cast<int>(nIndex & static_cast<uint32_t>(stage.m_nPitch - 1)) < stage.m_nWidth;
    if (!bCell) read = T();
    T& e = bCell && bKeep ? vGrid.ForRead(nIndex) : read;
    e.Read(fp);
    if (!bCell) continue;
    if (fp->IsBad()) return;
    if (bRefs) ValidateRefs(e);
  }
}

// The occupied cell of the stage area at (x, y): its record, or null. Cells
// without a record of their own hold the default one, which is empty.
template <class T>
T* OccupiedAt(const cEdStage& stage, cStageGrid<T>& vGrid, int x, int y) {
  const size_t nIndex = static_cast<size_t>(stage.CellIndex(x, y));
  if (nIndex >= vGrid.size() || !vGrid.HasRecord(nIndex)) return nullptr;
  T& e = vGrid[nIndex];
  return e.m_wGraphicNo != 0 ? &e : nullptr;
}

// Every stage palette entry that inherits from the common palette, empty
// ones too, as a load applies it to each entry it reads.
template <class T>
void InheritFromCommon(std::vector<T>& v) {
  for (T& e : v) {
    if (e.m_byParentKind == kParentCommon) e.ApplyInherit();
  }
}

// Applies inheritance to the occupied records of the stage area. It may
// empty a record (an empty parent's graphic), so nothing is counted before.
template <class T>
void InheritOccupied(cEdStage& stage, cStageGrid<T>& vGrid) {
  for (int y = 0; y < stage.m_nHeight; ++y) {
    for (int x = 0; x < stage.m_nWidth; ++x) {
      if (T* pe = OccupiedAt(stage, vGrid, x, y)) pe->ApplyInherit();
    }
  }
}

// The count of the occupied records, then each as (cell index, record):
// the same cells both times, as nothing changes in between.
template <class T>
void WriteOccupied(cEdStage& stage, cStageGrid<T>& vGrid, cSerialFile* fp) {
  uint32_t nCount = 0;
  for (int y = 0; y < stage.m_nHeight; ++y) {
    for (int x = 0; x < stage.m_nWidth; ++x) nCount += OccupiedAt(stage, vGrid, x, y) != nullptr ? 1 : 0;
  }
  fp->WriteU32(nCount);
  for (int y = 0; y < stage.m_nHeight; ++y) {
    for (int x = 0; x < stage.m_nWidth; ++x) {
      T* pe = OccupiedAt(stage, vGrid, x, y);
      if (pe == nullptr) continue;
      pe->m_wCellX = static_cast<uint16_t>(x);
      pe->m_wCellY = static_cast<uint16_t>(y);
      fp->WriteU32(static_cast<uint32_t>(stage.CellIndex(x, y)));
      pe->Write(fp);
    }
  }
}

template <class T>
void WriteEveryCell(cStageGrid<T>& vGrid, cSerialFile* fp) {
  // Every cell without a record of its own stores the same bytes.
  T empty = vGrid.Default();
  std::unique_ptr<cSerialFile> pEmpty(cSerialFile::ToMemory());
  empty.Write(pEmpty.get());
  const std::string& strEmpty = pEmpty->Bytes();
  fp->WriteU32(static_cast<uint32_t>(vGrid.size()));
  for (size_t i = 0; i < vGrid.size(); ++i) {
    fp->WriteU32(static_cast<uint32_t>(i));
    if (vGrid.HasRecord(i)) {
      vGrid[i].Write(fp);
    } else {
      fp->WriteBytes(strEmpty.data(), strEmpty.size());
    }
  }
}

}  // namespace

void cEdStage::Read(cSerialFile* fp) {
  // Entries read here inherit from, and are checked against, this stage's
  // own palette, not the program's stage.
  cPltBinding bind(cPltBinding::kStage, this);
  const uint32_t dwVersion = m_dwReadVersion;
  cSerial::Read(fp);
  if (fp->IsBad()) return;
  // The grids are made from the stored size, so it must be one a stage
  // can have.
  if (m_nWidth < 1 || m_nWidth > kMaxSize || m_nHeight < 1 || m_nHeight > kMaxSize) {
    fp->SetBad("a stage size outside 1 to 512");
    return;
  }
  ReadNumVector(m_vRanking, fp);
  for (cEdStageSub& sub : m_Sub) sub.Read(fp);
  ReadEntries(fp);
  if (fp->IsBad()) return;

  SetDimensions(m_nWidth, m_nHeight);
  ClampScrollLimits();
  // Palettes that validation will not complete are final: the references
  // of the placed records are checked as they are read.
  const bool bRefsNow = m_vBlock.size() >= 2 && m_vChara.size() >= 2 && m_vItem.size() >= 2;
  ReadPlaced(m_vMapBlock, *this, bRefsNow, !m_bReadToCheck, fp);
  ReadPlaced(m_vMapChara, *this, bRefsNow, !m_bReadToCheck, fp);
  ReadPlaced(m_vMapItem, *this, bRefsNow, !m_bReadToCheck, fp);
  ReadVector(m_vBack, fp);
  ReadVector(m_vValInfo, fp);
  if (dwVersion >= kStageMarkerFromVersion) {
    uint32_t dwMarker = 0;
    fp->ReadU32(dwMarker);  // its place is checked before the file is read
  }
  if (fp->IsBad()) return;
  if (dwVersion < kVersion) Upgrade(dwVersion);
  FitStoredValues();
  ValidateRead(!bRefsNow);
}

void cEdStage::FitStoredValues() {
  if (m_nFrameRate < kMinFrameRate) m_nFrameRate = kMinFrameRate;
  if (m_nFrameRate > kMaxFrameRate) m_nFrameRate = kMaxFrameRate;
  FitLabel(m_nScrollModeX, g_strScrollMode, 0);
  FitLabel(m_nScrollModeY, g_strScrollMode, 0);
  FitLabel(m_nShotPrecision, g_strShotPrecision, 0);
  if (!std::isfinite(m_dGravity)) m_dGravity = kDefaultGravity;
  m_vRanking.resize(kRankingItems, 0);
  if (m_vBack.size() > kMaxBackLayers) m_vBack.resize(kMaxBackLayers);
  if (m_vValInfo.size() > static_cast<size_t>(kValInfoCount)) m_vValInfo.resize(kValInfoCount);

  // A held item number names one of the stage's items, or none (-1). Only
  // cells with a record of their own can hold an item.
  int32_t nItems = 0;
  for (const cEdItem& e : m_vMapItem.Records()) nItems += e.m_wGraphicNo != 0 ? 1 : 0;
  for (cEdChara& e : m_vMapChara.Records()) {
    if (e.m_nHoldItemNo < -1 || e.m_nHoldItemNo >= nItems) e.m_nHoldItemNo = -1;
  }
}

void cEdStage::Upgrade(uint32_t dwVersion) {
  if (dwVersion < 155) {
    m_nHit[kHitPlayerFlyCharaW] = m_nHit[kHitPlayerWalkCharaW];
    m_nHit[kHitPlayerFlyCharaH] = m_nHit[kHitPlayerWalkCharaH];
    m_nHit[kHitEnemyFlyCharaW] = m_nHit[kHitEnemyWalkCharaW];
    m_nHit[kHitEnemyFlyCharaH] = m_nHit[kHitEnemyWalkCharaH];
    m_nHit[kHitPosPlayerWalkChara] = 0;
    m_nHit[kHitPosPlayerFlyChara] = 0;
    m_nHit[kHitPosEnemyWalkChara] = 0;
    m_nHit[kHitPosEnemyFlyChara] = 0;
  }
  if (dwVersion < 166) m_bBgmLoop = 1;
  if (dwVersion < 181) {
    m_vRanking.resize(kRankingItems, 0);
    m_vRanking[3] = 0;
    m_vRanking[4] = 0;
  }
  if (dwVersion < 183) m_bStatusWindow = 1;
  if (dwVersion < 184) m_bNoKeyAfterClear = 0;
  if (dwVersion < 199) m_bBgmKeep = 0;
  if (dwVersion < 200) {
    m_nHit[kHitPlayerWalkBlockW] = 16;
    m_nHit[kHitPlayerWalkBlockH] = 24;
    m_nHit[kHitPosPlayerWalkBlock] = 1;
    m_nHit[kHitPlayerFlyBlockW] = 16;
    m_nHit[kHitPlayerFlyBlockH] = 16;
    m_nHit[kHitPosPlayerFlyBlock] = 0;
    m_nHit[kHitShowBlock] = 0;
    m_nHit[kHitColorBlock] = 5;
    m_nHit[kHitEnemyWalkBlockW] = 16;
    m_nHit[kHitEnemyWalkBlockH] = 30;
    m_nHit[kHitEnemyFlyBlockW] = 16;
    m_nHit[kHitEnemyFlyBlockH] = 30;
    m_nHit[kHitPosEnemyWalkBlock] = 1;
    m_nHit[kHitPosEnemyFlyBlock] = 1;
  }
  if (dwVersion < 208) m_nWheelDir = 0;
  if (dwVersion < 225) m_bTextReady = 0;
  if (dwVersion < 754) m_vValInfo.resize(kValInfoCount);
  if (dwVersion < 876) {
    for (cEdStageBack& back : m_vBack) {
      if (back.m_bAutoScrollX) {
        back.m_dAutoSpeedX = back.m_dScrollX;
        back.m_dScrollX = 1.0;
      }
      if (back.m_bAutoScrollY) {
        back.m_dAutoSpeedY = back.m_dScrollY;
        back.m_dScrollY = 1.0;
      }
    }
  }
}

void cEdStage::Write(cSerialFile* fp) {
  cPltBinding bind(cPltBinding::kStage, this);
  // The stage palette is stored as a load makes it: up to date with the
  // common entries it inherits from, which the placed records see in turn.
  InheritFromCommon(m_vBlock);
  InheritFromCommon(m_vChara);
  InheritFromCommon(m_vItem);
  Validate();
  cSerial::Write(fp);
  WriteNumVector(m_vRanking, fp);
  for (cEdStageSub& sub : m_Sub) sub.Write(fp);
  WriteEntries(fp);

  // Which cells are occupied, and which characters hold an item, is known
  // only once every placed record has inherited.
  InheritOccupied(*this, m_vMapBlock);
  InheritOccupied(*this, m_vMapChara);
  InheritOccupied(*this, m_vMapItem);
  SetHoldItemNumbers();
  WriteOccupied(*this, m_vMapBlock, fp);
  WriteOccupied(*this, m_vMapChara, fp);
  WriteOccupied(*this, m_vMapItem, fp);

  WriteVector(m_vBack, fp);
  WriteVector(m_vValInfo, fp);
  fp->WriteU32(kStageEndMarker);
}

void cEdStage::SetHoldItemNumbers() {
  // An enemy holding the item of its cell names that item's place among
  // the stored items; every other character names none.
  const cStageGrid<cEdItem>& vItem = m_vMapItem;
  int32_t nItems = 0;
  for (int y = 0; y < m_nHeight; ++y) {
    for (int x = 0; x < m_nWidth; ++x) {
      const bool bItem = vItem[static_cast<size_t>(CellIndex(x, y))].m_wGraphicNo != 0;
      if (cEdChara* pe = OccupiedAt(*this, m_vMapChara, x, y)) {
        const bool bHolds = pe->m_byControl == 1 && pe->m_bHoldItem && bItem;
        pe->m_nHoldItemNo = bHolds ? nItems : -1;
      }
      if (bItem) ++nItems;
    }
  }
}

void cEdStage::WriteDense(cSerialFile* fp, cEdStage& source) {
  cPltBinding bind(cPltBinding::kStage, this);
  Validate();
  source.cSerial::Write(fp);
  WriteNumVector(source.m_vRanking, fp);
  for (cEdStageSub& sub : source.m_Sub) sub.Write(fp);
  WriteEntries(fp);
  WriteEveryCell(m_vMapBlock, fp);
  WriteEveryCell(m_vMapChara, fp);
  WriteEveryCell(m_vMapItem, fp);
  WriteVector(source.m_vBack, fp);
  WriteVector(source.m_vValInfo, fp);
  fp->WriteU32(kStageEndMarker);
}
