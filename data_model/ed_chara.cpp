/*
 * Reads, writes, checks, copies and compares one character entry with its conditions and flows.
 * The serializer handles the registered members, chosen by version; the others are named by hand
 * in the assignment, Read and Write. Read converts old flags and values, applies inheritance from
 * the palettes and then validates against g_Database. Palettes and database must therefore be
 * loaded before the characters that refer to them.
 */
#include "data_model/ed_chara.h"

#include <algorithm>

#include "data_model/cmd_param_labels.h"
#include "data_model/database.h"
#include "data_model/ed_palette.h"
#include "data_model/globals.h"
#include "data_model/inherit.h"
#include "data_model/keep_assign.h"
#include "data_model/palette_entry.h"
#include "data_model/palette_labels.h"

namespace {

const uint8_t kControlPlayer = 0;
const uint8_t kGraphicOwnBmp = 4;  // "専用bmp": a character bitmap record

// A character always has something to do: an inherited empty flow list
// becomes one fresh flow.
void CopyFlow(cEdChara& h, const cEdChara& p) {
  h.m_vFlow = p.m_vFlow;
  if (h.m_vFlow.empty()) h.m_vFlow.resize(1);
}

using C = cEdChara;

// The position is the group number in m_bbInherit, and Read inserts flags by such numbers. A group
// added in the middle shifts all later ones, so older files then need one more insertion in Read.
const InheritCopier<cEdChara> kCharaCopier[cEdChara::kInheritGroups] = {
    CopyInheritName<cEdChara>,  // 0
    CopyMembers<C, &C::m_byControl, &C::m_byPlayerNo>,
    CopyMembers<C, &C::m_byForce>,
    CopyMembers<C, &C::m_byCharaId>,
    CopyInheritCond<cEdChara>,  // 4
    CopyMembers<C, &C::m_bRight>,
    CopyMembers<C, &C::m_byCloneNum>,
    CopyMembers<C, &C::m_sOfsX, &C::m_sOfsXClone, &C::m_bFlipX>,
    CopyMembers<C, &C::m_sOfsY, &C::m_sOfsYClone, &C::m_bFlipY>,
    CopyMembers<C, &C::m_byGraphicKind, &C::m_wGraphicNo, &C::m_sGraphicShift>,  // 9
    CopyMembers<C, &C::m_wAnimeSet>,
    CopyMembers<C, &C::m_byZ>,
    CopyMembers<C, &C::m_bTransparent>,
    CopyMembers<C, &C::m_wInitEffect, &C::m_byInitEffectRun, &C::m_bInitEffectLoop>,
    CopyMembers<C, &C::m_wDeadEffect, &C::m_byDeadEffectRun>,  // 14
    CopyMembers<C, &C::m_byMarkShow, &C::m_wMark>,
    CopyMembers<C, &C::m_bFixDir>,
    CopyMembers<C, &C::m_byFly>,
    CopyMembers<C, &C::m_byInvincible, &C::m_byInvincibleColor>,
    CopyMembers<C, &C::m_bBlock>,  // 19
    CopyMembers<C, &C::m_byGiant>,
    CopyMembers<C, &C::m_bAutoScrollSync>,
    CopyMembers<C, &C::m_byVisionShape, &C::m_byVisionRange>,
    CopyMembers<C, &C::m_nHP>,
    CopyMembers<C, &C::m_nSP>,  // 24
    CopyMembers<C, &C::m_byBodyHitRange>,
    CopyMembers<C, &C::m_nBodyPower>,
    CopyMembers<C, &C::m_cBodyImpact>,
    CopyMembers<C, &C::m_wBodyEffect>,
    CopyMembers<C, &C::m_nDefense>,  // 29
    CopyMembers<C, &C::m_byImpactResist>,
    CopyMembers<C, &C::m_wStopEase>,
    CopyMembers<C, &C::m_byActRange, &C::m_byActJudge>,
    CopyMembers<C, &C::m_wGroupNo, &C::m_bGroup>,
    CopyMembers<C, &C::m_nScore>,  // 34
    CopyMembers<C, &C::m_bHoldItem>,
    CopyFlow,
};

// A group that older files did not have: it is inherited from now on.
void InsertInheritedGroup(decltype(cEdChara::m_bbInherit)& bbFlags, int nGroup) {
  FitInheritFlags(bbFlags, cEdChara::kInheritGroups);
  // The new flag is set only when InsertAt succeeds; otherwise the slot would still belong to the
  // group that was there before.
  if (InsertAt(bbFlags, static_cast<size_t>(nGroup))) bbFlags[static_cast<size_t>(nGroup)] = 1;
}

bool IsEmptyFlow(const cEdFlow& f) {
  return f.m_strMemo.empty() && f.m_byId == 0 && f.m_cTrigger == 0 && f.m_byGroup == 0 && f.m_vCond.empty() &&
         f.m_vKeyCond.empty() && f.m_vCmd.empty();
}

}  // namespace

