// The project options sheet opened by the stage editor window's command on
// a fresh copy of the sample project, its pages driven by real messages,
// "data\\PrjOption.dat" read back after every Apply.
#include <gtest/gtest.h>
#include <windows.h>
// windows.h first
#include <commctrl.h>
#include <prsht.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "data_model/inherit.h"
#include "data_model/prj_option.h"
#include "editor/data_editors/block_sheet_win.h"
#include "editor/data_editors/chara_store.h"
#include "editor/data_editors/prj_option_ids.h"
#include "editor/data_editors/prj_option_sheet_win.h"
#include "editor/shell/stage_edit.h"
#include "editor/shell/stage_edit_wnd_win.h"
#include "framework/windows/prop_sheet_win.h"
#include "framework/windows/wnd_list_win.h"
#include "tests/editor/data_editors/chara_sheet_fixture_win.h"
#include "tests/editor/shell/editor_session_win.h"
#include "tests/support/dlg_script_win.h"
#include "tests/support/error_boxes.h"
#include "tests/support/file_dialog_driver_win.h"
#include "tests/support/platform_host.h"
#include "tests/support/temp_dir.h"

namespace qvtest {

namespace {

const char kPrjFile[] = "data\\PrjOption.dat";

cPrjOption StoredOption() {
  cPrjOption d;
  EXPECT_EQ(d.Load(kPrjFile), 1);
  return d;
}

// Every flag of the record, relation by relation, kind by kind.
std::vector<uint8_t> AllFlags(const cPrjOption& d) {
  std::vector<uint8_t> v;
  for (int k = 0; k < cPrjOption::kKinds; ++k) {
    for (int r = 0; r < cPrjOption::kRelations; ++r) {
      v.insert(v.end(), d.DefInheritCheck[r][k].begin(), d.DefInheritCheck[r][k].end());
    }
  }
  return v;
}

class PrjOptionSheetTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_TAB_CLASSES};
    InitCommonControlsEx(&icc);
  }
  void SetUp() override {
    ASSERT_TRUE(editor_.Start());
    TakeShownBoxes();
    InstallPrjOptionSheet();
    g_PrjOption.Init();
  }
  void TearDown() override { EXPECT_TRUE(Boxes().empty()); }
  // Opens the sheet by the stage editor window's command, page "全般"
  // playing the script, and serves messages until the sheet is gone.
  void Run(DlgScript script) {
    harness_.On(kIddPrjGeneral, std::move(script));
    SendMessageA(g_pStageEditWnd->m_hWnd, WM_COMMAND, 40062, 0);
    ASSERT_NE(g_pStageEditWnd->m_pPrjOptionSheet, nullptr);
    RouteWhileOpen(g_WndList, g_pStageEditWnd->m_pPrjOptionSheet);
    EXPECT_EQ(g_pStageEditWnd->m_pPrjOptionSheet, nullptr) << "the sheet stayed open";
    EXPECT_EQ(harness_.Pending(), 0);
  }
  // The same with page "継承のデフォルト" playing the script.
  void RunInherit(DlgScript script) {
    harness_.On(kIddPrjInherit, std::move(script));
    Run(DlgScript().SheetPage(1));
  }

  EditorSession editor_;
  DlgHarness harness_;
};

