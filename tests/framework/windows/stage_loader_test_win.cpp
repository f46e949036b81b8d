// Reading a stage on the loader's thread while this thread waits, and a
// WM_QUIT that arrives meanwhile; loading the program's stage.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "base/platform.h"
#include "base/report.h"
#include "data_model/ed_stage.h"
#include "data_model/serial.h"
#include "data_model/stage_copy.h"
#include "data_model/stage_file.h"
#include "framework/windows/stage_loader_win.h"
#include "framework/windows/value_dlg_win.h"
#include "tests/support/platform_host.h"
#include "tests/support/temp_dir.h"

namespace {

using qvtest::ReadFileBytes;
using qvtest::TakeShownBoxes;
using qvtest::TempDir;
using qvtest::WriteFileBytes;

// Lowest byte first: 896 is 0x380, so the four bytes are 80 03 00 00.
std::string U32(uint32_t v) {
  std::string s(4, '\0');
  for (int i = 0; i < 4; ++i) s[i] = static_cast<char>(v >> (8 * i));
  return s;
}

// Every message waiting in this thread's queue, oldest first.
std::vector<MSG> TakeMessages() {
  std::vector<MSG> v;
  // PeekMessageA returns nonzero for WM_QUIT too, so a waiting quit is collected like any other
  // message and does not end the loop.
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) v.push_back(msg);
  return v;
}

// Plain returns once the values are read, Slow stays 400 ms longer, and UntilStopped ends only
// after a stop request. Forever never returns, so only terminating the thread ends it.
enum class eReadMode { Plain, Slow, UntilStopped, Forever };

// Set on the loader's thread and polled by the thread that posts the quit, hence atomic.
std::atomic<bool> g_bReading{false};
// Stays false when the thread dies inside Read, which tells a loader that was asked to stop from
// one that was killed.
std::atomic<bool> g_bReadEnded{false};

// A stand-in stage whose reading can be made to wait for the stop request
// or to ignore it.
struct cSlowStage : public cSerial {
  SERIAL_RECORD(cSlowStage)
  int32_t m_nValue = 0;
  // Not registered in Regist: a test sets it before the load, and it is no part of the file.
  eReadMode m_mode = eReadMode::Plain;
  // A virtual call in a constructor reaches this class's own Regist, so m_nValue is registered as
  // soon as the object exists.
  cSlowStage() { Regist(cSerial::kVersion); }
  void Regist(uint32_t) override {
    ResetRegist();
    RegistInt(&m_nValue);
  }
  void Read(cSerialFile* fp) override {
    // Set before the real reading, so the quit can be timed to a load that has begun.
    g_bReading = true;
    cSerial::Read(fp);
    if (m_mode == eReadMode::UntilStopped) {
      while (!StageLoadStopRequested()) Sleep(1);
      // The value has been read by now; marking the file bad makes the stopped read end as a
      // failed one.
      fp->SetBad("stopped");
    }
    // Far longer than the 50 ms notice delay used with this mode, so the notice falls due during
    // the read.
    if (m_mode == eReadMode::Slow) Sleep(400);
    while (m_mode == eReadMode::Forever) Sleep(1);
    g_bReadEnded = true;
  }
};

class StageLoaderTest : public ::testing::Test {
 protected:
  // Both flags are program-wide and must be cleared here: a g_bReading left true would let
  // QuitWhenReading post before the load starts.
  void SetUp() override {
    cSerial::SetSerialVersion(896, 0);
    ReportCreate("report.txt");
    ErrLogSet(1, "errlog.txt");
    g_bReading = false;
    g_bReadEnded = false;
    // Four little-endian words; the third, 42, is what m_nValue must hold after a load.
    WriteFileBytes("stage.lumd_896", U32(896) + U32(1) + U32(42) + U32(0));
  }
  void TearDown() override { ErrLogSet(0, ""); }

