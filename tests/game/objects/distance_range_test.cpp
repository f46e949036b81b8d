// The range display of distance conditions through a recording draw sink:
// lines and circles by direction, distance and back end, the display and
// visibility rules, colours with the frame counter, and the two passes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data_model/cond.h"
#include "game/objects/distance_cond.h"
#include "game/objects/graphic_cell.h"
#include "tests/game/objects/objects_fixture.h"
#include "tests/support/recording_draw_sink.h"

namespace qvtest {
namespace {

using ::testing::ElementsAre;
using Calls = std::vector<std::string>;

// A shown distance condition.
cCond RangeCond(int nDir, int32_t nHbl, int nColor = 0, int nShow = 1) {
  // General condition fields carry the range settings here: m_byAxis the direction, m_nValue the
  // distance in units of 16 dots, m_byStatus the colour and m_byLeftType the display mode (0
  // hidden, 1 shown, 2 test play only).
  cCond c;
  c.m_byKind = kCondDistance;
  c.m_byAxis = static_cast<uint8_t>(nDir);
  c.m_nValue = nHbl;
  c.m_byStatus = static_cast<uint8_t>(nColor);
  c.m_byLeftType = static_cast<uint8_t>(nShow);
  return c;
}

// One character on an empty map, with its drawing logged as text: a fill reads target, x, y,
// width, height, colour. The colour expected is 208 + 4 * colour + counter / 8, so colour 3 at
// counter 0 gives 220.
class RangeTest : public ObjectsTest {
 protected:
  RangeTest() {
    owner_ = stage_.AddChara(FakeEntry(1, 1), 2, 2);  // cell 384..415, centre (400, 400)
    owner_->m_bActive = 1;
    sink_.m_Mode.bDirect3D = 0;
    // The counter is a global, so a value left by an earlier test would shift the shades.
    g_nDistRangeFrame = 0;
  }
  // SelectWorkSurfaces leaves its choice in a global; putting the default back keeps it out of the
  // next test.
  ~RangeTest() override { g_WorkSurfaces = cWorkSurfaces(); }
  Calls Draw(const cCond& c, int32_t nCounter = 0) {
    // The log is emptied first, so the result holds the drawing of this one call.
    sink_.m_vCall.clear();
    owner_->DrawDistanceRange(BackBufferSurface(), c, nCounter);
    return sink_.m_vCall;
  }

