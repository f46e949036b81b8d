/*
 * Describes the controls of the sword type page and of the dialog for a single sword position. The
 * page lists g_Database.m_vSwordType and binds its controls to the working record m_Cur, whose
 * positions form a second list with insert, edit and delete buttons. TypeRow and PositionRow make
 * the text of the two lists' rows, while cSwordPosDlg binds its controls straight to the position
 * it is given.
 */
#include "editor/data_editors/sword_type_page_win.h"

#include <cstdio>
#include <string>

#include "data_model/database.h"
#include "data_model/globals.h"

namespace {

enum : WORD {
  kIdLeftPath = 1208,
  kIdLeftBrowse = 1209,
  kIdRightPath = 1210,
  kIdRightBrowse = 1211,
  kIdEdit = 1212,
  kIdDelete = 1213,
  kIdInsert = 1214,
  kIdDir = 1128,
  kIdOfsX = 1040,
  kIdFlipX = 1053,
  kIdOfsY = 1048,
  kIdFlipY = 1055,
  kIdWidth = 11210,
  kIdHeight = 11211,
  kIdSrcX = 1216,
  kIdSrcY = 1218,
  kIdTime = 1113,
};

const int kMostTypes = 128;
const int kMostPositions = 99;

void TypeRow(std::string& out, int, const cSwordType& rec) {
  out = rec.m_strName;
}

// A direction read from a file beyond the four has no label.
void PositionRow(std::string& out, int, const cSwordPos& p) {
  // Direction 3 is looked up as 3, while 7 becomes -1, so At is never asked for an index past the
  // four labels.
  const int nDir = p.m_nDir <= 3 ? static_cast<int>(p.m_nDir) : -1;
  char sz[128];
  // Offset (-16,8), width 32, height 48 and time 5 give the label followed by "(-16,8) 横32 縦48
  // 時間5". A text too long for the buffer is cut, not overrun.
  std::snprintf(sz, sizeof sz, "%s(%d,%d) 横%u 縦%u 時間%u", g_strSwordDir.At(nDir), p.m_nOfsX, p.m_nOfsY,
                p.m_nWidth, p.m_nHeight, p.m_nTime);
  out = sz;
}

}  // namespace

cSwordPosDlg::cSwordPosDlg(cWnd* pParent, cWndList* pWndList, cSwordPos* pPos, const cCtrl* pAnchor)
    : cDbEntryDlg(kIddSwordPos, pParent, pWndList, pAnchor, 1) {
  SetCtrlDesc<uint32_t>(Add(m_vCombo), kIdDir, &pPos->m_nDir, g_strSwordDir, 0);
  // The two numbers after the member are the least and greatest value, and the id after them is
  // the edit's spin control.
  SetCtrlDesc<int32_t>(Add(m_vEditI32), kIdOfsX, &pPos->m_nOfsX, -320, 320, 1045, 1);
  SetCtrlDesc<int32_t>(Add(m_vEditI32), kIdOfsY, &pPos->m_nOfsY, -240, 240, 1049, 1);
  SetCtrlDesc(Add(m_vCheck), kIdFlipX, &pPos->m_bFlipX);
  SetCtrlDesc(Add(m_vCheck), kIdFlipY, &pPos->m_bFlipY);
  SetCtrlDesc<uint32_t>(Add(m_vEditU32), kIdWidth, &pPos->m_nWidth, 0, 640, 11212, 1);
  SetCtrlDesc<uint32_t>(Add(m_vEditU32), kIdHeight, &pPos->m_nHeight, 0, 480, 11166, 1);
  // A source coordinate counts from 0, so it ends at 639 where a width may be 640.
  SetCtrlDesc<uint32_t>(Add(m_vEditU32), kIdSrcX, &pPos->m_nSrcX, 0, 639, 1217, 1);
  SetCtrlDesc<uint32_t>(Add(m_vEditU32), kIdSrcY, &pPos->m_nSrcY, 0, 479, 1219, 1);
  SetCtrlDesc<uint32_t>(Add(m_vEditU32), kIdTime, &pPos->m_nTime, 0, 999, 1114, 1);
}

cSwordTypePage::cSwordTypePage(WORD wTemplateId, cWnd* pParent, cWndList* pWndList)
    : cDbEntryListPage(wTemplateId, pParent, pWndList, kIdSwordTypeList, g_Database.m_vSwordType, 0,
                       kMostTypes, &TypeRow, "bmp\\sword\\") {
  // These descriptions keep addresses inside m_Cur, so another sword type must be copied into
  // m_Cur rather than put in its place.
  DescribeName(&m_Cur.m_strName, &m_Cur.m_bNameFromFile);
  DescribePath(kIdLeftPath, kIdLeftBrowse, &m_Cur.m_strBmpLeft, 1);
  DescribePath(kIdRightPath, kIdRightBrowse, &m_Cur.m_strBmpRight, 0);
  DescribeEntries(kIdSwordPositions, &m_Cur.m_vPos, &PositionRow, kMostPositions, kIdInsert, kIdEdit,
                  kIdDelete);
}