  // Posts WM_QUIT with nCode to this thread once the loader reads.
  static std::thread QuitWhenReading(int nCode) {
    // Taken on the calling thread, because inside the lambda it would give the poster's own id.
    // The caller must join the returned thread, and the join ends only if a read starts.
    DWORD dwMain = GetCurrentThreadId();
    return std::thread([dwMain, nCode] {
      while (!g_bReading) Sleep(1);
      // Gives the load a moment to get well into the read before the quit arrives.
      Sleep(20);
      // PostQuitMessage would reach only the poster's own queue, so WM_QUIT is posted by thread
      // id, with the exit code in wParam.
      PostThreadMessageA(dwMain, WM_QUIT, static_cast<WPARAM>(nCode), 0);
    });
  }

  // Constructed before SetUp and destroyed after TearDown. The relative names used in the tests
  // lie in this folder, as reading errlog.txt back through path() relies on.
  TempDir dir_;
};

TEST_F(StageLoaderTest, ReadsTheFileAndDropsWaitingMessages) {
  // Besides emptying the queue, peeking makes sure this thread has one, without which a post to it
  // fails.
  TakeMessages();
  PostThreadMessageA(GetCurrentThreadId(), WM_APP + 1, 0, 0);
  std::unique_ptr<cSerial> sp(new cSlowStage());
  EXPECT_EQ(ReadStageOnLoaderThread(sp, "stage.lumd_896"), 1);
  ASSERT_TRUE(sp);
  EXPECT_EQ(static_cast<cSlowStage*>(sp.get())->m_nValue, 42);
  EXPECT_TRUE(g_thStageLoad.IsEmpty());
  // Only the posted message must be gone; other messages the system may have queued do not matter.
  for (const MSG& msg : TakeMessages()) EXPECT_NE(msg.message, static_cast<UINT>(WM_APP + 1));
}

// Reads at most 255 bytes and the ending zero; a window without text gives an empty string.
std::string WindowText(HWND h) {
  char sz[256] = {};
  GetWindowTextA(h, sz, sizeof(sz));
  return sz;
}

// A read still running when the waiting notice is due shows it; a read that
// ends first shows none, and the close forgets a notice never shown.
TEST_F(StageLoaderTest, AWaitingNoticeComesOnlyWhileTheReadStillRuns) {
  // With a delay of 0 the notice is due at once, even for a quick read; 50 ms falls inside the 400
  // ms read; 60000 ms is never reached.
  struct Case {
    uint32_t nDelayMs;
    eReadMode mode;
    bool bShown;
  };
  const Case kCases[] = {
      {0, eReadMode::Plain, true}, {50, eReadMode::Slow, true}, {60000, eReadMode::Plain, false}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.nDelayMs);
    std::unique_ptr<cSerial> sp(new cSlowStage());
    static_cast<cSlowStage*>(sp.get())->m_mode = c.mode;
    ShowBusyDlgLater(c.nDelayMs, nullptr, nullptr, "ステージを読み込んでいます...", "ステージの読み込み",
                     nullptr, 1);
    // Even with a delay of 0 nothing shows yet: the notice appears during the wait in
    // ReadStageOnLoaderThread. Only the wait cursor changes at once.
    EXPECT_EQ(GetBusyDlg(), nullptr);
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_WAIT));
    EXPECT_EQ(ReadStageOnLoaderThread(sp, "stage.lumd_896"), 1);
    EXPECT_EQ(static_cast<cSlowStage*>(sp.get())->m_nValue, 42);
    cBusyDlg* pBusy = GetBusyDlg();
    // Checked after the read has ended: a notice that was shown stays up until CloseBusyDlg.
    ASSERT_EQ(pBusy != nullptr, c.bShown);
    if (pBusy != nullptr) {
      EXPECT_TRUE(IsWindowVisible(pBusy->m_hWnd));
      EXPECT_EQ(WindowText(pBusy->m_hWnd), "ステージの読み込み");
      EXPECT_EQ(WindowText(GetDlgItem(pBusy->m_hWnd, kBusyTextId)), "ステージを読み込んでいます...");
    }
    CloseBusyDlg();
    EXPECT_EQ(GetBusyDlg(), nullptr);
    // INFINITE means that no notice is pending, so the ShowDueBusyDlg below has nothing to show,
    // even in the case closed before its 60 seconds were over.
    EXPECT_EQ(BusyDlgDueIn(), INFINITE);
    ShowDueBusyDlg();
    EXPECT_EQ(GetBusyDlg(), nullptr);
  }
}

