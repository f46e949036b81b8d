// The play digest: equal plays give equal digests, and a change of 1/1024
// of a dot in one position shows.
#include "game/objects/play_digest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "game/objects/chara_base.h"
#include "tests/game/objects/objects_fixture.h"

namespace qvtest {
namespace {

// Runs two fake stages through the same ticks and compares the digests of their whole state, then
// checks that single changes to a stage show in the digest. Step moves the characters and draws
// random numbers, and Digest reduces a stage to one 64-bit value. The change tests need no ticks:
// they take a digest, alter one value and take another. In this map the floor row has a gap at
// columns 4 and 5, between the P and the E.
const std::vector<std::string> kMap = {
    "..........",
    ".P....E...",
    "####..####",
};

// A few ticks of plain physics over every character of the world.
void Step(cFakeStage& stage, int nTicks) {
  // Two stages are alive at once in the equal-plays test, so the one being stepped is made current
  // first.
  stage.MakeCurrent();
  for (int i = 0; i < nTicks; ++i) {
    for (cTestChara* c : stage.Charas()) {
      c->m_dVX = c->m_nSide ? -0.7 : 0.9;
      c->ApplyGravity();
      c->StepX(2);
      c->StepY(2);
      if (c->TouchesSolidBlock()) c->Land();
    }
    // The drawn numbers pile up in a stage variable, so differing random sequences would reach the
    // digest too.
    stage.m_StageVars[3] += stage.RandRange(0, 9);
  }
}

uint64_t Digest(cFakeStage& stage) {
  cPlayDigest d;
  DigestWorld(stage, d);
  return d.Value();
}

class PlayDigestTest : public ObjectsTest {};

TEST_F(PlayDigestTest, EqualPlaysGiveEqualDigests) {
  cFakeStage a(kMap), b(kMap);
  // Equal seeds are part of an equal play, since Step draws from the stage's own generator.
  a.m_Rand.Seed(7);
  b.m_Rand.Seed(7);
  Step(a, 500);
  Step(b, 500);
  EXPECT_EQ(Digest(a), Digest(b));
  EXPECT_NE(a.Hero()->m_dY, (1 + 10) * 32.0);  // they moved

  b.Hero()->m_dX += 1.0 / 1024;
  EXPECT_NE(Digest(a), Digest(b));
  b.Hero()->m_dX -= 1.0 / 1024;
  EXPECT_EQ(Digest(a), Digest(b));
}

TEST_F(PlayDigestTest, EveryPartOfThePlayCounts) {
  cFakeStage stage(kMap);
  const uint64_t q = Digest(stage);
  // Each entry must undo itself exactly with -1, because all entries are compared with the one
  // digest q taken at the start.
  struct Change {
    const char* pWhat;
    std::function<void(int)> apply;  // +1 changes, -1 changes back
  } changes[] = {
      {"HP", [&](int d) { stage.Hero()->m_nHP += d; }},
      {"SP", [&](int d) { stage.Hero()->m_nSP += d; }},
      {"a variable", [&](int d) { stage.Hero()->m_vVar[4] += d; }},
      {"dead", [&](int d) { stage.Hero()->m_bDead += d; }},
      {"knock-back", [&](int d) { stage.Hero()->m_dKnockY += d * 0.25; }},
      {"velocity", [&](int d) { stage.Hero()->m_dVX += d * 1e-9; }},
      {"facing", [&](int d) { stage.Hero()->m_nDir += d; }},
      {"scale", [&](int d) { stage.Hero()->m_nWidth += d; }},
      {"a stage variable", [&](int d) { stage.m_StageVars[999] += d; }},
      {"time", [&](int d) { stage.m_nTimeLeft += d; }},
      {"score", [&](int d) { g_SaveData.m_nScore += d; }},
      {"a common variable", [&](int d) { g_SaveData.m_vCommonVar[1000] += d; }},
      {"the result", [&](int d) { stage.m_nStageResult += d; }},
      {"the scroll", [&](int d) { stage.m_ScrollY.m_dPos += d; }},
  };
  for (const Change& c : changes) {
    c.apply(1);
    EXPECT_NE(Digest(stage), q) << c.pWhat;
    c.apply(-1);
    EXPECT_EQ(Digest(stage), q) << c.pWhat;
  }
  // Destroying a character has no way back to q, so it comes after the table.
  stage.Destroy(stage.Charas().back());
  EXPECT_NE(Digest(stage), q);
}

TEST(PlayDigest, PositionsCountToAThousandthOfADot) {
  auto digest = [](double d) {
    cPlayDigest g;
    g.AddPos(d);
    return g.Value();
  };
  // 1/4096 is a quarter of the 1/1024 step that must show, and here it makes no difference.
  EXPECT_EQ(digest(1.0), digest(1.0 + 1.0 / 4096));
  EXPECT_NE(digest(1.0), digest(1.0 + 1.0 / 1024));
  EXPECT_EQ(digest(1e300), digest(1e301));  // limited, not undefined
  EXPECT_EQ(digest(std::nan("")), digest(0.0));
}

}  // namespace
}  // namespace qvtest
