/*
 * Keeps a list box in step with a sequence of records: it builds the row texts, tracks the current
 * row and the selection, and turns keys and command ids into edit commands. Row numbers count from
 * the first shown record, m_nFirst, and a separator row may follow the last one. The members hold
 * the wanted state; OnSelChange reads the list box into them, while GetItemText and RefreshRows
 * write them back. Key presses go out as command ids through KeyDown, and the OnCommand methods
 * look an id up and run its slot. With multiple selection the flag vector must be fitted to the
 * row count before it is indexed.
 */
#include "framework/windows/list_rows.h"

#include <algorithm>

#include "base/report.h"
#include "framework/windows/edit_value.h"

namespace {

// Keys: cut, copy, paste, append, insert, clear, delete; menus: the same
// without append.
const uint16_t kAccel[4][kListSlots] = {
    {40009, 40001, 40007, 40002, 40033, 40008, 40032},
    {40019, 40012, 40017, 40013, 40034, 40018, 40035},
    {40029, 40022, 40027, 40023, 40036, 40028, 40037},
    {40098, 40091, 40096, 40092, 40101, 40097, 40102},
};
const uint16_t kMenu[4][kListSlots] = {
    {40038, 40039, 40040, 0, 40042, 40041, 40043},
    {40103, 40104, 40105, 0, 40106, 40113, 40107},
    {40108, 40109, 40110, 0, 40111, 40114, 40112},
    {40115, 40116, 40117, 0, 40119, 40118, 40120},
};
// Which slots a type keeps.
const bool kTypeSlots[2][kListSlots] = {
    {true, true, true, true, false, true, false},
    {true, true, true, false, true, false, true},
};
// The keys of the slots, and whether they need Ctrl.
const int kSlotKey[kListSlots] = {'X', 'C', 'V', 'I', 'I', kListKeyDelete, kListKeyDelete};
// Append and insert share a key, and so do clear and delete. kTypeSlots keeps just one of each
// pair, so with ids filled by type one press means one command.
const bool kSlotCtrl[kListSlots] = {true, true, true, true, true, false, false};

// nSet counts from 1. A type or set out of range returns 0 and leaves ids untouched. Type 1 with
// set 2 of kAccel gives 40019, 40012, 40017, 0, 40034, 0, 40035, where 0 marks a slot the type
// does not have.
int IdsOf(const uint16_t table[4][kListSlots], int nType, int nSet, uint16_t ids[kListSlots]) {
  if (nType < 0 || nType > 1 || nSet < 1 || nSet > 4) return 0;
  for (int i = 0; i < kListSlots; ++i) ids[i] = kTypeSlots[nType][i] ? table[nSet - 1][i] : 0;
  return 1;
}

}  // namespace

int ListAccelIds(int nType, int nSet, uint16_t ids[kListSlots]) {
  return IdsOf(kAccel, nType, nSet, ids);
}

int ListMenuIds(int nType, int nSet, uint16_t ids[kListSlots]) {
  return IdsOf(kMenu, nType, nSet, ids);
}

// Starts with the whole first set, not narrowed by type; SetAccelIds and SetMenuIds do that.
cListRows::cListRows() : m_strSeparator(64, '-') {
  std::copy(kAccel[0], kAccel[0] + kListSlots, m_wAccel);
  std::copy(kMenu[0], kMenu[0] + kListSlots, m_wMenu);
}

// With Length() 10, m_nFirst 1 and a trailing row this is 10: nine records in rows 0 to 8 and the
// separator in row 9. It can be negative when there are fewer records than m_nFirst, so SetCurPos
// limits it to 0.
int cListRows::Rows() const {
  return Length() - m_nFirst + m_bTrailing;
}

int cListRows::IsTrailingRow(int nRow) const {
  return m_bTrailing && nRow == Length() - m_nFirst ? 1 : 0;
}