// A failed read gives 0 and leaves the object with the caller, unlike the terminated loader below,
// which takes it along.
TEST_F(StageLoaderTest, MissingFileFails) {
  std::unique_ptr<cSerial> sp(new cSlowStage());
  EXPECT_EQ(ReadStageOnLoaderThread(sp, "missing.lumd_896"), 0);
  EXPECT_TRUE(sp);
  EXPECT_TRUE(g_thStageLoad.IsEmpty());
}

// The quit makes the waiting thread request a stop; Read sees the request and ends by itself. The
// result is then -1, and the caller still owns the stage.
TEST_F(StageLoaderTest, QuitDuringTheLoadStopsTheLoaderAndIsPostedAgain) {
  TakeMessages();
  std::unique_ptr<cSerial> sp(new cSlowStage());
  static_cast<cSlowStage*>(sp.get())->m_mode = eReadMode::UntilStopped;
  std::thread poster = QuitWhenReading(7);
  EXPECT_EQ(ReadStageOnLoaderThread(sp, "stage.lumd_896"), -1);
  poster.join();
  EXPECT_TRUE(g_bReadEnded.load());  // asked, not killed
  EXPECT_TRUE(sp);
  EXPECT_TRUE(g_thStageLoad.IsEmpty());
  // The request is withdrawn after the load; otherwise the next one would find it already set.
  EXPECT_FALSE(StageLoadStopRequested());
  std::vector<MSG> v = TakeMessages();
  // Exactly one quit with its code 7: it is neither swallowed by the wait nor posted twice.
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(v[0].message, static_cast<UINT>(WM_QUIT));
  EXPECT_EQ(v[0].wParam, 7u);
  EXPECT_NE(ReadFileBytes(dir_.path() / "errlog.txt").find("msg.message == WM_QUIT"), std::string::npos);
}

TEST_F(StageLoaderTest, ALoaderThatIgnoresTheStopIsTerminated) {
  TakeMessages();
  std::unique_ptr<cSerial> sp(new cSlowStage());
  static_cast<cSlowStage*>(sp.get())->m_mode = eReadMode::Forever;
  std::thread poster = QuitWhenReading(3);
  DWORD dwStart = GetTickCount();
  EXPECT_EQ(ReadStageOnLoaderThread(sp, "stage.lumd_896"), -1);
  poster.join();
  // The loader gets at least two seconds to stop before it is terminated. The unsigned difference
  // stays right even if the tick count wraps in between.
  EXPECT_GE(GetTickCount() - dwStart, 2000u);
  EXPECT_FALSE(g_bReadEnded.load());
  EXPECT_FALSE(sp);  // abandoned with the killed thread
  EXPECT_TRUE(g_thStageLoad.IsEmpty());
  std::vector<MSG> v = TakeMessages();
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(v[0].message, static_cast<UINT>(WM_QUIT));
  EXPECT_EQ(v[0].wParam, 3u);
}

// The program's stage, put back as new after each test.
class LoadStageFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cSerial::SetSerialVersion(896, 0);
    ReportCreate("report.txt");
    PlatformCreateFolder("data");
    PlatformCreateFolder("data\\lumd");
    PlatformCreateFolder("data\\work");
    // g_Stage is shared by the whole program, so each test starts from a new one. The name and
    // path set next are the marks by which a test sees that a failed load left it alone.
    g_Stage = cEdStage();
    g_Stage.m_strName = "open";
    g_Stage.m_strPath = "data\\lumd\\Open.lumd_896";
    // Drops boxes shown earlier, so that the counts below concern only the test's own load.
    TakeShownBoxes();
  }
  void TearDown() override { g_Stage = cEdStage(); }

  // Saves a stage named strName to pPath.
  static void SaveStage(const char* pPath, const std::string& strName) {
    cEdStage stage;
    stage.m_strName = strName;
    // One block that differs from a new stage shows that the contents are loaded and not just the
    // name.
    stage.BlockAt(4, 5).m_wGraphicNo = 6;
    // A failed ASSERT returns only from this helper; the test itself goes on.
    ASSERT_EQ(stage.Save(pPath), 1);
  }

  TempDir dir_;
};

