#include "data_model/ed_stage.h"

#include <utility>

#include "base/guarded_access.h"
#include "base/report.h"
#include "data_model/database.h"
#include "data_model/inherit.h"
#include "data_model/prj_option.h"
#include "data_model/stage_palette.h"

namespace {

// The first file version that stores each hit-range member (0: all).
const uint16_t kHitFrom[cEdStage::kHitRanges] = {
    200, 200, 200, 200, 0,   0, 155, 155, 0, 0, 0, 0,  // ranges of the player
    200, 200, 155, 155,                                // their positions
    200, 0,   0,   0,   200, 0, 0,   0,                // display and colour
    200, 200, 200, 200, 0,   0, 155, 155, 0, 0,        // ranges of the enemies
    200, 200, 155, 155,                                // their positions
    0,   0,   0,   0,   0,   0, 0,   0,   0, 0,        // items and shots
};

const int32_t kHitDefault[cEdStage::kHitRanges] = {
    16, 24, 16, 16, 16, 24, 16, 16, 12, 8,  16, 16,  // ranges of the player
    1,  0,  1,  0,                                   // their positions
    0,  0,  0,  0,  0,  0,  0,  0,                   // display and colour
    16, 24, 16, 16, 12, 24, 12, 16, 30, 30,          // ranges of the enemies
    1,  0,  1,  0,                                   // their positions
    28, 28, 16, 16, 16, 16, 16, 16, 16, 16,          // items and shots
};

template <class T>
void CompletePalette(std::vector<T>& v, const T& defaultRecord, int nKind) {
  if (v.size() >= 2) return;
  v.resize(2);
  // The game keeps the plain entries; the project's default records are
  // the editor's.
  if (cEdStage::m_bGameValidate) return;
  v[1] = defaultRecord;
  InitInherit(v[1], nKind, kParentNone, 0, std::vector<uint8_t>(T::kInheritGroups, 0));
}

// The cell nearest to (nColumn, nRow) inside nWidth × nHeight whose
// character is not placed, nearest first and then in scan order; the
// nearest cell of all when every cell holds a character.
void NearestFreeCell(const cEdStage& stage, int& nColumn, int& nRow) {
  const int nWantX = nColumn < 0 ? 0 : (nColumn >= stage.m_nWidth ? stage.m_nWidth - 1 : nColumn);
  const int nWantY = nRow < 0 ? 0 : (nRow >= stage.m_nHeight ? stage.m_nHeight - 1 : nRow);
  nColumn = nWantX;
  nRow = nWantY;
  long long nBest = -1;
  for (int y = 0; y < stage.m_nHeight; ++y) {
    for (int x = 0; x < stage.m_nWidth; ++x) {
      if (stage.m_vMapChara[static_cast<size_t>(stage.CellIndex(x, y))].m_wGraphicNo != 0) continue;
      long long dx = x - nWantX, dy = y - nWantY;
      long long nDist = dx * dx + dy * dy;
      if (nBest < 0 || nDist < nBest) {
        nBest = nDist;
        nColumn = x;
        nRow = y;
      }
    }
  }
}

// The record of a cell. A cell outside the stage is a bad index, reported
// as any other; the caller then gets a scratch record, so that nothing of
// the grid changes. An index beyond a grid is reported and answered with
// cell 0, as VecAt answers it.
template <class T>
bool CellIndexOk(const cStageGrid<T>& grid, bool bInside, int& nIndex) {
  if (bInside && nIndex >= 0 && static_cast<size_t>(nIndex) < grid.size()) return true;
  GuardedAccessFailed('V', nIndex, static_cast<int>(grid.size()), static_cast<int>(sizeof(T)),
                      eCloseHow::DestroyNow);
  if (!bInside || grid.empty()) return false;
  nIndex = 0;
  return true;
}
template <class T>
T& Scratch() {
  T& scratch = GuardedDummy<T>();
  scratch = T();
  return scratch;
}
template <class T>
T& CellRecord(cStageGrid<T>& grid, bool bInside, int nIndex) {
  return CellIndexOk(grid, bInside, nIndex) ? grid[static_cast<size_t>(nIndex)] : Scratch<T>();
}
template <class T>
const T& CellRecord(const cStageGrid<T>& grid, bool bInside, int nIndex) {
  return CellIndexOk(grid, bInside, nIndex) ? grid[static_cast<size_t>(nIndex)] : Scratch<T>();
}

template <class Records>
void ValidateAll(Records& v, uint32_t bRefs) {
  for (auto& e : v) {
    e.Validate();
    if (bRefs) ValidateRefs(e);
  }
}

}  // namespace

