// The stage editor window's palette windows and group window: made in a
// fixed order, shown by the palette kind and their visible flags, redrawn
// and kept in step with the pen tool and the click mode.
#include <windows.h>

#include "base/report.h"
#include "base/safe_delete.h"
#include "data_model/edit_config.h"
#include "data_model/globals.h"
#include "editor/shell/side_wnd_win.h"
#include "editor/shell/stage_edit.h"
#include "editor/shell/stage_edit_wnd_win.h"

namespace {

// Both block windows, both character windows and the group window, both
// item windows.
const int kCreateOrder[] = {kWndCommonBlock, kWndStageBlock, kWndCommonChara, kWndStageChara,
                            kWndCharaGroup,  kWndCommonItem, kWndStageItem};

// The idle step's order.
const int kRedrawOrder[] = {kWndStageBlock,  kWndCommonBlock, kWndStageChara,
                            kWndCommonChara, kWndStageItem,   kWndCommonItem};

bool StageOpen() {
  return g_StageEdit.g_bStageOpen != 0;
}

bool Visible(int nWnd) {
  return EditConfig.m_vWndPos[nWnd].m_bShow != 0;
}

void ShowSide(cSideWnd* p, bool bShow) {
  // Shown without taking the activation from the stage editor window.
  if (p != nullptr && p->m_hWnd != nullptr) ShowWindow(p->m_hWnd, bShow ? SW_SHOWNA : SW_HIDE);
}

}  // namespace

cSideWnd*& cStageEditWnd::SideWnd(int nWnd) {
  switch (nWnd) {
    case kWndCommonBlock:
      return m_pCommonBlockPlt;
    case kWndStageBlock:
      return m_pStageBlockPlt;
    case kWndCommonChara:
      return m_pCommonCharaPlt;
    case kWndStageChara:
      return m_pStageCharaPlt;
    case kWndCommonItem:
      return m_pCommonItemPlt;
    case kWndStageItem:
      return m_pStageItemPlt;
    case kWndCharaGroup:
      return m_pCharaGroupWnd;
  }
  // No such window: a slot that stays empty.
  static cSideWnd* pNone;
  pNone = nullptr;
  return pNone;
}

void cStageEditWnd::CreatePaletteWnds() {
  for (int nWnd : kCreateOrder) {
    cSideWnd*& p = SideWnd(nWnd);
    SafeDelete(p);
    SideWndMaker pfnMake = GetSideWndMaker(nWnd);
    if (pfnMake == nullptr) continue;
    p = pfnMake(nWnd, this);
    if (p == nullptr) {
      NoMemoryExit();
      return;
    }
    const bool bShow = StageOpen() && SideWndKind(nWnd) == g_StageEdit.m_nPltKind && Visible(nWnd);
    // Made hidden and shown once, without taking the activation: the caller
    // gives it to the stage editor window, and every change of it costs a
    // round with the window system.
    p->Create(0, 0);
    ShowSide(p, bShow);
  }
}

void cStageEditWnd::ShowKindWnds(int nKind) {
  for (int nWnd = kWndCommonBlock; nWnd <= kWndCharaGroup; ++nWnd)
    ShowSide(SideWnd(nWnd), SideWndKind(nWnd) == nKind && Visible(nWnd));
}

void cStageEditWnd::ShowBlockPalettes() {
  if (StageOpen()) ShowKindWnds(0);
}

void cStageEditWnd::ShowCharaPalettes() {
  if (StageOpen()) ShowKindWnds(1);
}

void cStageEditWnd::ShowItemPalettes() {
  if (StageOpen()) ShowKindWnds(2);
}

void cStageEditWnd::ShowEditorWnds() {
  if (m_hWnd != nullptr) ShowWindow(m_hWnd, SW_SHOW);
  // Without a stage no kind matches: all seven hidden.
  ShowKindWnds(StageOpen() ? g_StageEdit.m_nPltKind : -1);
}

void cStageEditWnd::HideEditorWnds() {
  if (m_hWnd != nullptr) ShowWindow(m_hWnd, SW_HIDE);
  ShowKindWnds(-1);
}

void cStageEditWnd::RefreshPalettes() {
  for (int nWnd = kWndCommonBlock; nWnd <= kWndCharaGroup; ++nWnd) {
    cSideWnd* p = SideWnd(nWnd);
    if (p != nullptr && SideWndKind(nWnd) == g_StageEdit.m_nPltKind) p->OnPaint();
  }
}

void cStageEditWnd::RefreshAllPalettes() {
  for (int nWnd = kWndCommonBlock; nWnd <= kWndStageItem; ++nWnd) {
    if (cSideWnd* p = SideWnd(nWnd)) p->OnPaint();
  }
}

void cStageEditWnd::RefreshDataSheets() {
  for (int nWnd = kWndCommonBlock; nWnd <= kWndStageItem; ++nWnd) {
    if (cSideWnd* p = SideWnd(nWnd)) p->RefreshDataSheet();
  }
}

void cStageEditWnd::RedrawChangedPalettes() {
  for (int nWnd : kRedrawOrder) {
    if (cSideWnd* p = SideWnd(nWnd)) p->RedrawIfChanged();
  }
}

void cStageEditWnd::ShowPltKind(int nKind) {
  UpdatePltKind(nKind);
  switch (nKind) {
    case 0:
      ShowBlockPalettes();
      break;
    case 1:
      ShowCharaPalettes();
      break;
    case 2:
      ShowItemPalettes();
      break;
  }
}

void cStageEditWnd::SyncPenButtons(int nKind) {
  for (int nWnd = kWndCommonBlock; nWnd <= kWndStageItem; ++nWnd) {
    cSideWnd* p = SideWnd(nWnd);
    if (p != nullptr && SideWndKind(nWnd) == nKind) p->SyncPenButtons(g_StageEdit.m_nPenTool);
  }
}

void cStageEditWnd::SyncClickButtons(int nKind) {
  for (int nWnd = kWndCommonBlock; nWnd <= kWndStageItem; ++nWnd) {
    cSideWnd* p = SideWnd(nWnd);
    if (p != nullptr && SideWndKind(nWnd) == nKind) p->SyncClickButtons(g_StageEdit.m_nRightClickMode);
  }
}
