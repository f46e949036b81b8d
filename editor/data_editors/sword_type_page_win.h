// The database window's sword type page "ソードタイプ": what a sword swing
// shows, a bitmap for each facing and the positions the sword takes one
// after another (direction, offset from the character, the part of the
// bitmap and the time), each edited in the dialog "ソードの位置".
#pragma once

#include <windows.h>

#include "data_model/sword_type.h"
#include "editor/data_editors/db_entry_dlg_win.h"
#include "editor/data_editors/db_entry_list_win.h"
#include "editor/data_editors/db_page_win.h"

enum : WORD {
  kIddSwordTypePage = 222,
  kIddSwordPos = 223,
  kIdSwordTypeList = 1207,
  kIdSwordPositions = 1215,
};

class cSwordPosDlg : public cDbEntryDlg {
 public:
  cSwordPosDlg(cWnd* pParent, cWndList* pWndList, cSwordPos* pPos, const cCtrl* pAnchor);
};

class cSwordTypePage : public cDbRecordPage<cSwordType> {
 public:
  cSwordTypePage(WORD wTemplateId, cWnd* pParent, cWndList* pWndList);

 protected:
  void CreatePageCtrls() override;
  void OnPageInit() override;
  int OnPageCommand(WORD wId, WORD wCode, LPARAM lParam) override;
  cListRows* SecondRows() override { return m_Positions.Rows(); }
  int SecondRightClick(POINT pt) override { return m_Positions.RightClick(pt); }
  HMENU SecondMenu() override { return m_Positions.Menu(); }
  void OnRefreshRules() override;

 private:
  cCtrlSet<cCtrlCheckVal> m_vCheck;
  cDbEntryList<cSwordPos, cSwordPosDlg> m_Positions;
};
