// A fixture for the palette entry tests: a common palette and a stage
// palette that the entries see, restored to their former state afterwards,
// and a fresh project folder.
#pragma once

#include <gtest/gtest.h>

#include "base/report.h"
#include "data_model/database.h"
#include "data_model/ed_palette.h"
#include "data_model/prj_option.h"
#include "tests/support/temp_dir.h"

namespace qvtest {

class PaletteTest : public ::testing::Test {
 protected:
  PaletteTest() : common_(g_CommonPlt), option_(g_PrjOption), database_(g_Database) {}
  void SetUp() override {
    cSerial::SetSerialVersion(896, 0);
    ReportCreate("report.txt");
    SetStagePlt(&stage_);
  }
  void TearDown() override {
    SetStagePlt(nullptr);
    g_CommonPlt = common_;
    g_PrjOption = option_;
    g_Database = database_;
  }

  // Fills an array with n entries whose graphic numbers are 1 to n - 1
  // after the empty entry 0.
  template <class T>
  static void Fill(std::vector<T>& v, int n) {
    v.assign(static_cast<size_t>(n), T());
    for (int i = 1; i < n; ++i) v[static_cast<size_t>(i)].m_wGraphicNo = static_cast<uint16_t>(i);
  }

  TempDir dir_;
  cPltArrays stage_;

 private:
  cEdPalette common_;
  cPrjOption option_;
  cDatabase database_;
};

}  // namespace qvtest
