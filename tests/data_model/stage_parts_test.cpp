// The stage's automatic-vanish and background-layer records in files of
// every layout they had.
#include "data_model/stage_parts.h"

#include <gtest/gtest.h>

#include <cstring>

#include "data_model/stage_labels.h"
#include "tests/data_model/record_bytes.h"

namespace {

using qvtest::F64;
using qvtest::Str;
using qvtest::U32;

std::string WriteToMemory(cSerial& r) {
  std::unique_ptr<cSerialFile> fp(cSerialFile::ToMemory());
  r.Write(fp.get());
  return fp->Bytes();
}

// Reads bytes as a record of a file of version dwVersion; false when the
// file went bad or bytes were left.
bool ReadAs(cSerial& r, uint32_t dwVersion, const std::string& bytes) {
  cSerial::m_dwReadVersion = dwVersion;
  std::unique_ptr<cSerialFile> fp(cSerialFile::FromMemory(bytes.data(), bytes.size()));
  r.Read(fp.get());
  bool bOk = !fp->IsBad() && fp->BytesLeft() == 0;
  cSerial::m_dwReadVersion = cSerial::kVersion;
  return bOk;
}

class StagePartsTest : public ::testing::Test {
 protected:
  void SetUp() override { cSerial::SetSerialVersion(896, 0); }
};

TEST_F(StagePartsTest, VanishRecord) {
  cEdStageSub sub;
  sub.m_bLeft = 1;
  sub.m_bBottom = 1;
  sub.m_nTop = 7;
  EXPECT_EQ(WriteToMemory(sub),
            U32(8) + U32(1) + U32(0) + U32(0) + U32(1) + U32(0) + U32(0) + U32(7) + U32(0) + U32(0));

  // Before 125 only the left edge had a switch.
  cEdStageSub old;
  ASSERT_TRUE(ReadAs(old, 124, U32(5) + U32(1) + U32(2) + U32(3) + U32(4) + U32(5) + U32(0)));
  EXPECT_EQ(old.m_bLeft, 1);
  EXPECT_EQ(old.m_bRight, 0);
  EXPECT_EQ(old.m_nLeft, 2);
  EXPECT_EQ(old.m_nBottom, 5);
}

TEST_F(StagePartsTest, BackgroundLayerBytes) {
  cEdStageBack back;
  back.m_strPicture = "bmp\\back\\sky.bmp";
  back.m_dAutoSpeedX = -2.5;
  EXPECT_EQ(WriteToMemory(back), U32(12) + U32(1) + U32(0) + U32(16) + U32(0) + F64(0.1) + F64(0.1) + U32(0) +
                                     U32(0) + F64(-2.5) + F64(0) + F64(0) + F64(0) + U32(1) +
                                     Str("bmp\\back\\sky.bmp"));
}

TEST_F(StagePartsTest, BackgroundLayerOlderLayouts) {
  struct Case {
    uint32_t dwVersion;
    std::string bytes;
    double dScrollX;
    int32_t bShowAtStart;
  } cases[] = {
      // Before 61: two dropped 4-byte values where the scroll rates are now.
      {60, U32(5) + U32(1) + U32(20) + U32(1) + U32(77) + U32(88) + U32(1) + Str("a.bmp"), 0.1, 1},
      // 61: the rates and auto-scroll switches, two dropped values at the end.
      {61,
       U32(9) + U32(1) + U32(20) + U32(1) + F64(0.5) + F64(0.25) + U32(1) + U32(0) + U32(5) + U32(6) +
           U32(1) + Str("a.bmp"),
       0.5, 1},
      // 62 to 875: the start switch and the two further values.
      {875,
       U32(10) + U32(0) + U32(1) + U32(20) + U32(1) + F64(0.5) + F64(0.25) + U32(1) + U32(0) + F64(3) +
           F64(4) + U32(1) + Str("a.bmp"),
       0.5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dwVersion);
    cEdStageBack back;
    ASSERT_TRUE(ReadAs(back, c.dwVersion, c.bytes));
    EXPECT_EQ(back.m_bShowAtStart, c.bShowAtStart);
    EXPECT_EQ(back.m_bUseColor, 1);
    EXPECT_EQ(back.m_nColor, 20);
    EXPECT_EQ(back.m_bFront, 1);
    EXPECT_EQ(back.m_dScrollX, c.dScrollX);
    EXPECT_EQ(back.m_dAutoSpeedX, 0.0);
    EXPECT_EQ(back.m_strPicture, "a.bmp");
  }
}

TEST_F(StagePartsTest, HitLevelLabels) {
  EXPECT_EQ(g_strHitLevel.Count(), 19);
  EXPECT_STREQ(g_strHitLevel[0], "レベル1 (速度制限=60)");
  EXPECT_STREQ(g_strHitLevel[9], "レベル10 (速度制限=600)");
  EXPECT_STREQ(g_strHitLevel[18], "レベル9 (速度制限=600)");
  EXPECT_EQ(g_strShotPrecision.Count(), 6);
  EXPECT_EQ(g_strHitColor.Count(), 8);
}

}  // namespace
