// The commands "ステータスの操作" (character kind 22, item kind 7) and
// "ステータスの操作2" (kind 23, item kind 8).
#include <algorithm>

#include "data_model/ed_cmd.h"
#include "data_model/system_data.h"
#include "game/objects/chara_base.h"
#include "game/objects/cmd_handlers.h"
#include "game/objects/player.h"
#include "game/objects/stage_world.h"
#include "game/objects/status_value.h"

namespace {

// HP or SP of the left character by the operation, through the character's
// own change (bars, maxima).
void OperateHpSp(cCharaBase& c, const cEdCmd& cmd, int32_t a) {
  const bool bHP = cmd.Param(4) == kStHP;
  const int32_t nOld = bHP ? c.m_nHP : c.m_nSP;
  const int32_t nMax = bHP ? c.m_Entry.m_nHP : c.m_Entry.m_nSP;
  // Parameter 15 picks the base of a percentage: with a maximum of 200 and a current value of 80,
  // an operand of 50 becomes 100 for 1 and 40 for 2.
  if (cmd.Param(15) == 1) a = PercentOf(nMax, a);
  if (cmd.Param(15) == 2) a = PercentOf(nOld, a);
  // The operation starts from the clamped value, but the change is measured from the real one:
  // from -5, adding 10 gives 10 and a change of 15, which brings -5 to 10.
  int32_t nNew = std::clamp(nOld, 0, 999999);
  ApplyStatusOp(nNew, a, cmd.Param(5), 0, 999999);
  // The subtraction runs in 64 bits because a strongly negative old value would overflow 32.
  const int32_t nChange =
      static_cast<int32_t>(std::clamp<int64_t>(int64_t{nNew} - nOld, INT32_MIN, INT32_MAX));
  if (bHP) {
    c.ChangeHP(nChange, 1, cmd.Param(16));
  } else {
    c.ChangeSP(nChange, cmd.Param(16));
  }
}

// The coordinate is read, changed and written back in the same coordinate kind (parameter 18), so
// the operand counts in that kind too. If it cannot be read, the character stays where it is.
void OperatePos(cCharaBase& c, cCharaBase& exec, const cEdCmd& cmd, int32_t a) {
  const bool bY = cmd.Param(4) == kStY;
  const int nCoord = cmd.Param(18);
  int32_t v = 0;
  if (bY ? !GetStatusY(v, &c, nCoord, cmd.Param(20), &exec) : !GetStatusX(v, &c, nCoord, &exec)) return;
  if (cmd.Param(14)) a = PercentOf(v, a);
  const cStatusRange r = g_CharaStatusRange[bY ? kStY : kStX];
  ApplyStatusOp(v, a, cmd.Param(5), r.nMin, r.nMax);
  if (bY) {
    SetStatusY(v, c, nCoord, cmd.Param(20));
  } else {
    SetStatusX(v, c, nCoord);
  }
}

}  // namespace

// Works out the operand first (source in parameter 6), then finds the target: a variable, a system
// value or a character's status.
void CmdStatus(cCharaBase& exec, cEdCmd& cmd) {
  int32_t a = 0;
  switch (cmd.Param(6)) {
    case 1:
      // Drawn before the target is looked up, so the play's random sequence moves on even when no
      // character is found.
      a = World().RandRange(cmd.Param(8), cmd.Param(9));
      break;
    case 2:
      if (!ReadStatusOperand(&exec, cmd.Param(12), cmd.Param(13), cmd.Param(11), cmd.Param(19), cmd.Param(21),
                             a)) {
        return;
      }
      break;
    case 3:
      a = ScopeVariable(cmd.Param(10), cmd.Param(11));
      break;
    default:
      a = cmd.Param(7);
      break;
  }
  const int nOp = cmd.Param(5);
  const int nStatus = cmd.Param(4);
  if (cmd.Param(0) == 1) {
    // A reference, so the operation changes the variable in place; a percentage is taken of its
    // present value.
    int32_t& v = ScopeVariable(cmd.Param(1), cmd.Param(2));
    if (cmd.Param(14)) a = PercentOf(v, a);
    ApplyStatusOp(v, a, nOp, -999999, 999999);
    return;
  }
  if (cmd.Param(3) == kStatusObjSystem) {
    int32_t v = 0;
    SystemStatusValue(nStatus, v);
    if (cmd.Param(14)) a = PercentOf(v, a);
    ApplySystemStatusOp(nStatus, a, nOp);
    return;
  }
  cCharaBase* pChara = StatusObject(&exec, cmd.Param(3));
  if (!pChara || nStatus < 0 || nStatus >= kStCharaNum) return;
  cCharaBase& c = *pChara;
  if (cmd.Param(17) && c.m_Entry.m_byInvincible) return;
  // HP and SP leave before parameter 14 is read, since parameter 15 chooses their percentage.
  if (nStatus == kStHP || nStatus == kStSP) {
    OperateHpSp(c, cmd, a);
    // The scene defeats those whom another character's command killed.
    if (&c != &exec && c.m_nHP < 1) World().m_bStatusKill = 1;
    return;
  }
  if (nStatus == kStX || nStatus == kStY) return OperatePos(c, exec, cmd, a);
  if (IsHiddenStatus(c, nStatus)) return;
  // The same parameter 2 goes to the read and the write, so the percentage is based on the value
  // being changed.
  if (cmd.Param(14)) a = PercentOf(CharaStatusValue(c, nStatus, cmd.Param(2)), a);
  ApplyCharaStatusOp(c, nStatus, cmd.Param(2), a, nOp);
}

