/*
 * Edits one block record through m_Copy. The constructor sizes the control sets and calls Bind,
 * which ties the descriptors to fields of the copy; once the controls exist, a later Bind also
 * reattaches them. Two combos steer their neighbours: the action sets the range of X, the item
 * palette the list of entries. The last action and its entry are remembered, so that showing a
 * record is told apart from the user picking another action.
 */
#include "editor/data_editors/block_page_win.h"

#include <commctrl.h>

#include "data_model/ed_palette.h"
#include "data_model/globals.h"
#include "data_model/palette_labels.h"
#include "editor/data_editors/block_sheet_win.h"
#include "editor/data_editors/chara_store.h"
#include "editor/data_editors/live_ctrl_win.h"
#include "editor/shell/data_graphic_win.h"
#include "editor/shell/stage_edit.h"
#include "editor/shell/stage_edit_host.h"
#include "framework/windows/db_pickers.h"
#include "resources/editor_ids.h"

namespace {

// The controls each inheritance group locks while it is ticked.
const std::vector<std::vector<WORD>> kGroupCtrls = {
    {kIdDataName},
    {kIdCondList, kIdCondInsert, kIdCondEdit, kIdCondDelete, kIdDataCondMode, kIdDataCondOnce},
    {kIdDataGraphicKind, kIdDataGraphicNo, kIdDataGraphicPick, kIdDataFrame},
    {kIdBlockFront},
    {kIdDataTransparent},
    {kIdDataMarkShow, kIdDataMark, kIdDataMarkPick},
    {kIdBlockType},
    {kIdBlockForce},
    {kIdBlockAction, kIdBlockActionX},
    {kIdBlockItemPlt, kIdBlockItemNo},
    {kIdBlockNoSummon},
};

// The row is the action number, the columns are minimum, maximum and default: action 3 takes 0 to
// 500 and starts at 200. Rows 0 and 2 have no X.
const BlockActionRange kActions[] = {{0, 0, 0},     {1, 20, 7},   {0, 0, 0},
                                     {0, 500, 200}, {1, 200, 30}, {1, 200, 30}};

}  // namespace

// A negative action, or one of 6 and up, gets row 0, so the reference returned is valid for any
// number.
const BlockActionRange& BlockActionOf(int nAction) {
  if (nAction < 0 || nAction >= static_cast<int>(sizeof(kActions) / sizeof(kActions[0]))) return kActions[0];
  return kActions[nAction];
}

cBlockDataPage::cBlockDataPage(WORD wTemplateId, cWnd* pParent, cWndList* pWndList)
    : cPltRecordPage<cEdBlock>(wTemplateId, pParent, pWndList, kGroupCtrls, &cStageEdit::m_pEditBlock,
                               &cPltArrays::m_vBlock, &StoreBlockEdit) {
  // 255 stands for no force; 0..7 follow it.
  m_vForceTable = {255, 0, 1, 2, 3, 4, 5, 6, 7};
  AddBinding(kCtrlCombo, kIdBlockAction, [this] { OnAction(); });
  AddBinding(kCtrlCombo, kIdBlockItemPlt, [this] { OnItemPlt(); });
  AddBinding(kCtrlCombo, kIdBlockItemNo, nullptr);
  // Bind writes up to combo 8, 16-bit combo 1, edit 0 and check 2, so the sets need these sizes
  // before it runs.
  m_vCombo8.Resize(9);
  m_vCombo16.Resize(2);
  m_vEdit32.Resize(1);
  m_vCheck.Resize(3);
  Bind();
}

// The vector is refilled in place because the entry combo's descriptor points at it; any kind but
// 1 and 2 empties it.
void cBlockDataPage::MakeItemNames(int nKind) {
  if (nKind == 1) {
    MakeNumNameList(m_vItemNames, CommonPlt().m_vItem);
  } else if (nKind == 2) {
    MakeNumNameList(m_vItemNames, StagePlt().m_vItem);
  } else {
    m_vItemNames.clear();
  }
}

