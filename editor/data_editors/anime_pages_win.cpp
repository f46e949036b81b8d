/*
 * Runs the anime set page and the free animation page of the database window, with the moving
 * sample both show. The shared helpers at the top work on a SampleCtrls gathered anew for each
 * use. After a command a page loads the animation under edit into g_PreviewSeq, and drawing adds
 * that sequence's cell to the start cell in the controls. Pattern editing hands an animation of
 * m_Cur to the modal pattern dialog through g_pEditAnime. The set page also answers the sheet's
 * apply notification and does the work at the window's end.
 */
#include "editor/data_editors/anime_pages_win.h"

#include <commctrl.h>
#include <prsht.h>

#include <string>

#include "base/mb_text.h"
#include "data_model/database.h"
#include "data_model/ed_chara.h"
#include "data_model/globals.h"
#include "data_model/palette_labels.h"
#include "editor/data_editors/anime_pattern_dlg_win.h"
#include "editor/data_editors/chara_page_win.h"
#include "editor/data_editors/chip_pick_dlg_win.h"
#include "editor/data_editors/database_dlg_win.h"
#include "editor/data_editors/graphic_numbers.h"
#include "editor/data_editors/live_ctrl_win.h"
#include "editor/shell/data_graphic_win.h"
#include "editor/shell/stage_edit_host.h"
#include "framework/sound/sound_preview.h"

// Points into a page's m_Cur only while the pattern dialog runs. It must be set before the dialog
// is built, as the constructor takes it over, and is null again afterwards.
cAnime* g_pEditAnime = nullptr;
// Shared by both pages, so it plays the animation of whichever page loaded it last.
cAnimeSeq g_PreviewSeq;

void DrawAnimeSample(cMemDC& dc, int nSheetKind, int nNo, int64_t nCell) {
  cEdChara chara;
  chara.m_bRight = 0;
  chara.m_byMarkShow = 0;
  chara.m_byFly = chara.m_byInvincible = chara.m_bBlock = 0;
  chara.m_wAnimeSet = 0;  // a set is needed to draw; no state adds its shifts
  // The sum of start cell, offset and sequence cell is 64 bits wide; a larger one is held at
  // INT32_MAX, where a plain cast could turn it negative.
  const int nDrawn = nCell > INT32_MAX ? INT32_MAX : static_cast<int>(nCell);
  DrawDataGraphic(dc, 0, 0, 1, nSheetKind, nNo, nDrawn, &chara, 0, 0, 0);
}

