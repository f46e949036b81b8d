// The editor program started as its user starts it, on fresh copies of the
// sample project: what it asks, what it reports, where its windows lie,
// what it leaves in the project when it ends, and a database edit it
// commits.
#include <gtest/gtest.h>
#include <windows.h>
// windows.h first
#include <commctrl.h>
#include <prsht.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data_model/data_path.h"
#include "data_model/edit_config.h"
#include "data_model/media.h"
#include "data_model/serial.h"
#include "data_model/serial_vector.h"
#include "data_model/sheet_size.h"
#include "data_model/val_info.h"
#include "framework/program/test_play_msg.h"
#include "tests/editor/shell/editor_session_win.h"
#include "tests/support/program_process_win.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

using namespace qvtest;

// A copy of the sample project in a folder of its own (the current one).
class SampleCopy {
 public:
  SampleCopy() {
    std::error_code ec;
    fs::copy(QV_SAMPLE_PROJECT, m_Dir.path(), fs::copy_options::recursive, ec);
    // A project whose editor never ran: no settings, so no stage reopens.
    fs::remove(m_Dir.path() / "e_data" / "EditConfig.dat", ec);
    cSerial::SetSerialVersion(cSerial::kVersion, 0);
  }
  const fs::path& Path() const { return m_Dir.path(); }
  std::string Report() const { return ReadTextFile(m_Dir.path() / "Report_Editor.txt"); }

 private:
  TempDir m_Dir;
};

class EditorProcess : public ProgramProcess {
 public:
  explicit EditorProcess(const fs::path& dir)
      : ProgramProcess(QV_EDITOR_EXE, dir, "", SW_SHOWNORMAL, kEditorClass, true),
        m_Report(dir / "Report_Editor.txt") {}
  // The stage editor window, once the start-up has ended: the report's
  // last line of it is written.
  HWND StageWindow() {
    HWND hStage = WaitWindowOf("#32770", kEditorTitle);
    WaitUntil([&] { return ReadTextFile(m_Report).find("Sheet Rate = (") != std::string::npos; });
    return hStage;
  }
  // Closes the stage editor window, which ends the editor.
  DWORD CloseStageWindow() {
    HWND hStage = StageWindow();
    if (hStage != nullptr) PostMessageA(hStage, WM_CLOSE, 0, 0);
    return WaitExit();
  }

 private:
  fs::path m_Report;
};

TEST(EditorStart, WithoutDataTheUserChoosesWhetherTheDefaultsAreCopied) {
  for (int nAnswer : {IDYES, IDNO}) {
    SCOPED_TRACE(nAnswer);
    SampleCopy project;
    fs::remove_all(project.Path() / "data");
    EditorProcess editor(project.Path());
    ProcessBox box;
    ASSERT_TRUE(editor.WaitBox(box, nAnswer));
    EXPECT_EQ(box.caption, "デフォルトデータ作成の確認");
    if (nAnswer == IDNO) {
      EXPECT_EQ(editor.WaitExit(), 0u);
      EXPECT_FALSE(editor.ShowedWindow());
      EXPECT_FALSE(fs::exists(project.Path() / "data"));
      continue;
    }
    ASSERT_NE(editor.StageWindow(), nullptr);
    for (const cLabelTable* pFolders : {&g_strEditorFolder, &g_strProjectFolder}) {
      for (int i = 0; i < pFolders->Count(); ++i)
        EXPECT_TRUE(fs::is_directory(pFolders->At(i))) << pFolders->At(i);
    }
    EXPECT_TRUE(fs::exists("data\\lumd\\Default.lumd_896"));
    EXPECT_EQ(editor.CloseStageWindow(), 0u);
  }
}