uint32_t cEdStage::m_bGameValidate = 0;

void ValidateRefs(cEdBlock& e) {
  e.ValidateItem();
}
void ValidateRefs(cEdChara& e) {
  e.ValidateSub();
}
void ValidateRefs(cEdItem& e) {
  e.ValidateSub();
}

bool IsPlayerChara(const cEdChara& e) {
  return e.m_wGraphicNo != 0 && e.m_byControl == 0;
}
bool IsEnemyChara(const cEdChara& e) {
  return e.m_wGraphicNo != 0 && e.m_byControl != 0;
}

cEdStage::cEdStage() {
  Init();
}

cSerial* cEdStage::ReadTarget() const {
  cGridlessCopy gridless;
  return new cEdStage(*this);
}

void cEdStage::Regist(uint32_t dwVersion) {
  ResetRegist();
  RegistStr(&m_strName);
  RegistInt(&m_nWidth);
  RegistInt(&m_nPitch);
  RegistInt(&m_nShift);
  RegistInt(&m_nHeight);
  for (int32_t& b : m_bScrollLimit) RegistInt(&b);
  RegistInt(&m_nLimitLeft);
  RegistInt(&m_nLimitRight);
  RegistInt(&m_nLimitTop);
  RegistInt(&m_nLimitBottom);
  RegistInt(&m_nFrameRate);
  RegistInt(&m_bTimeLimit);
  RegistInt(&m_nTimeLimit);
  RegistInt(&m_nWarnTime);
  RegistInt(&m_nScrollModeX);
  RegistInt(&m_nScrollModeY);
  RegistInt(&m_nAutoScrollX);
  RegistInt(&m_nAutoScrollY);
  RegistDouble(&m_dGravity);
  RegistInt(&m_nHitLevel);
  RegistInt(&m_nShotPrecision);
  RegistInt(&m_nBgm);
  if (dwVersion >= 166) RegistInt(&m_bBgmLoop);
  if (dwVersion >= 199) RegistInt(&m_bBgmKeep);
  RegistInt(&m_bZ);
  RegistInt(&m_bStatusFromStock);
  RegistInt(&m_bStatusToStock);
  if (dwVersion >= 183) RegistInt(&m_bStatusWindow);
  if (dwVersion >= 184) RegistInt(&m_bNoKeyAfterClear);
  RegistInt(&m_bTextStage);
  if (dwVersion >= 225) RegistInt(&m_bTextReady);
  RegistInt(&m_bTextClear);
  RegistInt(&m_bTextGameOver);
  for (int i = 0; i < kHitRanges; ++i) {
    if (dwVersion >= kHitFrom[i]) RegistInt(&m_nHit[i]);
  }
  RegistInt(&m_nUndoSteps);
  RegistInt(&m_nWidthDot);
  RegistInt(&m_nHeightDot);
  RegistInt(&m_nSubSteps);
  RegistDouble(&m_dSubSteps);
  RegistDouble(&m_dSubSteps2);
  RegistDouble(&m_dSpeedLimit);
  RegistDouble(&m_dGravityStep);
  RegistDouble(&m_dSpeedLimitStep);
  RegistInt(&m_nSubSteps8);
  RegistInt(&m_bNoDamageOffScreen);
  RegistInt(&m_nPlayerCharaGuard);
  RegistInt(&m_nPlayerDamageGuard);
  RegistInt(&m_nEnemyCharaGuard);
  RegistInt(&m_nEnemyDamageGuard);
}