namespace {

const int kNameChars = 12;
const uint32_t kShiftMax = 999;
const uint16_t kChipNoMax = 119;
enum : int { kSheetChara = 1, kSheetOwnBmp = 4 };
const uint16_t kCharaCellMax = 19;
const uint16_t kOwnBmpCellMax = 239;

void NameRow(std::string& out, int, const cAnimeSet& rec) {
  out = rec.m_strName;
}
void AnimeNameRow(std::string& out, int, const cAnime& rec) {
  out = rec.m_strName;
}
// A slot named "Walk" with three frames reads "Walk ×3".
void SlotRow(std::string& out, int, const cAnime& rec) {
  out = rec.m_strName + " ×" + std::to_string(rec.m_vFrame.size());
}

// The sample controls both pages have, on a page's control sets.
struct SampleCtrls {
  cCtrlCombo<uint8_t>* pKind;
  cCtrlEditVal<uint16_t>* pNo;
  cCtrlEditVal<uint16_t>* pCell;
  cCtrl* pPick;
  cCtrlCanvas* pCanvas;
  // The pick button and the canvas are not required here: SampleRanges and DrawSampleOf test those
  // for null themselves.
  bool Live() const { return pKind != nullptr && pNo != nullptr && pCell != nullptr; }
};

SampleCtrls FindSample(cCtrlSet<cCtrlCombo<uint8_t>>& vCombo, cCtrlSet<cCtrlEditVal<uint16_t>>& vEdit,
                       cCtrlSet<cCtrlCanvas>& vCanvas, const std::vector<cCtrl*>& vCtrl) {
  return SampleCtrls{Live(vCombo, kIdAnimeSampleKind), Live(vEdit, kIdAnimeSampleNo),
                     Live(vEdit, kIdAnimeSampleCell), FindListedCtrl(vCtrl, kIdAnimePick),
                     Live(vCanvas, kIdAnimeSample)};
}

// Call it after the page has described its own buttons: the pick button is appended to them, while
// the combo, edit and canvas sets are given a fixed size. The limits set here are only the first
// ones; SampleRanges replaces them by the sheet.
void DescribeSample(cCtrlSet<cCtrlCombo<uint8_t>>& vCombo, cCtrlSet<cCtrlEditVal<uint16_t>>& vEdit,
                    cCtrlSet<cCtrlCheck>& vButton, cCtrlSet<cCtrlCanvas>& vCanvas, uint8_t* pKind,
                    uint16_t* pNo, uint16_t* pCell) {
  vCombo.Resize(1);
  SetCtrlDesc<uint8_t>(vCombo.Desc(0), kIdAnimeSampleKind, pKind, g_strGraphicKind, 0);
  vEdit.Resize(2);
  SetCtrlDesc<uint16_t>(vEdit.Desc(0), kIdAnimeSampleNo, pNo, 1, kChipNoMax, 1037, 1);
  SetCtrlDesc<uint16_t>(vEdit.Desc(1), kIdAnimeSampleCell, pCell, 0, kCharaCellMax, 1039, 1);
  vButton.Resize(vButton.Size() + 1);
  SetCtrlDesc(vButton.Desc(vButton.Size() - 1), kIdAnimePick);
  vCanvas.Resize(1);
  SetCtrlDesc(vCanvas.Desc(0), kIdAnimeSample, 32, 32, -1, -1);
}

// The ranges of the sample's number and start cell by the sheet shown;
// the edits bring their values into them.
void SampleRanges(const SampleCtrls& s) {
  if (!s.Live()) return;
  const int nSheet = s.pKind->GetSel();
  uint16_t wNoMax = kChipNoMax;
  uint16_t wCellMax = 0;
  if (nSheet == kSheetChara) wCellMax = kCharaCellMax;
  if (nSheet == kSheetOwnBmp) {
    wCellMax = kOwnBmpCellMax;
    wNoMax = static_cast<uint16_t>(CharaExcNoMax(g_Database.m_vBmp_CharaExc.size()));
  }
  // Sheet 1 allows cells 0 to 19 and sheet 4 cells 0 to 239. For another sheet the maximum stays
  // 0: the edit is disabled and its range is left alone.
  s.pCell->Enable(wCellMax != 0);
  if (wCellMax != 0) {
    s.pCell->SetRange(0, wCellMax);
    s.pCell->OnChange();
  }
  s.pNo->SetRange(1, wNoMax);
  s.pNo->OnChange();
  // The picker offers no choice for sheet 4, whose numbers are bounded by the database's list
  // instead of kChipNoMax.
  if (s.pPick != nullptr) s.pPick->Enable(nSheet != kSheetOwnBmp);
}

// 1 when an edit shows another value than the entry holds.
int SampleStale(const SampleCtrls& s, const cAnime& entry) {
  if (!s.Live()) return 0;
  // Only the two numbers are compared; the sheet kind does not count.
  return s.pNo->ParseText() != entry.m_wSampleNo || s.pCell->ParseText() != entry.m_wSampleCell ? 1 : 0;
}

// Compares the parsed numbers first, so an edit that already shows the entry's value is not
// written again.
void SampleFromEntry(const SampleCtrls& s, const cAnime& entry) {
  if (!s.Live()) return;
  if (s.pNo->ParseText() != entry.m_wSampleNo) s.pNo->SetValueText(entry.m_wSampleNo);
  if (s.pCell->ParseText() != entry.m_wSampleCell) s.pCell->SetValueText(entry.m_wSampleCell);
}

// The chosen chip goes into the number edit, not straight into the record; when the picker reports
// no choice the edit keeps its number.
void PickSample(const SampleCtrls& s, cWnd* pPage) {
  if (!s.Live()) return;
  uint16_t wChip = 0;
  if (OpenChipPickerForKind(wChip, s.pKind->GetSel(), pPage, s.pPick)) s.pNo->SetValueText(wChip);
}

// The sample as the controls show it, nShift cells on, the sequence's
// cell added (one step further with nStep).
void DrawSampleOf(const SampleCtrls& s, int64_t nShift, int nStep) {
  if (!s.Live() || s.pCanvas == nullptr) return;
  cCtrlCanvas& canvas = *s.pCanvas;
  canvas.m_BackDC.Fill(RGB(0, 0, 0));
  // With start cell 4, an offset of 100 and a sequence cell of 2 this draws cell 106. Without a
  // sequence the sample stands still on cell 104.
  int64_t nCell = int64_t{s.pCell->ParseText()} + nShift;
  if (g_PreviewSeq.HasSequences()) nCell += nStep ? g_PreviewSeq.Step() : g_PreviewSeq.GetFrame();
  DrawAnimeSample(canvas.m_BackDC, s.pKind->GetSel(), s.pNo->ParseText(), nCell);
  canvas.Flip();
}

// Null loads an empty list, so the animation loaded before does not go on playing.
void LoadPreview(const cAnime* pAnime) {
  cAnimeSeq::SequenceList v;
  if (pAnime != nullptr) v.push_back(AnimePreviewSequence(*pAnime));
  g_PreviewSeq.Load(v);
}

}  // namespace

