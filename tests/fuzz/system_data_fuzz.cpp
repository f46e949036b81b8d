// The system data reader over any bytes: a file header, then the record.
// A record read without fault writes and reads back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "data_model/system_data.h"
#include "tests/fuzz/fuzz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
  cSerial::SetSerialVersion(cSerial::kVersion, 0);
  if (!qvfuzz::TakeHeader(pData, nSize)) return 0;
  std::unique_ptr<cSerialFile> fp(cSerialFile::FromMemory(pData, nSize));
  cSystemData data;
  data.Read(fp.get());
  // Fixed positions stay inside their arrays whatever was read.
  if (data.m_strTerm.size() != cSystemData::kTermCount ||
      data.m_vIniOption.size() != cSystemData::kIniOptionCount ||
      data.m_vStatus.size() != cSystemData::kStatusCount ||
      data.m_vRanking.size() != cSystemData::kModeCount) {
    __builtin_trap();
  }
  std::unique_ptr<cSerialFile> out(cSerialFile::ToMemory());
  data.Write(out.get());
  if (!fp->IsBad()) qvfuzz::CheckRewrite(data);
  return 0;
}