void cEdStage::Init() {
  Clear();
  m_vBlock.clear();
  m_vChara.clear();
  m_vItem.clear();
  m_vMapBlock.assign(1);
  m_vMapChara.assign(1);
  m_vMapItem.assign(1);
  // Clear left 0 in the sizes, so SetSize below starts from a 0 × 0 grid.
  m_nTimeLimit = 200;
  m_nWarnTime = 20;
  m_dGravity = 0.4;
  m_nFrameRate = 60;
  m_nHitLevel = kDefaultHitLevel;
  m_nShotPrecision = 0;
  m_bZ = 1;
  m_bNoDamageOffScreen = 1;
  m_bStatusWindow = 1;
  m_bTextReady = 1;
  m_bTextClear = 1;
  m_bTextGameOver = 1;
  m_nPlayerCharaGuard = 30;
  m_nPlayerDamageGuard = 0;
  m_nEnemyCharaGuard = 30;
  m_nEnemyDamageGuard = 0;
  m_nUndoSteps = 1;

  m_vBack.assign(1, cEdStageBack());
  m_vBack[0].m_bUseColor = 1;
  m_vRanking.assign(kRankingItems, 1);
  for (cEdStageSub& sub : m_Sub) sub.Init();
  m_Sub[kSubPlayerShot].SetAll(0);
  m_Sub[kSubEnemyShot].SetAll(10);
  for (int i = 0; i < kHitRanges; ++i) m_nHit[i] = kHitDefault[i];

  m_nWidth = 0;
  m_nHeight = 0;
  SetSize(20, 15, 0, 0);
  m_vValInfo.assign(kValInfoCount, cValInfo());
}

void cEdStage::SetDimensions(int nWidth, int nHeight) {
  m_nWidth = nWidth;
  m_nHeight = nHeight;
  m_nWidthDot = nWidth * kCellDots;
  m_nHeightDot = nHeight * kCellDots;
  int nShift = 0;
  for (int n = nWidth - 1; n > 0; n >>= 1) ++nShift;
  m_nShift = nShift;
  m_nPitch = 1 << nShift;
  const size_t nCells = static_cast<size_t>(m_nPitch) * static_cast<size_t>(nHeight);
  m_vMapBlock.assign(nCells);
  m_vMapChara.assign(nCells);
  m_vMapItem.assign(nCells);
}

void cEdStage::ClampScrollLimits() {
  if (m_nLimitLeft > m_nWidth - 20) m_nLimitLeft = m_nWidth - 20;
  if (m_nLimitRight > m_nWidth - 1) m_nLimitRight = m_nWidth - 1;
  if (m_nLimitTop > m_nHeight - 15) m_nLimitTop = m_nHeight - 15;
  if (m_nLimitBottom > m_nHeight - 1) m_nLimitBottom = m_nHeight - 1;
  // Scroll positions are never negative, not even on a stage narrower or
  // lower than the screen.
  for (int32_t* p : {&m_nLimitLeft, &m_nLimitRight, &m_nLimitTop, &m_nLimitBottom}) {
    if (*p < 0) *p = 0;
  }
}