// --- anime set page ---

cAnimeSetPage::cAnimeSetPage(WORD wTemplateId, cWnd* pParent, cWndList* pWndList)
    : cDbRecordPage<cAnimeSet>(wTemplateId, pParent, pWndList, kIdAnimeSetList, g_Database.m_vAnimeSet, 0,
                               999, &NameRow) {
  SetCtrlDesc(Add(m_vText), kIdDbName, &m_Cur.m_strName, kNameChars + 1, 0, 1, 1);
  SetCtrlDesc<uint32_t>(Add(m_vEditU32), kIdAnimeFlyShift, &m_Cur.m_nFlyShift, 0, kShiftMax, 1202, 1);
  SetCtrlDesc<uint32_t>(Add(m_vEditU32), kIdAnimeInvincibleShift, &m_Cur.m_nInvincibleShift, 0, kShiftMax,
                        1200, 1);
  SetCtrlDesc<uint32_t>(Add(m_vEditU32), kIdAnimeBlockShift, &m_Cur.m_nBlockShift, 0, kShiftMax, 1264, 1);
  SetCtrlDesc(Add(m_vButton), kIdAnimeEdit);
  DescribeSample(m_vCombo8, m_vEditU16, m_vButton, m_vCanvas, &m_bySampleKind, &m_wSampleNo, &m_wSampleCell);
  // While the base class is being built a virtual call cannot reach this class's override, so the
  // padding, the sample settings and m_vSlots are prepared here, before the list is bound to them.
  OnCurrentLoaded();
  m_vAnimeList.Resize(1);
  SetCtrlDesc<cAnime>(m_vAnimeList.Desc(0), kIdAnimeList, nullptr, &m_vSlots, nullptr, 0, &SlotRow, 0, 1,
                      kAnimeSlotCount, 0, 0, 0);
}

void cAnimeSetPage::CreatePageCtrls() {
  CreateCtrls(this, m_vAnimeList);
}

// Null until the list control exists, since there is no element to point to before.
cListRows* cAnimeSetPage::SecondRows() {
  return m_vAnimeList.m_bCreated ? &m_vAnimeList.At(0) : nullptr;
}

int cAnimeSetPage::SecondRightClick(POINT) {
  return 0;  // the animation list has no commands
}

// Brings the page's own copies in line with m_Cur. It has to run whenever m_Cur gets another
// record or its animations change, or the list and the sample controls would show the old ones.
void cAnimeSetPage::OnCurrentLoaded() {
  // Padded to the four slots, named as a new set names them.
  if (m_Cur.m_vAnime.size() < kAnimeSlotCount) {
    // A set read with two animations gets the new set's animations 2 and 3, so each added one has
    // the name that belongs to its slot.
    const cAnimeSet fresh;
    for (size_t i = m_Cur.m_vAnime.size(); i < kAnimeSlotCount; ++i)
      m_Cur.m_vAnime.push_back(fresh.m_vAnime[i]);
  }
  // The padding above makes this access valid for a set without animations; OnCurrentStored relies
  // on it too.
  const cAnime& first = m_Cur.m_vAnime[0];
  m_bySampleKind = first.m_bySampleKind;
  m_wSampleNo = first.m_wSampleNo;
  m_wSampleCell = first.m_wSampleCell;
  m_vSlots.assign(m_Cur.m_vAnime.begin(), m_Cur.m_vAnime.begin() + kAnimeSlotCount);
  if (m_vAnimeList.m_bCreated) m_vAnimeList.At(0).GetItemText();
}

// The way back from OnCurrentLoaded: only the first animation receives the set's sample settings,
// the others keep theirs.
void cAnimeSetPage::OnCurrentStored() {
  cAnime& first = m_Cur.m_vAnime[0];
  first.m_bySampleKind = m_bySampleKind;
  first.m_wSampleNo = m_wSampleNo;
  first.m_wSampleCell = m_wSampleCell;
}

