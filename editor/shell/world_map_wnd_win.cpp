/*
 * Runs the map editor's window from creation to close and routes what reaches it. WndProc gives a
 * message to the base first and then to OwnMessage, whose result of 1 makes it repaint the view;
 * commands arrive in OnCommand, which leaves the map work to m_Edit. The palette kind, the undo
 * lists and the modified flag live in g_ChipUndo and g_StageEdit, so a change of kind goes to the
 * shared state and comes back through ShowPltKind. Bars, menus and the first palette need the
 * window handle and are made in OnInitDialog.
 */
#include "editor/shell/world_map_wnd_win.h"

#include <windows.h>
// windows.h first
#include <commctrl.h>

#include <algorithm>
#include <new>

#include "base/report.h"
#include "base/safe_delete.h"
#include "data_model/data_path.h"
#include "data_model/globals.h"
#include "data_model/world_map.h"
#include "editor/shell/editor_app_win.h"
#include "editor/shell/frame_wnd_win.h"
#include "editor/shell/map_view_ctrl_win.h"
#include "editor/shell/stage_edit.h"
#include "editor/shell/stage_edit_openers_win.h"
#include "editor/shell/stage_edit_wnd_win.h"
#include "editor/shell/world_back_dlg_win.h"
#include "editor/shell/world_chip_plt_wnd_win.h"
#include "editor/shell/world_event_dlg_win.h"
#include "editor/shell/world_event_plt_wnd_win.h"
#include "framework/windows/wnd_list_win.h"
#include "resources/editor_ids.h"
#include "resources/world_map_ids.h"

cWorldMapEditWnd* cWorldMapEditWnd::s_pThis = nullptr;

namespace {

const int kViewW = 640, kViewH = 480;
const int kMinViewW = 192, kMinViewH = 160;
const DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
const int kScrollBoth = 3;
const char kPaletteStrip[] = "e_bmp\\ToolBar_WorldPalette.bmp";

// Saving, undo and redo have a second id for the accelerators, and the palette kinds one for the
// tool bar buttons. OnCommand must name both ids of a pair.
enum : WORD {
  kCmdSave = 40015,
  kCmdExit = 40055,
  kCmdUndo = 40052,
  kCmdRedo = 40053,
  kCmdKindChip = 40073,
  kCmdKindEvent = 40050,
  kTbKindChip = 40071,
  kTbKindEvent = 40072,
  kCmdClearChips = 40066,
  kCmdClearEvents = 40068,
  kCmdSettings = 40056,
  kAccSave = 40005,
  kAccRedo = 40010,
  kAccUndo = 40011,
};

// Indexed by palette kind: the update functions compare the index with m_nPltKind, so the order
// here must follow the kinds' values.
const WORD kKindButtons[2] = {kTbKindChip, kTbKindEvent};
const WORD kKindItems[2] = {kCmdKindChip, kCmdKindEvent};

const cWindowPos& Placement() {
  return EditConfig.m_vWndPos[kWndWorldMap];
}

// A placement can be valid and yet have no size; the window then takes the stored corner with the
// default view size.
bool StoredSize() {
  return Placement().m_bValid && Placement().m_nWidth > 0 && Placement().m_nHeight > 0;
}

// The stored corner, else the stage editor window's.
POINT PlacePoint() {
  if (Placement().m_bValid) return {Placement().m_nX, Placement().m_nY};
  RECT rc = {};
  if (g_pStageEditWnd != nullptr && g_pStageEditWnd->m_hWnd != nullptr)
    ::GetWindowRect(g_pStageEditWnd->m_hWnd, &rc);
  // Without a stage editor window this is still the zeroed rectangle, so the corner is (0, 0).
  return {rc.left, rc.top};
}

int OpenWorldMapEditor(cStageEditWnd& owner) {
  cWorldMapEditWnd* pWnd = new (std::nothrow) cWorldMapEditWnd(&owner);
  if (pWnd == nullptr) return NoMemoryExit();
  // Stored before Create, so the owner already knows the window while its creation messages run.
  owner.m_pWorldMapEditWnd = pWnd;
  return pWnd->Create(kRunHideList | kRunDisableList, 1);
}

}  // namespace

void InstallWorldMapEditor() {
  SetStageEditOpener(kOpenWorldMap, &OpenWorldMapEditor);
}

