// The new-stage dialog on a fresh sample project, driven by messages: the
// stage made from no template, from the newest version of a template and
// with each palette choice; the failures that must leave the open stage,
// its path, its open flag and its history as they were; the question
// before the open stage goes; the palette file's enabling.
#include <windows.h>
// After windows.h.
#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data_model/ed_palette.h"
#include "data_model/ed_stage.h"
#include "data_model/edit_config.h"
#include "data_model/globals.h"
#include "data_model/inherit.h"
#include "data_model/prj_option.h"
#include "editor/shell/free_memory.h"
#include "editor/shell/new_stage.h"
#include "editor/shell/new_stage_dlg_win.h"
#include "editor/shell/stage_edit.h"
#include "framework/windows/wnd_list_win.h"
#include "resources/editor_ids.h"
#include "tests/editor/shell/saved_bytes_win.h"
#include "tests/support/dlg_script_win.h"
#include "tests/support/editor_project.h"
#include "tests/support/platform_host.h"
#include "tests/support/temp_dir.h"

namespace qvtest {

namespace {

const char kOpenPath[] = "data\\lumd\\c01-1.lumd_896";
const char kQuestion[] = "新規作成の確認: 現在のステージは破棄されます。\n新規作成しますか？\n";

uint64_t Plenty() {
  return uint64_t(1) << 40;
}

template <class T>
T InitRecord() {
  T e;
  e.Init();
  return e;
}

class NewStageDlgTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_UPDOWN_CLASS};
    InitCommonControlsEx(&icc);
  }
  void SetUp() override {
    ASSERT_TRUE(project_.Loaded());
    SetFreeMemorySource(Plenty);
    CreateDirectoryA("data\\kavr", nullptr);
    g_StageEdit.g_bStageOpen = 1;
    g_StageEdit.g_bStageModified = 1;
    g_StageEdit.m_strStagePath = kOpenPath;
    g_Stage.m_strPath = kOpenPath;
    g_Stage.m_nUndoSteps = 3;
    g_StageEdit.ResizeHistory(3, g_Stage.m_nPitch, g_Stage.m_nHeight);
    // One step of history, which only a new stage may lose.
    ASSERT_EQ(g_StageEdit.PushUndo(kLayerBlock), 1);
    ASSERT_EQ(g_StageEdit.m_nUndoCount, 1);
    EditConfig.m_strNewStage = "data\\lumd\\Default.lumd_896";
    EditConfig.m_nPltSource = 1;
    EditConfig.m_strPltFile.clear();
    before_ = SavedBytes(g_Stage);
    TakeShownBoxes();
    SetBoxAnswer(IDYES);
  }
  void TearDown() override {
    SetBoxAnswer(IDOK);
    EXPECT_EQ(harness_.Pending(), 0);
    g_StageEdit.ClearHistory();
    g_StageEdit.g_bStageOpen = 0;
    g_StageEdit.m_strStagePath.clear();
    SetFreeMemorySource(nullptr);
  }

  INT_PTR Run(DlgScript script) {
    harness_.On(IDD_NEW_STAGE, std::move(script));
    cNewStageDlg dlg(nullptr, &g_WndList);
    return dlg.DoModal(kRunDisableList);
  }
  // OK with the three inputs.
  INT_PTR Make(const std::string& strTemplate, int nSource, const std::string& strPltFile = "") {
    return Run(
        DlgScript().SetText(1247, strTemplate).SelectCombo(1310, nSource).SetText(1311, strPltFile).Ok());
  }

  // The open stage, its path, its open flag are as before; its history is
  // sized for it again and takes a step.
  void ExpectOpenStageKept() {
    EXPECT_TRUE(Same(SavedBytes(g_Stage), before_));
    EXPECT_EQ(g_StageEdit.g_bStageOpen, 1);
    EXPECT_EQ(g_StageEdit.m_strStagePath, kOpenPath);
    EXPECT_EQ(g_Stage.m_strPath, kOpenPath);
    EXPECT_EQ(g_StageEdit.HistoryLimit(), 3);
    const int32_t nBlock = g_Stage.BlockAt(0, 0).m_wGraphicNo;
    EXPECT_EQ(g_StageEdit.PushUndo(kLayerBlock), 1);
    g_Stage.BlockAt(0, 0).m_wGraphicNo = static_cast<uint16_t>(nBlock + 1);
    g_StageEdit.Undo(LiveLayers(g_Stage));
    EXPECT_EQ(g_Stage.BlockAt(0, 0).m_wGraphicNo, nBlock);
  }

  // A stage as the new stage must be: a fresh one, or the template's newest
  // version, validated.
  std::string FreshBytes(const std::string& strTemplate) {
    cEdStage ref;
    if (!strTemplate.empty()) {
      EXPECT_TRUE(cSerial::LoadLatestVersion(ref, strTemplate.c_str(), "lumd"));
    }
    ref.Validate();
    return SavedBytes(ref);
  }

  EditorProject project_{QV_SAMPLE_PROJECT};
  DlgHarness harness_;
  std::string before_;
};

