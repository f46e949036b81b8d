// The play's generator: the C runtime's sequence over its own state, shared
// by whichever thread runs the game.
#include "game/objects/play_rand.h"

#include <gtest/gtest.h>

#include <climits>
#include <thread>
#include <vector>

#include "data_model/crt_rand.h"

namespace {

TEST(PlayRand, SeedOneGivesTheRuntimeSequence) {
  cPlayRand rand;
  rand.Seed(1);
  EXPECT_EQ(rand.Rand(), 41);
  EXPECT_EQ(rand.Rand(), 18467);
  EXPECT_EQ(rand.Rand(), 6334);
  rand.Seed(1);
  EXPECT_EQ(rand.RandRange(99, 0), 41);
}

// The game and pause threads take turns; the numbers they draw are the
// play's one sequence, and no thread's CrtRand moves.
TEST(PlayRand, TwoThreadsTakingTurnsDrawOneSequence) {
  cPlayRand one;
  one.Seed(12345);
  std::vector<int> vExpected;
  for (int i = 0; i < 8; ++i) vExpected.push_back(one.Rand());

  CrtSrand(1);
  cPlayRand shared;
  shared.Seed(12345);
  std::vector<int> vDrawn;
  for (int i = 0; i < 4; ++i) {
    vDrawn.push_back(shared.Rand());
    std::thread([&] { vDrawn.push_back(shared.Rand()); }).join();
  }
  EXPECT_EQ(vDrawn, vExpected);
  EXPECT_EQ(CrtRand(), 41);
}

TEST(PlayRand, RangeTakesEitherOrderAndAnySpan) {
  cPlayRand rand;
  rand.Seed(1);
  EXPECT_EQ(rand.RandRange(-10, -20), 41 % 11 - 20);
  EXPECT_EQ(rand.RandRange(5, 5), 5);
  for (int i = 0; i < 1000; ++i) {
    const int n = rand.RandRange(INT_MIN, INT_MAX);
    EXPECT_LE(n, INT_MIN + kCrtRandMax);
    EXPECT_GE(rand.RandRange(INT_MAX, INT_MAX - 3), INT_MAX - 3);
  }
}

}  // namespace
