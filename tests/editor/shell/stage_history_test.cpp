// The undo and redo history of the stage's three placement layers.
#include <string>
#include <vector>

#include "data_model/inherit.h"
#include "editor/shell/snapshot_price.h"
#include "tests/editor/shell/stage_edit_fixture.h"

namespace {

using qvtest::g_nTestFreeMemory;
using qvtest::StageEditTest;

// Assertions read cells through this const reference, so they use the const accessors and a check
// cannot write into the stage. The tests assign through g_Stage itself.
const cEdStage& Look() {
  return g_Stage;
}

int BlockNo(int x, int y) {
  return Look().BlockAt(x, y).m_wGraphicNo;
}

// The graphic is nonzero because the tests tell an empty cell by its graphic number 0.
cEdChara Chara(int nControl) {
  cEdChara e;
  e.m_wGraphicNo = 4;
  e.m_byControl = static_cast<uint8_t>(nControl);  // 0 the player
  return e;
}

// Undo and Redo act on the live layers of g_Stage, so a test reads the result of a step straight
// from the stage.
void Undo() {
  g_StageEdit.Undo(LiveLayers(g_Stage));
}
void Redo() {
  g_StageEdit.Redo(LiveLayers(g_Stage));
}

TEST_F(StageEditTest, UndoAndRedoWalkTheHistoryWithinTheLimit) {
  OpenStage(8, 4, 3);
  for (int nEdit = 1; nEdit <= 4; ++nEdit) {
    // The push comes before the write, so each snapshot holds the state before its edit. Four
    // pushes store graphics 0, 1, 2 and 3; the limit of 3 drops the 0, which is why the undos
    // below stop at 1.
    g_StageEdit.PushUndo(kLayerBlock);
    g_Stage.BlockAt(0, 0).m_wGraphicNo = static_cast<uint16_t>(nEdit);
  }
  // The history holds the states before edits 4, 3 and 2.
  struct {
    char cStep;  // u undo, r redo, p push
    // Graphic and counts are those expected after the step.
    int nGraphic;
    int nUndo;
    int nRedo;
  } const kStep[] = {
      {'u', 3, 2, 1}, {'u', 2, 1, 2}, {'u', 1, 0, 3}, {'u', 1, 0, 3},  // back to the state after edit 1
      {'r', 2, 1, 2}, {'r', 3, 2, 1}, {'r', 4, 3, 0}, {'r', 4, 3, 0},  // and forward again
      {'u', 3, 2, 1}, {'p', 3, 3, 0}, {'r', 3, 3, 0},                  // a new edit drops the redo steps
  };
  EXPECT_EQ(g_StageEdit.m_nUndoCount, 3);
  // The rows run on from one another, so their order matters. The push row edits nothing: the
  // graphic stays 3 while the undo count goes from 2 to 3 and the redo count from 1 to 0.
  for (const auto& s : kStep) {
    if (s.cStep == 'u') Undo();
    if (s.cStep == 'r') Redo();
    if (s.cStep == 'p') g_StageEdit.PushUndo(kLayerBlock);
    const int nAt = static_cast<int>(&s - kStep);
    EXPECT_EQ(BlockNo(0, 0), s.nGraphic) << nAt;
    EXPECT_EQ(g_StageEdit.m_nUndoCount, s.nUndo) << nAt;
    EXPECT_EQ(g_StageEdit.m_nRedoCount, s.nRedo) << nAt;
  }
}

TEST_F(StageEditTest, AnUndoChangesOnlyTheLayersOfItsSnapshot) {
  OpenStage(8, 4, 3);
  g_Stage.BlockAt(1, 0).m_wGraphicNo = 7;
  g_Stage.ItemAt(2, 0).m_wGraphicNo = 5;
  g_Stage.CharaAt(3, 0) = Chara(1);
  g_StageEdit.PushUndo(kLayerChara);
  // The character moves from (3, 0) to (4, 0), so the undo has to fill one cell and empty another.
  g_Stage.CharaAt(3, 0).SetEmpty();
  g_Stage.CharaAt(4, 0) = Chara(1);
  // The block and item changes also come after the push, but its mask names the characters alone,
  // so the undo must leave both as they are.
  g_Stage.BlockAt(1, 0).m_wGraphicNo = 8;
  g_Stage.ItemAt(2, 0).m_wGraphicNo = 6;

  Undo();
  EXPECT_EQ(Look().CharaAt(3, 0).m_wGraphicNo, 4);
  EXPECT_EQ(Look().CharaAt(4, 0).m_wGraphicNo, 0);
  EXPECT_EQ(BlockNo(1, 0), 8);
  EXPECT_EQ(Look().ItemAt(2, 0).m_wGraphicNo, 6);
  ASSERT_EQ(g_StageEdit.m_nRedoCount, 1);
  EXPECT_EQ(g_StageEdit.m_vRedoMask[0], kLayerChara);

  // A third block value between undo and redo shows that the redo does not bring back an older
  // block layer: 9 has to survive it.
  g_Stage.BlockAt(1, 0).m_wGraphicNo = 9;
  Redo();
  EXPECT_EQ(Look().CharaAt(3, 0).m_wGraphicNo, 0);
  EXPECT_EQ(Look().CharaAt(4, 0).m_wGraphicNo, 4);
  EXPECT_EQ(BlockNo(1, 0), 9);
  // The redo hands its mask back to the undo side, so the same step can be undone again with the
  // same layers.
  EXPECT_EQ(g_StageEdit.m_vUndoMask[0], kLayerChara);
}

TEST_F(StageEditTest, AnUndoThatBringsBackTwoPlayersKeepsTheLaterInRowOrder) {
  OpenStage(8, 4, 3);
  // (6, 1) comes first in row order, though its column is the larger.
  g_Stage.m_vMapChara[static_cast<size_t>(g_Stage.CellIndex(6, 1))] = Chara(0);
  // Both players are written directly into the grid, which gives the layer two of them at once for
  // the snapshot to keep.
  g_Stage.m_vMapChara[static_cast<size_t>(g_Stage.CellIndex(2, 2))] = Chara(0);
  g_StageEdit.PushUndo(kLayerChara);
  // Pitch times height covers the whole layer. It is emptied after the push, so whatever stands
  // there after the undo came from the snapshot.
  g_Stage.ResetCharaList(g_Stage.m_nPitch * g_Stage.m_nHeight);
  Undo();
  EXPECT_EQ(Look().CharaAt(6, 1).m_wGraphicNo, 0);
  EXPECT_TRUE(IsPlayerChara(Look().CharaAt(2, 2)));
}

TEST_F(StageEditTest, UndoneObjectsTakeWhatTheirPaletteEntryHasNow) {
  // Five entries give indices 0 to 4, so entry 3 exists before a block is tied to it.
  g_Stage.m_vBlock.resize(5);
  g_Stage.m_vBlock[3].m_wGraphicNo = 10;
  OpenStage(8, 4, 3);
  // Group 2 is the graphic.
  struct {
    uint8_t bGraphicInherited;
    int nAfterUndo;
  } const kCase[] = {{1, 11}, {0, 10}};
  for (const auto& c : kCase) {
    // The case before left 11 in the entry, so each case starts again from 10.
    g_Stage.m_vBlock[3].m_wGraphicNo = 10;
    std::vector<uint8_t> bbFlags(cEdBlock::kInheritGroups, 0);
    bbFlags[2] = c.bGraphicInherited;
    cEdBlock placed;
    placed.m_wGraphicNo = 10;
    // Ties the placed block to entry 3 of the stage's palette, with one flag per group telling
    // what it inherits.
    InitInherit(placed, kEntryBlock, kParentStage, 3, bbFlags);
    g_Stage.BlockAt(2, 1) = placed;
    g_StageEdit.PushUndo(kLayerBlock);
    g_Stage.BlockAt(2, 1) = cEdBlock();
    // The entry changes only after the snapshot was taken with graphic 10. An 11 after the undo
    // can therefore only come from the entry, and a 10 from the object's own value.
    g_Stage.m_vBlock[3].m_wGraphicNo = 11;
    Undo();
    EXPECT_EQ(BlockNo(2, 1), c.nAfterUndo) << int(c.bGraphicInherited);
  }
}

TEST_F(StageEditTest, AnUndonePlacementLeavesTheEmptyDefaultRecord) {
  OpenStage(8, 4, 3);
  g_StageEdit.PushUndo(kLayerAll);
  cEdBlock block;
  block.m_wGraphicNo = 5;
  // Name, type and hit points are set besides the graphic, so an undo that reset the graphic alone
  // would fail the comparison of whole records.
  block.m_strName = "壁";
  block.m_byBlockType = 3;
  g_Stage.BlockAt(3, 2) = block;
  cEdChara chara = Chara(1);
  chara.m_nHP = 99;
  g_Stage.CharaAt(3, 2) = chara;
  Undo();

  const size_t nCell = static_cast<size_t>(g_Stage.CellIndex(3, 2));
  cEdBlock emptyBlock;
  cEdChara emptyChara;
  // The expected empty character goes through SetEmpty, while the expected empty block is a plain
  // default record.
  emptyChara.SetEmpty();
  EXPECT_TRUE(cSerial::IsEqual(g_Stage.m_vMapBlock[nCell], emptyBlock));
  EXPECT_TRUE(cSerial::IsEqual(g_Stage.m_vMapChara[nCell], emptyChara));
  // So a fill that starts from the empty neighbour takes this cell in too.
  const cEdBlock target = Look().BlockAt(4, 2);
  EXPECT_TRUE(Look().BlockAt(3, 2) == target);
}

TEST_F(StageEditTest, NoLimitOrATestPlayStoresNothing) {
  struct {
    int nLimit;
    bool bTestPlay;
  } const kCase[] = {{0, false}, {2, true}};
  for (const auto& c : kCase) {
    OpenStage(8, 4, c.nLimit);
    // The switch is a global, so it is set back at the end of each pass; otherwise it would reach
    // the tests that run later.
    g_bTestPlay = c.bTestPlay;
    g_Stage.BlockAt(0, 0).m_wGraphicNo = 1;
    // Storing nothing because history is off counts as success and returns 1. A push that fails
    // for lack of memory returns 0, as a later test shows.
    EXPECT_EQ(g_StageEdit.PushUndo(kLayerAll), 1);
    g_Stage.BlockAt(0, 0).m_wGraphicNo = 2;
    EXPECT_EQ(g_StageEdit.m_nUndoCount, 0) << c.nLimit;
    Undo();
    Redo();
    EXPECT_EQ(BlockNo(0, 0), 2) << c.nLimit;
    if (c.nLimit == 0) {
      // With a limit of 0 the history has no slots at all, so the vectors themselves are empty and
      // not just the counts.
      EXPECT_TRUE(g_StageEdit.m_vUndoBlock.empty() && g_StageEdit.m_vRedoChara.empty());
    }
    g_bTestPlay = false;
  }
}

// A step copies the layers it changes, one for any edit: the dearest layer
// prices it, by its index and what a copy of its records really takes,
// their flows and commands with them.
TEST_F(StageEditTest, ASnapshotIsPricedByWhatItsCopyTakes) {
  OpenStage(20, 15, 1);  // pitch 32
  // An empty stage costs its index alone: 4 bytes for each of 32 * 15 = 1920 cells, 7680 bytes.
  // The pitch counts, not the width of 20; a width of 33 takes a pitch of 64.
  const uint64_t nIndex = 4u * 32 * 15;
  EXPECT_EQ(cStageEdit::EstimateSnapshotSize(20, 15), nIndex);
  // Two blocks, three characters and one item: the price must be that of the three characters, not
  // the sum of the layers.
  g_Stage.BlockAt(0, 0).m_wGraphicNo = 1;
  g_Stage.BlockAt(1, 0).m_wGraphicNo = 1;
  for (int x = 0; x < 3; ++x) g_Stage.CharaAt(x, 1) = Chara(1);
  g_Stage.ItemAt(0, 2).m_wGraphicNo = 1;
  const uint64_t nChara = CopyBytes(Chara(1));
  EXPECT_GE(nChara, sizeof(cEdChara));
  EXPECT_GT(3 * nChara, 2 * CopyBytes(g_Stage.BlockAt(0, 0)));
  EXPECT_EQ(cStageEdit::EstimateSnapshotSize(20, 15), nIndex + 3 * nChara);
  // Another size of the same stage: the index of that size, the same records.
  EXPECT_EQ(cStageEdit::EstimateSnapshotSize(33, 2), 4u * 64 * 2 + 3 * nChara);
  // A character that walks and speaks costs its flows' commands too.
  cEdChara busy = Chara(1);
  // Two flows of 20 commands make the 40 commands counted below, and the first command of each
  // flow holds a text of 200 characters.
  busy.m_vFlow.resize(2);
  for (cEdFlow& f : busy.m_vFlow) {
    f.m_vCmd.resize(20);
    f.m_vCmd[0].m_strText = std::string(200, 'a');
  }
  g_Stage.CharaAt(0, 1) = busy;
  EXPECT_GT(CopyBytes(busy), nChara + 40 * sizeof(cEdCmd) + 2 * 200);
  // The busy character replaced one of the three, so two plain ones and the busy one are left.
  EXPECT_EQ(cStageEdit::EstimateSnapshotSize(20, 15), nIndex + 2 * nChara + CopyBytes(busy));
}

TEST_F(StageEditTest, TheHistoryIsSizedToTheFreeMemory) {
  g_Stage.SetSize(16, 8, 0, 0);
  g_Stage.BlockAt(0, 0).m_wGraphicNo = 1;
  g_Stage.CharaAt(1, 0) = Chara(1);
  const uint64_t s = cStageEdit::EstimateSnapshotSize(16, 8);
  struct {
    uint64_t nFree;
    int nLimit;
  } const kCase[] = {{0, 0}, {s, 0}, {3 * s - 1, 0}, {3 * s, 1}, {19 * s - 1, 8}, {19 * s, 9}};
  for (const auto& c : kCase) {
    g_nTestFreeMemory = c.nFree;
    // ResizeHistory lowers this value when memory is short, so it is set to 9 again for each case.
    g_Stage.m_nUndoSteps = 9;
    g_StageEdit.ResizeHistory(9, g_Stage.m_nPitch, g_Stage.m_nHeight);
    EXPECT_EQ(g_Stage.m_nUndoSteps, c.nLimit) << c.nFree;
    EXPECT_EQ(g_StageEdit.HistoryLimit(), c.nLimit) << c.nFree;
    EXPECT_EQ(g_StageEdit.m_vUndoChara.size(), static_cast<size_t>(c.nLimit)) << c.nFree;
    EXPECT_EQ(g_StageEdit.m_vRedoMask.size(), static_cast<size_t>(c.nLimit)) << c.nFree;
    // Fewer steps than asked are told on the stage editor's status line.
    const std::string strNotice = c.nLimit == 9 ? std::string()
                                                : "元に戻せる回数を " + std::to_string(c.nLimit) +
                                                      "回 に強制変更！（空きメモリ不足、指定は9回）";
    EXPECT_EQ(g_StageEdit.UndoNotice(), strNotice) << c.nFree;
    // The notice would otherwise stay for the next case, and the last one expects none.
    g_StageEdit.ClearUndoNotice();
  }
  // The error log's switch shows the lowered limit.
  ErrLogSet(1, "EC_Editor.txt");
  // Drops the boxes shown so far, so the count below covers only the resize that follows.
  qvtest::TakeShownBoxes();
  g_nTestFreeMemory = 3 * s;
  g_StageEdit.ResizeHistory(9, g_Stage.m_nPitch, g_Stage.m_nHeight);
  const std::vector<qvtest::ShownBox> vBox = qvtest::TakeShownBoxes();
  ASSERT_EQ(vBox.size(), 1u);
  EXPECT_EQ(vBox[0].text, "元に戻せる回数を 1回 に強制変更！");
}

TEST_F(StageEditTest, AFullLargeStageGetsTheStepsItsSnapshotsFitIn) {
  g_Stage.SetSize(cEdStage::kMaxSize, cEdStage::kMaxSize, 0, 0);
  // 6 GiB is ample for the empty stage, whose estimate is the index of 4 * 512 * 512 bytes, 1 MiB
  // a snapshot.
  g_nTestFreeMemory = uint64_t(6) << 30;
  g_StageEdit.ResizeHistory(9, g_Stage.m_nPitch, g_Stage.m_nHeight);
  EXPECT_EQ(g_Stage.m_nUndoSteps, 1);  // the stage's own limit stays when all fit
  EXPECT_EQ(g_StageEdit.m_vUndoBlock.size(), 9u);

  // Every cell of the three grids given a record: the characters' layer,
  // the dearest, prices a step.
  for (size_t i = 0; i < g_Stage.m_vMapBlock.size(); ++i) {
    g_Stage.m_vMapBlock[i].m_wGraphicNo = 1;
    g_Stage.m_vMapChara[i].m_wGraphicNo = 1;
    g_Stage.m_vMapItem[i].m_wGraphicNo = 1;
  }
  const uint64_t nCells = uint64_t(512) * 512;
  const uint64_t s = nCells * (4 + CopyBytes(g_Stage.CharaAt(0, 0)));
  EXPECT_EQ(cStageEdit::EstimateSnapshotSize(512, 512), s);
  // Four steps need nine snapshots and five need eleven, so nine and a half leave four.
  g_nTestFreeMemory = 9 * s + s / 2;
  g_Stage.m_nUndoSteps = 9;
  g_StageEdit.ResizeHistory(9, g_Stage.m_nPitch, g_Stage.m_nHeight);
  EXPECT_EQ(g_Stage.m_nUndoSteps, 4);
  EXPECT_EQ(g_StageEdit.HistoryLimit(), 4);
}

TEST_F(StageEditTest, ASnapshotOfAnEmptyLargeStageHoldsNoCellRecords) {
  OpenStage(cEdStage::kMaxSize, cEdStage::kMaxSize, 2);
  g_StageEdit.PushUndo(kLayerAll);
  ASSERT_EQ(g_StageEdit.m_nUndoCount, 1);
  // The grid still reports all 262144 cells, although it holds records for none of them.
  EXPECT_EQ(g_StageEdit.m_vUndoBlock[0].size(), size_t(512) * 512);
  EXPECT_TRUE(g_StageEdit.m_vUndoBlock[0].Records().empty());
  EXPECT_TRUE(g_StageEdit.m_vUndoChara[0].Records().empty());
  EXPECT_TRUE(g_StageEdit.m_vUndoItem[0].Records().empty());
}

TEST_F(StageEditTest, AHistoryNotSizedForTheStageStoresAndRestoresNothing) {
  struct {
    const char* pName;
    void (*pChange)();
  } const kCase[] = {
      {"cleared", [] { g_StageEdit.ClearHistory(); }},
      {"wider", [] { g_Stage.SetSize(9, 4, 0, 0); }},
      {"higher", [] { g_Stage.SetSize(8, 5, 0, 0); }},
  };
  for (const auto& c : kCase) {
    OpenStage(8, 4, 3);
    g_StageEdit.PushUndo(kLayerAll);
    g_Stage.BlockAt(0, 0).m_wGraphicNo = 1;
    g_StageEdit.PushUndo(kLayerAll);
    g_Stage.BlockAt(0, 0).m_wGraphicNo = 2;
    // Two pushes and one undo leave one step on each side, so both Undo and Redo below would have
    // something to bring back if the history were still accepted.
    g_StageEdit.Undo(LiveLayers(g_Stage));
    c.pChange();
    // Read after the change, because clearing may alter the count itself; the push that follows
    // must not add to it.
    const int nUndo = g_StageEdit.m_nUndoCount;
    g_Stage.BlockAt(0, 0).m_wGraphicNo = 3;
    g_StageEdit.PushUndo(kLayerAll);
    EXPECT_EQ(g_StageEdit.m_nUndoCount, nUndo) << c.pName;
    Undo();
    Redo();
    EXPECT_EQ(BlockNo(0, 0), 3) << c.pName;
  }
  // The mismatch is passed over quietly, with no report and no request to close the editor.
  EXPECT_EQ(ReportText(), "");
  EXPECT_EQ(qvtest::TakeCloseRequests(), 0);
}

TEST_F(StageEditTest, APushWithoutMemoryGivesUpTheOldestStepAndTheEditorGoesOn) {
  OpenStage(8, 4, 3);
  auto Edit = [](int nGraphic) {
    g_StageEdit.PushUndo(kLayerBlock);
    g_Stage.BlockAt(0, 0).m_wGraphicNo = static_cast<uint16_t>(nGraphic);
  };
  // The first copy fails, the second succeeds once the oldest step went.
  Edit(1);
  Edit(2);
  Edit(3);
  // Counts the snapshot copies that are to fail next: with 1 the retry succeeds, with 2 the retry
  // fails too.
  g_nFailSnapshotCopies = 1;
  // The full history holds graphics 0, 1 and 2. After this push only 2 and 3 are left, so the
  // undos give 3, then 2, and the third finds nothing.
  Edit(4);
  EXPECT_EQ(g_StageEdit.m_nUndoCount, 2);
  EXPECT_EQ(g_StageEdit.UndoNotice(), "元に戻せる回数を 2回 に強制変更！（空きメモリ不足、指定は3回）");
  g_StageEdit.ClearUndoNotice();
  Undo();
  Undo();
  Undo();
  EXPECT_EQ(BlockNo(0, 0), 2);
  EXPECT_EQ(ReportText(), "");

  // Both fail: nothing is stored, and the next edit is stored again.
  OpenStage(8, 4, 3);
  Edit(1);
  g_nFailSnapshotCopies = 2;
  EXPECT_EQ(g_StageEdit.PushUndo(kLayerBlock), 0);
  // The step stored by Edit(1) is gone too: it was given up for the retry that also failed.
  EXPECT_EQ(g_StageEdit.m_nUndoCount, 0);
  EXPECT_NE(ReportText().find("Undo : no memory for a snapshot of layers 1"), std::string::npos);
  // The edit goes ahead without a snapshot, so the undo after it has nothing to restore and the 2
  // stays.
  g_Stage.BlockAt(0, 0).m_wGraphicNo = 2;
  Undo();
  EXPECT_EQ(BlockNo(0, 0), 2);
  // The failures are used up, so this push stores the 2 and the undo returns to it.
  Edit(3);
  Undo();
  EXPECT_EQ(BlockNo(0, 0), 2);
  EXPECT_TRUE(qvtest::TakeShownBoxes().empty());
  EXPECT_EQ(qvtest::TakeCloseRequests(), 0);
}

}  // namespace
