// The system's file and folder dialogs, driven by real messages: a helper
// thread finds the dialog, types a name and presses a button.
#include <windows.h>
// windows.h first
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <thread>

#include "base/path_util.h"
#include "base/platform.h"
#include "base/platform_ui.h"
#include "base/report.h"
#include "framework/windows/display_hook_win.h"
#include "framework/windows/file_dialog_win.h"
#include "framework/windows/modal_guard_win.h"
#include "tests/support/file_dialog_driver_win.h"
#include "tests/support/platform_host.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace qvtest;

// Each label and each pattern ends in a zero byte, and the zero that closes the literal adds the
// empty string that ends the list. It has to stay a char array: a std::string made from the
// pointer would stop after the first label.
const char kFilter[] = "DataFile ( *.dat )\0*.dat\0AllFile ( *.* )\0*.*\0";

std::string Absolute(const std::string& strPath) {
  std::string str = strPath;
  PathToAbsolute(str);
  return str;
}

// Paths compared as the file system does on Windows.
std::string Lower(std::string str) {
  // Works in place on exactly size() characters, so it relies on no terminating zero.
  CharLowerBuffA(&str[0], static_cast<DWORD>(str.size()));
  return str;
}

class FileDialogTest : public ::testing::Test {
 protected:
  // The files must exist before a dialog opens, since tests pick them by name and one is asked
  // about replacing b.dat. Boxes left from an earlier test are taken away so that each count
  // covers the test's own.
  void SetUp() override {
    WriteFileBytes("data/a.dat", "a");
    WriteFileBytes("data/b.dat", "b");
    WriteFileBytes("data/c.dat", "c");
    TakeShownBoxes();
    SetBoxAnswer(QV_IDOK);
  }
  TempDir dir_;
};

TEST_F(FileDialogTest, OpenOneFile) {
  const std::string cur = PlatformCurrentFolder();
  char buf[MAX_PATH] = "junk";
  std::vector<std::string> list;
  // The driver has to run before OpenFileDlg is called, because that call returns only when the
  // dialog is closed. A caption of its own in each test tells the driver which dialog to look for.
  std::thread driver = DriveFileDialog("QvOpenOne", "a.dat", IDOK);
  EXPECT_EQ(OpenFileDlg(nullptr, buf, MAX_PATH, "data", "QvOpenOne", kFilter, "dat", FALSE, &list), 1);
  driver.join();
  EXPECT_EQ(Lower(buf), Lower(Absolute("data\\a.dat")));
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0], buf);
  EXPECT_EQ(PlatformCurrentFolder(), cur);  // the dialog never moves the current folder
}

TEST_F(FileDialogTest, OpenSeveralFiles) {
  char buf[4096];
  std::vector<std::string> list;
  // Several names go into the one name field, each in quotes with a space between.
  std::thread driver = DriveFileDialog("QvOpenMany", "\"a.dat\" \"b.dat\" \"c.dat\"", IDOK);
  EXPECT_EQ(OpenFileDlg(nullptr, buf, sizeof(buf), "data", "QvOpenMany", kFilter, "dat", TRUE, &list), 1);
  driver.join();
  ASSERT_EQ(list.size(), 3u);
  // The order in which the dialog returns the files is not part of the test. All three share one
  // folder, so sorting leaves a, b, c to compare with names.
  std::sort(list.begin(), list.end());
  const char* names[] = {"a.dat", "b.dat", "c.dat"};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Lower(list[i]), Lower(Absolute(std::string("data\\") + names[i])));
}

TEST_F(FileDialogTest, CancelGivesNothing) {
  // Starting with junk shows that a cancel empties the buffer and does not merely leave it alone.
  char buf[MAX_PATH] = "junk";
  std::vector<std::string> list;
  std::thread driver = DriveFileDialog("QvCancel", "a.dat", IDCANCEL);
  EXPECT_EQ(OpenFileDlg(nullptr, buf, MAX_PATH, "data", "QvCancel", kFilter, "dat", FALSE, &list), 0);
  driver.join();
  EXPECT_STREQ(buf, "");
  EXPECT_TRUE(list.empty());
}

TEST_F(FileDialogTest, SaveUnderANewName) {
  char buf[MAX_PATH] = "junk";
  std::thread driver = DriveFileDialog("QvSaveNew", "new.dat", IDOK);
  EXPECT_EQ(SaveFileDlg(nullptr, buf, "data", "QvSaveNew", kFilter, "dat", FALSE), 1);
  driver.join();
  EXPECT_EQ(Lower(buf), Lower(Absolute("data\\new.dat")));
  EXPECT_TRUE(TakeShownBoxes().empty());
}

