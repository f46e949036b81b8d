// A stand-in stage for the tests of the stage file guards: one number, then
// the end marker. It can be told to fail its write or to leave the marker
// out.
#pragma once

#include <string>

#include "data_model/serial.h"
#include "data_model/stage_file.h"
#include "tests/data_model/sample_records.h"

namespace qvtest {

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