void cAnimeSetPage::OnPageInit() {
  OnRefreshRules();
  OnAfterCommand();
}

int cAnimeSetPage::SelectedSlot() {
  return m_vAnimeList.m_bCreated ? m_vAnimeList.At(0).GetCurPos() : -1;
}

// Reads the edit itself, so a number just typed already counts; the record's value serves only
// when the control is not there.
int cAnimeSetPage::ShownFlyShift() {
  cCtrlEditVal<uint32_t>* p = Live(m_vEditU32, kIdAnimeFlyShift);
  return p != nullptr ? static_cast<int>(p->ParseText()) : static_cast<int>(m_Cur.m_nFlyShift);
}

int cAnimeSetPage::OnPageCommand(WORD wId, WORD wCode, LPARAM) {
  switch (wId) {
    case kIdAnimeList:
      if (wCode == LBN_SELCHANGE) m_vAnimeList.At(0).OnSelChange();
      if (wCode == LBN_DBLCLK) EditPattern();
      return 1;
    case kIdAnimeEdit:
      EditPattern();
      return 1;
    case kIdAnimePick:
      PickSample(FindSample(m_vCombo8, m_vEditU16, m_vCanvas, m_vCtrl), this);
      return 1;
    default:
      return 0;
  }
}

void cAnimeSetPage::EditPattern() {
  const int nSlot = SelectedSlot();
  // Covers both no selection (-1) and a row beyond the set's animations.
  if (nSlot < 0 || static_cast<size_t>(nSlot) >= m_Cur.m_vAnime.size()) return;
  cAnime& anime = m_Cur.m_vAnime[static_cast<size_t>(nSlot)];
  // The set's sample settings go with the pattern into the dialog.
  anime.m_bySampleKind = m_bySampleKind;
  anime.m_wSampleNo = m_wSampleNo;
  anime.m_wSampleCell = m_wSampleCell;
  // The pointer stays valid as long as m_vAnime is not resized, so nothing may reload m_Cur while
  // the dialog is open.
  g_pEditAnime = &anime;
  // Only the two flying slots are previewed with the flying offset; the others start at the plain
  // sample cell.
  const int nShift = nSlot == kAnimeFly || nSlot == kAnimeFlyMove ? ShownFlyShift() : 0;
  cAnimePatternDlg dlg(this, m_pWndList, &m_vAnimeList.At(0), 1, nShift);
  const INT_PTR nResult = dlg.DoModal(0);
  g_pEditAnime = nullptr;
  // Only a result of 1 is stored. The dialog edits a copy of the frames, so a cancelled change
  // does not reach the animation.
  if (nResult != 1) return;
  StoreCurrent();
  // Rebuilds m_vSlots, which would otherwise still show the old frame count.
  OnCurrentLoaded();
}

void cAnimeSetPage::OnRefreshRules() {
  const SampleCtrls s = FindSample(m_vCombo8, m_vEditU16, m_vCanvas, m_vCtrl);
  SampleRanges(s);
  // The stored entry, unlike m_Cur, is not padded and may hold no animation. The mark is added
  // with |= so that it lasts until OnIdle deals with it.
  if (const cAnimeSet* p = SelectedEntry(); p != nullptr && !p->m_vAnime.empty())
    m_bStale |= SampleStale(s, p->m_vAnime[0]);
}

void cAnimeSetPage::OnAfterCommand() {
  if (!m_bInit) return;
  const int nSlot = SelectedSlot();
  LoadPreview(nSlot >= 0 && static_cast<size_t>(nSlot) < m_Cur.m_vAnime.size() ? &m_Cur.m_vAnime[nSlot]
                                                                               : nullptr);
}

void cAnimeSetPage::OnIdle() {
  const cAnimeSet* p = SelectedEntry();
  if (!m_bInit || p == nullptr || !m_bStale || p->m_vAnime.empty()) return;
  // Cleared before the edits are written, so a mark set by that writing is not lost.
  m_bStale = 0;
  SampleFromEntry(FindSample(m_vCombo8, m_vEditU16, m_vCanvas, m_vCtrl), p->m_vAnime[0]);
}