// The window serves as m_Edit's host: the pen and the popup commands reach the dialogs, the
// palette and the undo buttons through it.
cWorldMapEditWnd::cWorldMapEditWnd(cWnd* pParent)
    : cDlg(IDD_WORLD_MAP_EDIT, pParent, kWndDialog, &g_WndList, PlacePoint().x, PlacePoint().y),
      m_Edit(*this) {
  s_pThis = this;
  // From here on a change of kind in g_ChipUndo calls ShowPltKind on this window. The destructor
  // takes the registration back.
  g_ChipUndo.SetPltKindView(this);
  const bool bStored = StoredSize();
  SetLayout(bStored ? Placement().m_nWidth : kViewW, bStored ? Placement().m_nHeight : kViewH, kMinViewW,
            kMinViewH, kViewW, kViewH, kStyle, 1, 1, 1, 0, kScrollBoth);
  g_StageEdit.g_bWorldMapModified = 0;
}

cWorldMapEditWnd::~cWorldMapEditWnd() {
  if (s_pThis == this) s_pThis = nullptr;
  // Done before the palettes go, so that no change of kind can reach a window half taken down.
  g_ChipUndo.SetPltKindView(nullptr);
  SafeDelete(m_pChipPlt);
  SafeDelete(m_pEventPlt);
  SafeDelete(m_pBackDlg);
  SafeDelete(m_pEventDlg);
  // Here, not in the base: its WM_DESTROY still reaches this class.
  Destroy();
  // The popup menu is attached to no window, so Windows doesn't free it as it does the menu bar.
  if (m_hPopupMenu != nullptr) DestroyMenu(m_hPopupMenu);
}

LRESULT cWorldMapEditWnd::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  // The bars first: the base lays the view out between them.
  CreateBars();
  cDlg::OnInitDialog(wParam, lParam);
  UpdatePaletteButtons();
  UpdatePaletteMenu();
  UpdateUndoState();
  // Needs the bars and the scroll bars in place; it also fills m_nScrollX and m_nScrollY for the
  // first painting.
  OnSize();
  OpenChipPalette();
  SetAccel(m_hWnd, IDA_STAGE_EDIT);
  m_hPopupMenu = LoadMenuA(m_hInst, MAKEINTRESOURCEA(IDM_WORLD_EVENT_POPUP));
  DataToCtrls();
  // Set last: OnIdle does nothing until then.
  m_bInit = 1;
  return 0;
}

