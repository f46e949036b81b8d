// The report, the error log and the boxes of the framework.
#include "base/report.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "base/guarded_access.h"
#include "base/platform_ui.h"
#include "tests/support/platform_host.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace qvtest;

// Drives the report file, the error log and the message boxes, then checks the bytes written and
// the boxes recorded by the test host. Each fixture test begins with an empty report.txt, no
// recorded boxes or close counts, and OK as the answer. Taking the boxes also empties the record,
// so a check sees only what was shown since the last take. The error log's first-write rule
// depends on state held by the process, so a plain function walks through it in a child process
// and hands back one verdict as the exit code.
class ReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(ReportCreate("report.txt"), 1);
    TakeShownBoxes();
    TakeCloseCounts();
    SetBoxAnswer(QV_IDOK);
  }
  // A member is built before SetUp runs, so the directory exists by the time the report is
  // created.
  TempDir dir_;
};

TEST_F(ReportTest, CreateTruncatesAndLinesAreAppended) {
  EXPECT_EQ(Report("App : ver %s", "896"), 1);
  EXPECT_EQ(ReportText("100% ready"), 1);
  EXPECT_EQ(ReadFileBytes("report.txt"), "App : ver 896" + kEol + "100% ready" + kEol);
  EXPECT_EQ(ReportCreate("report.txt"), 1);
  EXPECT_EQ(ReadFileBytes("report.txt"), "");

  // A report that cannot be created keeps the one there was.
  EXPECT_EQ(ReportCreate("missing\\report.txt"), 0);
  // The failed create left report.txt current and still empty from the create before it, so this
  // line stands alone in it.
  EXPECT_EQ(Report("still %d", 1), 1);
  EXPECT_EQ(ReadFileBytes("report.txt"), "still 1" + kEol);
}

TEST_F(ReportTest, ErrorTextsAreCutWithoutSplittingACharacter) {
  // 1022 bytes and a double-byte character: the character no longer fits.
  const std::string text = std::string(1022, 'a') + "表" + "tail";
  // 1022 + 2 bytes is 1024, one over the 1023 that fit; the cut drops the whole character and
  // everything after it.
  EXPECT_EQ(ReportErrBox("%s", text.c_str()), 1);
  std::vector<ShownBox> boxes = TakeShownBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, std::string(1022, 'a'));
  EXPECT_EQ(boxes[0].caption, "エラー");
  EXPECT_EQ(ReadFileBytes("report.txt"), std::string(1022, 'a') + kEol);

  // Here 1021 + 2 is exactly 1023, so the character stays and only the x is lost.
  EXPECT_EQ(ErrBox("%s%s", std::string(1021, 'b').c_str(), "表x"), QV_IDOK);
  boxes = TakeShownBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, std::string(1021, 'b') + "表");
  EXPECT_EQ(boxes[0].type, static_cast<unsigned>(QV_MB_OK));

  EXPECT_EQ(ErrBoxOwned(nullptr, "%s", std::string(2000, 'c').c_str()), QV_IDOK);
  boxes = TakeShownBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, std::string(1023, 'c'));
}

TEST_F(ReportTest, TextsGoToTheFilesAsTheyStand) {
  // The text is formatted once: percent signs arriving through an argument must not be read as
  // conversions again.
  EXPECT_EQ(ReportErr("%s", "path\\%s%d.dat"), 1);
  EXPECT_EQ(ReportErrBox("%s", "50%"), 1);
  EXPECT_EQ(ReadFileBytes("report.txt"), "path\\%s%d.dat" + kEol + "50%" + kEol);
  EXPECT_EQ(TakeShownBoxes()[0].text, "50%");
}

TEST_F(ReportTest, WithoutAReportNothingIsWrittenOrShown) {
  ASSERT_TRUE(std::filesystem::remove("report.txt"));
  EXPECT_EQ(Report("x"), 0);
  EXPECT_EQ(ReportErr("x"), 0);
  // The box depends on the report: when the line cannot be written, no box appears either.
  EXPECT_EQ(ReportErrBox("x"), 0);
  EXPECT_TRUE(TakeShownBoxes().empty());
  EXPECT_FALSE(std::filesystem::exists("report.txt"));  // never created by a write
}

