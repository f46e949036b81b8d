// The play frame over a small stage set up for real: the death causes and
// their markers, the block grace, the time limit, the death-effect setting,
// the erase ranges, removal and summons during the walks, frames that end
// early, the close request, and replays that end and repeat their digests.
// The block tests, hits and results of other parts answer as each test
// scripts them.
#include "game/shell/play_frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "base/report.h"
#include "data_model/cmd_kind.h"
#include "data_model/ed_stage.h"
#include "data_model/system_data.h"
#include "game/objects/chara.h"
#include "game/objects/input.h"
#include "game/objects/input_source.h"
#include "game/objects/item.h"
#include "game/objects/player.h"
#include "game/objects/stage_objects.h"
#include "game/objects/target_link.h"
#include "game/records/game_option.h"
#include "game/records/replay_file.h"
#include "game/records/replay_input.h"
#include "game/records/save_data.h"
#include "game/shell/game_init.h"
#include "game/shell/scene_mgr.h"
#include "game/shell/scene_stage.h"
#include "game/shell/stage_load.h"
#include "game/shell/stage_setup.h"
#include "tests/game/shell/scene_fakes.h"
#include "tests/support/platform_host.h"
#include "tests/support/recording_draw_sink.h"
#include "tests/support/recording_sound_sink.h"
#include "tests/support/scripted_input.h"
#include "tests/support/temp_dir.h"

namespace qvtest {
namespace {

// The other parts' steps answer what the test scripts: a per-name queue of
// results for the hero (the first entry is used up), hooks for characters.
class PlayScene : public cSceneStage {
 public:
  int IsBlocked(cCharaBase&) override { return 0; }
  void UpdateActivity() override {
    for (cCharaBase* p : g_CharaList) {
      p->m_bActive = 1;
      static_cast<cChara*>(p)->m_bActiveTick = bMarked;
      p->m_bOnScreen = bOnScreen;
    }
    if (onActivity) onActivity();
  }
  int CountDownTime(int) override { return bTimeOut; }
  int ClampScreenY(cCharaBase& c) override {
    return bRealClampY ? cSceneStage::ClampScreenY(c) : Hero(c, "ClampScreenY");
  }
  int HitWallX(cCharaBase& c) override {
    if (onHero && &c == &g_PlayerList[0]) onHero();
    return Hero(c, "HitWallX");
  }
  int HitWallBoth(cCharaBase& c) override { return Hero(c, "HitWallBoth"); }
  int HitFloorCeiling(cCharaBase& c) override {
    if (&c == &g_PlayerList[0] && onHeroFloor) onHeroFloor(c);
    if (&c != &g_PlayerList[0]) {
      visited.push_back(c.m_nSerial);
      if (onChara) onChara(c);
    }
    return Hero(c, "HitFloorCeiling");
  }
  int HitFloorCeilingBoth(cCharaBase& c) override { return Hero(c, "HitFloorCeilingBoth"); }
  int ResolveBlockCharas(cCharaBase& c) override { return Hero(c, "ResolveBlockCharas"); }
  int CheckDefeat(cCharaBase& c) override {
    ++nDefeats;
    c.m_bDead = 1;
    return nDefeatResult;
  }
  void ComputeResults() override { ++nResults; }
  void DrawStatusDisplay() override { ++nDraws; }

  // The next scripted answer of a hero step; contacts set before it.
  int Hero(cCharaBase& c, const std::string& strName) {
    if (&c != &g_PlayerList[0]) return 0;
    auto it = script.find(strName);
    if (it == script.end() || it->second.empty()) return 0;
    const std::string s = it->second.front();
    it->second.erase(it->second.begin());
    int nResult = 0;
    for (char ch : s) {
      if (ch == 'L') c.m_bContact[cCharaBase::kContactLeft] = 1;
      if (ch == 'R') c.m_bContact[cCharaBase::kContactRight] = 1;
      if (ch == 'T') c.m_bContact[cCharaBase::kContactTop] = 1;
      if (ch == 'B') c.m_bContact[cCharaBase::kContactBottom] = 1;
      if (ch >= '0' && ch <= '9') nResult = ch - '0';
    }
    return nResult;
  }

