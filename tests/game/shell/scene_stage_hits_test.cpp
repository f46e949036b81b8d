// The hit pass of the stage play scene over hand-placed characters, shots
// and items: who meets whom, the triggers with their partners, damage,
// sounds, invulnerability, the shots that go and stay, the defeat results,
// the hero's item pass, and flows that change the lists during a walk.
//
// Triggers are seen through the flow condition service: every character
// has one flow per trigger kind below that makes the character involved
// its target 1, so each firing asks the scene's CheckFlowCond once with the
// partner in target 1; the test scene writes "c<serial> t<kind> <partner>"
// and answers 0, so no flow ever starts.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/report.h"
#include "data_model/system_data.h"
#include "game/objects/chara.h"
#include "game/objects/item.h"
#include "game/objects/player.h"
#include "game/objects/shot.h"
#include "game/objects/stage_objects.h"
#include "game/records/save_data.h"
#include "game/shell/scene_stage.h"
#include "game/shell/stage_setup.h"
#include "tests/support/fake_stage.h"
#include "tests/support/temp_dir.h"

namespace qvtest {
namespace {

using Log = std::vector<std::string>;

// A null partner becomes "-", so a trigger fired without one is logged like "c1 t7 -".
std::string Name(const cCharaBase* p) {
  return p ? "c" + std::to_string(p->m_nSerial) : "-";
}

// Replaces the services that the hit pass calls with ones that write into one shared log. The
// expected logs can therefore check how triggers, sounds, effects, items and results interleave,
// not just that they happened.
class HitStage : public cSceneStage {
 public:
  // The line is written before the action runs, so whatever the action causes is logged after its
  // trigger. The flow ID is added only when it is not 0, which is how the credit flow shows up as
  // "#5".
  int CheckFlowCond(cFlowRun& run, cCharaBase& chara) override {
    const int nKind = run.m_pFlow->m_cTrigger;
    std::string s = Name(&chara) + " t" + std::to_string(nKind) + " " + Name(chara.m_vTarget[0]);
    if (run.m_pFlow->m_byId) s += " #" + std::to_string(run.m_pFlow->m_byId);
    log.push_back(s);
    // Looked up with find, so a trigger without an entry does nothing and the map does not grow.
    // An action runs in the middle of the hit pass and may change the lists being walked.
    const auto it = actions.find({chara.m_nSerial, nKind});
    if (it != actions.end()) it->second();
    return 0;
  }
  void PlaySE(int nSound) override { log.push_back("SE " + std::to_string(nSound)); }
  // The boxes are ignored. Test characters have the effect 100 plus their own serial, so the
  // number alone tells whose body made the contact.
  void AddHitEffect(int nEffect, const cHitBox&, const cHitBox&, int) override {
    log.push_back("fx " + std::to_string(nEffect));
  }
  // Hands back nTakeResult, so a test can choose whether taking an item lets the pass go on (0) or
  // ends it.
  int TakeItem(cItem& item, cCharaBase& taker) override {
    log.push_back("take " + std::to_string(item.m_nSerial) + " " + Name(&taker));
    return nTakeResult;
  }
  void ComputeResults() override { log.push_back("results"); }