TEST_F(FileDialogTest, SaveKeepsTheProposedNameAndAsksBeforeReplacing) {
  char buf[MAX_PATH] = "b.dat";
  // The answer has to be set before the dialog runs, as the question comes up while SaveFileDlg is
  // still working.
  SetBoxAnswer(QV_IDYES);
  // Typing nothing leaves the proposed b.dat in the field. SetUp made that file, so accepting the
  // name brings up the question.
  std::thread driver = DriveFileDialog("QvSaveKeep", "", IDOK);
  EXPECT_EQ(SaveFileDlg(nullptr, buf, "data", "QvSaveKeep", kFilter, "dat", TRUE), 1);
  driver.join();
  EXPECT_EQ(Lower(buf), Lower(Absolute("data\\b.dat")));
  EXPECT_EQ(TakeShownBoxes().size(), 1u);  // the question whether to replace b.dat
  SetBoxAnswer(QV_IDOK);
}

TEST_F(FileDialogTest, BrowseFolderStartsAtTheInitialFolder) {
  // Wine's browser now and then takes no selection while it is still
  // building its tree (the status line never names the folder): try again.
  std::string strGot;
  // Only a wrong folder is tried again, at most three times. A return other than 1 from
  // BrowseFolder fails the test in whichever pass it happens.
  for (int nTry = 0; nTry < 3 && strGot != Lower(Absolute("data")); ++nTry) {
    char buf[MAX_PATH] = "junk";
    std::thread driver = DriveFileDialog(nullptr, "", IDOK, Absolute("data"), 30000);
    EXPECT_EQ(BrowseFolder(nullptr, buf, "data", "QvBrowse"), 1);
    driver.join();
    strGot = Lower(buf);
  }
  EXPECT_EQ(strGot, Lower(Absolute("data")));
}

// A stand-in for the game's drawing layer.
struct FakeDisplay {
  // State is static because the hook holds plain function pointers with no object behind them. It
  // outlives a test, so each one sets the mode and clears the calls before it counts.
  static bool bWindowMode;
  static std::vector<std::string> vCalls;
  static bool HasDisplay() { return true; }
  static bool IsWindowMode() { return bWindowMode; }
  static bool IsDirectDraw8Bit() { return true; }
  static void SetPaletteEntry0Black(bool bBlack) { vCalls.push_back(bBlack ? "black" : "back"); }
  static int MesBox(const char* pText, const char* pCaption, UINT) {
    vCalls.push_back(std::string("box ") + pText + "|" + pCaption);
    // This is not the Yes that ConfirmQuit waits for, so quitting over the fake display is always
    // refused.
    return 1;
  }
};
bool FakeDisplay::bWindowMode = false;
std::vector<std::string> FakeDisplay::vCalls;
// The pointers are matched by position. The last one, the display's own box, may be null, as a
// later test shows.
const cDisplayHook kFakeHook = {FakeDisplay::HasDisplay, FakeDisplay::IsWindowMode,
                                FakeDisplay::IsDirectDraw8Bit, FakeDisplay::SetPaletteEntry0Black,
                                FakeDisplay::MesBox};

TEST_F(FileDialogTest, FullScreenDisplayTakesBoxesAndGuardsThePalette) {
  SetDisplayHook(&kFakeHook);
  FakeDisplay::bWindowMode = false;
  FakeDisplay::vCalls.clear();
  EXPECT_EQ(MsgBox("over the display", "c", QV_MB_OK), 1);
  // The text is formatted as printf does: "%d" with 5 is logged as "box 5" under the error
  // caption.
  EXPECT_EQ(ErrBoxOwned(nullptr, "%d", 5), 1);
  EXPECT_FALSE(ConfirmQuit(nullptr, false));  // shown, but no Yes comes back
  char buf[MAX_PATH];
  std::thread driver = DriveFileDialog("QvPalette", "", IDCANCEL);
  EXPECT_EQ(OpenFileDlg(nullptr, buf, MAX_PATH, "data", "QvPalette", kFilter, "dat", FALSE), 0);
  driver.join();
  // The order matters: three boxes, then the palette entry turned black before the file dialog and
  // put back after it, even though the dialog was cancelled.
  EXPECT_EQ(FakeDisplay::vCalls,
            (std::vector<std::string>{"box over the display|c", "box 5|エラー",
                                      "box 終了しますか？\n|終了確認", "black", "back"}));
  EXPECT_TRUE(TakeShownBoxes().empty());

  // In window mode the system's own boxes show.
  FakeDisplay::bWindowMode = true;
  FakeDisplay::vCalls.clear();
  // The hook is still set and only the mode has changed, so the mode alone decides which way a box
  // goes.
  EXPECT_EQ(MsgBox("in a window", "c", QV_MB_OK), QV_IDOK);
  EXPECT_TRUE(FakeDisplay::vCalls.empty());
  EXPECT_EQ(TakeShownBoxes().size(), 1u);
  SetDisplayHook(nullptr);
}

