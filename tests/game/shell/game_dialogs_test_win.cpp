// The game's file and name entry dialogs, run modally on the test's main
// window and driven from a helper thread by real messages; and the stage
// file request through the program's own dialog.
#include <windows.h>
// After windows.h, whose types they need.
#include <commctrl.h>
#include <dlgs.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <thread>

#include "base/path_util.h"
#include "data_model/ed_stage.h"
#include "data_model/system_data.h"
#include "framework/program/system_ini.h"
#include "framework/windows/wnd_list_win.h"
#include "game/records/game_option.h"
#include "game/shell/game_dialogs_win.h"
#include "game/shell/game_init.h"
#include "game/shell/game_window_win.h"
#include "game/shell/scene_mgr.h"
#include "game/shell/stage_load.h"
#include "tests/game/shell/game_window_fixture_win.h"
#include "tests/game/shell/window_text_win.h"
#include "tests/support/platform_host.h"

namespace {

using namespace qvtest;
namespace fs = std::filesystem;

using qvtest::TextOf;

// Runs each modal dialog on the test's own thread while a helper thread made by Drive finds its
// window, reads or fills its controls and answers it. DoModal returns only after the dialog has
// been answered, so a driver is started before the dialog and joined before the values its lambda
// wrote by reference are checked. The stage request tests add a game loop, which sends the request
// while the test's thread pumps messages. Settings reach the dialogs through globals, which each
// test sets and TearDown puts back or clears.
struct FindArgs {
  std::function<bool(HWND)> match;
  // Stays null until FindDialog accepts a window; Drive polls on this.
  HWND hFound;
};

// Returning TRUE goes on to the next window, FALSE ends the search. "#32770" is the system's class
// for dialogs. The tests stand in this order so that match runs only on visible dialogs of this
// process.
BOOL CALLBACK FindDialog(HWND hWnd, LPARAM lParam) {
  FindArgs& args = *reinterpret_cast<FindArgs*>(lParam);
  DWORD dwPid = 0;
  GetWindowThreadProcessId(hWnd, &dwPid);
  char szClass[16] = {};
  GetClassNameA(hWnd, szClass, sizeof(szClass));
  if (dwPid != GetCurrentProcessId() || lstrcmpA(szClass, "#32770") != 0 || !IsWindowVisible(hWnd) ||
      !args.match(hWnd))
    return TRUE;
  args.hFound = hWnd;
  return FALSE;
}

// On a helper thread: waits for a dialog of this process that match
// accepts, until its thread has come to the dialog's message loop, then
// runs act on it. A dialog that never comes is noted as a failure.
std::thread Drive(std::function<bool(HWND)> match, std::function<void(HWND)> act) {
  // Copies match and act into the thread, as Drive returns at once. What act itself captured by
  // reference still lives in the test, which must therefore join before it leaves that scope.
  return std::thread([=] {
    FindArgs args = {match, nullptr};
    const DWORD dwStart = GetTickCount();
    // The unsigned difference stays right when the tick count wraps round to zero.
    while (args.hFound == nullptr && GetTickCount() - dwStart < kHangMs) {
      EnumWindows(FindDialog, reinterpret_cast<LPARAM>(&args));
      if (args.hFound == nullptr) Sleep(20);
    }
    if (args.hFound == nullptr) {
      ADD_FAILURE() << "no dialog came";
      return;
    }
    // Answered once the loop serves the dialog, after its own start.
    SendMessageA(args.hFound, WM_NULL, 0, 0);
    act(args.hFound);
  });
}

// The title is copied into the closure, because the helper thread compares it after this call has
// returned.
std::function<bool(HWND)> Titled(const std::string& strTitle) {
  return [strTitle](HWND h) { return TextOf(h) == strTitle; };
}

// Knows a dialog by one of its controls, for the name entry, whose tests do not look for a title.
std::function<bool(HWND)> HasItem(int nId) {
  return [nId](HWND h) { return GetDlgItem(h, nId) != nullptr; };
}

// Gives the dialog the same WM_COMMAND a click on the button would. It is posted, not sent, so the
// helper thread does not wait while the dialog carries out the command.
void Press(HWND hDlg, int nId) {
  PostMessageA(hDlg, WM_COMMAND, MAKEWPARAM(nId, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(hDlg, nId)));
}

// The file name field of the system's file dialog.
HWND NameField(HWND hDlg) {
  // The name field may be a plain edit control or an edit inside a combo box. Both are tried, then
  // the combo box itself is given; the result is null when neither exists.
  HWND hEdit = GetDlgItem(hDlg, edt1);
  if (hEdit != nullptr) return hEdit;
  HWND hCombo = GetDlgItem(hDlg, cmb13);
  hEdit = hCombo != nullptr ? FindWindowExA(hCombo, nullptr, "Edit", nullptr) : nullptr;
  return hEdit != nullptr ? hEdit : hCombo;
}

std::string FolderOf(HWND hDlg) {
  // Zeroed, so a request that fails gives an empty folder and not stray bytes.
  char sz[MAX_PATH] = {};
  SendMessageA(hDlg, CDM_GETFOLDERPATH, sizeof(sz), reinterpret_cast<LPARAM>(sz));
  return sz;
}

// Stops at the first list view. EnumChildWindows also visits the children of children, so the list
// is found however deep it stands in the file dialog.
BOOL CALLBACK FindList(HWND hWnd, LPARAM lParam) {
  char szClass[32] = {};
  GetClassNameA(hWnd, szClass, sizeof(szClass));
  if (lstrcmpA(szClass, "SysListView32") != 0) return TRUE;
  *reinterpret_cast<HWND*>(lParam) = hWnd;
  return FALSE;
}

// The names the file dialog lists, sorted.
std::vector<std::string> ListedNames(HWND hDlg) {
  HWND hList = nullptr;
  EnumChildWindows(hDlg, FindList, reinterpret_cast<LPARAM>(&hList));
  std::vector<std::string> v;
  // Without a list view the count is 0 and the result is empty, which the callers' comparison then
  // shows.
  const int nCount = hList != nullptr ? static_cast<int>(SendMessageA(hList, LVM_GETITEMCOUNT, 0, 0)) : 0;
  for (int i = 0; i < nCount; ++i) {
    char sz[MAX_PATH] = {};
    LVITEMA item = {};
    item.iSubItem = 0;
    item.pszText = sz;
    item.cchTextMax = sizeof(sz);
    // The item's index goes in wParam; the structure only names the column and the buffer to fill.
    SendMessageA(hList, LVM_GETITEMTEXTA, i, reinterpret_cast<LPARAM>(&item));
    v.push_back(sz);
  }
  // Makes the result independent of the order in which the dialog shows its files.
  std::sort(v.begin(), v.end());
  return v;
}

// Windows paths do not depend on case, so both sides of a path comparison go through here.
std::string Lower(std::string str) {
  CharLowerBuffA(&str[0], static_cast<DWORD>(str.size()));
  return str;
}

// Takes its own copy, since PathToAbsolute changes the string in place.
std::string Absolute(std::string str) {
  PathToAbsolute(str);
  return str;
}

class GameDialogs : public GameWindowTest {
 protected:
  static void SetUpTestSuite() {
    cStartArgs args;
    InitSerializer(args);
  }
  void SetUp() override {
    GameWindowTest::SetUp();
    // The program's own dialogs.
    SetGameWndHost(nullptr);
    fs::create_directories("data/lumd");
    fs::create_directories("user_data/welm");
    nOldChoice_ = g_SceneMgr.g_nTitleChoice;
    strOldName_ = g_GameOption.m_strRankName;
    bOldWindowMode_ = g_bWindowMode;
  }
  void TearDown() override {
    g_SceneMgr.g_nTitleChoice = nOldChoice_;
    g_GameOption.m_strRankName = strOldName_;
    // English is cleared rather than restored, so a test that switched it on does not change the
    // titles the next one waits for.
    g_SystemIni.English = 0;
    g_bWindowMode = bOldWindowMode_;
    GameWindowTest::TearDown();
  }

