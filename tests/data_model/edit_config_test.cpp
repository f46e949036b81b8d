// The editor configuration files: older versions from hand-made bytes, the
// window placements and their clamp, and damaged or newer files.
#include "data_model/edit_config.h"

#include <gtest/gtest.h>

#include <limits>

#include "base/platform_ui.h"
#include "base/report.h"
#include "data_model/sheet_size.h"
#include "tests/data_model/record_bytes.h"
#include "tests/support/temp_dir.h"

namespace {

using qvtest::D;
using qvtest::F64;
using qvtest::ReadFileBytes;
using qvtest::Str;
using qvtest::WriteFileBytes;

// A window placement as stored from version 122 on.
std::string Pos(int32_t bValid, int32_t x, int32_t y, int32_t w, int32_t h, int32_t bShow) {
  // Six numbers led by their count, then a string count of zero: the same shape as the
  // configuration file itself.
  return D(6) + D(bValid) + D(x) + D(y) + D(w) + D(h) + D(bShow) + D(0);
}

// Eleven placements; window i at (10 i, 20 i), shown as given.
std::string Placements(const int32_t (&bShow)[11]) {
  std::string s;
  // The positions differ by index so that a test can tell the windows apart: window 8 lies at (80,
  // 160).
  for (int i = 0; i < 11; ++i) s += Pos(1, 10 * i, 20 * i, 300, 200, bShow[i]);
  return s;
}

const int32_t kAllShown[11] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

// The number fields from the event palette flags to the end.
std::string Tail(bool bLineColours) {
  // With line colours this makes nine numbers. The tests find the 7 in m_nConvTransColor, the 13
  // in m_nConvLineOut and the final 1 in m_bConvOverwrite.
  std::string s = D(1) + D(0) + D(0) + D(0) + D(7);
  if (bLineColours) s += D(1) + D(12) + D(13);
  return s + D(1);
}

// Fixes the version at 896, which Save writes as the first number of the file and which Load takes
// as the newest it accepts. The report starts afresh for each test.
class EditConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cSerial::SetSerialVersion(896, 0);
    ReportCreate("report.txt");
  }
  qvtest::TempDir dir_;
};

// Compares the saved file byte for byte, so a change in the order, number or width of the fields
// fails here even if Load would still read the file back.
TEST_F(EditConfigTest, CurrentLayoutIsWrittenAndReadBack) {
  cEditConfig c;
  c.m_strLastStage = "data\\lumd\\a.lumd_896";
  c.m_nPltSource = 2;
  c.m_nCharaPage = 3;
  c.m_nExpandHeight = 1;
  c.m_nConvLineOut = 12;
  c.m_vWndPos[kWndWorldEvent].m_nX = 40;
  ASSERT_EQ(c.Save("e.dat"), 1);
  int32_t bShow[11] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  std::string strPos;
  for (int i = 0; i < 11; ++i) strPos += Pos(0, i == kWndWorldEvent ? 40 : 0, 0, 0, 0, bShow[i]);
  // After the version come a count of 15 and fifteen numbers, a count of 4 and four strings, then
  // the eleven placements without a count of their own.
  const std::string kBytes = D(896) + D(15) + D(2) + D(0) + D(3) + D(0) + D(0) + D(1) + D(0) + D(1) + D(1) +
                             D(1) + D(0) + D(0) + D(1) + D(12) + D(0) + D(4) + Str("data\\lumd\\a.lumd_896") +
                             Str("data\\lumd\\Default.lumd_***") + Str("") + Str("bmp\\convert") + strPos;
  EXPECT_EQ(ReadFileBytes("e.dat"), kBytes);
  cEditConfig d;
  ASSERT_EQ(d.Load("e.dat"), 1);
  EXPECT_EQ(d.m_strLastStage, c.m_strLastStage);
  EXPECT_EQ(d.m_nCharaPage, 3);
  EXPECT_EQ(d.m_nExpandHeight, 1);
  EXPECT_EQ(d.m_vWndPos[kWndWorldEvent].m_nX, 40);
}

