// The record-list editor: a list box of a dialog that edits a growable
// array of records, one row per record (cRecordList<T> holds the records,
// rows and selection, framework/windows/record_list.h). This is its window side:
// the list box messages, the subclassing that keeps the top row
// ("CTRL_LIST_CLASS"), the command sets' accelerator table and pop-up menu,
// right clicks resolved by the list box's own item-from-point answer, and
// the edit dialogs opened on the current record.
//
// The page pattern: the page's command handler lets the dialog route the
// command, handles its own buttons, then OnCommandKey and OnCommandMenu; on
// a change of a control value it writes the other controls into the edit
// record and calls StoreEditRecord; last, Refresh of every list. On a
// completed right click, OnClick with the cursor and, when it returns 1,
// the pop-up menu (m_hPopup).
#pragma once

#include <windows.h>

#include <functional>
#include <new>

#include "framework/windows/ctrl_win.h"
#include "framework/windows/dlg_win.h"
#include "framework/windows/record_list.h"

class cCtrlListBase : public cCtrl {
 public:
  cCtrlListBase() { m_nKind = kCtrlList; }
  ~cCtrlListBase() override;
  cCtrlListBase(const cCtrlListBase&) = delete;
  cCtrlListBase& operator=(const cCtrlListBase&) = delete;

  // The row under a screen point, by the list box's own answer: -1 outside
  // the list box or below its last row.
  int RowAtPoint(POINT pt) const;

 protected:
  // Binds the item, keeps its rows in data order and subclasses it.
  void AttachList(cDlg* pOwner, WORD wId);
  // Registers an accelerator table for the list box with the owner: 1, or
  // 0 when it cannot be loaded.
  int RegisterAccel(WORD wTable);
  // Loads a menu resource and keeps its first pop-up: 1, or 0.
  int LoadPopup(WORD wMenu);
  // Runs an edit dialog modally, the window list hidden (mode 1) or
  // disabled (mode 2) meanwhile: its result (0 when it could not be made,
  // after the out-of-memory exit).
  INT_PTR RunEditDlg(const std::function<cDlg*(cWndList*)>& make, int nListMode);
  // The selected rows in one message, not one per row.
  void GetSelFlags(std::vector<int32_t>& vFlags) const;
  // The subclassed list box saw its top row change.
  virtual void RecordTop(int nTop) = 0;

  LRESULT Lb(UINT uMsg, WPARAM wParam = 0, LPARAM lParam = 0) const {
    return m_hWnd != nullptr ? SendMessageA(m_hWnd, uMsg, wParam, lParam) : LB_ERR;
  }

  HMENU m_hMenuRes = nullptr;  // the loaded menu whose first pop-up is m_hPopup

 private:
  static LRESULT CALLBACK SubclassProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
};

template <class T>
class cCtrlList : public cCtrlListBase, public cRecordList<T> {
 public:
  using Desc = typename cRecordList<T>::Desc;

  void Attach(cDlg* pOwner, const Desc& desc) {
    AttachList(pOwner, desc.wId);
    this->Bind(desc);
  }

  // cCtrl's slots.
  void DataToCtrl() override { this->LoadFromSource(); }
  void CtrlToData() override {
    if (!OwnerUpdating()) this->StoreToSource();
  }
  void Refresh() override { this->RefreshRows(); }
  void OnKillFocus() override { LbSetCurSel(this->m_nCur); }
  void OnKeyDown(WPARAM wKey, LPARAM, int bCtrl) override { this->KeyDown(static_cast<int>(wKey), bCtrl); }

  // A right click at a screen point: 1 when a row was hit and the pop-up
  // menu may open.
  int OnClick(POINT pt) {
    const int nRow = RowAtPoint(pt);
    return nRow < 0 ? 0 : this->OnClickRow(nRow);
  }

  // One of the fixed command sets: the accelerator table and the pop-up
  // menu, both of type nType (0 or 1) and set nSet (1 to 4); 1 when both
  // were set.
  int SetCmdSet(WORD wAccel, WORD wMenu, int nType, int nSet) {
    const int a = SetAccel(wAccel, nType, nSet);
    const int b = SetPopupMenu(wMenu, nType, nSet);
    return a && b ? 1 : 0;
  }
  int SetAccel(WORD wTable, int nType, int nSet) {
    const int bLoaded = RegisterAccel(wTable);
    return this->SetAccelIds(nType, nSet) && bLoaded ? 1 : 0;
  }
  int SetPopupMenu(WORD wMenu, int nType, int nSet) {
    const int bLoaded = LoadPopup(wMenu);
    return this->SetMenuIds(nType, nSet) && bLoaded ? 1 : 0;
  }
  // A table or menu with seven explicit ids (cut, copy, paste, append,
  // insert, clear, delete; 0: none).
  void SetAccelEx(WORD wTable, const uint16_t ids[kListSlots]) {
    RegisterAccel(wTable);
    this->SetAccelIdsEx(ids);
  }
  void SetPopupMenuEx(WORD wMenu, const uint16_t ids[kListSlots]) {
    LoadPopup(wMenu);
    this->SetMenuIdsEx(ids);
  }