TEST_F(ReportTest, StrFormatKeepsLongResultsWhole) {
  std::string out = "old";
  const std::string big(10000, 'q');
  EXPECT_EQ(&StrFormat(out, "<%s|%d>", big.c_str(), -7), &out);
  EXPECT_EQ(out, "<" + big + "|-7>");
  // In Shift-JIS both characters end in the byte 0x5C, a backslash, which must pass through
  // unchanged.
  EXPECT_EQ(StrFormat(out, "%s", "表ソ%"), "表ソ%");
}

TEST_F(ReportTest, BoxesReturnTheButtonAndDebugBoxIsSilentWhileTheLogIsOff) {
  SetBoxAnswer(QV_IDNO);
  EXPECT_EQ(MsgBox("続けますか？", "確認", QV_MB_YESNO), QV_IDNO);
  EXPECT_EQ(MsgBoxOwned(nullptr, "Owned", "確認", QV_MB_YESNO), QV_IDNO);
  std::vector<ShownBox> boxes = TakeShownBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, "続けますか？");
  EXPECT_EQ(boxes[0].caption, "確認");
  SetBoxAnswer(QV_IDOK);

  ErrLogSet(0, "ec.txt");
  EXPECT_EQ(DebugBox("%d", 1), 0);
  EXPECT_TRUE(TakeShownBoxes().empty());
}

TEST_F(ReportTest, NoMemoryExitTellsTheUserAndPostsClose) {
  EXPECT_NE(NoMemoryExit(), 0);
  std::vector<ShownBox> boxes = TakeShownBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "メモリが不足しています！");
  EXPECT_EQ(boxes[0].caption, "エラー");
  CloseCounts close = TakeCloseCounts();
  // The close is only posted, so the call returns with nothing destroyed yet.
  EXPECT_EQ(close.posted, 1);
  EXPECT_EQ(close.destroyed, 0);
}

#if GTEST_HAS_DEATH_TEST
// The first-write flag lives as long as the program, so the error log's
// life is followed in a fresh process of its own.
bool RunErrLogLife() {
  bool bOk = true;
  // Prints a failed check and carries on, so one run names every failure; bOk keeps the verdict.
  auto check = [&](bool b, const char* what) {
    if (!b) {
      std::fprintf(stderr, "failed: %s\n", what);
      bOk = false;
    }
  };
  TempDir dir;
  ReportCreate("report.txt");
  WriteFileBytes("ec.txt", "old");
  ErrLogSet(0, "ec.txt");
  ErrLog("a");
  ErrLogF("%d", 1);
  check(DebugBox("x") == 0, "DebugBox shows nothing while off");
  ReportErr("report only %d", 1);
  check(ReadFileBytes("ec.txt") == "old", "nothing written while off");

  ErrLogSet(1, "ec.txt");
  ErrLog("first 100%s");
  check(ReadFileBytes("ec.txt") == "first 100%s" + kEol, "the first write of the run truncates");
  ErrLogF("n=%d %s", 2, "50%");
  ReportErr("both %d", 3);
  std::vector<int> v;
  // Index 4 is outside the empty vector, and the access leaves an error line in both files.
  VecAt(v, 4);
  const std::string log =
      "first 100%s" + kEol + "n=2 50%" + kEol + "both 3" + kEol + "err V[4] ( 0 , 4 )" + kEol;
  check(ReadFileBytes("ec.txt") == log, "later writes append");
  check(ReadFileBytes("report.txt") == "report only 1" + kEol + "both 3" + kEol + "err V[4] ( 0 , 4 )" + kEol,
        "the report");
  check(DebugBox("debug %d", 4) == QV_IDOK, "DebugBox shows while on");
  std::vector<ShownBox> boxes = TakeShownBoxes();
  check(boxes.size() == 1 && boxes[0].text == "debug 4" && boxes[0].caption == "エラー", "DebugBox text");

  // Naming the file again does not start it afresh.
  WriteFileBytes("ec2.txt", "keep");
  // The first write is already spent, so "more" lands directly after "keep", giving "keepmore".
  ErrLogSet(1, "ec2.txt");
  ErrLog("more");
  check(ReadFileBytes("ec2.txt") == "keep" + std::string("more") + kEol, "a new name appends");
  ErrLogSet(0, "ec.txt");
  return bOk;
}

TEST(ErrLogDeathTest, FirstWriteOfTheRunTruncatesLaterOnesAppend) {
  // The threadsafe style runs the test binary anew instead of only forking, so the child does not
  // inherit a flag already set here.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(RunErrLogLife() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}
#endif

}  // namespace