// Two tabs under the caption; the stage editor is back once the sheet
// closed.
TEST_F(PrjOptionSheetTest, TwoPagesAndTheEditorBack) {
  std::vector<std::string> vTabs;
  std::string strTitle;
  Run(DlgScript()
          .Then([&](const DlgView& v) {
            EXPECT_FALSE(IsWindowVisible(g_pStageEditWnd->m_hWnd));
            HWND hTab = reinterpret_cast<HWND>(SendMessageA(SheetOf(v), PSM_GETTABCONTROL, 0, 0));
            for (int i = 0; i < TabCtrl_GetItemCount(hTab); ++i) {
              char szText[32] = {};
              TCITEMA item = {};
              item.mask = TCIF_TEXT;
              item.pszText = szText;
              item.cchTextMax = sizeof szText;
              SendMessageA(hTab, TCM_GETITEMA, i, reinterpret_cast<LPARAM>(&item));
              vTabs.push_back(szText);
            }
            char szTitle[64] = {};
            GetWindowTextA(SheetOf(v), szTitle, sizeof szTitle);
            strTitle = szTitle;
            EXPECT_EQ(v.ComboItems(1436).size(), 3u);
            EXPECT_EQ(v.ComboSel(1436), 2);
          })
          .SheetButton(PSBTN_CANCEL));
  EXPECT_EQ(vTabs, (std::vector<std::string>{"全般", "継承のデフォルト"}));
  EXPECT_EQ(strTitle, "プロジェクトオプション");
  EXPECT_TRUE(IsWindowEnabled(g_pStageEditWnd->m_hWnd));
  EXPECT_TRUE(IsWindowVisible(g_pStageEditWnd->m_hWnd));
}

// The parent palette boxes: "ステージ→配置" stores 0 or 2, the other columns
// the position.
TEST_F(PrjOptionSheetTest, ParentPaletteBoxes) {
  RunInherit(
      DlgScript()
          .Then([](const DlgView& v) {
            EXPECT_EQ(v.ComboItems(1256), (std::vector<std::string>{"継承しない", "ステージパレット"}));
            EXPECT_EQ(v.ComboItems(1304), (std::vector<std::string>{"継承しない", "コモンパレット"}));
            EXPECT_EQ(v.ComboSel(1256), 1);  // a new record's 2
            EXPECT_EQ(v.ComboSel(1304), 1);
          })
          .SelectCombo(1267, 0)
          .SelectCombo(1255, 1)
          .SelectCombo(1306, 0)
          .SheetButton(PSBTN_APPLYNOW)
          .Then([](const DlgView&) {
            cPrjOption d = StoredOption();
            EXPECT_EQ(d.DefInheritPlt[cPrjOption::kRelStagePlace][kEntryChara], 0u);
            EXPECT_EQ(d.DefInheritPlt[cPrjOption::kRelStagePlace][kEntryBlock], 2u);
            EXPECT_EQ(d.DefInheritPlt[cPrjOption::kRelStage][kEntryBlock], 1u);
            EXPECT_EQ(d.DefInheritPlt[cPrjOption::kRelCommonPlace][kEntryItem], 0u);
            EXPECT_EQ(d.DefInheritPlt[cPrjOption::kRelCommonPlace][kEntryBlock], 1u);
          })
          .SelectCombo(1267, 1)
          .SheetButton(PSBTN_OK));
  EXPECT_EQ(StoredOption().DefInheritPlt[cPrjOption::kRelStagePlace][kEntryChara], 2u);
}

// Each of the 183 boxes, toggled and applied, changes its own flag and no
// other.
TEST_F(PrjOptionSheetTest, EveryCheckBoxChangesItsOwnFlag) {
  const std::vector<uint8_t> vStart = AllFlags(g_PrjOption);
  ASSERT_EQ(vStart.size(), 183u);
  std::vector<std::string> vWrong;
  DlgScript script;
  for (size_t i = 0; i < 183; ++i) {
    const int nId = kPrjInheritIds[i];
    script.Click(nId).SheetButton(PSBTN_APPLYNOW).Then([&vStart, &vWrong, i, nId](const DlgView&) {
      std::vector<uint8_t> vWant = vStart;
      for (size_t j = 0; j <= i; ++j) vWant[j] = vWant[j] ? 0 : 1;
      if (AllFlags(StoredOption()) != vWant) vWrong.push_back(std::to_string(nId));
    });
  }
  script.SheetButton(PSBTN_CANCEL);
  RunInherit(std::move(script));
  EXPECT_TRUE(vWrong.empty()) << vWrong.size() << " boxes, first " << vWrong.front();
}

