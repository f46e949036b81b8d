// The character group window on a fresh sample project whose stage holds
// characters of chosen groups, with a stand-in stage editor window that
// notes the messages it gets: the pressed buttons, clicks that change
// nothing, the forwarded commands and Space, the ignored close box and the
// placement stored in "e_data\\EditConfig.dat" and used again.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "data_model/data_path.h"
#include "data_model/ed_stage.h"
#include "data_model/edit_config.h"
#include "data_model/globals.h"
#include "editor/data_editors/chara_group_wnd_win.h"
#include "editor/shell/side_wnd_win.h"
#include "framework/windows/wnd_list_win.h"
#include "resources/editor_ids.h"
#include "tests/editor/data_editors/stage_editor_stand_in_win.h"
#include "tests/support/dlg_script_win.h"
#include "tests/support/editor_project.h"
#include "tests/support/input_win.h"
#include "tests/support/platform_host.h"

namespace qvtest {

namespace {

// What the messages sent so far left in the queue.
void Pump() {
  PumpUntil([] { return true; }, 0);
}

class CharaGroupWndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(project_.Loaded());
    // Only the characters the test places.
    g_Stage.m_vMapChara.assign(g_Stage.m_vMapChara.size());
    EditConfig.m_vWndPos[kWndCharaGroup].Init();
    CreateDirectoryA("e_data", nullptr);
    TakeShownBoxes();
  }
  void TearDown() override { EXPECT_TRUE(TakeShownBoxes().empty()); }

  // A character of group wGroup (grouped or not) on cell (x, 0).
  static void Place(int x, uint8_t bGroup, uint16_t wGroup) {
    cEdChara& c = g_Stage.CharaAt(x, 0);
    c.m_wGraphicNo = 1;
    c.m_bGroup = bGroup;
    c.m_wGroupNo = wGroup;
  }

  // The group window as the stage editor window makes it: its maker, then
  // created shown.
  std::unique_ptr<cSideWnd> Open() {
    InstallCharaGroupWnd();
    std::unique_ptr<cSideWnd> p(GetSideWndMaker(kWndCharaGroup)(kWndCharaGroup, &editor_.m_Wnd));
    SetSideWndMaker(kWndCharaGroup, nullptr);
    EXPECT_EQ(p->Create(0, 1), 1);
    Pump();
    return p;
  }

  static std::vector<int> Pressed(HWND hWnd) {
    std::vector<int> v;
    for (int i = 0; i < 60; ++i) {
      if (DlgView(hWnd).Checked(cCharaGroupWnd::ButtonId(i)) == BST_CHECKED) v.push_back(i);
    }
    return v;
  }

  EditorProject project_{QV_SAMPLE_PROJECT};
  StageEditorStandIn editor_;
};

// The placed characters' groups show pressed, numbers past 59 and
// ungrouped characters none, nor a palette entry's group; a click changes
// neither the buttons nor the stage.
TEST_F(CharaGroupWndTest, UsedGroupsShowPressed) {
  Place(1, 1, 7);
  Place(2, 1, 7);
  Place(3, 1, 59);
  Place(4, 1, 60);
  Place(5, 1, 65535);
  Place(6, 0, 3);
  ASSERT_GE(g_Stage.m_vChara.size(), 2u);
  g_Stage.m_vChara[1].m_bGroup = 1;
  g_Stage.m_vChara[1].m_wGroupNo = 12;
  std::unique_ptr<cSideWnd> p = Open();
  const DlgView v(p->m_hWnd);
  EXPECT_EQ(v.Title(), "キャラのグループ情報");
  for (int i = 0; i < 60; ++i) EXPECT_EQ(v.Text(cCharaGroupWnd::ButtonId(i)), std::to_string(i));
  const std::vector<WORD> vIds = {cCharaGroupWnd::ButtonId(0), cCharaGroupWnd::ButtonId(1),
                                  cCharaGroupWnd::ButtonId(40), cCharaGroupWnd::ButtonId(41),
                                  cCharaGroupWnd::ButtonId(59)};
  EXPECT_EQ(vIds, (std::vector<WORD>{1453, 1413, 1452, 1454, 1472}));
  p->OnPaint();
  EXPECT_EQ(Pressed(p->m_hWnd), (std::vector<int>{7, 59}));

  SendMessageA(v.Item(cCharaGroupWnd::ButtonId(5)), BM_CLICK, 0, 0);
  SendMessageA(v.Item(cCharaGroupWnd::ButtonId(7)), BM_CLICK, 0, 0);
  Pump();
  EXPECT_EQ(Pressed(p->m_hWnd), (std::vector<int>{7, 59}));
  EXPECT_EQ(g_Stage.CharaAt(1, 0).m_wGroupNo, 7);
  EXPECT_EQ(g_Stage.CharaAt(1, 0).m_bGroup, 1);
  EXPECT_TRUE(StageEditorStandIn::Got().empty());

  // The stage changed: the next repaint shows it.
  Place(3, 0, 59);
  p->OnPaint();
  EXPECT_EQ(Pressed(p->m_hWnd), (std::vector<int>{7}));
}

