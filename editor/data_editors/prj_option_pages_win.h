// The two pages of the project options sheet. Every command sends the
// sheet PSM_CHANGED; either page answers Apply for the whole sheet.
#pragma once

#include <windows.h>

#include "editor/data_editors/system_page_win.h"

class cBlockDataSheet;
class cCharaDataSheet;
class cItemDataSheet;

// The controls, their enable logic and PSM_CHANGED after every command are
// the system settings pages' own; this sheet's pages answer its Apply.
class cPrjPage : public cSysPage {
 public:
  cPrjPage(WORD wTemplateId, cWnd* pParent, cWndList* pWndList);

  LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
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
