/*
 * Runs one statement of the expression language on behalf of a character. ExecCode wraps the
 * character in a host and hands it to cExprEval, which reads operands and writes results through
 * that host. A read of a variable or member leaves the value and an owner pointer in the item, and
 * Store later writes through that pointer, so it relies on the earlier read. Stores with side
 * effects, such as position, sight or maximum HP, branch off in StoreMember.
 */
#include "game/objects/code_exec.h"

#include <algorithm>

#include "base/report.h"
#include "data_model/code_expr.h"
#include "data_model/ed_cmd.h"
#include "data_model/system_data.h"
#include "game/objects/chara_base.h"
#include "game/objects/cmd_handlers.h"
#include "game/objects/stage_world.h"
#include "game/objects/status_value.h"
#include "game/records/save_data.h"

namespace {

// The statement's view of the running stage, from the executing character.
class cCharaExprHost : public cExprHost {
 public:
  explicit cCharaExprHost(cCharaBase& exec) : m_Exec(exec) {}

  // The owner is the address of the variable itself, so Store can write to it without looking up
  // scope and index again.
  int ReadVariable(cExprItem& item) override {
    int32_t& v = ScopeVariable(item.nScope, item.nIndex);
    item.nValue = v;
    item.pOwner = &v;
    return 1;
  }

  // Returns 0 when the named object has no character. The owner is the character, not the field,
  // because StoreMember has to update derived values as well.
  int ReadMember(cExprItem& item) override {
    cCharaBase* pChara = Object(item.nObject);
    if (!pChara) return 0;
    cCharaBase& c = *pChara;
    item.pOwner = pChara;
    const int m = item.nIndex;
    // Eight consecutive members stand for variables 1 to 8: kMemV1 + 2 reads variable 3.
    // StoreMember uses the same numbering.
    if (m >= kMemV1 && m < kMemV1 + 8) {
      item.nValue = CharaStatusValue(c, kStVar, m - kMemV1 + 1);
      return 1;
    }
    switch (m) {
      case kMemHp:
        item.nMax = std::max(c.m_Entry.m_nHP, 0);
        item.nValue = c.m_nHP;
        return 1;
      case kMemSp:
        item.nMax = std::max(c.m_Entry.m_nSP, 0);
        item.nValue = c.m_nSP;
        return 1;
      case kMemXRel:
      case kMemXAbs:
      case kMemXScr:
        // The difference gives mode 0, 1 or 2, so the three X members must stay consecutive and in
        // this order; the same holds for Y.
        return GetStatusX(item.nValue, pChara, m - kMemXRel, &m_Exec);
      case kMemYRel:
      case kMemYAbs:
      case kMemYScr:
        return GetStatusY(item.nValue, pChara, m - kMemYRel, kRefCentre, &m_Exec);
      default:
        item.nValue = CharaStatusValue(c, MemberStatus(m), 0);
        return 1;
    }
  }

  int ReadSystem(cExprItem& item) override {
    SystemStatusValue(item.nIndex, item.nValue);
    // With infinite lives both limits become kLivesInfinite, leaving no other value in the item's
    // range. StoreSystem also leaves such a count alone.
    if (item.nIndex == kSysLife && g_SaveData.m_nLives == kLivesInfinite)
      item.nMin = item.nMax = kLivesInfinite;
    return 1;
  }

  // Returns the value really stored, which the HP and SP limits may have changed. They are taken
  // from the entry again because an earlier assignment in the same statement can have changed the
  // maximum since the item was read.
  int32_t Store(const cExprItem& item, int32_t v) override {
    if (item.nKind == cExprItem::kVariable) {
      *static_cast<int32_t*>(item.pOwner) = v;
    } else if (item.nKind == cExprItem::kMember) {
      cCharaBase& c = *static_cast<cCharaBase*>(item.pOwner);
      // "mhp = 10 hp = 999999": HP keeps within the maximum of now.
      if (item.nIndex == kMemHp) v = std::clamp(v, 0, std::max(c.m_Entry.m_nHP, 0));
      if (item.nIndex == kMemSp) v = std::clamp(v, 0, std::max(c.m_Entry.m_nSP, 0));
      StoreMember(c, item.nIndex, v);
    } else {
      StoreSystem(item.nIndex, v);
    }
    return v;
  }

  int32_t Rand(int32_t a, int32_t b) override { return World().RandRange(a, b); }

  void Error(const std::string& strText) override { ErrBox("%s", strText.c_str()); }

