/*
 * Keeps the world map: a grid of chip numbers, the chips they refer to, and the events lying on
 * its cells. The cells form one array whose rows are a power of two long, so a cell is found by
 * shifting y and adding x. Reading checks the stored shape before the cells are used, and
 * Validate() restores what the other methods rely on: pitch times height cells, with start and
 * events inside the grid. SetSize() leaves start and events alone until Validate() runs next.
 * Event pointers handed out lead into the list itself and last only until it changes.
 */
#include "data_model/world_map.h"

#include <algorithm>
#include <bitset>

#include "base/report.h"

namespace {

// World numbers run from 1 to this.
const uint32_t kMaxWorldNo = 999;
// The pitch of the widest grid the editor makes, and of any grid at all.
const uint32_t kMaxShift = 8;
// The largest shift that a 32-bit 1u can take without undefined behaviour.
const uint32_t kMaxAnyShift = 31;

}  // namespace

cEdWorldMap::cEdWorldMap() {
  Init();
}

void cEdWorldMap::Init() {
  Clear();
  m_strName = "ワールド";
  m_nStartX = 9;
  m_nStartY = 7;
  m_nBackColor = 16;
  m_bBackImage = 0;
  m_vChip.clear();
  m_vCell.clear();  // a new grid keeps nothing of an old one
  // Gives pitch 32 and shift 5, so 32 * 15 = 480 cells, with the start cell 9, 7 inside.
  SetSize(20, 15);
  m_vEvent.clear();
  m_vTemplate.assign(1, cEdWorldEvent());
  m_vTemplate[0].m_strName = "デフォルト";
}

void cEdWorldMap::Regist(uint32_t) {
  ResetRegist();
  RegistInt(&m_nWidth);
  RegistInt(&m_nHeight);
  RegistInt(&m_nPitch);
  RegistInt(&m_nPitchShift);
  RegistInt(&m_nStartX);
  RegistInt(&m_nStartY);
  RegistInt(&m_nBackColor);
  RegistInt(&m_bBackImage);
  RegistStr(&m_strName);
  RegistStr(&m_strBackImage);
}

bool cEdWorldMap::IsGridShape(uint32_t nWidth, uint32_t nHeight, uint32_t nPitch, uint32_t nShift) {
  // The shift is tested first because the next line shifts by it. Width 20 with pitch 32 and shift
  // 5 passes; pitch 20 does not, as it is no power of two.
  if (nWidth == 0 || nHeight == 0 || nShift > kMaxAnyShift) return false;
  return nPitch == (1u << nShift) && nPitch >= nWidth;
}

bool cEdWorldMap::HoldsGrid() const {
  if (!IsGridShape(m_nWidth, m_nHeight, m_nPitch, m_nPitchShift)) return false;
  // Within the editor's limits the cells are brought to the grid's size;
  // beyond them only cells that match the grid are taken, so that the
  // memory a file asks for is what it holds.
  if (m_nWidth <= kMaxWidth && m_nHeight <= kMaxHeight && m_nPitchShift <= kMaxShift) return true;
  // Multiplied in 64 bits, since a large pitch times the height can exceed 32.
  return m_vCell.size() == static_cast<uint64_t>(m_nPitch) * m_nHeight;
}

