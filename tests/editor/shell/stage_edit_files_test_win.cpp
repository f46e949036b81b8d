// The stage editor window's stage and stage palette files, driven by its
// commands on an editor started in the test process: file dialogs answered
// from a helper thread, boxes by the watcher, files read back byte for byte.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "data_model/data_path.h"
#include "data_model/ed_palette.h"
#include "data_model/ed_stage.h"
#include "data_model/globals.h"
#include "data_model/prj_option.h"
#include "editor/shell/frame_wnd_win.h"
#include "editor/shell/stage_edit.h"
#include "editor/shell/stage_edit_wnd_win.h"
#include "tests/data_model/marked_stage.h"
#include "tests/editor/shell/editor_session_win.h"
#include "tests/editor/shell/saved_bytes_win.h"
#include "tests/editor/shell/stage_wnd_win.h"
#include "tests/support/file_dialog_driver_win.h"
#include "tests/support/hex_fixture.h"
#include "tests/support/platform_host.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace qvtest;
namespace fs = std::filesystem;

// The open title goes with commands 40074 and 40083, the save title with 40005, 40076 and 40084; a
// test hands the one that fits its command to DriveFileDialog.
const char kOpenTitle[] = "読み込むファイルの選択";
const char kSaveTitle[] = "保存先のファイルの選択";
// BoxTexts gives a box as its caption, a colon and its text, so the tests put "保存確認: " before this
// question when they compare.
const char kSaveQuestion[] = "ステージが変更された可能性があります。\n保存しますか？";

// The command with its file dialog answered: strName typed (when given),
// then nButton pressed; the name the dialog proposed goes to pSeen.
void CommandWithDialog(WORD wId, const char* pTitle, const std::string& strName, int nButton = IDOK,
                       std::string* pSeen = nullptr) {
  // The helper thread has to run before the command is sent: a file dialog is modal and holds the
  // calling thread inside Command until someone answers it.
  std::thread driver = DriveFileDialog(pTitle, strName, nButton, "", 0, pSeen);
  Command(wId);
  // After the join the helper no longer writes to pSeen, so the caller may read the proposed name.
  // A std::thread destroyed while still joinable would end the process.
  driver.join();
}

// Gives the stage's palettes as the bytes SavePalette writes, by way of a scratch file in the
// current folder that is deleted again. Two calls with equal results mean that nothing a palette
// file stores has changed.
std::string PaletteBytes() {
  const char kScratch[] = "scratch.kavr";
  EXPECT_TRUE(g_Stage.SavePalette(kScratch));
  std::string bytes = ReadFileBytes(kScratch);
  DeleteFileA(kScratch);
  return bytes;
}

// The zeroed data makes a file that cannot be queried give a time of zero instead of stack
// garbage.
FILETIME WriteTime(const char* pPath) {
  WIN32_FILE_ATTRIBUTE_DATA data = {};
  GetFileAttributesExA(pPath, GetFileExInfoStandard, &data);
  return data.ftLastWriteTime;
}

// A change of the stage through its own clear command, answered Yes.
void ModifyStage() {
  // The answer must be in place before the command, as the clear asks its question at once.
  // Afterwards the usual OK is put back and the question is taken off the list, so that the boxes
  // a test checks later are only those of its own step.
  SetBoxAnswer(IDYES);
  Command(40057);
  SetBoxAnswer(IDOK);
  TakeShownBoxes();
  ASSERT_EQ(g_StageEdit.g_bStageModified, 1);
}

// An editor started with the sample's first stage open.
class StageFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(editor_.StartOn(kStage));
    ASSERT_EQ(g_StageEdit.g_bStageOpen, 1);
    ASSERT_EQ(g_StageEdit.m_strStagePath, kStage);
  }
  void TearDown() override { editor_.EndUnsaved(); }
  EditorSession editor_;
};