void cWorldMapEditWnd::CreateBars() {
  m_hStatusBar = CreateWindowExA(0, STATUSCLASSNAMEA, nullptr, WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP, 0, 0,
                                 0, 0, m_hWnd, reinterpret_cast<HMENU>(IDC_WORLD_STATUS), m_hInst, nullptr);
  SetMenu(m_hWnd, LoadMenuA(m_hInst, MAKEINTRESOURCEA(IDM_WORLD_MAP_EDIT)));
  m_hToolBar =
      CreateWindowExA(0, TOOLBARCLASSNAMEA, nullptr, WS_CHILD | WS_VISIBLE | TBSTYLE_FLAT | CCS_TOP, 0, 0, 0,
                      0, m_hWnd, reinterpret_cast<HMENU>(IDC_WORLD_TOOLBAR), m_hInst, nullptr);
  if (m_hToolBar == nullptr) return;
  // Windows needs the structure size before the first button is added, as it tells the tool bar
  // which version of TBBUTTON it gets.
  SendMessageA(m_hToolBar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
  const cToolButton std[] = {MakeToolButton(STD_FILESAVE, kCmdSave, "上書き保存"), MakeToolSeparator(),
                             MakeToolButton(STD_UNDO, kCmdUndo, "元に戻す"),
                             MakeToolButton(STD_REDOW, kCmdRedo, "やり直し"), MakeToolSeparator()};
  AddToolButtons(std, 5);
  // The check group makes the tool bar release one button when the other is pressed.
  // UpdatePaletteButtons sets the same state when the kind changes by another route.
  const cToolButton kinds[] = {MakeToolButton(0, kTbKindChip, "マップチップパレット", TBSTYLE_CHECKGROUP),
                               MakeToolButton(1, kTbKindEvent, "イベントパレット", TBSTYLE_CHECKGROUP)};
  AddToolButtonsFromFile(kinds, 2, kPaletteStrip);
  SendMessageA(m_hToolBar, TB_AUTOSIZE, 0, 0);
}

void cWorldMapEditWnd::OnSize() {
  LayoutMapView(*this, IDC_WORLD_VIEW, m_ScrollH.m_hWnd, m_ScrollV.m_hWnd, g_WorldMap.m_nWidth,
                g_WorldMap.m_nHeight, kMapCellSize);
  // The layout may have moved the scroll bars, for instance when a larger view leaves less to
  // scroll, so their positions are read again.
  ReadScrollPos();
}

// The positions are in cells, as the cursor calculation expects. A bar that doesn't exist leaves
// its value unchanged.
void cWorldMapEditWnd::ReadScrollPos() {
  if (m_ScrollH.m_hWnd != nullptr) m_nScrollX = GetScrollPos(m_ScrollH.m_hWnd, SB_CTL);
  if (m_ScrollV.m_hWnd != nullptr) m_nScrollY = GetScrollPos(m_ScrollV.m_hWnd, SB_CTL);
}

void cWorldMapEditWnd::OnDestroy() {
  RECT rc;
  // A minimised window reports a place off the screen, which must not be stored as the next
  // opening position.
  if (!IsIconic(m_hWnd) && ::GetWindowRect(m_hWnd, &rc)) {
    UpdateLayout();
    // The corner is the outer window's but the size is the view's, matching what the constructor
    // gives to the base and to SetLayout.
    EditConfig.m_vWndPos[kWndWorldMap].Set(rc.left, rc.top, m_nViewW, m_nViewH);
  }
  if (!EditConfig.Save(g_DataPath[kPathEditConfig]))
    Report("%s を保存できません", g_DataPath[kPathEditConfig]);
  // The history is shared state that outlives this window; its steps must not be offered when an
  // editor opens again.
  g_ChipUndo.ClearHistory();
}

LRESULT cWorldMapEditWnd::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  // The handle, before the base processing of WM_DESTROY lets it go.
  const bool bDestroy = uMsg == WM_DESTROY && hWnd == m_hWnd;
  if (bDestroy) OnDestroy();
  const LRESULT r = OnMessage(hWnd, uMsg, wParam, lParam);
  // After the base, which shows every window of the list again: the stage
  // editor shows only those of its palette kind.
  if (bDestroy && g_pStageEditWnd != nullptr) g_pStageEditWnd->OnWorldMapClosed();
  const LRESULT rOwn = OwnMessage(hWnd, uMsg, wParam, lParam, r);
  // Handled messages show their effect at once instead of waiting for WM_PAINT. After a WM_CLOSE
  // that destroyed the window, hWnd no longer matches m_hWnd and nothing is painted.
  if (rOwn != 0 && hWnd == m_hWnd && uMsg != WM_PAINT) OnPaint();
  return rOwn;
}

// The base has already processed the message, and rBase is its result. Messages not handled here
// pass it on reduced to 0 or 1, so what the base handled also brings a repaint.
LRESULT cWorldMapEditWnd::OwnMessage(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, LRESULT rBase) {
  switch (uMsg) {
    case WM_SIZE:
      OnSize();
      return 1;
    case WM_HSCROLL:
    case WM_VSCROLL:
      ReadScrollPos();
      return 1;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
      OnMouse(uMsg, wParam, lParam);
      return 1;
    case WM_KEYDOWN:
      // Space, typed here (the keyboard hook passes it on) or in a palette
      // window, steps the palette kind; its accelerator's command 40163,
      // which a typed Space also brings, does nothing: it steps once.
      if (wParam != VK_SPACE) return rBase != 0 ? 1 : 0;
      g_ChipUndo.NextPltKind();
      SetFocus(hWnd);
      return 1;
    case WM_SYSCOMMAND:
      // As the stage editor: hidden with the frame minimised, so that the
      // frame's restore brings the windows back.
      if ((wParam & 0xFFF0) != SC_MINIMIZE) return 0;
      // Kept so that the frame's activation knows this window was hidden by minimising and has to
      // be shown again.
      m_bMinimized = 1;
      ShowAll(0);
      if (g_hFrameWnd != nullptr) ShowWindow(g_hFrameWnd, SW_MINIMIZE);
      return 1;
    case WM_CLOSE:
      // A zero answer keeps the window open with the map untouched.
      if (AskSaveWorldMap()) Destroy();
      return 1;
    case WM_DESTROY:
    case WM_NCDESTROY:
      return 0;
  }
  return rBase != 0 ? 1 : 0;
}

void cWorldMapEditWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (!CommandFilter(wParam)) return;
  cDlg::OnCommand(wParam, lParam);
  switch (LOWORD(wParam)) {
    case kCmdSave:
    case kAccSave:
      SaveWorldMap();
      break;
    case kCmdExit:
      // Goes through WM_CLOSE so that the menu's exit asks about saving just as the close box
      // does. The window may be gone when this returns.
      SendMessageA(m_hWnd, WM_CLOSE, 0, 0);
      break;
    case kCmdUndo:
    case kAccUndo:
      m_Edit.Undo();
      break;
    case kCmdRedo:
    case kAccRedo:
      m_Edit.Redo();
      break;
    case kCmdKindChip:
    case kTbKindChip:
      SetKind(kChipPltChip);
      break;
    case kCmdKindEvent:
    case kTbKindEvent:
      SetKind(kChipPltEvent);
      break;
    case kCmdClearChips:
      m_Edit.ClearChips();
      break;
    case kCmdClearEvents:
      m_Edit.ClearEvents();
      break;
    case kCmdSettings:
      RunSettings();
      break;
    default:
      break;
  }
}

// Touches neither palettes nor buttons itself; ShowPltKind does that. The focus is taken back
// afterwards, because a newly opened palette window may have it.
void cWorldMapEditWnd::SetKind(int nKind) {
  g_ChipUndo.SetPltKind(nKind);
  SetFocus(m_hWnd);
}

void cWorldMapEditWnd::RunSettings() {
  ShowAll(0);
  EnableAll(0);
  SafeDelete(m_pBackDlg);
  m_pBackDlg = new (std::nothrow) cWorldBackDlg(this);
  if (m_pBackDlg == nullptr) {
    NoMemoryExit();
    return;
  }
  if (m_pBackDlg->DoModal(0) == 1) {
    // Comes before the resize below, whose layout reads the map's width and height.
    g_WorldMap.Validate();
    RECT rc = {};
    ::GetClientRect(m_hWnd, &rc);
    // The window's size hasn't changed, but the map's may have. Sending WM_SIZE runs OnSize again
    // and gives the scroll bars their new ranges.
    SendMessageA(m_hWnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(rc.right, rc.bottom));
    RepaintPalette();
    g_ChipUndo.ClearHistory();
    // Follows ClearHistory so that undo and redo are greyed at once.
    UpdateUndoState();
    g_StageEdit.g_bWorldMapModified = 1;
  }
  SafeDelete(m_pBackDlg);
  ShowAll(1);
  EnableAll(1);
  // The dialog closed while this window was hidden and disabled, and the
  // system found no window to activate.
  SetActiveWindow(m_hWnd);
}

void cWorldMapEditWnd::ShowAll(int bShow) {
  Show(bShow);
  // At most one of the two exists, since opening either palette deletes both first.
  for (cDlg* p : {m_pChipPlt, m_pEventPlt}) {
    if (p != nullptr && p->m_hWnd != nullptr) p->Show(bShow);
  }
}

void cWorldMapEditWnd::EnableAll(int bEnable) {
  Enable(bEnable);
  for (cDlg* p : {m_pChipPlt, m_pEventPlt}) {
    if (p != nullptr && p->m_hWnd != nullptr) p->Enable(bEnable);
  }
}

void cWorldMapEditWnd::ShowPltKind(int nKind) {
  UpdatePaletteButtons();
  UpdatePaletteMenu();
  if (nKind == kChipPltChip) {
    OpenChipPalette();
  } else {
    OpenEventPalette();
  }
}

void cWorldMapEditWnd::UpdatePaletteButtons() {
  if (m_hToolBar == nullptr) return;
  for (int i = 0; i < 2; ++i) {
    // Both buttons stay enabled; only the check mark tells the kinds apart.
    SendMessageA(m_hToolBar, TB_ENABLEBUTTON, kKindButtons[i], TRUE);
    SendMessageA(m_hToolBar, TB_CHECKBUTTON, kKindButtons[i], i == g_ChipUndo.m_nPltKind ? TRUE : FALSE);
  }
}

