/*
 * Ties the controls of the effect page and of its frame dialog to the fields they edit, and gives
 * each number its allowed range. The page's controls point into its current record m_Cur, while
 * the dialog's point straight into the frame handed to it, so that frame must outlive the dialog.
 * The row texts and the limits of both lists go to the shared list page base.
 */
#include "editor/data_editors/effect_page_win.h"

#include <string>

#include "data_model/database.h"
#include "data_model/globals.h"

namespace {

enum : WORD {
  kIdPath = 1003,
  kIdBrowse = 1055,
  kIdWidth = 11210,
  kIdHeight = 11211,
  kIdEnlarge = 1225,
  kIdInsert = 1227,
  kIdEdit = 1228,
  kIdDelete = 1229,
  kIdCell = 1202,
  kIdTime = 1204,
};

const int kMostEffects = 999;
const int kMostFrames = 99;

void EffectRow(std::string& out, int, const cEffect& rec) {
  out = rec.m_strName;
}
// Cell 3 shown for a time of 10 reads "3-10".
void FrameRow(std::string& out, int, const cEffectFrame& f) {
  out = std::to_string(f.m_nCell) + "-" + std::to_string(f.m_nTime);
}

}  // namespace

cEffectFrameDlg::cEffectFrameDlg(cWnd* pParent, cWndList* pWndList, cEffectFrame* pFrame,
                                 const cCtrl* pAnchor)
    : cDbEntryDlg(kIddEffectFrame, pParent, pWndList, pAnchor, 1) {
  SetCtrlDesc<uint32_t>(Add(m_vEditU32), kIdCell, &pFrame->m_nCell, 0, 640, 1203, 1);
  SetCtrlDesc<uint32_t>(Add(m_vEditU32), kIdTime, &pFrame->m_nTime, 0, 999, 1205, 1);
}

cEffectPage::cEffectPage(WORD wTemplateId, cWnd* pParent, cWndList* pWndList)
    : cDbEntryListPage(wTemplateId, pParent, pWndList, kIdEffectList, g_Database.m_vEffect, 1, kMostEffects,
                       &EffectRow, "bmp\\effect\\") {
  DescribeName(&m_Cur.m_strName, &m_Cur.m_bNameFromFile);
  DescribePath(kIdPath, kIdBrowse, &m_Cur.m_strPath, 1);
  SetCtrlDesc<uint32_t>(Add(m_vEditU32), kIdWidth, &m_Cur.m_nWidth, 1, 640, 11212, 1);
  SetCtrlDesc<uint32_t>(Add(m_vEditU32), kIdHeight, &m_Cur.m_nHeight, 1, 480, 11166, 1);
  SetCtrlDesc(Add(m_vCheck), kIdEnlarge, &m_Cur.m_bEnlarge);
  DescribeEntries(kIdEffectFrames, &m_Cur.m_vFrame, &FrameRow, kMostFrames, kIdInsert, kIdEdit, kIdDelete);
}
