// What the tests of the stage file guards share: a project folder with its
// stage and work folders, and a stand-in stage.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "base/platform.h"
#include "base/report.h"
#include "data_model/serial.h"
#include "data_model/stage_file.h"
#include "tests/data_model/sample_records.h"
#include "tests/support/platform_host.h"
#include "tests/support/temp_dir.h"

namespace qvtest {

// A fresh project folder with "data\\lumd" and "data\\work".
class StageFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cSerial::SetSerialVersion(896, 0);
    ReportCreate("report.txt");
    PlatformCreateFolder("data");
    PlatformCreateFolder("data\\lumd");
    PlatformCreateFolder("data\\work");
    TakeShownBoxes();
  }
  TempDir dir_;
};

// One number, then the end marker; it can be told to fail its write or to
// leave the marker out.
struct cMarked : public cSerial {
  SERIAL_RECORD(cMarked)
  int32_t m_nValue = 0;
  bool m_bFailWrite = false;
  bool m_bNoMarker = false;
  cMarked() { Regist(cSerial::kVersion); }
  void Regist(uint32_t) override {
    ResetRegist();
    RegistInt(&m_nValue);
  }
  void Write(cSerialFile* fp) override {
    cSerial::Write(fp);
    if (m_bFailWrite) fp->SetBad("told to fail");
    if (!m_bNoMarker) fp->WriteU32(kStageEndMarker);
  }
};

// The bytes cMarked writes, in a file of the given version.
inline std::string MarkedFile(uint32_t dwVersion, int32_t nValue) {
  return U32(dwVersion) + U32(1) + U32(static_cast<uint32_t>(nValue)) + U32(0) + U32(kStageEndMarker);
}

}  // namespace qvtest
