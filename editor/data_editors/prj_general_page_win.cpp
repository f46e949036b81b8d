/*
 * Fills the options page that holds buttons for the default block, character and item records, the
 * choice for old stage files and the game program path. The constructor ties the controls to
 * fields of g_PrjOption. A click on a record button goes through EditDefault, which points
 * g_StageEdit at the default record and then opens that kind's data editor. The page owns the
 * editors it opened and deletes them when its window is destroyed, before it tells the stage
 * editor window that the options are closed.
 */
#include <windows.h>

#include <string>

#include "base/safe_delete.h"
#include "data_model/palette_labels.h"
#include "data_model/prj_option.h"
#include "editor/data_editors/block_sheet_win.h"
#include "editor/data_editors/chara_sheet_win.h"
#include "editor/data_editors/chara_store.h"
#include "editor/data_editors/item_sheet_win.h"
#include "editor/data_editors/map_sheet_openers_win.h"
#include "editor/data_editors/prj_option_pages_win.h"
#include "editor/shell/stage_edit.h"
#include "editor/shell/stage_edit_wnd_win.h"
#include "framework/windows/file_dialog_win.h"

namespace {

enum : WORD {
  kIdBlock = 1430,
  kIdChara = 1431,
  kIdItem = 1432,
  kIdOldStageFile = 1436,
  kIdAutoGamePath = 1373,
  kIdGamePath = 1372,
  kIdBrowse = 1371,
};

// The default record goes to the data editor as the record it edits; the
// editor stores it back there on OK.
template <class TSheet, class TRecord>
void EditDefault(TSheet** ppHeld, TRecord* cStageEdit::*pMember, TRecord* pRecord, cWnd* pParent) {
  g_StageEdit.g_nEditFrom = kEditFromDefault;
  // The edit source and the record pointer must be set before the editor opens, because
  // ReopenDataSheet is given no record of its own.
  g_StageEdit.*pMember = pRecord;
  EnableWndList(g_WndList, 0);
  ReopenDataSheet(ppHeld, pParent);
}

}  // namespace

cPrjGeneralPage::cPrjGeneralPage(WORD wTemplateId, cWnd* pParent, cWndList* pWndList)
    : cPrjPage(wTemplateId, pParent, pWndList) {
  cPrjOption& po = g_PrjOption;
  for (WORD wId : {kIdBlock, kIdChara, kIdItem, kIdBrowse}) SetCtrlDesc(Add(m_vButton), wId);
  SetCtrlDesc<uint32_t>(Add(m_vCombo), kIdOldStageFile, &po.m_nOldStageFile, g_strOldStageFile, 0);
  SetCtrlDesc(Add(m_vCheck), kIdAutoGamePath, &po.m_bAutoGamePath);
  // The edit holds no more than the record keeps.
  SetCtrlDesc(Add(m_vText), kIdGamePath, &po.m_strGamePath, static_cast<int>(cPrjOption::kMaxGamePath) + 1, 0,
              1, 0);
}

cPrjGeneralPage::~cPrjGeneralPage() {
  DeleteEditors();
}

// Runs at WM_DESTROY and again from the destructor, so the second run relies on SafeDelete having
// left the members null.
void cPrjGeneralPage::DeleteEditors() {
  SafeDelete(m_pBlockSheet);
  SafeDelete(m_pCharaSheet);
  SafeDelete(m_pItemSheet);
}

LRESULT cPrjGeneralPage::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  if (uMsg == WM_DESTROY) {
    // The sheet is closing: its editors go with it and the stage editor
    // comes back.
    DeleteEditors();
    if (g_pStageEditWnd != nullptr) g_pStageEditWnd->OnPrjOptionClosed();
  }
  return cPrjPage::WndProc(hWnd, uMsg, wParam, lParam);
}

void cPrjGeneralPage::UpdateEnables() {
  EnableItem(kIdGamePath, !IsChecked(kIdAutoGamePath));
}

void cPrjGeneralPage::OnClick(WORD wId) {
  cPrjOption& po = g_PrjOption;
  switch (wId) {
    case kIdBlock:
      EditDefault(&m_pBlockSheet, &cStageEdit::m_pEditBlock, &po.m_DefBlock, this);
      break;
    case kIdChara:
      EditDefault(&m_pCharaSheet, &cStageEdit::m_pEditChara, &po.m_DefChara, this);
      break;
    case kIdItem:
      EditDefault(&m_pItemSheet, &cStageEdit::m_pEditItem, &po.m_DefItem, this);
      break;
    case kIdBrowse:
      ChooseGameProgram();
      break;
    default:
      break;
  }
}

void cPrjGeneralPage::ChooseGameProgram() {
  // A path no relative form reaches leaves the edit as it was.
  std::string strPath;
  // The filter needs two zero bytes at its end: the written \0 is the first and the literal's own
  // terminator the second.
  if (!OpenProjectFileDlg(m_hWnd, strPath, ".\\", "ゲームプログラムの選択", "ExeFile ( *.exe )\0*.exe\0",
                          "exe")) {
    return;
  }
  // Only the edit's text is set here; g_PrjOption gets the path when the sheet is applied.
  SetDlgItemTextA(m_hWnd, kIdGamePath, strPath.c_str());
}