  Log log;
  int nTakeResult = 0;
  // What a character's trigger does: (serial, kind).
  std::map<std::pair<int, int>, std::function<void()>> actions;
};

// The trigger kinds the test characters answer.
const int kKinds[] = {1, 2, 3, 4, 7, 8, 18, 20};
// Links both sides of a credit: the watching flow has this as its ID, and the shot or the linked
// child names the same value. If the two differed, the owner's t20 line would not appear.
const uint8_t kCredit = 5;

// The same set of flows goes to each test character. The target number 0 puts the partner into
// m_vTarget[0], which is the slot CheckFlowCond prints.
std::vector<cEdFlow> WatchFlows() {
  std::vector<cEdFlow> v;
  for (int nKind : kKinds) {
    cEdFlow f;
    f.m_cTrigger = static_cast<int8_t>(nKind);
    f.m_bTargetInvolved = 1;
    f.m_byTargetNo = 0;
    // The credit byte picks the attack flows by flow ID.
    if (nKind == 20) f.m_byId = kCredit;
    v.push_back(f);
  }
  return v;
}

// Sets the object's own rectangle and one separate hit box to the same 32 by 32 area. The right
// and bottom edges are inclusive: x = 8 covers 8 to 39 and so overlaps an object at 0, which
// covers 0 to 31, while one at 200 is out of reach. Both flags are needed for the object to take
// part in a pass under the default settings.
void Place(cObj& obj, cHitBox& box, double x, double y) {
  obj.m_dX = x;
  obj.m_dY = y;
  obj.m_dRight = x + 31;
  obj.m_dBottom = y + 31;
  box.dLeft = x;
  box.dTop = y;
  box.dRight = x + 31;
  box.dBottom = y + 31;
  obj.m_bActive = 1;
  obj.m_bOnScreen = 1;
}

// Serials start at 1 in each test and are handed out to characters, heroes and shots alike in the
// order of creation, so the literal names in the expected logs depend on that order. g_CharaList
// owns the characters, g_PlayerList the hero and the scene's shot list the shots; the faction
// lists only point at them.
class HitPassTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(ReportCreate("report.txt"), 1);
    g_SystemData = cSystemData();
    g_SaveData = cSaveData();
    g_PlayerList.clear();
    // The faction lists keep the hero's address, so the vector must not grow once Hero() has added
    // its one player.
    g_PlayerList.reserve(1);
    g_pSceneStage = &scene_;
    // The current step is the one marked step, so shots meet characters in each pass until a test
    // sets other marks.
    scene_.m_nStep = 1;
    scene_.m_StepMarks = {1};
  }
  // Shots go first because they may name a character as their owner. The faction lists are emptied
  // before the characters they point at are deleted.
  void TearDown() override {
    ShotListClear(scene_.m_Shots);
    for (auto& list : scene_.m_FactionCharas) list.clear();
    for (cCharaBase* p : g_CharaList) delete p;
    g_CharaList.clear();
    for (cItem* p : g_ItemList) delete p;
    g_ItemList.clear();
    g_PlayerList.clear();
    g_pSceneStage = nullptr;
  }

  // With 10 hit points the damage can be read off directly: 7 left means a power of 3.
  static cEdChara Entry(int nForce) {
    cEdChara e = FakeEntry(nForce == 0 ? 0 : 1, nForce, cObj::kMoveFlyPass);
    e.m_vFlow = WatchFlows();
    e.m_nHP = 10;
    return e;
  }
  // Place comes after Reset and Init, so the boxes hold the test's values whatever those two left
  // there. The character joins its faction list at the end, and the order of these calls is the
  // order in which the pass walks the group.
  void Setup(cCharaBase& c, const cEdChara& e, double x) {
    c.Reset(&e, x, 0.0, 0);
    c.Init(nextSerial_++, e.m_byControl, 0, e.m_byForce, 1, nullptr, 0, 0, 0, 32, 32, 32, 32, 0, e.m_byFly,
           0);
    c.SetFlows(c.m_Entry.m_vFlow, 0, -1);
    Place(c, c.m_HitChara, x, 0.0);
    // Contacts and shots test different boxes; making them equal lets one x decide both.
    c.m_HitShot = c.m_HitChara;
    scene_.m_FactionCharas[static_cast<size_t>(e.m_byForce)].push_back(&c);
  }
  // A character of group nForce whose boxes lie at x.
  cCharaBase& Chara(int nForce, double x = 0.0, int nPower = 0) {
    auto* p = new cTestChara();
    g_CharaList.push_back(p);
    cEdChara e = Entry(nForce);
    e.m_nBodyPower = nPower;
    // nextSerial_ is read before Setup uses it up, so the effect is 100 plus this character's own
    // serial: character 2 gives "fx 102".
    e.m_wBodyEffect = static_cast<uint16_t>(100 + nextSerial_);
    Setup(*p, e, x);
    return *p;
  }
  // The hero (player 0) of group 0.
  cPlayer& Hero(double x = 0.0) {
    g_PlayerList.emplace_back();
    cPlayer& hero = g_PlayerList.back();
    Setup(hero, Entry(0), x);
    // The item box is a third one, which the item pass tests; the contact and shot boxes do not
    // stand in for it.
    Place(hero, hero.m_HitItem, x, 0.0);
    return hero;
  }
  // A bullet (or swing) of group nForce with power at x.
  cShot& Shot(int nForce, int nPower, double x = 0.0, int bBullet = 1) {
    auto* p = new cShot();
    p->m_nSerial = nextSerial_++;
    p->m_nForce = nForce;
    p->m_bShot = bBullet;
    p->m_Param.m_nPower = nPower;
    Place(*p, p->m_Hit, x, 0.0);
    // The list takes the shot over and frees it when it is removed or cleared, so the returned
    // reference may outlive the shot.
    ShotListAdd(scene_.m_Shots, p);
    return *p;
  }
  // Compares addresses and reads nothing through them, so it can be asked about a shot that is
  // already freed. Ask before creating another shot, as a new one could get the same address.
  bool Alive(const cShot& shot) const {
    for (const cShot* p : scene_.m_Shots)
      if (p == &shot) return true;
    return false;
  }
  // The tests below expect 0 for a pass that ran to its end, 1 when taking an item ended it and 2
  // when the hero was lost.
  int Hits() { return scene_.ProcessHits(); }
  // Empties the log as it returns it, so each check sees only what happened since the last one.
  Log TakeLog() { return std::exchange(scene_.log, {}); }