cEdChara::cEdChara() {
  Init();
}

cEdChara& cEdChara::operator=(const cEdChara& other) {
  if (&other == this) return *this;
  // Every registered member, the serializer's list of them; then the rest.
  Copy(const_cast<cEdChara&>(other));
  // Copy does not reach members missing from Regist. A new unregistered member must be added here,
  // or assignment leaves its old value standing.
  m_wCellX = other.m_wCellX;
  m_wCellY = other.m_wCellY;
  m_nHoldItemNo = other.m_nHoldItemNo;
  m_bbInherit = other.m_bbInherit;
  AssignKeeping(m_vCond, other.m_vCond);
  AssignKeeping(m_vFlow, other.m_vFlow);
  return *this;
}

// The list follows the version of the data: for 200 it has the effect run modes and m_nDefense,
// but not m_byBodyHitRange (201), m_bAutoScrollSync (210) or m_byInvincibleColor (285). Read gives
// the members left out a value, using the same limits.
void cEdChara::Regist(uint32_t dwVersion) {
  ResetRegist();
  RegistByte(&m_byParentKind);
  RegistShort(&m_wParentIndex);
  RegistStr(&m_strName);
  RegistByte(&m_byCondMode);
  RegistByte(&m_bCondOnce);
  RegistByte(&m_bRight);
  RegistByte(&m_byCloneNum);
  RegistShort(&m_sOfsX);
  RegistShort(&m_sOfsXClone);
  RegistShort(&m_sOfsY);
  RegistShort(&m_sOfsYClone);
  RegistByte(&m_bFlipX);
  RegistByte(&m_bFlipY);
  RegistShort(&m_wGraphicNo);
  RegistByte(&m_byGraphicKind);
  RegistShort(&m_sGraphicShift);
  RegistShort(&m_wAnimeSet);
  RegistByte(&m_byZ);
  RegistByte(&m_bTransparent);
  RegistShort(&m_wInitEffect);
  if (dwVersion >= 196) RegistByte(&m_byInitEffectRun);
  RegistByte(&m_bInitEffectLoop);
  RegistShort(&m_wDeadEffect);
  if (dwVersion >= 196) RegistByte(&m_byDeadEffectRun);
  RegistByte(&m_byMarkShow);
  RegistShort(&m_wMark);
  RegistByte(&m_byControl);
  RegistByte(&m_byPlayerNo);
  RegistByte(&m_byForce);
  RegistByte(&m_byCharaId);
  RegistByte(&m_byFly);
  RegistByte(&m_bFixDir);
  RegistByte(&m_byInvincible);
  if (dwVersion >= 285) RegistByte(&m_byInvincibleColor);
  RegistByte(&m_bBlock);
  RegistByte(&m_byGiant);
  if (dwVersion >= 210) RegistByte(&m_bAutoScrollSync);
  RegistByte(&m_byVisionShape);
  RegistByte(&m_byVisionRange);
  RegistInt(&m_nHP);
  RegistInt(&m_nSP);
  RegistShort(&m_wStopEase);
  if (dwVersion >= 201) RegistByte(&m_byBodyHitRange);
  RegistInt(&m_nBodyPower);
  RegistByte(&m_cBodyImpact);
  RegistShort(&m_wBodyEffect);
  if (dwVersion >= 168) RegistInt(&m_nDefense);
  RegistByte(&m_byImpactResist);
  RegistInt(&m_nScore);
  RegistByte(&m_bHoldItem);
  RegistByte(&m_bGroup);
  RegistShort(&m_wGroupNo);
  RegistByte(&m_byActRange);
  RegistByte(&m_byActJudge);
}

