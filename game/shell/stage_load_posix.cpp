// Natively the stage is read on the calling thread.
#include "game/shell/stage_load.h"

int StageLoad(const char* pPath, int bLatest, cEdStage* pRunStage, cEdChara* pPlayerChara) {
  if (!PrepareStageLoad(pPath, bLatest)) return kStageLoadFailed;
  cEdStage fresh;
  g_bStageLoaded = ReadStageDocument(fresh, g_strStagePath.c_str());
  return FinishStageLoad(g_bStageLoaded, &fresh, pRunStage, pPlayerChara);
}
