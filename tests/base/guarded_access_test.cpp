// A bad index writes one line, closes the main window the way its accessor
// says, and the caller goes on with a harmless element.
#include "base/guarded_access.h"

#include <gtest/gtest.h>

#include "base/report.h"
#include "tests/support/platform_host.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace qvtest;

struct cRec76 {
  char bytes[76];
};

class GuardedAccessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ReportCreate("report.txt");
    TakeCloseCounts();
  }
  // The report's contents since the last call.
  std::string TakeReport() {
    std::string str = ReadFileBytes("report.txt");
    ReportCreate("report.txt");
    return str;
  }
  TempDir dir_;
};

TEST_F(GuardedAccessTest, BadIndexOfAnArray) {
  std::vector<cRec76> v(3);
  const std::string line = "err V[%d] ( 3 , " + std::to_string(sizeof(cRec76)) + " )";
  for (int nIndex : {-1, 3}) {
    cRec76& r = VecAt(v, nIndex);
    EXPECT_EQ(&r, &v[0]);
    char szLine[64];
    std::snprintf(szLine, sizeof(szLine), line.c_str(), nIndex);
    EXPECT_EQ(TakeReport(), std::string(szLine) + kEol);
    CloseCounts close = TakeCloseCounts();
    EXPECT_EQ(close.destroyed, 1);
    EXPECT_EQ(close.posted, 0);
  }
  // The framework's own arrays post WM_CLOSE instead.
  EXPECT_EQ(&VecAtFw(v, 7), &v[0]);
  EXPECT_EQ(TakeReport(), "err V[7] ( 3 , 76 )" + std::string(kEol));
  CloseCounts close = TakeCloseCounts();
  EXPECT_EQ(close.posted, 1);
  EXPECT_EQ(close.destroyed, 0);

  // A good index writes nothing.
  EXPECT_EQ(&VecAt(v, 2), &v[2]);
  EXPECT_EQ(&VecAtFw(v, 0), &v[0]);
  EXPECT_EQ(TakeReport(), "");
  EXPECT_EQ(TakeCloseRequests(), 0);
}

TEST_F(GuardedAccessTest, EmptyArrayGivesADummyElement) {
  std::vector<int> v;
  int& n = VecAt(v, 0);
  n = 5;  // harmless: it is the dummy, not memory of the array
  EXPECT_EQ(TakeCloseCounts().destroyed, 1);
  EXPECT_EQ(&VecAtFw(v, 0), &n);
  EXPECT_EQ(TakeCloseCounts().posted, 1);
  EXPECT_EQ(TakeReport(), "err V[0] ( 0 , 4 )" + std::string(kEol) + "err V[0] ( 0 , 4 )" + kEol);
}

TEST_F(GuardedAccessTest, BadIndexOfAListGivesTheSameDummyEveryTime) {
  std::list<cRec76> l(2);
  l.back().bytes[0] = 'b';
  EXPECT_EQ(ListAt(l, 1).bytes[0], 'b');
  EXPECT_EQ(TakeReport(), "");

  cRec76& dummy = ListAt(l, 5);
  EXPECT_EQ(TakeReport(), "err L[5] ( 2 , 76 )" + std::string(kEol));
  EXPECT_EQ(TakeCloseCounts().destroyed, 1);
  dummy.bytes[0] = 'd';
  EXPECT_EQ(&ListAt(l, -1), &dummy);
  EXPECT_EQ(ListAt(l, 2).bytes[0], 'd');  // what a caller left in it stays
  EXPECT_EQ(TakeReport(), "err L[-1] ( 2 , 76 )" + std::string(kEol) + "err L[2] ( 2 , 76 )" + kEol);
  TakeCloseCounts();
}

TEST_F(GuardedAccessTest, VecEraseRemovesARunAndNeverReports) {
  struct Case {
    int index, count, result;
    std::vector<int> left;
  } cases[] = {
      {8, 5, 0, {0, 1, 2, 3, 4, 5, 6, 7}},
      {2, 3, 1, {0, 1, 5, 6, 7, 8, 9}},
      {-1, 1, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {0, 0, 1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {0, -3, 1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {10, 1, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {0, 10, 1, {}},
  };
  for (const Case& c : cases) {
    std::vector<int> v = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_EQ(VecErase(v, c.index, c.count), c.result) << c.index << "," << c.count;
    EXPECT_EQ(v, c.left) << c.index << "," << c.count;
  }
  EXPECT_EQ(TakeReport(), "");
  EXPECT_EQ(TakeCloseRequests(), 0);
}

}  // namespace
