// Key conditions of flows over histories made frame by frame: key states
// and durations, judge types, mirroring, sequences with their ease and the
// 6.68 rule, the flow check's once-per-press rule and group marks, the keys
// held now, and the direction of an input snapshot.
#include "game/objects/key_cond.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "data_model/system_data.h"
#include "game/objects/input.h"
#include "game/objects/key_config.h"
#include "tests/support/fake_stage.h"
#include "tests/support/platform_host.h"
#include "tests/support/scripted_input.h"

namespace qvtest {
namespace {

enum Key : int {
  kNeutral = 0,
  kLeft = 1,
  kRight = 2,
  kUp = 3,
  kDown = 4,
  kUpLeft = 5,
  kDownLeft = 6,
  kUpRight = 7,
  kDownRight = 8,
  kAnyDir = 9,
  kNoButton = 10,
  kZ = 11,
  kX = 12,
  kC = 13,
  kV = 14,
};

// nFrames frames with these words.
struct Step {
  uint16_t wDir;
  uint16_t wButton;
  int nFrames;
};

cInput Play(std::initializer_list<Step> steps) {
  cInput in;
  for (const Step& s : steps) {
    for (int f = 0; f < s.nFrames; ++f) {
      in.m_wDir = s.wDir;
      in.m_wButton = s.wButton;
      in.UpdateKeyHistories();
    }
  }
  return in;
}

// A condition on keys {key, state}; any duration unless a range is given.
cEdKeyCond Cond(std::initializer_list<std::pair<int, int>> keys, uint8_t byJudge = kJudgeAll, int nMin = -1,
                int nMax = -1, uint8_t bFront = 0) {
  cEdKeyCond c;
  for (const auto& k : keys) c.m_byKey[k.first] = static_cast<uint8_t>(k.second);
  c.m_byJudge = byJudge;
  c.m_bTimeOpen = nMin < 0;
  c.m_wTimeMin = static_cast<uint16_t>(nMin < 0 ? 0 : nMin);
  c.m_wTimeMax = static_cast<uint16_t>(nMax < 0 ? 0 : nMax);
  c.m_bDirFront = bFront;
  return c;
}

int Match(const cInput& in, const cEdKeyCond& c, int nDir = 1, int64_t* pDuration = nullptr) {
  int64_t nDuration = -1;
  const int nResult = MatchKeyCond(in, c, cKeyPos(), nDir, nDuration);
  if (pDuration) *pDuration = nDuration;
  return nResult;
}

int Eval(const cInput& in, std::vector<cEdKeyCond> vCond, int nEase, int nDir = 1) {
  std::vector<cEdKeyCond*> vPtr;
  for (cEdKeyCond& c : vCond) vPtr.push_back(&c);
  cKeyCondRun run;
  run.nDir = nDir;
  return EvalKeyConds(in, vPtr, nEase, run);
}

constexpr int P = kKeyPressed;
constexpr int R = kKeyReleased;

class KeyCondTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_SystemData = cSystemData();
    TakeCloseRequests();
  }
  void TearDown() override {
    g_SystemData = cSystemData();
    g_vInput.assign(1, cInput());
  }
};

TEST_F(KeyCondTest, KeyStatesAndDurations) {
  // Z held for the last 4 frames, X for 10, C never.
  const cInput in = Play({{0, 0, 10}, {0, 2, 6}, {0, 3, 4}});
  const struct {
    cEdKeyCond cond;
    int nResult;
  } kCases[] = {
      {Cond({{kZ, P}}), 1},
      {Cond({{kZ, P}}, kJudgeAll, 3, 5), 1},
      {Cond({{kZ, P}}, kJudgeAll, 4, 4), 1},
      {Cond({{kZ, P}}, kJudgeAll, 5, 9), 0},
      {Cond({{kZ, P}}, kJudgeAll, 0, 3), 0},
      {Cond({{kC, R}}), 1},
      {Cond({{kC, P}}), 0},
      {Cond({{kZ, R}}), 0},
      {Cond({{kNoButton, R}}), 1},
      {Cond({{kNeutral, P}, {kAnyDir, R}}), 1},
      {Cond({{kZ, 3}}), 0},  // no such state
  };
  for (const auto& c : kCases) EXPECT_EQ(Match(in, c.cond), c.nResult);
  // Before any frame nothing is known: neither pressed nor released holds.
  EXPECT_EQ(Match(cInput(), Cond({{kZ, R}})), 0);
  EXPECT_EQ(Match(cInput(), Cond({{kZ, P}}, kJudgeAll, 0, 5)), 0);
}

