// The two pages of the project options sheet. Every command sends the
// sheet PSM_CHANGED; either page answers Apply for the whole sheet.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "framework/ctrl_set_win.h"
#include "framework/dlg_win.h"

class cBlockDataSheet;
class cCharaDataSheet;
class cItemDataSheet;

class cPrjPage : public cDlg {
 public:
  cPrjPage(WORD wTemplateId, cWnd* pParent, cWndList* pWndList);

  void OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam) override;

 protected:
  // The enable logic, from what the controls show.
  virtual void UpdateEnables() {}
  // A button click, before the enable logic runs.
  virtual void OnClick(WORD) {}

  // A new description at the end of the set (constructors only).
  template <class C>
  static typename C::Desc& Add(cCtrlSet<C>& set) {
    set.Resize(set.Size() + 1);
    return set.Desc(set.Size() - 1);
  }

  cCtrlSet<cCtrlCheckVal> m_vCheck;
  cCtrlSet<cCtrlTextEdit> m_vText;
  cCtrlSet<cCtrlCombo<uint32_t>> m_vCombo;
  cCtrlSet<cCtrlCheck> m_vButton;
};

// "全般": the default records' editors, the old stage file policy and the
// game program for test play.
class cPrjGeneralPage : public cPrjPage {
 public:
  cPrjGeneralPage(WORD wTemplateId, cWnd* pParent, cWndList* pWndList);
  ~cPrjGeneralPage() override;

  LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;

 protected:
  void UpdateEnables() override;
  void OnClick(WORD wId) override;

 private:
  void DeleteEditors();
  void ChooseGameProgram();

  cBlockDataSheet* m_pBlockSheet = nullptr;
  cCharaDataSheet* m_pCharaSheet = nullptr;
  cItemDataSheet* m_pItemSheet = nullptr;
};

// "継承のデフォルト": the parent palette and inheritance flags new and
// placed palette entries receive.
class cPrjInheritPage : public cPrjPage {
 public:
  cPrjInheritPage(WORD wTemplateId, cWnd* pParent, cWndList* pWndList);
};
