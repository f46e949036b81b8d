/*
 * Lays out the status, menu and terms pages from tables that pair control IDs with entries of
 * g_SystemData. The constructors walk the tables and bind each control to the address of its
 * field; UpdateEnables walks the same tables again to enable controls from the boxes checked now.
 * A row's position is the index of its data entry, except in the bar table, which names its item,
 * so rows must keep the order of the data.
 */
#include <windows.h>

#include "data_model/system_data.h"
#include "editor/data_editors/system_pages_win.h"

namespace {

// A status window item's controls; no digits edit (0) for HP and SP, which
// show their value instead.
struct StatusIds {
  WORD wShow, wSymbol, wText, wDigits, wDigitsSpin;
  // The digits edit accepts 1 to this value: 9 for items 0 and 1, 2 for item 4.
  uint32_t nDigitsMax;
  // Bound only when wDigits is 0, so a row uses one of the two and leaves the other at 0.
  WORD wShowValue;
};
const StatusIds kStatus[cSystemData::kStatusCount] = {
    {1358, 1359, 1002, 1360, 1373, 9, 0}, {1361, 1362, 1003, 1363, 1323, 9, 0},
    {1364, 1365, 1004, 0, 0, 0, 1369},    {1367, 1368, 1005, 0, 0, 0, 1391},
    {1370, 1371, 1006, 1372, 1326, 2, 0},
};
const int kStatusTextChars = 5;

// The HP (item 2) and SP (item 3) bar limits and their units.
struct BarIds {
  // Index into m_vStatus, needed because this table covers only two of the items.
  size_t nItem;
  WORD wLimit, wLimitSpin, wUnit;
};
const BarIds kBar[] = {{2, 1392, 1327, 1463}, {3, 1393, 1328, 1464}};

// A menu entry: its check box and its caption edit.
struct MenuIds {
  WORD wCheck, wCaption;
};
const MenuIds kTitleMenu[cSystemData::kTitleMenuCount] = {
    {1374, 1007}, {1375, 1008}, {1376, 1009}, {1377, 1010}, {1378, 1011}, {1379, 1012}, {1383, 1016}};
const MenuIds kMapMenu[cSystemData::kMapMenuCount] = {{1380, 1013}, {1381, 1014}, {1382, 1015}, {1390, 1023}};
const MenuIds kOptionMenu[cSystemData::kOptionMenuCount] = {{1384, 1017}, {1385, 1018}, {1386, 1019},
                                                            {1387, 1020}, {1388, 1021}, {1389, 1022}};
const int kCaptionChars = 8;

// The option menu's "ランキング登録" offers the kinds below.
const WORD kIdRankingEntry = 1387;
const WORD kRankKindId[cSystemData::kRankKindCount] = {1024, 1025, 1026, 1027};
const int kRankKindChars = 16;

// Terms t: edit 1375 + t, with its length.
const int kTermChars[cSystemData::kTermCount] = {8,  8,  8,  8,  8,  8,  8,  8,  8,  8,  12, 12, 12, 12, 12,
                                                 12, 24, 12, 12, 12, 12, 12, 12, 12, 12, 16, 16, 16, 16};
// Term 16, for example, is edit 1375 + 16 = 1391 and takes 24 characters. The IDs must stay
// consecutive in the template.
const WORD kTermFirst = 1375;

// The three menus, each with its entries of g_SystemData.
struct MenuTable {
  const MenuIds* pIds;
  size_t nCount;
  // A pointer to member lets the table stay constant while the constructor applies it to
  // g_SystemData.
  std::vector<cCmd> cSystemData::*pvMenu;
};
const MenuTable kMenus[] = {
    {kTitleMenu, cSystemData::kTitleMenuCount, &cSystemData::m_vTitleMenu},
    {kMapMenu, cSystemData::kMapMenuCount, &cSystemData::m_vMapMenu},
    {kOptionMenu, cSystemData::kOptionMenuCount, &cSystemData::m_vOptionMenu},
};

}  // namespace

