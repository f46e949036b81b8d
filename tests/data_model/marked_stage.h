// What the tests of the stage file guards share: a project folder with its
// stage and work folders, and a stage that can be told to fail.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "base/platform.h"
#include "base/report.h"
#include "data_model/ed_stage.h"
#include "data_model/serial.h"
#include "data_model/stage_copy.h"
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

// A real stage told apart by one number (its name holds it); it can be
// told to fail its write, to leave its end marker out, or to leave the
// marker in place after a body cut short, which the stage reader refuses.
struct cMarked : public cEdStage {
  SERIAL_RECORD(cMarked)
  int32_t m_nValue = 0;
  bool m_bFailWrite = false;
  bool m_bNoMarker = false;
  bool m_bCutBody = false;
  void Write(cSerialFile* fp) override {
    m_strName = "stage " + std::to_string(m_nValue);
    std::unique_ptr<cSerialFile> spMem(cSerialFile::ToMemory());
    cEdStage::Write(spMem.get());
    std::string bytes = spMem->Bytes();
    if (m_bNoMarker) bytes.resize(bytes.size() - 4);
    if (m_bCutBody) bytes = CutBody(bytes);
    fp->WriteBytes(bytes.data(), bytes.size());
    if (m_bFailWrite) fp->SetBad("told to fail");
  }
  // Stage bytes with their last records cut short and the marker put back.
  static std::string CutBody(const std::string& bytes) {
    return bytes.substr(0, bytes.size() - 12) + bytes.substr(bytes.size() - 4);
  }
};

// The bytes cMarked writes, in a file of the given version.
inline std::string MarkedFile(uint32_t dwVersion, int32_t nValue) {
  cMarked stage;
  stage.m_nValue = nValue;
  std::unique_ptr<cSerialFile> spMem(cSerialFile::ToMemory());
  stage.Write(spMem.get());
  return U32(dwVersion) + spMem->Bytes();
}

// Writes a file through the project's own paths.
inline void PutProjectFile(const char* pPath, const std::string& bytes) {
  PlatformRemoveFile(pPath);  // a second name of the file keeps its bytes
  FILE* f = PlatformOpenFile(pPath, "wb");
  ASSERT_NE(f, nullptr) << pPath;
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

// What a save cut off after it made its copy leaves: the stage's copy in
// "data\\work\\" with its record, holding bytes (the stage file as it was
// then). The stage file is put back as it was, or removed when there was
// none. With bStep the copy is left before it was moved into place.
inline cStageCopy LeaveCopy(const char* pStage, const std::string& bytes, bool bStep = false) {
  const bool bHad = PlatformExists(pStage);
  std::string strOld;
  if (bHad) {
    std::unique_ptr<FILE, int (*)(FILE*)> f(PlatformOpenFile(pStage, "rb"), std::fclose);
    char buf[4096];
    size_t n;
    while (f && (n = std::fread(buf, 1, sizeof buf, f.get())) != 0) strOld.append(buf, n);
  }
  PutProjectFile(pStage, bytes);
  cStageCopy copy;
  EXPECT_TRUE(MakeStageCopy(pStage, copy)) << pStage;
  if (bStep) {
    EXPECT_TRUE(PlatformReplaceFile(copy.strCopy.c_str(), copy.StepPath().c_str()));
  }
  if (bHad) {
    PutProjectFile(pStage, strOld);
  } else {
    PlatformRemoveFile(pStage);
  }
  return copy;
}

}  // namespace qvtest