  TempDir dir_;  // the report's folder
  HitStage scene_;
  int nextSerial_ = 1;
};

// The boxes at 0, 4 and 8 all overlap and both characters and the shot have power, so the shared
// group is the one thing that keeps them apart.
TEST_F(HitPassTest, OneGroupNeverMeetsItself) {
  cCharaBase& a = Chara(1, 0, 3);
  cCharaBase& b = Chara(1, 8, 3);
  Shot(1, 4, 4);
  EXPECT_EQ(Hits(), 0);
  EXPECT_EQ(TakeLog(), Log{});
  EXPECT_EQ(a.m_nHP, 10);
  EXPECT_EQ(b.m_nHP, 10);
  EXPECT_EQ(scene_.m_Shots.size(), 1u);
}

TEST_F(HitPassTest, ASwingHitsOnceAndStaysAndABulletGoesUnlessItPierces) {
  struct Case {
    const char* pName;
    // The two piercing switches do not stand in for each other: against a block character a bullet
    // with only the first goes, and one with only the second stays.
    int bBullet, nPierceChara, nPierceBlock, bBlockTarget, bStays;
  } cases[] = {
      {"swing", 0, 0, 0, 0, 1},
      {"bullet", 1, 0, 0, 0, 0},
      {"piercing bullet, ordinary character", 1, 1, 0, 0, 1},
      {"piercing bullet, block character", 1, 1, 0, 1, 0},
      {"block-piercing bullet, block character", 1, 0, 1, 1, 1},
  };
  for (const Case& c : cases) {
    cCharaBase& e = Chara(1);
    e.m_Entry.m_bBlock = static_cast<uint8_t>(c.bBlockTarget);
    cShot& s = Shot(0, 1, 0, c.bBullet);
    s.m_Param.m_bPierceChara = static_cast<uint8_t>(c.nPierceChara);
    s.m_Param.m_bPierceBlockChara = static_cast<uint8_t>(c.nPierceBlock);
    // Serials run on through the rows, so the expected names are built from this one.
    const int nSerial = e.m_nSerial;
    EXPECT_EQ(Hits(), 0) << c.pName;
    EXPECT_EQ(e.m_nHP, 9) << c.pName;
    EXPECT_EQ(Alive(s), c.bStays != 0) << c.pName;
    // Without this the second pass could miss because of invulnerability, and would prove nothing
    // about the shot remembering whom it hit.
    e.m_nInvulnerable = 0;
    Hits();  // a staying shot does not hit the same character again
    EXPECT_EQ(e.m_nHP, 9) << c.pName;
    // The log spans both passes; a single set of lines means the second pass fired nothing.
    EXPECT_EQ(TakeLog(),
              (Log{"c" + std::to_string(nSerial) + " t7 -", "c" + std::to_string(nSerial) + " t1 -", "SE 7"}))
        << c.pName;
    ShotListClear(scene_.m_Shots);
    // The character stays in g_CharaList until TearDown and merely leaves the walk, so the next
    // row's shot does not meet it.
    scene_.m_FactionCharas[1].clear();
  }
}

