// The base of every dialog of both programs, of every property page and of
// the editor's dialog-based views. It runs a dialog template modally
// (DoModal) or modeless (Create), owns the list of its control objects and
// moves data between the bound records and the controls both ways, routes
// control notifications to the controls by kind, offers its own scroll
// bars with keyboard scrolling and edge auto-scrolling, installs the
// keyboard hook for itself, and hides or disables the windows of the
// window list while it runs.
//
// Messages reach the object that owns the window: the dialog procedure
// binds the object at WM_INITDIALOG (window property "DLG_CLASS"), so any
// number of dialogs of one class may be open at once, and a destroyed
// dialog receives nothing more. A derived dialog overrides:
//   - WndProc (slot 10): OnMessage first, then its own messages; the base
//     does just that and closes with 0 on WM_CLOSE;
//   - OnCommand (slot 2): CommandFilter, then cDlg::OnCommand, then its own
//     commands (OK 1000: CtrlsToData and Close(1); Cancel 1001: Close(0));
//   - OnInitDialog (slot 14): cDlg::OnInitDialog, its window text, its
//     controls (CreateCtrls), DataToCtrls, then m_bInit = 1.
#pragma once

#include <windows.h>

#include <vector>

#include "framework/windows/ctrl_win.h"
#include "framework/windows/hook_win.h"
#include "framework/windows/wnd_win.h"

class cPropSheet;

// Run flags of DoModal and Create: what happens to the listed windows.
enum : int { kRunHideList = 2, kRunDisableList = 4 };

// The dialog item ids of the own horizontal and vertical scroll bars, set
// once by the program's start-up (the editor: 1008 and 1009).
void SetDlgScrollIds(WORD wHorz, WORD wVert);

class cDlg : public cWnd {
 public:
  // nKind: kWndDialog or kWndPage. The parent object's window owns the
  // dialog.
  cDlg(WORD wTemplateId, cWnd* pParent, int nKind, cWndList* pWndList);
  // Placed over a control, centred on it when bCenter.
  cDlg(WORD wTemplateId, cWnd* pParent, int nKind, cWndList* pWndList, const cCtrl* pAnchorCtrl, int bCenter);
  // Placed over a window, centred on it when bCenter.
  cDlg(WORD wTemplateId, cWnd* pParent, int nKind, cWndList* pWndList, cWnd* pAnchorWnd, int bCenter);
  // Placed at a screen position, kept within the work area.
  cDlg(WORD wTemplateId, cWnd* pParent, int nKind, cWndList* pWndList, int x, int y);
  // Destroys a window still open and takes the dialog off the window list.
  ~cDlg() override;

  void Attach(WORD wTemplateId, cWnd* pParent, cWndList* pWndList);

  // Runs the template modally: the value given to Close, or 0 when the
  // dialog already has a window or cannot be created (with a report line).
  INT_PTR DoModal(int nRunFlags);
  // Creates the template modeless and shows or hides it: 1, or 0 when it
  // cannot be created (a report line, an error box, and the program closes).
  int Create(int nRunFlags, int bShow);
  // Ends the dialog with a result: its controls are let go first.
  void Close(INT_PTR nResult);
  // Closes a modeless dialog and takes it off the window list.
  void Destroy();

  void DataToCtrls();
  void UpdateCtrls();
  // DataToCtrls for every control but those with pCtrl's id.
  void UpdateCtrlsExcept(const cCtrl* pCtrl);
  void CtrlsToData();
  // Appends a created control (CreateCtrls does).
  void AddCtrl(cCtrl* pCtrl);
  // Enables or disables the created controls with the id (an edit-value
  // control together with its up-down), or the item no control is bound
  // to.
  void EnableItem(WORD wId, int bOn);

  // The id of the control whose value the command reports as changed: a
  // button click, an edit's EN_UPDATE, any command of a bound check box or
  // track bar, a combo box's selection change; else 0.
  WORD GetChangedCtrlId(WPARAM wParam) const;
  // 1 once for each complete right click in the active dialog (for a page:
  // the sheet's current page); a right button held while the dialog opened
  // does not count.
  int IsRightClickDone();
  // While a mouse button is held beyond the view's edge, scrolls the own
  // scroll bars one step toward the cursor: on every call beyond 32 pixels,
  // every eighth call nearer. The new positions go to nX and nY; 1 when
  // either bar moved.
  int AutoScroll(int& nX, int& nY);

  // Virtual operations (cWnd's slots).
  void OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  LRESULT OnMessage(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  // Refresh of every record list.
  void RefreshLists() override;
  virtual LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam);

  // The dialog procedure of every dialog: lParam of WM_INITDIALOG is the
  // object. StaticPageProc is the same for property pages, whose object is
  // the lParam of their PROPSHEETPAGE.
  static INT_PTR CALLBACK StaticDlgProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
  static INT_PTR CALLBACK StaticPageProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);

  int m_bModeless = 0;
  int m_nRunFlags = 0;
  INT_PTR m_nResult = 0;
  cHook m_Hook;
  cWnd* m_lpParentClass = nullptr;
  cPropSheet* m_pSheet = nullptr;
  // Takes the focus when it lands on the own scroll bars (a page attaches
  // it to an empty static of its template).
  cCtrlCanvas m_Canvas;
  cCtrlScroll m_ScrollH, m_ScrollV;
  cCtrlScroll::Desc m_ScrollHDesc, m_ScrollVDesc;
  int m_bUpdating = 0;
  std::vector<cCtrl*> m_vCtrl;

 private:
  void RestoreList();
  void CreateOwnScrollBars();
  void PlaceScrollBars();
  void OnScrollMsg(UINT uMsg, WPARAM wParam, LPARAM lParam);
  void OnKeyDownMsg(WPARAM wParam, LPARAM lParam);
  static INT_PTR Dispatch(cDlg* pDlg, HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);

  bool m_bReachedInit = false;  // the running DoModal got as far as WM_INITDIALOG
};

// Called first by every derived OnCommand: 1 to handle the command.
int CommandFilter(WPARAM wParam);
