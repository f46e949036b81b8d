#include "tests/support/milestone_stages.h"

#include <vector>

#include "data_model/cmd_kind.h"
#include "data_model/ed_flow.h"
#include "data_model/ed_stage.h"
#include "data_model/stage_file.h"

namespace qvtest {

const char kMilestoneStageA[] = "data\\lumd\\ms_a.lumd_896";
const char kMilestoneStageB[] = "data\\lumd\\ms_b.lumd_896";

namespace {

enum { kTriggerAlways = 0, kTriggerDeath = 3 };
enum { kDirFront = 0, kDirRight = 3 };
enum { kKeyRight = 2, kKeyZ = 11 };

cEdCmd Command(int nSet, int nCharaKind, uint16_t wTime = 0) {
  cEdCmd c;
  c.m_bySet = static_cast<uint8_t>(nSet);
  const int nKind = nSet == kCmdSetChara ? nCharaKind : nCharaKind - kItemKindOffset;
  c.m_cKind = static_cast<int8_t>(nKind);
  c.m_nnParam.assign(CmdKindAt(nSet, nKind)->m_nParamNum, 0);
  c.m_wTime = wTime;
  return c;
}

cEdCmd MoveRight(uint16_t wTime, int16_t sSpeed) {
  cEdCmd c = Command(kCmdSetChara, kCmdMoveLine, wTime);
  c.NewEdMove();
  c.GetMove()->m_byDir = kDirRight;
  c.GetMove()->m_sSpeed = sSpeed;
  return c;
}

// One bullet to the front.
cEdCmd Shot(int16_t sGraphic, int16_t sSpeed) {
  cEdCmd c = Command(kCmdSetChara, kCmdShot, 3);
  c.NewEdShot();
  cEdShot& s = *c.GetShot();
  s.m_byNum = 1;
  s.m_byDir = kDirFront;
  s.m_sGraphic = sGraphic;
  s.m_byZ = 4;
  s.m_sSpeed = sSpeed;
  s.m_bRange = 1;
  s.m_sRange = 24;
  s.m_nPower = 1;
  return c;
}

cEdFlow Flow(int nTrigger, std::vector<cEdCmd> vCmd) {
  cEdFlow f;
  f.m_cTrigger = static_cast<int8_t>(nTrigger);
  f.m_vCmd = std::move(vCmd);
  return f;
}

cEdFlow KeyFlow(int nKey, bool bHeld, std::vector<cEdCmd> vCmd) {
  cEdFlow f = Flow(kTriggerAlways, std::move(vCmd));
  cEdKeyCond k;
  k.m_byKey[static_cast<size_t>(nKey)] = 1;
  k.m_wTimeMin = 1;
  k.m_wTimeMax = 1;
  k.m_bTimeOpen = bHeld ? 1 : 0;
  f.m_vKeyCond.push_back(k);
  f.m_bKeyRepeat = bHeld ? 1 : 0;
  return f;
}

cEdChara Hero(std::vector<cEdFlow> vFlow) {
  cEdChara c;
  c.m_strName = "主人公";
  c.m_wGraphicNo = 1;
  c.m_wAnimeSet = 1;
  c.m_byControl = 0;
  c.m_byForce = 0;
  c.m_bFixDir = 0;
  c.m_bRight = 1;
  c.m_nHP = 5;
  c.m_vFlow = std::move(vFlow);
  return c;
}

// The item that adds to the score and clears the stage.
cEdItem Goal(int32_t nScore) {
  cEdCmd score = Command(kCmdSetItem, kCmdStatus);
  score.m_nnParam[3] = 5;  // the system
  score.m_nnParam[4] = 3;  // "スコア"
  score.m_nnParam[5] = 1;  // "+"
  score.m_nnParam[7] = nScore;
  cEdCmd clear = Command(kCmdSetItem, kCmdStageClear);
  clear.m_nnParam[8] = 2;
  cEdItem i;
  i.m_strName = "ゴール";
  i.m_wGraphicNo = 3;
  i.m_vCmd = {score, clear};
  return i;
}

cEdChara Enemy() {
  cEdChara c;
  c.m_strName = "撃つ敵";
  c.m_wGraphicNo = 4;
  c.m_wAnimeSet = 2;
  c.m_nHP = 1;
  c.m_nScore = 100;
  c.m_nBodyPower = 1;
  cEdCmd code = Command(kCmdSetChara, kCmdCode);
  code.m_strText = "C1 = C1 + 1";
  cEdCmd message = Command(kCmdSetChara, kCmdMessage);
  message.m_strText = "たおした！ #C1.";
  message.m_nnParam[6] = 2;   // for a time
  message.m_nnParam[7] = 20;  // two seconds
  message.m_nnParam[9] = 1;   // variables substituted
  message.m_nnParam[14] = 1;  // in a window, no pause
  c.m_vFlow = {Flow(kTriggerAlways, {Command(kCmdSetChara, kCmdWait, 10), Shot(2, 40), code}),
               Flow(kTriggerDeath, {message})};
  return c;
}

// A floor of solid blocks under a row of nWidth.
void Floor(cEdStage& stage, int nWidth, int nRow) {
  for (int x = 0; x < nWidth; ++x) {
    cEdBlock& b = stage.BlockAt(x, nRow);
    b.m_strName = "草地";
    b.m_wGraphicNo = 1;
    b.m_byBlockType = 1;
  }
}

}  // namespace

void BuildMilestoneStage(int nStage, cEdStage& stage) {
  const int nWidth = nStage == 0 ? 20 : 24;
  const int nHeight = 8;
  stage.Init();
  stage.SetSize(nWidth, nHeight, 0, 0);
  stage.m_strName = nStage == 0 ? "テストA" : "テストB";
  Floor(stage, nWidth, 6);
  if (nStage == 0) {
    stage.PutChara(1, 5, Hero({Flow(kTriggerAlways, {MoveRight(1, 30)})}));
    stage.ItemAt(8, 5) = Goal(100);
    return;
  }
  stage.PutChara(1, 5, Hero({KeyFlow(kKeyZ, false, {Shot(1, 80)}), KeyFlow(kKeyRight, true, {MoveRight(1, 30)})}));
  stage.PutChara(8, 5, Enemy());
  stage.ItemAt(14, 5) = Goal(0);
}

int WriteMilestoneStages() {
  const char* const kFiles[] = {kMilestoneStageA, kMilestoneStageB};
  for (int i = 0; i < 2; ++i) {
    cEdStage stage;
    BuildMilestoneStage(i, stage);
    stage.Validate();
    if (!SaveStageFileWithBackup(stage, kFiles[i])) return 0;
  }
  return 1;
}

std::string MilestoneScript(int nStage) {
  std::string s = "seed 1\n";
  s += std::string("stage ") + (nStage == 0 ? kMilestoneStageA : kMilestoneStageB) + "\n";
  if (nStage == 1) {
    // Z once the stage runs, then right held until the goal.
    s += "input 0 0 10\ninput 0 1 1\ninput 0 0 60\ninput 2 0 400\n";
  }
  s += "stop stage-end\nstop frame 1200\n";
  return s;
}

}  // namespace qvtest
