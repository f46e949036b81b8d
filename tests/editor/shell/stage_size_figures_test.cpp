// The figures of the stage settings' basic page: memory for a typed size,
// the hidden widths of the scroll limits, and the check of an applied size.
#include "editor/shell/stage_size_figures.h"

#include <string>

#include "tests/editor/shell/stage_edit_fixture.h"

namespace {

using qvtest::g_nTestFreeMemory;
using qvtest::StageEditTest;

using StageSizeFigures = StageEditTest;

TEST_F(StageSizeFigures, MemoryNeededAndAvailable) {
  OpenStage(30, 20, 3);
  const uint64_t s = cStageEdit::EstimateSnapshotSize(40, 20);
  const uint64_t now = cStageEdit::EstimateSnapshotSize(30, 20);
  g_nTestFreeMemory = 3 * s;
  cStageMemoryFigures f = StageMemoryFigures(40, 20);
  EXPECT_EQ(f.nNeeded, 2 * s);
  EXPECT_EQ(f.nAvailable, 3 * s + now);
  EXPECT_EQ(f.nPossibleSteps, static_cast<int>((s + now) / s));
  std::string str;
  EXPECT_EQ(MemoryFiguresText(f),
            StrFormat(str, "%9llu KB\r\n%9llu KB\r\n", static_cast<unsigned long long>(2 * s / 1024),
                      static_cast<unsigned long long>((3 * s + now) / 1024)));
  // Less than two snapshots: no step.
  g_nTestFreeMemory = 0;
  EXPECT_EQ(StageMemoryFigures(512, 512).nPossibleSteps, 0);
}

// A free figure of 5 GiB is added in 64 bits and printed whole.
TEST_F(StageSizeFigures, FiveGibibytesDoNotWrap) {
  g_nTestFreeMemory = uint64_t(5) << 30;
  const cStageMemoryFigures f = StageMemoryFigures(20, 15);
  const uint64_t now = cStageEdit::EstimateSnapshotSize(20, 15);
  EXPECT_EQ(f.nAvailable, (uint64_t(5) << 30) + now);
  const std::string text = MemoryFiguresText(f);
  EXPECT_NE(text.find(std::to_string(((uint64_t(5) << 30) + now) / 1024) + " KB\r\n"), std::string::npos)
      << text;
}

TEST_F(StageSizeFigures, UndoWarningOnlyWhenFewerStepsFit) {
  EXPECT_EQ(UndoWarningText(3, 1), "※元に戻せる回数 3 → 1");
  EXPECT_EQ(UndoWarningText(3, 3), "");
  EXPECT_EQ(UndoWarningText(0, 0), "");
}

TEST_F(StageSizeFigures, HiddenWidths) {
  const cHiddenWidths h = HiddenWidths(30, 40, 15, 25, 30, 50);
  EXPECT_EQ(h.nLeft, 10);
  EXPECT_EQ(h.nRight, 4);
  EXPECT_EQ(h.nTop, 25);
  EXPECT_EQ(h.nBottom, 0);
  EXPECT_EQ(HiddenWidthText(10), "隠れる幅 10(bl)");
}

TEST_F(StageSizeFigures, AppliedSizes) {
  OpenStage(30, 20, 2);
  ASSERT_EQ(g_StageEdit.PushUndo(kLayerAll), 1);
  struct Case {
    int nWidth, nHeight;
    uint64_t nFree;
    eStageResize result;
    int nWantWidth, nWantHeight;
    int nUndoAfter;
  };
  const uint64_t big = cStageEdit::EstimateSnapshotSize(200, 200);
  const Case cases[] = {
      {30, 20, 0, kResizeUnchanged, 30, 20, 1},  // the history stays too
      {5, 3, 1u << 30, kResizeGo, 20, 15, 0},    // raised to the least size
      {10, 10, 0, kResizeGo, 20, 15, 0},         // shrinking asks no memory
      {200, 200, 2 * big - 1, kResizeNoMemory, 200, 200, 0},
      {200, 200, 2 * big, kResizeGo, 200, 200, 0},
      {30, 200, 2 * big, kResizeGo, 30, 200, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.nWidth) + " x " + std::to_string(c.nHeight));
    g_nTestFreeMemory = c.nFree;
    int w = c.nWidth, h = c.nHeight;
    EXPECT_EQ(CheckStageResize(g_Stage, w, h), c.result);
    EXPECT_EQ(w, c.nWantWidth);
    EXPECT_EQ(h, c.nWantHeight);
    EXPECT_EQ(g_StageEdit.m_nUndoCount, c.nUndoAfter);
    EXPECT_EQ(g_Stage.m_nWidth, 30);
  }
}

}  // namespace