TEST_F(KeyCondTest, JudgeTypesAndTheirDurations) {
  const cInput in = Play({{0, 0, 10}, {0, 2, 6}, {0, 3, 4}});  // Z 4, X 10, C released 20
  const struct {
    std::initializer_list<std::pair<int, int>> keys;
    int nAll, nAny, nOne;
    int64_t dAll, dAny, dOne;
  } kCases[] = {
      {{{kZ, P}, {kX, P}}, 1, 1, 0, 4, 10, 10},
      {{{kZ, P}, {kX, P}, {kC, R}}, 1, 1, 0, 4, 20, 20},
      {{{kX, P}, {kC, P}}, 0, 1, 1, 10, 10, 10},
      {{{kC, P}, {kV, P}}, 0, 0, 0, 0, 0, 0},
      {{}, 1, 0, 0, 0, 0, 0},
  };
  for (const auto& c : kCases) {
    int64_t d[3];
    EXPECT_EQ(Match(in, Cond(c.keys, kJudgeAll), 1, &d[0]), c.nAll);
    EXPECT_EQ(Match(in, Cond(c.keys, kJudgeAny), 1, &d[1]), c.nAny);
    EXPECT_EQ(Match(in, Cond(c.keys, kJudgeOne), 1, &d[2]), c.nOne);
    EXPECT_EQ(d[0], c.dAll);
    EXPECT_EQ(d[1], c.dAny);
    EXPECT_EQ(d[2], c.dOne);
  }
}

TEST_F(KeyCondTest, FacingRelativeConditionsMirrorTheHorizontalKeys) {
  const cInput left = Play({{kDirBitLeft, 0, 3}});
  const cInput downLeft = Play({{kDirBitLeft | kDirBitDown, 0, 3}});
  const cInput up = Play({{kDirBitUp, 0, 3}});
  const cEdKeyCond front = Cond({{kRight, P}}, kJudgeAll, -1, -1, 1);
  EXPECT_EQ(Match(left, front, 0), 1);
  EXPECT_EQ(Match(left, front, 1), 0);
  EXPECT_EQ(Match(left, Cond({{kRight, P}}), 0), 0);  // not facing-relative
  EXPECT_EQ(Match(downLeft, Cond({{kDownRight, P}}, kJudgeAll, -1, -1, 1), 0), 1);
  EXPECT_EQ(Match(Play({{kDirBitRight | kDirBitUp, 0, 1}}), Cond({{kUpLeft, P}}, kJudgeAll, -1, -1, 1), 0),
            1);
  EXPECT_EQ(Match(up, Cond({{kUp, P}}, kJudgeAll, -1, -1, 1), 0), 1);
}

TEST_F(KeyCondTest, SequencesWithEase) {
  const std::vector<cEdKeyCond> downThenRight = {Cond({{kDown, P}}), Cond({{kRight, P}})};
  // Down, two neutral frames, right.
  const cInput gap = Play({{0, 0, 5}, {kDirBitDown, 0, 4}, {0, 0, 2}, {kDirBitRight, 0, 3}});
  EXPECT_EQ(Eval(gap, downThenRight, 3), 1);
  EXPECT_EQ(Eval(gap, downThenRight, 2), 1);
  EXPECT_EQ(Eval(gap, downThenRight, 1), 0);
  EXPECT_EQ(Eval(gap, downThenRight, 0), 0);
  // Without a gap no ease is needed; in the wrong order nothing matches.
  EXPECT_EQ(Eval(Play({{kDirBitDown, 0, 4}, {kDirBitRight, 0, 3}}), downThenRight, 0), 1);
  EXPECT_EQ(Eval(Play({{kDirBitRight, 0, 4}, {kDirBitDown, 0, 3}}), downThenRight, 3), 0);
  // Right must be held now.
  EXPECT_EQ(Eval(Play({{kDirBitDown, 0, 4}, {kDirBitRight, 0, 3}, {0, 0, 1}}), downThenRight, 3), 0);

  // Down, down-right, right with Z: a fireball.
  const std::vector<cEdKeyCond> fireball = {Cond({{kDown, P}}), Cond({{kDownRight, P}}),
                                            Cond({{kRight, P}, {kZ, P}})};
  EXPECT_EQ(Eval(Play({{kDirBitDown, 0, 3}, {kDirBitDown | kDirBitRight, 0, 2}, {kDirBitRight, 1, 1}}),
                 fireball, 0),
            1);
  // Facing left, the same condition wants down, down-left, left.
  const std::vector<cEdKeyCond> fireballFront = {Cond({{kDown, P}}), Cond({{kDownRight, P}}, 0, -1, -1, 1),
                                                 Cond({{kRight, P}, {kZ, P}}, 0, -1, -1, 1)};
  EXPECT_EQ(Eval(Play({{kDirBitDown, 0, 3}, {kDirBitDown | kDirBitLeft, 0, 2}, {kDirBitLeft, 1, 1}}),
                 fireballFront, 0, 0),
            1);
  EXPECT_EQ(Eval(Play({{kDirBitDown, 0, 3}, {kDirBitDown | kDirBitLeft, 0, 2}, {kDirBitLeft, 1, 1}}),
                 fireballFront, 0, 1),
            0);
}

