// What the stage settings sheet's basic page works out for a size the user
// types: the memory the resized stage and its history would take against
// what is free, the parts of the stage the scroll limits hide, and whether
// an applied size is taken.
#pragma once

#include <cstdint>
#include <string>

#include "data_model/ed_stage.h"

// The smallest stage an applied size makes (the size fields' labels say
// 20～512 and 15～512).
const int kStageMinWidth = 20;
const int kStageMinHeight = 15;

struct cStageMemoryFigures {
  uint64_t nNeeded = 0;     // two snapshots at the typed size
  uint64_t nAvailable = 0;  // the free memory and the history's snapshot of the stage as it is
  int nPossibleSteps = 0;   // undo steps the rest holds
};

// The figures for nWidth × nHeight cells of g_Stage's kind, in 64 bits:
// nothing wraps however large the free memory is.
cStageMemoryFigures StageMemoryFigures(int nWidth, int nHeight);
// "%9u KB\r\n%9u KB\r\n" of the needed and the available figure.
std::string MemoryFiguresText(const cStageMemoryFigures& f);
// "※元に戻せる回数 limit → possible" when fewer steps fit than the limit
// asks, else empty.
std::string UndoWarningText(int nLimit, int nPossibleSteps);

// The blocks each scroll limit hides of a W × H stage: left, right, top,
// bottom.
struct cHiddenWidths {
  int nLeft = 0, nRight = 0, nTop = 0, nBottom = 0;
};
cHiddenWidths HiddenWidths(int nWidth, int nHeight, int nLimitLeft, int nLimitRight, int nLimitTop,
                           int nLimitBottom);
// "隠れる幅 %d(bl)".
std::string HiddenWidthText(int nBlocks);

enum eStageResize : int {
  kResizeUnchanged = 0,  // the size stays; nothing more to do
  kResizeNoMemory,       // growing does not fit the free memory; the size stays
  kResizeGo,             // the stage may be resized to the (fitted) size
};

// An applied size: raised to at least 20 × 15 in place; compared with the
// stage's; else the history emptied and, when the stage grows, two
// snapshots of the new size checked against the free memory.
eStageResize CheckStageResize(const cEdStage& stage, int& nWidth, int& nHeight);