// With only the common palette's flag set, the save command has to leave the stage file alone.
// Command 40005 runs here without a file dialog; for a stage opened from an older file it shows
// one, see the StageFilesOld test.
TEST_F(StageFiles, SaveOfAnUnchangedStageWritesOnlyTheCommonPalette) {
  const std::string stage = ReadFileBytes(kStage);
  const FILETIME time = WriteTime(kStage);
  // With the file gone beforehand, the bytes read back below can only come from this save.
  ASSERT_TRUE(DeleteFileA("data\\CommonPalette.tosva"));
  g_StageEdit.g_bCommonPltModified = 1;
  Command(40005);
  EXPECT_TRUE(Same(ReadFileBytes(kStage), stage));
  // Equal bytes alone would not tell an untouched file from one written again with the same
  // content; the write time does.
  const FILETIME after = WriteTime(kStage);
  EXPECT_EQ(CompareFileTime(&time, &after), 0);
  EXPECT_TRUE(Same(ReadFileBytes("data\\CommonPalette.tosva"), SavedBytes(g_CommonPlt)));
  EXPECT_EQ(g_StageEdit.g_bCommonPltModified, 0);
  EXPECT_EQ(g_StageEdit.g_bStageModified, 0);
  EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(StageFiles, AChangedStageIsWrittenInPlaceWithNoCopyLeft) {
  ModifyStage();
  Command(40077);
  EXPECT_TRUE(Same(ReadFileBytes(kStage), SavedBytes(g_Stage)));
  EXPECT_FALSE(fs::exists("data\\work\\c01-1.lumd_896"));
  EXPECT_EQ(g_StageEdit.g_bStageModified, 0);
  EXPECT_EQ(g_StageEdit.m_strStagePath, kStage);
  EXPECT_TRUE(BoxTexts().empty());
}

// The titles of the dialogs this thread makes while it lives.
class DialogTitles {
 public:
  // WH_CALLWNDPROCRET calls Seen after a window procedure has returned, so a title that the dialog
  // sets while handling WM_INITDIALOG is already there to read. The hook covers this thread only,
  // which is why no module handle is needed. As s_pTitles is shared by the class, only one object
  // may live at a time.
  DialogTitles() : m_hHook(SetWindowsHookExA(WH_CALLWNDPROCRET, Seen, nullptr, GetCurrentThreadId())) {
    s_pTitles = &m_vTitles;
  }
  // The hook goes first, then the pointer, so that no late call can reach the vector while it is
  // being destroyed.
  ~DialogTitles() {
    UnhookWindowsHookEx(m_hHook);
    s_pTitles = nullptr;
  }
  int Count(const std::string& strTitle) const {
    return static_cast<int>(std::count(m_vTitles.begin(), m_vTitles.end(), strTitle));
  }

 private:
  // A hook procedure gets no user data, so it finds the living object's list through the static
  // pointer. It notes every dialog that gets WM_INITDIALOG on this thread, and Count then picks
  // out one exact title.
  static LRESULT CALLBACK Seen(int nCode, WPARAM wParam, LPARAM lParam) {
    const CWPRETSTRUCT* p = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (nCode == HC_ACTION && p->message == WM_INITDIALOG && s_pTitles != nullptr) {
      char sz[256] = {};
      GetWindowTextA(p->hwnd, sz, sizeof(sz));
      s_pTitles->push_back(sz);
    }
    return CallNextHookEx(nullptr, nCode, wParam, lParam);
  }
  static std::vector<std::string>* s_pTitles;
  HHOOK m_hHook;
  std::vector<std::string> m_vTitles;
};
std::vector<std::string>* DialogTitles::s_pTitles = nullptr;

// The save's notice comes only for a stage too large to be written in a
// few ms; either way the stage is written.
TEST_F(StageFiles, TheSaveNoticeComesOnlyForALargeStage) {
  // The sample has to stand for the small case, so it may have at most 128 * 128 = 16384 cells.
  // The other pass uses 129 * 129 = 16641, just above that; a size of 0 in the loop leaves the
  // sample as it is.
  ASSERT_LE(g_Stage.m_nWidth * g_Stage.m_nHeight, 128 * 128);
  for (int nSize : {0, 129}) {
    SCOPED_TRACE(nSize);
    if (nSize != 0) {
      ASSERT_TRUE(g_Stage.SetSize(nSize, nSize, 0, 0));
      // SetSize is called on the stage directly, not through an editor command, so the history has
      // to be fitted to the new pitch and height here, before the editor goes on working with the
      // stage.
      g_StageEdit.ResizeHistory(g_Stage.m_nUndoSteps, g_Stage.m_nPitch, g_Stage.m_nHeight);
      SendMessageA(g_hFrameWnd, WM_USER, 1, 0);
    }
    // Set by hand in both passes, because a save of an unmodified stage would not write the stage
    // file.
    g_StageEdit.g_bStageModified = 1;
    // Made anew in each pass, so the count starts from zero and covers this save alone.
    DialogTitles titles;
    Command(40077);
    EXPECT_EQ(titles.Count("ステージの保存"), nSize != 0 ? 1 : 0);
    EXPECT_TRUE(Same(ReadFileBytes(kStage), SavedBytes(g_Stage)));
    EXPECT_EQ(g_StageEdit.g_bStageModified, 0);
    EXPECT_TRUE(BoxTexts().empty());
  }
}

// Letting a large open stage go takes long: the open's notice then comes at
// once, however quick the read.
TEST_F(StageFiles, AnOpenOverALargeStageShowsItsNoticeAtOnce) {
  // The sample's own size, noted before the stage is enlarged. The open reads the same file again,
  // so getting this size back shows that the large stage was really replaced. The modified flag is
  // left at 0, so no save question comes before the file dialog.
  const int nWidth = g_Stage.m_nWidth, nHeight = g_Stage.m_nHeight;
  ASSERT_TRUE(g_Stage.SetSize(129, 129, 0, 0));
  g_StageEdit.ResizeHistory(g_Stage.m_nUndoSteps, g_Stage.m_nPitch, g_Stage.m_nHeight);
  SendMessageA(g_hFrameWnd, WM_USER, 1, 0);
  DialogTitles titles;
  CommandWithDialog(40074, kOpenTitle, "c01-1.lumd_896");
  EXPECT_EQ(titles.Count("ステージの読み込み"), 1);
  EXPECT_EQ(g_Stage.m_nWidth, nWidth);
  EXPECT_EQ(g_Stage.m_nHeight, nHeight);
  EXPECT_EQ(g_StageEdit.g_bStageModified, 0);
  EXPECT_TRUE(BoxTexts().empty());
}

// A stage opened from a file of an older version, saved again.
TEST(StageFilesOld, AnOlderFileIsHandledByTheProjectsChoiceOnlyWhenSavedOver) {
  // What becomes of the older file S.lumd_180: it stays where it was, it moves to the old_ver
  // folder, or it is in neither place.
  enum Fate { kKept, kMoved, kGone };
  struct Case {
    WORD wId;
    const char* pTyped;  // empty: the proposed name
    uint32_t nPolicy;
    const char* pWritten;
    Fate fate;
  };
  // The first three cases save under the proposed name and differ only in the policy, which
  // decides the old file's fate. The last two set the policy to delete and still keep the old
  // file: one saves with command 40076, though under the very same name, the other types a
  // different name into the dialog of 40005.
  const Case cases[] = {
      {40005, "", cPrjOption::kOldStageFileMove, "S.lumd_896", kMoved},
      {40005, "", cPrjOption::kOldStageFileKeep, "S.lumd_896", kKept},
      {40005, "", cPrjOption::kOldStageFileDelete, "S.lumd_896", kGone},
      {40076, "S.lumd_896", cPrjOption::kOldStageFileDelete, "S.lumd_896", kKept},
      {40005, "T", cPrjOption::kOldStageFileDelete, "T.lumd_896", kKept},
  };
  const std::string old = HexFixture("old_project/lumd/Old.lumd_180.hex");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.wId) + " " + c.pWritten + " " + std::to_string(c.nPolicy));
    EditorSession editor;
    WriteFileBytes("data\\lumd\\S.lumd_180", old);
    ASSERT_TRUE(editor.Start());
    editor.Pump();
    TakeShownBoxes();
    CommandWithDialog(40074, kOpenTitle, "S.lumd_180");
    editor.Pump();
    ASSERT_EQ(g_StageEdit.g_bStageOpen, 1);
    // "S.lumd_180" has 10 characters, so only the file name at the end is compared and the folder
    // part may be spelled in any way.
    ASSERT_EQ(g_StageEdit.m_strStagePath.substr(g_StageEdit.m_strStagePath.size() - 10), "S.lumd_180");
    EXPECT_EQ(g_StageEdit.g_bStageModified, 0);
    TakeShownBoxes();

    // Set after the open, so it is the save alone that runs under the case's policy.
    g_PrjOption.m_nOldStageFile = c.nPolicy;
    std::string seen;
    CommandWithDialog(c.wId, kSaveTitle, c.pTyped, IDOK, &seen);
    // Command 40005 proposes the old name with the current extension, while 40076 proposes
    // nothing. That is why the 40076 case has to type its name.
    EXPECT_EQ(fs::path(seen).filename().string(), c.wId == 40005 ? "S.lumd_896" : "");
    const std::string written = std::string("data\\lumd\\") + c.pWritten;
    EXPECT_TRUE(Same(ReadFileBytes(written), SavedBytes(g_Stage)));
    // The two paths may be spelled differently, with a leading ".\" for one, so they are compared
    // as files and not as text.
    EXPECT_TRUE(fs::equivalent(g_StageEdit.m_strStagePath, written));
    EXPECT_EQ(g_Stage.m_strPath, g_StageEdit.m_strStagePath);
    EXPECT_EQ(fs::path(g_StageEdit.m_strStagePath).is_relative(), true);
    char szTitle[MAX_PATH] = {};
    GetWindowTextA(StageWnd(), szTitle, sizeof(szTitle));
    EXPECT_EQ(std::string(szTitle), "クォルヴェイン  " + g_StageEdit.m_strStagePath);
    // Empty expected bytes stand for a file that should not be there. A moved file thus gives ""
    // here and the old bytes from old_ver, a deleted one gives "" in both places, and a kept one
    // is found only here.
    EXPECT_TRUE(Same(ReadFileBytes("data\\lumd\\S.lumd_180"), c.fate == kKept ? old : ""));
    EXPECT_TRUE(Same(ReadFileBytes("data\\lumd\\old_ver\\S.lumd_180"), c.fate == kMoved ? old : ""));
    // If the end of the session asks about unsaved work, No lets it finish without writing; the
    // usual OK is put back for the next case.
    SetBoxAnswer(IDNO);
    editor.End();
    SetBoxAnswer(IDOK);
    TakeShownBoxes();
  }
}