// A file whose character list of one relation is short opens with every
// box shown; Apply writes the full lists with the last box's flag.
TEST_F(PrjOptionSheetTest, ShortFlagListIsShownWhole) {
  g_PrjOption.DefInheritCheck[cPrjOption::kRelCommonPlace][kEntryChara].resize(5);
  ASSERT_EQ(g_PrjOption.Save(kPrjFile), 1);
  ASSERT_EQ(g_PrjOption.Load(kPrjFile), 1);
  ASSERT_EQ(g_PrjOption.DefInheritCheck[cPrjOption::kRelCommonPlace][kEntryChara].size(), 37u);
  int nShown = 0;
  RunInherit(DlgScript()
                 .Then([&](const DlgView& v) {
                   for (size_t i = 0; i < 183; ++i) nShown += v.Visible(kPrjInheritIds[i]) ? 1 : 0;
                 })
                 .Click(1376)  // the last character box of "コモン→配置"
                 .SheetButton(PSBTN_OK));
  EXPECT_EQ(nShown, 183);
  cPrjOption d = StoredOption();
  EXPECT_EQ(d.DefInheritCheck[cPrjOption::kRelCommonPlace][kEntryChara].size(), 37u);
  EXPECT_EQ(d.DefInheritCheck[cPrjOption::kRelCommonPlace][kEntryChara][36], 1);
}

// "自動で取得" greys the path, which keeps its text and is still saved; the
// old stage file policy is the box's position.
TEST_F(PrjOptionSheetTest, GamePathAndOldFilePolicy) {
  g_PrjOption.m_bAutoGamePath = 0;
  Run(DlgScript()
          .Then([](const DlgView& v) { EXPECT_TRUE(v.Enabled(1372)); })
          .SetText(1372, "bin\\Game.exe")
          .Click(1373)
          .Then([](const DlgView& v) {
            EXPECT_FALSE(v.Enabled(1372));
            EXPECT_EQ(v.Text(1372), "bin\\Game.exe");
          })
          .SelectCombo(1436, 0)
          .SheetButton(PSBTN_OK));
  cPrjOption d = StoredOption();
  EXPECT_EQ(d.m_bAutoGamePath, 1u);
  EXPECT_EQ(d.m_strGamePath, "bin\\Game.exe");
  EXPECT_EQ(d.m_nOldStageFile, 0u);
}

// Apply with nothing changed writes the file; an unwritable file gives the
// box, keeps the sheet open and keeps the file's bytes.
TEST_F(PrjOptionSheetTest, ApplyWritesAndReportsAFailedSave) {
  DeleteFileA(kPrjFile);
  Run(DlgScript().SheetButton(PSBTN_APPLYNOW).SheetButton(PSBTN_CANCEL));
  ASSERT_NE(GetFileAttributesA(kPrjFile), INVALID_FILE_ATTRIBUTES);
  const std::string strBefore = ReadFileBytes(kPrjFile);
  ASSERT_TRUE(SetFileAttributesA(kPrjFile, FILE_ATTRIBUTE_READONLY));
  bool bStayed = false;
  std::vector<std::string> vBoxes;
  Run(DlgScript()
          .SelectCombo(1436, 1)
          .SheetButton(PSBTN_OK)
          .Then([&](const DlgView& v) {
            bStayed = IsWindow(SheetOf(v)) && IsWindowVisible(SheetOf(v));
            vBoxes = Boxes();
          })
          .SheetButton(PSBTN_CANCEL));
  SetFileAttributesA(kPrjFile, FILE_ATTRIBUTE_NORMAL);
  EXPECT_TRUE(bStayed);
  EXPECT_EQ(vBoxes, (std::vector<std::string>{"data\\PrjOption.dat の保存に失敗しました！"}));
  EXPECT_EQ(ReadFileBytes(kPrjFile), strBefore);
  EXPECT_EQ(g_PrjOption.m_nOldStageFile, 1u);
}