TEST_F(NewStageDlgTest, NoTemplateMakesTheInitialStage) {
  EXPECT_EQ(Make("", kPltSourceTemplate), 1);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{kQuestion});
  EXPECT_EQ(g_Stage.m_nWidth, 20);
  EXPECT_EQ(g_Stage.m_nHeight, 15);
  EXPECT_TRUE(Same(SavedBytes(g_Stage), FreshBytes("")));
  EXPECT_EQ(g_StageEdit.g_bStageOpen, 1);
  EXPECT_TRUE(g_StageEdit.m_strStagePath.empty());
  EXPECT_TRUE(g_Stage.m_strPath.empty());
  // The inputs are remembered.
  EXPECT_EQ(EditConfig.m_strNewStage, "");
  EXPECT_EQ(EditConfig.m_nPltSource, kPltSourceTemplate);
}

TEST_F(NewStageDlgTest, TheTemplatesNewestVersionIsRead) {
  CopyFileA(kOpenPath, "data\\lumd\\Tpl.lumd_896", FALSE);
  WriteFileBytes("data\\lumd\\Tpl.lumd_880", "not a stage");
  const int32_t nWheel = g_Stage.m_nWheelDir = 1;
  EXPECT_EQ(Make("data\\lumd\\Tpl.lumd_880", kPltSourceTemplate), 1);
  EXPECT_TRUE(Same(SavedBytes(g_Stage), FreshBytes(kOpenPath)));
  EXPECT_EQ(g_Stage.m_nWheelDir, nWheel);
  EXPECT_TRUE(g_StageEdit.m_strStagePath.empty());
}

TEST_F(NewStageDlgTest, NoDataGivesOneDefaultRecordPerListCompletedToTwo) {
  EXPECT_EQ(Make("", kPltSourceEmpty), 1);
  ASSERT_EQ(g_Stage.m_vBlock.size(), 2u);
  ASSERT_EQ(g_Stage.m_vChara.size(), 2u);
  ASSERT_EQ(g_Stage.m_vItem.size(), 2u);
  // Entry 0 empty, entry 1 the project's default record.
  EXPECT_EQ(g_Stage.m_vBlock[0].m_wGraphicNo, 0);
  EXPECT_EQ(g_Stage.m_vChara[0].m_wGraphicNo, 0);
  EXPECT_EQ(g_Stage.m_vItem[0].m_wGraphicNo, 0);
  EXPECT_EQ(g_Stage.m_vChara[1].m_strName, g_PrjOption.m_DefChara.m_strName);
  EXPECT_EQ(g_Stage.m_vChara[1].m_nHP, g_PrjOption.m_DefChara.m_nHP);
}

// Choice 2 with each of the project's default parents for new stage
// palette entries: none copies the common palette without parent links,
// the common palette makes every entry its own number's heir.
TEST_F(NewStageDlgTest, CommonPaletteCopyWithTheProjectsDefaultParent) {
  ASSERT_GT(g_CommonPlt.m_vChara.size(), 5u);
  for (uint32_t nParent : {0u, 1u}) {
    SCOPED_TRACE(nParent);
    for (int k = 0; k < cPrjOption::kKinds; ++k)
      g_PrjOption.DefInheritPlt[cPrjOption::kRelStage][k] = nParent;
    EXPECT_EQ(Make("", kPltSourceCommon), 1);
    ASSERT_EQ(g_Stage.m_vChara.size(), g_CommonPlt.m_vChara.size());
    ASSERT_EQ(g_Stage.m_vBlock.size(), g_CommonPlt.m_vBlock.size());
    cEdChara chara = InitRecord<cEdChara>();
    EXPECT_TRUE(cSerial::IsEqual(g_Stage.m_vChara[0], chara));
    const cEdChara& e = g_Stage.m_vChara[5];
    EXPECT_EQ(e.m_strName, g_CommonPlt.m_vChara[5].m_strName);
    if (nParent == 0) {
      for (const cEdChara& c : g_Stage.m_vChara) EXPECT_EQ(c.m_byParentKind, kParentNone);
      for (const cEdChara& c : g_Stage.m_vChara) EXPECT_EQ(c.m_wParentIndex, 0);
    } else {
      EXPECT_EQ(e.m_byParentKind, kParentCommon);
      EXPECT_EQ(e.m_wParentIndex, 5);
      EXPECT_EQ(e.m_bbInherit, g_PrjOption.DefInheritCheck[cPrjOption::kRelStage][kEntryChara]);
      EXPECT_EQ(g_Stage.m_vBlock[3].m_wParentIndex, 3);
    }
    TakeShownBoxes();
  }
}