// These files hold 12 numbers, three pages and the nine of the tail. There is no palette source,
// new stage name or placement in them, so those fields must come out with their defaults.
TEST_F(EditConfigTest, VersionsBefore130HoldNoPlacements) {
  // Before 129 a string that is no longer kept comes first.
  struct {
    uint32_t dwVersion;
    std::string strDropped;
  } const kCases[] = {{100, Str("dropped")}, {129, ""}};
  for (const auto& k : kCases) {
    // The string count must include the dropped one: 3 for version 100, 2 for version 129.
    const uint32_t nStrings = k.strDropped.empty() ? 2 : 3;
    WriteFileBytes("e.dat", D(k.dwVersion) + D(12) + D(4) + D(5) + D(6) + Tail(true) + D(nStrings) +
                                k.strDropped + Str("last") + Str("conv"));
    cEditConfig c;
    ASSERT_EQ(c.Load("e.dat"), 1) << k.dwVersion;
    EXPECT_EQ(c.m_strLastStage, "last");
    EXPECT_EQ(c.m_nBlockPage, 4);
    EXPECT_EQ(c.m_nItemPage, 6);
    EXPECT_EQ(c.m_nConvTransColor, 7);
    EXPECT_EQ(c.m_nConvLineOut, 13);
    EXPECT_EQ(c.m_strConvFolder, "conv");
    EXPECT_EQ(c.m_strNewStage, "data\\lumd\\Default.lumd_***");
    EXPECT_EQ(c.m_nPltSource, 1);
    for (const cWindowPos& pos : c.m_vWndPos) EXPECT_EQ(pos.m_bValid, 0);
  }
}

// Version 130 has one number more than 129, the palette source in front, so the count is 4 + 9 =
// 13. Of its five strings the fourth is read and dropped; if it were kept, m_strConvFolder would
// receive it.
TEST_F(EditConfigTest, Version130DropsItsExtraStringAndReadsPlacements) {
  WriteFileBytes("e.dat", D(130) + D(13) + D(3) + D(1) + D(2) + D(3) + Tail(true) + D(5) + Str("last") +
                              Str("tmpl") + Str("plt") + Str("thrown away") + Str("conv") +
                              Placements(kAllShown));
  cEditConfig c;
  c.m_nExpandWidth = 1;  // not in the file: put back to 0
  ASSERT_EQ(c.Load("e.dat"), 1);
  EXPECT_EQ(c.m_strNewStage, "tmpl");
  EXPECT_EQ(c.m_nPltSource, 3);
  EXPECT_EQ(c.m_strPltFile, "plt");
  EXPECT_EQ(c.m_strConvFolder, "conv");
  EXPECT_EQ(c.m_nExpandWidth, 0);
  EXPECT_EQ(c.m_vWndPos[kWndWorldMap].m_bValid, 1);
  // kWndWorldMap is window 8 of the file, so its y is 20 * 8 = 160.
  EXPECT_EQ(c.m_vWndPos[kWndWorldMap].m_nY, 160);
}

// The two extra numbers stand directly before the palette source. Version 783 is the last to have
// them and 800 is read without them. If they were not skipped, m_nPltSource would be 77 instead of
// 2.
TEST_F(EditConfigTest, TwoValuesBetween288And783AreThrownAway) {
  const std::string kStrings = D(4) + Str("last") + Str("tmpl") + Str("") + Str("conv");
  const std::string kBody = D(2) + D(1) + D(2) + D(3) + D(1) + D(1) + Tail(true);
  struct {
    uint32_t dwVersion;
    std::string strExtra;
  } const kCases[] = {{500, D(77) + D(88)}, {783, D(77) + D(88)}, {800, ""}};
  for (const auto& k : kCases) {
    std::string strNumbers = k.strExtra + kBody;
    // The count follows from the byte length at four bytes a number: 2 + 6 + 9 = 17 with the extra
    // values, 15 without.
    WriteFileBytes("e.dat", D(k.dwVersion) + D(static_cast<uint32_t>(strNumbers.size() / 4)) + strNumbers +
                                kStrings + Placements(kAllShown));
    cEditConfig c;
    ASSERT_EQ(c.Load("e.dat"), 1) << k.dwVersion;
    EXPECT_EQ(c.m_nPltSource, 2) << k.dwVersion;
    EXPECT_EQ(c.m_nItemPage, 3) << k.dwVersion;
    EXPECT_EQ(c.m_nExpandWidth, 1) << k.dwVersion;
    EXPECT_EQ(c.m_nExpandHeight, 1) << k.dwVersion;
    EXPECT_EQ(c.m_bConvOverwrite, 1) << k.dwVersion;
  }
}