TEST_F(StageFiles, AFailedWriteKeepsTheFlagTheFileAndTheWindow) {
  struct Case {
    const char* pName;
    void (*damage)();
    void (*mend)();
  };
  // Each case makes the write fail in its own way, once at the stage file itself and once at the
  // temporary file beside it. mend must undo damage completely, since the cases run one after the
  // other on the same stage.
  const Case cases[] = {
      {"read-only file", [] { SetFileAttributesA(kStage, FILE_ATTRIBUTE_READONLY); },
       [] { SetFileAttributesA(kStage, FILE_ATTRIBUTE_NORMAL); }},
      {"folder in the temporary file's place",
       [] {
         // The file inside keeps the folder from going away with a plain directory delete, so the
         // temporary file's name stays taken.
         CreateDirectoryA("data\\lumd\\c01-1.lumd_896.qvtmp", nullptr);
         WriteFileBytes("data\\lumd\\c01-1.lumd_896.qvtmp\\x", "x");
       },
       [] { fs::remove_all("data\\lumd\\c01-1.lumd_896.qvtmp"); }},
  };
  ModifyStage();
  const std::string stage = ReadFileBytes(kStage);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pName);
    c.damage();
    // The direct call checks the returned result, the command after it the way a user takes. Each
    // shows one message, which makes the two boxes expected below.
    EXPECT_FALSE(g_pStageEditWnd->SaveStage(true));
    Command(40077);
    std::vector<std::string> boxes = BoxTexts();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], "エラー: ステージファイル data\\lumd\\c01-1.lumd_896 の保存に失敗しました！");
    EXPECT_EQ(g_StageEdit.g_bStageModified, 1);
    EXPECT_TRUE(Same(ReadFileBytes(kStage), stage));

    // Closing: Yes saves and fails, Cancel keeps; the window stays both times.
    for (int nAnswer : {IDYES, IDCANCEL}) {
      // With Yes there are two boxes, the question and then the failure message; with Cancel there
      // is the question alone.
      SetBoxAnswers({nAnswer});
      SendMessageA(StageWnd(), WM_CLOSE, 0, 0);
      editor_.Pump();
      ASSERT_NE(StageWnd(), nullptr);
      EXPECT_TRUE(IsWindowVisible(StageWnd()));
      boxes = BoxTexts();
      ASSERT_FALSE(boxes.empty());
      EXPECT_EQ(boxes[0], std::string("保存確認: ") + kSaveQuestion);
      EXPECT_EQ(boxes.size(), nAnswer == IDYES ? 2u : 1u);
    }
    EXPECT_EQ(g_StageEdit.g_bStageModified, 1);
    EXPECT_TRUE(Same(ReadFileBytes(kStage), stage));
    c.mend();
  }
  // No closes the editor and writes nothing.
  SetBoxAnswers({IDNO});
  // The handle is kept in a local because the check after the close needs the old window's value,
  // whatever the global holds by then. Both obstacles have been removed by now, so an unchanged
  // file is due to the answer No and not to another failed write.
  HWND hFrame = g_hFrameWnd;
  SendMessageA(StageWnd(), WM_CLOSE, 0, 0);
  editor_.Pump();
  EXPECT_FALSE(IsWindow(hFrame));
  EXPECT_TRUE(Same(ReadFileBytes(kStage), stage));
}