TEST_F(NewStageDlgTest, PaletteFileIsRead) {
  ASSERT_TRUE(g_CommonPlt.m_vItem.size() > 2);
  cEdStage source;
  source.m_vItem = g_CommonPlt.m_vItem;
  source.m_vItem[0].Init();
  ASSERT_TRUE(source.SavePalette("data\\kavr\\Mine.kavr"));
  EXPECT_EQ(Make("", kPltSourceFile, "data\\kavr\\Mine.kavr"), 1);
  EXPECT_EQ(g_Stage.m_vItem.size(), g_CommonPlt.m_vItem.size());
  EXPECT_EQ(EditConfig.m_strPltFile, "data\\kavr\\Mine.kavr");
}

// Every failure: its message, and the open stage as it was. A missing
// palette file is found before anything changes, the history too.
TEST_F(NewStageDlgTest, FailuresLeaveTheOpenStage) {
  WriteFileBytes("data\\kavr\\Bad.kavr", std::string("\x80\x03\x00\x00\x07\x00\x00\x00", 8));
  struct Case {
    const char* pTemplate;
    int nSource;
    const char* pPltFile;
    bool bNoMemory;
    std::string strBox;
    bool bHistoryKept;
  };
  const Case cases[] = {
      {"", kPltSourceFile, "data\\kavr\\None.kavr", false,
       "エラー: ステージパレットファイル data\\kavr\\None.kavr が見つかりません！", true},
      {"", kPltSourceFile, "data\\kavr\\Bad.kavr", false,
       "エラー: data\\kavr\\Bad.kavr の読み込みに失敗しました！", false},
      {"data\\lumd\\Gone.lumd_896", kPltSourceTemplate, "", false,
       "エラー: ステージファイル data\\lumd\\Gone.lumd_896 が見つかりません！", false},
      {"", kPltSourceEmpty, "", true, "エラー: メモリが不足しています！", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.strBox);
    g_bFailNewStageAlloc = c.bNoMemory ? 1 : 0;
    EXPECT_EQ(Make(c.pTemplate, c.nSource, c.pPltFile), 0);
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{kQuestion, c.strBox}));
    EXPECT_EQ(g_StageEdit.m_nUndoCount, c.bHistoryKept ? 1 : 0);
    EXPECT_EQ(TakeCloseRequests(), 0);
    ExpectOpenStageKept();
    // The inputs are remembered all the same.
    EXPECT_EQ(EditConfig.m_strNewStage, c.pTemplate);
    EXPECT_EQ(EditConfig.m_nPltSource, c.nSource);
  }
  g_bFailNewStageAlloc = 0;
}

TEST_F(NewStageDlgTest, NoToTheQuestionChangesNothing) {
  SetBoxAnswer(IDNO);
  EXPECT_EQ(Make("", kPltSourceCommon), 0);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{kQuestion});
  EXPECT_TRUE(Same(SavedBytes(g_Stage), before_));
  EXPECT_EQ(g_StageEdit.m_nUndoCount, 1);
  EXPECT_EQ(g_StageEdit.m_strStagePath, kOpenPath);
  EXPECT_EQ(EditConfig.m_strNewStage, "data\\lumd\\Default.lumd_896");
  EXPECT_EQ(EditConfig.m_nPltSource, 1);
}

TEST_F(NewStageDlgTest, NoStageOpenNoQuestion) {
  g_StageEdit.g_bStageOpen = 0;
  EXPECT_EQ(Make("", kPltSourceEmpty), 1);
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_EQ(g_StageEdit.g_bStageOpen, 1);
}

TEST_F(NewStageDlgTest, OnlyTheFileChoiceEnablesThePaletteFile) {
  DlgScript script;
  script.Then([](const DlgView& v) {
    EXPECT_EQ(v.ComboSel(1310), 1);
    EXPECT_EQ(v.ComboItems(1310).size(), 4u);
    EXPECT_EQ(v.Text(1247), "data\\lumd\\Default.lumd_896");
  });
  for (int nChoice : {3, 0, 1, 2, 3}) {
    script.SelectCombo(1310, nChoice).Then([nChoice](const DlgView& v) {
      EXPECT_EQ(v.Enabled(1311), nChoice == 3) << nChoice;
      EXPECT_EQ(v.Enabled(1312), nChoice == 3) << nChoice;
    });
  }
  EXPECT_EQ(Run(script.Cancel()), 0);
  // Cancel stores nothing.
  EXPECT_EQ(EditConfig.m_nPltSource, 1);
  EXPECT_TRUE(Same(SavedBytes(g_Stage), before_));
}

TEST_F(NewStageDlgTest, TheCloseBoxEndsWithNothing) {
  EXPECT_EQ(Run(DlgScript().SetText(1247, "").CloseBox()), 0);
  EXPECT_EQ(EditConfig.m_strNewStage, "data\\lumd\\Default.lumd_896");
  EXPECT_TRUE(Same(SavedBytes(g_Stage), before_));
}

}  // namespace

}  // namespace qvtest