  std::map<std::string, std::vector<std::string>> script;
  int bTimeOut = 0;
  int bRealClampY = 0;
  int bOnScreen = 1;
  int bMarked = 1;
  int nDefeatResult = 0;
  int nDefeats = 0;
  int nResults = 0;
  int nDraws = 0;
  std::vector<int32_t> visited;
  std::function<void(cCharaBase&)> onChara;
  std::function<void()> onActivity;
  std::function<void()> onHero;
  std::function<void(cCharaBase&)> onHeroFloor;
};

cEdChara Chara(int nControl) {
  cEdChara c;
  c.m_wGraphicNo = 1;
  c.m_byControl = static_cast<uint8_t>(nControl);
  c.m_byForce = nControl == 0 ? 0 : 1;
  c.m_nHoldItemNo = -1;
  c.m_nHP = 10;
  return c;
}

std::string ReadFile(const std::string& strPath) {
  std::ifstream in(strPath);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

int CountOf(const std::string& strText, const std::string& strPart) {
  int n = 0;
  for (size_t at = strText.find(strPart); at != std::string::npos; at = strText.find(strPart, at + 1)) ++n;
  return n;
}

class PlayFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(ReportCreate("report.txt"), 1);
    ErrLogSet(1, "trace.txt");
    ResetStageRecords();
    g_vInput.assign(1, cInput());
    SetInputSource(&keys_);
    g_pSceneStage = &scene_;
    TakeCloseCounts();
    // 12 x 8 blocks (or taller): a floor row, the hero above it in column
    // 1, two enemies.
    cEdStage& s = g_StageDoc;
    s = cEdStage();
    s.Init();
    ASSERT_EQ(s.SetSize(12, rows_, 0, 0), 1);
    cEdBlock floor;
    floor.m_wGraphicNo = 1;
    for (int x = 0; x < 12; ++x) s.BlockAt(x, rows_ - 1) = floor;
    s.CharaAt(1, rows_ - 2) = Chara(0);
    s.CharaAt(5, rows_ - 2) = Chara(1);
    s.CharaAt(8, rows_ - 2) = Chara(1);
    CopyRunStage(g_RunStage, s);
    g_PlayerChara = s.CharaAt(1, rows_ - 2);
    scene_.SetStage(0, 1);
    scene_.m_nPhase = cSceneStage::kPhasePlay;
    ASSERT_EQ(g_PlayerList.size(), 1u);
  }
  void TearDown() override {
    while (!g_CharaList.empty()) EraseChara(g_CharaList, g_CharaList.begin());
    for (cItem* p : g_ItemList) delete p;
    g_ItemList.clear();
    g_PlayerList.clear();
    g_pSceneStage = nullptr;
    SetInputSource(nullptr);
    ErrLogSet(0, "");
  }

  cPlayer& HeroRef() { return g_PlayerList[0]; }
  std::string Trace() { return ReadFile("trace.txt"); }
  int Deaths() { return static_cast<int>(std::count(sound_.m_vPlayed.begin(), sound_.m_vPlayed.end(), 8)); }