  // Blocks until a driver answers the dialog. strPath goes both ways: it holds the proposed name
  // on entry and the chosen path afterwards. The result is 1 for a choice and 0 for a cancel.
  INT_PTR RunFile(int nKind, std::string& strPath) {
    cGameFileDlg dlg(kGameFileDlgId, &g_GameWnd, kWndDialog, &g_WndList, &strPath, nKind);
    return dlg.DoModal(0);
  }
  // Gives IDOK or 0; the text typed arrives in g_GameOption.m_strRankName.
  INT_PTR RunName() {
    cNameEntryDlg dlg(kNameEntryDlgId, &g_GameWnd, kWndDialog, &g_WndList);
    return dlg.DoModal(0);
  }

  int32_t nOldChoice_ = 0;
  std::string strOldName_;
  int bOldWindowMode_ = 1;
};

// What killed saves left ("*.qvtmp") is removed before the list is made.
TEST_F(GameDialogs, TheStageDialogListsStagesAndReplaysAndGivesTheChosenPath) {
  // "c.txt" and "d.lumd" fit neither "*.lumd_*" nor "*.welm_*". "a.lumd_896.qvtmp" does fit the
  // first, so it would be listed if it were not removed beforehand.
  for (const char* pName : {"a.lumd_896", "b.welm_896", "c.txt", "d.lumd", "a.lumd_896.qvtmp"})
    WriteFileBytes(std::string("data/lumd/") + pName, "x");
  std::string strFolder;
  std::vector<std::string> vListed;
  std::thread driver = Drive(Titled("ステージファイルの読み込み"), [&](HWND h) {
    strFolder = FolderOf(h);
    vListed = ListedNames(h);
    SendMessageA(NameField(h), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("a.lumd_896"));
    Press(h, IDOK);
  });
  // A value the dialog has to replace, so a path left untouched cannot pass for a result.
  std::string strPath = "junk";
  EXPECT_EQ(RunFile(kGameFileStage, strPath), 1);
  driver.join();
  EXPECT_EQ(Lower(strFolder), Lower(Absolute("data\\lumd")));
  EXPECT_EQ(vListed, (std::vector<std::string>{"a.lumd_896", "b.welm_896"}));
  EXPECT_EQ(Lower(strPath), Lower(Absolute("data\\lumd\\a.lumd_896")));
  EXPECT_FALSE(fs::exists("data/lumd/a.lumd_896.qvtmp"));
}

TEST_F(GameDialogs, ACancelledOpenGivesAnEmptyPathAndZero) {
  g_SystemIni.English = 1;
  WriteFileBytes("user_data/welm/r.welm_896", "x");
  // This name fits "*.welm_*", so only its removal keeps it out of the list.
  WriteFileBytes("user_data/welm/s__2026__12_15__01_00.welm_896.qvtmp", "partial");
  std::string strFolder;
  std::vector<std::string> vListed;
  std::thread driver = Drive(Titled("load replay file"), [&](HWND h) {
    strFolder = FolderOf(h);
    vListed = ListedNames(h);
    Press(h, IDCANCEL);
  });
  std::string strPath = "junk";
  EXPECT_EQ(RunFile(kGameFileReplayLoad, strPath), 0);
  driver.join();
  EXPECT_EQ(Lower(strFolder), Lower(Absolute("user_data\\welm")));
  EXPECT_EQ(vListed, std::vector<std::string>{"r.welm_896"});
  EXPECT_FALSE(fs::exists("user_data/welm/s__2026__12_15__01_00.welm_896.qvtmp"));
  EXPECT_EQ(strPath, "");
}

TEST_F(GameDialogs, TheTitlesFollowTheEnglishSetting) {
  struct Case {
    int nKind;
    int bEnglish;
    const char* pTitle;
  } const kCases[] = {
      {kGameFileStage, 1, "load stage file"},
      {kGameFileReplayLoad, 0, "リプレイファイルの読み込み"},
      {kGameFileReplaySave, 0, "リプレイファイルの保存"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.pTitle);
    g_SystemIni.English = c.bEnglish;
    // The title is checked by the search itself: Drive accepts a dialog only under exactly this
    // title, and notes a failure when none comes in time.
    std::thread driver = Drive(Titled(c.pTitle), [](HWND h) { Press(h, IDCANCEL); });
    std::string strPath;
    EXPECT_EQ(RunFile(c.nKind, strPath), 0);
    driver.join();
  }
}

TEST_F(GameDialogs, TheReplaySaveProposesTheNameAndKeepsItWhenCancelled) {
  g_SystemIni.English = 1;
  const std::string strProposed = Absolute("user_data\\welm\\s__2026__12_15__01_00.welm_896");
  std::string strShown, strFolder;
  std::thread driver = Drive(Titled("save replay file"), [&](HWND h) {
    strShown = TextOf(NameField(h));
    strFolder = FolderOf(h);
    Press(h, IDCANCEL);
  });
  std::string strPath = strProposed;
  EXPECT_EQ(RunFile(kGameFileReplaySave, strPath), 0);
  driver.join();
  // Looks for the name within the text, so the field may show the folder in front of it.
  EXPECT_NE(strShown.find("s__2026__12_15__01_00.welm_896"), std::string::npos) << strShown;
  EXPECT_EQ(Lower(strFolder), Lower(Absolute("user_data\\welm")));
  EXPECT_EQ(strPath, strProposed);

  // Saved under the name proposed.
  driver = Drive(Titled("save replay file"), [&](HWND h) { Press(h, IDOK); });
  // strPath still holds the proposal, because the cancelled save left it alone; a cancelled open
  // would have emptied it.
  EXPECT_EQ(RunFile(kGameFileReplaySave, strPath), 1);
  driver.join();
  EXPECT_EQ(Lower(strPath), Lower(strProposed));
}

TEST_F(GameDialogs, TheNameEntryStandsPrefilledAndStoresWhatWasTyped) {
  g_SceneMgr.g_nTitleChoice = 5;  // from the options
  g_GameOption.m_strRankName = "xyz";
  RECT rc = {};
  POINT ptCursor = {};
  std::string strShown, strLabel;
  DWORD dwSel = 0;
  HWND hFocus = nullptr, hEdit = nullptr;
  std::thread driver = Drive(HasItem(1007), [&](HWND h) {
    GetWindowRect(h, &rc);
    GetCursorPos(&ptCursor);
    hEdit = GetDlgItem(h, 1003);
    strShown = TextOf(hEdit);
    strLabel = TextOf(GetDlgItem(h, 1007));
    // The start of the selection comes in the low word and its end in the high word, so
    // MAKELONG(0, 3) below means that all of "xyz" is selected.
    dwSel = static_cast<DWORD>(SendMessageA(hEdit, EM_GETSEL, 0, 0));
    GUITHREADINFO info = {};
    // GetGUIThreadInfo fails unless the size is filled in first.
    info.cbSize = sizeof(info);
    // The dialog may show before its focus is placed: wait for it.
    const DWORD dwStart = GetTickCount();
    while (GetTickCount() - dwStart < kHangMs) {
      // The focus belongs to the dialog's thread, so GetFocus on this helper thread would not tell
      // it. If the wait runs out, hFocus stays null and the comparison with hEdit fails.
      GetGUIThreadInfo(GetWindowThreadProcessId(h, nullptr), &info);
      if (info.hwndFocus != nullptr) break;
      Sleep(10);
    }
    hFocus = info.hwndFocus;
    // Typed over the selection; the fourth byte does not fit.
    for (char c : std::string("abcd")) SendMessageA(hEdit, WM_CHAR, static_cast<WPARAM>(c), 0);
    Press(h, 1000);
  });
  EXPECT_EQ(RunName(), IDOK);
  driver.join();
  RECT rcMain;
  GetWindowRect(hWnd_, &rcMain);
  // The dialog stands at a fixed offset from the outer corner of the main window, and the cursor
  // at a fixed offset from the dialog's own corner.
  EXPECT_EQ(rc.left, rcMain.left + 240);
  EXPECT_EQ(rc.top, rcMain.top + 220);
  EXPECT_EQ(ptCursor.x, rc.left + 80);
  EXPECT_EQ(ptCursor.y, rc.top + 65);
  EXPECT_EQ(strShown, "xyz");
  EXPECT_EQ(dwSel, MAKELONG(0, 3));
  EXPECT_EQ(hFocus, hEdit);
  EXPECT_EQ(strLabel, "登録名(3文字まで)");
  EXPECT_EQ(g_GameOption.m_strRankName, "abc");
}

TEST_F(GameDialogs, TheNameEntryKeepsDoubleByteCharactersWholeAndSpeaksEnglish) {
  g_SystemIni.English = 1;
  g_bWindowMode = 0;  // full screen: the picture's corner is the screen's
  g_SceneMgr.g_nTitleChoice = 5;
  g_GameOption.m_strRankName = "aaa";
  std::string strLabel;
  RECT rc = {};
  std::thread driver = Drive(HasItem(1007), [&](HWND h) {
    GetWindowRect(h, &rc);
    strLabel = TextOf(GetDlgItem(h, 1007));
    // WM_SETTEXT is not held back by an edit control's typing limit. With あ as a double-byte
    // character the text has 1 + 2 = 3 bytes, just what the entry takes.
    SendMessageA(GetDlgItem(h, 1003), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("aあ"));
    Press(h, 1000);
  });
  EXPECT_EQ(RunName(), IDOK);
  driver.join();
  // The same 240 and 220 as in window mode, now counted from the screen's corner and not from the
  // main window's.
  EXPECT_EQ(rc.left, 240);
  EXPECT_EQ(rc.top, 220);
  EXPECT_EQ(strLabel, "     Name");
  EXPECT_EQ(g_GameOption.m_strRankName, "aあ");
}

TEST_F(GameDialogs, AClosedNameEntryGivesZeroAndChangesNothing) {
  g_SceneMgr.g_nTitleChoice = 5;
  g_GameOption.m_strRankName = "qqq";
  std::thread driver = Drive(HasItem(1007), [&](HWND h) {
    // Changes the field first, so that a close which stored the text would show in the name.
    SendMessageA(GetDlgItem(h, 1003), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("zz"));
    PostMessageA(h, WM_CLOSE, 0, 0);
  });
  EXPECT_EQ(RunName(), 0);
  driver.join();
  EXPECT_EQ(g_GameOption.m_strRankName, "qqq");

  // With nothing to edit the dialog still runs and OK changes nothing.
  g_SceneMgr.g_nTitleChoice = 1;
  // The thread has to be joined before it is assigned anew: assigning to one still joinable ends
  // the program.
  driver = Drive(HasItem(1007), [&](HWND h) { Press(h, 1000); });
  EXPECT_EQ(RunName(), IDOK);
  driver.join();
  EXPECT_EQ(g_GameOption.m_strRankName, "qqq");
}

// The stage file request with the program's own dialog and stage load.
class StageRequest : public GameDialogs {
 protected:
  void SetUp() override {
    GameDialogs::SetUp();
    nOldScene_ = g_SceneMgr.m_nCurrent;
    g_SceneMgr.m_nCurrent = 1;  // not the title menu: a plain close would ask
  }
  void TearDown() override {
    GameDialogs::TearDown();
    // Put back last, so that the base class's tear-down still runs with scene 1 as the current
    // one.
    g_SceneMgr.m_nCurrent = nOldScene_;
  }

