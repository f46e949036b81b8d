// The modeless property sheet "ステージの設定" over the open stage: page
// "基本設定" (template 144: name and size, scrolling, time limit, gravity,
// invulnerability times, music, stock, text pictures, ranking items, the
// background layers edited on a working copy in list 1222 through the
// background dialog, at most 8) and
// the advanced pages 241 and 242. The stage editor window opens it with
// its window list hidden and disabled; Apply runs two passes of the basic
// page's apply and the advanced pages' reads, then marks the stage
// modified. When the basic page goes (the sheet closes) the music stops
// and the stage editor window takes the stage back
// (OnStageSettingsApplied).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data_model/stage_parts.h"
#include "editor/shell/stage_setting_page_win.h"
#include "framework/windows/ctrl_list_win.h"
#include "framework/windows/prop_sheet_win.h"

class cStageAdvancedPage;
class cStageBackDlg;
class cStageAdvanced2Page;
class cStageEditWnd;

class cStageBasicPage : public cStageSettingPage {
 public:
  cStageBasicPage(cWnd* pParent, cWndList* pWndList);
  ~cStageBasicPage() override;

  void OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;

  // One pass of the sheet's apply for this page.
  void Apply();

  // The size the edits hold.
  int32_t m_nWorkWidth = 0;
  int32_t m_nWorkHeight = 0;

  // The background layers as the list edits them; Apply copies them into
  // the stage as a whole.
  std::vector<cEdStageBack> m_vBackWork;
  cCtrlList<cEdStageBack>& BackList() { return m_vBackList.At(0); }
  // A new layer at the current row edited in the background dialog: 1
  // after OK; refused at 8 layers, gone again when cancelled.
  int InsertBack();
  // The current layer in the background dialog: 1 after OK.
  int EditBack();

 protected:
  void OnCreated() override;
  // With the first call also the memory and the hidden widths.
  void UpdateEnables() override;

 private:
  // The memory the typed size takes (the history is emptied first).
  void ShowMemory();
  void ShowHiddenWidths();
  void PlayMusic();
  int EditValue(WORD wId) const;

  // The background list's buttons, notifications, keys and menu: 1 when
  // the command was the list's.
  int OnBackCommand(WPARAM wParam);
  // The background dialog on a layer of the working copy.
  int RunBackDlg(size_t nPos);

  std::vector<std::string> m_vBgmLabels;
  cCtrlSet<cCtrlList<cEdStageBack>> m_vBackList;
  cStageBackDlg* m_pBackDlg = nullptr;  // while it runs
};

class cStageSettingSheet : public cPropSheet {
 public:
  // Registered in the owner's slot, which the framework clears when the
  // sheet goes.
  cStageSettingSheet(cWnd* pParent, cPropSheet** ppOwner);
  ~cStageSettingSheet() override;

  // Makes the pages and the sheet: 1 when it is open.
  int Open();
  // Two passes of the basic page's apply and the advanced pages' reads;
  // the stage marked modified.
  void Apply();

  cStageBasicPage* m_pBasic = nullptr;
  cStageAdvancedPage* m_pAdvanced = nullptr;
  cStageAdvanced2Page* m_pAdvanced2 = nullptr;
};

// The stage editor window's opener of the sheet (command 40013).
int OpenStageSettingSheet(cStageEditWnd& owner);
