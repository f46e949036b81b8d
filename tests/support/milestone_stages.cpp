/*
 * Builds three small stages through the data model, saves them, and supplies the run scripts and
 * digest helpers that tests use to play them and compare the results. The stages share one floor,
 * one hero recipe and, in the later two, one enemy. The writer builds each stage in a fresh
 * document and saves it under its file name, which the scripts then name, so the files must be
 * written before a script runs.
 */
#include "tests/support/milestone_stages.h"

#include <vector>

#include "data_model/cmd_kind.h"
#include "data_model/ed_flow.h"
#include "data_model/ed_stage.h"
#include "data_model/stage_file.h"
#include "tools/sample_project/flow_builders.h"

namespace qvtest {

const char kMilestoneStageA[] = "data\\lumd\\ms_a.lumd_896";
const char kMilestoneStageB[] = "data\\lumd\\ms_b.lumd_896";
const char kMilestoneStageC[] = "data\\lumd\\ms_c.lumd_896";
// Indexed by stage, 0 for A and 1 for B; C has no entry. Both arrays depend on the stage contents
// and on MilestoneScript, so a change to either can shift them.
const int64_t kMilestoneEndFrame[2] = {159, 352};
const uint64_t kMilestoneDigest[2] = {0xa5dfea77b7f86adeu, 0x3fba9e62f79e63e4u};

uint64_t LinesDigest(const std::vector<std::string>& vLines) {
  uint64_t h = 0xcbf29ce484222325u;
  for (const std::string& s : vLines) {
    // The line feed is hashed too, so the lines "ab", "c" and the lines "a", "bc" give different
    // digests.
    for (char c : s + "\n") {
      // The cast keeps a char above 0x7F from being sign-extended, which would flip the upper 56
      // bits of the hash where char is signed.
      h ^= static_cast<uint8_t>(c);
      h *= 0x100000001b3u;
    }
  }
  return h;
}

namespace {

using namespace sample;

// A character command of its own kind, in the character's or the item
// set's numbering.
cEdCmd Cmd(int nSet, int nCharaKind, uint16_t wTime = 0) {
  // Callers pass the kind in the character's numbering for either set; for the item set the offset
  // is taken off here, which is how Goal can use kCmdStageClear.
  cEdCmd c = Command(nSet, nSet == kCmdSetChara ? nCharaKind : nCharaKind - kItemKindOffset);
  c.m_wTime = wTime;
  return c;
}

// The item that adds to the score and clears the stage.
cEdItem Goal(int32_t nScore) {
  // The score command stands before the clear in the list. A score of 0, as stages B and C pass,
  // keeps the command but adds nothing.
  cEdCmd score = AddStatus(kCmdSetItem, 5, 3, nScore);  // the system's "スコア"
  cEdCmd clear = Cmd(kCmdSetItem, kCmdStageClear);
  clear.m_nnParam[8] = 2;
  cEdItem i;
  i.m_strName = "ゴール";
  i.m_wGraphicNo = 3;
  i.m_vCmd = {score, clear};
  return i;
}

// The code command stands last in the first flow, after the wait and the shot, so C1 counts the
// rounds that got that far. The death message then shows the count through #C1., which parameter 9
// has substituted.
cEdChara Enemy() {
  cEdChara c;
  c.m_strName = "撃つ敵";
  c.m_wGraphicNo = 4;
  c.m_wAnimeSet = 2;
  c.m_nHP = 1;
  c.m_nScore = 100;
  c.m_nBodyPower = 1;
  cEdCmd code = Cmd(kCmdSetChara, kCmdCode);
  code.m_strText = "C1 = C1 + 1";
  cEdCmd message = Cmd(kCmdSetChara, kCmdMessage);
  message.m_strText = "たおした！ #C1.";
  message.m_nnParam[6] = 2;   // for a time
  message.m_nnParam[7] = 20;  // two seconds
  message.m_nnParam[9] = 1;   // variables substituted
  message.m_nnParam[14] = 1;  // in a window, no pause
  c.m_vFlow = {Flow("待って撃って数える", kTriggerAlways, {CharaCommand(kCmdWait, 10), Shot(2, 40, 0), code}),
               Flow("倒れると知らせる", kTriggerDeath, {message})};
  return c;
}

}  // namespace

cEdChara MilestoneHero(std::vector<cEdFlow> vFlow) {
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

// Sets only the name, picture and type of blocks that exist already, so the stage must have its
// size before this is called.
void MilestoneFloor(cEdStage& stage, int nWidth, int nRow) {
  for (int x = 0; x < nWidth; ++x) {
    cEdBlock& b = stage.BlockAt(x, nRow);
    b.m_strName = "草地";
    b.m_wGraphicNo = 1;
    b.m_byBlockType = 1;
  }
}

// The stage is initialised and sized before anything is placed, and nStage must be 0, 1 or 2
// because it indexes kNames. The floor lies in row 6 and everything else stands in row 5, right on
// top of it.
void BuildMilestoneStage(int nStage, cEdStage& stage) {
  const int nWidth = nStage == 1 ? 24 : 20;
  const int nHeight = 8;
  stage.Init();
  stage.SetSize(nWidth, nHeight, 0, 0);
  const char* const kNames[] = {"テストA", "テストB", "テストC"};
  stage.m_strName = kNames[nStage];
  MilestoneFloor(stage, nWidth, 6);
  if (nStage == 0) {
    stage.PutChara(1, 5,
                   MilestoneHero({Flow("右へ歩く", kTriggerAlways, {Move(kCmdMoveLine, 1, kDirRight, 30)})}));
    stage.ItemAt(8, 5) = Goal(100);
    return;
  }
  if (nStage == 1) {
    stage.PutChara(
        1, 5,
        MilestoneHero({KeyFlow("ショット", kKeyZ, false, {Shot(1, 80, 0)}),
                       KeyFlow("右へ歩く", kKeyRight, true, {Move(kCmdMoveLine, 1, kDirRight, 30)})}));
    stage.PutChara(8, 5, Enemy());
    stage.ItemAt(14, 5) = Goal(0);
    return;
  }
  // The pit: no floor under the first three columns.
  for (int x = 0; x < 3; ++x) stage.BlockAt(x, 6) = cEdBlock();
  cEdChara hero =
      MilestoneHero({KeyFlow("ショット", kKeyZ, false, {Shot(1, 80, 0)}),
                     KeyFlow("左へ歩く", kKeyLeft, true, {Move(kCmdMoveLine, 1, kDirLeft, 30)}),
                     KeyFlow("右へ歩く", kKeyRight, true, {Move(kCmdMoveLine, 1, kDirRight, 30)})});
  // Replaces the 5 HP that MilestoneHero gives.
  hero.m_nHP = 1;
  stage.PutChara(5, 5, hero);
  stage.PutChara(13, 5, Enemy());
  stage.ItemAt(17, 5) = Goal(0);
}

int WriteMilestoneStages() {
  const char* const kFiles[] = {kMilestoneStageA, kMilestoneStageB, kMilestoneStageC};
  for (int i = 0; i < 3; ++i) {
    cEdStage stage;
    BuildMilestoneStage(i, stage);
    stage.Validate();
    // The first failed save ends the loop; files saved before it stay on disk.
    if (!SaveStageFileWithBackup(stage, kFiles[i])) return 0;
  }
  return 1;
}

// Takes 0 for stage A or 1 for stage B. Stage A needs no input lines, since its hero walks by a
// flow that is always triggered.
std::string MilestoneScript(int nStage) {
  std::string s = "seed 1\n";
  s += std::string("stage ") + (nStage == 0 ? kMilestoneStageA : kMilestoneStageB) + "\n";
  if (nStage == 1) {
    // The play starts after the loading picture, the fade and the start
    // banner (frame 91): Z once the enemy has shot and counted (its first
    // round ends after a second), then right held until the goal.
    s += "input 0 0 180\ninput 0 1 1\ninput 0 0 40\ninput 2 0 400\n";
  }
  // The frame stop lies well past the golden end frames, 159 and 352, and bounds a run that does
  // not reach the stage's end.
  s += "stop stage-end\nstop frame 1200\n";
  return s;
}

std::string MilestoneReplayScript(const std::string& strReplay) {
  return "seed 1\nreplay " + strReplay + "\nstop stage-end\nstop frame 1200\n";
}

std::vector<std::string> PlayFrames(const std::vector<std::string>& vLines) {
  std::vector<std::string> v;
  for (const std::string& s : vLines) {
    const size_t nWorld = s.find(" world ");
    if (nWorld == std::string::npos) continue;
    std::string part = s.substr(nWorld);
    // Zero play parts are dropped only while nothing has been kept: of four lines with play parts
    // 0, 0, 7, 0 the last two are returned.
    if (v.empty() && part.find(" play 0000000000000000") != std::string::npos) continue;
    v.push_back(part);
  }
  return v;
}

}  // namespace qvtest