void cBlockDataPage::Bind() {
  cEdBlock& c = m_Copy;
  const int nFrom = g_StageEdit.g_nEditFrom;
  BindShared(g_strBlockGraphicKind);
  MakeItemNames(c.m_byItemPlt);
  SetCtrlDesc<uint8_t>(m_vCombo8.Desc(5), kIdBlockType, &c.m_byBlockType, g_strBlockType, 0);
  SetCtrlDesc<uint8_t>(m_vCombo8.Desc(6), kIdBlockAction, &c.m_byAction, g_strBlockAction, 0);
  SetCtrlDesc<uint8_t>(
      m_vCombo8.Desc(7), kIdBlockItemPlt, &c.m_byItemPlt,
      nFrom == kEditFromMap || nFrom == kEditFromStagePlt ? g_strItemPlt : g_strItemPltCommon, 0);
  // The combo's position and the stored value differ, hence the table: position 0 is 255, position
  // 3 is 2.
  SetCtrlDesc<uint8_t>(m_vCombo8.Desc(8), kIdBlockForce, &c.m_byIgnoreForce, g_strBlockForce.Data(), nullptr,
                       0, &m_vForceTable);
  SetCtrlDesc<uint16_t>(m_vCombo16.Desc(1), kIdBlockItemNo, &c.m_wItemIndex, &m_vItemNames, 1);
  // These are the widest limits; OnAction narrows them to those of the action shown.
  SetCtrlDesc<int32_t>(m_vEdit32.Desc(0), kIdBlockActionX, &c.m_nActionX, -999, 999, kIdBlockActionXSpin, 1);
  SetCtrlDesc(m_vCheck.Desc(1), kIdBlockFront, &c.m_bFront);
  SetCtrlDesc(m_vCheck.Desc(2), kIdBlockNoSummon, &c.m_bNoSummon);
  // In the constructor's call there are no windows yet, so setting the descriptors is enough.
  if (!m_vEdit32.m_bCreated) return;
  ReattachShared();
  ReattachCtrls(this, m_vEdit32);
}

void cBlockDataPage::CreateOwnCtrls() {
  CreateCtrls(this, m_vEdit32);
}

// With -1 as the last action, the next OnAction takes the new entry's X as stored instead of
// putting in a default.
void cBlockDataPage::OnStepped() {
  m_nLastAction = -1;
  m_nLastActionEntry = -1;
}

void cBlockDataPage::RememberPage(int nPage) {
  EditConfig.m_nBlockPage = nPage;
}

void cBlockDataPage::OnPageDestroy() {
  StageEditHost().ApplyBlockData();
}

void cBlockDataPage::DrawShown(cMemDC& dc, const ShownGraphic& g) {
  DrawDataGraphic(dc, 0, 0, 0, g.nSheet, g.nNo, g.nFrame, nullptr, g.nMarkShow, g.nMark, 0);
}

// Going from action 1 to 3 on the same entry sets the range to 0 to 500 and X to 200. The first
// call for an entry keeps the X it has.
void cBlockDataPage::OnAction() {
  cCtrlCombo<uint8_t>* pAction = Live(m_vCombo8, kIdBlockAction);
  cCtrlEditVal<int32_t>* pX = Live(m_vEdit32, kIdBlockActionX);
  // Action and X share an inheritance group. While the combo is locked, going on could enable an X
  // that has to stay locked.
  if (pAction == nullptr || pX == nullptr || !pAction->IsEnabled()) return;
  const int nAction = pAction->GetSel();
  const BlockActionRange& range = BlockActionOf(nAction);
  pX->Enable(range.nMin != 0 || range.nMax != 0);
  pX->SetRange(range.nMin, range.nMax);
  const int nEntry = g_StageEdit.m_nSelIndex;
  // A stored X stands until the user picks another action for the entry.
  if (m_nLastAction >= 0 && m_nLastActionEntry == nEntry && m_nLastAction != nAction)
    pX->SetValueText(range.nDefault);
  else
    pX->OnChange();
  m_nLastAction = nAction;
  m_nLastActionEntry = nEntry;
}

void cBlockDataPage::OnItemPlt() {
  cCtrlCombo<uint8_t>* pPlt = Live(m_vCombo8, kIdBlockItemPlt);
  if (pPlt == nullptr || !pPlt->IsEnabled()) return;
  // Without a selection CB_GETCURSEL gives -1, which counts as no palette, like position 0: the
  // entry combo is disabled and its list left alone.
  const int nPos = static_cast<int>(SendMessageA(pPlt->m_hWnd, CB_GETCURSEL, 0, 0));
  const int bOn = nPos == 1 || nPos == 2;
  if (bOn) {
    MakeItemNames(nPos);
    if (cCtrlCombo<uint16_t>* p = Live(m_vCombo16, kIdBlockItemNo)) p->SetStrList(&m_vItemNames);
  }
  EnablePageCtrl(kIdBlockItemNo, bOn);
}
