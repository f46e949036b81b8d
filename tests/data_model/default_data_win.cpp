// On Windows: a template that another program holds open cannot be copied;
// the copy then leaves no data folder behind, read-only copies included.
#include <gtest/gtest.h>
#include <windows.h>

#include "base/platform.h"
#include "base/platform_ui.h"
#include "base/report.h"
#include "data_model/default_data.h"
#include "tests/support/platform_host.h"
#include "tests/support/temp_dir.h"

namespace {

// Builds a template tree with one read-only file and one file held open, answers yes, and checks
// that CreateDefaultData returns 0, leaves no data folder and names the locked file in the report.
TEST(DefaultDataWinTest, AFailedCopyLeavesNoPartialData) {
  qvtest::TempDir dir;
  ReportCreate("report.txt");
  qvtest::WriteFileBytes("default/System.dat", "s");
  qvtest::WriteFileBytes("default/database/Anime.dat", "a");
  qvtest::WriteFileBytes("default/lumd/Default.lumd_896", "l");
  // Windows refuses to delete a read-only file, so a copy that keeps this attribute needs it
  // cleared before cleanup can succeed.
  SetFileAttributesA("default\\database\\Anime.dat", FILE_ATTRIBUTE_READONLY);
  qvtest::WriteFileBytes("default/lumd/locked.dat", "x");
  // Share mode 0 makes every other open fail until h is closed, so h stays open across the call.
  HANDLE h = CreateFileA("default\\lumd\\locked.dat", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  qvtest::TakeShownBoxes();
  qvtest::SetBoxAnswer(QV_IDYES);
  EXPECT_EQ(CreateDefaultData(nullptr), 0);
  qvtest::SetBoxAnswer(QV_IDOK);
  CloseHandle(h);
  EXPECT_EQ(qvtest::TakeShownBoxes().size(), 1u);
  EXPECT_FALSE(PlatformExists("data"));
  EXPECT_NE(qvtest::ReadFileBytes("report.txt").find("locked.dat"), std::string::npos);
  EXPECT_EQ(qvtest::ReadFileBytes("default/lumd/Default.lumd_896"), "l");
  SetFileAttributesA("default\\database\\Anime.dat", FILE_ATTRIBUTE_NORMAL);
}

}  // namespace