TEST_F(KeyCondTest, OneFrameLaterOnlyWhenTheLaterConditionDoesNotHoldThere) {
  // Z then X, both pressed on the same frame: the earlier condition holds
  // only at the later one's first frame, where the later one holds too.
  const cInput together = Play({{0, 0, 10}, {0, 3, 5}});
  const std::vector<cEdKeyCond> zThenX = {Cond({{kZ, P}}), Cond({{kX, P}})};
  EXPECT_EQ(Eval(together, zThenX, 3), 0);
  EXPECT_EQ(Eval(together, zThenX, 0), 0);
  g_SystemData.m_bOld668 = 1;
  EXPECT_EQ(Eval(together, zThenX, 3), 1);
  EXPECT_EQ(Eval(together, zThenX, 0), 0);
  // Where only the earlier condition holds at that frame, it matches under
  // both rules: X pressed for exactly 2 frames is the later condition.
  const std::vector<cEdKeyCond> zThenX2 = {Cond({{kZ, P}}), Cond({{kX, P}}, kJudgeAll, 2, 2)};
  const cInput zFirst = Play({{0, 0, 10}, {0, 3, 2}});
  for (uint32_t bOld : {0u, 1u}) {
    g_SystemData.m_bOld668 = bOld;
    EXPECT_EQ(Eval(zFirst, zThenX2, 3), 1);
  }
}

TEST_F(KeyCondTest, AWalkPastTheOldestRunMatchesNothing) {
  // X held for 80 frames while Z was tapped 40 times: Z's 32 runs reach
  // back 64 frames, so "Z released, then X" cannot be told.
  cInput in = Play({{0, 0, 5}});
  for (int i = 0; i < 80; ++i) {
    in.m_wButton = static_cast<uint16_t>(2 | ((i / 2) & 1));
    in.UpdateKeyHistories();
  }
  const std::vector<cEdKeyCond> seq = {Cond({{kZ, R}}), Cond({{kX, P}})};
  EXPECT_EQ(Eval(in, seq, 3), 0);
  EXPECT_EQ(Eval(in, seq, 255), 0);
  EXPECT_EQ(TakeCloseRequests(), 0);
  // With fewer taps the same sequence is found.
  cInput few = Play({{0, 0, 5}});
  for (int i = 0; i < 80; ++i) {
    few.m_wButton = static_cast<uint16_t>(2 | (i >= 60 && ((i / 2) & 1)));
    few.UpdateKeyHistories();
  }
  EXPECT_EQ(Eval(few, seq, 3), 1);
}

TEST_F(KeyCondTest, ShiftingTowardThePresentStopsThere) {
  cKeyPos pos;
  ShiftKeyHistory(pos, -5);
  EXPECT_EQ(pos.nBack, 5);
  ShiftKeyHistory(pos, 3);
  EXPECT_EQ(pos.nBack, 2);
  ShiftKeyHistory(pos, 100);
  EXPECT_EQ(pos.nBack, 0);
  // The moment falls into older runs as it moves back.
  const cInput in = Play({{0, 0, 7}, {0, 1, 3}});
  int64_t nAge = 0;
  pos.nBack = 2;
  const cKeyRun* pRun = KeyRunAt(in, kZ, pos, nAge);
  ASSERT_NE(pRun, nullptr);
  EXPECT_EQ(pRun->nState, 1);
  EXPECT_EQ(nAge, 1);
  pos.nBack = 3;
  pRun = KeyRunAt(in, kZ, pos, nAge);
  ASSERT_NE(pRun, nullptr);
  EXPECT_EQ(pRun->nState, 0);
  EXPECT_EQ(nAge, 7);
  pos.nBack = 10;
  EXPECT_EQ(KeyRunAt(in, kZ, pos, nAge), nullptr);
  EXPECT_EQ(KeyRunAt(in, kKeyCount, cKeyPos(), nAge), nullptr);
}

