// The replay save dialog's default names, made at the test clock's time.
#include <gtest/gtest.h>

#include <string>

#include "base/path_util.h"
#include "game/records/replay_file.h"
#include "tests/game/records/records_fixture.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/temp_dir.h"

namespace {

using qvtest::WriteFileBytes;
using ReplayNameTest = qvtest::RecordsTest;

TEST_F(ReplayNameTest, DefaultNames) {
  cSysTime time = qvtest::FixedLocalTime();  // 2026-12-14 09:05
  qvtest::SetLocalTime(time);
  std::string strName;
  EXPECT_EQ(MakeReplayName(strName, ""), 0);
  EXPECT_EQ(strName, "");

  std::string strWant = "user_data\\welm\\w1__2026__12_14__09_05.welm_896";
  ASSERT_TRUE(PathToAbsolute(strWant));
  ASSERT_EQ(MakeReplayName(strName, "data\\lumd\\w1."), 1);
  EXPECT_EQ(strName, strWant);
  WriteFileBytes("user_data/welm/w1__2026__12_14__09_05.welm_896", "x");
  ASSERT_EQ(MakeReplayName(strName, "data\\lumd\\w1."), 1);
  std::string strSecond = "user_data\\welm\\w1__2026__12_14__09_05 (2).welm_896";
  ASSERT_TRUE(PathToAbsolute(strSecond));
  EXPECT_EQ(strName, strSecond);

  // The challenge and free types add the name parts.
  g_SaveData.m_nGameType = 1;
  g_SaveData.m_nWorldPart = 3;
  g_SaveData.m_nStagePart = 2;
  ASSERT_EQ(MakeReplayName(strName, "data\\lumd\\w1."), 1);
  EXPECT_NE(strName.find("\\welm\\w1_c003_2__2026__12_14__09_05.welm_896"), std::string::npos) << strName;
  g_SaveData.m_nGameType = 0;

  // 0x5C as the second byte of a character is no separator.
  ASSERT_EQ(MakeReplayName(strName, "data\\lumd\\表."), 1);
  EXPECT_NE(strName.find("\\welm\\表__2026__12_14__09_05.welm_896"), std::string::npos) << strName;
  qvtest::SetLocalTime(qvtest::FixedLocalTime());
}

}  // namespace
