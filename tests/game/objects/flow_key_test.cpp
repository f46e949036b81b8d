// Flows with key conditions started by their trigger from scripted input
// read into player 0's record as the scene does each frame.
#include <gtest/gtest.h>

#include "game/objects/input.h"
#include "game/objects/key_cond.h"
#include "game/objects/key_config.h"
#include "tests/game/objects/flow_fixture.h"
#include "tests/support/scripted_input.h"

namespace qvtest {
namespace {

class FlowKeyTest : public FlowTest {
 protected:
  FlowKeyTest() {
    KeyConfigDefault(g_KeyConfig);
    g_vInput.assign(1, cInput());
  }
  ~FlowKeyTest() override { g_vInput.assign(1, cInput()); }

  // nFrames drawn frames with these keys down: the devices are read into
  // record 0 and its histories, then the frame's ticks run.
  void Frames(std::initializer_list<int> keys, int nFrames, const std::vector<cTestChara*>& vChara) {
    dev_.Hold(keys);
    for (int f = 0; f < nFrames; ++f) {
      cInput& in = g_vInput[0];
      in.ReadDefaultKeys(dev_, 0, 3, 60);
      in.PushRings();
      in.UpdateKeyHistories();
      RunTicks(vChara, stage_.m_nSubSteps);
    }
  }

  cScriptedInput dev_;
};

TEST_F(FlowKeyTest, AFlowWithAKeyConditionStartsOncePerPress) {
  RecordKinds({kRecKind});
  cEdFlow flow = Flow(0, {Rec()});
  cEdKeyCond z;
  z.m_byKey[11] = 1;  // Z pressed
  z.m_bTimeOpen = 1;
  flow.m_vKeyCond = {z};
  cTestChara* p = Make({flow});
  Frames({}, 2, {p});
  EXPECT_TRUE(log_.empty());
  Frames({'Z'}, 3, {p});
  Frames({}, 1, {p});
  Frames({'Z'}, 1, {p});
  EXPECT_EQ(log_, Lines(*p, {"21:0.0", "61:0.0"}));
}

}  // namespace
}  // namespace qvtest
