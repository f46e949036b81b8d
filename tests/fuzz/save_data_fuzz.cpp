// The save data reader over any bytes: a file header of any version, then
// the record, as slot files, the challenge file and replay snapshots hold
// it. Whatever was read, the lists have their sizes and the values their
// ranges; a record read without fault writes and reads back to the same
// bytes.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "data_model/system_data.h"
#include "game/records/save_data.h"
#include "tests/fuzz/fuzz_file.h"

using qvfuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
  cSerial::SetSerialVersion(cSerial::kVersion, 0);
  if (!qvfuzz::TakeHeader(pData, nSize)) return 0;
  std::unique_ptr<cSerialFile> fp(cSerialFile::FromMemory(pData, nSize));
  std::unique_ptr<cSaveData> pRecord(new cSaveData());
  pRecord->Read(fp.get());
  const cSaveData& r = *pRecord;
  const int nWorlds = ChallengeWorldCount();
  Check(r.m_vCarryFlag.size() == cSaveData::kCarryItems);
  Check(!r.m_vCarry.empty());
  Check(r.m_vWorldFlag.size() == cSaveData::kWorldFlags);
  Check(r.m_vCommonVar.size() == cSaveData::kCommonVars);
  Check(r.m_vKeptVar.size() == cSaveData::kCommonVars);
  Check(r.m_vChalWorld.size() == static_cast<size_t>(nWorlds));
  Check(r.m_nChalOpen >= 0 && r.m_nChalOpen <= nWorlds);
  Check(r.m_nSlot >= -1 && r.m_nSlot < cSaveData::kSlotCount);
  Check(r.m_nRankGenre >= 0 && r.m_nRankGenre < cSaveData::kGenreCount);
  Check(r.m_nMapX >= 0 && r.m_nMapY >= 0);
  if (!fp->IsBad()) {
    qvfuzz::CheckRewrite(*pRecord);
    // The operations over what was read stay inside the lists.
    pRecord->RecountBestTotal();
    pRecord->StageBestScore(r.m_strRankName);
    cEdChara entry;
    cCarriedStage stage;
    pRecord->RestoreCarryOver(0, entry, &stage);
    pRecord->DropCarryOver();
  }
  return 0;
}
