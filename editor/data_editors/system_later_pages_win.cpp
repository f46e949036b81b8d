/*
 * These constructors only pass the template, parent and window list on to cSysPage and add no
 * control descriptions, so cSysPage::OnInitDialog gets nothing from them to create or load. The 0
 * at the end leaves the sheet's Apply and closing work to other pages.
 */
#include "editor/data_editors/system_pages_win.h"

// Pages "4" to "9" on their templates; their controls are still to come.
cSysStatusPage::cSysStatusPage(WORD wTemplateId, cWnd* pParent, cWndList* pWndList)
    : cSysPage(wTemplateId, pParent, pWndList, 0) {}
cSysTermPage::cSysTermPage(WORD wTemplateId, cWnd* pParent, cWndList* pWndList)
    : cSysPage(wTemplateId, pParent, pWndList, 0) {}
cSysIniPage::cSysIniPage(WORD wTemplateId, cWnd* pParent, cWndList* pWndList)
    : cSysPage(wTemplateId, pParent, pWndList, 0) {}
cSysCompatPage1::cSysCompatPage1(WORD wTemplateId, cWnd* pParent, cWndList* pWndList)
    : cSysPage(wTemplateId, pParent, pWndList, 0) {}
cSysCompatPage2::cSysCompatPage2(WORD wTemplateId, cWnd* pParent, cWndList* pWndList)
    : cSysPage(wTemplateId, pParent, pWndList, 0) {}
cSysCompatPage3::cSysCompatPage3(WORD wTemplateId, cWnd* pParent, cWndList* pWndList)
    : cSysPage(wTemplateId, pParent, pWndList, 0) {}