int cAnimeSetPage::OnPageMessage(UINT uMsg, WPARAM, LPARAM lParam) {
  int bOwn = 0;
  if (uMsg == WM_NOTIFY && lParam != 0 &&
      reinterpret_cast<const NMHDR*>(lParam)->code == static_cast<UINT>(PSN_APPLY)) {
    // A failed save keeps the window open; a later OK saves again.
    cDatabaseDlg* pDlg = static_cast<cDatabaseDlg*>(m_pSheet);
    // Without a sheet nothing can be saved, which counts as a failed save.
    const int bSaved = pDlg != nullptr ? pDlg->ApplyAll() : 0;
    // A dialog procedure hands its answer to the property sheet through DWLP_MSGRESULT; the
    // returned 1 says that it has been set.
    SetWindowLongPtrA(m_hWnd, DWLP_MSGRESULT, bSaved ? PSNRET_NOERROR : PSNRET_INVALID_NOCHANGEPAGE);
    bOwn = 1;
  }
  // Returns before the drawing below, as the page is being taken down.
  if (uMsg == WM_DESTROY) {
    SoundPreview().StopMusic();
    StageEditHost().OnDatabaseChanged();
    return 0;
  }
  // Redraws without stepping, so a burst of messages does not speed up the animation.
  DrawSample(0);
  return bOwn;
}

void cAnimeSetPage::DrawSample(int nStep) {
  if (!m_bInit) return;
  const int nSlot = SelectedSlot();
  // The same rule as in EditPattern, so page and dialog show a flying slot with the same offset.
  const int64_t nShift = nSlot == kAnimeFly || nSlot == kAnimeFlyMove ? ShownFlyShift() : 0;
  DrawSampleOf(FindSample(m_vCombo8, m_vEditU16, m_vCanvas, m_vCtrl), nShift, nStep);
}

// --- anime page ---

cAnimePage::cAnimePage(WORD wTemplateId, cWnd* pParent, cWndList* pWndList)
    : cDbRecordPage<cAnime>(wTemplateId, pParent, pWndList, kIdAnimeList, g_Database.m_vAnime, 1, 999,
                            &AnimeNameRow) {
  SetCtrlDesc(Add(m_vText), kIdDbName, &m_Cur.m_strName, kNameChars + 1, 0, 1, 1);
  SetCtrlDesc(Add(m_vButton), kIdAnimePatternEdit);
  // The controls are bound to the record itself; a free animation needs no separate copy of the
  // sample settings.
  DescribeSample(m_vCombo8, m_vEditU16, m_vButton, m_vCanvas, &m_Cur.m_bySampleKind, &m_Cur.m_wSampleNo,
                 &m_Cur.m_wSampleCell);
}

void cAnimePage::OnPageInit() {
  OnRefreshRules();
  OnAfterCommand();
}

int cAnimePage::OnPageCommand(WORD wId, WORD, LPARAM) {
  if (wId == kIdAnimePatternEdit) {
    // The click counts as a changed value: the pattern is stored with it.
    if (SelectedEntry() == nullptr) return 1;
    g_pEditAnime = &m_Cur;
    cAnimePatternDlg dlg(this, m_pWndList, FindListedCtrl(m_vCtrl, kIdAnimePatternEdit), 0, 0);
    // The result is not needed: after a cancel m_Cur still has its former frames, and storing them
    // again does no harm.
    dlg.DoModal(kRunDisableList);
    g_pEditAnime = nullptr;
    return 1;
  }
  if (wId == kIdAnimePick) {
    PickSample(FindSample(m_vCombo8, m_vEditU16, m_vCanvas, m_vCtrl), this);
    return 1;
  }
  return 0;
}

void cAnimePage::OnRefreshRules() {
  const SampleCtrls s = FindSample(m_vCombo8, m_vEditU16, m_vCanvas, m_vCtrl);
  SampleRanges(s);
  // Compares with the stored entry, not with m_Cur, to which the controls are bound.
  if (const cAnime* p = SelectedEntry()) m_bStale |= SampleStale(s, *p);
}

void cAnimePage::OnAfterCommand() {
  if (m_bInit) LoadPreview(&m_Cur);
}

void cAnimePage::OnIdle() {
  const cAnime* p = SelectedEntry();
  if (!m_bInit || p == nullptr || !m_bStale) return;
  m_bStale = 0;
  SampleFromEntry(FindSample(m_vCombo8, m_vEditU16, m_vCanvas, m_vCtrl), *p);
}

void cAnimePage::DrawSample(int nStep) {
  // A free animation has no flying offset, hence the 0.
  if (m_bInit) DrawSampleOf(FindSample(m_vCombo8, m_vEditU16, m_vCanvas, m_vCtrl), 0, nStep);
}
