/*
 * Builds a stage from rows of text, one letter for each 32-pixel cell, and acts as its own
 * m_pServices, so that character code meets known blocks and answers. Sounds, effects, summons and
 * the like are only logged as lines in m_vCall, and several calls answer with values the test
 * sets. Conditions go to the game's own functions, except that a test can hook the flow
 * conditions. m_Charas owns the characters while m_FactionCharas holds bare pointers to them, so
 * both change together. LinkFaults checks that links between characters and shots agree from both
 * ends.
 */
#include "tests/support/fake_stage.h"

#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <set>

#include "base/guarded_access.h"
#include "data_model/database.h"
#include "game/objects/cond_eval.h"
#include "game/objects/item.h"
#include "game/objects/seq_tables.h"

namespace qvtest {

namespace {

// Cells added around the map on each side, so column 0 begins at pixel 320 and positions a little
// outside the map still have a cell.
const int kMargin = 10;

bool IsBlockChar(char c) {
  return c == '#' || c == '^' || (c >= '0' && c <= '7');
}

// The smallest power of two above n - 1, as a shift.
int PitchShift(int nCells) {
  int nShift = 0;
  while ((1 << nShift) < nCells) ++nShift;
  return nShift;
}

// For 20 blocks across there are 40 cells and an extent of 1280, with the map itself from 320 to
// 960. Across, the pitch is rounded up to a power of two, here 64 with shift 6, so that CellIndex
// can shift instead of multiplying; down, it is just the number of cells.
void SetAxis(cScrollAxis& a, int nAxis, int nBlocks, int nView) {
  a.m_nAxis = nAxis;
  a.m_nView = nView;
  a.m_nMargin = kMargin;
  a.m_nCells = nBlocks + 2 * kMargin;
  a.m_nExtent = a.m_nCells * 32;
  a.m_nBaseMin = kMargin * 32;
  a.m_nBaseMax = (nBlocks + kMargin) * 32;
  a.m_nMin = a.m_nBaseMin;
  a.m_nMax = a.m_nBaseMax;
  a.m_nPitchShift = nAxis == 0 ? PitchShift(a.m_nCells) : 0;
  a.m_nPitch = nAxis == 0 ? 1 << a.m_nPitchShift : a.m_nCells;
}

// Moves the edges of one axis and leaves the other as it was. Both edges belong to the box, hence
// the - 1: 32 wide from 320 ends at 351.
void BoxFollows(cHitBox& h, double dX, double dY, bool bX) {
  if (bX) {
    h.dLeft = dX + h.nOfsX;
    h.dRight = h.dLeft + h.nWidth - 1;
  } else {
    h.dTop = dY + h.nOfsY;
    h.dBottom = h.dTop + h.nHeight - 1;
  }
}

}  // namespace

void cTestChara::UpdateRectX() {
  BoxFollows(m_HitChara, m_dX, m_dY, true);
  BoxFollows(m_HitShot, m_dX, m_dY, true);
}

void cTestChara::UpdateRectY() {
  BoxFollows(m_HitChara, m_dX, m_dY, false);
  BoxFollows(m_HitShot, m_dX, m_dY, false);
}

int cTestChara::OnMoveX() {
  FinishX();
  return 0;
}

int cTestChara::OnMoveY() {
  FinishY();
  return 0;
}

// The casts keep the low byte only, so arguments belong in 0 to 255.
cEdChara FakeEntry(int nSide, int nForce, int nMoveKind) {
  cEdChara e;
  e.m_wGraphicNo = 1;
  e.m_byControl = static_cast<uint8_t>(nSide);
  e.m_byForce = static_cast<uint8_t>(nForce);
  e.m_byFly = static_cast<uint8_t>(nMoveKind);
  return e;
}

// The first row sets the width: shorter rows are filled up with '.', longer ones are cut off. An
// empty map gives a stage of margin alone.
cFakeStage::cFakeStage(const std::vector<std::string>& vMap, int nHitLevel, double dGravity)
    : m_nWidth(vMap.empty() ? 0 : static_cast<int>(vMap[0].size())),
      m_nHeight(static_cast<int>(vMap.size())) {
  m_pServices = this;
  MakeCurrent();
  SetAxis(m_ScrollX, 0, m_nWidth, 640);
  SetAxis(m_ScrollY, 1, m_nHeight, 480);
  cEdStage stage;
  stage.m_dGravity = dGravity;
  stage.SetHitLevel(nHitLevel);
  TakeStageValues(stage);
  // Sized by the pitch, not the cell count, as CellIndex steps by the pitch from row to row: a map
  // of 20 by 15 takes 64 * 35 = 2240 entries.
  m_vCell.assign(static_cast<size_t>(m_ScrollX.m_nPitch) * m_ScrollY.m_nCells, '.');
  for (int nRow = 0; nRow < m_nHeight; ++nRow) {
    for (int nColumn = 0; nColumn < m_nWidth; ++nColumn) {
      const char c = nColumn < static_cast<int>(vMap[nRow].size()) ? vMap[nRow][nColumn] : '.';
      if (c == 'P') {
        // The cell under a character stays '.', and with several 'P' the last one read is the
        // hero.
        m_pHero = AddChara(FakeEntry(0, 0), nColumn, nRow);
      } else if (c == 'E') {
        AddChara(FakeEntry(1, 1), nColumn, nRow);
      } else {
        SetCell(nColumn, nRow, c);
      }
    }
  }
}

cFakeStage::~cFakeStage() {
  // The lists go first: a character's destructor looks for its riders there.
  for (std::list<cCharaBase*>& list : m_FactionCharas) list.clear();
  // Cleared here and not left to the members' own end, so the characters' destructors run while
  // the rest of the stage still exists.
  m_Charas.clear();
}

cTestChara* cFakeStage::AddChara(const cEdChara& entry, int nColumn, int nRow) {
  // Another stage may have been made current since this one was built.
  MakeCurrent();
  m_Charas.push_back(std::make_unique<cTestChara>());
  cTestChara* p = m_Charas.back().get();
  // The middle of the cell in stage pixels, margin included: column 2 gives (2 + 10) * 32 + 16 =
  // 400.
  const double dCentreX = (nColumn + kMargin) * 32 + 16;
  const double dCentreY = (nRow + kMargin) * 32 + 16;
  p->Reset(&entry, dCentreX, dCentreY, 0);
  // Serials only count up, so the number of a destroyed character does not turn up again in the
  // log.
  p->Init(m_nNextSerial++, entry.m_byControl, entry.m_byPlayerNo, entry.m_byForce, entry.m_wGraphicNo,
          nullptr, 0, 0, 0, 32, 32, 32, 32, entry.m_bRight, entry.m_byFly, 0);
  p->SetCharaHitBox(1, 32, 32);
  // Copied after SetCharaHitBox, so that the shot box starts with the same size and place.
  p->m_HitShot = p->m_HitChara;
  p->SetCellPos(nColumn, nRow, 0);
  p->UpdateScreenRect();
  // The list holds a bare pointer and the force is its index, so an entry's force must name one of
  // the lists.
  VecAt(m_FactionCharas, p->m_nForce).push_back(p);
  return p;
}

void cFakeStage::Destroy(cCharaBase* pChara) {
  // The bare pointers go before the object they point to; pChara is dead once remove_if has run. A
  // character that this stage does not own is not deleted.
  for (std::list<cCharaBase*>& list : m_FactionCharas) list.remove(pChara);
  if (pChara == m_pHero) m_pHero = nullptr;
  m_Charas.remove_if([&](const std::unique_ptr<cTestChara>& p) { return p.get() == pChara; });
}

std::vector<cTestChara*> cFakeStage::Charas() const {
  std::vector<cTestChara*> v;
  for (const std::unique_ptr<cTestChara>& p : m_Charas) v.push_back(p.get());
  return v;
}

int cFakeStage::CellIndex(int nColumn, int nRow) const {
  // With a shift of 6, column 2 in row 1 is 12 + (11 << 6) = 716. Columns and rows from -10 on
  // reach into the margin.
  return (nColumn + kMargin) + ((nRow + kMargin) << m_ScrollX.m_nPitchShift);
}

cEdBlock* cFakeStage::BlockAt(int nColumn, int nRow) {
  return CellBlock(CellIndex(nColumn, nRow));
}

void cFakeStage::SetCell(int nColumn, int nRow, char c) {
  // at() throws for an index outside the whole grid, but a column beyond the margin can still land
  // in a neighbouring row.
  m_vCell.at(static_cast<size_t>(CellIndex(nColumn, nRow))) = c;
  // Cells with the same letter share one block, so a test that changes the block from BlockAt
  // changes all of them.
  if (IsBlockChar(c)) m_Blocks[c].m_wGraphicNo = 1;
}

cEdBlock* cFakeStage::CellBlock(int nCell) {
  const char c = m_vCell.at(static_cast<size_t>(nCell));
  return IsBlockChar(c) ? &m_Blocks[c] : nullptr;
}

// The block is known by its address, and its letter decides: '#' gives 1 and '^' gives 2. A digit
// gives 0 for the group of that number and 1 for others, so '3' answers 0 to group 3 and 1 to
// group 2. A block that is not from this stage gives 0.
int cFakeStage::BlockHitKind(cEdBlock& block, int nGroup) {
  for (const auto& [c, b] : m_Blocks) {
    if (&b != &block) continue;
    if (c == '#') return 1;
    if (c == '^') return 2;
    return nGroup == c - '0' ? 0 : 1;
  }
  return 0;
}

int cFakeStage::IsBlocked(cCharaBase&) {
  return m_nBlockedResult;
}

int cFakeStage::TakeItem(cItem& item, cCharaBase& taker) {
  Record("TakeItem %d %d", taker.m_nSerial, item.m_Item.m_wGraphicNo);
  return m_nTakeItemResult;
}

void cFakeStage::AddHitEffect(int nEffect, const cHitBox&, const cHitBox&, int nScale) {
  Record("AddHitEffect %d %d", nEffect, nScale);
}

int cFakeStage::CheckFlowCond(cFlowRun& run, cCharaBase& chara) {
  if (!m_fnFlowCond) return ::CheckFlowCond(StageCondContext(*this), run, chara);
  const cEdFlow& flow = *run.m_pFlow;
  // With a hook in place these cases are settled first: a flow with no conditions, or a once-only
  // flow already met, passes without asking the hook.
  if (flow.m_vCond.empty() || (flow.m_bCondOnce && run.m_bCondMet)) return 1;
  if (!m_fnFlowCond(run, chara)) return 0;
  // Remembered, so that a flow with m_bCondOnce passes from now on.
  run.m_bCondMet = 1;
  return 1;
}

int cFakeStage::EvalCondList(const std::vector<cCond>& vCond, int nMode, cCharaBase* pSubject) {
  return ::EvalCondList(StageCondContext(*this), vCond, nMode, pSubject);
}

int32_t cFakeStage::CurrentDirectionCond(int nPlayer) {
  return VecAt(m_vInputDir, nPlayer);
}

cAnimeSeq::SequenceList& cFakeStage::AnimeSeqList() {
  // Built at the first request and then kept, so tests that never ask for sequences do not pay for
  // them.
  if (!m_bAnimeSeqBuilt) BuildAnimeSeqList(m_AnimeSeq);
  m_bAnimeSeqBuilt = true;
  return m_AnimeSeq;
}

int cFakeStage::CheckCondOnce(const std::vector<cCond>& vCond, int nMode, int bOnce, uint8_t& byFired) {
  return ::CheckCondOnce(StageCondContext(*this), vCond, nMode, bOnce, byFired);
}

void cFakeStage::SummonChara(double x, double y, int nDir, int nGroup, cCharaBase* pParent, const cEdShot&,
                             const cEdChara&, cShot*) {
  // A missing parent is logged as -1.
  Record("SummonChara %g %g %d %d %d", x, y, nDir, nGroup, pParent ? pParent->m_nSerial : -1);
}

void cFakeStage::SummonItem(double x, double y, cCharaBase* pParent, const cEdShot&, const cEdItem&) {
  Record("SummonItem %g %g %d", x, y, pParent ? pParent->m_nSerial : -1);
}

int cFakeStage::SummonBlock(double x, double y, cCharaBase* pParent, const cEdShot&, const cEdBlock&) {
  Record("SummonBlock %g %g %d", x, y, pParent ? pParent->m_nSerial : -1);
  return m_nSummonBlockResult;
}

void cFakeStage::PlaySE(int nSound) {
  Record("PlaySE %d", nSound);
}

void cFakeStage::PlayDbSE(int nEntry) {
  Record("PlayDbSE %d", nEntry);
}

void cFakeStage::BgmCommand(int nEntry, int bLoop) {
  Record("BgmCommand %d %d", nEntry, bLoop);
}

void cFakeStage::SetScreenColor(const std::vector<int32_t>& vParam) {
  // Put together by hand, as the number of values varies and Record needs a fixed format.
  std::string strLine = "SetScreenColor";
  for (int32_t n : vParam) strLine += " " + std::to_string(n);
  m_vCall.push_back(strLine);
}

void cFakeStage::StartScrEffect(int nEffect, int nRunType, int bLoop) {
  Record("StartScrEffect %d %d %d", nEffect, nRunType, bLoop);
}

void cFakeStage::SetBackShown(int nLayer, int nAction) {
  Record("SetBackShown %d %d", nLayer, nAction);
}

int cFakeStage::PauseFrameLoop() {
  // Logged before the hook runs, which may change m_WaitReq.
  Record("PauseFrameLoop %d %d %d %d", m_WaitReq.nKind, m_WaitReq.nDelay, m_WaitReq.bKey, m_WaitReq.nTime);
  if (m_fnPause) m_fnPause();
  return m_nPauseResult;
}

void cFakeStage::Record(const char* pFormat, ...) {
  char buf[256];
  va_list args;
  va_start(args, pFormat);
  // Lines are cut at 255 characters, with the terminator as the last byte. The arguments must
  // match the format, as with printf.
  std::vsnprintf(buf, sizeof buf, pFormat, args);
  va_end(args);
  m_vCall.push_back(buf);
}

// An empty result means that each link is held at one end and listed exactly once at the other.
// vShots must name the shots alive now: they are dereferenced, and a shot referrer not among them
// counts as gone.
std::vector<std::string> cFakeStage::LinkFaults(const std::vector<const cShotLink*>& vShots) const {
  std::vector<std::string> vFault;
  std::set<const cCharaBase*> live;
  // Links are looked up in this set before they are followed, so a dangling pointer is reported
  // and not read.
  for (const std::unique_ptr<cTestChara>& p : m_Charas) live.insert(p.get());
  const std::set<const cShotLink*> liveShots(vShots.begin(), vShots.end());
  auto fault = [&](const cCharaBase& c, const std::string& what) {
    vFault.push_back("chara " + std::to_string(c.m_nSerial) + ": " + what);
  };
  auto countRef = [](const cCharaBase& holder, const cCharaBase* pChara, int32_t nSlot) {
    return std::count_if(holder.m_vReferrer.begin(), holder.m_vReferrer.end(), [&](const cCharaRef& r) {
      // The const_cast only builds a pair to compare with; nothing is changed through it.
      return PairEquals(r, cCharaRef{const_cast<cCharaBase*>(pChara), nSlot});
    });
  };
  // The set is ordered by address, so the order of the faults can differ between runs.
  for (const cCharaBase* pC : live) {
    const cCharaBase& c = *pC;
    if (c.m_vTarget.size() != static_cast<size_t>(cCharaBase::kTargets)) fault(c, "not 4 targets");
    for (int32_t s = 0; s < static_cast<int32_t>(c.m_vTarget.size()); ++s) {
      const cCharaBase* pT = c.m_vTarget[s];
      // An empty target slot is no link and needs no entry at the other end.
      if (!pT) continue;
      if (!live.count(pT)) {
        fault(c, "target " + std::to_string(s) + " is gone");
      } else if (countRef(*pT, pC, s) != 1) {
        fault(c, "target " + std::to_string(s) + " does not list it once");
      }
    }
    if (c.m_pParent) {
      if (!live.count(c.m_pParent)) {
        fault(c, "parent is gone");
      } else if (countRef(*c.m_pParent, pC, kParentSlot) != 1) {
        fault(c, "parent does not list it once");
      }
    }
    for (const cCharaRef& r : c.m_vReferrer) {
      if (!live.count(r.pChara)) {
        fault(c, "referrer is gone");
        continue;
      }
      // The slot says which pointer must lead back here: the parent for kParentSlot, a target for
      // 0 up to kTargets - 1. Other slots count as not held, which also keeps the index in range.
      const bool bHolds = r.nSlot == kParentSlot ? r.pChara->m_pParent == pC
                          : r.nSlot >= 0 && r.nSlot < cCharaBase::kTargets
                              ? r.pChara->m_vTarget[r.nSlot] == pC
                              : false;
      if (!bHolds) fault(c, "referrer " + std::to_string(r.pChara->m_nSerial) + " does not hold it");
      // Both copies of a doubled entry come by here, so it is reported twice.
      if (countRef(c, r.pChara, r.nSlot) != 1) fault(c, "referrer listed twice");
    }
    for (const cShotRef& r : c.m_vShotReferrer) {
      if (!liveShots.count(r.pShot)) {
        fault(c, "shot referrer is gone");
        continue;
      }
      const cCharaBase* pHeld = r.nKind == kShotOwner ? r.pShot->Owner() : r.pShot->Target();
      if (pHeld != pC) fault(c, "shot referrer does not hold it");
    }
  }
  // The same check from the shots' side finds links that a character fails to list, which the loop
  // over its referrers cannot see.
  for (const cShotLink* pS : vShots) {
    for (int32_t nKind : {kShotTarget, kShotOwner}) {
      const cCharaBase* pC = nKind == kShotOwner ? pS->Owner() : pS->Target();
      if (!pC) continue;
      if (!live.count(pC)) {
        vFault.push_back("shot holds a character that is gone");
        continue;
      }
      const auto n = std::count_if(pC->m_vShotReferrer.begin(), pC->m_vShotReferrer.end(),
                                   [&](const cShotRef& r) { return r.pShot == pS && r.nKind == nKind; });
      if (n != 1) fault(*pC, "does not list a shot once");
    }
  }
  return vFault;
}

}  // namespace qvtest