int cEdStage::SetSize(int nWidth, int nHeight, int bExpandLeft, int bExpandUp) {
  if (nWidth == 0 || nHeight == 0) {
    DebugBox("SetSize()で 0 を指定しました！");
    return 0;
  }
  if (nWidth < 0 || nHeight < 0 || nWidth > kMaxSize || nHeight > kMaxSize) {
    DebugBox("SetSize()で範囲外の値 (%d, %d) を指定しました！", nWidth, nHeight);
    return 0;
  }
  // Cells move right by nDx and down by nDy.
  const int nDx = bExpandLeft ? nWidth - m_nWidth : 0;
  const int nDy = bExpandUp ? nHeight - m_nHeight : 0;

  // The player's new cell, when it has to be moved into the new area.
  int nPlayerX = -1, nPlayerY = -1;
  bool bRescue = false;
  cEdChara player;
  if (FindPlayer(nPlayerX, nPlayerY)) {
    int x = nPlayerX + nDx, y = nPlayerY + nDy;
    if (x < 0 || y < 0 || x >= nWidth || y >= nHeight) {
      bRescue = true;
      player = std::as_const(*this).CharaAt(nPlayerX, nPlayerY);
      nPlayerX = x;
      nPlayerY = y;
    }
  }

  const int nOldWidth = m_nWidth, nOldHeight = m_nHeight, nOldShift = m_nShift;
  cStageGrid<cEdBlock> vOldBlock;
  cStageGrid<cEdChara> vOldChara;
  cStageGrid<cEdItem> vOldItem;
  vOldBlock.swap(m_vMapBlock);
  vOldChara.swap(m_vMapChara);
  vOldItem.swap(m_vMapItem);

  SetDimensions(nWidth, nHeight);
  // The cells keep the state they were in (the new ones join it).
  if (vOldBlock.Validated()) m_vMapBlock.MarkValidated();
  if (vOldChara.Validated()) m_vMapChara.MarkValidated();
  if (vOldItem.Validated()) m_vMapItem.MarkValidated();

  for (int y = 0; y < nOldHeight; ++y) {
    const int nNewY = y + nDy;
    if (nNewY < 0 || nNewY >= nHeight) continue;
    for (int x = 0; x < nOldWidth; ++x) {
      const int nNewX = x + nDx;
      if (nNewX < 0 || nNewX >= nWidth) continue;
      const size_t nFrom = static_cast<size_t>((y << nOldShift) + x);
      const size_t nTo = static_cast<size_t>(CellIndex(nNewX, nNewY));
      if (nFrom < vOldBlock.size()) m_vMapBlock.TakeCell(nTo, vOldBlock, nFrom);
      if (nFrom < vOldChara.size()) m_vMapChara.TakeCell(nTo, vOldChara, nFrom);
      if (nFrom < vOldItem.size()) m_vMapItem.TakeCell(nTo, vOldItem, nFrom);
    }
  }

  if (bRescue) {
    // Cell 0 takes the player; only when another character stands there
    // does the nearest free cell, so that no character is overwritten.
    if (std::as_const(*this).CharaAt(0, 0).m_wGraphicNo == 0) {
      nPlayerX = 0;
      nPlayerY = 0;
    } else {
      NearestFreeCell(*this, nPlayerX, nPlayerY);
    }
    CharaAt(nPlayerX, nPlayerY) = player;
  }
  ClampScrollLimits();
  return 1;
}

void cEdStage::SetHitLevel(int nLevel) {
  // A level outside the table would give zero or negative sub-steps.
  if (nLevel < 1 || nLevel > 19) nLevel = kDefaultHitLevel;
  m_nHitLevel = nLevel;
  const bool bCapped = nLevel >= 11 && nLevel <= 19;
  const int n = bCapped ? nLevel - 10 : nLevel;
  m_nSubSteps = n;
  m_dSubSteps = n;
  m_dSubSteps2 = static_cast<double>(n) * n;
  m_nSubSteps6 = 6 * n;
  m_dSpeedLimit = bCapped ? 60.0 : 6.0 * n;
  m_dSpeedLimitStep = m_dSpeedLimit / n;
  m_dGravityStep = m_dGravity / m_dSubSteps2;
  m_nSubSteps8 = 8 * n;
}

void cEdStage::Validate() {
  cPltBinding bind(cPltBinding::kStage, this);
  ValidateSettings();
  ValidateEntries(1);
}

void cEdStage::ValidateSettings() {
  ClampScrollLimits();
  SetHitLevel(m_nHitLevel);
  if (m_nBgm < 0 || static_cast<size_t>(m_nBgm) >= g_Database.m_vBgm.size()) m_nBgm = 0;
  CompletePalette(m_vBlock, g_PrjOption.m_DefBlock, kEntryBlock);
  CompletePalette(m_vChara, g_PrjOption.m_DefChara, kEntryChara);
  CompletePalette(m_vItem, g_PrjOption.m_DefItem, kEntryItem);
}

