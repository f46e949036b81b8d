// The rows and selection of the record-list editor, apart from its window
// and its records: which row is current, the selection flags of a list
// with multiple selection, the top row kept across rebuilds, the command
// ids of the seven editing operations for keys and for the pop-up menu,
// and the keys that run them. The list box itself is reached through the
// Lb* operations, which the window control implements with list box
// messages (framework/windows/ctrl_list_win.h) and the native tests with a fake.
//
// Row r shows the record at data index first + r of the working array;
// with the trailing row on, one separator row follows the last record and
// stands for the place after it. The records and the editing commands are
// cRecordList<T>'s (framework/windows/record_list.h).
//
// The selection flags always have one flag per row: every rebuild of the
// rows resizes them, so no operation indexes past them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Code of the last editing operation.
enum eListOp : int {
  kListOpCut = 0,
  kListOpCopy = 1,
  kListOpPaste = 2,
  kListOpAppend = 3,
  kListOpInsert = 4,
  kListOpClear = 5,
  kListOpDelete = 6,
  kListOpEdit = 7,
};

// The seven command slots, in order.
enum eListSlot : int {
  kListCut = 0,
  kListCopy,
  kListPaste,
  kListAppend,
  kListInsert,
  kListClear,
  kListDelete,
  kListSlots
};

// The command ids of a fixed command set (1 to 4) of a type (0: cut, copy,
// paste, append, clear; 1: cut, copy, paste, insert, delete), for keys and
// for the pop-up menu (which has no append): 1, or 0 for a type or set out
// of range (ids untouched).
int ListAccelIds(int nType, int nSet, uint16_t ids[kListSlots]);
int ListMenuIds(int nType, int nSet, uint16_t ids[kListSlots]);

// Virtual key codes the list reacts to (the Windows values).
enum : int { kListKeyDelete = 0x2E };

class cListRows {
 public:
  cListRows();
  virtual ~cListRows() = default;

  // --- Rows and selection ---
  int Rows() const;
  // 1 when the trailing row is on and the row is the one after the last
  // record.
  int IsTrailingRow(int nRow) const;
  // The current row: -1 for none (multiple selection: the caret row when
  // it is selected).
  int GetCurRow();
  // The data index of the current record: -1 for none or the trailing row.
  int GetCurPos();
  void SetCurPos(int nRow, int bCopy);
  // Multiple selection: the selection cleared first.
  void SelectOnly(int nRow, int bCopy);
  // The row after the current one becomes the only selected and current row.
  void SelectNext(int bCopy = 1);
  int GetSelCount() const;
  // The user changed the selection: 1 when a record row is current.
  int OnSelChange();
  // A right click on a row (the list box's own answer for the point): it
  // becomes current (and selected) and the owner hears a selection change;
  // 1 when the pop-up menu may open.
  int OnClickRow(int nRow);
  // Makes every row's text that of its record (only the rows whose text
  // changed are replaced) and restores the selection.
  void GetItemText();
  // Restores the selection after a command (and a held redrawing).
  void RefreshRows();

  // --- Commands ---
  // Runs the operation of a slot: its result.
  int RunSlot(int nSlot);
  // While the list box has the focus: runs the operation whose key (or
  // menu) id is wId; 1 when it ran and did something.
  int OnCommandKey(uint16_t wId);
  int OnCommandMenu(uint16_t wId);
  // A key a modal dialog passes on, while the list box has the focus: the
  // commands of the matching slots go to the owner (X, C, V, I and I with
  // Ctrl; Delete with or without).
  void KeyDown(int nKey, int bCtrl);
  // Sets the ids of a fixed set: 1, or 0 with the debug box and the ids
  // kept.
  int SetAccelIds(int nType, int nSet);
  int SetMenuIds(int nType, int nSet);
  void SetAccelIdsEx(const uint16_t ids[kListSlots]);
  void SetMenuIdsEx(const uint16_t ids[kListSlots]);

