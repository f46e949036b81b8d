/*
 * Turns a click on a kind button into a run of that kind's dialog. The constructor copies the edit
 * context and builds the button table; initialisation creates the buttons and, for an existing
 * condition, clicks the matching one itself. Either way OnCommand stores the kind, launches the
 * dialog and closes the chooser with its result.
 */
#include "editor/flow_editors/cond_kind_dlg_win.h"

#include "editor/shell/stage_edit.h"
#include "resources/editor_ids.h"

cCondKindDlg::cCondKindDlg(WORD wTemplateId, cWnd* pParent, int nKind, const CondEditCtx* pCtx,
                           cWndList* pWndList, const cCtrl* pAnchor, int nAnchorMode)
    : cKindChooserDlg(wTemplateId, pParent, nKind, pWndList, pAnchor, nAnchorMode != 0 ? 1 : 0),
      m_pAnchor(pAnchor) {
  m_vKind = MakeCondKindButtons(m_pOpenDlg);
  if (pCtx != nullptr) m_Ctx = *pCtx;
  // Without a condition the chosen kind is written to the chooser's own m_NoCond, so the code
  // below can use m_pCond without a null check.
  if (m_Ctx.m_pCond == nullptr) m_Ctx.m_pCond = &m_NoCond;
  DescribeKindButtons(m_vKind, kCondKindButtons);
}

cCondKindDlg::~cCondKindDlg() = default;

LRESULT cCondKindDlg::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  cDlg::OnInitDialog(wParam, lParam);
  CreateKindButtons();
  for (int i = 0; i < kCondKindButtons; ++i) m_vButton.At(i).SetText(g_strCondKind.At(i + 1));
  // Appearance conditions measure distances to characters only.
  if (m_Ctx.m_nDistMode == kCondForAppear && g_StageEdit.m_nPltKind != 1)
    EnableWindow(GetDlgItem(m_hWnd, kCondDistanceButton), FALSE);
  DataToCtrls();
  // An existing condition goes straight to its kind's dialog; a kind no
  // button stands for leaves the chooser open.
  const int nKind = m_Ctx.m_pCond->m_byKind;
  if (!m_Ctx.m_bNew && nKind >= 1 && nKind < kCondKindSlots)
    ClickKindButton(m_vKind[static_cast<size_t>(nKind)].m_wButtonId);
  if (!m_bLaunched) m_bInit = 1;
  return 0;
}

void cCondKindDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (!CommandFilter(wParam)) return;
  cDlg::OnCommand(wParam, lParam);
  if (m_bLaunched) return;
  for (size_t i = 0; i < m_vKind.size(); ++i) {
    const CondKindButton& kind = m_vKind[i];
    if (kind.m_wButtonId == 0 || kind.m_wButtonId != LOWORD(wParam)) continue;
    m_Ctx.m_pCond->m_byKind = static_cast<uint8_t>(i);
    CondLaunch launch;
    launch.m_pParent = this;
    launch.m_ppSlot = kind.m_ppSlot;
    launch.m_wDlgId = kind.m_wDlgId;
    launch.m_pWndList = m_pWndList;
    launch.m_pAnchor = m_pAnchor;
    launch.m_pCtx = &m_Ctx;
    // Set before the launch, so a command that arrives while the kind's dialog runs returns early
    // and can't start a second one.
    m_bLaunched = true;
    Close(LaunchCondDlg(launch));
    return;
  }
}
