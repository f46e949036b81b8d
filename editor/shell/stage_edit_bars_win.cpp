// The stage editor window's menu, tool bar and status bar, and the states
// of their items: what needs an open stage is grayed without one.
#include <windows.h>
// windows.h first
#include <commctrl.h>

#include "data_model/globals.h"
#include "editor/shell/map_view_ctrl_win.h"
#include "editor/shell/stage_edit.h"
#include "editor/shell/stage_edit_cmd_ids.h"
#include "editor/shell/stage_edit_wnd_win.h"
#include "resources/editor_ids.h"

namespace {

// Relative paths, resolved against the current directory of the process.
const char kPaletteStrip[] = "e_bmp\\ToolBar_Palette.bmp";
const char kTestPlayStrip[] = "e_bmp\\ToolBar_TestPlay.bmp";

// Usable with or without a stage, and only with one.
const WORD kToolSetA[] = {kCmdNewStage, kCmdOpenStage, kTbTestPlayAll};
// Undo and redo appear here although an open stage is not enough for them; UpdateUndoRedo narrows
// their state afterwards.
const WORD kToolSetB[] = {kCmdSaveStage, kCmdUndo, kCmdRedo, kTbBlock, kTbChara, kTbItem, kTbTestPlay};
const WORD kMenuSetA[] = {kCmdNewStage, kCmdOpenStage, kCmdSaveCommonPlt, kCmdDatabase, kCmdWorldMap,
                          kCmdSystem,   kCmdPrjOption, kCmdTestPlayAll,   kCmdUnused,   kCmdBmpConvert};
const WORD kMenuSetB[] = {kCmdCloseStage,   kCmdSaveStageAs,  kCmdSaveStage,   kCmdUndo,
                          kCmdRedo,         kCmdKindBlock,    kCmdKindChara,   kCmdKindItem,
                          kCmdClearBlocks,  kCmdClearCharas,  kCmdClearItems,  kCmdStageSettings,
                          kCmdLoadStagePlt, kCmdSaveStagePlt, kCmdStageOption, kCmdTestPlay};
// The position in both arrays is the palette kind (0 blocks, 1 characters, 2 items), which
// UpdatePltKind compares with its argument.
const WORD kKindButtons[3] = {kTbBlock, kTbChara, kTbItem};
const WORD kKindItems[3] = {kCmdKindBlock, kCmdKindChara, kCmdKindItem};

bool FileExists(const char* pPath) {
  // A directory of that name passes as well, since it has attributes too.
  return GetFileAttributesA(pPath) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace

// Builds the status bar, the menu and then the tool bar with its buttons from left to right. If
// the tool bar cannot be created, m_hToolBar stays null and the update methods skip it, while the
// menu goes on working.
void cStageEditWnd::CreateBars() {
  // The zero size is fine, as a status bar places itself along the bottom of its parent. For a
  // child window the menu argument carries the control id.
  m_hStatusBar = CreateWindowExA(0, STATUSCLASSNAMEA, nullptr, WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP, 0, 0,
                                 0, 0, m_hWnd, reinterpret_cast<HMENU>(IDC_STAGE_STATUS), m_hInst, nullptr);
  SetMenu(m_hWnd, LoadMenuA(m_hInst, MAKEINTRESOURCEA(IDM_STAGE_EDIT)));
  m_hToolBar =
      CreateWindowExA(0, TOOLBARCLASSNAMEA, nullptr, WS_CHILD | WS_VISIBLE | TBSTYLE_FLAT | CCS_TOP, 0, 0, 0,
                      0, m_hWnd, reinterpret_cast<HMENU>(IDC_STAGE_TOOLBAR), m_hInst, nullptr);
  if (m_hToolBar == nullptr) return;
  // Has to precede the first button: the control learns from this size which layout of TBBUTTON
  // the program uses.
  SendMessageA(m_hToolBar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
  const cToolButton std[] = {MakeToolButton(STD_FILENEW, kCmdNewStage, "新規作成"),
                             MakeToolButton(STD_FILEOPEN, kCmdOpenStage, "開く"),
                             MakeToolButton(STD_FILESAVE, kCmdSaveStage, "上書き保存"),
                             MakeToolSeparator(),
                             MakeToolButton(STD_UNDO, kCmdUndo, "元に戻す"),
                             MakeToolButton(STD_REDOW, kCmdRedo, "やり直し"),
                             MakeToolSeparator()};
  // The count includes the separators: five buttons and two separators.
  AddToolButtons(std, 7);
  // Buttons of a check group release each other when one is pressed. The separators before and
  // after these three bound the group. Picture numbers start at 0 again for each strip.
  const cToolButton kinds[] = {MakeToolButton(0, kTbBlock, "ブロックパレット", TBSTYLE_CHECKGROUP),
                               MakeToolButton(1, kTbChara, "キャラパレット", TBSTYLE_CHECKGROUP),
                               MakeToolButton(2, kTbItem, "アイテムパレット", TBSTYLE_CHECKGROUP)};
  AddStripButtons(kinds, 3, kPaletteStrip);
  const cToolButton sep = MakeToolSeparator();
  SendMessageA(m_hToolBar, TB_ADDBUTTONSA, 1, reinterpret_cast<LPARAM>(&sep.tb));
  const cToolButton plays[] = {MakeToolButton(0, kTbTestPlay, "テストプレイ"),
                               MakeToolButton(1, kTbTestPlayAll, "ゲーム全体のテストプレイ")};
  AddStripButtons(plays, 2, kTestPlayStrip);
  // Sent after the last button so that the bar fits its height to what it now holds.
  SendMessageA(m_hToolBar, TB_AUTOSIZE, 0, 0);
}

void cStageEditWnd::AddStripButtons(const cToolButton* pButtons, int nCount, const char* pPath) {
  if (FileExists(pPath)) {
    AddToolButtonsFromFile(pButtons, nCount, pPath);
    return;
  }
  // Without its strip the buttons still work, blank.
  for (int i = 0; i < nCount; ++i) {
    // Works on a copy, so the caller's descriptor keeps its picture number.
    TBBUTTON tb = pButtons[i].tb;
    // Left alone, the number would pick a picture from the bitmaps the bar already holds, such as
    // the standard ones.
    tb.iBitmap = I_IMAGENONE;
    SendMessageA(m_hToolBar, TB_ADDBUTTONSA, 1, reinterpret_cast<LPARAM>(&tb));
    AddToolTip(pButtons[i], -1);
  }
}

// The order matters. UpdateToolBar and UpdateMenu enable undo and redo for any open stage, so
// UpdateUndoRedo has to come last. With a stage open and m_nUndoCount at 0, undo is first enabled
// and then grayed again.
void cStageEditWnd::UpdateStates() {
  UpdateToolBar();
  UpdateMenu();
  UpdateViewChecks();
  UpdatePltKind(g_StageEdit.m_nPltKind);
  UpdateUndoRedo();
}

void cStageEditWnd::UpdateToolBar() {
  if (m_hToolBar == nullptr) return;
  const bool bOpen = g_StageEdit.g_bStageOpen != 0;
  for (WORD w : kToolSetA) SendMessageA(m_hToolBar, TB_ENABLEBUTTON, w, TRUE);
  // Calling this by itself leaves undo and redo enabled on an open stage even with an empty
  // history; UpdateUndoRedo must follow.
  for (WORD w : kToolSetB) SendMessageA(m_hToolBar, TB_ENABLEBUTTON, w, bOpen ? TRUE : FALSE);
}

void cStageEditWnd::UpdateMenu() {
  HMENU hMenu = GetMenu(m_hWnd);
  if (hMenu == nullptr) return;
  const bool bOpen = g_StageEdit.g_bStageOpen != 0;
  for (WORD w : kMenuSetA) EnableMenuItem(hMenu, w, MF_BYCOMMAND | MF_ENABLED);
  for (WORD w : kMenuSetB) EnableMenuItem(hMenu, w, MF_BYCOMMAND | (bOpen ? MF_ENABLED : MF_GRAYED));
}

void cStageEditWnd::UpdateUndoRedo() {
  const bool bOpen = g_StageEdit.g_bStageOpen != 0;
  // A closed stage disables both, whatever the counts still say. Tool bar and menu are handled
  // separately, so either can be absent.
  const bool bUndo = bOpen && g_StageEdit.m_nUndoCount >= 1;
  const bool bRedo = bOpen && g_StageEdit.m_nRedoCount >= 1;
  if (m_hToolBar != nullptr) {
    SendMessageA(m_hToolBar, TB_ENABLEBUTTON, kCmdUndo, bUndo ? TRUE : FALSE);
    SendMessageA(m_hToolBar, TB_ENABLEBUTTON, kCmdRedo, bRedo ? TRUE : FALSE);
  }
  HMENU hMenu = GetMenu(m_hWnd);
  if (hMenu == nullptr) return;
  EnableMenuItem(hMenu, kCmdUndo, MF_BYCOMMAND | (bUndo ? MF_ENABLED : MF_GRAYED));
  EnableMenuItem(hMenu, kCmdRedo, MF_BYCOMMAND | (bRedo ? MF_ENABLED : MF_GRAYED));
}

void cStageEditWnd::UpdatePltKind(int nKind) {
  const bool bOpen = g_StageEdit.g_bStageOpen != 0;
  HMENU hMenu = GetMenu(m_hWnd);
  for (int i = 0; i < 3; ++i) {
    if (m_hToolBar != nullptr) {
      SendMessageA(m_hToolBar, TB_ENABLEBUTTON, kKindButtons[i], bOpen ? TRUE : FALSE);
      // Without a stage no kind button is pressed, whereas the menu mark below follows nKind
      // either way. Every button is set on each call, so the mark of the former kind goes, and a
      // kind outside 0..2 leaves all three clear.
      SendMessageA(m_hToolBar, TB_CHECKBUTTON, kKindButtons[i], bOpen && i == nKind ? TRUE : FALSE);
    }
    if (hMenu != nullptr)
      CheckMenuItem(hMenu, kKindItems[i], MF_BYCOMMAND | (i == nKind ? MF_CHECKED : MF_UNCHECKED));
  }
}

void cStageEditWnd::UpdateViewChecks() {
  HMENU hMenu = GetMenu(m_hWnd);
  if (hMenu == nullptr) return;
  const auto check = [hMenu](WORD wId, int bShow) {
    CheckMenuItem(hMenu, wId, MF_BYCOMMAND | (bShow ? MF_CHECKED : MF_UNCHECKED));
  };
  // The marks come from the window settings in EditConfig, not from the windows themselves, so
  // m_bShow must be up to date before this runs. An open stage plays no part here.
  check(kCmdViewCommon, EditConfig.m_vWndPos[kWndCommonBlock].m_bShow);
  check(kCmdViewStage, EditConfig.m_vWndPos[kWndStageBlock].m_bShow);
  check(kCmdViewGroup, EditConfig.m_vWndPos[kWndCharaGroup].m_bShow);
}