void cEdStage::ValidateRead(bool bPlacedRefs) {
  cPltBinding bind(cPltBinding::kStage, this);
  ValidateSettings();
  ValidateAll(m_vBlock, 1);
  ValidateAll(m_vChara, 1);
  ValidateAll(m_vItem, 1);
  // Each placed record was validated as it was read, against the palettes
  // read before it; completing them only adds entries, so what is left are
  // the reference checks, when they were not made as the records were read.
  if (!bPlacedRefs) {
    MarkGridsValidated();
    return;
  }
  for (cEdBlock& e : m_vMapBlock.Records()) ValidateRefs(e);
  for (cEdChara& e : m_vMapChara.Records()) ValidateRefs(e);
  for (cEdItem& e : m_vMapItem.Records()) ValidateRefs(e);
  MarkGridsValidated();
}

void cEdStage::ValidateEntries(uint32_t bRefs) {
  cPltBinding bind(cPltBinding::kStage, this);
  // Cells without a record hold the default one, which validation leaves
  // as it is.
  ValidateAll(m_vBlock, bRefs);
  ValidateAll(m_vMapBlock.Records(), bRefs);
  ValidateAll(m_vChara, bRefs);
  ValidateAll(m_vMapChara.Records(), bRefs);
  ValidateAll(m_vItem, bRefs);
  ValidateAll(m_vMapItem.Records(), bRefs);
  MarkGridsValidated();
}

void cEdStage::MarkGridsValidated() {
  m_vMapBlock.MarkValidated();
  m_vMapChara.MarkValidated();
  m_vMapItem.MarkValidated();
}

// The index is computed only for a cell inside the stage: a negative row
// cannot be shifted.
cEdBlock& cEdStage::BlockAt(int nColumn, int nRow) {
  const bool bInside = IsCell(nColumn, nRow);
  return CellRecord(m_vMapBlock, bInside, bInside ? CellIndex(nColumn, nRow) : -1);
}
const cEdBlock& cEdStage::BlockAt(int nColumn, int nRow) const {
  const bool bInside = IsCell(nColumn, nRow);
  return CellRecord(m_vMapBlock, bInside, bInside ? CellIndex(nColumn, nRow) : -1);
}
cEdChara& cEdStage::CharaAt(int nColumn, int nRow) {
  const bool bInside = IsCell(nColumn, nRow);
  return CellRecord(m_vMapChara, bInside, bInside ? CellIndex(nColumn, nRow) : -1);
}
const cEdChara& cEdStage::CharaAt(int nColumn, int nRow) const {
  const bool bInside = IsCell(nColumn, nRow);
  return CellRecord(m_vMapChara, bInside, bInside ? CellIndex(nColumn, nRow) : -1);
}
cEdItem& cEdStage::ItemAt(int nColumn, int nRow) {
  const bool bInside = IsCell(nColumn, nRow);
  return CellRecord(m_vMapItem, bInside, bInside ? CellIndex(nColumn, nRow) : -1);
}
const cEdItem& cEdStage::ItemAt(int nColumn, int nRow) const {
  const bool bInside = IsCell(nColumn, nRow);
  return CellRecord(m_vMapItem, bInside, bInside ? CellIndex(nColumn, nRow) : -1);
}

bool cEdStage::FindPlayer(int& nColumn, int& nRow) const {
  for (int y = 0; y < m_nHeight; ++y) {
    for (int x = 0; x < m_nWidth; ++x) {
      if (IsPlayerChara(CharaAt(x, y))) {
        nColumn = x;
        nRow = y;
        return true;
      }
    }
  }
  nColumn = -1;
  nRow = -1;
  return false;
}

int cEdStage::HasPlayer() const {
  int x, y;
  return FindPlayer(x, y) ? 1 : 0;
}

