// The block characters the contact walks come from the character list's
// own block list, kept as characters join and leave. Over a played stage
// where block characters are summoned, defeated, vanished and switched off
// and on in the middle of the walks, every contact gets the same
// candidates, in the same order, as a plain scan of every character, and
// the look-ups by box and by number agree with the scan too.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/report.h"
#include "data_model/cmd_kind.h"
#include "data_model/cond.h"
#include "data_model/ed_shot.h"
#include "data_model/ed_stage.h"
#include "data_model/system_data.h"
#include "game/objects/chara.h"
#include "game/objects/item.h"
#include "game/objects/player.h"
#include "game/objects/shot.h"
#include "game/objects/stage_objects.h"
#include "game/records/replay_file.h"
#include "game/shell/block_chara.h"
#include "game/shell/scene_stage.h"
#include "game/shell/stage_load.h"
#include "tests/game/shell/scene_fakes.h"
#include "tests/support/temp_dir.h"
#include "tools/sample_project/flow_builders.h"

namespace qvtest {
namespace {

using blockchara::Acts;
using blockchara::BoxOf;

// The reference: every character of the list, in order.
std::vector<cCharaBase*> PlainScan(const cCharaBase& self) {
  std::vector<cCharaBase*> v;
  for (cCharaBase* p : g_CharaList) {
    if (Acts(*p, &self)) v.push_back(p);
  }
  return v;
}

cCharaBase* PlainFirstIn(const cCharaBase& self, const cBodyRect& box) {
  for (cCharaBase* p : g_CharaList) {
    if (Acts(*p, &self) && blockchara::Overlap(box, BoxOf(*p))) return p;
  }
  return nullptr;
}

cCharaBase* PlainFindBySerial(int32_t nSerial, const cCharaBase& self) {
  if (nSerial == blockchara::kNone) return nullptr;
  for (cCharaBase* p : g_CharaList) {
    if (p->m_nSerial == nSerial) return Acts(*p, &self) ? p : nullptr;
  }
  return nullptr;
}

std::string Serials(const std::vector<cCharaBase*>& v) {
  std::ostringstream out;
  for (const cCharaBase* p : v) out << p->m_nSerial << ' ';
  return out.str();
}

// The play without drawing; every contact is checked against the scan
// before it runs, after the test's event for that contact.
class CheckedScene : public cSceneStage {
 public:
  void DrawCharaBody(cCharaBase&, int) override {}
  int DrawDying(cCharaBase&, int) override { return 0; }
  void RunHidden(cCharaBase&, int) override {}
  void DrawGauges(cCharaBase&) override {}
  void DrawMarker(cChara&) override {}
  void DrawItem(cItem&, int) override {}

  int ResolveBlockCharas(cCharaBase& chara) override {
    ++nCalls;
    if (onCall) onCall(nCalls);
    const std::vector<cCharaBase*> want = PlainScan(chara);
    const std::vector<cCharaBase*> got = blockchara::Candidates(chara);
    if (got != want) vMismatch.push_back("candidates " + Serials(got) + "for " + Serials(want));
    cBodyRect wide = BoxOf(chara);
    wide.dX -= 32;
    wide.dRight += 32;
    wide.dBottom += 8;
    if (blockchara::FirstIn(chara, wide, blockchara::kNone) != PlainFirstIn(chara, wide))
      vMismatch.push_back("first in box");
    if (blockchara::FindBySerial(chara.m_nRideNo, chara) != PlainFindBySerial(chara.m_nRideNo, chara))
      vMismatch.push_back("ridden");
    if (!want.empty()) ++nWithCandidates;
    const int nResult = cSceneStage::ResolveBlockCharas(chara);
    if (chara.m_bRide) ++nRiding;
    for (int32_t b : chara.m_bContact) nContacts += b != 0;
    return nResult;
  }