  cRecordingDrawSink sink_;
  cFakeStage stage_{EmptyMap(30, 20)};
  cTestChara* owner_;
};

TEST_F(RangeTest, LinesByDirection) {
  // Each line lies 2 * 16 = 32 dots outside the cell: 384 - 32 = 352 and 416 + 32 = 448.
  EXPECT_THAT(Draw(RangeCond(kDistSide, 2, 3)),
              ElementsAre("fill back 352 0 1 480 220", "fill back 448 0 1 480 220"));
  // At distance 0 the right line is at 416, one past the cell's last dot.
  EXPECT_THAT(Draw(RangeCond(kDistSide, 0)),
              ElementsAre("fill back 384 0 1 480 208", "fill back 416 0 1 480 208"));
  owner_->m_nDir = 1;
  // With m_nDir 1 the front is to the right, so the range runs from the centre, 400, to 416 + 32 =
  // 448. The back range mirrors it.
  EXPECT_THAT(Draw(RangeCond(kDistFront, 2)),
              ElementsAre("fill back 400 0 1 480 208", "fill back 448 0 1 480 208"));
  EXPECT_THAT(Draw(RangeCond(kDistBack, 2)),
              ElementsAre("fill back 352 0 1 480 208", "fill back 400 0 1 480 208"));
  EXPECT_THAT(Draw(RangeCond(kDistVertical, 1)),
              ElementsAre("fill back 0 368 640 1 208", "fill back 0 432 640 1 208"));
  owner_->m_nDir = 0;
  // With m_nDir 0 the front is upward: from 384 - 16 = 368 to the centre.
  EXPECT_THAT(Draw(RangeCond(kDistFrontY, 1)),
              ElementsAre("fill back 0 368 640 1 208", "fill back 0 400 640 1 208"));
  EXPECT_THAT(Draw(RangeCond(kDistBackY, 1)),
              ElementsAre("fill back 0 400 640 1 208", "fill back 0 432 640 1 208"));
  // Lines off the screen are left out; other directions draw nothing.
  EXPECT_THAT(Draw(RangeCond(kDistSide, 30)), ElementsAre());
  // 15 * 16 = 240 puts the left line at 144 but the right one at 656, past the 640-dot screen;
  // each line is dropped on its own.
  EXPECT_THAT(Draw(RangeCond(kDistSide, 15)), ElementsAre("fill back 144 0 1 480 208"));
  cCond odd = RangeCond(9, 1);
  EXPECT_THAT(Draw(odd), ElementsAre());
  // The result tells that the condition passed the display rules, not that something was drawn.
  EXPECT_EQ(owner_->DrawDistanceRange(BackBufferSurface(), odd, 0), 1);
}

TEST_F(RangeTest, CirclesDirectOrThroughTheWorkSquare) {
  EXPECT_THAT(Draw(RangeCond(kDistCircle, 4)), ElementsAre("circle back 400 400 64 208"));
  for (int bVideoStretch : {0, 1}) {
    sink_.m_Mode.bVideoStretch = bVideoStretch;
    // The work surface depends on the mode, so it has to be selected again after each change.
    SelectWorkSurfaces();
    const std::string strWork = bVideoStretch ? "off68" : "off69";
    cCond c = RangeCond(kDistCircle, 4, 1);
    // m_sRightVar adds single dots: 4 * 16 + 1 = 65. The circle is drawn with radius 64 in a
    // cleared square of 2 * 64 + 1 = 129 dots, then stretched to 2 * 65 = 130 dots at 400 - 65 =
    // 335.
    c.m_sRightVar = 1;  // D = 65
    EXPECT_THAT(Draw(c),
                ElementsAre("fill " + strWork + " 0 0 129 129 0", "circle " + strWork + " 64 64 64 212",
                            "stretch back 335 335 130 130 " + strWork + " 0 0 129 129 t1"));
  }
  sink_.m_Mode.bDirect3D = 1;
  // Direct3D draws a large circle straight to the back buffer, without the work square.
  EXPECT_THAT(Draw(RangeCond(kDistCircle, 100)), ElementsAre("circle back 400 400 1600 208"));
  // 2049 * 16 = 32784 is the first whole step over the limit.
  EXPECT_THAT(Draw(RangeCond(kDistCircle, 2049)), ElementsAre()) << "beyond 32768";
  sink_.m_Mode.bDirect3D = 0;
  // A stretched square wholly off the screen is not drawn.
  owner_->m_rcScreen.nLeft = 2000;                               // centre 2016
  EXPECT_THAT(Draw(RangeCond(kDistCircle, 86)), ElementsAre());  // 2016 - 1376 = 640
  // One step more puts the left edge at 2016 - 1392 = 624, on the screen again, so the fill, the
  // circle and the stretch all appear.
  EXPECT_THAT(Draw(RangeCond(kDistCircle, 87)).size(), 3u);
  cCond neg = RangeCond(kDistCircle, 0);
  // A negative sum of distance and extra dots draws no circle.
  neg.m_sRightVar = -3;
  EXPECT_THAT(Draw(neg), ElementsAre());
}

TEST_F(RangeTest, ShownOnlyWhereItShouldBe) {
  const cCond shown = RangeCond(kDistSide, 0);
  EXPECT_EQ(owner_->DrawDistanceRange(BackBufferSurface(), shown, 0), 1);
  EXPECT_EQ(owner_->DrawDistanceRange(BackBufferSurface(), RangeCond(kDistSide, 0, 0, 0), 0), 0);
  // Display 2: only in a test play.
  const cCond testOnly = RangeCond(kDistSide, 0, 0, 2);
  EXPECT_EQ(owner_->DrawDistanceRange(BackBufferSurface(), testOnly, 0), 0);
  stage_.m_bTestPlay = 1;
  EXPECT_EQ(owner_->DrawDistanceRange(BackBufferSurface(), testOnly, 0), 1);

  // Outside the active range only with "自分が出現していなくても表示",
  // then from a fresh screen rectangle.
  owner_->m_bActive = 0;
  // A stale position: the lines expected below at 384 and 416 can only come from a recomputed
  // rectangle.
  owner_->m_rcScreen.nLeft = 0;
  EXPECT_THAT(Draw(shown), ElementsAre());
  cCond before = shown;
  before.m_byRightType = 1;
  EXPECT_THAT(Draw(before), ElementsAre("fill back 384 0 1 480 208", "fill back 416 0 1 480 208"));

  // A transparent character only with "自分が透明でも表示".
  owner_->m_bActive = 1;
  owner_->m_Entry.m_bTransparent = 1;
  EXPECT_THAT(Draw(shown), ElementsAre());
  cCond transparent = shown;
  // The flag for transparent characters is separate from m_byRightType, which covers inactive
  // ones.
  transparent.m_byRightSubject = 1;
  EXPECT_EQ(Draw(transparent).size(), 2u);
}

TEST_F(RangeTest, ColoursWithTheCounter) {
  // 208 + 4 * 7 + 31 / 8 = 239, the highest colour of the range.
  EXPECT_THAT(Draw(RangeCond(kDistSide, 0, 7), 31),
              ElementsAre("fill back 384 0 1 480 239", "fill back 416 0 1 480 239"));
  // The colour is clamped to 7, not wrapped: 208 + 28 + 8 / 8 = 237, where 200 modulo 8 would give
  // 209.
  EXPECT_THAT(Draw(RangeCond(kDistSide, 0, 200), 8),
              ElementsAre("fill back 384 0 1 480 237", "fill back 416 0 1 480 237"))
      << "a colour from a file beyond 7 stays in the eight";
  // The 8-bit colour animation cycles the palette instead.
  sink_.m_Mode.nBpp = 8;
  EXPECT_THAT(Draw(RangeCond(kDistSide, 0, 2), 31)[0], "fill back 384 0 1 480 219");
  g_SystemData.m_bColorAnim = 1;
  // The shade is dropped and the base colour stays, 208 + 4 * 2 = 216. Both the 8-bit mode and the
  // flag are needed, as the 32-bit case below shows.
  EXPECT_THAT(Draw(RangeCond(kDistSide, 0, 2), 31)[0], "fill back 384 0 1 480 216");
  sink_.m_Mode.nBpp = 32;
  EXPECT_THAT(Draw(RangeCond(kDistSide, 0, 2), 31)[0], "fill back 384 0 1 480 219");
}

TEST_F(RangeTest, FrameCounterAndPasses) {
  owner_->m_Entry.m_vCond = {RangeCond(kDistSide, 0, 1)};
  std::vector<int> vShade;
  for (int i = 0; i < 33; ++i) {
    sink_.m_vCall.clear();
    DrawDistanceRanges(BackBufferSurface());
    // Two batch calls for each of the two passes plus the two lines; the check also protects the
    // index below.
    ASSERT_EQ(sink_.m_vCall.size(), 6u);
    EXPECT_EQ(g_nDistRangeFrame, (i + 1) % 32);
    // The last number of the first line's entry is its colour; less the base 208 + 4 * 1 = 212,
    // the shade remains.
    vShade.push_back(std::stoi(sink_.m_vCall[1].substr(sink_.m_vCall[1].rfind(' '))) - 212);
  }
  std::vector<int> vExpected;
  // The counter advances before the drawing, so the eighth call (i = 7) already has shade 1 and
  // the 32nd is back at 0.
  for (int i = 0; i < 33; ++i) vExpected.push_back(((i + 1) % 32) / 8);
  EXPECT_EQ(vShade, vExpected) << "0 .. 31, 0: a shade every 8 frames";

  // Under the 8-bit colour animation the counter stays.
  sink_.m_Mode.nBpp = 8;
  g_SystemData.m_bColorAnim = 1;
  DrawDistanceRanges(BackBufferSurface());
  // The 33 calls above left 33 % 32 = 1.
  EXPECT_EQ(g_nDistRangeFrame, 1);
  sink_.m_Mode.nBpp = 32;

  // Appearance conditions in the first pass, flow conditions in the
  // second, each outside the sprite batch; other kinds draw nothing.
  cCond other = RangeCond(kDistSide, 0, 4);
  other.m_byKind = kCondStageVar;
  cEdFlow flow;
  flow.m_vCond = {RangeCond(kDistSide, 0, 2), other};
  owner_->m_Entry.m_vFlow = {flow};
  // Builds the flow runs from the entry's list; m_vRun[0] is used further down.
  owner_->SetFlows(owner_->m_Entry.m_vFlow, 0, 0);
  owner_->m_Entry.m_vCond.push_back(other);
  // The next call wraps the counter to 0, so the colours below are the plain bases 212 and 216.
  g_nDistRangeFrame = 31;
  sink_.m_vCall.clear();
  DrawDistanceRanges(BackBufferSurface());
  EXPECT_THAT(
      sink_.m_vCall,
      ElementsAre("batch release", "fill back 384 0 1 480 212", "fill back 416 0 1 480 212", "batch create",
                  "batch release", "fill back 384 0 1 480 216", "fill back 416 0 1 480 216", "batch create"));

  // Lists marked "once" that have held are left out.
  owner_->m_Entry.m_bCondOnce = 1;
  owner_->m_byAppeared = 1;
  // The flow's conditions are marked as met already, but this counts only once its own list is
  // marked "once" below.
  owner_->m_vRun[0].m_bCondMet = 1;
  sink_.m_vCall.clear();
  DrawDistanceRanges(BackBufferSurface());
  EXPECT_EQ(sink_.m_vCall.size(), 6u) << "the flow's list is not once";
  owner_->m_Entry.m_vFlow[0].m_bCondOnce = 1;
  sink_.m_vCall.clear();
  DrawDistanceRanges(BackBufferSurface());
  EXPECT_THAT(sink_.m_vCall, ElementsAre("batch release", "batch create", "batch release", "batch create"));

  // Dead characters and those off the screen are left out.
  owner_->m_Entry.m_bCondOnce = 0;
  // The appearance list can be drawn again by now, so only the death accounts for the four bare
  // batch calls.
  owner_->m_bDead = 1;
  sink_.m_vCall.clear();
  DrawDistanceRanges(BackBufferSurface());
  EXPECT_EQ(sink_.m_vCall.size(), 4u);
  owner_->m_bDead = 0;
  // Both edges move together, which keeps the character's width while taking it past the 640-dot
  // screen.
  owner_->m_dX += 1000;
  owner_->m_dRight += 1000;
  sink_.m_vCall.clear();
  DrawDistanceRanges(BackBufferSurface());
  EXPECT_EQ(sink_.m_vCall.size(), 4u);
}

}  // namespace
}  // namespace qvtest
