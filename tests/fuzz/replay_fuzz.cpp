// Replay files from memory, header and stage body included: a load either
// takes the whole file or changes nothing, and a loaded record is one that
// plays (equal stream lengths, runs of at least one step) to its end.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "data_model/ed_stage.h"
#include "game/records/replay_file.h"
#include "game/records/replay_input.h"
#include "game/records/save_data.h"
#include "tests/fuzz/fuzz_file.h"

using qvfuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
  cSerial::SetSerialVersion(cSerial::kVersion, 0);
  std::unique_ptr<cEdStage> pDoc(new cEdStage());
  std::unique_ptr<cEdStage> pRun(new cEdStage());
  std::unique_ptr<cReplayInput> pRec(new cReplayInput());
  std::unique_ptr<cSaveData> pLive(new cSaveData());
  pRec->m_nSeed = 12345;
  pRec->Record(1, 2, 3);
  const std::string strBefore = qvfuzz::Written(*pRec);
  if (!ReplayLoadMemory(pData, nSize, *pDoc, *pRun, *pRec, *pLive)) {
    Check(qvfuzz::Written(*pRec) == strBefore);
    return 0;
  }
  const cReplayInput& rec = *pRec;
  Check(rec.m_Dir.vValue.size() == rec.m_Dir.vRun.size());
  Check(rec.m_Button.vValue.size() == rec.m_Button.vRun.size());
  for (int32_t n : rec.m_Dir.vRun) Check(n >= 1);
  for (int32_t n : rec.m_Button.vRun) Check(n >= 1);
  qvfuzz::CheckRewrite(*pRec);
  // Playback ends within the recorded steps.
  const int64_t nSteps = std::min(rec.m_Dir.Steps(), rec.m_Button.Steps());
  uint16_t wDir = 0, wButton = 0;
  int64_t nPlayed = 0;
  while (nPlayed <= nSteps && nPlayed < 100000 && pRec->Play(wDir, wButton) == 0) ++nPlayed;
  Check(nPlayed == std::min<int64_t>(nSteps, 100000));
  Check(pDoc->m_nWidth >= 1 && pDoc->m_nWidth <= cEdStage::kMaxSize);
  Check(pRun->m_vMapBlock.size() == 0);
  return 0;
}