TEST_F(LoadStageFileTest, LoadsIntoTheProgramsStage) {
  SaveStage("data\\lumd\\A.lumd_896", "A");
  // Belongs to the open program and not to the file: the load must carry it over into the new
  // stage.
  g_Stage.m_nWheelDir = 1;
  EXPECT_EQ(LoadStageFile("data\\lumd\\A.lumd_896", 0), 1);
  EXPECT_EQ(g_Stage.m_strName, "A");
  EXPECT_EQ(g_Stage.BlockAt(4, 5).m_wGraphicNo, 6);
  EXPECT_EQ(g_Stage.m_strPath, "data\\lumd\\A.lumd_896");
  EXPECT_EQ(g_Stage.m_bLoaded, 1u);
  EXPECT_EQ(g_Stage.m_bNewest, 0u);
  EXPECT_EQ(g_Stage.m_nWheelDir, 1);
  EXPECT_TRUE(TakeShownBoxes().empty());
}

// Opens in a row over a stage large enough to be let go of on a thread of
// its own: each waits for the release before, and the program's stage is
// the file's, as a plain load reads it.
TEST_F(LoadStageFileTest, OpensInARowOverALargeStage) {
  // 129 x 129 makes 16641 cells.
  const int nSize = 129;
  cEdStage large;
  large.SetSize(nSize, nSize, 0, 0);
  for (int y = 0; y < nSize; ++y) {
    for (int x = 0; x < nSize; ++x) {
      // Cycles through 1 to 7, so neighbouring cells differ: (0, 0) gets 1, and (128, 128) gets 1
      // + 256 % 7 = 5.
      large.BlockAt(x, y).m_wGraphicNo = static_cast<uint16_t>(1 + (x + y) % 7);
      large.CharaAt(x, y).m_strName = "c";
      large.ItemAt(x, y).m_strName = "i";
    }
  }
  large.m_strName = "G";
  ASSERT_EQ(large.Save("data\\lumd\\G.lumd_896"), 1);
  // Makes the first open replace a large stage as well; the second replaces the one the first has
  // loaded.
  g_Stage = large;
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(LoadStageFile("data\\lumd\\G.lumd_896", 0), 1);
    EXPECT_EQ(g_Stage.m_strName, "G");
    EXPECT_EQ(g_Stage.m_nWidth, nSize);
  }
  // Waits for the release the last open may have left running before the stages are compared.
  FinishStageRelease();
  cEdStage plain;
  ASSERT_EQ(plain.Load("data\\lumd\\G.lumd_896"), 1);
  ASSERT_EQ(plain.Save("data\\lumd\\Plain.lumd_896"), 1);
  ASSERT_EQ(g_Stage.Save("data\\lumd\\Opened.lumd_896"), 1);
  // Comparing the saved bytes covers everything a save writes, in every cell.
  EXPECT_EQ(ReadFileBytes(dir_.path() / "data" / "lumd" / "Opened.lumd_896"),
            ReadFileBytes(dir_.path() / "data" / "lumd" / "Plain.lumd_896"));
  EXPECT_TRUE(TakeShownBoxes().empty());
}