  // Writes a 20 by 15 stage with one player on it. ASSERT_EQ needs a function returning void and
  // leaves only this helper, so the calling test goes on after a failed save.
  static void SaveStage(const char* pPath, const char* pName) {
    cEdStage s;
    s.m_strName = pName;
    s.SetSize(20, 15, 0, 0);
    cEdChara& hero = s.CharaAt(1, 1);
    hero.m_wGraphicNo = 2;
    hero.m_byControl = 0;  // the player
    ASSERT_EQ(s.Save(pPath), 1);
  }

  // Sends UM_LOADSTAGE from thGame, choosing the file in the dialog.
  void Choose(const char* pName) {
    // Copied into the driver's closure, so the helper thread does not depend on the caller's
    // pointer.
    const std::string strName = pName;
    std::thread driver = Drive(Titled("ステージファイルの読み込み"), [strName](HWND h) {
      SendMessageA(NameField(h), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(strName.c_str()));
      Press(h, IDOK);
    });
    // Atomic because the loop's thread sets it while the test's thread reads it in Pump.
    std::atomic<int> bSent{0};
    loop_.onFrame = [&](TestLoop& l) {
      if (bSent) return;
      SendGameRequest(UM_LOADSTAGE);
      nChosen_ = g_bFileChosen.load();
      // Set after nChosen_ is written, so the test's thread, once it sees the flag, also sees the
      // choice.
      bSent = 1;
      l.onFrame = nullptr;
    };
    StartLoop(loop_);
    // The dialog runs on this thread while messages are pumped, so the wait for the request must
    // be a pump and not a plain block.
    EXPECT_TRUE(Pump([&] { return bSent.load() != 0; }));
    driver.join();
  }

