// Golden trajectories: one command of every movement kind runs for 60 drawn
// frames at hit test levels 1, 10 and 15 (m = 1, 10, 5); the final position
// and a digest of every tick must match tests/fixtures/objects/
// move_golden.txt bit for bit, natively and under Wine (and so in the
// shipped build, which computes with the same SSE2 doubles).
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>

#include "game/objects/move_step.h"
#include "game/objects/play_digest.h"
#include "game/objects/target_link.h"
#include "tests/game/objects/move_fixture.h"
#include "tests/support/temp_dir.h"

namespace qvtest {
namespace {

// The bit pattern rather than the value, so that results differing in the last place, or 0.0 and
// -0.0, count as different.
uint64_t Bits(double d) {
  uint64_t q;
  std::memcpy(&q, &d, sizeof q);
  return q;
}

class MoveGoldenTest : public MoveTest {
 public:
  // The golden line of one kind at one level.
  std::string Run(int nKind, int nLevel) {
    // A room of 40 by 10 cells with walls at both sides, a floor in row 9 and a step two blocks
    // wide in columns 14 and 15 of row 8.
    NewStage({"#......................................#", "#......................................#",
              "#......................................#", "#......................................#",
              "#......................................#", "#......................................#",
              "#......................................#", "#......................................#",
              "#.............##.......................#", "########################################"},
             nLevel);
    std::vector<cTestChara*> vChara;
    cTestChara* p = Setup(nKind, vChara);
    // M() reads the current stage, so this has to come after NewStage. The time is 60 drawn frames
    // at each level, but the ticks differ: 60 at level 1, 600 at level 10 and 300 at level 15.
    const int nTicks = 60 * M();
    cPlayDigest digest;
    for (int i = 0; i < nTicks; ++i) {
      Tick(vChara);
      // Taken after each tick, so that a path which strays and still ends at the right position
      // changes the line too.
      p->AddToDigest(digest);
    }
    char sz[128];
    std::snprintf(sz, sizeof sz, "%d %d %016" PRIx64 " %016" PRIx64 " %016" PRIx64, nKind, nLevel,
                  Bits(p->m_dX), Bits(p->m_dY), digest.Value());
    return sz;
  }

 private:
  // Fills vChara with the characters to be ticked, in that order, and returns the first, whose
  // path is recorded. A character left out of vChara exists on the stage but runs no flows and
  // gets no physics.
  cTestChara* Setup(int nKind, std::vector<cTestChara*>& vChara) {
    CharaSpec fly;
    CharaSpec walk;
    walk.nMoveKind = cObj::kMoveWalk;
    switch (nKind) {
      case kCmdMoveLine:
        vChara = {Make(5, 6,
                       {MoveCmd(kCmdMoveLine, 100,
                                [](cEdMove& m) {
                                  m.m_byDir = kDirUpRight;
                                  m.m_sAngle = 20;
                                  m.m_sSpeed = 15;
                                })},
                       fly)};
        break;
      case kCmdMoveGround:
        vChara = {Make(12, 7, {MoveCmd(kCmdMoveGround, 100, [](cEdMove& m) { m.m_sSpeed = 23; })}, walk)};
        break;
      case kCmdMoveCircle:
        vChara = {Make(10, 4,
                       {MoveCmd(kCmdMoveCircle, 20,
                                [](cEdMove& m) {
                                  m.m_sHoming = 3;
                                  m.m_sAngle = 10;
                                  m.m_sDist = 280;
                                })},
                       fly)};
        break;
      case kCmdMoveCharge:
      case kCmdMoveHoming: {
        cTestChara* target = Make(30, 2,
                                  {MoveCmd(kCmdMoveCircle, 30,
                                           [](cEdMove& m) {
                                             m.m_sHoming = 5;
                                             m.m_sDist = 360;
                                           })},
                                  fly);
        // The lambda may hold nKind by reference because MoveCmd calls it before returning. Only
        // the charge gets an extra angle of 10; homing starts with 0.
        cTestChara* p = Make(5, 6,
                             {MoveCmd(nKind, 100,
                                      [&](cEdMove& m) {
                                        m.m_sAngle = nKind == kCmdMoveCharge ? 10 : 0;
                                        m.m_sHoming = 2;
                                        m.m_sSpeed = 27;
                                      })},
                             fly);
        SetTarget(*p, 0, target, 1);
        // The follower comes first, so in each tick its flows run before those of the circling
        // target, and it is the one recorded. Swapping the two would change the golden lines.
        vChara = {p, target};
        break;
      }
      case kCmdMoveAvoid:
        vChara = {Make(22, 6,
                       {MoveCmd(kCmdMoveAvoid, 100,
                                [](cEdMove& m) {
                                  m.m_byDir = kDirUpLeft;
                                  m.m_sSpeed = 40;
                                })},
                       fly)};
        Stage().m_ScrollX.m_dPos = 320.0;
        Stage().m_ScrollY.m_dPos = 0.0;
        Stage().m_ScrollX.m_bAuto = 1;
        // Divided by M() so that the ticks of one drawn frame add up to 0.3 at each level: 0.3,
        // 0.03 and 0.06 per tick for m = 1, 10 and 5.
        Stage().m_ScrollX.m_dRate = 0.3 / M();
        break;
      case kCmdMoveCancel: {
        cTestChara* p = Make(12, 7, {PlainCmd(kCmdWait, 3), PlainCmd(kCmdMoveCancel, 5)}, walk);
        // Speeds set by hand give the command something to act on once the wait is over; from
        // rest, its effect on them could not show in the path.
        p->m_dWalkX = 1.0;
        p->m_dKnockX = 2.0;
        vChara = {p};
        break;
      }
      case kCmdTurn: {
        CharaSpec fixed = walk;
        fixed.bFixDir = 1;
        // Not put into vChara, so it stays where it is made, to the left of the turning character.
        cTestChara* target = Make(3, 7, {});
        cTestChara* p = Make(12, 7, {PlainCmd(kCmdTurn, 5, {2}), PlainCmd(kCmdTurn, 5, {1})}, fixed);
        SetTarget(*p, 0, target, 1);
        vChara = {p};
        break;
      }
      // The jump has no case of its own and ends up here. So would a new kind numbered before
      // kCmdJump: it would run this jump under its own number until it gets a case.
      default:
        vChara = {Make(12, 7, {PlainCmd(kCmdJump, 0, {0, 0, 5}), PlainCmd(kCmdWait, 2)}, walk)};
        break;
    }
    return vChara[0];
  }
};

TEST_F(MoveGoldenTest, EveryKindFollowsItsGoldenTrajectory) {
  std::ostringstream actual;
  // The kinds are walked as consecutive numbers, with the levels inside each kind. The golden file
  // has its lines in this order, so a change of either loop needs a new file.
  for (int nKind = kCmdMoveLine; nKind <= kCmdJump; ++nKind) {
    for (int nLevel : {1, 10, 15}) actual << Run(nKind, nLevel) << "\n";
  }
  const std::string strGolden = ReadTextFile(Fixture("objects/move_golden.txt"));
  EXPECT_EQ(actual.str(), strGolden) << "the trajectories of this build:\n" << actual.str();
}

}  // namespace
}  // namespace qvtest