TEST_F(LoadStageFileTest, NewestVersion) {
  SaveStage("data\\lumd\\B.lumd_895", "old");
  SaveStage("data\\lumd\\B.lumd_896", "new");
  // Version 850 does not exist; with 1 as the second argument the newest one present is opened,
  // 896 rather than 895, and m_strPath names that file.
  EXPECT_EQ(LoadStageFile("data\\lumd\\B.lumd_850", 1), 1);
  EXPECT_EQ(g_Stage.m_strName, "new");
  EXPECT_EQ(g_Stage.m_strPath, "data\\lumd\\B.lumd_896");
  EXPECT_EQ(g_Stage.m_bNewest, 1u);

  EXPECT_EQ(LoadStageFile("data\\lumd\\None.lumd_896", 1), 0);  // no version at all: silently
  EXPECT_EQ(g_Stage.m_strName, "new");
  EXPECT_TRUE(TakeShownBoxes().empty());
}

TEST_F(LoadStageFileTest, FailedLoadLeavesTheOpenStage) {
  SaveStage("data\\lumd\\C.lumd_896", "C");
  std::string bytes = ReadFileBytes(dir_.path() / "data" / "lumd" / "C.lumd_896");
  // One byte short is enough to make the load fail, and no copy exists to restore the file from.
  WriteFileBytes(dir_.path() / "data" / "lumd" / "C.lumd_896", bytes.substr(0, bytes.size() - 1));
  EXPECT_EQ(LoadStageFile("data\\lumd\\C.lumd_896", 0), 0);
  EXPECT_EQ(g_Stage.m_strName, "open");
  EXPECT_EQ(g_Stage.m_strPath, "data\\lumd\\Open.lumd_896");
  EXPECT_EQ(g_Stage.m_bLoaded, 0u);
  auto boxes = TakeShownBoxes();
  ASSERT_EQ(boxes.size(), 2u);  // not restored, then not loaded
  EXPECT_NE(boxes[0].text.find("復旧できませんでした"), std::string::npos);
  EXPECT_EQ(boxes[1].text, "ステージファイル data\\lumd\\C.lumd_896 の読み込みに失敗しました！");
  EXPECT_EQ(boxes[1].caption, "エラー");

  EXPECT_EQ(LoadStageFile("data\\lumd\\Missing.lumd_896", 0), 0);
  EXPECT_EQ(g_Stage.m_strName, "open");
  // A missing file brings one box, where the damaged one brought two.
  EXPECT_EQ(TakeShownBoxes().size(), 1u);
}

TEST_F(LoadStageFileTest, DamagedFileIsRestoredAndLoaded) {
  SaveStage("data\\lumd\\D.lumd_896", "D");
  std::string bytes = ReadFileBytes(dir_.path() / "data" / "lumd" / "D.lumd_896");
  // The copy a cut-off save leaves: only one with its record is restored.
  cStageCopy copy;
  // Must be made while the file is still whole.
  ASSERT_TRUE(MakeStageCopy("data\\lumd\\D.lumd_896", copy));
  // The copy may be a second name of the file: the damage takes a new one.
  std::filesystem::remove(dir_.path() / "data" / "lumd" / "D.lumd_896");
  WriteFileBytes(dir_.path() / "data" / "lumd" / "D.lumd_896", bytes.substr(0, bytes.size() - 1));
  EXPECT_EQ(LoadStageFile("data\\lumd\\D.lumd_896", 0), 1);
  EXPECT_EQ(g_Stage.m_strName, "D");
  auto boxes = TakeShownBoxes();
  // Only the notice of the restoration, with no error after it, since the load then succeeds.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "ファイルの復旧");
}

TEST_F(LoadStageFileTest, QuitDuringTheLoadLeavesTheOpenStage) {
  SaveStage("data\\lumd\\E.lumd_896", "E");
  TakeMessages();
  PostQuitMessage(5);  // arrives while the loader runs
  // A quit gives 0 here, where ReadStageOnLoaderThread gives -1, and shows no error box; the quit
  // itself is left in the queue for the program's own loop.
  EXPECT_EQ(LoadStageFile("data\\lumd\\E.lumd_896", 0), 0);
  EXPECT_EQ(g_Stage.m_strName, "open");
  EXPECT_TRUE(TakeShownBoxes().empty());
  std::vector<MSG> v = TakeMessages();
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(v[0].message, static_cast<UINT>(WM_QUIT));
  EXPECT_EQ(v[0].wParam, 5u);
}

}  // namespace
