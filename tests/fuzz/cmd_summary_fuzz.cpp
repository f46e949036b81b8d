// Command summaries of commands filled field by field from the bytes: set,
// kind, time, parallel flag, parameters, text, and the movement, shot and
// condition parts present or not. Every summary of both sets is made of
// each; none may fail, read outside a list or take long.
#include <cstdint>
#include <string>

#include "data_model/ed_cmd.h"
#include "editor/flow_editors/cmd_summary.h"
#include "tests/fuzz/fuzz_bytes.h"

using qvfuzz::cBytes;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
  cBytes in(pData, nSize);
  cEdCmd cmd;
  cmd.m_bySet = in.Take<uint8_t>() % 3;
  cmd.m_cKind = in.Take<int8_t>();
  cmd.m_wTime = in.Take<uint16_t>();
  cmd.m_bParallel = in.Take<uint8_t>();
  const uint8_t byParts = in.Take<uint8_t>();
  const size_t nParams = in.Take<uint8_t>() % 41;
  for (size_t i = 0; i < nParams; ++i) cmd.m_nnParam.push_back(in.Take<int32_t>());
  if (byParts & 1) {
    cmd.NewEdMove();
    cEdMove& m = *cmd.m_spMove;
    m.m_bySetType = in.Take<uint8_t>();
    m.m_byDir = in.Take<uint8_t>();
    m.m_sAngle = in.Take<int16_t>();
    m.m_bTargetX = in.Take<uint8_t>();
    m.m_bTargetY = in.Take<uint8_t>();
    m.m_sTargetX = in.Take<int16_t>();
    m.m_sTargetY = in.Take<int16_t>();
    m.m_byTargetType = in.Take<uint8_t>();
    m.m_bySpeedMode = in.Take<uint8_t>();
    m.m_sSpeed = in.Take<int16_t>();
    m.m_sDist = in.Take<int16_t>();
    m.m_byDistUnit = in.Take<uint8_t>();
    m.m_byTarget = in.Take<uint8_t>();
  }
  if (byParts & 2) {
    cmd.NewEdShot();
    cEdShot& s = *cmd.m_spShot;
    s.m_byNum = in.Take<uint8_t>();
    s.m_byForm = in.Take<uint8_t>();
    s.m_byDir = in.Take<uint8_t>();
    s.m_sAngle = in.Take<int16_t>();
    s.m_byClone = in.Take<uint8_t>();
    s.m_byMove = in.Take<uint8_t>();
    s.m_sSpeed = in.Take<int16_t>();
    s.m_nPower = in.Take<int32_t>();
    s.m_bySummonType = in.Take<uint8_t>();
    s.m_byPalette = in.Take<uint8_t>();
    s.m_wEntry = in.Take<uint16_t>();
  }
  if (byParts & 4) {
    cmd.NewCondList();
    cmd.m_spCondList->m_bUse = in.Take<uint8_t>();
  }
  cmd.m_strText = in.Rest();

  std::string s;
  FormatCmdRow(s, 0, cmd);
  ItemCmdListText(s, 0, cmd);
  for (CmdTextFn pfn : g_CmdTextChara) {
    if (pfn != nullptr) pfn(s, cmd);
  }
  for (CmdTextFn pfn : g_CmdTextItem) {
    if (pfn != nullptr) pfn(s, cmd);
  }
  return 0;
}
