// The distortions as the blits they issue, on a recording blit sink.
#include "game/graphics/blit_effects.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

// Writes every call down: "blt x y w h s<src> sx sy", "stretch x y w h
// s<src> sx sy sw sh", "begin", "flush".
class cRecordingBlitSink : public cEffectBlitSink {
 public:
  // nSrc says which of an effect's pictures the blit reads. Effects with one picture pass 0; the
  // fold passes 0 or 1 for its two sides.
  void Blt(int x, int y, int w, int h, int nSrc, int sx, int sy) override {
    m_v.push_back("blt " + Join({x, y, w, h}) + " s" + std::to_string(nSrc) + " " + Join({sx, sy}));
  }
  void BltStretch(int x, int y, int w, int h, int nSrc, int sx, int sy, int sw, int sh) override {
    m_v.push_back("stretch " + Join({x, y, w, h}) + " s" + std::to_string(nSrc) + " " +
                  Join({sx, sy, sw, sh}));
  }
  void BatchBegin() override { m_v.push_back("begin"); }
  void BatchFlush() override { m_v.push_back("flush"); }
  // The blits alone.
  std::vector<std::string> Blits() const {
    // Filters out the batch marks, for tests that look at the geometry alone and index the blits
    // from 0.
    std::vector<std::string> v;
    for (const std::string& s : m_v)
      if (s != "begin" && s != "flush") v.push_back(s);
    return v;
  }
  // The calls in the order they came. Tests that reuse a sink clear this between effects.
  std::vector<std::string> m_v;

 private:
  static std::string Join(std::initializer_list<int> l) {
    std::string s;
    for (int n : l) s += (s.empty() ? "" : " ") + std::to_string(n);
    return s;
  }
};

using Calls = std::vector<std::string>;

// A digit's picture lies at sx + digit x width, so 3 is read from 130. Centring halves the unused
// columns: 42 in 5 columns leaves 3 of 10 pixels and starts at 15. A number too long for its
// columns is not cut, 305 in 2 columns takes three, and a negative value is drawn as 0.
TEST(BltNum, DigitsRightAlignedAndCentred) {
  struct Case {
    int64_t nValue;
    int nColumns, bCenter;
    Calls expect;
  } cases[] = {
      {0, 3, 0, {"blt 20 5 10 16 s0 100 50"}},
      {0, 3, 1, {"blt 10 5 10 16 s0 100 50"}},
      {-7, 1, 0, {"blt 0 5 10 16 s0 100 50"}},
      {305, 2, 0, {"blt 0 5 10 16 s0 130 50", "blt 10 5 10 16 s0 100 50", "blt 20 5 10 16 s0 150 50"}},
      {42, 5, 1, {"blt 15 5 10 16 s0 140 50", "blt 25 5 10 16 s0 120 50"}},
  };
  for (const Case& c : cases) {
    cRecordingBlitSink sink;
    EffectNum(sink, 0, 5, 10, 16, 100, 50, c.nValue, c.nColumns, c.bCenter);
    EXPECT_EQ(sink.m_v, c.expect) << c.nValue << " in " << c.nColumns;
  }
  cRecordingBlitSink sink;
  // The largest 64-bit value has 19 digits, so the digit buffer must hold that many.
  EffectNum(sink, 0, 0, 1, 1, 0, 0, INT64_MAX, 0, 0);
  EXPECT_EQ(sink.m_v.size(), 19u);
}

TEST(BltInterlace, WholeStripesAlternating) {
  cRecordingBlitSink sink;
  // Width 100 holds three whole columns of 30, and the last 10 pixels are not drawn. The columns
  // move down and up by 4 in turn.
  EffectInterlace(sink, 10, 20, 100, 40, 30, 4, 200, 300, 1);
  EXPECT_EQ(sink.m_v, (Calls{"begin", "blt 10 24 30 40 s0 200 300", "blt 40 16 30 40 s0 230 300",
                             "blt 70 24 30 40 s0 260 300", "flush"}));
  sink.m_v.clear();
  // With direction 0 the stripes are rows: 25 lines give two of 10, moved right and left by 3.
  EffectInterlace(sink, 10, 20, 40, 25, 10, 3, 0, 0, 0);
  EXPECT_EQ(sink.m_v, (Calls{"begin", "blt 13 20 40 10 s0 0 0", "blt 7 30 40 10 s0 0 10", "flush"}));
  sink.m_v.clear();
  // Stripe size 0 cannot divide the picture, so it is drawn whole, with no batch around it.
  EffectInterlace(sink, 10, 20, 100, 40, 0, 4, 200, 300, 1);
  EXPECT_EQ(sink.m_v, (Calls{"blt 10 20 100 40 s0 200 300"}));
}