TEST(EditorStart, ReportsItselfAndAsksBeforeASecondInstance) {
  SampleCopy project;
  EditorProcess first(project.Path());
  ASSERT_NE(first.StageWindow(), nullptr);
  const std::string strReport = project.Report();
  EXPECT_EQ(strReport.rfind("App : ver 896\nOS : Windows ", 0), 0u) << strReport;

  for (int nAnswer : {IDNO, IDYES}) {
    SCOPED_TRACE(nAnswer);
    EditorProcess second(project.Path());
    ProcessBox box;
    ASSERT_TRUE(second.WaitBox(box, nAnswer));
    EXPECT_EQ(box.caption, "二重起動");
    EXPECT_EQ(box.text, "既に起動しています。\n二重起動しますか？  ※非推奨。データの上書き保存に注意！\n");
    if (nAnswer == IDNO) {
      EXPECT_EQ(second.WaitExit(), 0u);
      EXPECT_FALSE(second.ShowedWindow());
    } else {
      EXPECT_NE(second.StageWindow(), nullptr);
      EXPECT_EQ(second.CloseStageWindow(), 0u);
    }
  }
  EXPECT_EQ(first.CloseStageWindow(), 0u);
}

TEST(EditorStart, MissingPicturesEndTheStartAndAMissingSoundDoesNot) {
  struct MissingCase {
    const char* pFile;
    const char* pBox;  // null: the editor starts
  };
  const MissingCase cases[] = {
      {"bmp\\Item.bmp", "bmp\\Item.bmp が読み込めません！"},
      {"bmp\\plt\\Palette.bmp", "パレットの生成に失敗！\nbmp\\plt\\Palette.bmp が見つかりません！"},
      {"bmp\\plt\\Palette2.bmp", "パレットの生成に失敗！\nbmp\\plt\\Palette2.bmp が見つかりません！"},
      {"wave\\free.wav", nullptr},
  };
  for (const MissingCase& c : cases) {
    SCOPED_TRACE(c.pFile);
    SampleCopy project;
    ASSERT_TRUE(fs::remove(project.Path() / c.pFile));
    EditorProcess editor(project.Path());
    if (c.pBox != nullptr) {
      // The file's own box, then the project's.
      ProcessBox box;
      ASSERT_TRUE(editor.WaitBox(box, IDOK));
      EXPECT_EQ(box.caption, "エラー");
      EXPECT_EQ(box.text, c.pBox);
      ASSERT_TRUE(editor.WaitBox(box, IDOK));
      EXPECT_EQ(
          box.text,
          "プロジェクトのロードに失敗しました！フォルダやファイルの位置や名称が変更された可能性があります！");
      EXPECT_EQ(editor.WaitExit(), 0u);
      EXPECT_FALSE(editor.ShowedWindow());
    } else {
      ASSERT_NE(editor.StageWindow(), nullptr);
      EXPECT_NE(project.Report().find("wave\\free.wav を開けません"), std::string::npos) << project.Report();
      EXPECT_EQ(editor.CloseStageWindow(), 0u);
    }
  }
}

// A start that ends on a damaged project file leaves the editor's settings
// files as they were, the stage to reopen with them: once the file is
// mended, the stage worked on opens again.
TEST(EditorStart, AFailedStartLeavesTheSettingsAsTheyWere) {
  const char* const kDamaged[] = {"data\\database\\Anime.dat", "data\\WorldMap.dat", "data\\System.dat",
                                  "data\\CommonPalette.tosva", "data\\PrjOption.dat"};
  for (const char* pFile : kDamaged) {
    SCOPED_TRACE(pFile);
    SampleCopy project;
    WriteLastStage("data\\lumd\\c02-1.lumd_896");
    cSheetSize size;
    size.m_strFont = "MS UI Gothic";
    size.m_dRateX = size.m_dRateY = 1.5;
    ASSERT_TRUE(size.Save(g_DataPath[kPathSheetSize]));
    const std::string config = ReadFileBytes(g_DataPath[kPathEditConfig]);
    const std::string sheet = ReadFileBytes(g_DataPath[kPathSheetSize]);
    const std::string whole = ReadFileBytes(project.Path() / pFile);
    ASSERT_FALSE(whole.empty());
    WriteFileBytes(project.Path() / pFile, whole.substr(0, whole.size() / 2));

    EditorProcess editor(project.Path());
    // The file's own box, then the project's.
    ProcessBox box;
    ASSERT_TRUE(editor.WaitBox(box, IDOK));
    EXPECT_NE(box.text.find(pFile), std::string::npos) << box.text;
    ASSERT_TRUE(editor.WaitBox(box, IDOK));
    EXPECT_EQ(box.text.rfind("プロジェクトのロードに失敗しました！", 0), 0u) << box.text;
    EXPECT_EQ(editor.WaitExit(), 0u);
    EXPECT_FALSE(editor.ShowedWindow());
    EXPECT_EQ(ReadFileBytes(g_DataPath[kPathEditConfig]), config);
    EXPECT_EQ(ReadFileBytes(g_DataPath[kPathSheetSize]), sheet);

    // Mended, the editor opens the stage again (one file shows it).
    if (pFile != kDamaged[0]) continue;
    WriteFileBytes(project.Path() / pFile, whole);
    EditorProcess mended(project.Path());
    ASSERT_NE(mended.StageWindow(), nullptr);
    EXPECT_EQ(WindowTitle(mended.StageWindow()), std::string(kEditorTitle) + "  data\\lumd\\c02-1.lumd_896");
    EXPECT_EQ(mended.CloseStageWindow(), 0u);
  }
}

