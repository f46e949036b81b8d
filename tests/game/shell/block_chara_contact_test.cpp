// Block-character contact on constructed boxes: side stops, landings and
// rides, carrying, ceilings, squeezes and crushes, the block modes of
// flyers, the nudge out of the terrain, the compatibility switches, and
// flows that remove or summon block characters in the middle of a contact.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/report.h"
#include "data_model/ed_block.h"
#include "data_model/system_data.h"
#include "game/objects/chara.h"
#include "game/objects/player.h"
#include "game/objects/stage_objects.h"
#include "game/shell/scene_stage.h"
#include "game/shell/stage_load.h"
#include "tests/game/shell/scene_fakes.h"
#include "tests/support/temp_dir.h"

namespace qvtest {
namespace {

// The scene with the triggers written down, the floor and ceiling test of
// the per-frame updates counted, and a terrain of chosen solid cells.
class ContactScene : public cSceneStage {
 public:
  void FireContactTrigger(cCharaBase& chara, int nKind, cCharaBase* pPartner) override {
    triggers.push_back(std::to_string(chara.m_nSerial) + ":" + std::to_string(nKind) +
                       (pPartner ? "/" + std::to_string(pPartner->m_nSerial) : ""));
    if (onTrigger) onTrigger(chara, nKind);
  }
  int HitFloorCeilingBoth(cCharaBase&) override {
    ++nFloorCeiling;
    return nFloorCeilingResult;
  }
  cEdBlock* CellBlock(int nCell) override { return solid.count(nCell) ? &block : nullptr; }
  using cSceneStage::BlockHitKind;
  int BlockHitKind(cEdBlock&, int) override { return 1; }

  std::vector<std::string> triggers;
  std::function<void(cCharaBase&, int)> onTrigger;
  int nFloorCeiling = 0;
  int nFloorCeilingResult = 0;
  std::set<int> solid;
  cEdBlock block;
};

constexpr int kShift = 6;

class BlockContactTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(ReportCreate("report.txt"), 1);
    g_SystemData = cSystemData();
    g_RunStage = cEdStage();
    g_RunStage.m_nHitLevel = 10;
    g_PlayerList.clear();
    g_pSceneStage = &scene_;
    scene_.m_ScrollX.m_nCells = scene_.m_ScrollX.m_nPitch = 1 << kShift;
    scene_.m_ScrollX.m_nPitchShift = kShift;
    scene_.m_ScrollY.m_nCells = scene_.m_ScrollY.m_nPitch = 64;
  }
  void TearDown() override {
    while (!g_CharaList.empty()) EraseChara(g_CharaList, g_CharaList.begin());
    g_PlayerList.clear();
    g_pSceneStage = nullptr;
  }

  // A new case inside one test: no characters, no terrain, no records.
  void Fresh() {
    TearDown();
    SetUp();
    scene_.triggers.clear();
    scene_.onTrigger = nullptr;
    scene_.nFloorCeiling = 0;
    scene_.nFloorCeilingResult = 0;
    scene_.solid.clear();
    mover_ = std::make_unique<cChara>();
    nNextSerial_ = 1;
  }

  static void Put(cCharaBase& c, double x, double y, int w, int h) {
    c.m_nWidth = w;
    c.m_nHeight = h;
    c.PlaceX(x);
    c.PlaceY(y);
    c.SavePos();
  }
  // A block character of the stage list (active, alive).
  cChara* Block(double x, double y, int w, int h, double vx = 0.0, double vy = 0.0) {
    cChara* p = new cChara();
    p->m_nSerial = nNextSerial_++;
    p->m_Entry.m_bBlock = 1;
    p->m_bActive = 1;
    p->m_byBlockMode = cObj::kBlockStop;
    Put(*p, x, y, w, h);
    p->m_dVX = vx;
    p->m_dVY = vy;
    g_CharaList.push_back(p);
    return p;
  }
  // The character that meets them: a walker outside the list.
  cChara& Mover(double x, double y, int w = 32, int h = 32) {
    mover_->m_nSerial = 99;
    mover_->m_byBlockMode = cObj::kBlockStop;
    Put(*mover_, x, y, w, h);
    return *mover_;
  }
  cPlayer& Hero(double x, double y) {
    g_PlayerList.resize(1);
    cPlayer& hero = g_PlayerList[0];
    hero.m_nSerial = 0;
    hero.m_byBlockMode = cObj::kBlockStop;
    Put(hero, x, y, 32, 32);
    return hero;
  }
  void Solid(int nColumn, int nRow) { scene_.solid.insert(nColumn + (nRow << kShift)); }
  void SolidArea(int c0, int r0, int c1, int r1) {
    for (int c = c0; c <= c1; ++c)
      for (int r = r0; r <= r1; ++r) Solid(c, r);
  }
  static std::string Flags(const cCharaBase& c) {
    std::string s;
    for (int i = 0; i < 4; ++i) s += c.m_bContact[i] ? "LRTB"[i] : '-';
    return s;
  }

