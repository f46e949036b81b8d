// Stage file bodies: the first four bytes are the file version, the rest is
// the stage as stored. Whatever the bytes, reading must stay inside them,
// and a stage read without fault must have grids that fit its size and
// write and read back to the same bytes.
#include <cstdint>
#include <cstring>
#include <memory>

#include "data_model/ed_stage.h"
#include "tests/fuzz/fuzz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
  if (nSize < 4) return 0;
  cSerial::SetSerialVersion(cSerial::kVersion, 0);
  uint32_t dwVersion = 0;
  std::memcpy(&dwVersion, pData, 4);
  if (dwVersion > cSerial::kVersion) return 0;  // refused by OpenRead
  cSerial::m_dwReadVersion = dwVersion;
  std::unique_ptr<cSerialFile> fp(cSerialFile::FromMemory(pData + 4, nSize - 4));
  std::unique_ptr<cEdStage> pStage(new cEdStage());
  pStage->Read(fp.get());
  if (fp->IsBad()) return 0;
  const cEdStage& s = *pStage;
  if (s.m_nWidth < 1 || s.m_nWidth > cEdStage::kMaxSize || s.m_nHeight < 1 ||
      s.m_nHeight > cEdStage::kMaxSize)
    __builtin_trap();
  if (s.m_nPitch < s.m_nWidth || s.m_nPitch != (1 << s.m_nShift)) __builtin_trap();
  const size_t nCells = static_cast<size_t>(s.m_nPitch) * static_cast<size_t>(s.m_nHeight);
  if (s.m_vMapBlock.size() != nCells || s.m_vMapChara.size() != nCells || s.m_vMapItem.size() != nCells)
    __builtin_trap();
  if (s.m_nHitLevel < 1 || s.m_nHitLevel > 19 || s.m_nSubSteps < 1) __builtin_trap();
  qvfuzz::CheckRewrite(*pStage);
  return 0;
}
