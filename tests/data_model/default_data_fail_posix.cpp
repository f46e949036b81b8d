// A copy of the templates that fails part way leaves no data folder behind.
#include <gtest/gtest.h>
#include <unistd.h>

#include "base/platform.h"
#include "base/platform_ui.h"
#include "base/report.h"
#include "data_model/default_data.h"
#include "tests/support/platform_host.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(DefaultDataFailTest, AFailedCopyLeavesNoPartialData) {
  qvtest::TempDir dir;
  ReportCreate("report.txt");
  qvtest::WriteFileBytes("default/a/one.dat", "1");
  qvtest::WriteFileBytes("default/b/two.dat", "2");
  // A link to nothing cannot be copied.
  ASSERT_EQ(::symlink("nowhere", "default/a/broken.dat"), 0);
  qvtest::SetBoxAnswer(QV_IDYES);
  EXPECT_EQ(CreateDefaultData(nullptr), 0);
  qvtest::SetBoxAnswer(QV_IDOK);
  EXPECT_EQ(qvtest::TakeShownBoxes().size(), 1u);
  EXPECT_FALSE(PlatformExists("data"));
  EXPECT_EQ(qvtest::ReadFileBytes("default/a/one.dat"), "1");
  EXPECT_NE(qvtest::ReadFileBytes("report.txt").find("broken.dat"), std::string::npos);
}

}  // namespace