  // Edits the current record in a dialog of class TDlg, made with (template,
  // owner page, kWndDialog, window list, anchor control, centre): anchored
  // to this list and centred with bWithOwner. Rows are rebuilt on OK. The
  // dialog's result; 0 without a current record.
  template <class TDlg>
  INT_PTR EditCur(WORD wTemplate, int nListMode, int bWithOwner) {
    this->m_nLastOp = kListOpEdit;
    return EditCurrent(nListMode, [&](cWndList* pList) -> cDlg* {
      return new (std::nothrow)
          TDlg(wTemplate, m_pOwner, kWndDialog, pList, Anchor(bWithOwner, this), bWithOwner);
    });
  }
  // The same with one more argument for the dialog, made with (template,
  // owner page, kWndDialog, window list, pArg, anchor control, centre), and
  // another anchor than this list.
  template <class TDlg, class TArg>
  INT_PTR EditCur(WORD wTemplate, int nListMode, int bWithOwner, TArg* pArg, const cCtrl* pAnchor) {
    this->m_nLastOp = kListOpEdit;
    return EditCurrent(nListMode, [&](cWndList* pList) -> cDlg* {
      return new (std::nothrow)
          TDlg(wTemplate, m_pOwner, kWndDialog, pList, pArg, Anchor(bWithOwner, pAnchor), bWithOwner);
    });
  }
  // Inserts a default record and edits it; a cancelled edit removes it
  // again. 1 after OK, 0 when refused or cancelled.
  template <class TDlg>
  int InsertWithEdit(WORD wTemplate, int nListMode, int bWithOwner) {
    return this->InsertWithEditRun([&] {
      return EditCurrent(nListMode, [&](cWndList* pList) -> cDlg* {
               return new (std::nothrow)
                   TDlg(wTemplate, m_pOwner, kWndDialog, pList, Anchor(bWithOwner, this), bWithOwner);
             }) != 0;
    });
  }

 protected:
  void RecordTop(int nTop) override { this->m_nTop = nTop; }

  int LbCount() override { return m_hWnd != nullptr ? static_cast<int>(Lb(LB_GETCOUNT)) : 0; }
  int LbGetCurSel() override { return static_cast<int>(Lb(LB_GETCURSEL)); }
  void LbSetCurSel(int nRow) override { Lb(LB_SETCURSEL, static_cast<WPARAM>(nRow)); }
  int LbGetCaret() override { return static_cast<int>(Lb(LB_GETCARETINDEX)); }
  void LbSetCaret(int nRow) override { Lb(LB_SETCARETINDEX, static_cast<WPARAM>(nRow), FALSE); }
  int LbGetAnchor() override { return static_cast<int>(Lb(LB_GETANCHORINDEX)); }
  void LbSetAnchor(int nRow) override { Lb(LB_SETANCHORINDEX, static_cast<WPARAM>(nRow)); }
  void LbGetSelFlags(std::vector<int32_t>& vFlags) override { GetSelFlags(vFlags); }
  void LbSetSel(int bSel, int nRow) override { Lb(LB_SETSEL, static_cast<WPARAM>(bSel), nRow); }
  int LbGetTop() override { return m_hWnd != nullptr ? static_cast<int>(Lb(LB_GETTOPINDEX)) : 0; }
  void LbSetTop(int nRow) override { Lb(LB_SETTOPINDEX, static_cast<WPARAM>(nRow)); }
  void LbReset() override { Lb(LB_RESETCONTENT); }
  // Inserted, not added: the rows stay in data order whatever the style.
  void LbInsert(int nRow, const std::string& str) override {
    Lb(LB_INSERTSTRING, static_cast<WPARAM>(nRow), reinterpret_cast<LPARAM>(str.c_str()));
  }
  void LbDelete(int nRow) override { Lb(LB_DELETESTRING, static_cast<WPARAM>(nRow)); }
  // Under Wine a list box that repaints after every added row takes
  // seconds for a thousand rows: rows are rebuilt with redrawing off.
  int LbHoldRedraw() override {
    if (m_hWnd == nullptr || m_bRedrawHeld) return 0;
    SendMessageA(m_hWnd, WM_SETREDRAW, FALSE, 0);
    m_bRedrawHeld = 1;
    return 1;
  }
  void LbRedrawOn() override {
    if (m_hWnd == nullptr || !m_bRedrawHeld) return;
    m_bRedrawHeld = 0;
    SendMessageA(m_hWnd, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(m_hWnd, nullptr, TRUE);
  }
  int LbHasFocus() override { return m_hWnd != nullptr && GetFocus() == m_hWnd ? 1 : 0; }
  void LbSetFocus() override {
    if (m_hWnd != nullptr) SetFocus(m_hWnd);
  }
  void NotifySelChange() override {
    if (m_hOwnerWnd != nullptr) SendMessageA(m_hOwnerWnd, WM_COMMAND, MAKEWPARAM(m_wId, LBN_SELCHANGE), 0);
  }
  void SendCommand(uint16_t wId) override {
    if (m_hOwnerWnd != nullptr) SendMessageA(m_hOwnerWnd, WM_COMMAND, MAKEWPARAM(wId, 0), 0);
  }
  void Beep() override { MessageBeep(MB_OK); }

 private:
  int m_bRedrawHeld = 0;  // the list box's redrawing is off
  static const cCtrl* Anchor(int bWithOwner, const cCtrl* p) { return bWithOwner ? p : nullptr; }
  template <class TMake>
  INT_PTR EditCurrent(int nListMode, TMake make) {
    if (this->GetCurPos() == -1) return 0;
    const INT_PTR nResult = RunEditDlg(make, nListMode);
    if (nResult != 0) {
      this->GetItemText();
      this->RefreshRows();
    }
    return nResult;
  }
};