// "ブロック" opens the block data editor on the default block; pressing it
// again replaces the first editor; closing the sheet ends the editor and
// enables the window list again.
TEST_F(PrjOptionSheetTest, DefaultBlockEditor) {
  cBlockDataSheet* pFirst = nullptr;
  cBlockDataSheet* pSecond = nullptr;
  HWND hFirst = nullptr;
  int nFrom = -1;
  cEdBlock* pEdited = nullptr;
  bool bListOff = false;
  Run(DlgScript()
          .Click(1430)
          .Then([&](const DlgView& v) {
            pFirst = g_StageEdit.m_pBlockSheet;
            hFirst = pFirst != nullptr ? pFirst->m_hSheetWnd : nullptr;
            nFrom = g_StageEdit.g_nEditFrom;
            pEdited = g_StageEdit.m_pEditBlock;
            bListOff = (GetWindowLongA(SheetOf(v), GWL_STYLE) & WS_DISABLED) != 0;
          })
          .Click(1430)
          .Then([&](const DlgView&) { pSecond = g_StageEdit.m_pBlockSheet; })
          .SheetButton(PSBTN_CANCEL));
  EXPECT_NE(pFirst, nullptr);
  EXPECT_NE(pSecond, nullptr);
  EXPECT_FALSE(IsWindow(hFirst));
  EXPECT_EQ(nFrom, kEditFromDefault);
  EXPECT_EQ(pEdited, &g_PrjOption.m_DefBlock);
  EXPECT_TRUE(bListOff);
  EXPECT_EQ(g_StageEdit.m_pBlockSheet, nullptr);
  EXPECT_TRUE(IsWindowEnabled(g_pStageEditWnd->m_hWnd));
}

// Each default record button opens its kind's data editor on the project's
// default record, with the Apply button enabled by the click.
TEST_F(PrjOptionSheetTest, DefaultRecordButtons) {
  struct Case {
    int nButton;
    const void* pRecord;
  };
  const Case kCases[] = {
      {1430, &g_PrjOption.m_DefBlock}, {1431, &g_PrjOption.m_DefChara}, {1432, &g_PrjOption.m_DefItem}};
  for (const Case& c : kCases) {
    bool bApplyBefore = true, bApplyAfter = false, bSheet = false;
    const void* pEdited = nullptr;
    int nFrom = -1;
    Run(DlgScript()
            .Then([&](const DlgView& v) { bApplyBefore = IsWindowEnabled(GetDlgItem(SheetOf(v), 0x3021)); })
            .Click(c.nButton)
            .Then([&](const DlgView& v) {
              bApplyAfter = IsWindowEnabled(GetDlgItem(SheetOf(v), 0x3021));
              nFrom = g_StageEdit.g_nEditFrom;
              const void* apEdited[] = {g_StageEdit.m_pEditBlock, g_StageEdit.m_pEditChara,
                                        g_StageEdit.m_pEditItem};
              const void* apSheet[] = {g_StageEdit.m_pBlockSheet, g_StageEdit.m_pCharaSheet,
                                       g_StageEdit.m_pItemSheet};
              pEdited = apEdited[c.nButton - 1430];
              bSheet = apSheet[c.nButton - 1430] != nullptr;
            })
            .SheetButton(PSBTN_CANCEL));
    EXPECT_FALSE(bApplyBefore) << c.nButton;
    EXPECT_TRUE(bApplyAfter) << c.nButton;
    EXPECT_TRUE(bSheet) << c.nButton;
    EXPECT_EQ(nFrom, kEditFromDefault) << c.nButton;
    EXPECT_EQ(pEdited, c.pRecord) << c.nButton;
    EXPECT_TRUE(IsWindowEnabled(g_pStageEditWnd->m_hWnd)) << c.nButton;
  }
}

// "参照" with a program in the project folder puts its relative path into
// the edit.
TEST_F(PrjOptionSheetTest, BrowseGivesARelativePath) {
  { std::ofstream(".\\Game.exe") << "MZ"; }
  std::thread driver;
  std::string strShown;
  Run(DlgScript()
          .Then([&](const DlgView&) { driver = DriveFileDialog("ゲームプログラムの選択", "Game.exe", IDOK); })
          .Click(1371)
          .Then([&](const DlgView& v) { strShown = v.Text(1372); })
          .SheetButton(PSBTN_CANCEL));
  if (driver.joinable()) driver.join();
  EXPECT_EQ(strShown, ".\\Game.exe");
}

}  // namespace
}  // namespace qvtest
