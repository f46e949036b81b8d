// The stage editor window's menu, tool bar and commands, driven by real
// messages on an editor started in the test process.
#include <gtest/gtest.h>
#include <windows.h>
// windows.h first
#include <commctrl.h>

#include <string>
#include <vector>

#include "data_model/data_path.h"
#include "data_model/ed_stage.h"
#include "data_model/edit_config.h"
#include "data_model/globals.h"
#include "editor/shell/frame_wnd_win.h"
#include "editor/shell/stage_edit.h"
#include "editor/shell/stage_edit_wnd_win.h"
#include "editor/shell/stage_setting_sheet_win.h"
#include "tests/editor/shell/editor_session_win.h"
#include "tests/editor/shell/stage_wnd_win.h"
#include "tests/support/input_win.h"
#include "tests/support/platform_host.h"

namespace {

using namespace qvtest;

// Drives the stage editor window by commands and key messages and compares its menu, tool bar and
// message boxes with g_StageEdit, g_Stage and EditConfig. All tests but the one on the accelerator
// table start an editor of their own. Order matters at the start: WriteLastStage has to run before
// Start, since the editor opens the last stage named in its stored configuration, and without it
// no stage is open. TakeShownBoxes then drops the boxes of the start-up, so that later checks see
// only what a command raised.
const std::vector<WORD> kMenuSetA = {40079, 40074, 40129, 40063, 40064, 40122, 40062, 40131, 40061};
// Greyed until a stage is open. Undo and redo, 40052 and 40053, are in no set because they follow
// the history counts instead.
const std::vector<WORD> kMenuSetB = {40130, 40076, 40077, 40054, 40055, 40056, 40057,
                                     40058, 40059, 40013, 40083, 40084, 40085, 40060};
const std::vector<WORD> kToolSetA = {40079, 40074, 40134};
// Buttons 40048 to 40050 pick the same palette kinds as menu items 40054 to 40056, under ids of
// their own.
const std::vector<WORD> kToolSetB = {40077, 40048, 40049, 40050, 40081};

bool MenuEnabled(WORD wId) {
  // For an id the menu lacks, GetMenuState returns -1, all bits set, so such an item reads as
  // disabled here and as checked in MenuChecked.
  return !(GetMenuState(GetMenu(StageWnd()), wId, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED));
}

bool MenuChecked(WORD wId) {
  return (GetMenuState(GetMenu(StageWnd()), wId, MF_BYCOMMAND) & MF_CHECKED) != 0;
}

// Looked up on each call, since every session has its own stage window and a kept handle would go
// stale.
HWND ToolBar() {
  return GetDlgItem(StageWnd(), 124);
}

bool ButtonEnabled(WORD wId) {
  return SendMessageA(ToolBar(), TB_ISBUTTONENABLED, wId, 0) != 0;
}

bool ButtonPressed(WORD wId) {
  return SendMessageA(ToolBar(), TB_ISBUTTONCHECKED, wId, 0) != 0;
}

int CountPlacedBlocks() {
  int n = 0;
  const cEdStage& stage = g_Stage;
  for (int y = 0; y < stage.m_nHeight; ++y) {
    for (int x = 0; x < stage.m_nWidth; ++x) {
      // Graphic number 0 marks a cell without a block.
      if (stage.BlockAt(x, y).m_wGraphicNo != 0) ++n;
    }
  }
  return n;
}

TEST(StageEditWnd, WithoutAStageOnlySetAIsUsable) {
  EditorSession editor;
  ASSERT_TRUE(editor.Start());
  TakeShownBoxes();
  ASSERT_NE(StageWnd(), nullptr);
  ASSERT_NE(GetMenu(StageWnd()), nullptr);
  ASSERT_NE(ToolBar(), nullptr);
  EXPECT_NE(GetDlgItem(StageWnd(), 1), nullptr);  // the status bar
  // TB_BUTTONCOUNT counts separators as well as buttons, so adding either changes this number.
  EXPECT_EQ(SendMessageA(ToolBar(), TB_BUTTONCOUNT, 0, 0), 13);
  for (WORD w : kMenuSetA) EXPECT_TRUE(MenuEnabled(w)) << w;
  for (WORD w : kMenuSetB) EXPECT_FALSE(MenuEnabled(w)) << w;
  for (WORD w : {40161, 40148, 40149, 40150}) EXPECT_TRUE(MenuEnabled(w)) << w;
  for (WORD w : kToolSetA) EXPECT_TRUE(ButtonEnabled(w)) << w;
  for (WORD w : kToolSetB) EXPECT_FALSE(ButtonEnabled(w)) << w;
  EXPECT_FALSE(ButtonEnabled(40052));
  EXPECT_FALSE(ButtonEnabled(40053));

  const int32_t bShow = EditConfig.m_vWndPos[kWndCommonBlock].m_bShow;
  // 40148 is enabled in the menu and 40052 and 40054 are not, but without a stage none of them may
  // change the window flag or the kind, or raise a box.
  for (WORD w : {40052, 40054, 40148}) Command(w);
  EXPECT_EQ(EditConfig.m_vWndPos[kWndCommonBlock].m_bShow, bShow);
  EXPECT_EQ(g_StageEdit.m_nPltKind, 0);
  EXPECT_TRUE(TakeShownBoxes().empty());
  EXPECT_EQ(editor.End(), 0);
}

TEST(StageEditWnd, UndoAndRedoFollowTheCounts) {
  EditorSession editor;
  WriteLastStage(kStage);
  ASSERT_TRUE(editor.Start());
  TakeShownBoxes();
  ASSERT_EQ(g_StageEdit.g_bStageOpen, 1);
  for (WORD w : kMenuSetB) EXPECT_TRUE(MenuEnabled(w)) << w;
  for (WORD w : kToolSetB) EXPECT_TRUE(ButtonEnabled(w)) << w;
  EXPECT_FALSE(MenuEnabled(40052));
  EXPECT_FALSE(ButtonEnabled(40053));

  // Pushed through the window rather than g_StageEdit, so that the menu and tool bar are brought
  // up to date too. Mask 7 covers blocks, characters and items.
  g_pStageEditWnd->PushUndo(7);
  EXPECT_TRUE(MenuEnabled(40052));
  EXPECT_TRUE(ButtonEnabled(40052));
  EXPECT_FALSE(MenuEnabled(40053));
  Command(40052);
  // The step moves across: the undo count falls from 1 to 0 and redo becomes usable, until the
  // redo takes it back. The stage counts as modified although no cell was edited.
  EXPECT_EQ(g_StageEdit.m_nUndoCount, 0);
  EXPECT_EQ(g_StageEdit.g_bStageModified, 1);
  EXPECT_FALSE(ButtonEnabled(40052));
  EXPECT_TRUE(ButtonEnabled(40053));
  EXPECT_TRUE(MenuEnabled(40053));
  Command(40010);  // Ctrl+Y's id
  EXPECT_EQ(g_StageEdit.m_nRedoCount, 0);
  EXPECT_TRUE(MenuEnabled(40052));
  EXPECT_FALSE(MenuEnabled(40053));
  EXPECT_EQ(editor.End(), 0);
}

TEST(StageEditWnd, ClearCommandsAskFirst) {
  struct Case {
    WORD wId;
    const char* pQuestion;
  };
  const Case cases[] = {{40057, "全てのブロックをクリアしますか？"},
                        {40161, "全ての配置データ（ブロック・キャラ・アイテム）をクリアしますか？"}};
  for (const Case& c : cases) {
    // A session for each case, so the second again starts with its blocks placed and no undo step.
    EditorSession editor;
    WriteLastStage(kStage);
    ASSERT_TRUE(editor.Start());
    TakeShownBoxes();
    const int nBlocks = CountPlacedBlocks();
    ASSERT_GT(nBlocks, 0);

    // Answering no must leave everything as it was, down to the history: a step pushed before the
    // question would show in the undo count.
    SetBoxAnswer(IDNO);
    Command(c.wId);
    std::vector<ShownBox> boxes = TakeShownBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, c.pQuestion);
    EXPECT_EQ(boxes[0].caption, "データクリアの確認");
    EXPECT_EQ(CountPlacedBlocks(), nBlocks);
    EXPECT_EQ(g_StageEdit.m_nUndoCount, 0);
    EXPECT_EQ(g_StageEdit.g_bStageModified, 0);

    SetBoxAnswer(IDYES);
    Command(c.wId);
    EXPECT_EQ(TakeShownBoxes().size(), 1u);
    EXPECT_EQ(CountPlacedBlocks(), 0);
    EXPECT_EQ(g_StageEdit.m_nUndoCount, 1);
    // The mask records which layers the step holds: 1 for blocks alone, 7 for all three.
    EXPECT_EQ(g_StageEdit.m_vUndoMask[0], c.wId == 40161 ? 7 : 1);
    EXPECT_EQ(g_StageEdit.g_bStageModified, 1);
    EXPECT_TRUE(MenuEnabled(40052));
    SetBoxAnswer(IDOK);
    EXPECT_EQ(editor.End(), 0);
  }
}