TEST(EditorStart, EscapeAsksAndTheEndKeepsNamesAndTheLastStage) {
  SampleCopy project;
  std::vector<cValInfo> vNames(12);
  vNames[3].m_strName = "スコア";
  ASSERT_TRUE(SaveGValInfo(vNames, g_DataPath[kPathGValInfo]));
  WriteLastStage("data\\lumd\\c02-1.lumd_896");

  EditorProcess editor(project.Path());
  HWND hFrame = editor.WaitWindow();
  ASSERT_NE(hFrame, nullptr);
  RECT rc = {};
  GetWindowRect(hFrame, &rc);
  EXPECT_EQ(rc.left, 9999);
  EXPECT_EQ(rc.top, 9999);
  ASSERT_NE(editor.StageWindow(), nullptr);
  EXPECT_EQ(WindowTitle(editor.StageWindow()), std::string(kEditorTitle) + "  data\\lumd\\c02-1.lumd_896");

  for (int nAnswer : {IDNO, IDYES}) {
    SCOPED_TRACE(nAnswer);
    PostMessageA(hFrame, WM_KEYDOWN, VK_ESCAPE, 0);
    ProcessBox box;
    ASSERT_TRUE(editor.WaitBox(box, nAnswer));
    EXPECT_EQ(box.caption, "終了確認");
    EXPECT_EQ(box.text, "終了しますか？\n");
    // No: the editor runs on.
    if (nAnswer == IDNO) {
      EXPECT_EQ(editor.WaitExit(500), static_cast<DWORD>(STILL_ACTIVE));
    }
  }
  EXPECT_EQ(editor.WaitExit(), 0u);

  std::vector<cValInfo> vStored;
  ASSERT_TRUE(LoadGValInfo(vStored, g_DataPath[kPathGValInfo]));
  ASSERT_EQ(vStored.size(), 1000u);
  EXPECT_EQ(vStored[3].m_strName, "スコア");
  cEditConfig stored;
  ASSERT_TRUE(stored.Load(g_DataPath[kPathEditConfig]));
  EXPECT_EQ(stored.m_strLastStage, "data\\lumd\\c02-1.lumd_896");
  EXPECT_EQ(stored.m_vWndPos[kWndStageEdit].m_bValid, 1);
}

