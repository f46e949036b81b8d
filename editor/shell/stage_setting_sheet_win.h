// The modeless property sheet "ステージの設定" over the open stage: page
// "基本設定" (template 144: name and size, scrolling, time limit, gravity,
// invulnerability times, music, stock, text pictures, ranking items) and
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

#include "editor/shell/stage_setting_page_win.h"
#include "framework/prop_sheet_win.h"

class cStageAdvancedPage;
class cStageAdvanced2Page;
class cStageEditWnd;

class cStageBasicPage : public cStageSettingPage {
 public:
  cStageBasicPage(cWnd* pParent, cWndList* pWndList);

  void OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;

  // One pass of the sheet's apply for this page.
  void Apply();

  // The size the edits hold.
  int32_t m_nWorkWidth = 0;
  int32_t m_nWorkHeight = 0;

 protected:
  // With the first call also the memory and the hidden widths.
  void UpdateEnables() override;

 private:
  // The memory the typed size takes (the history is emptied first).
  void ShowMemory();
  void ShowHiddenWidths();
  void PlayMusic();
  int EditValue(WORD wId) const;

  std::vector<std::string> m_vBgmLabels;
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