// The two block palettes decide for their groups: windows 3 and 5 take the flag of window 1,
// windows 4 and 6 that of window 2. The stored flags of these four are the opposite, so a flag
// that was not overwritten is noticed.
TEST_F(EditConfigTest, PaletteWindowsShareTheirShownFlags) {
  // Common block palette hidden, stage block palette shown; the others
  // stored the other way round.
  const int32_t kShow[11] = {1, 0, 1, 1, 0, 1, 0, 1, 1, 1, 1};
  // The 1 and the 14 zero numbers make up the fifteen that the count announces.
  WriteFileBytes("e.dat", D(896) + D(15) + D(1) + std::string(4 * 14, '\0') + D(4) + Str("") + Str("") +
                              Str("") + Str("") + Placements(kShow));
  cEditConfig c;
  ASSERT_EQ(c.Load("e.dat"), 1);
  const int32_t kExpected[11] = {1, 0, 1, 0, 1, 0, 1, 1, 1, 1, 1};
  for (int i = 0; i < 11; ++i) EXPECT_EQ(c.m_vWndPos[i].m_bShow, kExpected[i]) << i;
  // Writing shares them as well.
  c.m_vWndPos[kWndStageBlock].m_bShow = 0;
  ASSERT_EQ(c.Save("f.dat"), 1);
  // Save changes the object itself and not only the file: the stage item window is now hidden in c
  // as well.
  EXPECT_EQ(c.m_vWndPos[kWndStageItem].m_bShow, 0);
}

// Each axis is clamped on its own to 0 and the screen size, and width and height are left alone. A
// position equal to the screen size is still accepted, as the last row shows.
TEST_F(EditConfigTest, WindowsOffTheScreenArePulledBack) {
  int nWidth = 0, nHeight = 0;
  // Asked at run time, so the expected values hold for whatever screen the platform reports.
  PlatformFullScreenSize(nWidth, nHeight);
  struct {
    int32_t x, y, xOut, yOut;
  } const kCases[] = {{-50, 10, 0, 10},
                      {10, -1, 10, 0},
                      {nWidth + 500, nHeight + 1, nWidth, nHeight},
                      {nWidth, 0, nWidth, 0}};
  for (const auto& k : kCases) {
    std::string strPos;
    for (int i = 0; i < 11; ++i) strPos += Pos(1, k.x, k.y, 300, 200, 1);
    WriteFileBytes("e.dat", D(896) + D(15) + std::string(4 * 15, '\0') + D(0) + strPos);
    cEditConfig c;
    ASSERT_EQ(c.Load("e.dat"), 1);
    for (const cWindowPos& pos : c.m_vWndPos) {
      EXPECT_EQ(pos.m_nX, k.xOut) << k.x;
      EXPECT_EQ(pos.m_nY, k.yOut) << k.y;
      EXPECT_EQ(pos.m_nWidth, 300);
    }
  }
}

// Load has to finish reading before it changes the object. In the first case only the last three
// bytes are missing, so the fault appears after the numbers and strings have been read, yet none
// of them may reach c.
TEST_F(EditConfigTest, DamagedOrNewerFilesChangeNothing) {
  cEditConfig good;
  good.m_strLastStage = "x";
  ASSERT_EQ(good.Save("good.dat"), 1);
  std::string bytes = ReadFileBytes("good.dat");
  std::string newer = bytes;
  // The version is stored low byte first: 897 = 0x381 gives the bytes 0x81 and 3. That is one
  // above the version fixed in SetUp.
  newer[0] = static_cast<char>(0x81);  // 897
  newer[1] = 3;
  // Sixty bytes are the version, the count and 13 of the 15 numbers, so the second file ends
  // inside the number block.
  const std::string kCases[] = {bytes.substr(0, bytes.size() - 3), bytes.substr(0, 60), newer};
  for (const std::string& k : kCases) {
    WriteFileBytes("e.dat", k);
    cEditConfig c;
    // Values that differ from the defaults, since a Load that reset the object before failing
    // would be a change too.
    c.m_nBlockPage = 9;
    c.m_vWndPos[kWndStageEdit].m_nX = 33;
    EXPECT_EQ(c.Load("e.dat"), 0);
    EXPECT_EQ(c.m_nBlockPage, 9);
    EXPECT_EQ(c.m_vWndPos[kWndStageEdit].m_nX, 33);
    EXPECT_TRUE(c.m_strLastStage.empty());
  }
}