TEST_F(HitPassTest, AHarmlessBulletGoesOrPassesThroughByTheSwitch) {
  cCharaBase& e = Chara(1);
  cShot& s = Shot(0, 0);
  Hits();
  // A shot without power fires t7 and makes the sound, but there is no t1 and no invulnerability.
  EXPECT_EQ(TakeLog(), (Log{"c1 t7 -", "SE 7"}));
  EXPECT_FALSE(Alive(s));
  EXPECT_EQ(e.m_nInvulnerable, 0);

  // With the switch on the same kind of shot stays, is silent and fires t7 again in each of the
  // three passes, since it does not remember the character.
  g_SystemData.m_bOld759Shot = 1;
  cShot& t = Shot(0, 0);
  for (int i = 0; i < 3; ++i) Hits();
  EXPECT_EQ(TakeLog(), (Log{"c1 t7 -", "c1 t7 -", "c1 t7 -"}));
  EXPECT_TRUE(Alive(t));
}

TEST_F(HitPassTest, ShotsMeetCharactersOnlyInTheMarkedSteps) {
  g_SystemData.m_bOld759Shot = 1;  // the harmless shot stays and is seen every time
  Chara(1);
  Shot(0, 0);
  // Two of the ten steps are marked, and each marked pass adds one t7 line, so the size of the log
  // counts the marked steps.
  scene_.m_StepMarks = StepMarks(10, 2);
  for (int nStep = 1; nStep <= 10; ++nStep) {
    scene_.m_nStep = nStep;
    Hits();
  }
  EXPECT_EQ(TakeLog().size(), 2u);
  // A step outside the marks counts as marked.
  for (int nStep : {0, 11}) {
    scene_.m_nStep = nStep;
    Hits();
  }
  EXPECT_EQ(TakeLog().size(), 2u);
}

// One shot serves all three stages. It has to survive the first two untouched for the last to show
// 10 - 3 = 7 and the shot gone.
TEST_F(HitPassTest, AnInvulnerableCharacterWaitsForEffectiveShotsOnly) {
  cCharaBase& e = Chara(1);
  e.m_nInvulnerable = 5;
  cShot& s = Shot(0, 3);
  Hits();
  EXPECT_EQ(TakeLog(), Log{});
  EXPECT_TRUE(Alive(s));
  e.m_Entry.m_byInvincible = 2;  // passed through by every shot
  e.m_nInvulnerable = 0;
  Hits();
  EXPECT_EQ(TakeLog(), Log{});
  e.m_Entry.m_byInvincible = 0;
  Hits();
  EXPECT_EQ(e.m_nHP, 7);
  EXPECT_FALSE(Alive(s));
}

