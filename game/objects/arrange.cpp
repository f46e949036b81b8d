// "アレンジ" (character kind 38, item kind 23): a pending change of one
// parameter of the command that follows, by a variable's value.
#include <list>
#include <vector>

#include "data_model/arrange_param.h"
#include "data_model/database.h"
#include "data_model/ed_cmd.h"
#include "data_model/ed_shot.h"
#include "game/objects/chara_base.h"
#include "game/objects/cmd_handlers.h"
#include "game/objects/stage_world.h"
#include "game/objects/status_value.h"
#include "game/records/save_data.h"

namespace {

// The fields of an arrange entry: the arrange command's parameters.
enum : int { kArrKind = 0, kArrSlot, kArrOp, kArrSource, kArrVar };

int32_t EntryAt(const std::vector<int32_t>& e, int i) {
  return static_cast<size_t>(i) < e.size() ? e[static_cast<size_t>(i)] : 0;
}

// The variable an entry reads: 0 when its number lies outside the table.
int SourceValue(const cCharaBase& chara, int nSource, int32_t n, int32_t& nValue) {
  const std::vector<int32_t>* pVar = nSource == 0   ? &g_SaveData.m_vCommonVar
                                     : nSource == 1 ? &World().m_StageVars
                                     : nSource == 2 ? &chara.m_vVar
                                                    : nullptr;
  const int32_t nFirst = nSource == 2 ? 0 : 1;
  if (!pVar || n < nFirst || static_cast<size_t>(n) >= pVar->size()) return 0;
  nValue = (*pVar)[static_cast<size_t>(n)];
  return 1;
}

// The limits of a slot: the table's, or for the formation and motion
// parameters of the shot-like kinds those of the command's formation or
// motion kind.
cStatusRange SlotLimits(const cEdCmd& cmd, int nKind, int nSlot) {
  const cArrangeParam& p = ArrangeParamList(nKind)[static_cast<size_t>(nSlot)];
  cStatusRange r{p.m_nMin, p.m_nMax};
  const cEdShot* pShot = cmd.GetShot();
  if (!pShot) return r;
  const int nFormFirst = nKind == kCmdShot || nKind == kCmdSummonChara ? 2
                         : nKind == kCmdSummonBlock                    ? 0
                         : nKind == kCmdSummonItem                     ? 1
                                                                       : -1;
  if (nFormFirst >= 0 && nSlot >= nFormFirst && nSlot < nFormFirst + kShotParamNum) {
    const cEffectParam& f = FormParamAt(pShot->m_byForm, nSlot - nFormFirst);
    r = {f.m_sMin, f.m_sMax};
  } else if (nKind == kCmdShot && nSlot >= 15 && nSlot < 15 + kShotParamNum) {
    const cEffectParam& f = MoveParamAt(pShot->m_byMove, nSlot - 15);
    r = {f.m_sMin, f.m_sMax};
  }
  return r;
}

void ApplyOne(cEdCmd& cmd, cCharaBase& chara, const std::vector<int32_t>& e) {
  const int nKind = cmd.CharaKind();
  const int nSlot = EntryAt(e, kArrSlot);
  int32_t v = 0;
  if (nKind < 0 || nKind != EntryAt(e, kArrKind) || !ArrangeGet(nKind, nSlot, cmd, v)) return;
  int32_t f = 0;
  if (!SourceValue(chara, EntryAt(e, kArrSource), EntryAt(e, kArrVar), f)) return;
  const cStatusRange r = SlotLimits(cmd, nKind, nSlot);
  // The operations are those of the status values, limits included.
  ApplyStatusOp(v, f, EntryAt(e, kArrOp), r.nMin, r.nMax);
  // A dedicated picture that does not exist becomes the first.
  if (nKind == kCmdGraphic && cmd.Param(0) == 4 && nSlot == 0 &&
      static_cast<int64_t>(v) >= static_cast<int64_t>(g_Database.m_vBmp_CharaExc.size())) {
    v = 1;
  }
  ArrangeSet(nKind, nSlot, v, cmd);
}

}  // namespace

void CmdArrange(cCharaBase& chara, cEdCmd& cmd) {
  if (cmd.m_bySet == kCmdSetItem) {
    chara.m_lItemArrange.push_back(cmd.m_nnParam);
  } else if (World().m_pCurRun) {
    World().m_pCurRun->m_lArrange.push_back(cmd.m_nnParam);
  }
}

void ApplyArrange(cEdCmd& cmd, cCharaBase& chara, const std::list<std::vector<int32_t>>& lArrange) {
  for (const std::vector<int32_t>& e : lArrange) ApplyOne(cmd, chara, e);
}

void ApplyItemArranges(cCharaBase& chara, cEdCmd& cmd) {
  if (chara.m_lItemArrange.empty()) return;
  ApplyArrange(cmd, chara, chara.m_lItemArrange);
  chara.m_lItemArrange.clear();
}