// A default placement is shown but not valid, the same state that an unchanged object writes to
// the file.
TEST_F(EditConfigTest, InitRestoresTheDefaults) {
  cEditConfig c;
  c.m_nConvLineIn = 99;
  c.m_strConvFolder.clear();
  c.m_vWndPos[kWndWorldChip].m_bShow = 0;
  c.m_vWndPos[kWndWorldChip].m_bValid = 1;
  c.Init();
  EXPECT_EQ(c.m_nConvLineIn, 1);
  EXPECT_EQ(c.m_strConvFolder, "bmp\\convert");
  EXPECT_EQ(c.m_vWndPos[kWndWorldChip].m_bShow, 1);
  EXPECT_EQ(c.m_vWndPos[kWndWorldChip].m_bValid, 0);
}

// The first 6 is the number count and the second the major system version. The count is of fields,
// not of bytes: both rates count as one although they are doubles.
std::string SheetBytes(uint32_t dwVersion, const std::string& strFont, double dRateX = 1.25,
                       double dRateY = 1.5) {
  return D(dwVersion) + D(6) + D(6) + D(1) + D(8) + D(16) + F64(dRateX) + F64(dRateY) + D(1) + Str(strFont);
}

TEST_F(EditConfigTest, SheetSizeBytes) {
  cSheetSize s;
  s.m_dwOsMajor = 6;
  s.m_dwOsMinor = 1;
  s.m_strFont = "ＭＳ ゴシック";
  s.m_nFontWidth = 8;
  s.m_nFontHeight = 16;
  s.m_dRateX = 1.25;
  s.m_dRateY = 1.5;
  ASSERT_EQ(s.Save("s.dat"), 1);
  EXPECT_EQ(ReadFileBytes("s.dat"), SheetBytes(896, "ＭＳ ゴシック"));
}

// The stored rates are taken only from version 874 on, for the same font as now, and if both are
// finite and above 0. The row with 5.0 and 0.25 shows that unusual but positive rates pass.
TEST_F(EditConfigTest, StoredSheetRatesHoldOnlyFromVersion874OnTheSameSystem) {
  cSheetSize now;
  now.m_dwOsMajor = 6;
  now.m_dwOsMinor = 1;
  now.m_strFont = "Font";
  now.m_nFontWidth = 8;
  now.m_nFontHeight = 16;
  // NaN fails every ordered comparison, so a test for "not above 0" written as <= 0 would let it
  // through; it needs its own case.
  const double dNaN = std::numeric_limits<double>::quiet_NaN();
  const double dInf = std::numeric_limits<double>::infinity();
  struct {
    uint32_t dwVersion;
    const char* font;
    double dRateX, dRateY;
    int nResult;
  } const kCases[] = {
      {873, "Font", 1.25, 1.5, 0},  {874, "Font", 1.25, 1.5, 1}, {896, "Font", 1.25, 1.5, 1},
      {896, "Other", 1.25, 1.5, 0}, {896, "Font", 5.0, 0.25, 1}, {896, "Font", dNaN, 1.5, 0},
      {896, "Font", 1.25, dInf, 0}, {896, "Font", 0.0, 1.5, 0},  {896, "Font", 1.25, -1.0, 0}};
  for (const auto& k : kCases) {
    WriteFileBytes("s.dat", SheetBytes(k.dwVersion, k.font, k.dRateX, k.dRateY));
    cSheetSize size;
    EXPECT_EQ(LoadSheetSize(size, "s.dat", now), k.nResult) << k.dwVersion << k.font << k.dRateX << k.dRateY;
    // After a refusal the rate must be 0.0 and not the value read from the file.
    EXPECT_EQ(size.m_dRateX, k.nResult ? k.dRateX : 0.0);
  }
  cSheetSize size;
  EXPECT_EQ(LoadSheetSize(size, "missing.dat", now), 0);
  // The report is created once in SetUp and not per row, so the line left by an accepted row is
  // still there after the refusals.
  EXPECT_NE(ReadFileBytes("report.txt").find("Sheet Rate : OK"), std::string::npos);
}

}  // namespace