TEST_F(HitPassTest, AShotCreditsItsOwnerAndGivesItsItemToTheHero) {
  // At 200 the hero touches nothing, so the lines naming c1 come from owning the shot and from its
  // item, not from contact.
  cPlayer& hero = Hero(200);
  Chara(1);
  cShot& s = Shot(0, 1);
  s.m_Link.SetOwner(&hero);
  s.m_bAttack = 1;
  s.m_nFlowSel = kCredit;
  // These two pick entry 0 of the common palette, which the test fills just below.
  s.m_Param.m_byItemPalette = 1;
  s.m_Param.m_wItem = 0;
  // SetUp does not reset this palette, so it is saved here and put back right after the pass for
  // the tests that follow.
  const std::vector<cEdItem> vSaved = g_CommonPlt.m_vItem;
  cEdItem item;
  item.m_wGraphicNo = 2;
  g_CommonPlt.m_vItem = {item};
  scene_.nTakeResult = 1;
  EXPECT_EQ(Hits(), 1);
  g_CommonPlt.m_vItem = vSaved;
  // The hit character sees the owner c1 as its partner, not the shot. The owner's credit comes
  // between t7 and the damage trigger, and the item is handed over after the sound.
  EXPECT_EQ(TakeLog(), (Log{"c2 t7 c1", "c1 t20 c2 #5", "c2 t1 c1", "SE 7", "take 0 c1"}));
  // The flag is cleared even though the item ended the pass early; left set, later removals would
  // still be treated as happening inside a pass.
  EXPECT_EQ(scene_.m_bInHitPass, 0);
}

// With the old order one side's effect and damage trigger are finished before the other side's
// begin; otherwise both effects come first. The touches before them and the single sound at the
// end are the same either way.
TEST_F(HitPassTest, ContactDamageOrderFollowsTheSwitch) {
  struct Case {
    int bOld;
    Log want;
  } cases[] = {
      {1, {"c1 t4 c2", "c2 t4 c1", "fx 102", "c1 t1 c2", "fx 101", "c2 t1 c1", "SE 7"}},
      {0, {"c1 t4 c2", "c2 t4 c1", "fx 102", "fx 101", "c1 t1 c2", "c2 t1 c1", "SE 7"}},
  };
  for (const Case& c : cases) {
    // Restarted so that both rows expect c1 and c2. The first row's pair shares these serials but
    // has left the faction lists.
    nextSerial_ = 1;
    g_SystemData.m_bOld759Order = static_cast<uint32_t>(c.bOld);
    cCharaBase& n = Chara(0, 0, 2);
    cCharaBase& p = Chara(1, 8, 3);
    EXPECT_EQ(Hits(), 0);
    EXPECT_EQ(TakeLog(), c.want) << c.bOld;
    // Each side loses the other's body power: 10 - 3 = 7 and 10 - 2 = 8.
    EXPECT_EQ(n.m_nHP, 7);
    EXPECT_EQ(p.m_nHP, 8);
    // Each now ignores the other.
    EXPECT_EQ(n.IsHitBy(p.m_nSerial), 1);
    Hits();
    EXPECT_EQ(TakeLog(), Log{});
    for (auto& list : scene_.m_FactionCharas) list.clear();
  }
}

TEST_F(HitPassTest, TheSameAttackerIsTouchedWithoutEffectUntilTheEntryExpires) {
  scene_.m_nGuardTime[cStageWorld::kGuardSide0Same] = 2;
  scene_.m_nGuardTime[cStageWorld::kGuardSide1Same] = 10;  // p stays clear of n
  cCharaBase& n = Chara(0, 0, 1);
  cCharaBase& p = Chara(1, 8, 1);
  n.RegisterHit(p.m_nSerial);
  // Clears the invulnerability so that the remembered entry alone decides whether n can be
  // touched.
  n.m_nInvulnerable = 0;
  Hits();
  // The entry blocks one direction only: p is still touched by n, while n fires nothing and keeps
  // its 10 points.
  EXPECT_EQ(TakeLog(), (Log{"c2 t4 c1", "fx 101", "c2 t1 c1", "SE 7"}));
  EXPECT_EQ(n.m_nHP, 10);
  n.CountDownHits();
  Hits();
  EXPECT_EQ(TakeLog(), Log{});  // n's entry runs one tick more
  // Second of the two ticks set above, so n's entry is gone and p's touch counts again. p's own
  // entry for n is not counted down here, which keeps p out of the log.
  n.CountDownHits();
  Hits();
  EXPECT_EQ(TakeLog(), (Log{"c1 t4 c2", "fx 102", "c1 t1 c2", "SE 7"}));
  EXPECT_EQ(n.m_nHP, 9);
}

