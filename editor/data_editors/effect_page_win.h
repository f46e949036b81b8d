// The database window's effect page "エフェクト": short animations cut
// from a bitmap, each its bitmap, the size of one cell and the frames
// (cell and display time) shown one after another; the frames are edited
// one by one in the frame dialog "アニメ".
#pragma once

#include <windows.h>

#include "data_model/effect.h"
#include "editor/data_editors/db_entry_dlg_win.h"
#include "editor/data_editors/db_entry_list_page_win.h"

enum : WORD {
  kIddEffectPage = 211,
  kIddEffectFrame = 236,
  kIdEffectList = 1158,
  kIdEffectFrames = 1206,
};

class cEffectFrameDlg : public cDbEntryDlg {
 public:
  cEffectFrameDlg(cWnd* pParent, cWndList* pWndList, cEffectFrame* pFrame, const cCtrl* pAnchor);
};

class cEffectPage : public cDbEntryListPage<cEffect, cEffectFrame, cEffectFrameDlg> {
 public:
  cEffectPage(WORD wTemplateId, cWnd* pParent, cWndList* pWndList);
};