TEST_F(StageFiles, AFailedCommonPaletteSaveNamesTheFileAndKeepsItsFlag) {
  const std::string common = ReadFileBytes("data\\CommonPalette.tosva");
  ASSERT_FALSE(common.empty());
  g_StageEdit.g_bCommonPltModified = 1;
  // One more block makes the palette in memory differ from the file. Without it, a file that was
  // written after all could look the same as one left alone.
  g_CommonPlt.m_vBlock.resize(g_CommonPlt.m_vBlock.size() + 1);
  CreateDirectoryA("data\\CommonPalette.tosva.qvtmp", nullptr);
  WriteFileBytes("data\\CommonPalette.tosva.qvtmp\\x", "x");
  // The stage itself is unmodified, so 40077 has only the common palette to write. It tries again
  // because the failure under 40129 left the flag set, and each command shows exactly one box.
  for (WORD wId : {40129, 40077}) {
    Command(wId);
    const std::vector<std::string> boxes = BoxTexts();
    ASSERT_EQ(boxes.size(), 1u) << wId;
    EXPECT_EQ(boxes[0], "エラー: data\\CommonPalette.tosva の保存に失敗しました！");
    EXPECT_EQ(g_StageEdit.g_bCommonPltModified, 1);
    EXPECT_TRUE(Same(ReadFileBytes("data\\CommonPalette.tosva"), common));
  }
  // Closing with Yes to the palette's question keeps the editor.
  SetBoxAnswers({IDYES});
  SendMessageA(StageWnd(), WM_CLOSE, 0, 0);
  editor_.Pump();
  EXPECT_NE(StageWnd(), nullptr);
  EXPECT_EQ(BoxTexts().size(), 2u);
  fs::remove_all("data\\CommonPalette.tosva.qvtmp");
  // With the obstacle gone the same command succeeds: the flag that the failures kept is what lets
  // the palette still be written now.
  Command(40129);
  EXPECT_EQ(g_StageEdit.g_bCommonPltModified, 0);
  EXPECT_TRUE(Same(ReadFileBytes("data\\CommonPalette.tosva"), SavedBytes(g_CommonPlt)));
}