void cEdStage::PutChara(int nColumn, int nRow, const cEdChara& record) {
  if (!IsCell(nColumn, nRow)) return;
  cEdChara fresh = record;
  if (fresh.m_bbInherit.size() > 1) fresh.m_bbInherit[1] = 0;  // the control group
  const cEdStage& self = *this;
  const cEdChara& cell = self.CharaAt(nColumn, nRow);
  if (IsPlayerChara(cell) && IsEnemyChara(fresh)) {
    // The player gives way to the enemy: to the first free cell.
    int nToX = 0, nToY = 0;
    bool bFound = false;
    for (int y = 0; y < m_nHeight && !bFound; ++y) {
      for (int x = 0; x < m_nWidth && !bFound; ++x) {
        if ((x != nColumn || y != nRow) && self.CharaAt(x, y).m_wGraphicNo == 0) {
          nToX = x;
          nToY = y;
          bFound = true;
        }
      }
    }
    CharaAt(nToX, nToY) = cell;
  } else if (IsEnemyChara(cell) && IsPlayerChara(fresh)) {
    // A new player: every other player goes.
    const cEdChara empty = m_vChara.empty() ? cEdChara() : m_vChara[0];
    for (int y = 0; y < m_nHeight; ++y) {
      for (int x = 0; x < m_nWidth; ++x) {
        if (!IsEnemyChara(self.CharaAt(x, y))) CharaAt(x, y) = empty;
      }
    }
  }
  CharaAt(nColumn, nRow) = std::move(fresh);
}

void cEdStage::KeepOnePlayer() {
  const cEdStage& self = *this;
  int nPlayers = 0;
  for (int y = 0; y < m_nHeight; ++y) {
    for (int x = 0; x < m_nWidth; ++x) {
      if (IsPlayerChara(self.CharaAt(x, y))) ++nPlayers;
    }
  }
  for (int y = 0; y < m_nHeight && nPlayers > 1; ++y) {
    for (int x = 0; x < m_nWidth && nPlayers > 1; ++x) {
      if (IsPlayerChara(self.CharaAt(x, y))) {
        CharaAt(x, y).SetEmpty();
        --nPlayers;
      }
    }
  }
}

void cEdStage::ResetBlockList(int nCount) {
  m_vMapBlock.assign(static_cast<size_t>(nCount > 0 ? nCount : 0));
}
void cEdStage::ResetCharaList(int nCount) {
  m_vMapChara.assign(static_cast<size_t>(nCount > 0 ? nCount : 0));
}
void cEdStage::ResetItemList(int nCount) {
  m_vMapItem.assign(static_cast<size_t>(nCount > 0 ? nCount : 0));
}

int cEdStage::LoadPalette(const char* pPath, uint32_t bDelCR) {
  if (!LoadStagePalette(*this, pPath, bDelCR)) return 0;
  InheritStageBlock();
  InheritStageChara();
  InheritStageItem();
  return 1;
}

int cEdStage::SavePalette(const char* pPath) {
  return SaveStagePalette(*this, pPath);
}

void cEdStage::InheritCommonBlock() {
  cPltBinding bind(cPltBinding::kStage, this);
  InheritCommon(m_vBlock, m_vMapBlock.Records());
}
void cEdStage::InheritCommonChara() {
  cPltBinding bind(cPltBinding::kStage, this);
  InheritCommon(m_vChara, m_vMapChara.Records());
}
void cEdStage::InheritCommonItem() {
  cPltBinding bind(cPltBinding::kStage, this);
  InheritCommon(m_vItem, m_vMapItem.Records());
}
void cEdStage::InheritStageBlock() {
  cPltBinding bind(cPltBinding::kStage, this);
  InheritStage(m_vMapBlock.Records());
}
void cEdStage::InheritStageChara() {
  cPltBinding bind(cPltBinding::kStage, this);
  InheritStage(m_vMapChara.Records());
}
void cEdStage::InheritStageItem() {
  cPltBinding bind(cPltBinding::kStage, this);
  InheritStage(m_vMapItem.Records());
}
