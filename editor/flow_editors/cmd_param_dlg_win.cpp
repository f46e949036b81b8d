/*
 * Runs the common life of a parameter dialog, from reaching the command through its context to
 * writing it on OK. Derived constructors bind controls to Cmd() and to the parts from MovePart,
 * ShotPart and CondPart, and their overrides of UpdateEnable, CheckOk and OnOkWritten are called
 * from OnCommand. The functions at the end map template ids to launchers, so a chooser can open a
 * dialog without knowing its class.
 */
#include "editor/flow_editors/cmd_param_dlg_win.h"

#include "editor/flow_editors/cmd_kind_buttons.h"
#include "framework/sound/sound_preview.h"
#include "resources/editor_ids.h"

cCmdParamDlg::cCmdParamDlg(WORD wTemplateId, cWnd* pParent, int nKind, const CmdEditCtx* pCtx,
                           cWndList* pWndList, const cCtrl* pAnchor, int nAnchorMode)
    : cDlg(wTemplateId, pParent, nKind, pWndList, pAnchor, nAnchorMode != 0 ? 1 : 0) {
  if (pCtx != nullptr) m_Ctx = *pCtx;
  // Keeps Cmd() valid without a command: edits then land in the blank one and vanish with the
  // dialog.
  if (m_Ctx.m_pCmd == nullptr) m_Ctx.m_pCmd = &m_NoCmd;
  SetLayout(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  FitCmdParams(Cmd());
}

cCmdParamDlg::~cCmdParamDlg() = default;

cEdMove& cCmdParamDlg::MovePart() {
  // The command's own part takes precedence. Otherwise the first call creates a held one and later
  // calls return the same object, so all bindings share it.
  if (Cmd().m_spMove) return *Cmd().m_spMove;
  if (!m_spMove) m_spMove = std::make_shared<cEdMove>();
  return *m_spMove;
}

cEdShot& cCmdParamDlg::ShotPart() {
  if (Cmd().m_spShot) return *Cmd().m_spShot;
  if (!m_spShot) m_spShot = std::make_shared<cEdShot>();
  return *m_spShot;
}

cCondList& cCmdParamDlg::CondPart() {
  if (Cmd().m_spCondList) return *Cmd().m_spCondList;
  if (!m_spCondList) m_spCondList = std::make_shared<cCondList>();
  return *m_spCondList;
}

void cCmdParamDlg::HandOverParts() {
  cEdCmd& cmd = Cmd();
  // The second test keeps a part the command has gained meanwhile from being overwritten.
  if (m_spMove && !cmd.m_spMove) cmd.m_spMove = m_spMove;
  if (m_spShot && !cmd.m_spShot) cmd.m_spShot = m_spShot;
  if (m_spCondList && !cmd.m_spCondList) cmd.m_spCondList = m_spCondList;
  // The command owns them alone from now on.
  m_spMove.reset();
  m_spShot.reset();
  m_spCondList.reset();
}

LRESULT cCmdParamDlg::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  cDlg::OnInitDialog(wParam, lParam);
  HWND hHolder = GetDlgItem(m_hWnd, IDC_FOCUS_HOLDER2);
  if (hHolder == nullptr) hHolder = GetDlgItem(m_hWnd, IDC_FOCUS_HOLDER);
  if (hHolder != nullptr) ShowWindow(hHolder, SW_HIDE);
  return 0;
}

void cCmdParamDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (!CommandFilter(wParam)) return;
  cDlg::OnCommand(wParam, lParam);
  switch (LOWORD(wParam)) {
    case 1000:
      // The order matters: checking comes before any write, OnOkWritten reads what the controls
      // wrote, and held parts are filled before the command receives them.
      if (!CheckOk()) return;
      CtrlsToData();
      OnOkWritten();
      HandOverParts();
      Close(1);
      return;
    case 1001:
      Close(0);
      return;
  }
  // Until m_bInit is set, changes caused by filling the controls do not trigger UpdateEnable.
  if (m_bInit && GetChangedCtrlId(wParam) != 0) UpdateEnable();
}

LRESULT cCmdParamDlg::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  // A music preview ends with the dialog.
  return KindDlgWndProc(
      *this, hWnd, uMsg, wParam, lParam, [] {}, [] { SoundPreview().StopMusic(); });
}

namespace {

cDlgRegistry<CmdLauncher>& Registry() {
  return FilledRegistry<CmdLauncher, &AddEditorCmdParamDlgs>();
}

}  // namespace

CmdLauncher RegisterCmdParamDlg(WORD wDlgId, CmdLauncher pfnLaunch) {
  return Registry().Register(wDlgId, pfnLaunch);
}

CmdLauncher FindCmdParamDlg(WORD wDlgId) {
  return Registry().Find(wDlgId);
}

int LaunchCmdParamDlg(const CmdLaunch& launch) {
  CmdLauncher pfn = FindCmdParamDlg(launch.m_wDlgId);
  // An unregistered template gives 0, the same result as Cancel.
  return pfn != nullptr ? pfn(launch) : 0;
}