// The stage editor's accelerator commands and Space go on to it, other
// commands do not; the close box leaves the window shown.
TEST_F(CharaGroupWndTest, CommandsGoToTheStageEditor) {
  std::unique_ptr<cSideWnd> p = Open();
  for (WORD wId : {40003, 40004, 40005, 40006, 40010, 40011, 40133, 40007, 40055})
    SendMessageA(p->m_hWnd, WM_COMMAND, wId, 0);
  SendMessageA(p->m_hWnd, WM_KEYDOWN, VK_SPACE, 0);
  SendMessageA(p->m_hWnd, WM_KEYDOWN, 'A', 0);
  EXPECT_EQ(StageEditorStandIn::Got(),
            (std::vector<std::string>{"command 40003", "command 40004", "command 40005", "command 40006",
                                      "command 40010", "command 40011", "command 40133", "key 32"}));
  SendMessageA(p->m_hWnd, WM_CLOSE, 0, 0);
  Pump();
  EXPECT_TRUE(IsWindow(p->m_hWnd));
  EXPECT_TRUE(IsWindowVisible(p->m_hWnd));
}

// Without a stored placement the window opens beside the stage editor's
// corner; destroyed, it stores its corner and outer size, which the saved
// configuration holds, and a new window opens there.
TEST_F(CharaGroupWndTest, PlacementIsStoredAndUsed) {
  std::unique_ptr<cSideWnd> p = Open();
  RECT rc = DlgView(p->m_hWnd).DlgRect();
  EXPECT_EQ(rc.left, 308);
  EXPECT_EQ(rc.top, 320);
  SetWindowPos(p->m_hWnd, nullptr, 150, 170, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  GetWindowRect(p->m_hWnd, &rc);
  p.reset();

  cEditConfig saved;
  ASSERT_TRUE(saved.Load(g_DataPath[kPathEditConfig]));
  const cWindowPos& pos = saved.m_vWndPos[kWndCharaGroup];
  EXPECT_EQ(pos.m_bValid, 1);
  EXPECT_EQ(pos.m_nX, 150);
  EXPECT_EQ(pos.m_nY, 170);
  EXPECT_EQ(pos.m_nWidth, rc.right - rc.left);
  EXPECT_EQ(pos.m_nHeight, rc.bottom - rc.top);

  p = Open();
  rc = DlgView(p->m_hWnd).DlgRect();
  EXPECT_EQ(rc.left, 150);
  EXPECT_EQ(rc.top, 170);
}

// A configuration that cannot be saved leaves a report line; the window
// still goes.
TEST_F(CharaGroupWndTest, AFailedSaveIsReported) {
  std::unique_ptr<cSideWnd> p = Open();
  DeleteFileA(g_DataPath[kPathEditConfig]);
  ASSERT_TRUE(RemoveDirectoryA("e_data"));
  // A file where the folder was.
  FILE* f = std::fopen("e_data", "wb");
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  const HWND hWnd = p->m_hWnd;
  p.reset();
  EXPECT_FALSE(IsWindow(hWnd));
  EXPECT_NE(project_.Report().find(std::string(g_DataPath[kPathEditConfig]) + " を保存できません"),
            std::string::npos);
}

}  // namespace

}  // namespace qvtest
