#include "editor/data_editors/effect_page_win.h"

#include <string>

#include "data_model/database.h"
#include "data_model/globals.h"
#include "editor/data_editors/db_file_page_win.h"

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

const int kNameChars = 12;
const int kPathBytes = 260;
const int kMostEffects = 999;
const int kMostFrames = 99;
const sDbFileKind kBitmaps = {"bmp\\effect\\", "ビットマップの選択", "BitmapFile ( *.bmp )\0*.bmp\0", "bmp"};

void EffectRow(std::string& out, int, const cEffect& rec) {
  out = rec.m_strName;
}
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
    : cDbRecordPage<cEffect>(wTemplateId, pParent, pWndList, kIdEffectList, g_Database.m_vEffect, 1,
                             kMostEffects, &EffectRow) {
  SetCtrlDesc(Add(m_vText), kIdDbName, &m_Cur.m_strName, kNameChars + 1, 0, 1, 1);
  SetCtrlDesc(Add(m_vText), kIdPath, &m_Cur.m_strPath, kPathBytes + 1, kPathBytes, 1, 0);
  SetCtrlDesc<uint32_t>(Add(m_vEditU32), kIdWidth, &m_Cur.m_nWidth, 1, 640, 11212, 1);
  SetCtrlDesc<uint32_t>(Add(m_vEditU32), kIdHeight, &m_Cur.m_nHeight, 1, 480, 11166, 1);
  SetCtrlDesc(Add(m_vCheck), kIdDbNameFromFile, &m_Cur.m_bNameFromFile);
  SetCtrlDesc(Add(m_vCheck), kIdEnlarge, &m_Cur.m_bEnlarge);
  for (WORD wId : {kIdBrowse, kIdInsert, kIdEdit, kIdDelete}) SetCtrlDesc(Add(m_vButton), wId);
  m_Frames.Describe(kIdEffectFrames, &m_Cur.m_vFrame, &FrameRow, kMostFrames, kIdInsert, kIdEdit, kIdDelete);
}

void cEffectPage::CreatePageCtrls() {
  m_Frames.Create(this);
  CreateCtrls(this, m_vCheck);
}

void cEffectPage::OnPageInit() {
  OnRefreshRules();
}

int cEffectPage::OnPageCommand(WORD wId, WORD wCode, LPARAM) {
  if (wId == kIdBrowse) {
    cCtrlTextEdit* pPath = FindCtrl(m_vText, kIdPath);
    if (pPath == nullptr) return 1;
    return ChooseDbFile(m_hWnd, *pPath, kBitmaps) ? 1 : kPageCommandEnds;
  }
  const int nList = m_Frames.OnCommand(this, wId, wCode);
  // The frames are part of the record.
  if (nList == m_Frames.kStore) StoreCurrent();
  return nList != m_Frames.kNotMine ? 1 : 0;
}

void cEffectPage::OnRefreshRules() {
  NameFromFileRule(*FindCtrl(m_vCheck, kIdDbNameFromFile), *FindCtrl(m_vText, kIdDbName),
                   *FindCtrl(m_vText, kIdPath));
}