  TempDir dir_;
  SceneMgrFixture mgr_;
  ContactScene scene_;
  std::unique_ptr<cChara> mover_ = std::make_unique<cChara>();
  int32_t nNextSerial_ = 1;
};

TEST_F(BlockContactTest, WalkingIntoTheSideStopsHalfADotAwayFromEitherSide) {
  struct Case {
    const char* pName;
    double dFrom, dTo, dVX;
    double dWantX;
    const char* pFlags;
  } cases[] = {
      // The block at 130..161: from the left the right edge stops at 128.5.
      {"from the left", 96, 100, 1.0, 130 - 32 - 0.5, "-R--"},
      // From the right the left edge stops at 161 + 1.5.
      {"from the right", 166, 160, -1.0, 161 + 1.5, "L---"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pName);
    Fresh();
    cChara* pBlock = Block(130, 200, 32, 32);
    cChara& m = Mover(c.dFrom, 200);
    m.PlaceX(c.dTo);
    m.m_dVX = c.dVX;
    m.m_dWalkX = c.dVX;
    EXPECT_EQ(scene_.ResolveBlockCharas(m), 0);
    EXPECT_DOUBLE_EQ(m.m_dX, c.dWantX);
    EXPECT_DOUBLE_EQ(m.m_dRight, c.dWantX + 31);
    EXPECT_EQ(Flags(m), c.pFlags);
    EXPECT_EQ(m.m_dWalkX, 0.0);
    EXPECT_EQ(m.m_bRideLeft, 1);  // the wall contact changed
    EXPECT_EQ(m.m_bRide, 0);
    EXPECT_EQ(scene_.triggers, std::vector<std::string>{"99:5"});
    EXPECT_EQ(pBlock->m_dX, 130);
  }
}