TEST(StageEditWnd, PaletteKindAndViewToggles) {
  EditorSession editor;
  WriteLastStage(kStage);
  ASSERT_TRUE(editor.Start());
  TakeShownBoxes();
  Command(40055);
  EXPECT_EQ(g_StageEdit.m_nPltKind, 1);
  EXPECT_TRUE(MenuChecked(40055));
  EXPECT_FALSE(MenuChecked(40054));
  EXPECT_TRUE(ButtonPressed(40049));
  EXPECT_FALSE(ButtonPressed(40048));
  Command(40163);  // Space's accelerator: the key itself steps the kind
  // If this command stepped the kind as well, one press of Space would go two kinds on, from 1
  // past 2 to 0.
  EXPECT_EQ(g_StageEdit.m_nPltKind, 1);
  SendMessageA(StageWnd(), WM_KEYDOWN, VK_SPACE, 0);  // passed on by a palette
  EXPECT_EQ(g_StageEdit.m_nPltKind, 2);
  Command(40048);
  EXPECT_EQ(g_StageEdit.m_nPltKind, 0);
  Command(40050);
  EXPECT_EQ(g_StageEdit.m_nPltKind, 2);
  Command(40048);
  EXPECT_EQ(g_StageEdit.m_nPltKind, 0);
  EXPECT_TRUE(MenuChecked(40054));

  // The toggle gives all three common windows one value, the opposite of the common item window's
  // flag, whereas the menu's check mark is compared with the common block window's.
  const bool bCommon = EditConfig.m_vWndPos[kWndCommonItem].m_bShow != 0;
  EXPECT_EQ(MenuChecked(40148), EditConfig.m_vWndPos[kWndCommonBlock].m_bShow != 0);
  Command(40148);
  cEditConfig stored;
  // Read back from the file while the editor still runs, which shows that the toggle saves at once
  // and not only at the end.
  ASSERT_TRUE(stored.Load(g_DataPath[kPathEditConfig]));
  for (int w : {kWndCommonBlock, kWndCommonChara, kWndCommonItem})
    EXPECT_EQ(stored.m_vWndPos[w].m_bShow != 0, !bCommon) << w;
  EXPECT_EQ(stored.m_vWndPos[kWndStageBlock].m_bShow, EditConfig.m_vWndPos[kWndStageBlock].m_bShow);
  EXPECT_EQ(MenuChecked(40148), !bCommon);
  EXPECT_EQ(editor.End(), 0);
}

