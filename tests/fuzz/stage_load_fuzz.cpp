// Stage files as the game loads them: the end-marker check, the read, and
// the run-time stage with its player. A file the game takes has a player,
// and the run-time stage gets none of its placements; a file it refuses
// leaves the run-time stage as it was.
#include <cstdint>

#include "data_model/ed_stage.h"
#include "game/shell/stage_load.h"
#include "tests/fuzz/fuzz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
  cSerial::SetSerialVersion(cSerial::kVersion, 1);
  cEdStage::m_bGameValidate = 1;
  const std::string strPath = qvfuzz::TempPath("stage.lumd");
  qvfuzz::WriteFile(strPath, pData, nSize);
  g_RunStage.m_strName = "before";
  g_RunStage.m_vChara.resize(1);
  const int nResult = StageLoad(strPath.c_str(), 0, &g_RunStage, &g_PlayerChara);
  if (nResult != 1) {
    qvfuzz::Check(g_RunStage.m_strName == "before" && g_RunStage.m_vChara.size() == 1);
    return 0;
  }
  const cEdStage& doc = g_StageDoc;
  int nColumn = -1, nRow = -1;
  qvfuzz::Check(doc.FindPlayer(nColumn, nRow));
  qvfuzz::Check(g_PlayerChara.m_wGraphicNo != 0 && g_PlayerChara.m_byControl == 0);
  qvfuzz::Check(g_RunStage.m_vMapBlock.empty() && g_RunStage.m_vMapChara.empty() &&
                g_RunStage.m_vMapItem.empty());
  qvfuzz::Check(g_RunStage.m_vBlock.empty() && g_RunStage.m_vChara.empty() && g_RunStage.m_vItem.empty());
  qvfuzz::Check(g_RunStage.m_nWidth == doc.m_nWidth && g_RunStage.m_nHeight == doc.m_nHeight);
  return 0;
}