void cEdChara::Init() {
  m_nHoldItemNo = 0;
  Clear();
  m_bbInherit.assign(kInheritGroups, 0);
  m_byControl = 1;
  m_byForce = 1;
  m_byZ = 3;
  m_bInitEffectLoop = 1;
  m_nHP = 10;
  m_nDefense = 0;
  m_byGraphicKind = 1;
  m_wGraphicNo = 0;
  m_byGiant = 1;
  m_wStopEase = 10;
  m_bFixDir = 1;
  m_bHoldItem = 1;
}

// Graphic 0 marks an entry as empty; when both sides have it, the comparison looks at nothing
// else.
void cEdChara::SetEmpty() {
  Init();
  m_wGraphicNo = 0;
}

void cEdChara::Read(cSerialFile* fp) {
  if (!ReadEntryCell(*this, fp)) return;
  // Lies between the cell and the conditions; Write must keep it in the same place.
  fp->ReadBytes(&m_nHoldItemNo, sizeof m_nHoldItemNo);
  ReadEntryConds(*this, fp);
  ReadVector(m_vFlow, fp);
  if (fp->IsBad()) return;
  RemoveTestFlows(m_vFlow);

  const uint32_t v = m_dwReadVersion;
  // The insertions run from oldest to newest, each position counted in the layout reached so far.
  // In a version 160 file the m_nDefense flag goes in at 27, moves to 28 through the insertion at
  // 24 and to 29 through the one at 21, which is its place in kCharaCopier.
  if (v < 168) {
    m_nDefense = 0;
    InsertInheritedGroup(m_bbInherit, 27);
  }
  if (v < 196) {
    m_byInitEffectRun = 0;
    m_byDeadEffectRun = 0;
  }
  if (v < 201) {
    m_byBodyHitRange = 0;
    InsertInheritedGroup(m_bbInherit, 24);
  }
  // For versions 201 to 205, 2 becomes 3 and so on, while 0 and 1 stay. Older files were given 0
  // just above and are not affected.
  if (v < 206 && static_cast<int8_t>(m_byBodyHitRange) >= 2) ++m_byBodyHitRange;
  if (v < 210) {
    m_bAutoScrollSync = 0;
    InsertInheritedGroup(m_bbInherit, 21);
  }
  UpgradeShotGraphic(*this, ShotLimit::kSigned);
  if (v < 285) m_byInvincibleColor = 1;  // "白"
  // The conversions above concern this entry's own values, so they must be finished before the
  // parent's are copied over them.
  ApplyInherit();
  Validate();
}

void cEdChara::Write(cSerialFile* fp) {
  Validate();
  WriteEntryCell(*this, fp);
  fp->WriteBytes(&m_nHoldItemNo, sizeof m_nHoldItemNo);
  WriteEntryConds(*this, fp);
  WriteVector(m_vFlow, fp);
}

