// The database window's sword type page "ソードタイプ": what a sword swing
// shows, a bitmap for each facing and the positions the sword takes one
// after another (direction, offset from the character, the part of the
// bitmap and the time), each edited in the dialog "ソードの位置".
#pragma once

#include <windows.h>

#include "data_model/sword_type.h"
#include "editor/data_editors/db_entry_dlg_win.h"
#include "editor/data_editors/db_entry_list_page_win.h"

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

class cSwordTypePage : public cDbEntryListPage<cSwordType, cSwordPos, cSwordPosDlg> {
 public:
  cSwordTypePage(WORD wTemplateId, cWnd* pParent, cWndList* pWndList);
};
