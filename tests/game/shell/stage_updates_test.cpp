// The per-step updates of the stage play scene: activity, the time limit
// and the play time, the floor effects and floor items under the hero, the
// floor snap and the life check.
#include "data_model/ed_palette.h"
#include "game/objects/flow_run.h"
#include "game/objects/shot.h"
#include "game/shell/frame_stats.h"
#include "game/shell/scene_mgr.h"
#include "tests/game/shell/block_stage_fixture.h"

namespace qvtest {
namespace {

using Ints = std::vector<int>;

class StageUpdatesTest : public BlockStageTest {
 protected:
  void SetUp() override {
    BlockStageTest::SetUp();
    g_CommonPlt = cEdPalette();
    g_CommonPlt.m_vItem.resize(3);
    g_CommonPlt.m_vItem[2].m_wGraphicNo = 7;
  }
  void TearDown() override {
    g_CommonPlt = cEdPalette();
    BlockStageTest::TearDown();
  }
  // A solid block with an action and, when nItem > 0, common item nItem.
  cEdBlock* ActionBlock(int nAction, int32_t nValue, int nItem = 0) {
    cEdBlock* p = NewBlock(1);
    p->m_byAction = static_cast<uint8_t>(nAction);
    p->m_nActionX = nValue;
    if (nItem > 0) {
      p->m_byItemPlt = 1;
      p->m_wItemIndex = static_cast<uint16_t>(nItem);
    }
    return p;
  }
  cPlayer& StandingHero(cEdBlock* pBlock) {
    cPlayer& hero = Hero(330, kOnFloor);
    hero.m_pFloorBlock = pBlock;
    hero.m_pPrevFloorBlock = pBlock;
    return hero;
  }
};

TEST_F(StageUpdatesTest, TheTimeLimitCountsOncePerSixtyFramesAtAnyRate) {
  scene_.m_bNoTimeLimit = 0;
  for (int nRate : {30, 60, 120}) {
    g_SceneMgr.m_nFrameRate = nRate;
    EveryNFrames(0, nRate);
    scene_.m_nTimeLeft = 2;
    for (int i = 0; i < 59; ++i) ASSERT_EQ(scene_.CountDownTime(-1), 0);
    EXPECT_EQ(scene_.m_nTimeLeft, 2) << nRate;
    EXPECT_EQ(scene_.CountDownTime(-1), 0);
    EXPECT_EQ(scene_.m_nTimeLeft, 1) << nRate;
    for (int i = 0; i < 59; ++i) scene_.CountDownTime(-1);
    EXPECT_EQ(scene_.CountDownTime(-1), 1) << nRate;
    EXPECT_EQ(scene_.m_nTimeLeft, 0);
  }
  // Added time stops at 999.
  EveryNFrames(0, 60);
  scene_.m_nTimeLeft = 990;
  for (int i = 0; i < 60; ++i) scene_.CountDownTime(50);
  EXPECT_EQ(scene_.m_nTimeLeft, 999);

  scene_.m_bNoTimeLimit = 1;
  scene_.m_nTimeLeft = 1;
  for (int i = 0; i < 600; ++i) EXPECT_EQ(scene_.CountDownTime(-1), 0);
  EXPECT_EQ(scene_.m_nTimeLeft, 1);
}

TEST_F(StageUpdatesTest, ThePlayTimeCountsHundredthsAndStopsAt599999) {
  scene_.CountPlayTime();
  scene_.CountPlayTime();
  EXPECT_EQ(scene_.m_nFrameCount, 2);
  EXPECT_EQ(scene_.m_nPlayTime, 3);
  scene_.m_nFrameCount = 359998;
  scene_.CountPlayTime();
  EXPECT_EQ(scene_.m_nPlayTime, 599998);
  scene_.CountPlayTime();
  EXPECT_EQ(scene_.m_nPlayTime, 599999);
  scene_.CountPlayTime();
  EXPECT_EQ(scene_.m_nFrameCount, 360000);
  EXPECT_EQ(scene_.m_nPlayTime, 599999);
}

TEST_F(StageUpdatesTest, AnItemBlockGivesItsItemOnceASecondOrAtOnceOnAnother) {
  scene_.m_nSubSteps = 2;
  cEdBlock* pFirst = ActionBlock(0, 0, 2);
  cEdBlock* pSecond = ActionBlock(0, 0, 2);
  cPlayer& hero = StandingHero(pFirst);
  EXPECT_EQ(scene_.FloorItem(hero), 0);
  EXPECT_EQ(scene_.taken, Ints{7});
  for (int i = 0; i < 119; ++i) scene_.FloorItem(hero);
  EXPECT_EQ(scene_.taken.size(), 1u);  // one second of steps
  scene_.FloorItem(hero);
  EXPECT_EQ(scene_.taken.size(), 2u);

  // Onto another block: the cooldown ends, the next step gives its item.
  hero.m_pFloorBlock = pSecond;
  scene_.FloorItem(hero);
  EXPECT_EQ(scene_.taken.size(), 2u);
  hero.m_pPrevFloorBlock = pSecond;
  scene_.FloorItem(hero);
  EXPECT_EQ(scene_.taken.size(), 3u);

  // A fall ends the cooldown too; a take that ends the stage is passed on.
  hero.m_bAirborne = 1;
  scene_.FloorItem(hero);
  EXPECT_EQ(hero.m_nFloorItemWait, 0);
  hero.m_bAirborne = 0;
  scene_.nTakeResult = 2;
  EXPECT_EQ(scene_.FloorItem(hero), 2);
}

TEST_F(StageUpdatesTest, AJumpBlockThrowsTheHeroUpAndGivesItsItem) {
  scene_.m_dGravityStep = 0.5;
  cEdBlock* pSpring = ActionBlock(1, 4, 2);
  cPlayer& hero = StandingHero(pSpring);
  hero.m_bJumpDisabled = 1;
  EXPECT_EQ(scene_.FloorEffect(hero), 0);
  EXPECT_EQ(scene_.sounds, Ints{10});
  EXPECT_LT(hero.m_dVY, 0.0);
  EXPECT_EQ(hero.m_bJumping, 1);
  EXPECT_EQ(hero.m_bJumpDisabled, 0);
  EXPECT_EQ(scene_.taken, Ints{7});
  scene_.FloorEffect(hero);
  EXPECT_EQ(scene_.taken.size(), 1u);  // not again within the second

  // No item: no take; a flyer feels nothing.
  cPlayer& h2 = StandingHero(ActionBlock(1, 4));
  h2.m_nFloorItemWait = 0;
  scene_.FloorEffect(h2);
  EXPECT_EQ(scene_.taken.size(), 1u);
  h2.m_bFly = 1;
  h2.m_dVY = 0.0;
  scene_.FloorEffect(h2);
  EXPECT_EQ(h2.m_dVY, 0.0);
}

// The spring's jump is as long as its rise: 4 half blocks at gravity 0.5
// per step start at -8.2539 and rise 16.5 steps, so the jump key counter
// stands at m + 16. A running jump command of 12 steps then neither starts
// its own jump over it (not even with the old rule that jumps again while
// jumping) nor cuts it when the key is let go.
TEST_F(StageUpdatesTest, TheSpringsJumpLastsItsRiseUnderTheJumpCommand) {
  scene_.m_dGravityStep = 0.5;
  g_SystemData.m_bOld844Player = 1;
  cEdCmd cmd;
  for (int m : {1, 3}) {
    for (int32_t nKind : {cPlayer::kJumpFixed, cPlayer::kJumpByKey}) {
      SCOPED_TRACE(testing::Message() << "m " << m << " kind " << nKind);
      scene_.m_nSubSteps = m;
      cPlayer& hero = StandingHero(ActionBlock(1, 4));
      hero.m_nJumpKeyCount = 1;
      scene_.FloorEffect(hero);
      EXPECT_EQ(hero.m_nJumpKeyCount, m + 16);
      const double dSpring = hero.m_dVY;
      EXPECT_NEAR(dSpring, -8.2539, 1e-4);

      // No flow run: a key jump finds its key let go.
      cmd.m_nnParam = {nKind};
      cCmdRun run;
      run.m_pCmd = &cmd;
      run.m_nDuration = 12;
      run.m_Work.dWork[kWorkJumpSpeed] = -3.0;
      hero.m_bJumpRan = 0;
      hero.Jump(&run);
      EXPECT_EQ(hero.m_dVY, dSpring);
      EXPECT_EQ(run.m_Work.bBegun, 0);
      if (nKind == cPlayer::kJumpFixed) {
        EXPECT_EQ(hero.m_nJumpPhase, 1);  // the key-held extension is over
        EXPECT_EQ(hero.m_bJumpKeyReleased, 0);
      } else {
        EXPECT_EQ(hero.m_nJumpKeyCount, 0);
      }
    }
  }
}

TEST_F(StageUpdatesTest, AConveyorActsForOneFramesStepsThenTheFloorSnapRuns) {
  scene_.m_nSubSteps = 4;
  Put(10, 20, NewBlock(1));
  Put(11, 20, NewBlock(1));
  cPlayer& hero = StandingHero(ActionBlock(4, 10));
  hero.m_dWalkX = 0.5;
  for (int i = 0; i < 3; ++i) {
    hero.m_dVX = 0.0;
    scene_.FloorEffect(hero);
    EXPECT_DOUBLE_EQ(hero.m_dVX, -0.25) << i;
    EXPECT_EQ(hero.m_dVY, 0.0) << i;
  }
  EXPECT_EQ(hero.m_dWalkX, 0.0);
  hero.m_pFloorBlock = nullptr;  // it has left the conveyor
  hero.m_dVX = 0.0;
  scene_.FloorEffect(hero);
  EXPECT_DOUBLE_EQ(hero.m_dVX, -0.25);
  EXPECT_DOUBLE_EQ(hero.m_dVY, 7.0 / 4);  // snapped onto the floor below
  hero.m_dVX = 0.0;
  scene_.FloorEffect(hero);
  EXPECT_EQ(hero.m_dVX, 0.0);

  // Right conveyor, speed percent, no jump.
  cPlayer& h2 = StandingHero(ActionBlock(5, 20));
  h2.m_dWalkX = -0.5;
  h2.m_dVX = 1.0;
  scene_.FloorEffect(h2);
  EXPECT_DOUBLE_EQ(h2.m_dVX, 1.5);
  EXPECT_EQ(h2.m_dWalkX, 0.0);
  h2.m_nBlockTimer = 0;
  h2.m_pFloorBlock = ActionBlock(3, 50);
  h2.m_dVX = 2.0;
  scene_.FloorEffect(h2);
  EXPECT_DOUBLE_EQ(h2.m_dVX, 1.0);
  EXPECT_EQ(h2.m_nBlockAction, 3);
  h2.m_nBlockTimer = 0;
  h2.m_pFloorBlock = ActionBlock(2, 0);
  scene_.FloorEffect(h2);
  EXPECT_EQ(h2.m_bJumpDisabled, 1);
}

TEST_F(StageUpdatesTest, TheFloorSnapPullsAWalkerDownOrAddsOneWithTheOldRule) {
  scene_.m_nSubSteps = 2;
  Put(10, 20, NewBlock(1));
  cPlayer& hero = Hero(330, kOnFloor);
  scene_.SnapToFloor(hero);
  EXPECT_DOUBLE_EQ(hero.m_dVY, 3.5);

  struct Case {
    const char* pName;
    double dVY;
    int bRide, bAirborne, bBlock;
    double dWant;
  } cases[] = {
      {"rising", -0.1, 0, 0, 1, -0.1},       {"faster than a step", 0.6, 0, 0, 1, 0.6},
      {"riding", 0.0, 1, 0, 1, 0.0},         {"falling", 0.0, 0, 1, 1, 0.0},
      {"no block below", 0.0, 0, 0, 0, 0.0},
  };
  for (const Case& c : cases) {
    Put(10, 20, c.bBlock ? NewBlock(1) : nullptr);
    Hero(330, kOnFloor);
    hero.m_dVY = c.dVY;
    hero.m_bRide = c.bRide;
    hero.m_bAirborne = c.bAirborne;
    scene_.SnapToFloor(hero);
    EXPECT_EQ(hero.m_dVY, c.dWant) << c.pName;
  }

  g_SystemData.m_bOld792 = 1;
  for (auto [dVY, dWant] : {std::pair{0.0, 1.0}, std::pair{2.0, 3.0}, std::pair{-1.0, -1.0}}) {
    hero.m_dVY = dVY;
    scene_.SnapToFloor(hero);
    EXPECT_EQ(hero.m_dVY, dWant) << dVY;
  }
}

TEST_F(StageUpdatesTest, TheLifeCheckSweepsAfterTheWalkWhatDeathFlowsRemove) {
  for (uint32_t bDeathEffect : {0u, 1u}) {
    g_SystemData.m_bDeathEffectByCmd = bDeathEffect;
    scene_.defeated.clear();
    scene_.sounds.clear();
    TriggerChara& dying = Enemy(400, 400);
    TriggerChara& next = Enemy(450, 400);
    dying.m_nHP = 0;
    const int nDying = dying.m_nSerial;
    cCharaBase* pNext = &next;
    // Its death flow removes the next character and summons one.
    scene_.onDefeat = [this, pNext](cCharaBase&) {
      pNext->m_bRemoveReq = 1;
      Enemy(500, 400);
    };
    scene_.m_bLifeCheck = 1;
    EXPECT_EQ(scene_.CheckHeroLife(), 0);
    EXPECT_EQ(scene_.m_bLifeCheck, 0);
    EXPECT_EQ(scene_.defeated, Ints{nDying});
    // Still in the list for a walk under way, marked; the walk's sweep
    // takes it.
    EXPECT_NE(std::find(g_CharaList.begin(), g_CharaList.end(), pNext), g_CharaList.end());
    EXPECT_EQ(pNext->m_bErased, 1);
    SweepErasedCharas();
    EXPECT_EQ(std::find(g_CharaList.begin(), g_CharaList.end(), pNext), g_CharaList.end());
    EXPECT_EQ(g_CharaList.size(), bDeathEffect ? 2u : 1u);  // the dying one stays for its animation
    EXPECT_EQ(scene_.sounds, bDeathEffect ? Ints{9} : Ints{});
    scene_.onDefeat = nullptr;
    while (!g_CharaList.empty()) EraseChara(g_CharaList, g_CharaList.begin());
  }

  // A result that ends the stage ends the check.
  Enemy(400, 400).m_nHP = 0;
  Enemy(450, 400).m_nHP = 0;
  scene_.defeated.clear();
  scene_.nDefeatResult = 1;
  EXPECT_EQ(scene_.CheckHeroLife(), 1);
  EXPECT_EQ(scene_.defeated.size(), 1u);
  SweepErasedCharas();
  EXPECT_EQ(g_CharaList.size(), 1u);
}

TEST_F(StageUpdatesTest, AHeroWithoutLifeEndsTheFrame) {
  cPlayer& hero = Hero(400, 400);
  hero.m_nHP = 5;
  EXPECT_EQ(scene_.CheckHeroLife(), 0);
  hero.m_nHP = 0;
  EXPECT_EQ(scene_.CheckHeroLife(), 1);
  EXPECT_EQ(scene_.sounds, Ints{8});
  EXPECT_EQ(hero.m_bDead, 1);
  EXPECT_EQ(scene_.nResults, 0);
  EXPECT_EQ(scene_.CheckHeroLife(), 1);  // already dying: nothing more
  EXPECT_EQ(scene_.sounds, Ints{8});

  // Death flows that clear the stage: the results.
  hero.m_bDead = 0;
  scene_.m_nStageResult = 1;
  EXPECT_EQ(scene_.CheckHeroLife(), 1);
  EXPECT_EQ(scene_.nResults, 1);
  EXPECT_EQ(scene_.m_nPhase, cSceneStage::kPhaseResult);
}

TEST_F(StageUpdatesTest, ActivityFollowsTheConditionsAndTheScreen) {
  scene_.m_ScrollX.m_dPos = 320;
  scene_.m_ScrollY.m_dPos = 320;
  cPlayer& hero = Hero(400, 400);
  TriggerChara& nearby = Enemy(500, 400);
  TriggerChara& distant = Enemy(320 + 2000, 400);
  TriggerChara& hidden = Enemy(520, 400);
  hidden.m_Entry.m_vCond.resize(1);  // never holds
  auto* pItem = new cItem;
  g_ItemList.push_back(pItem);
  pItem->m_dX = 450;
  pItem->m_dY = 450;
  pItem->m_dRight = 481;
  pItem->m_dBottom = 481;
  scene_.m_Signals[3] = 1;
  scene_.UpdateActivity();
  EXPECT_EQ(hero.m_bActive, 1);
  EXPECT_EQ(hero.m_bOnScreen, 1);
  EXPECT_EQ(scene_.m_Signals[3], 0);
  EXPECT_EQ(nearby.m_bActive, 1);
  EXPECT_EQ(nearby.m_bOnScreen, 1);
  EXPECT_EQ(nearby.m_bActiveTick, 1);
  EXPECT_EQ(distant.m_bActive, 1);
  EXPECT_EQ(distant.m_bOnScreen, 0);
  EXPECT_EQ(distant.m_bActiveTick, 0);
  EXPECT_EQ(hidden.m_bActive, 0);
  EXPECT_EQ(hidden.m_bActiveTick, 0);
  EXPECT_EQ(pItem->m_bActive, 1);
  EXPECT_EQ(pItem->m_bOnScreen, 1);

  // A mark raised by a character on screen wakes the far one of its group.
  nearby.m_Entry.m_bGroup = 1;
  nearby.m_Entry.m_wGroupNo = 5;
  distant.m_Entry.m_bGroup = 1;
  distant.m_Entry.m_wGroupNo = 5;
  scene_.UpdateActivity();
  EXPECT_EQ(distant.m_bActiveTick, 1);
}

}  // namespace
}  // namespace qvtest