void cEdWorldMap::Read(cSerialFile* fp) {
  // The base read overwrites the sizes before they can be checked; these copies bring the old ones
  // back on failure.
  const uint32_t dwSize[4] = {m_nWidth, m_nHeight, m_nPitch, m_nPitchShift};
  cSerial::Read(fp);
  // Every later step indexes the cells by these: the stored sizes are taken
  // as they are when they describe a grid, and the file is refused when not.
  if (!fp->IsBad() && !IsGridShape(m_nWidth, m_nHeight, m_nPitch, m_nPitchShift)) {
    ReportErr("WorldMap : bad size %u x %u, pitch %u, shift %u", m_nWidth, m_nHeight, m_nPitch,
              m_nPitchShift);
    fp->SetBad("world map size out of range");
  }
  if (!fp->IsBad()) {
    ReadVector(m_vChip, fp);
    ReadNumVector(m_vCell, fp);
    if (!fp->IsBad() && !HoldsGrid()) {
      ReportErr("WorldMap : %u cells for %u rows of %u", static_cast<unsigned>(m_vCell.size()), m_nHeight,
                m_nPitch);
      fp->SetBad("world map cells do not match its size");
    }
  }
  if (fp->IsBad()) {
    m_nWidth = dwSize[0];
    m_nHeight = dwSize[1];
    m_nPitch = dwSize[2];
    m_nPitchShift = dwSize[3];
    // The cells may already be the file's, so they are fitted to the restored sizes.
    Validate();
    return;
  }
  ReadVector(m_vEvent, fp);
  ReadVector(m_vTemplate, fp);
  if (fp->IsBad()) {
    Validate();
    return;
  }
  // Has to come before Validate(), which sets cells with a number beyond the chip list to 0; with
  // the ten chips in place, 0 to 9 survive. Chips 0 to 4 block the player, 5 to 9 do not.
  if (cSerial::m_dwReadVersion < 812) {
    m_vChip.resize(10);
    for (uint32_t i = 0; i < 10; ++i) {
      cWorldChip& chip = m_vChip[i];
      chip.m_nGraphic = i;
      chip.m_bBlock = i < 5 ? 1 : 0;
      chip.m_strName = i < 5 ? "移動不可" : "移動可";
      chip.m_strReserved.clear();
    }
  }
  Validate();
}

void cEdWorldMap::Write(cSerialFile* fp) {
  // Makes the sizes and the cell count agree, as Read() demands of a file.
  Validate();
  cSerial::Write(fp);
  WriteVector(m_vChip, fp);
  WriteNumVector(m_vCell, fp);
  WriteVector(m_vEvent, fp);
  WriteVector(m_vTemplate, fp);
}

void cEdWorldMap::Validate() {
  // Only a document changed behind its back gets here with a bad size.
  if (!HoldsGrid()) {
    m_nWidth = std::min(std::max(m_nWidth, 1u), kMaxWidth);
    m_nHeight = std::min(std::max(m_nHeight, 1u), kMaxHeight);
    CalcPitch(m_nWidth, m_nPitch, m_nPitchShift);
  }
  m_vCell.resize(static_cast<size_t>(m_nPitch) * m_nHeight, 0);

  // Unsigned comparisons: a position stored as a negative number lies
  // outside the grid as well.
  if (m_nStartX >= m_nWidth) m_nStartX = m_nWidth - 1;
  if (m_nStartY >= m_nHeight) m_nStartY = m_nHeight - 1;

  for (uint32_t y = 0; y < m_nHeight; ++y) {
    for (uint32_t x = 0; x < m_nWidth; ++x) {
      uint32_t& nCell = m_vCell[CellIndex(x, y)];
      // Chip 0 takes the place of a chip that does not exist; with an empty chip list GetChip()
      // returns null even for it.
      if (nCell >= m_vChip.size()) nCell = 0;
    }
  }

  m_vEvent.erase(
      std::remove_if(m_vEvent.begin(), m_vEvent.end(),
                     [this](const cEdWorldEvent& e) { return e.m_nX >= m_nWidth || e.m_nY >= m_nHeight; }),
      m_vEvent.end());
}

