// The drawing-mode question of start-up and the start-up step that asks it.
#include <memory>
#include <new>

#include "base/report.h"
#include "data_model/data_path.h"
#include "data_model/system_data.h"
#include "framework/program/system_ini.h"
#include "framework/windows/ctrl_set_win.h"
#include "framework/windows/dlg_text_win.h"
#include "framework/windows/wnd_list_win.h"
#include "game/shell/boot_data.h"
#include "game/shell/game_dialogs_win.h"
#include "game/shell/game_init.h"
#include "game/shell/game_window_win.h"

namespace {

// The template's controls must carry these ids, since the descriptors, the English texts and
// OnCommand find them by number.
enum : WORD {
  kStartId = 1000,
  kCancelId = 1001,
  kDirect3DId = 1002,
  kDirectDrawId = 1003,
  kNoAskId = 1004,
  kNoteId = 1005,
  kGroupId = 1006,
};

// The centre of the main window's picture less half the dialog; the
// pointer lands on Start.
const POINT kCornerOffset = {320 - 187, 240 - 136};
// Added to the dialog's corner: 133 + 181 and 104 + 198 put the pointer at (314, 302) from the
// window's corner.
const POINT kPointerOffset = {181, 198};

struct cEnglishText {
  WORD wId;
  const char* pText;
};
// The radio buttons read the same in both languages.
const cEnglishText kEnglish[] = {
    {kGroupId, "Drawing mode"},
    {kStartId, "Start"},
    {kCancelId, "Cancel"},
    {kNoteId, "Configure the detail settings at \"System.ini\"."},
    {kNoAskId, "Do not ask this dialog again"},
};

}  // namespace

DrawModeDlg::DrawModeDlg(WORD wTemplateId, cWnd* pParent, int nKind, cWndList* pWndList)
    : cDlg(wTemplateId, pParent, nKind, pWndList, OffsetFromWindow(pParent, kCornerOffset).x,
           OffsetFromWindow(pParent, kCornerOffset).y) {
  const POINT pt = OffsetFromWindow(pParent, kCornerOffset);
  SetCursorPos(pt.x + kPointerOffset.x, pt.y + kPointerOffset.y);
  // Both radios share one field: Direct3D stands for 1 in it and DirectDraw for 0.
  SetCtrlDesc(m_RadioDesc[0], kDirect3DId, &g_BootData.m_nDrawMode, 1);
  SetCtrlDesc(m_RadioDesc[1], kDirectDrawId, &g_BootData.m_nDrawMode, 0);
  SetCtrlDesc(m_NoAskDesc, kNoAskId, &g_BootData.m_bNoAsk);
  SetCtrlDesc(m_NoteDesc, kNoteId);
}

LRESULT DrawModeDlg::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  cDlg::OnInitDialog(wParam, lParam);
  SetWindowTextA(m_hWnd, g_SystemData.m_strTitle.c_str());
  for (int i = 0; i < 2; ++i) {
    m_Radio[i].Attach(this, m_RadioDesc[i]);
    AddCtrl(&m_Radio[i]);
  }
  m_NoAsk.Attach(this, m_NoAskDesc);
  AddCtrl(&m_NoAsk);
  m_Note.Attach(this, m_NoteDesc);
  AddCtrl(&m_Note);
  // The controls take their values from g_BootData here, so they must be attached to their
  // descriptors first.
  DataToCtrls();
  if (g_SystemIni.English) {
    for (const cEnglishText& t : kEnglish) SetDlgItemString(m_hWnd, t.wId, t.pText);
  }
  m_bInit = 1;
  return 0;
}

void DrawModeDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (CommandFilter(wParam)) cDlg::OnCommand(wParam, lParam);
  switch (LOWORD(wParam)) {
    case kStartId:
      // Must come before Save, which would otherwise write the choice g_BootData held before the
      // dialog.
      CtrlsToData();
      // A file that cannot be written only costs the question next time.
      g_BootData.Save(g_DataPath[kPathBoot]);
      Close(1);
      break;
    case kCancelId:
      // Leaves without CtrlsToData or Save, so the saved choice stays as it was.
      Close(0);
      break;
  }
}

bool ChooseDrawingMode(cStartArgs& args) {
  // Kept for DrawWithoutD3DX, which rewrites the saved choice only when this is set. It is read
  // before SettleDrawingMode gets g_SystemIni, as that call may settle Direct3D to another value.
  args.bDrawModeAsked = g_SystemIni.Direct3D >= 2;
  return SettleDrawingMode(g_SystemIni, g_BootData, g_DataPath[kPathBoot], [](cBootData&) {
    std::unique_ptr<DrawModeDlg> pDlg(new (std::nothrow)
                                          DrawModeDlg(kDrawModeDlgId, &g_GameWnd, kWndDialog, &g_WndList));
    if (pDlg == nullptr) {
      NoMemoryExit();
      return false;
    }
    const INT_PTR nResult = pDlg->DoModal(0);
    // Only a result of 0 counts as called off: RunInitSteps then adds no failure line and
    // FailedStart exits with 0. Any other result but 1 returns false without this flag.
    if (nResult == 0) g_bStartCancelled = 1;
    return nResult == 1;
  });
}
