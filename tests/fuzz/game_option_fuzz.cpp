// The options reader over any bytes: a file header of any version, then the
// record. Whatever was read, every number is in its range; a record read
// without fault writes and reads back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "game/records/game_option.h"
#include "tests/fuzz/fuzz_file.h"

using qvfuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
  cSerial::SetSerialVersion(cSerial::kVersion, 0);
  if (!qvfuzz::TakeHeader(pData, nSize)) return 0;
  std::unique_ptr<cSerialFile> fp(cSerialFile::FromMemory(pData, nSize));
  std::unique_ptr<cGameOption> pRecord(new cGameOption());
  pRecord->Read(fp.get());
  const cGameOption& r = *pRecord;
  Check(r.m_nPalVariation < cGameOption::kPalVariations);
  Check(r.m_bMusic < cGameOption::kMusicValues);
  Check(r.m_nVolume < cGameOption::kVolumeSteps);
  Check(r.m_nRankMode < cGameOption::kRankModes);
  VolumeAttenuation(static_cast<int>(r.m_nVolume));
  if (!fp->IsBad()) qvfuzz::CheckRewrite(*pRecord);
  return 0;
}