// What saves cut off left: the new file before it was whole, and the copy
// of the file before it with its record.
void LeaveCutOffSave(const std::string& strName, const std::string& strCopy) {
  const std::string strStage = "data\\lumd\\" + strName;
  const std::string whole = ReadFileBytes(strStage);
  LeaveCopy(strStage.c_str(), strCopy);
  WriteFileBytes(strStage + ".qvtmp", whole.substr(0, whole.size() / 2));
}

// The files of the work folder and the temporary files of the stage folder.
std::vector<std::string> Leftovers() {
  // Only regular files count in the work folder, so subfolders there do no harm. In the stage
  // folder the last extension decides: "c01-1.lumd_896.qvtmp" counts, "c01-1.lumd_896" does not.
  // The order of the entries is not defined, so compare the result only with an empty list or sort
  // it first.
  std::vector<std::string> v;
  for (const auto& e : fs::directory_iterator("data\\work"))
    if (e.is_regular_file()) v.push_back(e.path().filename().string());
  for (const auto& e : fs::directory_iterator("data\\lumd"))
    if (e.path().extension() == ".qvtmp") v.push_back(e.path().filename().string());
  return v;
}

// The start settles what cut-off saves left beside whole stages, the open
// of a stage what was left beside it, and a damaged stage opens restored
// from its whole copy, with the box that says so.
TEST(StageFilesStart, CutOffSavesAreSettledAtTheStartAndAtAnOpen) {
  EditorSession editor;
  const std::string stage2 = ReadFileBytes("data\\lumd\\c02-1.lumd_896");
  ASSERT_FALSE(stage2.empty());
  LeaveCutOffSave("c02-1.lumd_896", stage2);
  LeaveCutOffSave("c01-1.lumd_896", stage2);
  // Only c01-1 is opened here, yet the leftovers of c02-1 have to be gone as well: the start looks
  // after stages it does not open.
  ASSERT_TRUE(editor.StartOn(kStage));
  EXPECT_EQ(Leftovers(), std::vector<std::string>{});
  EXPECT_EQ(ReadFileBytes("data\\lumd\\c02-1.lumd_896"), stage2);
  EXPECT_TRUE(BoxTexts().empty());

  const std::string stage3 = ReadFileBytes("data\\lumd\\c03-1.lumd_896");
  // The copy deliberately holds the bytes of another stage. If the open took the copy although the
  // stage file is whole, the comparison with stage3 would fail.
  LeaveCutOffSave("c03-1.lumd_896", stage2);
  CommandWithDialog(40074, kOpenTitle, "c03-1.lumd_896");
  editor.Pump();
  EXPECT_EQ(g_StageEdit.m_strStagePath, ".\\data\\lumd\\c03-1.lumd_896");
  EXPECT_TRUE(Same(SavedBytes(g_Stage), stage3));
  EXPECT_EQ(Leftovers(), std::vector<std::string>{});
  EXPECT_TRUE(BoxTexts().empty());

  // One missing byte at the end is enough for the file to count as damaged. This time the copy
  // holds the stage's own bytes, so the open has something right to restore.
  WriteFileBytes("data\\lumd\\c02-1.lumd_896", stage2.substr(0, stage2.size() - 1));
  LeaveCopy("data\\lumd\\c02-1.lumd_896", stage2);
  CommandWithDialog(40074, kOpenTitle, "c02-1.lumd_896");
  editor.Pump();
  EXPECT_EQ(g_StageEdit.m_strStagePath, ".\\data\\lumd\\c02-1.lumd_896");
  EXPECT_TRUE(Same(SavedBytes(g_Stage), stage2));
  EXPECT_EQ(Leftovers(), std::vector<std::string>{});
  const std::vector<std::string> boxes = BoxTexts();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("を復旧しました"), std::string::npos) << boxes[0];
  editor.EndUnsaved();
}

