/*
 * Turns a button click into a command kind and runs the parameter dialog of that kind. The
 * constructor builds the slot table for its command set, OnInitDialog names or hides the buttons,
 * and OpenCmdParamDlg writes set and kind into the command, launches the dialog and closes the
 * chooser with its result. An existing command takes the same path through a simulated click.
 */
#include "editor/flow_editors/cmd_kind_dlg_win.h"

#include "data_model/cmd_kind.h"
#include "data_model/ed_cmd.h"
#include "resources/editor_ids.h"

cCmdKindDlg::cCmdKindDlg(WORD wTemplateId, cWnd* pParent, int nKind, const CmdEditCtx* pCtx,
                         cWndList* pWndList, const cCtrl* pAnchor, int nAnchorMode, int nSet)
    : cKindChooserDlg(wTemplateId, pParent, nKind, pWndList, pAnchor, nAnchorMode != 0 ? 1 : 0),
      m_pAnchor(pAnchor),
      m_nSet(nSet) {
  // The slots keep pointers into m_pOpenDlg, a member of this object, so the table must not
  // outlive the chooser.
  m_vKind = nSet == kCmdSetItem ? MakeItemCmdKindButtons(m_pOpenDlg) : MakeCmdKindButtons(m_pOpenDlg);
  if (pCtx != nullptr) m_Ctx = *pCtx;
  // Without a command the chooser works on a dummy of its own, so later code can dereference
  // m_pCmd unchecked.
  if (m_Ctx.m_pCmd == nullptr) m_Ctx.m_pCmd = &m_NoCmd;
  DescribeKindButtons(m_vKind, kCmdKindButtons);
}

cCmdKindDlg::~cCmdKindDlg() = default;

LRESULT cCmdKindDlg::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  cDlg::OnInitDialog(wParam, lParam);
  CreateKindButtons();
  for (int i = 0; i < kCmdKindButtons; ++i) {
    const CmdKindButton& kind = m_vKind[static_cast<size_t>(i + 1)];
    cCtrlCheck& button = m_vButton.At(i);
    if (kind.m_bEnabled) {
      button.SetText(CmdKindAt(m_nSet, i + 1)->m_strName);
    } else {
      button.Show(0);
    }
  }
  DataToCtrls();
  // An existing command goes straight to its kind's dialog; a kind no
  // button stands for leaves the chooser open.
  const int nKind = m_Ctx.m_pCmd->m_cKind;
  // The range test guards the index. Kind 40 passes it but has no enabled slot, so the chooser
  // stays open.
  if (!m_Ctx.m_bNew && nKind >= 1 && nKind < kCmdKindSlots && m_vKind[static_cast<size_t>(nKind)].m_bEnabled)
    ClickKindButton(m_vKind[static_cast<size_t>(nKind)].m_wButtonId);
  if (!m_bLaunched) m_bInit = 1;
  return 0;
}

void cCmdKindDlg::OpenCmdParamDlg(WPARAM wParam, LPARAM lParam) {
  if (!CommandFilter(wParam)) return;
  cDlg::OnCommand(wParam, lParam);
  // One launch per chooser: the flag is set before the dialog runs, so a further click does
  // nothing.
  if (m_bLaunched) return;
  for (size_t i = 0; i < m_vKind.size(); ++i) {
    const CmdKindButton& kind = m_vKind[i];
    if (kind.m_wButtonId == 0 || kind.m_wDlgId == 0 || kind.m_wButtonId != LOWORD(wParam)) continue;
    cEdCmd& cmd = *m_Ctx.m_pCmd;
    // Written before the launch, since the dialog edits this very command. A result of 0 does not
    // undo it here; the opening list removes a new command itself.
    cmd.m_bySet = static_cast<uint8_t>(m_nSet);
    cmd.m_cKind = static_cast<int8_t>(i);
    CmdLaunch launch;
    launch.m_pParent = this;
    launch.m_ppSlot = kind.m_ppSlot;
    launch.m_wDlgId = kind.m_wDlgId;
    launch.m_pWndList = m_pWndList;
    launch.m_pAnchor = m_pAnchor;
    launch.m_pCtx = &m_Ctx;
    m_bLaunched = true;
    Close(Launch(launch));
    return;
  }
}