  std::function<void(int)> onCall;
  int nCalls = 0;
  int nWithCandidates = 0;
  int nRiding = 0;
  int nContacts = 0;
  std::vector<std::string> vMismatch;
};

enum EventKind { kSummon, kDefeat, kVanish, kSwitchOff, kSwitchOn };

struct Event {
  int nCall;       // before this contact
  EventKind kind;  // on the n-th block character of the list (summons: at the n-th column)
  int n;
};

constexpr int kWidth = 40;
constexpr int kRows = 12;
constexpr int kMargin = 10;  // blocks of margin around the stage proper

// The walkers go to and fro; so do every second block character, carrying
// their riders.
cEdFlow ToAndFro() {
  using namespace sample;
  return Flow("往復", kTriggerAlways,
              {Move(kCmdMoveLine, 10, kDirLeft, 10), CharaCommand(kCmdWait, 2),
               Move(kCmdMoveLine, 10, kDirRight, 10)});
}

cEdChara Walker() {
  cEdChara c;
  c.m_wGraphicNo = 1;
  c.m_byControl = 1;
  c.m_byForce = 1;
  c.m_nHoldItemNo = -1;
  c.m_nHP = 10;
  c.m_vFlow = {ToAndFro()};
  return c;
}

// A block character, present while its variable 1 is 0.
cEdChara BlockChara(bool bMoves) {
  cEdChara c = Walker();
  c.m_bBlock = 1;
  c.m_byForce = 2;
  if (!bMoves) c.m_vFlow.clear();
  cCond cond;
  cond.m_byKind = kCondCharaVar;
  cond.m_sVar = 1;
  cond.m_byCompare = kCmpEqual;
  cond.m_nValue = 0;
  c.m_vCond = {cond};
  return c;
}

class BlockCharaListTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(ReportCreate("report.txt"), 1); }
  void TearDown() override { Clear(); }
  void Clear() {
    if (pScene_) ShotListClear(pScene_->m_Shots);
    while (!g_CharaList.empty()) EraseChara(g_CharaList, g_CharaList.begin());
    for (cItem* p : g_ItemList) delete p;
    g_ItemList.clear();
    g_PlayerList.clear();
    g_pSceneStage = nullptr;
    pScene_.reset();
  }

  // A fresh scene on a floor along the bottom row; on it walkers and
  // block characters by turns, and walkers dropped onto every third
  // block character.
  void SetStage(int bDeathEffect) {
    Clear();
    ResetStageRecords();
    g_SystemData.m_bDeathEffectByCmd = bDeathEffect;
    pScene_ = std::make_unique<CheckedScene>();
    g_pSceneStage = pScene_.get();
    cEdStage& s = g_StageDoc;
    s = cEdStage();
    s.Init();
    ASSERT_EQ(s.SetSize(kWidth, kRows, 0, 0), 1);
    s.SetHitLevel(2);
    cEdBlock floor;
    floor.m_wGraphicNo = 1;
    floor.m_byBlockType = 1;
    for (int x = 0; x < kWidth; ++x) s.BlockAt(x, kRows - 1) = floor;
    cEdChara hero = Walker();
    hero.m_byControl = 0;
    hero.m_byForce = 0;
    hero.m_vFlow.clear();
    s.CharaAt(0, kRows - 2) = hero;
    for (int x = 2; x < kWidth - 2; ++x) {
      const bool bBlock = x % 3 == 0;
      s.CharaAt(x, kRows - 2) = bBlock ? BlockChara(x % 2 == 0) : Walker();
      if (bBlock) s.CharaAt(x, kRows - 4) = Walker();
    }
    CopyRunStage(g_RunStage, s);
    g_PlayerChara = hero;
    pScene_->SetStage(0, 1);
    pScene_->m_nPhase = cSceneStage::kPhasePlay;
    ASSERT_EQ(g_PlayerList.size(), 1u);
  }

  // The n-th block character of the list that has not left it.
  static cCharaBase* NthBlock(int n) {
    for (cCharaBase* p : g_CharaList) {
      if (p->m_Entry.m_bBlock && !p->m_bErased && !p->m_bDead && n-- == 0) return p;
    }
    return nullptr;
  }

