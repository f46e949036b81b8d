// The run script reader over any text: a script it accepts has a stop, its
// dump frames are sorted without repeats, and its input plays out to the
// steps it holds, then gives 0.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/headless/run_script.h"
#include "tests/fuzz/fuzz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
  const std::string strText(reinterpret_cast<const char*>(pData), nSize);
  cRunScript script;
  std::string strError;
  if (!ParseRunScript(strText, script, strError)) {
    qvfuzz::Check(!strError.empty());
    return 0;
  }
  qvfuzz::Check(script.HasStop());
  for (size_t i = 1; i < script.vDumps.size(); ++i) qvfuzz::Check(script.vDumps[i - 1] < script.vDumps[i]);
  // Long runs are played only in part.
  const int64_t nSteps = script.input.m_Dir.Steps();
  uint16_t wDir = 0, wButton = 0;
  for (int64_t i = 0; i < nSteps && i < 4096; ++i) qvfuzz::Check(script.input.Play(wDir, wButton) == 0);
  wDir = wButton = 0;
  if (nSteps <= 4096) qvfuzz::Check(script.input.Play(wDir, wButton) == 1 && wDir == 0 && wButton == 0);
  std::string strArg, strTail;
  SplitRunScriptArg(strText, strArg, strTail);
  return 0;
}