// The stage the editor reopens, its end marker in place but its body
// refused by the stage reader, with the whole copy a cut-off save kept: the
// start keeps the copy, and the reopen restores the stage from it.
TEST(StageFilesStart, AStageWhoseBodyIsRefusedReopensFromItsCopy) {
  EditorSession editor;
  const char kLast[] = "data\\lumd\\c02-1.lumd_896";
  const std::string whole = ReadFileBytes(kLast);
  ASSERT_FALSE(whole.empty());
  LeaveCopy(kLast, whole);
  WriteFileBytes(kLast, cMarked::CutBody(whole));
  // Names the stage that the start reopens by itself, so this test needs no file dialog.
  WriteLastStage(kLast);
  ASSERT_TRUE(editor.Start());
  editor.Pump();
  EXPECT_EQ(g_StageEdit.g_bStageOpen, 1);
  EXPECT_EQ(g_StageEdit.m_strStagePath, kLast);
  // The restore has to repair the file on disk too, not just the stage in memory, which is checked
  // next.
  EXPECT_EQ(ReadFileBytes(kLast), whole);
  EXPECT_TRUE(Same(SavedBytes(g_Stage), whole));
  EXPECT_EQ(Leftovers(), std::vector<std::string>{});
  // The start's own boxes aside (no Ogg library here), the restore's alone.
  std::vector<std::string> boxes = BoxTexts();
  boxes.erase(std::remove_if(boxes.begin(), boxes.end(),
                             [](const std::string& str) { return str.find("ogg") != std::string::npos; }),
              boxes.end());
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("を復旧しました"), std::string::npos) << boxes[0];
  editor.EndUnsaved();
}

TEST_F(StageFiles, ADamagedStageIsRefusedAndTheOpenStageStays) {
  const std::string whole = ReadFileBytes(kStage);
  // Where the character layer begins: the first byte a stage without
  // characters writes otherwise.
  std::unique_ptr<cSerial> pBare(g_Stage.Clone());
  // The clone takes the loss of its characters, so the open stage stays as it was; the assertion
  // below confirms that it still saves to the file's bytes.
  static_cast<cEdStage&>(*pBare).ResetCharaList(g_Stage.m_nPitch * g_Stage.m_nHeight);
  const std::string bare = SavedBytes(*pBare);
  ASSERT_TRUE(Same(SavedBytes(g_Stage), whole));
  // Counts the leading bytes that both saved forms share and so ends at the first one that depends
  // on the characters. If the forms first differ at offset 1000, the second case below cuts the
  // file to 1016 bytes, inside the character layer.
  size_t nCharaLayer = 0;
  while (nCharaLayer < whole.size() && whole[nCharaLayer] == bare[nCharaLayer]) ++nCharaLayer;
  ASSERT_LT(nCharaLayer + 16, whole.size() - 4);
  struct Case {
    const char* pName;
    size_t nSize;
  };
  // Cut1 lacks only its last byte, while Cut2 breaks off 16 bytes into the character layer, after
  // everything before that layer could be read.
  const Case cases[] = {{"Cut1.lumd_896", whole.size() - 1}, {"Cut2.lumd_896", nCharaLayer + 16}};
  HWND hWnd = StageWnd();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pName);
    WriteFileBytes(std::string("data\\lumd\\") + c.pName, whole.substr(0, c.nSize));
    // With no copy in the work folder there is nothing to restore from, so a refusal is the only
    // right outcome.
    ASSERT_FALSE(fs::exists(std::string("data\\work\\") + c.pName));
    CommandWithDialog(40074, kOpenTitle, c.pName);
    editor_.Pump();
    const std::vector<std::string> boxes = BoxTexts();
    ASSERT_FALSE(boxes.empty());
    EXPECT_NE(boxes.back().find("の読み込みに失敗しました！"), std::string::npos) << boxes.back();
    // The same handle shows that a refused file does not lead to a new window, unlike the palette
    // load that succeeds in the next test.
    EXPECT_EQ(StageWnd(), hWnd);
    EXPECT_TRUE(IsWindow(g_hFrameWnd));
    EXPECT_EQ(g_StageEdit.g_bStageOpen, 1);
    EXPECT_EQ(g_StageEdit.m_strStagePath, kStage);
    EXPECT_TRUE(Same(SavedBytes(g_Stage), whole));
    EXPECT_EQ(g_StageEdit.g_bStageModified, 0);
  }
  // The history works again: a change is undone.
  ModifyStage();
  EXPECT_FALSE(Same(SavedBytes(g_Stage), whole));
  // Undoes the clear from ModifyStage. Getting the file's exact bytes back shows that the refused
  // opens left a history that fits the stage.
  Command(40052);
  EXPECT_TRUE(Same(SavedBytes(g_Stage), whole));
}

