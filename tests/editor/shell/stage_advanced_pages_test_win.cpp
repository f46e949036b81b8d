// The stage settings' advanced pages in a sheet of their own on a fresh
// sample project, driven by messages: what a new stage shows, the hit
// level's offset, the vanish rows' and the colours' enabling, the labels
// with a new stage's sizes, and every field read back through a saved file.
#include <windows.h>
// After windows.h.
#include <commctrl.h>
#include <gtest/gtest.h>
#include <prsht.h>

#include <string>

#include "data_model/ed_stage.h"
#include "editor/shell/stage_advanced_pages_win.h"
#include "framework/windows/prop_sheet_win.h"
#include "framework/windows/wnd_list_win.h"
#include "tests/support/editor_project.h"
#include "tests/support/platform_host.h"

namespace qvtest {

namespace {

// Sheet that owns both pages: the constructor allocates them and the destructor hands them to
// DeletePages. The AddPage order fixes the indexes, so SetCurPage(1) reaches the second page.
class AdvancedSheet : public cPropSheet {
 public:
  explicit AdvancedSheet(cWndList* pList) : cPropSheet(1, nullptr, pList) {
    m_pPage1 = new cStageAdvancedPage(nullptr, pList);
    m_pPage2 = new cStageAdvanced2Page(nullptr, pList);
    AddPage(m_pPage1);
    AddPage(m_pPage2);
  }
  ~AdvancedSheet() override { DeletePages(m_pPage1, m_pPage2); }
  cStageAdvancedPage* m_pPage1;
  cStageAdvanced2Page* m_pPage2;
};

// Text past 255 bytes is cut. A control that is not found leaves the zeroed buffer, so the result
// is an empty string.
std::string Text(HWND hDlg, int nId) {
  char sz[256] = {};
  GetDlgItemTextA(hDlg, nId, sz, sizeof(sz));
  return sz;
}

int ComboSel(HWND hDlg, int nId) {
  return static_cast<int>(SendDlgItemMessageA(hDlg, nId, CB_GETCURSEL, 0, 0));
}

// CB_SETCURSEL does not notify the parent, so CBN_SELCHANGE is sent by hand; without it the page
// would not react to the choice as it does to a user's.
void SelectCombo(HWND hDlg, int nId, int nPos) {
  SendDlgItemMessageA(hDlg, nId, CB_SETCURSEL, static_cast<WPARAM>(nPos), 0);
  SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(nId, CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(GetDlgItem(hDlg, nId)));
}

// BM_CLICK makes the button notify its page as a mouse click would. On the check boxes here it
// toggles, so a second click undoes the first.
void Click(HWND hDlg, int nId) {
  SendMessageA(GetDlgItem(hDlg, nId), BM_CLICK, 0, 0);
}

// Works on a greyed edit too, which the vanish rows' test relies on.
void SetText(HWND hDlg, int nId, const char* pText) {
  SetDlgItemTextA(hDlg, nId, pText);
}

bool Enabled(HWND hDlg, int nId) {
  return IsWindowEnabled(GetDlgItem(hDlg, nId)) != FALSE;
}

class StageAdvancedPages : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&icc);
  }
  void SetUp() override {
    ASSERT_TRUE(project_.Loaded());
    // The pages take their first values from g_Stage, so it is reset before the sheet is built.
    g_Stage.Init();
    // Drops what earlier code left behind, so that TearDown counts only this test's close requests
    // and boxes.
    TakeCloseRequests();
    TakeShownBoxes();
    sheet_.reset(new AdvancedSheet(&list_));
    ASSERT_EQ(sheet_->Create(), 1);
    page1_ = sheet_->m_pPage1->m_hWnd;
    ASSERT_NE(page1_, nullptr);
    ASSERT_TRUE(sheet_->m_pPage1->m_bInit);
    // A property sheet creates a page's window when the page is first shown. Page 2 has no handle
    // before this call, while page 1 stays alive, hidden, and still answers messages.
    sheet_->SetCurPage(1);
    page2_ = sheet_->m_pPage2->m_hWnd;
    ASSERT_NE(page2_, nullptr);
  }
  void TearDown() override {
    // Destroyed before the checks, so that a close request or box raised while the sheet goes down
    // is caught as well.
    sheet_.reset();
    EXPECT_EQ(TakeCloseRequests(), 0);
    EXPECT_TRUE(TakeShownBoxes().empty());
    g_Stage.Init();
  }

  // What the sheet's apply does for these pages.
  void Apply() {
    sheet_->m_pPage1->CtrlsToData();
    sheet_->m_pPage2->CtrlsToData();
  }

  // Members are destroyed in reverse order: the sheet goes before the window list it was given,
  // and both go before the project.
  EditorProject project_{QV_SAMPLE_PROJECT};
  cWndList list_;
  std::unique_ptr<AdvancedSheet> sheet_;
  // Handles of the current sheet's pages; a test that rebuilds the sheet must fetch those it uses
  // again.
  HWND page1_ = nullptr;
  HWND page2_ = nullptr;
};