// With multiple selection the caret row counts only if its flag in m_vSel is set, so the flags
// must be up to date.
int cListRows::GetCurRow() {
  if (LbCount() < 1) return -1;
  if (!m_bMulti) return LbGetCurSel();
  const int nCaret = LbGetCaret();
  if (nCaret >= 0 && nCaret < static_cast<int>(m_vSel.size()) && m_vSel[static_cast<size_t>(nCaret)])
    return nCaret;
  return -1;
}

// Turns the row into a record index: with m_nFirst 1, row 3 is record 4. The separator row has no
// record and gives -1.
int cListRows::GetCurPos() {
  const int nRow = GetCurRow();
  if (nRow == -1 || IsTrailingRow(nRow)) return -1;
  return nRow + m_nFirst;
}

// Adds the row to a multiple selection without clearing the others; SelectOnly and SelectNext
// clear them first.
void cListRows::SetCurPos(int nRow, int bCopy) {
  m_nCur = nRow;
  if (m_nCur == -1 && !m_bAllowNone) m_nCur = 0;
  // The unsigned comparison also catches negative rows. In an empty list even row 0 is out of
  // range and becomes -1.
  if (static_cast<unsigned>(m_nCur) >= static_cast<unsigned>(std::max(Rows(), 0))) m_nCur = -1;
  if (bCopy) CopyCurToEdit();
  if (!m_bMulti) {
    LbSetCurSel(m_nCur);
    return;
  }
  // No row: nothing is selected (a selection of row -1 would select every
  // row).
  if (m_nCur >= 0 && m_nCur < static_cast<int>(m_vSel.size())) {
    m_vSel[static_cast<size_t>(m_nCur)] = 1;
    LbSetSel(1, m_nCur);
  } else {
    m_nCur = -1;
  }
  LbSetCaret(m_nCur);
  m_nAnchor = m_nCur;
  LbSetAnchor(m_nAnchor);
}

void cListRows::SelectOnly(int nRow, int bCopy) {
  if (m_bMulti) {
    m_nCur = -1;
    LbSetCaret(-1);
    m_nAnchor = -1;
    LbSetAnchor(-1);
    std::fill(m_vSel.begin(), m_vSel.end(), 0);
    // Row -1 addresses the whole list, so one call takes every selection off.
    LbSetSel(0, -1);
  }
  SetCurPos(nRow, bCopy);
}

// Does not wrap: from row 4 of 5 the next is 5, which SetCurPos turns into -1, or no row. From no
// row it goes to row 0.
void cListRows::SelectNext(int bCopy) {
  const int nNext = m_nCur + 1;
  if (m_bMulti) {
    std::fill(m_vSel.begin(), m_vSel.end(), 0);
    LbSetSel(0, -1);
  }
  SetCurPos(nNext, bCopy);
}

int cListRows::GetSelCount() const {
  return static_cast<int>(std::count_if(m_vSel.begin(), m_vSel.end(), [](int32_t f) { return f != 0; }));
}

bool cListRows::AnySelected() const {
  return GetSelCount() > 0;
}

// Rows added at the end start unselected, and flags past nRows are lost. Both vectors change
// together, so RefreshRows can compare their sizes.
void cListRows::FitFlags(int nRows) {
  const size_t n = static_cast<size_t>(std::max(nRows, 0));
  m_vSel.resize(n, 0);
  m_vPrevSel.resize(n, 0);
}

bool cListRows::FlagsShown() {
  if (LbCount() != static_cast<int>(m_vSel.size())) return false;
  if (LbGetCaret() != m_nCur || LbGetAnchor() != m_nAnchor) return false;
  m_vShownSel.resize(m_vSel.size());
  LbGetSelFlags(m_vShownSel);
  return m_vShownSel == m_vSel;
}