TEST_F(BlockContactTest, AFallingCharacterLandsRidesAndIsCarriedWithTheRiddenTriggers) {
  struct Case {
    bool bHero;
    std::vector<std::string> landing, carry;
  } cases[] = {
      {false, {"1:17/99", "99:5", "99:6"}, {"1:17/99"}},
      {true, {"1:16/0", "1:17/0", "0:5", "0:6"}, {"1:16/0", "1:17/0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bHero ? "hero" : "character");
    Fresh();
    cChara* pBlock = Block(90, 200, 64, 16);
    cCharaBase& m = c.bHero ? static_cast<cCharaBase&>(Hero(100, 160)) : Mover(100, 160);
    if (c.bHero) g_PlayerList[0].m_nJumpKeyCount = 5;
    m.m_bJumping = m.m_bAirborne = m.m_nFallCount = 1;
    m.PlaceY(170);  // 2 dots into the block, falling fast
    m.m_dVY = 3.0;
    EXPECT_EQ(scene_.ResolveBlockCharas(m), 0);
    EXPECT_DOUBLE_EQ(m.m_dY, 200 - 32);
    EXPECT_EQ(m.m_bRide, 1);
    EXPECT_EQ(m.m_nRideNo, pBlock->m_nSerial);
    EXPECT_EQ(m.m_dVY, 0.0);
    EXPECT_EQ(m.m_bJumping + m.m_bAirborne + m.m_nFallCount, 0);
    if (c.bHero) {
      EXPECT_EQ(g_PlayerList[0].m_nJumpKeyCount, 0);
    }
    EXPECT_EQ(scene_.triggers, c.landing);

    // The block moves 2 right and 3 up: the rider follows it.
    scene_.triggers.clear();
    pBlock->PlaceX(92);
    pBlock->PlaceY(197);
    m.m_dVX = 1.0;
    EXPECT_EQ(scene_.CarryRider(m), 0);
    EXPECT_DOUBLE_EQ(m.m_dVX, 3.0);
    EXPECT_DOUBLE_EQ(m.m_dVY, -3.0);
    EXPECT_EQ(scene_.triggers, c.carry);
  }
}

TEST_F(BlockContactTest, ARiderStaysOnABlockMovingDownUnlessTheTerrainStopsIt) {
  for (bool bTerrain : {false, true}) {
    SCOPED_TRACE(bTerrain ? "terrain above" : "free");
    Fresh();
    cChara* pBlock = Block(90, 191, 64, 16, 0.0, 2.0);
    cChara& m = Mover(100, 161);  // 2 dots in: the block rose into it
    // Riding already: no trigger for the start of the ride.
    m.m_bRide = 1;
    m.m_nRideNo = pBlock->m_nSerial;
    // Row 4 (128..159) holds the landing height, not the rider.
    if (bTerrain) Solid(3, 4);
    EXPECT_EQ(scene_.ResolveBlockCharas(m), 0);
    if (!bTerrain) {
      EXPECT_DOUBLE_EQ(m.m_dY, 159);
      EXPECT_EQ(m.m_bRide, 1);
      // The next carry makes the rider's vertical speed follow the block.
      pBlock->PlaceY(193);
      m.m_dVY = 0.0;
      scene_.CarryRider(m);
      EXPECT_DOUBLE_EQ(m.m_dVY, 2.0);
    } else {
      EXPECT_EQ(m.m_bRide, 0);
      EXPECT_DOUBLE_EQ(m.m_dY, 161);
    }
  }
}

TEST_F(BlockContactTest, SqueezeBetweenTwoBlocksPushesBelowAndCrushesWhenCovered) {
  struct Case {
    const char* pName;
    int nBlockHeight;
    int nWant;
    double dWantY;
  } cases[] = {
      // Both blocks cover the whole side: every corner was inside one.
      {"whole height", 32, 2, 232},
      // Short blocks leave the lower corners free: out below them.
      {"upper part", 20, 0, 220},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pName);
    Fresh();
    Block(60, 200, 40, c.nBlockHeight, 1.0, 0.5);     // 60..99, moving right
    Block(130, 200, 40, c.nBlockHeight, -1.0, 0.25);  // 130..169, moving left
    cChara& m = Mover(98, 200, 34, 32);               // 98..131
    m.m_dKnockY = -1.0;
    EXPECT_EQ(scene_.ResolveBlockCharas(m), c.nWant);
    EXPECT_DOUBLE_EQ(m.m_dY, c.dWantY);
    EXPECT_DOUBLE_EQ(m.m_dX, 98);
    EXPECT_EQ(Flags(m), "----");
    if (c.nWant == 0) {
      EXPECT_DOUBLE_EQ(m.m_dVY, 0.5);  // the first block's
      EXPECT_EQ(m.m_bJumpBlocked, 1);
      EXPECT_EQ(m.m_dKnockY, 0.0);
      EXPECT_EQ(m.m_dWalkX, 0.0);
    }
  }
}

TEST_F(BlockContactTest, SqueezeWithACeilingAppliesThePushesThenReturnsToTheEntryLeftEdge) {
  Block(90, 170, 52, 33);         // the ceiling, 170..202
  Block(60, 200, 42, 20, 1.0);    // left, 60..101
  Block(130, 200, 41, 20, -1.0);  // right, 130..170
  cChara& m = Mover(100, 200);
  m.m_dWalkX = 2.0;
  scene_.ResolveBlockCharas(m);
  EXPECT_DOUBLE_EQ(m.m_dX, 100);
  EXPECT_DOUBLE_EQ(m.m_dY, 203);
  EXPECT_EQ(m.m_dWalkX, 0.0);
  EXPECT_EQ(m.m_bRideLeft, 1);
  EXPECT_EQ(m.m_bContact[cCharaBase::kContactLeft] + m.m_bContact[cCharaBase::kContactRight], 0);
  EXPECT_EQ(scene_.nFloorCeiling, 1);
}

TEST_F(BlockContactTest, ACeilingPushIsDroppedWhenTerrainOrAnotherBlockIsInTheWay) {
  struct Case {
    const char* pName;
    int nWhat;  // 0 nothing in the way, 1 terrain, 2 another block
    int bKeepsKnock;
    double dWantY;
  } cases[] = {
      {"free", 0, 0, 193}, {"free, old knock-back", 0, 1, 193}, {"terrain", 1, 0, 190}, {"block", 2, 0, 190}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pName);
    Fresh();
    g_SystemData.m_bOld807 = static_cast<uint32_t>(c.bKeepsKnock);
    cChara* pCeiling = Block(90, 160, 52, 33, 0.0, -1.0);  // 160..192, rising
    if (c.nWhat == 1) Solid(100 >> 5, 224 >> 5);
    if (c.nWhat == 2) Block(100, 224, 32, 16);
    cChara& m = Mover(100, 190);  // 190..221
    m.m_dKnockY = -2.0;
    EXPECT_EQ(scene_.ResolveBlockCharas(m), 0);
    EXPECT_DOUBLE_EQ(m.m_dY, c.dWantY);
    const bool bPushed = c.nWhat == 0;
    EXPECT_EQ(scene_.nFloorCeiling, bPushed ? 1 : 0);
    if (bPushed) {
      EXPECT_EQ(m.m_dVY, pCeiling->m_dVY);
      EXPECT_EQ(m.m_bJumpBlocked, 1);
      EXPECT_EQ(m.m_dKnockY, c.bKeepsKnock ? -2.0 : 0.0);
    }
  }
}

