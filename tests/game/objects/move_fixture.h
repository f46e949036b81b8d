// What the movement command tests share: a fake stage of a chosen hit test
// level, movement commands built in one line, characters that run one
// flow of commands, and ticks in the scene's order (flows, gravity, moves,
// landing on the block row under the feet).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data_model/ed_cmd.h"
#include "data_model/ed_flow.h"
#include "game/objects/play_math.h"
#include "tests/game/objects/objects_fixture.h"

namespace qvtest {

// A character command with a movement record edited by fnEdit.
inline cEdCmd MoveCmd(int nKind, int nTime, const std::function<void(cEdMove&)>& fnEdit = {}) {
  cEdCmd cmd;
  cmd.m_cKind = static_cast<int8_t>(nKind);
  cmd.m_wTime = static_cast<uint16_t>(nTime);
  cmd.NewEdMove();
  if (fnEdit) fnEdit(*cmd.GetMove());
  return cmd;
}

// A command without a movement record.
inline cEdCmd PlainCmd(int nKind, int nTime, std::vector<int32_t> vParam = {}) {
  cEdCmd cmd;
  cmd.m_cKind = static_cast<int8_t>(nKind);
  cmd.m_wTime = static_cast<uint16_t>(nTime);
  cmd.m_nnParam = std::move(vParam);
  return cmd;
}

// How a test character is made.
struct CharaSpec {
  int nMoveKind = cObj::kMoveFlyPass;
  int bFixDir = 0;
  int bRight = 0;  // placed facing right
  int16_t sClone = 0;
  int nSide = 1;
};

class MoveTest : public ObjectsTest {
 public:
  // A new stage (and no characters) of the map and hit test level.
  void NewStage(const std::vector<std::string>& vMap, int nHitLevel) {
    stage_ = std::make_unique<cFakeStage>(vMap, nHitLevel);
    tick_ = 0;
  }
  cFakeStage& Stage() {
    if (!stage_) NewStage(EmptyMap(40, 20), 1);
    return *stage_;
  }
  int M() { return Stage().m_nSubSteps; }

  // A character on the cell that runs the commands as one "常時" flow.
  cTestChara* Make(int nColumn, int nRow, std::vector<cEdCmd> vCmd, const CharaSpec& spec = {}) {
    cEdChara entry = FakeEntry(spec.nSide, spec.nSide, spec.nMoveKind);
    entry.m_bFixDir = static_cast<uint8_t>(spec.bFixDir);
    entry.m_bRight = static_cast<uint8_t>(spec.bRight);
    cEdFlow flow;
    flow.m_vCmd = std::move(vCmd);
    if (!flow.m_vCmd.empty()) entry.m_vFlow.push_back(flow);
    cTestChara* p = Stage().AddChara(entry, nColumn, nRow);
    p->m_sClone = spec.sClone;
    p->SetFlows(p->m_Entry.m_vFlow, 0, -1);
    return p;
  }

  // The command run k of the character's flow.
  static cCmdRun& RunOf(cCharaBase& c, int k = 0) { return c.m_vRun[0].m_vCmdRun[k]; }

  // One tick of the scene for the characters: the flows (the frame flags
  // cleared every m ticks), then gravity, the moves and a landing.
  void Tick(const std::vector<cTestChara*>& vChara) {
    cFakeStage& stage = Stage();
    if (tick_ % stage.m_nSubSteps == 0) {
      for (cTestChara* p : vChara) p->ClearFlowFlags();
    }
    ++tick_;
    stage.m_nStep = (tick_ - 1) % stage.m_nSubSteps + 1;
    for (cTestChara* p : vChara) {
      p->ClearBlockContacts();
      p->FireTrigger(0);
      p->RunFlows(0);
    }
    for (cTestChara* p : vChara) Physics(*p);
  }
  void Ticks(const std::vector<cTestChara*>& vChara, int nTicks) {
    for (int i = 0; i < nTicks; ++i) Tick(vChara);
  }

  // One flow frame of a character, nothing moved yet.
  static void Flows(cTestChara* p) {
    p->FireTrigger(0);
    p->RunFlows(0);
  }

  // Gravity, the moves, and a landing on a solid row under the middle.
  void Physics(cCharaBase& c) {
    cFakeStage& stage = Stage();
    c.ApplyGravity();
    c.MoveX();
    c.MoveY();
    const int nColumn = TruncPos(c.m_dX + c.m_nWidth / 2) >> 5;
    if (!c.m_bFly && c.m_dVY >= 0.0 && stage.IsSolidAt(nColumn, TruncPos(c.m_dBottom) >> 5, c.m_nForce))
      c.Land();
    c.DecayKnockX();
    c.DecayKnockY();
  }

  std::unique_ptr<cFakeStage> stage_;
  int tick_ = 0;
};

}  // namespace qvtest