int cEdWorldMap::SetSize(uint32_t nWidth, uint32_t nHeight) {
  if (nWidth == 0 || nHeight == 0) {
    DebugBox("SetSize()で 0 を指定しました！");
    return 0;
  }
  if (nWidth > kMaxWidth || nHeight > kMaxHeight) {
    DebugBox("SetSize()で大きすぎる値を指定しました！(%u, %u)", nWidth, nHeight);
    return 0;
  }
  // The old sizes are needed to find cells in the old array, because rows move when the pitch
  // changes. From width 20 to 40 the pitch goes from 32 to 64, and cell 3, 2 from index 67 to 131.
  const uint32_t nOldWidth = m_nWidth;
  const uint32_t nOldHeight = m_nHeight;
  const uint32_t nOldShift = m_nPitchShift;
  std::vector<uint32_t> vOld;
  if (!m_vCell.empty()) {
    DebugBox("nBeforeWidth = %d,nBeforePitch = %d,nBeforePitch_Shift = %d", static_cast<int>(m_nWidth),
             static_cast<int>(m_nPitch), static_cast<int>(m_nPitchShift));
    vOld.swap(m_vCell);
  }
  m_nWidth = nWidth;
  m_nHeight = nHeight;
  CalcPitch(nWidth, m_nPitch, m_nPitchShift);
  m_vCell.assign(static_cast<size_t>(m_nPitch) * m_nHeight, 0);
  if (!vOld.empty()) {
    const uint32_t nRows = std::min(nOldHeight, nHeight);
    const uint32_t nCols = std::min(nOldWidth, nWidth);
    for (uint32_t y = 0; y < nRows; ++y) {
      for (uint32_t x = 0; x < nCols; ++x) {
        const size_t nFrom = (static_cast<size_t>(y) << nOldShift) + x;
        if (nFrom < vOld.size()) m_vCell[CellIndex(x, y)] = vOld[nFrom];
      }
    }
  }
  return 1;
}

// Counts the halvings that bring nWidth - 1 to 0, which gives the smallest power of two not below
// the width: 20 takes five and gives 32, 32 also gives 32, and 33 gives 64. The width must be at
// least 1, which SetSize() and Validate() see to.
void cEdWorldMap::CalcPitch(uint32_t nWidth, uint32_t& nPitch, uint32_t& nShift) {
  nShift = 0;
  for (uint32_t t = nWidth - 1; t != 0; t /= 2) ++nShift;
  // Only a width above 2^31 needs 2^32, which does not fit.
  if (nShift > 31) nShift = 31;
  nPitch = 1u << nShift;
}

const cWorldChip* cEdWorldMap::GetChip(uint32_t x, uint32_t y) const {
  if (x >= m_nWidth || y >= m_nHeight || m_nPitchShift > kMaxAnyShift) return nullptr;
  // Widened to 64 bits so that shifting a large y loses no upper bits.
  const uint64_t nIndex = (static_cast<uint64_t>(y) << m_nPitchShift) + x;
  if (nIndex >= m_vCell.size()) return nullptr;
  const uint32_t nChip = m_vCell[nIndex];
  return nChip < m_vChip.size() ? &m_vChip[nChip] : nullptr;
}

int cEdWorldMap::HasEvent(uint32_t x, uint32_t y) const {
  for (const cEdWorldEvent& e : m_vEvent) {
    if (e.m_nX == x && e.m_nY == y) return 1;
  }
  return 0;
}

cEdWorldEvent* cEdWorldMap::GetEvent(uint32_t x, uint32_t y) {
  for (cEdWorldEvent& e : m_vEvent) {
    if (e.m_nX == x && e.m_nY == y) return &e;
  }
  return nullptr;
}

cEdWorldEvent* cEdWorldMap::GetEvent(const cWorldPoint& pt) {
  // Cast to unsigned, -1 would become 4294967295.
  if (pt.x < 0 || pt.y < 0) return nullptr;
  return GetEvent(static_cast<uint32_t>(pt.x), static_cast<uint32_t>(pt.y));
}

void cEdWorldMap::SetEvent(cEdWorldEvent& event, uint32_t x, uint32_t y) {
  // Copied before the list changes: the event may be one of its elements.
  event.m_nX = x;
  event.m_nY = y;
  cEdWorldEvent copy(event);
  // The position was set above, so an event that is already in the list is removed here too and
  // moves instead of being doubled. The caller's reference no longer names it afterwards.
  DeleteEventAt(x, y);
  m_vEvent.push_back(copy);
}