TEST(StageEditWnd, TableHoldsTheWindowsKeys) {
  HACCEL hAccel = LoadAcceleratorsA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(105));
  ASSERT_NE(hAccel, nullptr);
  // With no buffer the call returns the number of entries, which sizes the vector for the second
  // call.
  std::vector<ACCEL> v(static_cast<size_t>(CopyAcceleratorTableA(hAccel, nullptr, 0)));
  CopyAcceleratorTableA(hAccel, v.data(), static_cast<int>(v.size()));
  struct Key {
    WORD wKey;
    bool bCtrl;
    WORD wCmd;
  };
  const Key keys[] = {{'N', true, 40003},       {'O', true, 40004},    {'S', true, 40005},
                      {'T', true, 40006},       {'Y', true, 40010},    {'Z', true, 40011},
                      {'G', true, 40133},       {VK_F5, false, 40165}, {'D', true, 40162},
                      {VK_SPACE, false, 40163}, {'C', true, 40001},    {VK_DELETE, false, 40008}};
  for (const Key& k : keys) {
    bool bFound = false;
    for (const ACCEL& a : v) {
      // Of the flags only Ctrl is compared; the table may hold further entries, as only the listed
      // keys are looked for.
      if (a.key == k.wKey && ((a.fVirt & FCONTROL) != 0) == k.bCtrl && a.cmd == k.wCmd) bFound = true;
    }
    EXPECT_TRUE(bFound) << k.wCmd;
  }
  DestroyAcceleratorTable(hAccel);
}

}  // namespace

