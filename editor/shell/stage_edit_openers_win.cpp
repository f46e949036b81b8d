#include "editor/shell/stage_edit_openers_win.h"

#include <windows.h>

#include "base/safe_delete.h"
#include "editor/shell/bmp_convert_dlg_win.h"
#include "editor/shell/chip_undo.h"
#include "editor/shell/editor_app_win.h"
#include "editor/shell/stage_edit_cmd_ids.h"
#include "editor/shell/stage_edit_wnd_win.h"
#include "editor/shell/stage_option_dlg_win.h"
#include "editor/shell/stage_setting_sheet_win.h"
#include "framework/windows/prop_sheet_win.h"
#include "framework/windows/wnd_list_win.h"

namespace {

StageEditOpener g_pfnOpener[kOpenerCount] = {};
// The shell's own dialogs are in place from the start.
const bool s_bShellOpeners = (g_pfnOpener[kOpenStageOption] = &RunStageOptionDlg,
                              g_pfnOpener[kOpenStageSettings] = &OpenStageSettingSheet,
                              g_pfnOpener[kOpenBmpConvert] = &RunBmpConvertDlg, true);

// A modeless window of another editor: the list hidden and disabled while
// it is open (its close shows the editor's windows again); nothing opened,
// they come back at once. The old window goes first: its close gives the
// list back, which must not undo the hiding for the new one.
template <class T>
void OpenModeless(cStageEditWnd& owner, StageEditOpener pfnOpen, T*& pSlot) {
  SafeDelete(pSlot);
  ShowWndList(g_WndList, 0);
  EnableWndList(g_WndList, 0);
  if (pfnOpen(owner)) return;
  owner.ShowEditorWnds();
  EnableWndList(g_WndList, 1);
}

}  // namespace

StageEditOpener SetStageEditOpener(int nWhich, StageEditOpener pfnOpen) {
  if (nWhich < 0 || nWhich >= kOpenerCount) return nullptr;
  StageEditOpener pfnOld = g_pfnOpener[nWhich];
  g_pfnOpener[nWhich] = pfnOpen;
  return pfnOld;
}

StageEditOpener GetStageEditOpener(int nWhich) {
  return nWhich >= 0 && nWhich < kOpenerCount ? g_pfnOpener[nWhich] : nullptr;
}

bool cStageEditWnd::OpenerCommand(WORD wId) {
  struct Opener {
    WORD wId;
    int nWhich;
  };
  static const Opener kOpeners[] = {
      {kCmdStageSettings, kOpenStageSettings}, {kCmdDatabase, kOpenDatabase},
      {kCmdWorldMap, kOpenWorldMap},           {kCmdSystem, kOpenSystem},
      {kCmdPrjOption, kOpenPrjOption},         {kCmdStageOption, kOpenStageOption},
      {kCmdBmpConvert, kOpenBmpConvert},
  };
  int nWhich = -1;
  for (const Opener& o : kOpeners) {
    if (o.wId == wId) nWhich = o.nWhich;
  }
  if (nWhich < 0) return false;
  StageEditOpener pfnOpen = GetStageEditOpener(nWhich);
  if (pfnOpen == nullptr) return true;
  switch (nWhich) {
    case kOpenStageSettings:
      OpenModeless(*this, pfnOpen, m_pStageSettingSheet);
      break;
    case kOpenDatabase:
      OpenModeless(*this, pfnOpen, m_pDatabaseDlg);
      break;
    case kOpenSystem:
      OpenModeless(*this, pfnOpen, m_pSystemSheet);
      break;
    case kOpenPrjOption:
      OpenModeless(*this, pfnOpen, m_pPrjOptionSheet);
      break;
    case kOpenWorldMap:
      // The world map editor's own run flags hide and disable the list.
      g_ChipUndo.Clear();
      SafeDelete(m_pWorldMapEditWnd);
      if (pfnOpen(*this) && m_pWorldMapEditWnd != nullptr) {
        SetFocus(m_pWorldMapEditWnd->m_hWnd);
        g_nCurEditor = 1;
      }
      break;
    default:
      pfnOpen(*this);
      break;
  }
  return true;
}
