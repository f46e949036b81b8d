// Message texts: variable references replaced by their values, and the size
// of a text in the message font.
#include "game/objects/msg_text.h"

#include <gtest/gtest.h>

#include "tests/game/objects/objects_fixture.h"
#include "tests/support/recording_draw_sink.h"

namespace qvtest {
namespace {

class MsgTextTest : public ObjectsTest {
 protected:
  void SetUp() override {
    ObjectsTest::SetUp();
    g_SaveData.m_vCommonVar.assign(1001, 0);
    g_SaveData.m_vCommonVar[1] = 7;
    g_SaveData.m_vCommonVar[2] = -12;
    g_SaveData.m_vCommonVar[1000] = 5;
    stage_.m_StageVars[3] = 42;
    stage_.m_StageVars[999] = 9;
  }
  cFakeStage stage_{EmptyMap(4, 4)};
};

TEST_F(MsgTextTest, SubstituteVars) {
  struct Case {
    const char* in;
    std::string out;
  };
  const Case cases[] = {
      {"#C1_3z.", "007"},
      {"#C1_3.", "  7"},
      {"#C1_3zp.", "+007"},
      {"#c1_3pz", "+007"},
      {"#C1.", "7"},
      {"a#C1.b", "a7b"},
      {"#C1x", "7x"},        // any other character ends it
      {"#C2_4z.", "-0012"},  // the sign before the digits
      {"#C2_4.", "-  12"},
      {"#C0.", "#C0."},  // no variable 0
      {"#C1000.", "5"},  // the last common variable
      {"#C1001.", "#C1001."},
      {"#S3.", "42"},
      {"#s999.", "9"},
      {"#S1000.", "#S1000."},  // stage variables end at 999
      {"#S0.", "#S0."},
      {"#C.", "#C."},  // no number
      {"#X1.", "#X1."},
      {"#", "#"},
      {"#C1_99999z.", "0000000000000007"},   // at most 16 digits
      {"#C99999999999.", "#C99999999999."},  // no overflow: out of range
      {"#C00000001.", "#C00000001."},        // more than 7 digits
      {"\x82\xA0#C1.",
       "\x82\xA0"
       "7"},
      {"\x83#C1.", "\x83#C1."},  // "#" as a trail byte
      {"ab\x83", "ab\x83"},      // a lead byte at the end
  };
  for (const Case& c : cases) EXPECT_EQ(SubstituteVars(c.in), c.out) << c.in;
}

TEST_F(MsgTextTest, MeasureTextTakesTheWidestLineAndTheMargins) {
  cRecordingDrawSink sink;  // measures 8 dots per byte, 16 per line
  int32_t w = 0;
  int32_t h = 0;
  MeasureText("abc", w, h);
  EXPECT_EQ(w, 26);
  EXPECT_EQ(h, 18);
  MeasureText("ab\nabcde\r\n", w, h);
  EXPECT_EQ(w, 42);
  EXPECT_EQ(h, 50);  // three lines, the last one empty
  // A long line is measured whole.
  MeasureText(std::string(600, 'x') + "\nx", w, h);
  EXPECT_EQ(w, 4802);
  EXPECT_EQ(h, 34);
  MeasureText("", w, h);
  EXPECT_EQ(w, 2);
  EXPECT_EQ(h, 18);
}

}  // namespace
}  // namespace qvtest