TEST_F(StageFiles, AStagePaletteGoesOutAndComesBack) {
  const std::string palette = PaletteBytes();
  // Only "P" is typed; the extension .kavr is added on the way to the file.
  CommandWithDialog(40084, kSaveTitle, "P");
  EXPECT_TRUE(Same(ReadFileBytes("data\\kavr\\P.kavr"), palette));
  EXPECT_EQ(g_StageEdit.g_bStageModified, 0);
  EXPECT_TRUE(BoxTexts().empty());
  // A palette file that cannot be written says so.
  CreateDirectoryA("data\\kavr\\Q.kavr.qvtmp", nullptr);
  WriteFileBytes("data\\kavr\\Q.kavr.qvtmp\\x", "x");
  // The dialog is driven by hand here because CommandWithDialog does not pass on a result, and the
  // return value of SaveStagePalette is what is checked.
  std::thread driver = DriveFileDialog(kSaveTitle, "Q", IDOK);
  EXPECT_FALSE(g_pStageEditWnd->SaveStagePalette());
  driver.join();
  std::vector<std::string> failed = BoxTexts();
  ASSERT_EQ(failed.size(), 1u);
  EXPECT_NE(failed[0].find("Q.kavr の保存に失敗しました！"), std::string::npos) << failed[0];
  EXPECT_FALSE(fs::exists("data\\kavr\\Q.kavr"));

  // A cancelled load changes nothing.
  g_Stage.m_vChara.pop_back();
  // The palette now differs from P.kavr, so each load below can be told apart: a cancelled or
  // failed one leaves these bytes, the good one brings the first bytes back. The entry was removed
  // directly, which leaves the modified flag at 0.
  const std::string changed = PaletteBytes();
  ASSERT_FALSE(Same(changed, palette));
  HWND hWnd = StageWnd();
  CommandWithDialog(40083, kOpenTitle, "", IDCANCEL);
  editor_.Pump();
  EXPECT_TRUE(Same(PaletteBytes(), changed));
  EXPECT_EQ(StageWnd(), hWnd);
  EXPECT_EQ(g_StageEdit.g_bStageModified, 0);

  // A damaged file: the reader's message, the palettes as they were.
  WriteFileBytes("data\\kavr\\Cut.kavr", palette.substr(0, palette.size() / 2));
  CommandWithDialog(40083, kOpenTitle, "Cut.kavr");
  editor_.Pump();
  std::vector<std::string> boxes = BoxTexts();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("Cut.kavr の読み込みに失敗しました！"), std::string::npos) << boxes[0];
  EXPECT_TRUE(Same(PaletteBytes(), changed));
  EXPECT_EQ(StageWnd(), hWnd);
  EXPECT_TRUE(IsWindow(g_hFrameWnd));
  EXPECT_EQ(g_StageEdit.g_bStageModified, 0);

  // The window made anew keeps the unsaved work's flags.
  g_StageEdit.g_bCommonPltModified = 1;
  // A load that succeeds marks the stage as modified and replaces the window, so the old handle
  // must be dead afterwards. The common palette's flag, set just before, has to outlive that
  // change of windows.
  CommandWithDialog(40083, kOpenTitle, "P.kavr");
  editor_.Pump();
  EXPECT_TRUE(Same(PaletteBytes(), palette));
  EXPECT_EQ(g_StageEdit.g_bStageModified, 1);
  EXPECT_EQ(g_StageEdit.g_bCommonPltModified, 1);
  EXPECT_FALSE(IsWindow(hWnd));
  EXPECT_NE(StageWnd(), nullptr);
  EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(StageFiles, ACancelledDialogWarnsWhenTheStageFileIsGone) {
  for (WORD wId : {40074, 40076}) {
    // The file is renamed behind the editor's back, so the path it holds for the open stage leads
    // nowhere while the dialog is up.
    ASSERT_TRUE(MoveFileA(kStage, "data\\lumd\\Renamed.lumd_896"));
    CommandWithDialog(wId, wId == 40074 ? kOpenTitle : kSaveTitle, "", IDCANCEL);
    std::vector<std::string> boxes = BoxTexts();
    ASSERT_EQ(boxes.size(), 1u) << wId;
    EXPECT_EQ(boxes[0],
              "警告: 現在編集中のステージのファイル名が変更された可能性があります。\n"
              "ステージファイルを開き直さないとデータの上書き保存やテストプレイに失敗する可能性があります。");
    ASSERT_TRUE(MoveFileA("data\\lumd\\Renamed.lumd_896", kStage));
    // The same cancel with the file back in place shows no box, so the warning depends on the
    // missing file and not on the cancel.
    CommandWithDialog(wId, wId == 40074 ? kOpenTitle : kSaveTitle, "", IDCANCEL);
    EXPECT_TRUE(BoxTexts().empty()) << wId;
  }
}