// The flow check, frame by frame from scripted devices through the reader
// and the histories into g_vInput[0]: how many frames the flow may start.
class FlowKeyCheck {
 public:
  explicit FlowKeyCheck(cEdFlow flow) : flow_(std::move(flow)) {
    for (cEdKeyCond& c : flow_.m_vKeyCond) vCond_.push_back(&c);
    KeyConfigDefault(g_KeyConfig);
    g_vInput.assign(1, cInput());
  }
  // nFrames frames with these keys down; the frames on which it passed.
  int Run(std::initializer_list<int> keys, int nFrames) {
    dev_.Hold(keys);
    int nPassed = 0;
    for (int f = 0; f < nFrames; ++f) {
      cInput& in = g_vInput[0];
      in.ReadDefaultKeys(dev_, 0, 3, 60);
      in.PushRings();
      in.UpdateKeyHistories();
      nPassed += CheckFlowKeyConds(chara_, flow_, vCond_, nKeyResult_, bKeyHeld_);
    }
    return nPassed;
  }

  cEdFlow flow_;
  std::vector<cEdKeyCond*> vCond_;
  cScriptedInput dev_;
  cTestChara chara_;
  int32_t nKeyResult_ = 0;
  int32_t bKeyHeld_ = 0;
};

cEdFlow KeyFlow(std::vector<cEdKeyCond> vCond, uint8_t bContinuous, int8_t cTrigger = 1,
                uint8_t byGroup = 0) {
  cEdFlow flow;
  flow.m_vKeyCond = std::move(vCond);
  flow.m_bKeyRepeat = bContinuous;
  flow.m_cTrigger = cTrigger;
  flow.m_byGroup = byGroup;
  return flow;
}

TEST_F(KeyCondTest, AHeldKeyStartsAFlowOncePerPressUnlessContinuous) {
  FlowKeyCheck once(KeyFlow({Cond({{kZ, P}})}, 0));
  EXPECT_EQ(once.Run({}, 3), 0);
  EXPECT_EQ(once.Run({'Z'}, 30), 1);
  EXPECT_EQ(once.bKeyHeld_, 1);
  EXPECT_EQ(once.Run({}, 2), 0);
  EXPECT_EQ(once.bKeyHeld_, 0);
  EXPECT_EQ(once.Run({'Z'}, 5), 1);
  EXPECT_EQ(once.nKeyResult_, 0);

  FlowKeyCheck cont(KeyFlow({Cond({{kZ, P}})}, 1));
  EXPECT_EQ(cont.Run({'Z'}, 30), 30);
  EXPECT_EQ(cont.nKeyResult_, 1);
  EXPECT_EQ(cont.Run({}, 2), 0);
  EXPECT_EQ(cont.nKeyResult_, 0);

  // A sequence with continuous execution passes again on every frame once
  // it has matched, while its last condition holds.
  FlowKeyCheck seq(KeyFlow({Cond({{kDown, P}}), Cond({{kRight, P}, {kZ, P}})}, 1));
  EXPECT_EQ(seq.Run({40}, 3), 0);
  EXPECT_EQ(seq.Run({39, 'Z'}, 10), 10);
  EXPECT_EQ(seq.Run({'Z'}, 1), 0);
  EXPECT_EQ(seq.Run({39, 'Z'}, 3), 0);  // the down is too long ago now

  // No key conditions: always.
  FlowKeyCheck none(KeyFlow({}, 0));
  EXPECT_EQ(none.Run({}, 4), 4);
}