  int rows_ = 8;
  TempDir dir_;
  SceneMgrFixture mgr_;
  cRecordingDrawSink draw_;
  cRecordingSoundSink sound_;
  cScriptedInput keys_;
  PlayScene scene_;
};

TEST_F(PlayFrameTest, AQuietFrameRunsEveryStepAndDrawsOnce) {
  scene_.m_nSubSteps = 3;
  scene_.Play();
  EXPECT_EQ(scene_.m_nFrameNo, 1);
  EXPECT_EQ(scene_.m_nStep, 3);
  EXPECT_EQ(scene_.m_nStepCount, 3);
  EXPECT_EQ(scene_.nDraws, 1);
  // Both characters moved once a step.
  EXPECT_EQ(scene_.visited, (std::vector<int32_t>{1, 2, 1, 2, 1, 2}));
  EXPECT_EQ(HeroRef().m_bDead, 0);
  EXPECT_EQ(scene_.m_nPhase, cSceneStage::kPhasePlay);
  EXPECT_NE(scene_.m_qwFrameDigest, 0u);
}

TEST_F(PlayFrameTest, EachDeathCauseIsTracedOnceAndEndsTheFrameUndrawn) {
  struct Case {
    const char* pMarker;
    std::map<std::string, std::vector<std::string>> script;
  } cases[] = {
      {"Dead 1", {{"HitWallX", {"2"}}}},
      {"Dead 3", {{"ClampScreenY", {"2"}}}},
      {"Dead 4", {{"HitFloorCeiling", {"2"}}}},
      {"Dead 5", {{"ClampScreenY", {"0", "2"}}}},
      {"Dead SP", {{"HitFloorCeiling", {"TB"}}}},
      {"Dead 6", {{"ResolveBlockCharas", {"2"}}}},
      {"Dead 7", {{"ResolveBlockCharas", {"L"}}, {"HitWallBoth", {"2"}}}},
      {"Dead 8", {{"ResolveBlockCharas", {"B"}}, {"HitFloorCeilingBoth", {"2"}}}},
      {"Dead 9", {{"ResolveBlockCharas", {"LR"}}}},
  };
  for (const Case& c : cases) {
    SetUp();
    scene_.script = c.script;
    const double dX = HeroRef().m_dX;
    scene_.Play();
    const std::string strTrace = Trace();
    EXPECT_EQ(CountOf(strTrace, "Dead"), 1) << c.pMarker << ": " << strTrace;
    EXPECT_EQ(
        CountOf(strTrace, std::string(c.pMarker) + "\n") + CountOf(strTrace, std::string(c.pMarker) + "\r"),
        1)
        << c.pMarker << ": " << strTrace;
    EXPECT_EQ(HeroRef().m_bDead, 1) << c.pMarker;
    EXPECT_EQ(Deaths(), 1) << c.pMarker;
    EXPECT_EQ(scene_.nDraws, 0) << c.pMarker;
    EXPECT_EQ(scene_.m_nPhase, cSceneStage::kPhasePlay) << c.pMarker;
    if (std::string(c.pMarker) == "Dead SP") {
      EXPECT_EQ(HeroRef().m_dX, dX);
    }
    // A dead hero is not moved any more, and dies no second time.
    scene_.script.clear();
    scene_.Play();
    EXPECT_EQ(Deaths(), 1) << c.pMarker;
    EXPECT_EQ(scene_.nDraws, 1) << c.pMarker;
    TearDown();
    sound_.m_vPlayed.clear();
    scene_.nDraws = 0;
    std::remove("trace.txt");
  }
}

TEST_F(PlayFrameTest, AFallBelowTheStageIsDead2) {
  cPlayer& hero = HeroRef();
  // In the bottom margin, falling.
  const double dBelow = (scene_.m_ScrollY.m_nCells - 5) * 32.0;
  hero.m_dY = dBelow;
  hero.m_dBottom = dBelow + hero.m_nHeight - 1;
  hero.m_dVY = 4.0;
  scene_.Play();
  EXPECT_EQ(CountOf(Trace(), "Dead 2"), 1) << Trace();
  EXPECT_EQ(HeroRef().m_bDead, 1);
}

// The screen scrolls by itself on the vertical axis and its bottom edge
// cuts through the hero: a walking hero is pushed out below and dies, by
// the first clamp ("Dead 3") or, when the floor test puts it there, by
// the second ("Dead 5"); a flying one is only pushed back onto the screen.
TEST_F(PlayFrameTest, AnAutoScrolledScreenPushesAWalkingHeroOutBelow) {
  const struct {
    const char* pMarker;
    int bFly;
    double dGap;  // the screen's bottom edge below the hero's feet
  } kCases[] = {{"Dead 3", 0, -4.0}, {"Dead 5", 0, 8.0}, {nullptr, 1, -4.0}};
  rows_ = 24;  // taller than the screen
  for (const auto& c : kCases) {
    SetUp();
    scene_.bRealClampY = 1;
    cPlayer& hero = HeroRef();
    hero.m_bFly = c.bFly;
    scene_.m_ScrollY.m_bAuto = 1;
    scene_.m_ScrollY.m_dPos = hero.m_dY + hero.m_nHeight - scene_.m_ScrollY.m_nView + c.dGap;
    // The floor test moves the hero 16 dots down, below the edge.
    scene_.onHeroFloor = [](cCharaBase& h) {
      h.m_dY += 16.0;
      h.UpdateRectY();
    };
    scene_.Play();
    const std::string strTrace = Trace();
    EXPECT_EQ(CountOf(strTrace, "Dead"), c.pMarker ? 1 : 0) << strTrace;
    if (c.pMarker != nullptr) {
      EXPECT_EQ(CountOf(strTrace, c.pMarker), 1) << strTrace;
      EXPECT_EQ(HeroRef().m_bDead, 1);
      EXPECT_EQ(scene_.nDraws, 0);
    } else {
      EXPECT_EQ(HeroRef().m_bDead, 0);
      EXPECT_LT(HeroRef().m_dY + HeroRef().m_nHeight, scene_.m_ScrollY.m_dPos + scene_.m_ScrollY.m_nView);
    }
    scene_.onHeroFloor = nullptr;
    TearDown();
    scene_.nDraws = 0;
    std::remove("trace.txt");
  }
}

TEST_F(PlayFrameTest, ABlockSummonedOntoTheHeroProtectsItForTwoFlowRuns) {
  struct Case {
    const char* pName;
    std::map<std::string, std::vector<std::string>> script;
    int bDrawn;
  } cases[] = {
      {"squeeze", {{"HitFloorCeiling", {"TB"}}}, 1},
      {"block character", {{"ResolveBlockCharas", {"2"}}}, 1},
      {"walls: the frame ends", {{"ResolveBlockCharas", {"L"}}, {"HitWallBoth", {"2"}}}, 0},
      {"floor and ceiling", {{"ResolveBlockCharas", {"T"}}, {"HitFloorCeilingBoth", {"2"}}}, 1},
      {"squeeze after the block characters", {{"ResolveBlockCharas", {"LR"}}}, 1},
  };
  for (const Case& c : cases) {
    SetUp();
    scene_.script = c.script;
    HeroRef().m_nChangeCount = 2;  // as CheckBlockOverlap leaves it
    scene_.Play();
    EXPECT_EQ(CountOf(Trace(), "Dead"), 0) << c.pName;
    EXPECT_EQ(HeroRef().m_bDead, 0) << c.pName;
    EXPECT_EQ(scene_.nDraws, c.bDrawn) << c.pName;
    TearDown();
    scene_.nDraws = 0;
  }
  // Two flow runs later the same squeeze kills.
  SetUp();
  HeroRef().m_nChangeCount = 2;
  scene_.Play();
  scene_.Play();
  scene_.script = {{"HitFloorCeiling", {"TB"}}};
  scene_.Play();
  EXPECT_EQ(CountOf(Trace(), "Dead SP"), 1);
}

TEST_F(PlayFrameTest, TheTimeLimitKillsOnlyALivingHero) {
  scene_.bTimeOut = 1;
  scene_.Play();
  EXPECT_EQ(HeroRef().m_bDead, 1);
  EXPECT_EQ(Deaths(), 1);
  EXPECT_EQ(scene_.nDraws, 0);
  EXPECT_TRUE(scene_.visited.empty());
  EXPECT_EQ(scene_.m_nStepCount, 0);
  scene_.Play();
  EXPECT_EQ(Deaths(), 1);
  EXPECT_EQ(scene_.nDraws, 1);
  EXPECT_EQ(scene_.m_nStepCount, scene_.m_nSubSteps);
}

TEST_F(PlayFrameTest, TheStageResultClearsOrKills) {
  scene_.m_nStageResult = 1;
  scene_.Play();
  EXPECT_EQ(scene_.nResults, 1);
  EXPECT_EQ(scene_.m_nPhase, cSceneStage::kPhaseResult);
  EXPECT_EQ(scene_.nDraws, 0);

  SetUp();
  scene_.m_nStageResult = 2;
  scene_.Play();
  EXPECT_EQ(HeroRef().m_bDead, 1);
  EXPECT_EQ(scene_.m_nPhase, cSceneStage::kPhasePlay);
}

TEST_F(PlayFrameTest, TheDeathEffectSettingKeepsADefeatedCharacterForItsAnimation) {
  for (uint32_t bKeep : {0u, 1u}) {
    SetUp();
    g_SystemData.m_bDeathEffectByCmd = bKeep;
    g_CharaList.front()->m_nHP = 0;  // its flows report it defeated
    const size_t nBefore = g_CharaList.size();
    // The lists as the second step finds them.
    scene_.m_nSubSteps = 2;
    size_t nInStep2 = 0;
    scene_.onActivity = [&] {
      if (scene_.m_nStep == 2) nInStep2 = g_CharaList.size();
    };
    scene_.Play();
    EXPECT_EQ(scene_.nDefeats, 1) << bKeep;
    EXPECT_EQ(nInStep2, bKeep ? nBefore : nBefore - 1) << bKeep;
    EXPECT_EQ(std::count(sound_.m_vPlayed.begin(), sound_.m_vPlayed.end(), 9), bKeep ? 1 : 0) << bKeep;
    // The play frame's own drawing ends the death animation it kept.
    EXPECT_EQ(g_CharaList.size(), nBefore - 1) << bKeep;
    EXPECT_EQ(scene_.nDraws, 1) << bKeep;
    TearDown();
    sound_.m_vPlayed.clear();
    scene_.nDraws = 0;
    scene_.nDefeats = 0;
    scene_.onActivity = nullptr;
  }
}

TEST_F(PlayFrameTest, ADefeatThatEndsThePlayEndsTheFrame) {
  g_CharaList.front()->m_nHP = 0;
  scene_.nDefeatResult = 2;
  scene_.Play();
  EXPECT_EQ(scene_.nDraws, 0);
  // The character after it waited.
  EXPECT_TRUE(scene_.visited.empty());
}

TEST_F(PlayFrameTest, ErasingRunsInTheFirstStepOnlyAndNeverOnScreen) {
  scene_.m_nSubSteps = 2;
  scene_.m_bEraseCharas = 1;
  scene_.m_Range[cStageWorld::kRangeEnemy].m_bRight = 1;
  // Both characters stand still far right of the screen, in the margin.
  scene_.bMarked = 0;
  for (cCharaBase* p : g_CharaList) {
    p->m_dX = 980.0;  // the screen ends at 320 + 640
    p->m_dRight = p->m_dX + p->m_nWidth - 1;
  }
  scene_.bOnScreen = 1;
  scene_.Play();
  EXPECT_EQ(g_CharaList.size(), 2u);  // on the screen: kept
  // Off the screen only in the second step: kept until the next frame.
  scene_.onActivity = [&] {
    for (cCharaBase* p : g_CharaList) p->m_bOnScreen = scene_.m_nStep == 1 ? 1 : 0;
  };
  scene_.Play();
  EXPECT_EQ(g_CharaList.size(), 2u);
  scene_.onActivity = nullptr;
  scene_.bOnScreen = 0;
  scene_.Play();
  EXPECT_EQ(g_CharaList.size(), 0u);
}

TEST_F(PlayFrameTest, RemovalsAndSummonsDuringAWalkTouchNothingThatIsGone) {
  cEdChara entry = Chara(1);
  int nAdded = 0;
  scene_.onChara = [&](cCharaBase& c) {
    if (c.m_nSerial != 1 || nAdded > 0) return;
    // The next character is marked for removal, and two new ones come.
    g_CharaList.back()->m_bRemoveReq = 1;
    for (int i = 0; i < 2; ++i) {
      auto* p = new cChara();
      p->Setup(100 + nAdded++, entry, nullptr, 200.0, 200.0, 0);
      g_CharaList.push_back(p);
      scene_.m_FactionCharas[1].push_back(p);
    }
  };
  scene_.m_nSubSteps = 2;
  scene_.Play();
  // Step 1: only 1 (2 was gone, 100 and 101 came after the walk began);
  // step 2: 1 again, then the summoned ones.
  EXPECT_EQ(scene_.visited, (std::vector<int32_t>{1, 1, 100, 101}));
  EXPECT_EQ(scene_.m_FactionCharas[1].size(), g_CharaList.size());
  EXPECT_EQ(g_CharaList.size(), 3u);
  EXPECT_EQ(scene_.nDefeats, 0);
}

// An enemy's always-running flow kills, by a code statement, the character
// after it, the last of the list: the life check inside the walk only marks
// it, the walk passes it by and sweeps it afterwards, and the check is not
// asked for again once served.
TEST_F(PlayFrameTest, ACodeStatementThatKillsTheLastCharacterLeavesTheWalkWhole) {
  cCharaBase& killer = *g_CharaList.front();
  cCharaBase* pVictim = g_CharaList.back();
  cEdCmd code;
  code.m_cKind = kCmdCode;
  code.m_strText = "tg1.hp = 0";
  cEdFlow always;
  always.m_vCmd = {code};
  killer.m_Entry.m_vFlow = {always};
  killer.SetFlows(killer.m_Entry.m_vFlow, 0, -1);
  SetTarget(killer, 0, pVictim, 1);
  scene_.m_nSubSteps = 2;
  scene_.Play();
  EXPECT_EQ(scene_.nDefeats, 1);
  EXPECT_EQ(g_CharaList.size(), 1u);
  EXPECT_EQ(g_CharaList.front(), &killer);
  EXPECT_EQ(scene_.m_FactionCharas[1].size(), 1u);
  // The killer moved in both steps; its victim in neither.
  EXPECT_EQ(scene_.visited, (std::vector<int32_t>{killer.m_nSerial, killer.m_nSerial}));
  EXPECT_EQ(scene_.m_bLifeCheck, 0);
  EXPECT_EQ(scene_.nDraws, 1);
}

// The stage's hit-range display: the frame draws the hero, then the box
// with a display mode over its cell (filled, colour index 1); without a
// mode nothing more.
TEST_F(PlayFrameTest, TheHerosHitRangeDisplayIsDrawnOverIt) {
  for (int nMode : {0, 2}) {
    SCOPED_TRACE(nMode);
    g_StageDoc.m_nHit[cEdStage::kHitShowBlock] = nMode;
    g_StageDoc.m_nHit[cEdStage::kHitColorBlock] = 1;
    scene_.SetStage(0, 1);
    scene_.m_nPhase = cSceneStage::kPhasePlay;
    for (int n = 0; n < 72; ++n) draw_.SetSurface(OffScreenSurface(n), 1280, 960);
    draw_.m_vCall.clear();
    scene_.Play();
    const cPlayer& hero = HeroRef();
    const std::string strBox = "fill back " + std::to_string(hero.m_rcScreen.nLeft + hero.m_nCellOfsX) + " " +
                               std::to_string(hero.m_rcScreen.nTop + hero.m_nCellOfsY) + " " +
                               std::to_string(hero.m_nWidth) + " " + std::to_string(hero.m_nHeight) + " 212";
    const auto box = std::find(draw_.m_vCall.begin(), draw_.m_vCall.end(), strBox);
    EXPECT_EQ(box != draw_.m_vCall.end(), nMode != 0);
    // The hero itself (its cell of Character1) comes first.
    const std::string strBody = "blt back " + std::to_string(hero.m_rcScreen.nLeft) + " " +
                                std::to_string(hero.m_rcScreen.nTop) + " 32 32 off4 ";
    const auto body = std::find_if(draw_.m_vCall.begin(), draw_.m_vCall.end(),
                                   [&](const std::string& s) { return s.rfind(strBody, 0) == 0; });
    EXPECT_NE(body, draw_.m_vCall.end());
    if (nMode != 0) {
      EXPECT_LT(body - draw_.m_vCall.begin(), box - draw_.m_vCall.begin());
    }
  }
}

// A summon leaves the character inactive until the next activity update.
TEST_F(PlayFrameTest, ACharacterSummonedInTheHerosStepMovesFromTheNextStep) {
  cEdChara entry = Chara(1);
  scene_.onHero = [&] {
    if (g_CharaList.size() > 2) return;
    auto* p = new cChara();
    p->Setup(100, entry, nullptr, 200.0, 200.0, 0);
    g_CharaList.push_back(p);
    scene_.m_FactionCharas[1].push_back(p);
  };
  scene_.m_nSubSteps = 2;
  scene_.Play();
  EXPECT_EQ(scene_.visited, (std::vector<int32_t>{1, 2, 1, 2, 100}));
}

TEST_F(PlayFrameTest, TheCloseRequestIsPostedOnceAndTheFrameDoesNothing) {
  scene_.m_bCloseReq = 1;
  for (int i = 0; i < 3; ++i) scene_.Play();
  const CloseCounts counts = TakeCloseCounts();
  EXPECT_EQ(counts.posted, 1);
  EXPECT_EQ(counts.destroyed, 0);
  EXPECT_EQ(scene_.m_nFrameNo, 0);
  EXPECT_EQ(scene_.nDraws, 0);
}

TEST_F(PlayFrameTest, TheKeyLatchHoldsUntilTheKeysAreLetGo) {
  scene_.m_bKeyLatch = 1;
  keys_.Hold({'Z'});
  g_vInput[0].m_wButton = 1;
  scene_.Play();
  EXPECT_EQ(g_vInput[0].m_wButton, 0);
  EXPECT_EQ(scene_.m_bKeyLatch, 1);
  g_vInput[0].m_wButton = 0;
  scene_.Play();
  EXPECT_EQ(scene_.m_bKeyLatch, 0);
  g_vInput[0].m_wButton = 1;
  scene_.Play();
  EXPECT_EQ(g_vInput[0].m_wButton, 1);
  HeroRef().m_bIgnoreNewPress = 1;
  scene_.Play();
  EXPECT_EQ(g_vInput[0].m_wButton, 0);
}

TEST_F(PlayFrameTest, AnEndedReplayRestartsFromTheBannerAndRepeatsItsDigests) {
  g_SceneMgr.g_nTitleChoice = 4;
  g_ReplayCur.Clear();
  g_ReplayCur.m_nSeed = 777;
  g_ReplayCur.Record(kDirBitRight, 0, 5);
  g_ReplayCur.Record(0, 1, 3);
  scene_.SetStage(1, 1);
  scene_.m_nPhase = cSceneStage::kPhasePlay;
  auto run = [&] {
    std::vector<uint64_t> v;
    while (scene_.m_nPhase == cSceneStage::kPhasePlay) {
      scene_.Play();
      if (scene_.m_nPhase == cSceneStage::kPhasePlay) v.push_back(scene_.m_qwFrameDigest);
    }
    return v;
  };
  const std::vector<uint64_t> first = run();
  ASSERT_EQ(first.size(), 8u);
  EXPECT_EQ(scene_.m_nPhase, cSceneStage::kPhaseBanner);
  EXPECT_EQ(scene_.m_dwSeed, 777u);
  scene_.m_nPhase = cSceneStage::kPhasePlay;
  EXPECT_EQ(run(), first);
}

}  // namespace
}  // namespace qvtest
