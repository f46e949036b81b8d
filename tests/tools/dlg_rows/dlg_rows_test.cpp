// Page descriptions read and written: the script and the rows header of a
// hand-made description byte for byte, and the faults that stop the build
// named by their line.
#include "tools/dlg_rows/dlg_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace {

using namespace qvtest;

// The script and the header are both made from the same parsed pages, so a parse failure stops the
// test there and prints the parser's message. The outputs are compared as whole strings, which
// makes a changed space or line end fail as well.
TEST(DlgRows, WritesTheScriptAndTheRowsOfADescription) {
  std::vector<cDlgRowPage> vPages;
  std::string strError;
  ASSERT_TRUE(ParseDlgRows(ReadFileBytes(Fixture("dlg_rows/sample.rows")), vPages, strError)) << strError;
  EXPECT_EQ(DlgRowScript(vPages), ReadFileBytes(Fixture("dlg_rows/sample.rc")));
  EXPECT_EQ(DlgRowHeader(vPages, "sample.rows"), ReadFileBytes(Fixture("dlg_rows/sample_rows.h")));
}

TEST(DlgRows, FaultsNameTheirLine) {
  const struct {
    const char* pText;
    const char* pError;
  } cases[] = {
      {"page 1 10 10\nrows 0 0 10 10 10\nedit 5 6 a\ncheck 6 b\n", "line 4: id 6 already used on line 3"},
      {"page 1 10 10\nrows 0 0 10 10 10\ncombo 5 a\nedit 7 5 b\n", "line 4: id 5 already used on line 3"},
      {"page 1 10 10\nrows 0 0 10 10 10\nedit 5 5 a\n", "line 3: id 5 already used on line 3"},
      {"rows 0 0 10 10 10\n", "line 1: \"rows\" before the first page"},
      {"page 1 10 10\ncheck 5 a\n", "line 2: a row before its rows line"},
      {"page 1 10 10\nrows 0 0 10 10 10\nedit 5 a\n", "line 3: edit needs a control id and an up-down id"},
      {"page 1 10 10\nrows 0 0 10 10 10\nlist 5 a\n", "line 3: unknown word \"list\""},
      {"page 1 10 10\npage 2 10 10\n", "line 2: page 1 has no rows"},
      {"page 1 10 10\nrows 0 0 10 10 10\ncheck 5 a\npage 1 10 10\n", "line 4: page 1 given twice"},
      {"page 0 10 10\n", "line 1: page needs a template id, a width and a height"},
      {"# nothing\n", "no page"},
  };
  // Pages and message are new for each case, so nothing left by one text can satisfy the next.
  for (const auto& c : cases) {
    std::vector<cDlgRowPage> vPages;
    std::string strError;
    EXPECT_FALSE(ParseDlgRows(c.pText, vPages, strError)) << c.pText;
    EXPECT_EQ(strError, c.pError) << c.pText;
  }
  // Ids repeat freely across pages.
  std::vector<cDlgRowPage> vPages;
  std::string strError;
  EXPECT_TRUE(ParseDlgRows("page 1 9 9\nrows 0 0 9 9 9\ncheck 5 a\npage 2 9 9\nrows 0 0 9 9 9\ncheck 5 a\n",
                           vPages, strError))
      << strError;
}

}  // namespace