 private:
  cCharaBase* Object(int nObject) {
    if (nObject == kObjMy) return &m_Exec;
    if (nObject >= kObjTg1 && nObject <= kObjTg4) return StatusObject(&m_Exec, nObject - kObjTg1 + 1);
    if (nObject == kObjPl) return World().m_pServices ? World().Services().Hero() : nullptr;
    return nullptr;
  }

  // The status value a plain member stands for.
  static int MemberStatus(int m) {
    // Members without a case fall through to kStScore, so a new plain member needs its own case
    // here or it would read and write the score.
    switch (m) {
      case kMemMhp:
        return kStMaxHP;
      case kMemMsp:
        return kStMaxSP;
      case kMemCid:
        return kStCharaId;
      case kMemZ:
        return kStZ;
      case kMemMark:
        return kStMark;
      case kMemSight:
        return kStSight;
      case kMemPower:
        return kStPower;
      case kMemImp:
        return kStImpact;
      case kMemDef:
        return kStDefence;
      case kMemImpd:
        return kStImpactResist;
      case kMemStop:
        return kStStop;
      default:
        return kStScore;
    }
  }

  void StoreMember(cCharaBase& c, int m, int32_t v) {
    cEdChara& e = c.m_Entry;
    if (m >= kMemV1 && m < kMemV1 + 8) {
      c.m_vVar[static_cast<size_t>(m - kMemV1 + 1)] = v;
      return;
    }
    switch (m) {
      case kMemHp:
        c.m_nHP = v;
        // The stage checks whom another character's statement killed.
        if (&c != &m_Exec && v < 1) World().m_bLifeCheck = 1;
        return;
      case kMemSp:
        c.m_nSP = v;
        return;
      case kMemXRel:
      case kMemXAbs:
      case kMemXScr:
        return SetStatusX(v, c, m - kMemXRel);
      case kMemYRel:
      case kMemYAbs:
      case kMemYScr:
        // ReadMember measures Y from kRefCentre; a write does so only under the switch and
        // otherwise uses kRefByMove.
        return SetStatusY(v, c, m - kMemYRel, g_SystemData.m_bOld890Code ? kRefCentre : kRefByMove);
      case kMemSight:
        e.m_byVisionRange = static_cast<uint8_t>(v);
        // Only side 0 gets its sight in dots recomputed and the stage notified; for others just
        // the entry's field changes.
        if (c.m_nSide == 0) {
          c.m_nSight = SightToDots(v);
          World().m_bSightChanged = 1;
        }
        return;
      case kMemStop:
        e.m_wStopEase = static_cast<uint16_t>(v);
        // The friction is derived from the stop value, so both have to change together.
        c.m_dFriction = StopToFriction(v);
        return;
      default:
        // The others are plain fields in their width: set through the
        // status operation (within the member's range already).
        ApplyCharaStatusOp(c, MemberStatus(m), 0, v, kOpSet);
        // A new maximum pulls the current value into 1 to v: HP 50 with a new maximum of 10
        // becomes 10. std::clamp requires v to be at least 1.
        if (m == kMemMhp) c.m_nHP = std::clamp(c.m_nHP, 1, v);
        if (m == kMemMsp) c.m_nSP = std::clamp(c.m_nSP, 1, v);
        return;
    }
  }

  static void StoreSystem(int nIndex, int32_t v) {
    cStageWorld& w = World();
    switch (nIndex) {
      case kSysTime:
        w.m_nTimeLeft = v;
        return;
      case kSysScrlX:
        return SetAutoScroll(w.m_ScrollX, w.m_ScrollX.m_bAuto, v);
      case kSysScrlY:
        return SetAutoScroll(w.m_ScrollY, w.m_ScrollY.m_bAuto, v);
      case kSysScore:
        g_SaveData.m_nScore = v;
        return;
      default:
        if (g_SaveData.m_nLives != kLivesInfinite) g_SaveData.m_nLives = v;
        return;
    }
  }

  cCharaBase& m_Exec;
};

}  // namespace

int ExecCode(const std::string& strText, cCharaBase& chara) {
  // Taken before the run so that several assignments show as one net change: HP 30 ending at 25
  // shows -5.
  const int32_t nHP = chara.m_nHP;
  const int32_t nSP = chara.m_nSP;
  cCharaExprHost host(chara);
  cExprEval eval(host, g_SystemData.m_bOld751 != 0);
  eval.Run(strText);
  if (eval.IsError()) return 0;
  if (chara.m_nHP != nHP) chara.ShowHPBar(chara.m_nHP - nHP);
  if (chara.m_nSP != nSP) chara.ShowSPBar(chara.m_nSP - nSP);
  return 1;
}

void CmdCode(cCharaBase& chara, cEdCmd& cmd) {
  ExecCode(cmd.m_strText, chara);
}
