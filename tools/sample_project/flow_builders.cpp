/*
 * Fills in command and flow records so that callers name only the values that vary. Command sets
 * the kind and sizes the parameter list; CharaCommand adds a time, and Move and Shot add their own
 * detail record to that. Flow wraps a list of commands, and KeyFlow adds a key condition to such a
 * flow.
 */
#include "tools/sample_project/flow_builders.h"

#include "data_model/cmd_kind.h"
#include "tools/sample_project/sample_game.h"

namespace sample {

cEdCmd Command(int nSet, int nKind) {
  cEdCmd c;
  c.m_bySet = static_cast<uint8_t>(nSet);
  c.m_cKind = static_cast<int8_t>(nKind);
  // The result of CmdKindAt is used unchecked, so the set and kind must name an existing command.
  // Its parameter count fixes which indices callers may write.
  c.m_nnParam.assign(CmdKindAt(nSet, nKind)->m_nParamNum, 0);
  return c;
}

cEdCmd CharaCommand(int nKind, uint16_t wTime) {
  cEdCmd c = Command(kCmdSetChara, nKind);
  c.m_wTime = wTime;
  return c;
}

cEdCmd Move(int nKind, uint16_t wTime, int nDir, int16_t sSpeed) {
  cEdCmd c = CharaCommand(nKind, wTime);
  // The detail record has to be created before GetMove is written through.
  c.NewEdMove();
  c.GetMove()->m_byDir = static_cast<uint8_t>(nDir);
  c.GetMove()->m_sSpeed = sSpeed;
  return c;
}

cEdCmd Shot(int16_t sGraphic, int16_t sSpeed, uint8_t byAim) {
  cEdCmd c = CharaCommand(kCmdShot, 3);
  c.NewEdShot();
  cEdShot& s = *c.GetShot();
  s.m_byNum = 1;
  s.m_byDir = kDirFront;
  s.m_sGraphic = sGraphic;
  s.m_byZ = 4;
  s.m_byMove = byAim;
  s.m_sSpeed = sSpeed;
  s.m_bRange = 1;
  s.m_sRange = 20;
  s.m_nPower = 1;
  s.m_wEffect = kEffectSpark;
  c.m_wSound = kSoundShot;
  return c;
}

cEdCmd AddStatus(int nSet, int nSubject, int nStatus, int nValue) {
  // Outside the character set the same command is numbered kItemKindOffset lower. Its kind must
  // have at least eight parameters, as index 7 is written below.
  cEdCmd c = Command(nSet, nSet == kCmdSetChara ? kCmdStatus : kCmdStatus - kItemKindOffset);
  c.m_nnParam[3] = nSubject;
  c.m_nnParam[4] = nStatus;
  c.m_nnParam[5] = 1;  // "＋"
  c.m_nnParam[7] = nValue;
  return c;
}

cEdKeyCond Key(int nKey, bool bHeld) {
  cEdKeyCond k;
  k.m_byKey[static_cast<size_t>(nKey)] = 1;
  k.m_wTimeMin = 1;
  k.m_wTimeMax = 1;
  k.m_bTimeOpen = bHeld ? 1 : 0;
  return k;
}

cEdFlow Flow(const char* pMemo, int nTrigger, std::vector<cEdCmd> vCmd) {
  cEdFlow f;
  f.m_strMemo = pMemo;
  f.m_cTrigger = static_cast<int8_t>(nTrigger);
  f.m_vCmd = std::move(vCmd);
  return f;
}

cEdFlow KeyFlow(const char* pMemo, int nKey, bool bHeld, std::vector<cEdCmd> vCmd) {
  cEdFlow f = Flow(pMemo, kTriggerAlways, std::move(vCmd));
  f.m_vKeyCond.push_back(Key(nKey, bHeld));
  // Must agree with the condition's m_bTimeOpen: both are set for a held key and both are clear
  // for a single press.
  f.m_bKeyRepeat = bHeld ? 1 : 0;
  return f;
}

}  // namespace sample