TEST_F(BlockContactTest, AFatalFloorOrCeilingAfterTheCeilingPushIsPassedOn) {
  Block(90, 160, 52, 33, 0.0, 1.0);
  cChara& m = Mover(100, 190);
  scene_.nFloorCeilingResult = 2;
  EXPECT_EQ(scene_.ResolveBlockCharas(m), 2);
}

TEST_F(BlockContactTest, CeilingTestFollowsTheSwitch) {
  // A thin plank inside a tall character's upper half.
  for (int bByTop : {0, 1}) {
    SCOPED_TRACE(bByTop);
    Fresh();
    g_SystemData.m_bOld837 = static_cast<uint32_t>(bByTop);
    Block(90, 210, 52, 11);  // 210..220
    cChara& m = Mover(100, 200, 32, 64);
    scene_.ResolveBlockCharas(m);
    if (bByTop) {
      EXPECT_DOUBLE_EQ(m.m_dY, 221);  // a ceiling
      EXPECT_DOUBLE_EQ(m.m_dX, 100);
    } else {
      EXPECT_DOUBLE_EQ(m.m_dY, 200);  // a side
      EXPECT_DOUBLE_EQ(m.m_dX, 90 - 32 - 0.5);
    }
  }
}

TEST_F(BlockContactTest, EqualLandingsKeepTheEarlierCandidateAndItsRide) {
  cChara* pFirst = Block(80, 200, 32, 16);
  Block(112, 200, 32, 16);
  cChara& m = Mover(100, 170);
  m.m_dVY = 3.0;
  scene_.ResolveBlockCharas(m);
  EXPECT_EQ(m.m_nRideNo, pFirst->m_nSerial);
  EXPECT_EQ(scene_.triggers.front(), "1:17/99");
}

