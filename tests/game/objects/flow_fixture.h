// What the flow runner tests share: commands and flows built in one line,
// the handler tables with recording handlers installed (restored after
// each test), and a frame driver that runs the scene's order of calls.
//
// The recording handler writes one line per call, "tick:chara.flow.cmd",
// where tick counts from 1 over the whole run (drawn frame x m + tick of the
// frame), and then runs the test's action for that command, if any.
#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "data_model/ed_flow.h"
#include "game/objects/cmd_table.h"
#include "tests/game/objects/objects_fixture.h"

namespace qvtest {

// A character command of a kind with its time in tenths of a second.
inline cEdCmd Cmd(int nKind, int nTime = 0, bool bParallel = false, std::vector<int32_t> vParam = {}) {
  cEdCmd cmd;
  cmd.m_cKind = static_cast<int8_t>(nKind);
  cmd.m_wTime = static_cast<uint16_t>(nTime);
  cmd.m_bParallel = bParallel ? 1 : 0;
  cmd.m_nnParam = std::move(vParam);
  return cmd;
}

// A command of the kind whose handler the tests record ("ウエイト").
const int kRecKind = 1;
inline cEdCmd Rec(int nTime = 0, bool bParallel = false) {
  return Cmd(kRecKind, nTime, bParallel);
}

inline cEdFlow Flow(int nTrigger, std::vector<cEdCmd> vCmd, int nGroup = 0, int nId = 0) {
  cEdFlow flow;
  flow.m_cTrigger = static_cast<int8_t>(nTrigger);
  flow.m_byGroup = static_cast<uint8_t>(nGroup);
  flow.m_byId = static_cast<uint8_t>(nId);
  flow.m_vCmd = std::move(vCmd);
  return flow;
}

class FlowTest : public ObjectsTest {
 protected:
  using Action = std::function<void(cCharaBase& chara, cCmdRun& run)>;

  FlowTest() : stage_(EmptyMap(20, 10)) {
    std::copy(std::begin(CharaCmdTable), std::end(CharaCmdTable), std::begin(chara_));
    std::copy(std::begin(ItemCmdTable), std::end(ItemCmdTable), std::begin(item_));
    std::copy(std::begin(CmdPrepTable), std::end(CmdPrepTable), std::begin(prep_));
    s_pTest = this;
  }
  ~FlowTest() override {
    std::copy(std::begin(chara_), std::end(chara_), std::begin(CharaCmdTable));
    std::copy(std::begin(item_), std::end(item_), std::begin(ItemCmdTable));
    std::copy(std::begin(prep_), std::end(prep_), std::begin(CmdPrepTable));
    s_pTest = nullptr;
  }

  // Records every call of the character kinds given.
  void RecordKinds(std::initializer_list<int> kinds) {
    for (int nKind : kinds) CharaCmdTable[nKind] = &FlowTest::Record;
  }

  // A character with the flows, set up as the characters' set-up does.
  cTestChara* Make(std::vector<cEdFlow> vFlow, int nSide = 1) {
    cEdChara entry = FakeEntry(nSide, nSide);
    entry.m_vFlow = std::move(vFlow);
    cTestChara* p = stage_.AddChara(entry, 5, 5);
    p->SetFlows(p->m_Entry.m_vFlow, 0, -1);
    return p;
  }

  // Ticks as the scene runs them: at the start of each drawn frame (every m
  // ticks) the per-frame flags are cleared; every tick fires trigger 0 and
  // runs the flow frame of every character given, in order.
  void RunTicks(const std::vector<cTestChara*>& vChara, int nTicks) {
    const int m = stage_.m_nSubSteps;
    for (int i = 0; i < nTicks; ++i) {
      if (tick_ % m == 0) {
        for (cTestChara* p : vChara) p->ClearFlowFlags();
      }
      ++tick_;
      stage_.m_nStep = (tick_ - 1) % m + 1;
      for (cTestChara* p : vChara) {
        p->FireTrigger(0);
        p->RunFlows(0);
      }
    }
  }

  // The log lines expected of a character: "tick:flow.cmd" each.
  static std::vector<std::string> Lines(const cCharaBase& chara, std::vector<std::string> v) {
    for (std::string& s : v) s.insert(s.find(':') + 1, std::to_string(chara.m_nSerial) + ".");
    return v;
  }

  // The run of flow i and its command k of a character.
  static cCmdRun& CmdRunOf(cCharaBase& c, int nFlow, int nCmd) { return c.m_vRun[nFlow].m_vCmdRun[nCmd]; }

  static void Record(cCharaBase& chara, cCmdRun& run) {
    FlowTest& t = *s_pTest;
    cFlowRun* pRun = World().m_pCurRun;
    const int nFlow = pRun ? pRun->m_nIndex : -1;
    const int nCmd = pRun ? static_cast<int>(&run - pRun->m_vCmdRun.data()) : -1;
    t.log_.push_back(std::to_string(t.tick_) + ":" + std::to_string(chara.m_nSerial) + "." +
                     std::to_string(nFlow) + "." + std::to_string(nCmd));
    auto it = t.actions_.find({chara.m_nSerial, nFlow, nCmd});
    if (it != t.actions_.end()) it->second(chara, run);
  }

  // What the recording handler does after recording a command of a flow of
  // a character (by serial).
  void On(const cCharaBase& chara, int nFlow, int nCmd, Action action) {
    actions_[{chara.m_nSerial, nFlow, nCmd}] = std::move(action);
  }

  cFakeStage stage_;
  std::vector<std::string> log_;
  int tick_ = 0;
  std::map<std::tuple<int, int, int>, Action> actions_;

 private:
  static inline FlowTest* s_pTest = nullptr;
  CharaCmdFn chara_[kCmdKindCharaNum];
  ItemCmdFn item_[kCmdKindItemNum];
  CmdPrepFn prep_[kCmdKindCharaNum];
};

}  // namespace qvtest