void cListRows::ShowFlags() {
  // A list box that shows them already is left alone: each row whose
  // selection is set again is repainted, at a round trip to the window
  // system for every command of the page.
  if (FlagsShown()) return;
  // Every row off at once, then the selected ones: a long list costs no
  // message per unselected row.
  LbSetSel(0, -1);
  for (size_t i = 0; i < m_vSel.size(); ++i) {
    if (m_vSel[i]) LbSetSel(1, static_cast<int>(i));
  }
  LbSetCaret(m_nCur);
  LbSetAnchor(m_nAnchor);
}

// Takes the list box's state over into the members. Returns 1 when a record is current and 0 for
// no row, the separator or a row without a record.
int cListRows::OnSelChange() {
  m_nTop = LbGetTop();
  if (!m_bMulti) {
    m_nCur = GetCurRow();
  } else {
    const int n = LbCount();
    FitFlags(n);
    LbGetSelFlags(m_vSel);
    m_nCur = LbGetCaret();
    m_nAnchor = LbGetAnchor();
    if (HasEdit()) {
      const bool bCurSelected = m_nCur >= 0 && m_nCur < n && m_vSel[static_cast<size_t>(m_nCur)];
      // The caret may stand on a row just deselected. The first selected row then becomes current,
      // so that the edit fields show a selected record: with row 2 still selected and the caret on
      // row 5, row 2 is taken. With nothing selected the caret row stays.
      if (!bCurSelected) {
        auto it = std::find_if(m_vSel.begin(), m_vSel.end(), [](int32_t f) { return f != 0; });
        if (it != m_vSel.end()) {
          m_nCur = static_cast<int>(it - m_vSel.begin());
          LbSetCaret(m_nCur);
          m_nAnchor = m_nCur;
          LbSetAnchor(m_nAnchor);
        }
      }
    }
  }
  if (m_nCur == -1 || IsTrailingRow(m_nCur) || !IsRecordRow(m_nCur)) {
    if (HasEdit()) {
      BlankToEdit();
      GetItemText();
    }
    return 0;
  }
  CopyCurToEdit();
  GetItemText();
  return 1;
}

int cListRows::OnClickRow(int nRow) {
  if (m_nMode != 1 || nRow < 0 || nRow >= LbCount()) return 0;
  if (!m_bMulti) {
    LbSetCurSel(nRow);
  } else {
    LbSetAnchor(nRow);
    LbSetCaret(nRow);
    m_nAnchor = nRow;
    // The flags may be shorter than the list box, so they are fitted before nRow indexes them.
    FitFlags(LbCount());
    if (m_vSel[static_cast<size_t>(nRow)]) {
      // A click into the selection keeps it.
      LbSetSel(1, nRow);
    } else {
      std::fill(m_vSel.begin(), m_vSel.end(), 0);
      m_vSel[static_cast<size_t>(nRow)] = 1;
      LbSetSel(0, -1);
      LbSetSel(1, nRow);
    }
  }
  m_nCur = nRow;
  LbSetFocus();
  CopyCurToEdit();
  NotifySelChange();
  return 1;
}

// Rebuilds all texts in m_vNewText, lets ShowRowTexts bring over the differences, then restores
// the top row and the selection, which changing rows can disturb.
void cListRows::GetItemText() {
  const int nLen = Length();
  int nWidth = 0;
  if (m_bNumbers) {
    std::string strDigits;
    // The length of the highest number's text is the width handed over for each row's number.
    NumberText(strDigits, std::max(nLen - m_nFirst, 0), 0, 1, 0);
    nWidth = static_cast<int>(strDigits.size());
  }
  m_vNewText.resize(static_cast<size_t>(std::max(nLen - m_nFirst, 0) + m_bTrailing));
  std::string strName, strNumber;
  for (int i = m_nFirst; i < nLen; ++i) {
    std::string& strRow = m_vNewText[static_cast<size_t>(i - m_nFirst)];
    strName.clear();
    NameOf(strName, i);
    if (m_bNumbers) {
      NumberText(strNumber, i - m_nFirst + 1, nWidth, 1, 0);
      strRow.assign(strNumber).append(1, ' ').append(strName);
    } else {
      strRow.swap(strName);
    }
  }
  if (m_bTrailing) m_vNewText.back() = m_strSeparator;
  // Drawing stays held until the selection is back, so the steps between are not seen. 0 means
  // that no row changed and nothing was held.
  const int bHeld = ShowRowTexts();
  if (m_bMulti) FitFlags(Rows());
  LbSetTop(m_nTop);
  if (!m_bMulti) {
    LbSetCurSel(m_nCur);
  } else {
    ShowFlags();
  }
  if (bHeld) LbRedrawOn();
}

