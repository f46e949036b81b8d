// The fades' angles call by call, and what each back end draws from them.
#include "game/graphics/fade_steps.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Steps the shared fade objects call by call and checks their angles and the alpha or factor each
// back end makes of them. Run takes the angle to draw from Begin, then moves it with Advance until
// that reports the end. A fade-out goes from 90 to 0 and a fade-in from 0 to 90, and both are back
// at their start on completion. The fades outlive a test, so they are reset before and after each
// one.
class FadeSteps : public ::testing::Test {
 protected:
  void SetUp() override { DDFadeReset(); }
  void TearDown() override { DDFadeReset(); }

  // Runs a fade call by call as the back ends do: the angle drawn, then
  // the step. Stops at completion or after nMax calls.
  static std::vector<double> Run(cFadeAngle& a, double dStep, int nMax, bool& bDone, bool bFinish = false) {
    std::vector<double> v;
    bDone = false;
    for (int i = 0; i < nMax && !bDone; ++i) {
      v.push_back(a.Begin(dStep, bFinish));
      bDone = a.Advance(dStep);
    }
    return v;
  }
};

TEST_F(FadeSteps, Direct3DFadeOutOfStep30) {
  bool bDone = false;
  std::vector<int> vAlpha;
  for (double d : Run(g_FadeOutD3D, 30.0, 10, bDone)) vAlpha.push_back(D3DFadeAlpha(d));
  // Matches 255 minus the truncated 255 * sin(angle): at 60 degrees 255 - 220 = 35.
  EXPECT_EQ(vAlpha, (std::vector<int>{0, 35, 128, 255}));
  EXPECT_TRUE(bDone);
  EXPECT_EQ(g_FadeOutD3D.Angle(), 90.0);
}

TEST_F(FadeSteps, FadeInMirrorsAndClampsAtTheEnd) {
  bool bDone = false;
  std::vector<int> vAlpha;
  for (double d : Run(g_FadeInD3D, 40.0, 10, bDone)) vAlpha.push_back(D3DFadeAlpha(d));
  // 0, 40, 80, 90 (clamped), then complete.
  EXPECT_EQ(vAlpha, (std::vector<int>{255, 92, 4, 0}));
  EXPECT_TRUE(bDone);
  EXPECT_EQ(g_FadeInD3D.Angle(), 0.0);
}

TEST_F(FadeSteps, DirectDrawFactors) {
  bool bDone = false;
  std::vector<int> vK;
  for (double d : Run(g_FadeOutDD, 30.0, 10, bDone)) vK.push_back(DDFadeFactor(d));
  // Matches 256 * sin(angle) cut to an integer: 60 degrees give 221.7, so 221.
  EXPECT_EQ(vK, (std::vector<int>{256, 221, 127, 0}));
  vK.clear();
  for (double d : Run(g_FadeInDD, 45.0, 10, bDone)) vK.push_back(DDFadeFactor(d));
  EXPECT_EQ(vK, (std::vector<int>{0, 181, 256}));
}

TEST_F(FadeSteps, FinishAndEmptyStepDrawTheFinalStateAtOnce) {
  for (double dStep : {0.0, -5.0}) {
    bool bDone = false;
    EXPECT_EQ(Run(g_FadeOutD3D, dStep, 10, bDone), (std::vector<double>{0.0})) << dStep;
    EXPECT_TRUE(bDone);
    EXPECT_EQ(Run(g_FadeInDD, dStep, 10, bDone), (std::vector<double>{90.0})) << dStep;
    EXPECT_TRUE(bDone);
  }
  bool bDone = false;
  // Leaves the fade under way at 80, so the finish flag has to jump from there to 0.
  g_FadeOutDD.Begin(10.0, false);
  g_FadeOutDD.Advance(10.0);
  EXPECT_EQ(Run(g_FadeOutDD, 10.0, 10, bDone, true), (std::vector<double>{0.0}));
  EXPECT_TRUE(bDone);
  EXPECT_TRUE(g_FadeOutDD.AtStart());
}

TEST_F(FadeSteps, ResetStartsAnInterruptedFadeAfresh) {
  bool bDone = false;
  Run(g_FadeOutD3D, 30.0, 2, bDone);
  Run(g_FadeInDD, 30.0, 2, bDone);
  EXPECT_FALSE(bDone);
  // 90 and 60 were drawn; 30 is what the next call would draw.
  EXPECT_EQ(g_FadeOutD3D.Angle(), 30.0);
  DDFadeReset();
  EXPECT_EQ(Run(g_FadeOutD3D, 30.0, 10, bDone), (std::vector<double>{90, 60, 30, 0}));
  EXPECT_EQ(Run(g_FadeInDD, 30.0, 10, bDone), (std::vector<double>{0, 30, 60, 90}));
}

TEST(SceneFadeStep, NinetyOverTheCount) {
  EXPECT_EQ(SceneFadeStep(10), 9.0);
  EXPECT_EQ(SceneFadeStep(1), 90.0);
  // A count of 0 or less gives step 0, with which a fade shows its final state at once.
  EXPECT_EQ(SceneFadeStep(0), 0.0);
  EXPECT_EQ(SceneFadeStep(-3), 0.0);
}

}  // namespace