TEST_F(BlockContactTest, FlyersMeetBlocksByTheirBlockMode) {
  struct Case {
    const char* pName;
    uint8_t byMode;
    int nWant;
    std::vector<std::string> triggers;
  } cases[] = {
      {"pass", cObj::kBlockPass, 0, {}},
      {"stop", cObj::kBlockStop, 0, {"99:5"}},
      {"die", cObj::kBlockDie, 2, {"99:5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pName);
    Fresh();
    Block(130, 200, 32, 32);
    cChara& m = Mover(100, 200);
    m.m_bFly = 1;
    m.m_byBlockMode = c.byMode;
    m.m_dVX = 1.0;
    EXPECT_EQ(scene_.ResolveBlockCharas(m), c.nWant);
    EXPECT_EQ(scene_.triggers, c.triggers);
    EXPECT_DOUBLE_EQ(m.m_dX, c.byMode == cObj::kBlockStop ? 130 - 32 : 100);
    // Stopped, it no longer overlaps; dying, it still does.
    EXPECT_EQ(scene_.TouchesBlockChara(m), c.byMode == cObj::kBlockDie ? 1 : 0);
  }
}

TEST_F(BlockContactTest, AStoppedFlyerRefusedByABlockMovingAwayIsPushedOutOnTheOtherAxis) {
  // The block at 60..102 x 220..240 moves left; it meets the flyer's lower
  // left corner (narrow, tall overlap): push right refused, out upward.
  Block(60, 222, 43, 40, -1.0, 0.0);
  cChara& m = Mover(100, 200);  // 100..131 x 200..231
  m.m_bFly = 1;
  EXPECT_EQ(scene_.ResolveBlockCharas(m), 0);
  EXPECT_DOUBLE_EQ(m.m_dX, 100);
  EXPECT_DOUBLE_EQ(m.m_dY, 222 - 32);
  EXPECT_EQ(m.m_bContact[cCharaBase::kContactLeft], 0);

  // A block under it that sinks while the flyer stands still: the landing
  // is refused and the routine ends.
  TearDown();
  SetUp();
  Block(90, 228, 52, 20, 0.0, 1.0);
  cChara& f = Mover(100, 200);
  f.m_bFly = 1;
  EXPECT_EQ(scene_.ResolveBlockCharas(f), 0);
  EXPECT_DOUBLE_EQ(f.m_dY, 200);
  EXPECT_EQ(f.m_bContact[cCharaBase::kContactBottom], 0);
}

TEST_F(BlockContactTest, IsCrushedNeedsAllFourCorners) {
  cChara& m = Mover(100, 200);  // corners (100,200) (131,200) (100,230) (131,230)
  const cBodyRect entry{100, 200, 131, 231};
  Block(90, 190, 52, 12);  // both top corners
  Block(90, 225, 12, 10);  // bottom left
  EXPECT_EQ(scene_.IsCrushed(m, entry), 0);
  Block(125, 225, 12, 10);  // bottom right
  EXPECT_EQ(scene_.IsCrushed(m, entry), 1);
  // A corner covered only on entry counts as well.
  g_CharaList.back()->m_bActive = 0;
  EXPECT_EQ(scene_.IsCrushed(m, {130, 200, 161, 231}), 0);
  Block(160, 225, 12, 10);
  EXPECT_EQ(scene_.IsCrushed(m, {130, 200, 161, 231}), 1);
}

TEST_F(BlockContactTest, OnlyLiveActiveBlockCharactersOtherThanItselfCount) {
  cChara& m = Mover(100, 200);
  cChara* p = Block(120, 200, 32, 32);
  EXPECT_EQ(scene_.TouchesBlockChara(m), 1);
  EXPECT_EQ(scene_.BlockCharaAt(m, p->m_nSerial), 0);
  EXPECT_EQ(scene_.BlockCharaAt(*p, -1), 0);  // not itself
  for (int i = 0; i < 4; ++i) {
    p->m_bDead = i == 0;
    p->m_bActive = i != 1;
    p->m_bRemoveReq = i == 2;
    p->m_Entry.m_bBlock = i != 3;
    EXPECT_EQ(scene_.TouchesBlockChara(m), 0) << i;
  }
}

TEST_F(BlockContactTest, TheNudgeOutOfTheTerrainFollowsFlagsOrResults) {
  struct Case {
    int bByFlags;
    double dWantX, dWantY;
  } cases[] = {
      // Results: only the push left (right contact), 15 nudges right.
      {0, 97.5 + 1.5, 200},
      // Flags: the right contact and the ceiling of the terrain step.
      {1, 97.5 + 1.5, 200 - 1.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bByFlags);
    Fresh();
    g_SystemData.m_bOld816 = static_cast<uint32_t>(c.bByFlags);
    SolidArea(0, 0, 10, 10);
    Block(130, 200, 32, 32);
    cChara& m = Mover(100, 200);
    m.m_dVX = 1.0;
    m.m_bContact[cCharaBase::kContactTop] = 1;
    scene_.ResolveBlockCharas(m);
    EXPECT_NEAR(m.m_dX, c.dWantX, 1e-9);
    EXPECT_NEAR(m.m_dY, c.dWantY, 1e-9);
  }
}

TEST_F(BlockContactTest, RidersFollowAFallingBlockByTheSwitch) {
  struct Case {
    int bFreeOnly, bFly, bAirborne;
    bool bFollows;
  } cases[] = {
      {0, 0, 0, true},
      {1, 0, 0, false},
      {1, 0, 1, true},
      {1, 1, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.bFreeOnly << c.bFly << c.bAirborne);
    Fresh();
    g_SystemData.m_bOld656to844 = static_cast<uint32_t>(c.bFreeOnly);
    cChara* pBlock = Block(90, 200, 64, 16);
    pBlock->m_bFly = c.bFly;
    pBlock->m_bAirborne = c.bAirborne;
    cChara& m = Mover(100, 168);
    m.m_bRide = 1;
    m.m_nRideNo = pBlock->m_nSerial;
    m.m_RideCarry = {90, 200, 0, 0};
    m.m_dVY = 0.25;
    pBlock->PlaceY(204);
    scene_.CarryRider(m);
    EXPECT_DOUBLE_EQ(m.m_dVY, c.bFollows ? 4.0 : 0.25);
  }
}

TEST_F(BlockContactTest, ARideEndsWhenKnockedUpwardOrNothingIsUnderneath) {
  cChara* pBlock = Block(90, 200, 64, 16);
  cChara& m = Mover(100, 166);  // 2 dots above: still within reach
  m.m_bRide = 1;
  m.m_nRideNo = pBlock->m_nSerial;
  m.m_nFallCount = m.m_bAirborne = 1;
  scene_.ResolveBlockCharas(m);
  EXPECT_EQ(m.m_bRide, 1);
  EXPECT_EQ(m.m_nFallCount + m.m_bAirborne, 0);
  EXPECT_EQ(scene_.triggers, (std::vector<std::string>{"99:5", "99:6"}));

  m.m_dKnockY = -1.0;
  scene_.ResolveBlockCharas(m);
  EXPECT_EQ(m.m_bRide, 0);
  EXPECT_EQ(m.m_bRideLeft, 1);

  // Out of reach: no block under the extended box ends it.
  m.m_dKnockY = 0.0;
  m.m_bRide = 1;
  m.PlaceY(150);
  scene_.ResolveBlockCharas(m);
  EXPECT_EQ(m.m_bRide, 0);
}

TEST_F(BlockContactTest, ARiderWhoseBlockIsGoneEndsItsRide) {
  cChara* pBlock = Block(90, 200, 64, 16);
  cChara& m = Mover(100, 168);
  m.m_bRide = 1;
  m.m_nRideNo = pBlock->m_nSerial;
  m.m_dVY = 1.0;
  pBlock->m_bDead = pBlock->m_bRemoveReq = 1;
  scene_.SweepFinished();
  EXPECT_EQ(scene_.CarryRider(m), 0);
  EXPECT_EQ(m.m_bRide, 0);
  EXPECT_TRUE(scene_.triggers.empty());
}

// A flow of trigger 5 removes the block the character rides and summons a
// new one beside it; the contact goes on over live characters only, and
// after the sweep nothing refers to the removed one.
TEST_F(BlockContactTest, AFlowThatRemovesAndSummonsBlocksMidContactIsSafe) {
  cChara* pOld = Block(90, 200, 64, 16);
  cChara& m = Mover(100, 170);
  m.m_dVY = 3.0;
  cChara* pNew = nullptr;
  scene_.onTrigger = [&](cCharaBase& chara, int nKind) {
    if (nKind != 5 || &chara != &m || pNew) return;
    pOld->m_bDead = pOld->m_bRemoveReq = 1;  // as a frozen drawing marks it
    pNew = Block(100, 200, 32, 16);
  };
  EXPECT_EQ(scene_.ResolveBlockCharas(m), 0);
  ASSERT_NE(pNew, nullptr);
  EXPECT_EQ(m.m_bRide, 1);
  scene_.SweepFinished();
  ASSERT_EQ(g_CharaList.size(), 1u);
  // The ridden one is gone: the carry ends the ride without reading it.
  scene_.triggers.clear();
  scene_.CarryRider(m);
  EXPECT_EQ(m.m_bRide, 0);
  EXPECT_TRUE(scene_.triggers.empty());
  // Falling onto the summoned block starts a ride on it.
  m.PlaceY(170);
  m.m_dVY = 3.0;
  EXPECT_EQ(scene_.ResolveBlockCharas(m), 0);
  EXPECT_EQ(m.m_bRide, 1);
  EXPECT_EQ(m.m_nRideNo, pNew->m_nSerial);

  // Riding (no landing this step): the upkeep after the flow moves the
  // ride to a block summoned under the rider in place of the removed one.
  pOld = pNew;
  pNew = nullptr;
  m.m_dVY = 0.0;
  EXPECT_EQ(scene_.ResolveBlockCharas(m), 0);
  ASSERT_NE(pNew, nullptr);
  EXPECT_EQ(m.m_bRide, 1);
  EXPECT_EQ(m.m_nRideNo, pNew->m_nSerial);
  scene_.SweepFinished();
  pNew->PlaceX(pNew->m_dX + 3);
  m.m_dVX = 0.0;
  scene_.CarryRider(m);
  EXPECT_DOUBLE_EQ(m.m_dVX, 3.0);
}

}  // namespace
}  // namespace qvtest
