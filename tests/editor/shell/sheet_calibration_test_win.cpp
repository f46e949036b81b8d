// The property sheets' calibration at the editor's start-up: measured on a
// first start and stored, reused while the stored file holds for this
// system, measured again when it does not; and the sheets created
// afterwards scaled by the rates in force.
#include <gtest/gtest.h>
#include <windows.h>

#include <cmath>
#include <limits>
#include <string>

#include "base/report.h"
#include "data_model/data_path.h"
#include "data_model/sheet_size.h"
#include "editor/shell/sheet_calibration_win.h"
#include "editor/shell/stage_edit_wnd_win.h"
#include "framework/windows/wnd_list_win.h"
#include "resources/editor_ids.h"
#include "tests/editor/shell/editor_session_win.h"
#include "tests/support/platform_host.h"

namespace {

using namespace qvtest;

const char* SheetPath() {
  return g_DataPath[kPathSheetSize];
}

std::string RateLine(double dX, double dY) {
  std::string str;
  return StrFormat(str, "Sheet Rate = (%lf,%lf)", dX, dY);
}

// A stored calibration of this system with the rates, written as version
// dwVersion.
void WriteSheetSize(uint32_t dwVersion, double dRateX, double dRateY) {
  cSheetSize size = CurrentSheetSystem();
  size.m_dRateX = dRateX;
  size.m_dRateY = dRateY;
  CreateDirectoryA("e_data", nullptr);
  ASSERT_TRUE(size.Save(SheetPath()));
  std::string bytes = ReadFileBytes(SheetPath());
  bytes.replace(0, 4, std::string(reinterpret_cast<const char*>(&dwVersion), 4));
  WriteFileBytes(SheetPath(), bytes);
}

TEST(SheetCalibration, AFirstStartMeasuresAndStores) {
  EditorSession editor;
  ASSERT_TRUE(editor.Start());
  TakeShownBoxes();
  // Measured: the sheet was made, and is closed already.
  ASSERT_NE(g_pStageEditWnd->m_pSheetSizeSheet, nullptr);
  const HWND hSheet = g_pStageEditWnd->m_pSheetSizeSheet->m_hSheetWnd;
  ASSERT_NE(hSheet, nullptr);
  RECT rc = {};
  GetClientRect(hSheet, &rc);
  EXPECT_EQ(g_dSheetRateX, 393.0 / rc.right);
  EXPECT_EQ(g_dSheetRateY, 235.0 / rc.bottom);
  EXPECT_NE(editor.Report().find(RateLine(g_dSheetRateX, g_dSheetRateY)), std::string::npos);
  EXPECT_EQ(editor.Report().find("Sheet Rate : OK"), std::string::npos);
  // The main loop's routing deletes it.
  editor.Pump();
  EXPECT_EQ(g_pStageEditWnd->m_pSheetSizeSheet, nullptr);
  EXPECT_FALSE(IsWindow(hSheet));

  cSheetSize stored;
  ASSERT_TRUE(stored.Load(SheetPath()));
  const cSheetSize now = CurrentSheetSystem();
  EXPECT_EQ(stored.m_dwOsMajor, now.m_dwOsMajor);
  EXPECT_EQ(stored.m_dwOsMinor, now.m_dwOsMinor);
  EXPECT_EQ(stored.m_strFont, now.m_strFont);
  EXPECT_FALSE(now.m_strFont.empty());
  EXPECT_EQ(stored.m_nFontWidth, now.m_nFontWidth);
  EXPECT_EQ(stored.m_nFontHeight, now.m_nFontHeight);
  EXPECT_EQ(stored.m_dRateX, g_dSheetRateX);
  EXPECT_EQ(stored.m_dRateY, g_dSheetRateY);
}

TEST(SheetCalibration, AStoredFileIsReusedOnlyWhileItHolds) {
  const double dNaN = std::numeric_limits<double>::quiet_NaN();
  const struct {
    uint32_t dwVersion;
    double dRateX, dRateY;
    bool bReused;
  } cases[] = {
      {896, 5.0, 0.25, true},  {874, 1.5, 1.5, true},  {873, 1.5, 1.5, false},
      {896, dNaN, 1.0, false}, {896, 0.0, 1.0, false}, {896, 1.0, -1.0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.dwVersion) + " " + std::to_string(c.dRateX) + " " +
                 std::to_string(c.dRateY));
    EditorSession editor;
    WriteSheetSize(c.dwVersion, c.dRateX, c.dRateY);
    ASSERT_TRUE(editor.Start());
    TakeShownBoxes();
    const std::string strReport = editor.Report();
    EXPECT_EQ(strReport.find("Sheet Rate : OK") != std::string::npos, c.bReused);
    EXPECT_EQ(g_pStageEditWnd->m_pSheetSizeSheet == nullptr, c.bReused);
    if (c.bReused) {
      EXPECT_EQ(g_dSheetRateX, c.dRateX);
      EXPECT_EQ(g_dSheetRateY, c.dRateY);
    } else {
      // Measured again and stored anew.
      EXPECT_TRUE(std::isfinite(g_dSheetRateX) && g_dSheetRateX > 0);
      EXPECT_TRUE(std::isfinite(g_dSheetRateY) && g_dSheetRateY > 0);
      cSheetSize stored;
      ASSERT_TRUE(stored.Load(SheetPath()));
      EXPECT_EQ(stored.m_dRateX, g_dSheetRateX);
    }
    EXPECT_NE(strReport.find(RateLine(g_dSheetRateX, g_dSheetRateY)), std::string::npos) << strReport;
  }
}

// Three pages of the calibration's template in one sheet.
class ThreePageSheet : public cPropSheet {
 public:
  explicit ThreePageSheet(cWnd* pParent) : cPropSheet(1, pParent, &g_WndList) {
    for (cSheetSizePage*& p : m_pPages) {
      p = new cSheetSizePage(pParent, &g_WndList);
      AddPage(p);
    }
  }
  ~ThreePageSheet() override { DeletePages(m_pPages[0], m_pPages[1], m_pPages[2]); }
  cSheetSizePage* m_pPages[3];
};

uint16_t WordAt(const std::vector<uint8_t>& v, size_t n) {
  return static_cast<uint16_t>(v[n] | (v[n + 1] << 8));
}

TEST(SheetCalibration, LaterSheetsTakeTheRatesInForce) {
  EditorSession editor;
  ASSERT_TRUE(editor.Start());
  TakeShownBoxes();
  editor.Pump();
  // Pages of 101 x 101 dialog units, at half and double width and height.
  for (double dRate : {0.5, 2.0}) {
    SCOPED_TRACE(dRate);
    g_dSheetRateX = g_dSheetRateY = dRate;
    ThreePageSheet sheet(g_pStageEditWnd);
    ASSERT_EQ(sheet.Create(), 1);
    ASSERT_EQ(sheet.m_vTemplate.size(), 3u);
    for (const std::vector<uint8_t>& page : sheet.m_vTemplate) {
      // An extended template: its width and height at bytes 22 and 24.
      EXPECT_EQ(WordAt(page, 22), static_cast<uint16_t>(101 * dRate));
      EXPECT_EQ(WordAt(page, 24), static_cast<uint16_t>(101 * dRate));
    }
    EXPECT_EQ(TakeCloseRequests(), 0);
  }
}

}  // namespace
