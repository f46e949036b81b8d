// What the pages of the character data sheet share. A page edits its own
// copy of the record and keeps a table of command bindings {control kind,
// id, handler}; a command runs the first binding it matches (a button or
// bound check box on a click, an edit on EN_CHANGE, a combo box or list on
// a selection change), and afterwards the page's lists are refreshed and
// the sheet hears PSM_CHANGED. The handlers of the bindings that are no
// push buttons are the page's refresh handlers: they run after the values
// are shown, after a step to another entry and after an inheritance change.
//
// Each inheritance check ("継承→") of the page names its group and the
// controls the group disables while it is ticked; ticking one pulls the
// parent's values into the copy. The checks are enabled only while the
// record has a parent palette, and group 1 ("操作") stays locked for a
// placed character and for the project's default.
//
// Leaving the page hands its copy to the other pages (the sheet's
// SyncPages); entering it shows its copy again. "←" and "→" step through
// page 1's copy of the palette (entries 1 .. count - 1, wrapping).
#pragma once

#include <windows.h>

#include <functional>
#include <initializer_list>
#include <vector>

#include "data_model/ed_chara.h"
#include "framework/windows/ctrl_set_win.h"
#include "framework/windows/dlg_win.h"

class cCharaDataSheet;

enum : WORD { kIdCharaPrev = 1021, kIdCharaNext = 1022, kIdCharaNo = 1023 };

// The pictures of the character pages, in pixels.
const int kCharaPictureSize = 32;

// An edit's up-down control: at the edit's id + 10000 (page 2: + 20000).
inline WORD CharaSpinOf(WORD wEdit, WORD wOffset = 10000) {
  return static_cast<WORD>(wEdit + wOffset);
}

struct CmdBinding {
  int nKind = kCtrlButton;  // eCtrlKind
  WORD wId = 0;
  std::function<void()> fnHandler;
};

// The first binding of a table the command matches runs: 1, or 0 when
// none did.
int RunCmdBinding(const std::vector<CmdBinding>& vBinding, WPARAM wParam);
// Every binding of a table but push buttons (and wExcept).
void RunRefreshBindings(const std::vector<CmdBinding>& vBinding, WORD wExcept);
// A created control of a dialog's list by id, or null.
cCtrl* FindListedCtrl(const std::vector<cCtrl*>& vCtrl, WORD wId);

struct InheritGroup {
  WORD wCheckId = 0;
  int nGroup = 0;
  std::vector<WORD> vCtrlIds;
};

class cCharaPage : public cDlg {
 public:
  // nIndex: the page's place in the sheet, 0..3. The copy is taken from
  // g_StageEdit.m_pEditChara. nKind kWndDialog: a page also run as a
  // modal dialog of its own.
  cCharaPage(WORD wTemplateId, cWnd* pParent, int nIndex, cWndList* pWndList, int nKind = kWndPage);

  void OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;

  // The copy's fields bound anew (after the copy took another record), and
  // attached again when the window exists.
  virtual void Rebind() = 0;
  // The parent palette the page shows (page 1: its combo box).
  virtual int ParentKindShown() { return m_Copy.m_byParentKind; }
  // Extra rules for a group's controls (the computer-only sets): 0 keeps
  // them disabled.
  virtual int GroupCtrlsAllowed(int /*nGroup*/) { return 1; }
  // Entering the page: the copy shown, enables and refresh handlers, the
  // number.
  virtual void OnSetActive();
  // OK / Apply and Cancel reach every page; page 1 acts.
  virtual void OnApply() {}
  virtual void OnReset() {}
  // A command no inheritance check took, before the bindings run.
  virtual void OnPageCommand(WPARAM /*wParam*/) {}

  // The first binding the command matches runs: 1, or 0 when none did.
  int RunBinding(WPARAM wParam);
  // Every binding but push buttons (and wExcept).
  void RunRefreshHandlers(WORD wExcept = 0);
  // The checks and the controls of every group enabled by the rules.
  virtual void UpdateEnables();
  int IsGroupChecked(int nGroup);
  // Controls into the copy, the parent's flagged groups into the copy,
  // the copy into the controls.
  void PullInherit();
  // An inheritance check was clicked.
  void OnInheritCheck(const InheritGroup& group);
  // One entry back (-1) or forward (+1) in page 1's palette copy.
  void Step(int nDelta);
  // "No.%d" for a palette entry.
  void ShowNo();
  // The page's pictures drawn again.
  void Repaint() { OnPaint(); }
  // A record drawn into a picture of the page.
  static void DrawRecord(cCtrlCanvas* pCanvas, const cEdChara& record);

  cCharaDataSheet* Sheet() const;
  // Page 1's palette copy (origins 1 and 2), else null.
  std::vector<cEdChara>* PltCopy() const;

  cEdChara m_Copy;
  int m_nIndex = 0;
  std::vector<CmdBinding> m_vBinding;
  std::vector<InheritGroup> m_vGroup;
  cCtrlSet<cCtrlCheckVal> m_vInherit;  // the "継承→" checks, bound to m_Copy.m_bbInherit
  cCtrlSet<cCtrlCheck> m_vButton;      // 1021, 1022 and the page's own buttons
  cCtrlSet<cCtrlStatic> m_vStatic;     // 1023

 protected:
  void AddBinding(int nKind, WORD wId, std::function<void()> fnHandler);
  void AddGroup(WORD wCheckId, int nGroup, std::initializer_list<WORD> ids);
  // The inheritance checks bound to the copy's flags (descriptions only).
  void BindInheritChecks();
  // The arrows, the number and the page's own push buttons described, and
  // the step bindings of the arrows added.
  void DescribeStepCtrls(std::initializer_list<WORD> buttons);
  // The first steps of a page's OnInitDialog (the base's, the focus
  // holder hidden) and, after its controls are created, the last (the
  // step controls, the values, enables and refresh handlers).
  void BeginInitDialog(WPARAM wParam, LPARAM lParam);
  void EndInitDialog();
  // The arrows and the number: shown for palette entries only.
  void ShowStepCtrls();
  // A control of the page by id, or null.
  cCtrl* PageCtrl(WORD wId);
  void EnablePageCtrl(WORD wId, int bOn);
};