// A stage without a player brings a warning, not a failure: one box is shown, and the file is
// still written and the flag cleared.
TEST_F(StageFiles, AStageWithoutPlayerWarnsAndIsWritten) {
  SetBoxAnswer(IDYES);
  Command(40058);  // every character goes, the player too
  SetBoxAnswer(IDOK);
  TakeShownBoxes();
  ASSERT_FALSE(g_Stage.HasPlayer());
  Command(40077);
  const std::vector<std::string> boxes = BoxTexts();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], "警告: まだプレイヤーが配置されていないので遊ぶことはできません！");
  EXPECT_TRUE(Same(ReadFileBytes(kStage), SavedBytes(g_Stage)));
  EXPECT_EQ(g_StageEdit.g_bStageModified, 0);
}

TEST(StageFilesClose, AModifiedStageIsClosedOnlyAfterTheQuestion) {
  struct Case {
    int nAnswer;
    bool bClosed;
    bool bWritten;
  };
  // Cancel leaves both the stage and the file alone, No closes without writing, and Yes writes
  // first and then closes.
  const Case cases[] = {{IDCANCEL, false, false}, {IDNO, true, false}, {IDYES, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nAnswer);
    EditorSession editor;
    WriteLastStage(kStage);
    ASSERT_TRUE(editor.Start());
    editor.Pump();
    TakeShownBoxes();
    const std::string stage = ReadFileBytes(kStage);
    ModifyStage();
    // Taken before the command, because after a close g_Stage no longer holds the changed stage to
    // compare the file with.
    const std::string changed = SavedBytes(g_Stage);
    SetBoxAnswers({c.nAnswer});
    Command(40130);
    editor.Pump();
    const std::vector<std::string> boxes = BoxTexts();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], std::string("保存確認: ") + kSaveQuestion);
    EXPECT_EQ(g_StageEdit.g_bStageOpen, c.bClosed ? 0 : 1);
    EXPECT_TRUE(Same(ReadFileBytes(kStage), c.bWritten ? changed : stage));
    // After Cancel the stage is still open and modified, so the end of the session can ask again;
    // No lets it go through without writing.
    SetBoxAnswer(IDNO);
    editor.End();
    SetBoxAnswer(IDOK);
    TakeShownBoxes();
  }
}

TEST_F(StageFiles, EscThenYesThenCancelKeepsTheEditorRunning) {
  ModifyStage();
  // The answers are used in order: Yes to leaving the program, then Cancel to the save question.
  // The second has to stop the whole exit, not just the save, so frame, stage window and modified
  // flag must all still be there.
  SetBoxAnswers({IDYES, IDCANCEL});
  SendMessageA(g_hFrameWnd, WM_KEYDOWN, VK_ESCAPE, 0);
  editor_.Pump();
  const std::vector<std::string> boxes = BoxTexts();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0], "終了確認: 終了しますか？\n");
  EXPECT_EQ(boxes[1], std::string("保存確認: ") + kSaveQuestion);
  EXPECT_TRUE(IsWindow(g_hFrameWnd));
  EXPECT_NE(StageWnd(), nullptr);
  EXPECT_EQ(g_StageEdit.g_bStageModified, 1);
}

}  // namespace