int cEdWorldMap::DeleteEventAt(uint32_t x, uint32_t y) {
  const size_t nBefore = m_vEvent.size();
  m_vEvent.erase(std::remove_if(m_vEvent.begin(), m_vEvent.end(),
                                [x, y](const cEdWorldEvent& e) { return e.m_nX == x && e.m_nY == y; }),
                 m_vEvent.end());
  return m_vEvent.size() != nBefore ? 1 : 0;
}

// Finds the event by its address, so an equal copy is not deleted.
int cEdWorldMap::DeleteEvent(const cEdWorldEvent* pEvent) {
  for (size_t i = 0; i < m_vEvent.size(); ++i) {
    if (&m_vEvent[i] == pEvent) {
      m_vEvent.erase(m_vEvent.begin() + static_cast<std::ptrdiff_t>(i));
      return 1;
    }
  }
  return 0;
}

int cEdWorldMap::EraseEvent(uint32_t nIndex) {
  if (nIndex >= m_vEvent.size()) return 0;
  m_vEvent.erase(m_vEvent.begin() + static_cast<std::ptrdiff_t>(nIndex));
  return 1;
}

// Returns the lowest number from 1 to 999 that no world page uses, or 0 when all are taken: with
// 1, 2 and 4 in use it is 3. The pages of pExcluded do not count, so its numbers can be given
// again.
uint32_t cEdWorldMap::NewEntryNo(const cEdWorldEvent* pExcluded) const {
  std::bitset<kMaxWorldNo + 1> bUsed;
  for (const cEdWorldEvent& e : m_vEvent) {
    if (&e == pExcluded) continue;
    for (const cEdWorldEntry& page : e.m_vEntry) {
      // The set() call throws for a position beyond the bitset, so larger numbers are skipped.
      if (page.m_nType == kWorldEntryWorld && page.m_nWorldNo <= kMaxWorldNo) bUsed.set(page.m_nWorldNo);
    }
  }
  for (uint32_t n = 1; n <= kMaxWorldNo; ++n) {
    if (!bUsed.test(n)) return n;
  }
  return 0;
}

void cEdWorldMap::AssignEntryNo(cEdWorldEvent& event, const cEdWorldEvent* pExcluded) const {
  const uint32_t nNo = NewEntryNo(pExcluded);
  // The world pages of an event share one number, which is 0 when none is free.
  for (cEdWorldEntry& page : event.m_vEntry) {
    if (page.m_nType == kWorldEntryWorld) page.m_nWorldNo = nNo;
  }
}

std::string cEdWorldMap::StageGroupKey(const std::string& strStartStage) {
  // '.', '-' and '1' are below 0x40 and so never the trail byte of a
  // double-byte character.
  std::string str = strStartStage.substr(0, strStartStage.rfind('.'));
  const size_t nPos = str.rfind("-1");
  // Cuts from the last "-1" to the end: "stage1-1.dat" has become "stage1-1", is cut to "stage1"
  // and returns as "stage1.". A name such as "a-10.dat" gives "a." in the same way.
  if (nPos != std::string::npos) str.resize(nPos);
  return str + ".";
}

// strKey must have the form that StageGroupKey() returns, final dot included. nVar and nValue
// count only when bVariation is not 0, and then a single page must match both.
int cEdWorldMap::IsWorldStartStage(const std::string& strKey, uint32_t bVariation, int32_t nVar,
                                   int32_t nValue) const {
  for (const cEdWorldEvent& e : m_vEvent) {
    for (const cEdWorldEntry& page : e.m_vEntry) {
      if (page.m_nType != kWorldEntryWorld || StageGroupKey(page.m_strStartStage) != strKey) continue;
      if (bVariation == 0) {
        if (page.m_bVariation == 0) return 1;
      } else if (page.m_bVariation != 0 && static_cast<int32_t>(page.m_nVarVar) == nVar &&
                 page.m_nVarValue == nValue) {
        return 1;
      }
    }
  }
  return 0;
}