  void Apply(const Event& e) {
    if (e.kind == kSummon) {
      cEdShot summon;
      const double x = (e.n + kMargin) * 32.0;
      const double y = (kMargin + 1) * 32.0;
      pScene_->SummonChara(x, y, 1, 2, nullptr, summon, BlockChara(true), nullptr);
      return;
    }
    cCharaBase* p = NthBlock(e.n);
    ASSERT_NE(p, nullptr) << e.nCall;
    switch (e.kind) {
      case kDefeat:
        p->m_nHP = 0;
        pScene_->m_bLifeCheck = 1;
        break;
      case kVanish:
        p->m_bRemoveReq = 1;
        break;
      case kSwitchOff:
      case kSwitchOn:
        p->m_vVar[1] = e.kind == kSwitchOff;
        break;
      default:
        break;
    }
  }

  TempDir dir_;
  SceneMgrFixture mgr_;
  std::unique_ptr<CheckedScene> pScene_;
};

TEST_F(BlockCharaListTest, ContactsGetTheCandidatesOfAPlainScanWhateverTheListGoesThrough) {
  struct Case {
    const char* pName;
    int bDeathEffect;
    std::vector<Event> vEvent;
  } cases[] = {
      {"placed only", 0, {}},
      {"summoned during the walks",
       0,
       {{3, kSummon, 4}, {200, kSummon, 10}, {201, kSummon, 20}, {900, kSummon, 7}}},
      {"defeated", 0, {{10, kDefeat, 0}, {11, kDefeat, 3}, {400, kDefeat, 1}, {401, kDefeat, 5}}},
      {"defeated, kept for the death animation", 1, {{10, kDefeat, 0}, {11, kDefeat, 3}, {400, kDefeat, 1}}},
      {"vanished", 0, {{8, kVanish, 2}, {300, kVanish, 0}, {301, kVanish, 8}}},
      {"switched off and on",
       0,
       {{7, kSwitchOff, 1}, {150, kSwitchOff, 4}, {500, kSwitchOn, 1}, {700, kSwitchOn, 3}}},
      {"all of it",
       0,
       {{5, kSummon, 12},
        {6, kVanish, 0},
        {7, kDefeat, 2},
        {8, kSwitchOff, 1},
        {250, kSummon, 30},
        {251, kDefeat, 0},
        {600, kSwitchOn, 0},
        {601, kVanish, 4}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pName);
    SetStage(c.bDeathEffect);
    CheckedScene& scene = *pScene_;
    size_t nNext = 0;
    scene.onCall = [&](int nCall) {
      for (; nNext < c.vEvent.size() && c.vEvent[nNext].nCall == nCall; ++nNext) Apply(c.vEvent[nNext]);
    };
    const int nBlocksBefore = static_cast<int>(PlainScan(g_PlayerList[0]).size());
    for (int i = 0; i < 90 && scene.m_nPhase == cSceneStage::kPhasePlay; ++i) scene.PlayFrame();
    EXPECT_EQ(nNext, c.vEvent.size()) << "events left after " << scene.nCalls << " contacts";
    EXPECT_TRUE(scene.vMismatch.empty()) << scene.vMismatch.size() << " mismatches, first "
                                         << (scene.vMismatch.empty() ? "" : scene.vMismatch.front());
    // The play really met block characters: pushes, rides and walls.
    EXPECT_GT(scene.nWithCandidates, 0);
    EXPECT_GT(scene.nRiding, 0);
    EXPECT_GT(scene.nContacts, 0);
    const int nBlocksAfter = static_cast<int>(PlainScan(g_PlayerList[0]).size());
    if (c.vEvent.empty()) {
      EXPECT_EQ(nBlocksAfter, nBlocksBefore);
    } else {
      EXPECT_NE(nBlocksAfter, nBlocksBefore);
    }
  }
}

}  // namespace
}  // namespace qvtest
