// "ビットマップ変換ツール" (template 188): a list of pictures (at most 1000
// paths, relative to the project folder where they can be, each once),
// filled from the open-file dialog or by dropping files and folders on the
// list, and converted onto the project's colour layout into the output
// folder under their own names or in place. The settings are EditConfig's
// and are written there as the controls change. The stage editor window
// makes, runs and deletes it (command 40061).
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "framework/windows/ctrl_set_win.h"
#include "framework/windows/dlg_win.h"

class cStageEditWnd;

class cBmpConvertDlg : public cDlg {
 public:
  cBmpConvertDlg(cWnd* pParent, cWndList* pWndList);
  ~cBmpConvertDlg() override;

  void OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  void OnPaint() override {}
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam) override;

  const std::vector<std::string>& Files() const { return m_vFiles; }

 private:
  cCtrlList<std::string>& List() { return m_vList.At(0); }
  void UpdateEnable();
  void AddFromDialog();
  void AddDropped(HDROP hDrop);
  void ChooseFolder();
  void ConvertAll();

  std::vector<std::string> m_vFiles;
  int m_bBusy = 0;
  cCtrlSet<cCtrlList<std::string>> m_vList;
  cCtrlSet<cCtrlEditVal<int32_t>> m_vNumber;
  cCtrlSet<cCtrlTextEdit> m_vText;
  cCtrlSet<cCtrlCheckVal> m_vCheck;
};

// The stage editor window's opener: made into its member, run modally with
// the window list disabled, deleted. 1.
int RunBmpConvertDlg(cStageEditWnd& owner);