// The time is the inset in pixels at first: at 10 a width of 100 shrinks to 80. From half the
// length on, the other picture opens again: at 60 the inset is 39 and the width 22. At 150 the
// first picture is back. Direction 1 does the same with the height, so 60 lines turn at 30. A
// length of 1 or an unknown direction draws nothing.
TEST(BltFold, InsetAndSideByTime) {
  struct Case {
    int w, h, nTime, nDirection;
    Calls expect;
  } cases[] = {
      {100, 60, 0, 0, {"stretch 0 0 100 60 s0 1 2 64 32"}},
      {100, 60, 50, 0, {"stretch 49 0 2 60 s1 3 4 64 32"}},
      {100, 60, 10, 0, {"stretch 10 0 80 60 s0 1 2 64 32"}},
      {100, 60, 60, 0, {"stretch 39 0 22 60 s1 3 4 64 32"}},
      {100, 60, 150, 0, {"stretch 49 0 2 60 s0 1 2 64 32"}},
      {100, 60, 30, 1, {"stretch 0 29 100 2 s1 3 4 64 32"}},
      {1, 60, 0, 0, {}},
      {100, 1, 0, 1, {}},
      {100, 60, 0, 2, {}},
  };
  for (const Case& c : cases) {
    cRecordingBlitSink sink;
    EffectFold(sink, 0, 0, c.w, c.h, 1, 2, 3, 4, 64, 32, c.nTime, c.nDirection);
    EXPECT_EQ(sink.m_v, c.expect) << c.w << "x" << c.h << " t" << c.nTime << " d" << c.nDirection;
  }
}

TEST(BltSplit, QuartersMovedOutward) {
  cRecordingBlitSink sink;
  // The quarters are 32 x 16 and move 5 away from the centre: the right ones start at 100 + 32 + 5
  // = 137, the lower ones at 50 + 16 + 5 = 71. The source quarters stay adjacent.
  EffectSplit(sink, 100, 50, 64, 32, 8, 4, 5);
  EXPECT_EQ(sink.m_v, (Calls{"begin", "blt 95 45 32 16 s0 8 4", "blt 137 45 32 16 s0 40 4",
                             "blt 95 71 32 16 s0 8 20", "blt 137 71 32 16 s0 40 20", "flush"}));
}

TEST(BltWave, LinesAndStripsInOneBatch) {
  cRecordingBlitSink sink;
  // 4 lines: a = 90, 180, 270, 360 degrees; amplitude 10.
  EffectWave(sink, 0, 0, 50, 4, 1, 10.0, 0, 1, 7, 8, 0);
  EXPECT_EQ(sink.m_v, (Calls{"begin", "blt 10 0 50 1 s0 7 8", "blt 0 1 50 1 s0 7 9", "blt -10 2 50 1 s0 7 10",
                             "blt 0 3 50 1 s0 7 11", "flush"}));
  // Strips of 3 columns over a width of 8: a grows by 135, the last strip
  // is cut to 2 columns.
  sink.m_v.clear();
  // The angle is multiplied by the 2 waves, so the strips sit at 270, 540 and 810 degrees, and 100
  // times the sine gives -100, 0 and 100.
  EffectWave(sink, 0, 0, 8, 20, 2, 100.0, 0, 3, 0, 0, 1);
  EXPECT_EQ(sink.Blits(), (Calls{"blt 0 -100 3 20 s0 0 0", "blt 3 0 3 20 s0 3 0", "blt 6 100 2 20 s0 6 0"}));
}

TEST(BltWave, FirstLineShiftedAndBatched) {
  cRecordingBlitSink sink;
  EffectWave(sink, 0, 0, 640, 480, 1, 100.0, 0, 1, 0, 0, 0);
  // 480 lines plus the begin and flush marks. It has to be an ASSERT, because the lines below
  // index the list.
  ASSERT_EQ(sink.m_v.size(), 482u);
  EXPECT_EQ(sink.m_v.front(), "begin");
  EXPECT_EQ(sink.m_v.back(), "flush");
  // 100 sin(0.75 degrees) = 1.3: already shifted by one increment.
  EXPECT_EQ(sink.m_v[1], "blt 1 0 640 1 s0 0 0");
}

TEST(BltWave, NothingForEmptyLengthOrStepAndSaturatedOffsets) {
  // An empty length issues no calls at all, not even the batch marks.
  for (int h : {0, -5}) {
    cRecordingBlitSink sink;
    EffectWave(sink, 0, 0, 10, h, 1, 5.0, 0, 1, 0, 0, 0);
    EXPECT_TRUE(sink.m_v.empty()) << h;
  }
  cRecordingBlitSink sink;
  // A step of 0 would not advance along the width, so it must be refused before the loop.
  EffectWave(sink, 0, 0, 10, 10, 1, 5.0, 0, 0, 0, 0, 1);
  EXPECT_TRUE(sink.m_v.empty());
  // Converting a double outside the range of int is undefined, so the offset is held at the limits
  // first. Infinity times sin 0 is not a number and gives 0.
  EXPECT_EQ(WaveOffset(1e30, 1, 90, 0.0), INT_MAX);
  EXPECT_EQ(WaveOffset(-1e30, 1, 90, 0.0), INT_MIN);
  EXPECT_EQ(WaveOffset(HUGE_VAL, 1, 0, 0.0), 0);
  // The offset is already INT_MAX here, so adding x 5 must saturate as well.
  EffectWave(sink, 5, 5, 1, 1, 1, 1e30, 90, 1, 0, 0, 0);
  EXPECT_EQ(sink.Blits(), (Calls{"blt 2147483647 5 1 1 s0 0 0"}));
}

