// Test play refused before the game starts: no game program, a stage never
// saved, no player, a common palette that cannot be written. None of these
// cases starts a program (the second request while a game runs is tried
// with a game started, test_play_launch_test_win.cpp).
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data_model/prj_option.h"
#include "editor/shell/stage_edit.h"
#include "editor/shell/stage_edit_wnd_win.h"
#include "tests/editor/shell/editor_session_win.h"
#include "tests/support/platform_host.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace qvtest;
namespace fs = std::filesystem;

const char kStage[] = "data\\lumd\\c01-1.lumd_896";

void Command(WORD wId) {
  SendMessageA(g_pStageEditWnd->m_hWnd, WM_COMMAND, wId, 0);
}

std::vector<std::string> BoxTexts() {
  std::vector<std::string> v;
  for (const ShownBox& box : TakeShownBoxes()) v.push_back(box.caption + ": " + box.text);
  return v;
}

class TestPlayRefused : public ::testing::Test {
 protected:
  void SetUp() override {
    m_saved = g_PrjOption;
    WriteLastStage(kStage);
    ASSERT_TRUE(editor_.Start());
    editor_.Pump();
    TakeShownBoxes();
    // The game program is found, but never started by these cases.
    fs::copy_file(QV_GAME_EXE, "Play.exe");
    g_PrjOption.m_bAutoGamePath = 1;
  }
  void TearDown() override {
    g_bTestPlay = false;
    editor_.End();
    g_PrjOption = m_saved;
    SetBoxAnswer(IDOK);
    TakeShownBoxes();
  }
  EditorSession editor_;
  cPrjOption m_saved;
};

TEST_F(TestPlayRefused, EachRefusalHasItsBoxAndEndsTheTestPlay) {
  struct Case {
    const char* pName;
    void (*prepare)();
    const char* pBox;
  };
  // In this order: the last one takes the player away.
  const Case cases[] = {
      {"no game program",
       [] {
         g_PrjOption.m_bAutoGamePath = 0;
         g_PrjOption.m_strGamePath = "Missing.exe";
       },
       "エラー: ゲームプログラムが見つかりません！"},
      {"a stage never saved", [] { g_StageEdit.m_strStagePath.clear(); },
       "エラー: "
       "ステージファイルのパスが無効です！\n1度はステージを保存しないと、テストプレイは実行できません！"},
      {"a common palette that cannot be written",
       [] {
         fs::create_directory("data\\CommonPalette.tosva.qvtmp");
         WriteFileBytes("data\\CommonPalette.tosva.qvtmp\\x", "x");
       },
       "エラー: data\\CommonPalette.tosva の保存に失敗しました！"},
      {"no player",
       [] {
         SetBoxAnswer(IDYES);
         SendMessageA(g_pStageEditWnd->m_hWnd, WM_COMMAND, 40058, 0);
         SetBoxAnswer(IDOK);
         TakeShownBoxes();
       },
       "エラー: プレイヤーが配置されていません！"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pName);
    const std::string strPath = g_StageEdit.m_strStagePath;
    c.prepare();
    const std::string stage = ReadFileBytes(kStage);
    Command(40060);
    const std::vector<std::string> boxes = BoxTexts();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], c.pBox);
    EXPECT_FALSE(g_bTestPlay);
    EXPECT_TRUE(ReadFileBytes(kStage) == stage);
    g_PrjOption.m_bAutoGamePath = 1;
    g_StageEdit.m_strStagePath = strPath;
  }
}

}  // namespace
