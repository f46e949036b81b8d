// The random numbers of the C runtime, and StrMid.
#include <gtest/gtest.h>

#include <climits>
#include <thread>

#include "data_model/crt_rand.h"
#include "data_model/serial.h"

namespace {

// Pins CrtRand, RandRange and StrMid to exact results. The random tests seed with CrtSrand first,
// because every expected value depends on how many numbers the calling thread has drawn since.
TEST(CrtRand, ReproducesTheRuntimeSequence) {
  const int seed1[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464};
  CrtSrand(1);
  for (int n : seed1) EXPECT_EQ(CrtRand(), n);
}

TEST(CrtRand, EachThreadHasItsOwnStateStartingAtSeedOne) {
  CrtSrand(1);
  CrtRand();
  int nOther = -1;
  std::thread([&] {
    nOther = CrtRand();
    CrtSrand(7);
  }).join();
  EXPECT_EQ(nOther, 41);
  // The second number of seed 1: neither the other thread's draw nor its reseeding with 7 moved
  // this thread's sequence.
  EXPECT_EQ(CrtRand(), 18467);
}

TEST(RandRange, StaysWithinEitherOrderOfBounds) {
  CrtSrand(1);
  EXPECT_EQ(RandRange(0, 99), 41);
  EXPECT_EQ(RandRange(99, 0), 18467 % 100);
  // 6334 % 11 is 9, so the result is -11, counted up from the lower bound although it is passed
  // second.
  EXPECT_EQ(RandRange(-10, -20), 6334 % 11 - 20);
  EXPECT_EQ(RandRange(5, 5), 5);
  for (int i = 0; i < 1000; ++i) {
    int n = RandRange(INT_MIN, INT_MAX);  // a span that does not fit 32 bits
    EXPECT_GE(n, INT_MIN);
    EXPECT_LE(n, INT_MIN + kCrtRandMax);
    n = RandRange(INT_MAX, INT_MAX - 3);
    EXPECT_GE(n, INT_MAX - 3);
  }
}

TEST(StrMid, Cases) {
  struct Case {
    int start, length;
    const char* result;
  } cases[] = {
      {0, 3, "abc"}, {2, 2, "cd"}, {4, 10, "ef"}, {4, -1, "ef"}, {1, -5, "bcdef"}, {6, 1, ""},
      {9, -1, ""},   {3, 0, ""},   {-2, 4, "ab"}, {-2, 2, ""},   {-9, 3, ""},      {-2, -1, "abcdef"},
  };
  // A negative start uses up length before the text begins: -2 with length 4 leaves "ab", with
  // length 2 nothing. A negative length runs to the end.
  for (const Case& c : cases)
    EXPECT_EQ(StrMid("abcdef", c.start, c.length), c.result) << c.start << "," << c.length;
}

}  // namespace