// The owner stands at 300, out of reach, so it can enter the log through the link alone. n sees c1
// instead of p as its partner, while p sees n itself because n has no owner. Neither body has
// power, so no effect, damage trigger or sound follows.
TEST_F(HitPassTest, AContactCreditsTheOwner) {
  cCharaBase& owner = Chara(1, 300);
  cCharaBase& n = Chara(0);
  cCharaBase& p = Chara(1, 8);
  p.LinkParent(&owner);
  p.m_bParentCredit = 1;
  p.m_byParentCreditData = kCredit;
  Hits();
  EXPECT_EQ(TakeLog(),
            (Log{Name(&n) + " t4 c1", "c1 t20 " + Name(&n) + " #5", Name(&p) + " t4 " + Name(&n)}));
}

TEST_F(HitPassTest, OffScreenObjectsStayOutOfEveryPassWhenTheSettingIsOn) {
  cCharaBase& n = Chara(0, 0, 1);
  cCharaBase& p = Chara(1, 8, 1);
  cShot& s = Shot(0, 1);
  cShot& t = Shot(1, 0);
  // Both shots are made erasable so that the pass of shot against shot would also have something
  // to do.
  t.m_Param.m_bVanishByShot = 1;
  s.m_Param.m_bVanishByShot = 1;
  // p alone stays on screen. Each possible pair then has at least one object off screen, and that
  // is enough to skip it.
  for (cObj* pObj : std::vector<cObj*>{&n, &s, &t}) pObj->m_bOnScreen = 0;
  Hits();
  EXPECT_EQ(TakeLog(), Log{});
  EXPECT_EQ(scene_.m_Shots.size(), 2u);
  scene_.m_bNoDamageOffScreen = 0;
  Hits();
  // Bounds instead of exact values: the point is that the objects meet again, not which contact or
  // shot took the points.
  EXPECT_LT(p.m_nHP, 10);
  EXPECT_LT(n.m_nHP, 10);
  EXPECT_FALSE(Alive(s));
}

TEST_F(HitPassTest, ErasableShotsEraseEachOtherByTheirSignedVanishValues) {
  struct Case {
    // For each shot whether it can be erased, its vanish value, and whether it should still be
    // there after the pass.
    int bO, bP, nO, nP, bOStays, bPStays;
  } cases[] = {
      {1, 1, 3, 3, 0, 0},                       // equal: both
      {1, 1, 2, 3, 0, 1},                       // the smaller goes
      {1, 1, -1, 3, 0, 1},                      // signed
      {1, 1, 3, -2, 1, 0}, {1, 0, 9, 0, 0, 1},  // only the erasable one goes
      {0, 1, 0, 9, 1, 0},  {0, 0, 0, 0, 1, 1},
  };
  for (const Case& c : cases) {
    cShot& o = Shot(0, 0);
    cShot& p = Shot(1, 0, 16);
    o.m_Param.m_bVanishByShot = static_cast<uint8_t>(c.bO);
    p.m_Param.m_bVanishByShot = static_cast<uint8_t>(c.bP);
    // The byte is read back as signed: -1 is stored as 255 and must still lose against 3. Read as
    // unsigned it would win and the wrong shot would go.
    o.m_Param.m_byVanishValue = static_cast<uint8_t>(c.nO);
    p.m_Param.m_byVanishValue = static_cast<uint8_t>(c.nP);
    Hits();
    EXPECT_EQ(Alive(o), c.bOStays != 0) << c.nO << " " << c.nP;
    EXPECT_EQ(Alive(p), c.bPStays != 0) << c.nO << " " << c.nP;
    ShotListClear(scene_.m_Shots);
  }
  // An erasable shot meeting two that are not goes once and leaves both.
  cShot& o = Shot(0, 0);
  o.m_Param.m_bVanishByShot = 1;
  Shot(1, 0, 4);
  Shot(1, 0, 8);
  Hits();
  EXPECT_FALSE(Alive(o));
  // The faction list of shots is checked as well, since the pass works from it and it has to agree
  // with the scene's own list.
  EXPECT_EQ(scene_.m_FactionShots[1].size(), 2u);
}