  // The editing operations (cRecordList<T>): 1 when done, 0 when refused.
  virtual int CutRows() = 0;
  virtual int CopyRows() = 0;
  virtual int PasteRows() = 0;
  virtual int AppendRow() = 0;
  virtual int InsertRow() = 0;
  virtual int ClearRows() = 0;
  virtual int DeleteRows(int nRow, int bOnly) = 0;

  int m_nCur = -1;
  int m_nAnchor = -1;
  std::vector<int32_t> m_vSel;
  int m_nPrevCur = -1;
  std::vector<int32_t> m_vPrevSel;
  int m_nTop = 0;
  int m_nMode = 1;  // 1 growable array, 0 linked list
  int m_bMulti = 0;
  int m_bNumbers = 0;
  int m_nMin = 0;
  int m_nMax = 0;
  int m_bAllowNone = 0;
  int m_nFirst = 0;
  int m_bTrailing = 0;
  uint16_t m_wAccel[kListSlots];
  uint16_t m_wMenu[kListSlots];
  int m_nLastOp = -1;
  std::string m_strSeparator;

 protected:
  // --- The records (cRecordList<T>) ---
  // Records in the working copy (array or linked list).
  virtual int Length() const = 0;
  virtual bool HasEdit() const = 0;
  // Edit record := the record of the current row (a record row only).
  virtual void CopyCurToEdit() = 0;
  // Edit record := the blank record.
  virtual void BlankToEdit() = 0;
  // The name of the record at a data index.
  virtual void NameOf(std::string& out, int nIndex) = 0;

  // --- The list box ---
  virtual int LbCount() = 0;
  virtual int LbGetCurSel() = 0;
  virtual void LbSetCurSel(int nRow) = 0;
  virtual int LbGetCaret() = 0;
  virtual void LbSetCaret(int nRow) = 0;
  virtual int LbGetAnchor() = 0;
  virtual void LbSetAnchor(int nRow) = 0;
  // The flag of every row (the array has one per row): 1 when selected.
  virtual void LbGetSelFlags(std::vector<int32_t>& vFlags) = 0;
  virtual void LbSetSel(int bSel, int nRow) = 0;
  virtual int LbGetTop() = 0;
  virtual void LbSetTop(int nRow) = 0;
  virtual void LbReset() = 0;
  // A row before row nRow (-1: after the last).
  virtual void LbInsert(int nRow, const std::string& strText) = 0;
  virtual void LbDelete(int nRow) = 0;
  // Turns the list's redrawing on again when it is held, and repaints it.
  virtual void LbRedrawOn() = 0;
  // Turns the list's redrawing off while its rows are rebuilt, unless it is
  // off already: 1 when it did (LbRedrawOn undoes it).
  virtual int LbHoldRedraw() { return 0; }
  virtual int LbHasFocus() = 0;
  virtual void LbSetFocus() = 0;
  // WM_COMMAND to the owner: the list's selection change, or a command id.
  virtual void NotifySelChange() = 0;
  virtual void SendCommand(uint16_t wId) = 0;
  // A refused edit.
  virtual void Beep() = 0;

  // Both flag arrays one flag per row (new flags 0).
  void FitFlags(int nRows);
  // The flags shown in the list box, with caret and anchor.
  void ShowFlags();
  // The list box shows the flags, caret and anchor already.
  bool FlagsShown();
  bool IsRecordRow(int nRow) const { return nRow >= 0 && m_nFirst + nRow < Length(); }
  bool AnySelected() const;

 private:
  // The list box's rows as the texts just built (m_vNewText) say: only the
  // rows between the unchanged head and tail are replaced, or all of them
  // when those are most rows or the list box holds other rows than
  // m_vRowText says (a list box made anew). 1 when it turned the list
  // box's redrawing off (LbRedrawOn undoes it).
  int ShowRowTexts();

  std::vector<std::string> m_vRowText;  // the rows the list box shows
  std::vector<std::string> m_vNewText;
  std::vector<int32_t> m_vShownSel;  // the list box's flags, as read
};
