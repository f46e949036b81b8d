/*
 * Fills three settings pages with check boxes for the compatibility switches in g_SystemData. Each
 * page has a table that pairs a control id with a member, and its constructor walks that table and
 * adds one box per row. A new switch needs its member, a row here and a control with the same id
 * in that page's dialog template.
 */
#include <windows.h>

#include "data_model/system_data.h"
#include "editor/data_editors/system_pages_win.h"

namespace {

// A compatibility switch's check box and its member. Pages 8 and 9 both
// use 1495 to 1499, each for switches of its own.
struct CompatId {
  WORD wId;
  // A pointer to member names the field without an object, so the tables stay constant and the
  // constructors supply g_SystemData.
  uint32_t cSystemData::*pMember;
};

// The ids jump from 1359 to 1364; 1360 to 1362 belong to check boxes of the general page.
const CompatId kPage1[] = {
    {1358, &cSystemData::m_bOld212},     {1359, &cSystemData::m_bOld260},
    {1364, &cSystemData::m_bOld523},     {1365, &cSystemData::m_bOld554},
    {1366, &cSystemData::m_bOld616},     {1367, &cSystemData::m_bOld668},
    {1368, &cSystemData::m_bOld676},     {1369, &cSystemData::m_bOld694},
    {1370, &cSystemData::m_bOld696},     {1371, &cSystemData::m_bOld720},
    {1372, &cSystemData::m_bOld722},     {1373, &cSystemData::m_bOld732},
    {1374, &cSystemData::m_bOld734},     {1375, &cSystemData::m_bOld747},
    {1376, &cSystemData::m_bOld751},     {1377, &cSystemData::m_bOld759Order},
    {1378, &cSystemData::m_bOld759Shot},
};
const CompatId kPage2[] = {
    {1485, &cSystemData::m_bOld759Line},  {1486, &cSystemData::m_bOld772},
    {1487, &cSystemData::m_bOld780},      {1488, &cSystemData::m_bOld781},
    {1489, &cSystemData::m_bOld782},      {1490, &cSystemData::m_bOld792},
    {1491, &cSystemData::m_bOld804},      {1492, &cSystemData::m_bOld807},
    {1493, &cSystemData::m_bOld816},      {1494, &cSystemData::m_bOld817},
    {1495, &cSystemData::m_bOld818},      {1496, &cSystemData::m_bOld821},
    {1497, &cSystemData::m_bOld825},      {1498, &cSystemData::m_bOld829},
    {1499, &cSystemData::m_bOld817to832},
};
// Ids need to be unique only within one dialog. Box 1495 is m_bOld818 on the page before and
// m_bOld836 here, so a row cannot be moved between the tables without checking its id.
const CompatId kPage3[] = {
    {1495, &cSystemData::m_bOld836},      {1496, &cSystemData::m_bOld837},
    {1497, &cSystemData::m_bOld840},      {1498, &cSystemData::m_bOld844Player},
    {1499, &cSystemData::m_bOld844Enemy}, {1500, &cSystemData::m_bOld844Height},
    {1501, &cSystemData::m_bOld656to844}, {1502, &cSystemData::m_bOld860},
    {1503, &cSystemData::m_bOld873},      {1504, &cSystemData::m_bOld822to890},
    {1505, &cSystemData::m_bOld890Pos},   {1506, &cSystemData::m_bOld890Code},
};
}  // namespace

cSysCompatPage1::cSysCompatPage1(WORD wTemplateId, cWnd* pParent, cWndList* pWndList)
    : cSysPage(wTemplateId, pParent, pWndList, 0) {
  // The row {1358, m_bOld212} ties box 1358 to &g_SystemData.m_bOld212, the live settings and not
  // a copy.
  for (const CompatId& c : kPage1) AddCheck(c.wId, &(g_SystemData.*c.pMember));
}

cSysCompatPage2::cSysCompatPage2(WORD wTemplateId, cWnd* pParent, cWndList* pWndList)
    : cSysPage(wTemplateId, pParent, pWndList, 0) {
  for (const CompatId& c : kPage2) AddCheck(c.wId, &(g_SystemData.*c.pMember));
}

cSysCompatPage3::cSysCompatPage3(WORD wTemplateId, cWnd* pParent, cWndList* pWndList)
    : cSysPage(wTemplateId, pParent, pWndList, 0) {
  for (const CompatId& c : kPage3) AddCheck(c.wId, &(g_SystemData.*c.pMember));
}