TEST_F(KeyCondTest, AHeldAlwaysFlowKeepsItsGroupTaken) {
  FlowKeyCheck held(KeyFlow({Cond({{kZ, P}})}, 0, 0, 3));
  EXPECT_EQ(held.Run({'Z'}, 1), 1);
  EXPECT_EQ(held.chara_.m_vGroupStarted[3], 0);  // the runner marks a start
  EXPECT_EQ(held.Run({'Z'}, 1), 0);
  EXPECT_EQ(held.chara_.m_vGroupStarted[3], 1);
  EXPECT_EQ(held.chara_.m_vGroupEnded[3], 1);
  EXPECT_EQ(held.chara_.m_bGroupEndPending, 1);
  // Another trigger kind, no group or a number beyond "z": no marks.
  for (const cEdFlow& flow : {KeyFlow({Cond({{kZ, P}})}, 0, 1, 3), KeyFlow({Cond({{kZ, P}})}, 0, 0, 0),
                              KeyFlow({Cond({{kZ, P}})}, 0, 0, 27)}) {
    FlowKeyCheck other(flow);
    EXPECT_EQ(other.Run({'Z'}, 2), 1);
    EXPECT_EQ(other.chara_.m_bGroupEndPending, 0);
    EXPECT_EQ(other.chara_.m_vGroupStarted, std::vector<uint8_t>(27, 0));
  }
}

TEST_F(KeyCondTest, KeysHeldNow) {
  const cInput in = Play({{kDirBitDown, 0, 5}, {kDirBitLeft | kDirBitUp, 1, 2}});
  EXPECT_EQ(KeyCondHeldNow(in, Cond({{kUpLeft, P}, {kZ, P}})), 1);
  EXPECT_EQ(KeyCondHeldNow(in, Cond({{kLeft, P}, {kZ, P}})), 0);  // equalities
  EXPECT_EQ(KeyCondHeldNow(in, Cond({{kLeft, P}, {kZ, P}}, kJudgeAny)), 1);
  EXPECT_EQ(KeyCondHeldNow(in, Cond({{kDown, R}, {kZ, P}}, kJudgeOne)), 0);
  EXPECT_EQ(KeyCondHeldNow(in, Cond({{kDown, R}, {kX, P}}, kJudgeOne)), 1);
  EXPECT_EQ(KeyCondHeldNow(in, Cond({})), 1);
  EXPECT_EQ(KeyCondHeldNow(in, Cond({}, kJudgeAny)), 0);
  // No duration counts: a key held for a frame is held.
  EXPECT_EQ(KeyCondHeldNow(in, Cond({{kZ, P}}, kJudgeAll, 5, 9)), 1);

  EXPECT_EQ(CurrentDirectionCond(in), kUpLeft);
  EXPECT_EQ(CurrentDirectionCond(Play({{kDirBitRight, 0, 1}})), kRight);
  EXPECT_EQ(CurrentDirectionCond(Play({{kDirBitLeft | kDirBitRight, 0, 1}})), kAnyDir);
  EXPECT_EQ(CurrentDirectionCond(Play({{0, 0, 1}})), kNeutral);
  EXPECT_EQ(CurrentDirectionCond(cInput()), kNeutral);
}

TEST(KeyDirToDirectionTest, IndexesFacingAndReplayVersions) {
  const int kStraight[8] = {2, 3, 6, 7, 8, 9, 10, 11};
  for (int bTable = 0; bTable <= 1; ++bTable) {
    for (int i = 1; i <= 8; ++i) {
      EXPECT_EQ(KeyDirToDirection(i, bTable, 0, 0), kStraight[i - 1]);
      EXPECT_EQ(KeyDirToDirection(i, bTable, 1, 0), kStraight[i - 1]);
    }
    EXPECT_EQ(KeyDirToDirection(0, bTable, 0, 0), 2);
    EXPECT_EQ(KeyDirToDirection(0, bTable, 1, 0), 3);
  }
  const struct {
    uint32_t dwVersion;
    int bTable;
    int nRight;  // index 9 facing right
  } kCases[] = {{0, 0, 3},   {0, 1, 0},   {777, 0, 0}, {777, 1, 0}, {778, 0, 3},
                {778, 1, 3}, {779, 1, 3}, {780, 0, 3}, {780, 1, 0}, {896, 1, 0}};
  for (const auto& c : kCases) {
    EXPECT_EQ(KeyDirToDirection(9, c.bTable, 1, c.dwVersion), c.nRight) << c.dwVersion << " " << c.bTable;
    EXPECT_EQ(KeyDirToDirection(9, c.bTable, 0, c.dwVersion), c.nRight == 0 ? 0 : 2);
    EXPECT_EQ(KeyDirToDirection(4, c.bTable, 0, c.dwVersion), 7);
  }
}

}  // namespace
}  // namespace qvtest
