// The framework's small dialogs: one integer within a range (template
// 101, "データ数" of the record lists), one text within a character limit
// (template 102, "変数名の入力"), and a modeless notice that stays on
// screen while a long operation runs (template 132), with the program's
// other listed windows disabled meanwhile. Each opening call makes the
// dialog, runs it and deletes it again.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "framework/windows/ctrl_edit_val_win.h"
#include "framework/windows/ctrl_text_edit_win.h"
#include "framework/windows/dlg_win.h"

// Template and item ids.
enum : WORD {
  kValueDlgId = 101,
  kTextDlgId = 102,
  kBusyDlgId = 132,
  kValueEditId = 1003,
  kValueSpinId = 1011,
  kBusyTextId = 1017,
};

// A dialog of one field, its text selected for typing: OK writes the field
// into its data and closes with 1, Cancel closes with 0.
template <class TCtrl>
class cFieldDlg : public cDlg {
 public:
  template <class... TPlace>
  cFieldDlg(WORD wTemplate, cWnd* pParent, cWndList* pList, const char* pTitle, TPlace... place)
      : cDlg(wTemplate, pParent, kWndDialog, pList, place...), m_strTitle(pTitle != nullptr ? pTitle : "") {}
  void OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam) override;

  std::string m_strTitle;
  typename TCtrl::Desc m_Desc;
  TCtrl m_Edit;
};

class cValueDlg : public cFieldDlg<cCtrlEditVal<int32_t>> {
 public:
  cValueDlg(cWnd* pParent, cWndList* pList, int32_t* pValue, int32_t nMin, int32_t nMax, const char* pTitle,
            const cCtrl* pAnchor, int bCenter);
  cValueDlg(cWnd* pParent, cWndList* pList, int32_t* pValue, int32_t nMin, int32_t nMax, const char* pTitle,
            int x, int y);
};

class cTextDlg : public cFieldDlg<cCtrlTextEdit> {
 public:
  cTextDlg(cWnd* pParent, cWndList* pList, std::string* pText, int nMaxChars, int bMbMode, const char* pTitle,
           const cCtrl* pAnchor, int bCenter);
};

class cBusyDlg : public cDlg {
 public:
  cBusyDlg(cWnd* pParent, cWndList* pList, const char* pText, const char* pTitle, cWnd* pAnchor, int bCenter,
           int bWaitCursor);
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam) override;

  std::string m_strText;
  std::string m_strTitle;
  cCtrlStatic m_Text;
};

// Asks for an integer in [nMin, nMax], placed over an anchor control
// (centred on it with bCenter) or at a screen position: 1 after OK, with
// the value written; 0 after Cancel or the close box, or when the dialog
// could not be shown (the value is then unchanged).
int RunValueDlg(cWnd* pParent, cWndList* pList, int32_t* pValue, int32_t nMin, int32_t nMax,
                const char* pTitle, const cCtrl* pAnchor, int bCenter);
int RunValueDlgAt(cWnd* pParent, cWndList* pList, int32_t* pValue, int32_t nMin, int32_t nMax,
                  const char* pTitle, int x, int y);
// Asks for a text of at most nMaxChars characters (double-byte characters
// counting once with bMbMode, else bytes) on one line: as RunValueDlg.
int RunTextDlg(cWnd* pParent, cWndList* pList, std::string* pText, int nMaxChars, int bMbMode,
               const char* pTitle, const cCtrl* pAnchor, int bCenter);

// Shows the notice (replacing one already shown) and returns at once; the
// listed windows are disabled until CloseBusyDlg.
void ShowBusyDlg(cWnd* pParent, cWndList* pList, const char* pText, const char* pTitle, cWnd* pAnchor,
                 int bCenter, int bWaitCursor);
// The notice for work that mostly ends at once: the wait cursor now, the
// notice itself (as ShowBusyDlg with the wait cursor) only when a wait for
// the work finds it still running nDelayMs later (ShowDueBusyDlg).
void ShowBusyDlgLater(uint32_t nDelayMs, cWnd* pParent, cWndList* pList, const char* pText,
                      const char* pTitle, cWnd* pAnchor, int bCenter);
// Milliseconds until a notice waiting to be shown is due (0 when it is),
// INFINITE when none waits.
DWORD BusyDlgDueIn();
// Shows the waiting notice once it is due.
void ShowDueBusyDlg();
// Removes the notice, and one still waiting to be shown, and shows the
// arrow cursor.
void CloseBusyDlg();
// The notice shown, or null.
cBusyDlg* GetBusyDlg();