void cWorldMapEditWnd::UpdatePaletteMenu() {
  HMENU hMenu = GetMenu(m_hWnd);
  if (hMenu == nullptr) return;
  for (int i = 0; i < 2; ++i) {
    CheckMenuItem(hMenu, kKindItems[i],
                  MF_BYCOMMAND | (i == g_ChipUndo.m_nPltKind ? MF_CHECKED : MF_UNCHECKED));
  }
}

void cWorldMapEditWnd::UpdateUndoButtons() {
  if (m_hToolBar == nullptr) return;
  // An empty list greys its button, so these must be called after each change to the lists.
  SendMessageA(m_hToolBar, TB_ENABLEBUTTON, kCmdUndo, g_ChipUndo.m_lsUndoCells.empty() ? FALSE : TRUE);
  SendMessageA(m_hToolBar, TB_ENABLEBUTTON, kCmdRedo, g_ChipUndo.m_lsRedoCells.empty() ? FALSE : TRUE);
}

void cWorldMapEditWnd::UpdateUndoMenu() {
  HMENU hMenu = GetMenu(m_hWnd);
  if (hMenu == nullptr) return;
  EnableMenuItem(hMenu, kCmdUndo, MF_BYCOMMAND | (g_ChipUndo.m_lsUndoCells.empty() ? MF_GRAYED : MF_ENABLED));
  EnableMenuItem(hMenu, kCmdRedo, MF_BYCOMMAND | (g_ChipUndo.m_lsRedoCells.empty() ? MF_GRAYED : MF_ENABLED));
}

void cWorldMapEditWnd::UpdateUndoState() {
  UpdateUndoButtons();
  UpdateUndoMenu();
}

// Only marks the palette window for painting; it is drawn when its WM_PAINT comes. The background
// isn't erased, which avoids flicker.
void cWorldMapEditWnd::RepaintPalette() {
  cDlg* p = g_ChipUndo.m_nPltKind == kChipPltChip ? m_pChipPlt : m_pEventPlt;
  if (p != nullptr && p->m_hWnd != nullptr) InvalidateRect(p->m_hWnd, nullptr, FALSE);
}

void cWorldMapEditWnd::OpenChipPalette() {
  // Asking for the palette already shown is harmless. One whose window has been closed still has
  // its object, but with a null handle, and is built anew.
  if (m_pChipPlt != nullptr && m_pChipPlt->m_hWnd != nullptr) return;
  SafeDelete(m_pChipPlt);
  SafeDelete(m_pEventPlt);
  m_pChipPlt = new (std::nothrow) cWorldChipPltWnd(this);
  if (m_pChipPlt == nullptr) {
    NoMemoryExit();
    return;
  }
  m_pChipPlt->Create(0, 1);
}

void cWorldMapEditWnd::OpenEventPalette() {
  if (m_pEventPlt != nullptr && m_pEventPlt->m_hWnd != nullptr) return;
  SafeDelete(m_pChipPlt);
  SafeDelete(m_pEventPlt);
  m_pEventPlt = new (std::nothrow) cWorldEventPltWnd(this);
  if (m_pEventPlt == nullptr) {
    NoMemoryExit();
    return;
  }
  m_pEventPlt->Create(0, 1);
}

// The dialog edits the caller's event through the pointer, so the event must live until DoModal
// returns. Any result but 1 becomes 0, and PenEvent then doesn't place a new event.
int cWorldMapEditWnd::RunEventDlg(cEdWorldEvent& event, int) {
  SafeDelete(m_pEventDlg);
  m_pEventDlg = new (std::nothrow) cWorldEventDlg(this, &event);
  if (m_pEventDlg == nullptr) {
    NoMemoryExit();
    return 0;
  }
  const INT_PTR nResult = m_pEventDlg->DoModal(kRunDisableList);
  SafeDelete(m_pEventDlg);
  return nResult == 1 ? 1 : 0;
}

void cWorldMapEditWnd::SetListClipboard(const cEdWorldEvent& event) {
  // The cast gives null when no event palette exists, and the call then does nothing.
  if (auto* pPlt = dynamic_cast<cWorldEventPltWnd*>(m_pEventPlt)) pPlt->SetClipboard(event);
}
