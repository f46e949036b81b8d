/*
 * Binds the controls of page 1 to the fields of m_Copy, the page's own item record, on top of what
 * cPltRecordPage shares between record pages. The constructor sizes the control sets and describes
 * them through Bind, and CreateOwnCtrls makes their windows later. Once those exist, a further
 * Bind also attaches them again. Leaving the page passes the copy to page 2, and its destruction
 * calls the host's ApplyItemData.
 */
#include "editor/data_editors/item_base_page_win.h"

#include "data_model/globals.h"
#include "data_model/palette_labels.h"
#include "editor/data_editors/item_sheet_win.h"
#include "editor/shell/data_graphic_win.h"
#include "editor/shell/stage_edit.h"
#include "editor/shell/stage_edit_host.h"

namespace {

const int16_t kOffsetLimit = 640;
const uint8_t kZMax = 7;
// Index of the graphic row in kGroupCtrls; GraphicKindLocked asks for this group, so the two must
// move together.
const int kGraphicGroup = 4;

// The controls each inheritance group of the page locks while it is ticked.
const std::vector<std::vector<WORD>> kGroupCtrls = {
    {kIdDataName},
    {kIdCondList, kIdCondInsert, kIdCondEdit, kIdCondDelete, kIdDataCondMode, kIdDataCondOnce},
    {kIdItemOfsX},
    {kIdItemOfsY},
    {kIdDataGraphicKind, kIdDataGraphicNo, kIdDataGraphicPick, kIdDataFrame},
    {kIdItemZ},
    {kIdDataTransparent},
    {kIdDataMarkShow, kIdDataMark, kIdDataMarkPick},
};

}  // namespace

cItemBasePage::cItemBasePage(WORD wTemplateId, cWnd* pParent, cWndList* pWndList)
    : cPltRecordPage<cEdItem>(wTemplateId, pParent, pWndList, kGroupCtrls, &cStageEdit::m_pEditItem,
                              &cPltArrays::m_vItem, &StoreItemEdit) {
  // Sized before Bind, which fills the descriptions by index.
  m_vEdit16.Resize(2);
  m_vEdit8.Resize(1);
  Bind();
}

void cItemBasePage::Bind() {
  cEdItem& c = m_Copy;
  BindShared(g_strGraphicKind);
  SetCtrlDesc<int16_t>(m_vEdit16.Desc(0), kIdItemOfsX, &c.m_sOfsX, -kOffsetLimit, kOffsetLimit,
                       kIdItemOfsXSpin, 1);
  SetCtrlDesc<int16_t>(m_vEdit16.Desc(1), kIdItemOfsY, &c.m_sOfsY, -kOffsetLimit, kOffsetLimit,
                       kIdItemOfsYSpin, 1);
  SetCtrlDesc<uint8_t>(m_vEdit8.Desc(0), kIdItemZ, &c.m_byZ, 0, kZMax, kIdItemZSpin, 1);
  // The constructor's call stops here, as no control exists yet to attach.
  if (!m_vEdit16.m_bCreated) return;
  ReattachShared();
  ReattachCtrls(this, m_vEdit16);
  ReattachCtrls(this, m_vEdit8);
}

void cItemBasePage::CreateOwnCtrls() {
  CreateCtrls(this, m_vEdit16);
  CreateCtrls(this, m_vEdit8);
}

int cItemBasePage::GraphicKindLocked() {
  return IsGroupChecked(kGraphicGroup);
}

void cItemBasePage::RememberPage(int nPage) {
  EditConfig.m_nItemPage = nPage;
}

void cItemBasePage::OnLeave() {
  // The sheet this page belongs to, wherever it was opened from.
  SyncItemPages(static_cast<cItemDataSheet*>(m_pSheet), m_Copy, kItemToPage2);
}

void cItemBasePage::OnPageDestroy() {
  StageEditHost().ApplyItemData();
}

void cItemBasePage::DrawShown(cMemDC& dc, const ShownGraphic& g) {
  // A temporary item record, as the item's graphic is drawn everywhere.
  cEdItem item;
  // Filled from the values in g rather than from m_Copy; fields not set here keep the defaults of
  // a new record.
  item.m_byGraphicKind = static_cast<uint8_t>(g.nSheet);
  item.m_wGraphicNo = static_cast<uint16_t>(g.nNo);
  item.m_wFrame = static_cast<uint16_t>(g.nFrame);
  item.m_byMarkShow = static_cast<uint8_t>(g.nMarkShow);
  item.m_wMark = static_cast<uint16_t>(g.nMark);
  DrawItemGraphic(dc, 0, 0, item, 0);
}