  TestLoop loop_;
  int nChosen_ = -1;
  int32_t nOldScene_ = 0;
};

TEST_F(StageRequest, AChosenStageIsOpened) {
  SaveStage("data\\lumd\\good.lumd_896", "good");
  Choose("good.lumd_896");
  EXPECT_EQ(nChosen_, 1);
  EXPECT_EQ(g_StageDoc.m_strName, "good");
  // The dialog's absolute path, made relative to the project.
  EXPECT_EQ(g_strStagePath, ".\\data\\lumd\\good.lumd_896");
  EXPECT_TRUE(TakeBoxTexts().empty());
  EXPECT_TRUE(IsWindow(hWnd_));
}

TEST_F(StageRequest, ADamagedStageClosesTheGameWithoutAsking) {
  SaveStage("data\\lumd\\bad.lumd_896", "bad");
  std::string bytes = ReadFileBytes("data/lumd/bad.lumd_896");
  // Flipping the lowest bit always changes the byte, whatever it was, and keeps the file's length.
  bytes.back() ^= 1;  // the end marker
  WriteFileBytes("data/lumd/bad.lumd_896", bytes);
  Choose("bad.lumd_896");
  EXPECT_EQ(nChosen_, 1);
  EXPECT_TRUE(PumpUntilQuit());
  EXPECT_FALSE(IsWindow(hWnd_));
  // The list holds this one text only, which also shows that no question was put before the close.
  EXPECT_EQ(TakeBoxTexts(), std::vector<std::string>{
                                "エラー|ステージファイル .\\data\\lumd\\bad.lumd_896 が破損しています！"});
}

}  // namespace