TEST(Circle, OneRowStripsOfRadiusTen) {
  cRecordingBlitSink sink;
  // The rows run downward from 9, so entry i is row 9 - i and entry 9 is the middle one. A row's
  // half width is the square root of 100 - row x row, rounded down and held to 9.
  ASSERT_TRUE(EffectCircle(sink, false, 100, 100, 50, 50, 10, 1, 50, 60, 200));
  const Calls v = sink.Blits();
  ASSERT_EQ(v.size(), 20u);                         // rows 9 down to -10
  EXPECT_EQ(v.front(), "blt 96 109 8 1 s0 46 69");  // sqrt(19) = 4
  EXPECT_EQ(v[9], "blt 91 100 18 1 s0 41 60") << "the middle row is held below the radius";
  EXPECT_EQ(v[8], "blt 91 101 18 1 s0 41 61");
  EXPECT_EQ(v[10], "blt 91 99 18 1 s0 41 59");
  EXPECT_EQ(v.back(), "blt 100 90 0 1 s0 50 50");
  // The stretched form for the sprite batch.
  cRecordingBlitSink stretched;
  // The sprite batch form covers the same strips, with the source size equal to the destination
  // size, so nothing is scaled.
  EffectCircle(stretched, true, 100, 100, 50, 50, 10, 1, 50, 60, 200);
  EXPECT_EQ(stretched.Blits()[9], "stretch 91 100 18 1 s0 41 60 18 1");
}

TEST(Circle, CutAtTheSourceEdgesAndTheRectangle) {
  cRecordingBlitSink sink;
  // Centre 3 columns from the source's left edge: cut at 0, moved right.
  EffectCircle(sink, false, 100, 100, 50, 50, 10, 1, 3, 60, 200);
  EXPECT_EQ(sink.Blits()[9], "blt 97 100 12 1 s0 0 60");
  // Half-height 2 keeps rows 1 down to -2.
  cRecordingBlitSink flat;
  EffectCircle(flat, false, 100, 100, 50, 2, 10, 1, 50, 60, 200);
  EXPECT_EQ(flat.Blits(), (Calls{"blt 91 101 18 1 s0 41 61", "blt 91 100 18 1 s0 41 60",
                                 "blt 91 99 18 1 s0 41 59", "blt 91 98 18 1 s0 41 58"}));
  // The right limit at the source's width.
  cRecordingBlitSink right;
  // The middle row would read columns 186 to 203 of a source 200 wide, so 14 of its 18 columns
  // remain, and x does not move.
  EffectCircle(right, false, 100, 100, 50, 50, 10, 1, 195, 60, 200);
  EXPECT_EQ(right.Blits()[9], "blt 91 100 14 1 s0 186 60");
}

TEST(Circle, StripsOfFourRowsWithTheEdgeMoves) {
  cRecordingBlitSink sink;
  // Radius 10, strips of 4: tops 6, 2, -2, -6, -10, each width at t + 2.
  EffectCircle(sink, false, 100, 100, 50, 50, 10, 4, 50, 60, 200);
  EXPECT_EQ(sink.Blits(),
            (Calls{"blt 94 106 12 4 s0 44 66", "blt 91 102 18 4 s0 41 62", "blt 91 98 18 4 s0 41 58",
                   "blt 91 94 18 4 s0 41 54", "blt 94 90 12 4 s0 44 50"}));
  // Half-height 5: the first strip (6) is skipped, 2 moves up to 1, then
  // -3, and -7 moves down to -5; -9 ends it.
  cRecordingBlitSink cut;
  // The strips keep their 4 rows when they are moved, so the last two, at 97 and 95, overlap by
  // two rows.
  EffectCircle(cut, false, 100, 100, 50, 5, 10, 4, 50, 60, 200);
  EXPECT_EQ(cut.Blits(),
            (Calls{"blt 91 101 18 4 s0 41 61", "blt 91 97 18 4 s0 41 57", "blt 91 95 18 4 s0 41 55"}));
}

TEST(Circle, NothingForAnEmptyRadiusOrStrip) {
  cRecordingBlitSink sink;
  EXPECT_FALSE(EffectCircle(sink, false, 0, 0, 9, 9, 0, 1, 0, 0, 9));
  EXPECT_FALSE(EffectCircle(sink, false, 0, 0, 9, 9, 5, 0, 0, 0, 9));
  EXPECT_TRUE(sink.m_v.empty());
  // A radius beyond 46340 squares without overflow (UBSan).
  EXPECT_TRUE(EffectCircle(sink, false, 0, 0, 2, 2, 100000, 1, 0, 0, 9));
  EXPECT_EQ(sink.Blits().size(), 4u);
}

}  // namespace