void cEdChara::Validate() {
  ValidateEntryHead(*this, &cPltArrays::m_vChara);
  FitLabel<uint8_t>(m_byGraphicKind, g_strGraphicKind, 1);
  if (m_byZ >= kZCount) m_byZ = 3;
  FitLabel<uint8_t>(m_byInitEffectRun, g_strEffectRun, 0);
  FitLabel<uint8_t>(m_byDeadEffectRun, g_strEffectRun, 0);
  FitLabel<uint8_t>(m_byControl, g_strControl, 1);
  FitLabel<uint8_t>(m_byPlayerNo, g_strPlayerNo, 0);
  if (m_byForce >= kForceCount) m_byForce = 1;
  FitLabel<uint8_t>(m_byFly, g_strFly, 0);
  FitLabel<uint8_t>(m_byInvincible, g_strInvincible, 0);
  FitLabel<uint8_t>(m_byInvincibleColor, g_strColorName, 0);
  FitLabel<uint8_t>(m_bBlock, g_strBlockChara, 0);
  FitLabel<uint8_t>(m_byVisionShape, g_strVision, 0);
  FitLabel<uint8_t>(m_byBodyHitRange, g_strBodyHitRange, 0);
  FitLabel<uint8_t>(m_byActRange, g_strActRange, 0);
  FitLabel<uint8_t>(m_byActJudge, g_strActJudge, 0);

  const cDatabase& db = g_Database;
  // Falls back to 1 because 0 would make the character an empty entry. With two records, index 2
  // becomes 1.
  if (m_byGraphicKind == kGraphicOwnBmp && m_wGraphicNo >= db.m_vBmp_CharaExc.size()) m_wGraphicNo = 1;
  FitGiant(m_byGiant);
  // These references fall back to entry 0. Against a database fresh from Init, which has one
  // animation set, set 3 becomes 0, so validating before the database is loaded loses the
  // reference.
  if (m_wAnimeSet >= db.m_vAnimeSet.size()) m_wAnimeSet = 0;
  if (m_wInitEffect >= db.m_vCharaEffect.size()) m_wInitEffect = 0;
  if (m_wDeadEffect >= db.m_vCharaEffect.size()) m_wDeadEffect = 0;
  if (m_wBodyEffect >= db.m_vEffect.size()) m_wBodyEffect = 0;

  // Comes after the fitting, so that the decision rests on a control value inside its table.
  if (m_byControl == kControlPlayer) {
    m_bBlock = 0;
    m_byCloneNum = 0;
  }
  // Removed in one pass: a damaged file may hold very many empty flows.
  for (cEdFlow& flow : m_vFlow) flow.Validate();
  // The flows were validated first, so one that has nothing left after that goes as well; the
  // others keep their order.
  m_vFlow.erase(std::remove_if(m_vFlow.begin(), m_vFlow.end(), IsEmptyFlow), m_vFlow.end());
}

// Read and Write do not run this check. It uses the palettes as they are at the call, so both
// should be complete by then.
void cEdChara::ValidateSub() {
  for (cEdFlow& flow : m_vFlow) flow.ValidateSub(CommonPlt(), StagePlt());
}

void cEdChara::ApplyInherit() {
  ApplyInheritFrom(*this, CommonPlt().m_vChara, StagePlt().m_vChara, kCharaCopier);
}

bool operator==(const cEdChara& a, const cEdChara& b) {
  if (a.m_wGraphicNo == 0 && b.m_wGraphicNo == 0) return true;
  // The cell and m_nHoldItemNo take no part: characters that differ only there are equal.
  // Conditions and flows must match in order as well as content.
  return cSerial::IsEqual(const_cast<cEdChara&>(a), const_cast<cEdChara&>(b)) &&
         a.m_bbInherit == b.m_bbInherit && a.m_vCond == b.m_vCond && a.m_vFlow == b.m_vFlow;
}

void InitInherit(cEdChara& e, int nEntryKind, int nParentKind, int nParentIndex,
                 std::vector<uint8_t> bbFlags) {
  InitEntryInherit(e, nEntryKind, nParentKind, nParentIndex, std::move(bbFlags));
}