TEST_F(HitPassTest, TheHeroLostEndsThePassAtOnce) {
  cPlayer& hero = Hero();
  hero.m_nHP = 1;
  Chara(1, 4, 5);
  Chara(1, 8, 5);
  EXPECT_EQ(Hits(), 2);
  // The second attacker, c3, also overlaps the hero but appears nowhere: the pass stops after the
  // contact that took the last point.
  EXPECT_EQ(TakeLog(), (Log{"c1 t4 c2", "c2 t4 c1", "fx 102", "c1 t1 c2", "SE 7"}));
  EXPECT_EQ(scene_.m_bInHitPass, 0);

  // All three are needed to make the hero hittable again: points, no invulnerability, and no
  // memory of the earlier attackers.
  hero.m_nHP = 1;
  hero.m_nInvulnerable = 0;
  hero.m_HitMemo.clear();
  Shot(1, 5);
  Shot(1, 5);
  EXPECT_EQ(Hits(), 2);
  // The two attackers still overlap the hero, yet no t4 is logged: shots are handled before
  // contacts, and the loss ends the pass there.
  EXPECT_EQ(TakeLog(), (Log{"c1 t7 -", "c1 t1 -"}));  // the second shot waits
  // The pass only reports the loss with its 2; marking the hero dead is done in CheckDefeat, as
  // the next test shows.
  EXPECT_EQ(hero.m_bDead, 0);
}

TEST_F(HitPassTest, DefeatsAndTheirResults) {
  cCharaBase& e = Chara(1);
  // A power of 20 against 10 points defeats at the first hit. The defeat sound comes before the t3
  // trigger.
  cShot& s = Shot(0, 20);
  EXPECT_EQ(Hits(), 0);
  EXPECT_EQ(e.m_bDead, 1);
  EXPECT_EQ(TakeLog(), (Log{"c1 t7 -", "c1 t1 -", "SE 9", "c1 t3 -"}));
  EXPECT_FALSE(Alive(s));
  EXPECT_EQ(scene_.OnLifeZero(e), 0);  // already dead

  cCharaBase& f = Chara(1);
  // With a stage result already set, a defeat returns 1, moves the scene to the result screen and
  // has the results computed after the t3 trigger.
  scene_.m_nStageResult = 1;
  EXPECT_EQ(scene_.CheckDefeat(f), 1);
  EXPECT_EQ(scene_.m_nPhase, cSceneStage::kPhaseResult);
  EXPECT_EQ(TakeLog(), (Log{"c3 t3 -", "results"}));

  // The check above moved the scene to the result screen, so the phase is put back; otherwise the
  // hero's case could not show that it leaves the phase alone.
  scene_.m_nPhase = cSceneStage::kPhasePlay;
  scene_.m_nStageResult = 0;
  cPlayer& hero = Hero();
  EXPECT_EQ(scene_.CheckDefeat(hero), 2);
  EXPECT_EQ(hero.m_bDead, 1);
  EXPECT_EQ(scene_.m_nPhase, cSceneStage::kPhasePlay);
  EXPECT_EQ(TakeLog(), (Log{"SE 8", "c4 t3 -"}));
}