namespace {

TEST(StageEditWnd, ANarrowStageNeverScrollsToANegativeCell) {
  qvtest::EditorSession editor;
  WriteLastStage(kStage);
  ASSERT_TRUE(editor.Start());
  qvtest::TakeShownBoxes();
  int nX = 0, nY = 0;
  ASSERT_TRUE(g_Stage.FindPlayer(nX, nY));
  // Copied by value before the resize, since the player's old cell may lie outside the 15 × 15
  // stage.
  const cEdChara player = static_cast<const cEdStage&>(g_Stage).CharaAt(nX, nY);
  ASSERT_EQ(g_Stage.SetSize(15, 15, 0, 0), 1);
  g_Stage.PutChara(14, 5, player);
  ASSERT_TRUE(g_Stage.FindPlayer(nX, nY));
  // Makes sure the player found is the one just placed in the last column, where the scroll is
  // pushed hardest to the right. In a view wider than the stage the right-hand limit drops below
  // zero: 20 cells would give 15 - 20 = -5, and the scroll must stop at 0.
  ASSERT_EQ(nX, 14);

  SendMessageA(g_hFrameWnd, WM_USER, 1, 0);
  ASSERT_NE(g_pStageEditWnd, nullptr);
  EXPECT_EQ(g_pStageEditWnd->m_nScrollX, 0);
  EXPECT_EQ(g_pStageEditWnd->m_nScrollY, 0);
  EXPECT_EQ(editor.End(), 0);
}

// A menu opened and its item chosen from the keyboard, as a user types them:
// neither the menu key nor the item's key is typed into the dialog the item
// opens.
TEST(StageEditWnd, MenuKeysAreNotTypedIntoTheDialogTheyOpen) {
  EditorSession editor;
  WriteLastStage(kStage);
  ASSERT_TRUE(editor.Start());
  TakeShownBoxes();
  const std::string strName = g_Stage.m_strName;
  // With an empty name, a dialog that never filled its field would pass the comparison at the end.
  ASSERT_FALSE(strName.empty());
  HWND hWnd = StageWnd();
  ShowWindow(hWnd, SW_SHOW);
  SetForegroundWindow(hWnd);
  // Typed keys go to whichever window is in the foreground, so none may be sent before this one
  // is.
  ASSERT_TRUE(editor.PumpUntil([&] { return GetForegroundWindow() == hWnd; }));
  // A negative code releases the key: Alt+S opens the menu, then E alone chooses the item.
  SendKeys({VK_MENU, 'S', -'S', -VK_MENU, 'E', -'E'});
  ASSERT_TRUE(editor.PumpUntil([] { return g_pStageEditWnd->m_pStageSettingSheet != nullptr; }));
  // The sheet can be open before the E is released. Waiting for that and pumping a little longer
  // lets a stray character reach the name field before it is read.
  editor.PumpUntil([] { return (GetAsyncKeyState('E') & 0x8000) == 0; });
  editor.Pump(100);
  auto* pSheet = static_cast<cStageSettingSheet*>(g_pStageEditWnd->m_pStageSettingSheet);
  char sz[256] = {};
  GetDlgItemTextA(pSheet->m_pBasic->m_hWnd, 1002, sz, sizeof(sz));
  EXPECT_EQ(std::string(sz), strName);
  EXPECT_EQ(g_StageEdit.g_bStageModified, 0);
  editor.EndUnsaved();
}

}  // namespace