// Skips the equal rows at the start and at the end and changes only those between. One row
// inserted into ten leaves nOldMid 0 and nNewMid 1, so a single LbInsert does it.
int cListRows::ShowRowTexts() {
  const size_t nOld = m_vRowText.size(), nNew = m_vNewText.size();
  // A different count means that m_vRowText no longer describes the list box, and the rows are
  // then rebuilt.
  const bool bKnown = LbCount() == static_cast<int>(nOld);
  size_t nHead = 0, nTail = 0;
  if (bKnown) {
    while (nHead < nOld && nHead < nNew && m_vRowText[nHead] == m_vNewText[nHead]) ++nHead;
    // The tail stops where the head ended, so no row is counted twice: from two equal rows to one,
    // the head takes 1 and the tail 0.
    while (nTail < nOld - nHead && nTail < nNew - nHead &&
           m_vRowText[nOld - 1 - nTail] == m_vNewText[nNew - 1 - nTail])
      ++nTail;
    if (nHead == nOld && nHead == nNew) return 0;
  }
  const size_t nOldMid = nOld - nHead - nTail, nNewMid = nNew - nHead - nTail;
  const int bHeld = LbHoldRedraw();
  // Replacing a row costs two list box messages, adding one: past half the
  // rows a rebuild is cheaper.
  if (!bKnown || 2 * std::max(nOldMid, nNewMid) > nNew) {
    LbReset();
    for (const std::string& str : m_vNewText) LbInsert(-1, str);
  } else {
    // Surplus rows go from the last, so the list box moves the fewest rows.
    for (size_t i = nOldMid; i > nNewMid; --i) LbDelete(static_cast<int>(nHead + i - 1));
    for (size_t i = 0; i < nNewMid; ++i) {
      const int nRow = static_cast<int>(nHead + i);
      // Within the old middle a row is replaced by deleting and inserting at the same index, which
      // keeps the later rows in place. Past it, rows are only added.
      if (i < nOldMid) {
        if (m_vRowText[nHead + i] == m_vNewText[nHead + i]) continue;
        LbDelete(nRow);
      }
      LbInsert(nRow, m_vNewText[nHead + i]);
    }
  }
  // From here m_vRowText matches the list box again; the old texts stay in m_vNewText to be
  // overwritten next time.
  m_vRowText.swap(m_vNewText);
  return bHeld;
}