cSysStatusPage::cSysStatusPage(WORD wTemplateId, cWnd* pParent, cWndList* pWndList)
    : cSysPage(wTemplateId, pParent, pWndList, 0), m_vUnit{"  ", "％"} {
  cSystemData& sd = g_SystemData;
  for (size_t i = 0; i < cSystemData::kStatusCount; ++i) {
    const StatusIds& ids = kStatus[i];
    cSysParam& item = sd.m_vStatus[i];
    AddCheck(ids.wShow, &item.m_bShow);
    AddCheck(ids.wSymbol, &item.m_bShowSymbol);
    AddText(ids.wText, &item.m_strText, kStatusTextChars, 1);
    // An ID of 0 means the template has no such control, so items 2 and 3 get the value box
    // instead.
    if (ids.wDigits != 0) {
      SetCtrlDesc<uint32_t>(Add(m_vEditU32), ids.wDigits, &item.m_nDigits, 1, ids.nDigitsMax, ids.wDigitsSpin,
                            1);
    } else {
      AddCheck(ids.wShowValue, &item.m_bShowValue);
    }
  }
  for (const BarIds& bar : kBar) {
    cSysParam& item = sd.m_vStatus[bar.nItem];
    SetCtrlDesc<uint32_t>(Add(m_vEditU32), bar.wLimit, &item.m_nBarLimit, 0, 999999, bar.wLimitSpin, 1);
    // The list is passed by address, so it is a member that lives as long as the page rather than
    // a local.
    SetCtrlDesc<uint32_t>(Add(m_vCombo), bar.wUnit, &item.m_nBarUnit, &m_vUnit, 0);
  }
  for (const MenuTable& menu : kMenus) {
    // The controls keep addresses of the entries, so this vector must already have its full size
    // and must not grow or shrink while the page exists. cSystemSheet::Open validates the data
    // first for this reason.
    std::vector<cCmd>& vMenu = sd.*menu.pvMenu;
    for (size_t i = 0; i < menu.nCount; ++i) {
      AddCheck(menu.pIds[i].wCheck, &vMenu[i].m_bEnable);
      AddText(menu.pIds[i].wCaption, &vMenu[i].m_strText, kCaptionChars, 1);
    }
  }
  AddCheck(1366, &sd.m_bTitleImage);
  for (size_t k = 0; k < cSystemData::kRankKindCount; ++k)
    AddText(kRankKindId[k], &sd.m_strRankKind[k], kRankKindChars, 1);
}

void cSysStatusPage::UpdateEnables() {
  for (const StatusIds& ids : kStatus) {
    const int bShow = IsChecked(ids.wShow);
    EnableItem(ids.wSymbol, bShow);
    // The text is editable only when the item is shown without its symbol. With 1358 and 1359 both
    // checked, edit 1002 is disabled; clearing 1359 enables it.
    EnableItem(ids.wText, bShow && !IsChecked(ids.wSymbol));
    if (ids.wDigits != 0) EnableItem(ids.wDigits, bShow);
  }
  for (const MenuTable& menu : kMenus) {
    for (size_t i = 0; i < menu.nCount; ++i)
      EnableItem(menu.pIds[i].wCaption, IsChecked(menu.pIds[i].wCheck));
  }
  // Box 1387 is also row 3 of the option menu: the loop above lets it control its caption 1020,
  // and here it controls the four kind names too.
  const int bRanking = IsChecked(kIdRankingEntry);
  for (WORD wId : kRankKindId) EnableItem(wId, bRanking);
}

cSysTermPage::cSysTermPage(WORD wTemplateId, cWnd* pParent, cWndList* pWndList)
    : cSysPage(wTemplateId, pParent, pWndList, 0) {
  for (size_t t = 0; t < cSystemData::kTermCount; ++t)
    AddText(static_cast<WORD>(kTermFirst + t), &g_SystemData.m_strTerm[t], kTermChars[t], 1);
}