TEST_F(StageAdvancedPages, ANewStageAndTheHitLevelsOffset) {
  EXPECT_EQ(Text(page1_, 11222), "60");
  EXPECT_EQ(ComboSel(page1_, 1271), 9);
  char sz[64] = {};
  SendDlgItemMessageA(page1_, 1271, CB_GETLBTEXT, 9, reinterpret_cast<LPARAM>(sz));
  EXPECT_STREQ(sz, "レベル10 (速度制限=600)");
  EXPECT_EQ(IsDlgButtonChecked(page1_, 1272), BST_CHECKED);
  EXPECT_EQ(IsDlgButtonChecked(page1_, 1273), BST_CHECKED);
  // With nothing touched, position 9 must be written back as level 10; position 0 below gives
  // level 1. The shot precision has no such offset: position 5 is stored as 5.
  Apply();
  EXPECT_EQ(g_Stage.m_nHitLevel, 10);
  SelectCombo(page1_, 1271, 0);
  SelectCombo(page1_, 1279, 5);
  Apply();
  EXPECT_EQ(g_Stage.m_nHitLevel, 1);
  EXPECT_EQ(g_Stage.m_nShotPrecision, 5);
}

// Each vanish margin is enabled while its check is on; a greyed margin is
// still written back. The player's shots start with every edge on.
TEST_F(StageAdvancedPages, VanishRowsFollowTheirChecks) {
  EXPECT_FALSE(Enabled(page1_, 11223));
  EXPECT_TRUE(Enabled(page1_, 11235));
  EXPECT_TRUE(Enabled(page1_, 11242));
  EXPECT_EQ(Text(page1_, 11239), "10");
  // Typed while the margin is greyed. The two clicks turn the check on and off again, so the stage
  // must end with the flag 0 and the margin 7.
  SetText(page1_, 11223, "7");
  Click(page1_, 1434);
  EXPECT_TRUE(Enabled(page1_, 11223));
  Click(page1_, 1434);
  EXPECT_FALSE(Enabled(page1_, 11223));
  // This check starts on, so one click clears it; its margin keeps the 10 it had.
  Click(page1_, 1453);
  EXPECT_FALSE(Enabled(page1_, 11242));
  Apply();
  EXPECT_EQ(g_Stage.m_Sub[cEdStage::kSubEnemy].m_bLeft, 0);
  EXPECT_EQ(g_Stage.m_Sub[cEdStage::kSubEnemy].m_nLeft, 7);
  EXPECT_EQ(g_Stage.m_Sub[cEdStage::kSubEnemyShot].m_bBottom, 0);
  EXPECT_EQ(g_Stage.m_Sub[cEdStage::kSubEnemyShot].m_nBottom, 10);
}

TEST_F(StageAdvancedPages, RowLabelsShowTheNewStagesSizes) {
  // Not the present values.
  g_Stage.m_nHit[cEdStage::kHitPlayerWalkBlockW] = 20;
  // A new sheet is needed to pick up the changed stage. The width's edit then shows 20, while its
  // label keeps the new stage's 16.
  sheet_.reset(new AdvancedSheet(&list_));
  ASSERT_EQ(sheet_->Create(), 1);
  sheet_->SetCurPage(1);
  page2_ = sheet_->m_pPage2->m_hWnd;
  EXPECT_EQ(Text(page2_, 12862), "歩行時：対ブロック (16,24,下)");
  EXPECT_EQ(Text(page2_, 12863), "飛行時：対ブロック (16,16,中)");
  EXPECT_EQ(Text(page2_, 1290), "対ショット (12,8)");
  EXPECT_EQ(Text(page2_, 1312), "20");
}