TEST_F(HitPassTest, TheItemPassByTakeType) {
  cPlayer& hero = Hero();
  auto item = [&](int nSerial, int nType, double x) {
    auto* p = new cItem();
    p->m_nSerial = nSerial;
    p->m_Item.m_wGraphicNo = 1;
    p->m_Item.m_byTakeType = static_cast<uint8_t>(nType);
    cHitBox box;
    // The item pass tests the item's own rectangle, so this local box is there only because Place
    // wants one.
    Place(*p, box, x, 0);
    g_ItemList.push_back(p);
    return p;
  };
  item(10, cItem::kTakeOnce, 4);
  item(11, cItem::kTakeAgain, 8);
  item(12, cItem::kTakeNever, 12);
  EXPECT_EQ(scene_.TakeItems(hero), 0);
  // All three items overlap the hero, but the one never taken fires no trigger at all.
  EXPECT_EQ(TakeLog(), (Log{"c1 t8 -", "take 10 c1", "c1 t8 -", "take 11 c1"}));
  EXPECT_EQ(g_ItemList.size(), 2u);  // the one taken once went

  scene_.TakeItems(hero);
  // The trigger still fires for the item being touched; only the taking is held back.
  EXPECT_EQ(TakeLog(), (Log{"c1 t8 -"}));  // not again while touching it
  hero.m_HitItem.dLeft = 100;              // left it
  hero.m_HitItem.dRight = 131;
  // This pass, with the box away from the item, is what makes the scene forget the touch. It logs
  // nothing, so the check below sees the last call alone.
  scene_.TakeItems(hero);
  hero.m_HitItem.dLeft = 0;
  hero.m_HitItem.dRight = 31;
  scene_.nTakeResult = 1;
  EXPECT_EQ(scene_.TakeItems(hero), 1);
  EXPECT_EQ(TakeLog(), (Log{"c1 t8 -", "take 11 c1"}));
}

// --- Flows that change the lists while a pass walks them ---

TEST_F(HitPassTest, CharactersSummonedDuringAWalkWaitForTheNextPass) {
  // Keeps the harmless shot alive, so that the second pass has something to meet the new
  // characters with.
  g_SystemData.m_bOld759Shot = 1;
  cCharaBase& e = Chara(1);
  Shot(0, 0);
  scene_.actions[{e.m_nSerial, 7}] = [&] {
    // Grows the very faction list that the pass is walking at this moment.
    for (int i = 0; i < 3; ++i) Chara(1);
  };
  Hits();
  EXPECT_EQ(TakeLog(), Log{"c1 t7 -"});
  // Otherwise the second pass would summon three more.
  scene_.actions.clear();
  Hits();
  // One line from the first character and three from those summoned, which all stand at 0 under
  // the same shot.
  EXPECT_EQ(TakeLog().size(), 4u);
}

TEST_F(HitPassTest, ADeathFlowThatRemovesTheNextCharacter) {
  cCharaBase& e = Chara(1);
  cCharaBase& f = Chara(1);
  cShot& s = Shot(0, 20);
  // The shot pierces, so it would go on to f if the walk did not check f again after the flow ran.
  s.m_Param.m_bPierceChara = 1;
  scene_.actions[{e.m_nSerial, 3}] = [&] {
    f.m_bDead = 1;
    f.m_bRemoveReq = 1;
  };
  EXPECT_EQ(Hits(), 0);
  scene_.SweepFinished();
  // No line for c2: f was marked dead before the walk reached it.
  EXPECT_EQ(TakeLog(), (Log{"c1 t7 -", "c1 t1 -", "SE 9", "c1 t3 -"}));
  // f had its removal requested and is swept out; e is dead too but has no such request, so it
  // stays in the list. The pass below shows that a dead character still listed is not hit.
  EXPECT_EQ(scene_.m_FactionCharas[1].size(), 1u);
  Hits();
  EXPECT_EQ(TakeLog(), Log{});
}

TEST_F(HitPassTest, AShotVanishedWhileItIsTestedGoesAfterThePass) {
  cCharaBase& e = Chara(1);
  Chara(1);
  cShot& s = Shot(0, 1);
  // A piercing shot would stay after this hit, so its removal can only come from the mark set in
  // the flow.
  s.m_Param.m_bPierceChara = 1;
  scene_.actions[{e.m_nSerial, 7}] = [&] {
    EXPECT_EQ(scene_.m_bInHitPass, 1);
    s.m_bRemove = 1;  // the vanish command inside the pass
  };
  Hits();
  // Both lists have to drop the shot; a pointer left in the faction list would refer to a freed
  // object.
  EXPECT_TRUE(scene_.m_Shots.empty());
  EXPECT_TRUE(scene_.m_FactionShots[0].empty());
}

}  // namespace
}  // namespace qvtest
