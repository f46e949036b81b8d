/*
 * Builds the row texts of the flow and key condition lists and answers, from fixed tables, what a
 * trigger permits. The functions keep no state; the formatters overwrite the string passed in.
 */
#include "editor/data_editors/flow_rows.h"

#include <algorithm>

#include "base/report.h"

namespace {

const char* const kKeyShort[cEdKeyCond::kKeyNum] = {"方n", "←", "→", "↑", "↓", "←↑", "←↓", "→↑", "→↓", "方向",
                                                    "アn", "Z", "X", "C", "V", "A",  "S",  "D",  "F"};
const char* const kJudgeSeparator[] = {"+", "･", "/"};
const int kTargetable[] = {1, 2, 4, 7, 16, 17, 18, 19, 20};
const int kTriggerDeath = 3;
const int kTriggerBeforeStage = 21;

}  // namespace

void FormatFlowRow(std::string& out, int, const cEdFlow& flow) {
  StrFormat(out, "×%d %s %s", static_cast<int>(flow.m_vCmd.size()), g_strFlowGroup.At(flow.m_byGroup),
            g_strFlowId.At(flow.m_byId));
}

void FormatKeyCondRow(std::string& out, int, const cEdKeyCond& key) {
  if (key.m_bTimeOpen) {
    out = "1～∞ ： ";
  } else {
    StrFormat(out, "%s%d～%d ： ", "", static_cast<int>(key.m_wTimeMin), static_cast<int>(key.m_wTimeMax));
  }
  // A judge value above 2 falls back to "+".
  const char* pSep = key.m_byJudge < 3 ? kJudgeSeparator[key.m_byJudge] : kJudgeSeparator[0];
  std::string strSep = std::string(pSep) + " ";
  bool bAny = false;
  // The smaller of both sizes keeps the index inside the record's keys and the name table alike.
  const size_t nKeys = std::min(key.m_byKey.size(), static_cast<size_t>(cEdKeyCond::kKeyNum));
  for (size_t i = 0; i < nKeys; ++i) {
    // Only the value 1 counts as pressed. Keys 1 and 11 with judge 0 first give "← + Z + ", then
    // "← + Z " once the last separator is cut.
    if (key.m_byKey[i] != 1) continue;
    out += kKeyShort[i];
    out += ' ';
    out += strSep;
    bAny = true;
  }
  // The separator after the last key goes again.
  if (bAny) out.resize(out.size() - strSep.size());
}

int FlowTriggerTargetable(int nTrigger) {
  // Trigger 4 gives 1, trigger 3 gives 0.
  return std::find(std::begin(kTargetable), std::end(kTargetable), nTrigger) != std::end(kTargetable) ? 1 : 0;
}

const char* FlowTriggerNote(int nTrigger) {
  if (nTrigger == kTriggerDeath) return "※実行時間0の並列実行コマンド（P-0）のみ実行可";
  if (nTrigger == kTriggerBeforeStage) return "※移動・アクション系以外の並列実行コマンド（P-）のみ実行可";
  return " ";
}