TEST_F(StageAdvancedPages, AColourOnlyWhileItsRectangleIsShown) {
  EXPECT_EQ(ComboSel(page2_, 1318), 0);
  EXPECT_FALSE(Enabled(page2_, 1319));
  SelectCombo(page2_, 1318, 2);
  EXPECT_TRUE(Enabled(page2_, 1319));
  SelectCombo(page2_, 1319, 7);
  // A second rectangle is switched on to show that each choice governs its own colour: 1275 is
  // enabled and 1269 stays greyed.
  SelectCombo(page2_, 1274, 1);
  EXPECT_TRUE(Enabled(page2_, 1275));
  EXPECT_FALSE(Enabled(page2_, 1269));
  // Hiding the rectangle greys its colour but does not reset it, so 7 is still written.
  SelectCombo(page2_, 1318, 0);
  EXPECT_FALSE(Enabled(page2_, 1319));
  Apply();
  EXPECT_EQ(g_Stage.m_nHit[cEdStage::kHitShowBlock], 0);
  EXPECT_EQ(g_Stage.m_nHit[cEdStage::kHitColorBlock], 7);
  EXPECT_EQ(g_Stage.m_nHit[cEdStage::kHitShowItem], 1);
}

// Every size, position and display of page 2 and every field of page 1
// reach the stage and come back from its file.
TEST_F(StageAdvancedPages, EveryFieldSurvivesTheStageFile) {
  struct Edit {
    HWND* phPage;
    int nId;
    const char* pText;
  };
  // Ids are unique only within a page: 1272 is a size here and a check box on page 1. The 32
  // fields receive 1 to 16 twice, so the first gets 1 and the last 1 + 31 % 16 = 16.
  const int kSizeIds[] = {1312,  11232, 1315,  11237, 1270,  11224, 1304,  11230, 1272,  11225, 1276,
                          11226, 1320,  11238, 1323,  11239, 1280,  11227, 1307,  11231, 1288,  11229,
                          1282,  11228, 1284,  11233, 1294,  11234, 1296,  11235, 1298,  11236};
  for (size_t i = 0; i < sizeof(kSizeIds) / sizeof(kSizeIds[0]); ++i)
    SetText(page2_, kSizeIds[i], std::to_string(1 + i % 16).c_str());
  for (int nId : {1314, 1317, 1286, 1306, 1322, 1325, 1310, 1311}) SelectCombo(page2_, nId, 1);
  SetText(page1_, 11222, "120");
  // 1272 starts checked and is cleared by the click, while 1442 starts clear and is set.
  Click(page1_, 1272);
  Click(page1_, 1442);
  SetText(page1_, 11231, "99");
  Apply();
  ASSERT_TRUE(g_Stage.Save("adv.lumd_896"));
  cEdStage back;
  ASSERT_TRUE(back.Load("adv.lumd_896"));
  EXPECT_EQ(back.m_nFrameRate, 120);
  EXPECT_EQ(back.m_bZ, 0);
  EXPECT_EQ(back.m_Sub[cEdStage::kSubItem].m_bLeft, 1);
  EXPECT_EQ(back.m_Sub[cEdStage::kSubItem].m_nLeft, 99);
  // Comparing with g_Stage proves only the trip through the file; the fixed values below prove
  // that the controls reached the right entries.
  for (int i = 0; i < cEdStage::kHitRanges; ++i) EXPECT_EQ(back.m_nHit[i], g_Stage.m_nHit[i]) << i;
  EXPECT_EQ(back.m_nHit[cEdStage::kHitPlayerWalkBlockW], 1);
  EXPECT_EQ(back.m_nHit[cEdStage::kHitEnemyShotShotH], 16);
  EXPECT_EQ(back.m_nHit[cEdStage::kHitPosEnemyFlyChara], 1);
  EXPECT_EQ(back.m_nHit[cEdStage::kHitPosPlayerFlyBlock], 1);
}

TEST_F(StageAdvancedPages, EveryCommandEnablesApply) {
  HWND hSheet = sheet_->m_hSheetWnd;
  ASSERT_NE(hSheet, nullptr);
  HWND hApply = GetDlgItem(hSheet, 0x3021);
  ASSERT_NE(hApply, nullptr);
  // Apply stays enabled while any page is marked as changed, so both marks are cleared to get a
  // greyed button to start from.
  for (HWND hPage : {page1_, page2_}) SendMessageA(hSheet, PSM_UNCHANGED, reinterpret_cast<WPARAM>(hPage), 0);
  EXPECT_FALSE(IsWindowEnabled(hApply));
  // A command that changes no value.
  SendMessageA(page1_, WM_COMMAND, MAKEWPARAM(1273, BN_SETFOCUS), 0);
  // SendMessage returns after the page has handled the command, so the button can be read without
  // pumping messages.
  EXPECT_TRUE(IsWindowEnabled(hApply));
}

}  // namespace

}  // namespace qvtest