// Settles on a valid selection after the rows have changed, shows it and remembers it for the next
// call. Unless m_bAllowNone is set, a lost selection falls back to the previous one or to the
// first row.
void cListRows::RefreshRows() {
  if (!m_bMulti) {
    if (!m_bAllowNone && m_nCur == -1) m_nCur = m_nPrevCur != -1 ? m_nPrevCur : 0;
    if (m_nCur >= LbCount()) m_nCur = m_bAllowNone ? -1 : 0;
    LbSetCurSel(m_nCur);
    LbSetTop(m_nTop);
  } else {
    const int n = LbCount();
    if (!m_bAllowNone) {
      if (static_cast<int>(m_vSel.size()) > n) {
        FitFlags(n);
        if (!AnySelected() && n > 0) {
          m_vSel[0] = 1;
          m_nCur = 0;
        }
      }
      if (!AnySelected()) {
        // Keep a selection: the previous one when the rows are the same,
        // else the first row.
        if (m_vSel.size() == m_vPrevSel.size() && m_nPrevCur < n) {
          m_vSel = m_vPrevSel;
          m_nCur = m_nPrevCur;
        }
        // The previous selection can itself be empty, so the first row is the last resort; an
        // empty list gets -1.
        if (!AnySelected()) {
          if (n > 0 && !m_vSel.empty()) {
            m_vSel[0] = 1;
            m_nCur = 0;
          } else {
            m_nCur = -1;
          }
        }
        m_nAnchor = m_nCur;
      }
    }
    // The caret scrolls the list: the top row comes last.
    ShowFlags();
    LbSetTop(m_nTop);
    m_vPrevSel = m_vSel;
  }
  m_nPrevCur = m_nCur;
  LbRedrawOn();
}

// SlotOf returns a column of the id tables, so their columns must keep the order of the slot
// constants used here.
int cListRows::RunSlot(int nSlot) {
  switch (nSlot) {
    case kListCut:
      return CutRows();
    case kListCopy:
      return CopyRows();
    case kListPaste:
      return PasteRows();
    case kListAppend:
      return AppendRow();
    case kListInsert:
      return InsertRow();
    case kListClear:
      return ClearRows();
    case kListDelete:
      return DeleteRows(-1, 0);
  }
  return 0;
}

namespace {

int SlotOf(const uint16_t ids[kListSlots], uint16_t wId) {
  // 0 marks an unused slot; without this test an id of 0 would match the first of them.
  if (wId == 0) return -1;
  for (int i = 0; i < kListSlots; ++i) {
    if (ids[i] == wId) return i;
  }
  return -1;
}

}  // namespace

int cListRows::OnCommandKey(uint16_t wId) {
  const int nSlot = SlotOf(m_wAccel, wId);
  // Without the focus the command is left alone, so lists sharing the same ids do not all act on
  // it.
  if (nSlot < 0 || !LbHasFocus()) return 0;
  return RunSlot(nSlot) != 0 ? 1 : 0;
}

int cListRows::OnCommandMenu(uint16_t wId) {
  const int nSlot = SlotOf(m_wMenu, wId);
  if (nSlot < 0 || !LbHasFocus()) return 0;
  return RunSlot(nSlot) != 0 ? 1 : 0;
}

void cListRows::KeyDown(int nKey, int bCtrl) {
  // Every control of a modal dialog hears its keys: only the focused list
  // answers, or two lists would run the command twice.
  if (!LbHasFocus()) return;
  for (int i = 0; i < kListSlots; ++i) {
    // Slots that need no Ctrl also answer when it is down.
    if (m_wAccel[i] == 0 || kSlotKey[i] != nKey || (kSlotCtrl[i] && !bCtrl)) continue;
    SendCommand(m_wAccel[i]);
  }
}

int cListRows::SetAccelIds(int nType, int nSet) {
  // A failed lookup leaves the earlier ids in force.
  if (!ListAccelIds(nType, nSet, m_wAccel)) {
    DebugBox("アクセラレータのIDが用意されていません！");
    return 0;
  }
  return 1;
}

int cListRows::SetMenuIds(int nType, int nSet) {
  if (!ListMenuIds(nType, nSet, m_wMenu)) {
    DebugBox("ポップアップメニューのIDが用意されていません！");
    return 0;
  }
  return 1;
}

// Takes the caller's ids as they are, with no choice by type; a 0 switches its slot off.
void cListRows::SetAccelIdsEx(const uint16_t ids[kListSlots]) {
  std::copy(ids, ids + kListSlots, m_wAccel);
}

void cListRows::SetMenuIdsEx(const uint16_t ids[kListSlots]) {
  std::copy(ids, ids + kListSlots, m_wMenu);
}