void CmdStatus2(cCharaBase& exec, cEdCmd& cmd) {
  const int32_t nValue = cmd.Param(2);
  if (cmd.Param(0) == kStatusObjSystem) {
    if (cmd.Param(1) != 0 && cmd.Param(1) != 1) return;
    cScrollAxis& axis = cmd.Param(1) == 0 ? World().m_ScrollX : World().m_ScrollY;
    // The axis's present speed is passed back in, as the command brings only the new state.
    SetAutoScroll(axis, nValue, axis.m_nSpeed);
    return;
  }
  cCharaBase* pChara = StatusObject(&exec, cmd.Param(0));
  if (!pChara) return;
  cCharaBase& c = *pChara;
  cEdChara& e = c.m_Entry;
  // Narrowed to a byte, so 256 would become 0; the movement kind and the scale below use the full
  // number instead.
  const uint8_t byValue = static_cast<uint8_t>(nValue);
  switch (cmd.Param(1)) {
    case 0:
      // Side 1 is only marked for removal, while others lose their HP directly, without ChangeHP.
      // As in CmdStatus, m_bStatusKill is raised only when the target is not the executing
      // character.
      if (c.m_nSide == 1) {
        c.m_bRemoveReq = 1;
      } else {
        c.m_nHP = 0;
      }
      if (&c != &exec) World().m_bStatusKill = 1;
      return;
    case 1:
      e.m_bTransparent = byValue;
      return;
    case 2:
      e.m_bFixDir = byValue;
      return;
    case 3:
      // Only the player changes its movement kind.
      if (c.m_nSide != 0 || nValue < cObj::kMoveWalk || nValue > cObj::kMoveFlyDie) return;
      // Side 0 alone does not prove the type, so a character that is no cPlayer is left unchanged.
      if (cPlayer* pPlayer = dynamic_cast<cPlayer*>(&c))
        pPlayer->SetMoveKind(nValue, 1, cmd.Param(3), cmd.Param(4));
      return;
    case 4:
      e.m_byInvincible = byValue;
      return;
    case 5: {
      const int nNew = std::clamp(nValue, 1, 10);
      // Read before m_byGiant is overwritten below, because SetScale needs both the old and the
      // new scale.
      const int nOld = e.m_byGiant;
      if (!g_SystemData.m_bOld829 && nNew != nOld) c.m_nChangeCount = 2;
      c.SetScale(nNew, nOld, 0);
      e.m_byGiant = static_cast<uint8_t>(nNew);
      if (c.m_nSide == 0) {
        // Comes last, when the new scale is already stored in the entry.
        if (cPlayer* pPlayer = dynamic_cast<cPlayer*>(&c)) pPlayer->BuildHitBoxList();
      }
      return;
    }
    case 6:
      // The entry and the character each keep this flag, so both are set to stay equal.
      e.m_bAutoScrollSync = byValue;
      c.m_bScrollSync = byValue;
      return;
    default:
      return;
  }
}
