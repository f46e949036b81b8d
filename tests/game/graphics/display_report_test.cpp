// The portable parts of the display report.
#include "game/graphics/display_report.h"

#include <gtest/gtest.h>

namespace {

TEST(DisplayReport, FormatMarks) {
  EXPECT_STREQ(FormatMark(0), "○ ");
  EXPECT_STREQ(FormatMark(static_cast<int32_t>(0x8876086Au)), "× ");   // D3DERR_NOTAVAILABLE
  EXPECT_STREQ(FormatMark(static_cast<int32_t>(0x8876086Cu)), "？ ");  // D3DERR_INVALIDCALL
  // E_FAIL has no mark of its own and gets the dash.
  EXPECT_STREQ(FormatMark(static_cast<int32_t>(0x80004005u)), "－ ");
  // A success code that is not D3D_OK (no automatic mipmaps) is no support.
  EXPECT_STREQ(FormatMark(0x0876086F), "－ ");
}

TEST(DisplayReport, FormatTable) {
  const char* const kLabels[] = {"AU", "DE", "DM", "DO", "DY", "NP", "PO", "RT", "RE", "SO", "WR"};
  // D3DUSAGE_ bits as plain numbers, since no d3d9.h is included here. Each shares its label's
  // index: RE, at 8, goes with 1, D3DUSAGE_RENDERTARGET.
  const uint32_t kUsages[] = {0x400, 2, 0x4000, 0x20, 0x200, 0x100, 0x40, 0x80, 1, 0x10, 8};
  // Both arrays hold 11 entries; a larger count would read past their ends.
  for (int i = 0; i < kFormatUsageCount; ++i) {
    EXPECT_STREQ(g_FormatUsages[i].pLabel, kLabels[i]);
    EXPECT_EQ(g_FormatUsages[i].dwUsage, kUsages[i]) << kLabels[i];
  }
  // The first result fills the SU mark, the second the TE mark.
  EXPECT_EQ(FormatTableRow(g_FormatUsages[0], 0, static_cast<int32_t>(0x8876086Au)), "AU-SU○ AU-TE× ");
  EXPECT_EQ(FormatTableRow(g_FormatUsages[10], static_cast<int32_t>(0x8876086Cu), 1), "WR-SU？ WR-TE－ ");
}

TEST(DisplayReport, DdiVersionOfText) {
  struct Case {
    const char* pText;
    int nVersion;
  };
  // Leading digits count and the rest is dropped, so "10.1" gives 10. A leading space, a value of
  // zero or an overflowing number gives kDdiUnknown.
  const Case kCases[] = {
      {"9", 9},
      {"9 (or higher)", 9},
      {"10.1", 10},
      {"11", 11},
      {"", kDdiUnknown},
      {"abc", kDdiUnknown},
      {" 9", kDdiUnknown},
      {"0", kDdiUnknown},
      {"000", kDdiUnknown},
      {"99999999999999999999", kDdiUnknown},
  };
  for (const Case& c : kCases) EXPECT_EQ(DdiVersionOfText(c.pText), c.nVersion) << '"' << c.pText << '"';
}

}  // namespace