// A palette window the user moved opens where it was left when the editor
// starts again: the window's end keeps it in "e_data\\EditConfig.dat".
TEST(EditorStart, APaletteWindowOpensWhereItWasLeft) {
  SampleCopy project;
  WriteLastStage("data\\lumd\\c02-1.lumd_896");
  const char* const kTitle = "[コモン]ブロックパレット";
  {
    EditorProcess editor(project.Path());
    ASSERT_NE(editor.StageWindow(), nullptr);
    HWND hPlt = editor.WaitWindowOf("#32770", kTitle);
    ASSERT_NE(hPlt, nullptr);
    SetWindowPos(hPlt, nullptr, 140, 150, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(editor.CloseStageWindow(), 0u);
  }
  cEditConfig stored;
  ASSERT_TRUE(stored.Load(g_DataPath[kPathEditConfig]));
  EXPECT_EQ(stored.m_vWndPos[kWndCommonBlock].m_bValid, 1);
  EXPECT_EQ(stored.m_vWndPos[kWndCommonBlock].m_nX, 140);
  EXPECT_EQ(stored.m_vWndPos[kWndCommonBlock].m_nY, 150);

  EditorProcess editor(project.Path());
  ASSERT_NE(editor.StageWindow(), nullptr);
  HWND hPlt = editor.WaitWindowOf("#32770", kTitle);
  ASSERT_NE(hPlt, nullptr);
  RECT rc = {};
  GetWindowRect(hPlt, &rc);
  EXPECT_EQ(rc.left, 140);
  EXPECT_EQ(rc.top, 150);
  EXPECT_EQ(editor.CloseStageWindow(), 0u);
}

// The database window opened by the stage editor's command in the running
// program: a sound effect renamed on its page and committed with OK is in
// the sound effect file, nothing else of it changed, and the stage
// editor's windows, hidden and disabled meanwhile, are back.
TEST(EditorStart, TheDatabaseWindowCommitsARenamedSoundEffect) {
  SampleCopy project;
  const char kSoundFile[] = "data\\database\\Sound.dat";
  std::vector<cSound> vExpected;
  ASSERT_EQ(LoadVector(vExpected, kSoundFile), 1);
  ASSERT_GT(vExpected.size(), 3u);
  vExpected[3].m_strName = "ジャンプ音";
  // A stage open, so that the palette windows show.
  WriteLastStage("data\\lumd\\c02-1.lumd_896");

  EditorProcess editor(project.Path());
  HWND hStage = editor.StageWindow();
  ASSERT_NE(hStage, nullptr);
  HWND hPlt = editor.WaitWindowOf("#32770", "[コモン]ブロックパレット");
  ASSERT_NE(hPlt, nullptr);
  PostMessageA(hStage, WM_COMMAND, 40063, 0);
  HWND hSheet = editor.WaitWindowOf("#32770", "データベース");
  ASSERT_NE(hSheet, nullptr);
  EXPECT_FALSE(IsWindowEnabled(hStage));
  EXPECT_FALSE(IsWindowVisible(hPlt));

  // The ninth tab; its third entry chosen as a click chooses it, renamed.
  SendMessageA(hSheet, PSM_SETCURSEL, 8, 0);
  HWND hPage = reinterpret_cast<HWND>(SendMessageA(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0));
  ASSERT_NE(hPage, nullptr);
  const int kSoundList = 1057, kName = 1002;
  HWND hList = GetDlgItem(hPage, kSoundList);
  ASSERT_NE(hList, nullptr);
  SendMessageA(hList, LB_SETSEL, FALSE, -1);
  SendMessageA(hList, LB_SETSEL, TRUE, 2);
  SendMessageA(hList, LB_SETCARETINDEX, 2, FALSE);
  SendMessageA(hPage, WM_COMMAND, MAKEWPARAM(kSoundList, LBN_SELCHANGE), reinterpret_cast<LPARAM>(hList));
  SendMessageA(GetDlgItem(hPage, kName), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("ジャンプ音"));
  SendMessageA(hSheet, PSM_PRESSBUTTON, PSBTN_OK, 0);
  ASSERT_TRUE(editor.WaitUntil([&] { return !IsWindow(hSheet); }));

  std::vector<cSound> vSaved;
  ASSERT_EQ(LoadVector(vSaved, kSoundFile), 1);
  ASSERT_EQ(vSaved.size(), vExpected.size());
  for (size_t i = 0; i < vSaved.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(vSaved[i].m_strName, vExpected[i].m_strName);
    EXPECT_EQ(vSaved[i].m_strPath, vExpected[i].m_strPath);
    EXPECT_EQ(vSaved[i].m_bNameFromFile, vExpected[i].m_bNameFromFile);
  }
  for (HWND h : {hStage, hPlt}) {
    EXPECT_TRUE(IsWindowEnabled(h));
    EXPECT_TRUE(IsWindowVisible(h));
  }
  EXPECT_EQ(editor.CloseStageWindow(), 0u);
}

}  // namespace