// Until the display can show boxes itself, the system's boxes show over it.
TEST_F(FileDialogTest, AFullScreenDisplayWithoutItsOwnBoxes) {
  const cDisplayHook hook = {FakeDisplay::HasDisplay, FakeDisplay::IsWindowMode,
                             FakeDisplay::IsDirectDraw8Bit, FakeDisplay::SetPaletteEntry0Black, nullptr};
  SetDisplayHook(&hook);
  FakeDisplay::bWindowMode = false;
  FakeDisplay::vCalls.clear();
  // With no box function in the hook, the answer is the one given to SetBoxAnswer in SetUp, not
  // the fake display's.
  EXPECT_EQ(MsgBox("over the display", "c", QV_MB_OK), QV_IDOK);
  EXPECT_TRUE(FakeDisplay::vCalls.empty());
  std::vector<ShownBox> boxes = TakeShownBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "over the display");
  SetDisplayHook(nullptr);
}

TEST_F(FileDialogTest, ConfirmQuitAsksInTheChosenLanguage) {
  // The second argument picks the language, false for Japanese and true for English, while the
  // answer set here decides the result.
  SetBoxAnswer(QV_IDYES);
  EXPECT_TRUE(ConfirmQuit(nullptr, false));
  SetBoxAnswer(QV_IDNO);
  EXPECT_FALSE(ConfirmQuit(nullptr, true));
  std::vector<ShownBox> boxes = TakeShownBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].caption, "終了確認");
  EXPECT_EQ(boxes[0].text.substr(0, std::strlen("終了しますか？")), "終了しますか？");
  EXPECT_EQ(boxes[1].caption, "End confirmation");
  // The question is 23 characters long; only this start is compared, so text after it may differ.
  EXPECT_EQ(boxes[1].text.substr(0, 23), "Would you like to quit?");
  SetBoxAnswer(QV_IDOK);
}

// A guard's Enter runs before each box and its Leave after it, also for a
// box that goes through a full-screen display.
std::vector<std::string> g_vGuard;
// A guard is a pair of plain functions, so both write to a global that the test clears first.
void GuardEnter() {
  g_vGuard.push_back("enter");
}
void GuardLeave() {
  g_vGuard.push_back("leave");
}

TEST_F(FileDialogTest, EveryBoxIsGuarded) {
  const cModalGuard guard = {GuardEnter, GuardLeave};
  SetModalGuard(&guard);
  g_vGuard.clear();
  MsgBox("plain", "c", QV_MB_OK);
  SetDisplayHook(&kFakeHook);
  FakeDisplay::bWindowMode = false;
  FakeDisplay::vCalls.clear();
  EXPECT_FALSE(ConfirmQuit(nullptr, false));
  SetDisplayHook(nullptr);
  SetModalGuard(nullptr);
  MsgBox("unguarded", "c", QV_MB_OK);
  // Three boxes were shown but only two were guarded, giving two pairs. "plain" and "unguarded"
  // went to the ordinary boxes, which makes 2, and the quit question went to the fake display,
  // which makes 1.
  EXPECT_EQ(g_vGuard, (std::vector<std::string>{"enter", "leave", "enter", "leave"}));
  EXPECT_EQ(TakeShownBoxes().size(), 2u);
  EXPECT_EQ(FakeDisplay::vCalls.size(), 1u);
}

TEST(Cursor, WaitThenArrow) {
  HCURSOR hWait = LoadCursorA(nullptr, IDC_WAIT);
  SetWaitCursor();
  EXPECT_EQ(GetCursor(), hWait);
  // SetArrowCursor returns the cursor it replaced. System cursors are shared, so loading one again
  // gives the same handle and the handles can be compared.
  EXPECT_EQ(SetArrowCursor(), hWait);
  EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_ARROW));
}

}  // namespace
