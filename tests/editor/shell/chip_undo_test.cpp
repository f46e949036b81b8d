// The world map edit state: its reset, the two palette kinds with their
// remembered settings, and the snapshot history with its memory check.
#include "tests/editor/shell/world_map_edit_fixture.h"

namespace {

using qvtest::WorldMapEditTest;

// The state after edit n: cell 0 holds n, and n events lie on row 0.
void MakeState(int n) {
  // Cell and event count carry the same number, so a state can be recognised from either half of
  // the map data.
  g_WorldMap.m_vCell[0] = static_cast<uint32_t>(n);
  g_WorldMap.m_vEvent.clear();
  for (int i = 0; i < n; ++i) {
    cEdWorldEvent event;
    g_WorldMap.SetEvent(event, static_cast<uint32_t>(i), 0);
  }
}

// Cells and events are kept in separate snapshot lists. If an undo or redo restored only one of
// them, or steps of different age, the two numbers would differ here.
int StateNow() {
  EXPECT_EQ(g_WorldMap.m_vEvent.size(), g_WorldMap.m_vCell[0]);
  return static_cast<int>(g_WorldMap.m_vCell[0]);
}

TEST_F(WorldMapEditTest, FourChangesThenUndoRedoWalkTheLastThreeStates) {
  // Edits 1..4 each pushed before they change the map, as the editor does.
  MakeState(0);
  // The pushes save states 0, 1, 2 and 3. The history holds three steps, so the fourth push drops
  // state 0, and state 4 exists only in the map.
  for (int n = 1; n <= 4; ++n) {
    edit_.PushUndo();
    MakeState(n);
  }
  ASSERT_EQ(UndoSteps(), 3u);

  struct Step {
    const char* op;
    int state;
    size_t undo, redo;
  };
  // Each undo moves the present state to the redo side before taking the last saved one: from
  // state 4 with 1, 2 and 3 saved, the first undo gives 3, leaves 1 and 2, and keeps 4 for redo.
  // With an empty list, undo and redo change neither the map nor the other list.
  const Step steps[] = {
      {"undo", 3, 2, 1}, {"undo", 2, 1, 2}, {"undo", 1, 0, 3}, {"undo", 1, 0, 3},  // the fourth does nothing:
                                                                                   // state 0 is gone
      {"redo", 2, 1, 2}, {"redo", 3, 2, 1}, {"redo", 4, 3, 0}, {"redo", 4, 3, 0}, {"undo", 3, 2, 1},
      {"push", 3, 3, 0},  // a push after an undo drops the redo steps
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string(s.op) + " to " + std::to_string(s.state));
    if (std::string(s.op) == "undo") edit_.Undo();
    if (std::string(s.op) == "redo") edit_.Redo();
    if (std::string(s.op) == "push") edit_.PushUndo();
    EXPECT_EQ(StateNow(), s.state);
    EXPECT_EQ(g_ChipUndo.m_lsUndoCells.size(), s.undo);
    EXPECT_EQ(g_ChipUndo.m_lsUndoEvents.size(), s.undo);
    EXPECT_EQ(g_ChipUndo.m_lsRedoCells.size(), s.redo);
    EXPECT_EQ(g_ChipUndo.m_lsRedoEvents.size(), s.redo);
  }
  EXPECT_EQ(g_StageEdit.g_bWorldMapModified, 1);
  EXPECT_TRUE(qvtest::TakeShownBoxes().empty());
  EXPECT_EQ(qvtest::TakeCloseRequests(), 0);
}

TEST_F(WorldMapEditTest, TheSnapshotEstimateIsFourBytesPerCellAndEachEventsEntries) {
  std::vector<cEdWorldEvent> vEvents(2);
  // An event counts 76 bytes and each of its entries 16 more. The entries are set explicitly on
  // both events so that the sum does not depend on what a new event holds: 2560 for the cells, 124
  // and 76 for the events.
  vEvents[0].m_vEntry.resize(3);
  vEvents[1].m_vEntry.clear();
  const std::vector<uint32_t> vCells(640);
  EXPECT_EQ(cChipUndo::EstimateSnapshotSize(vCells, vEvents), 640u * 4 + (76 + 3 * 16) + 76);
}

TEST_F(WorldMapEditTest, AFreeFigureNotAboveTheEstimateDropsTheWholeHistory) {
  MakeState(2);
  const uint64_t nEstimate = cChipUndo::EstimateSnapshotSize(g_WorldMap.m_vCell, g_WorldMap.m_vEvent);
  // Two pushes and one undo leave a step on both sides, so the failure below can be seen to empty
  // undo and redo alike. The saved states equal the map, so the estimate still fits after the
  // undo.
  edit_.PushUndo();
  edit_.PushUndo();
  edit_.Undo();
  ASSERT_EQ(UndoSteps(), 1u);
  ASSERT_EQ(g_ChipUndo.m_lsRedoCells.size(), 1u);

  // The free memory must be greater than the estimate: one byte more lets the push through, the
  // exact figure is refused.
  qvtest::g_nWorldTestFreeMemory = nEstimate + 1;
  EXPECT_TRUE(g_ChipUndo.PushSnapshot(g_ChipUndo.m_lsUndoCells, g_ChipUndo.m_lsUndoEvents, g_WorldMap.m_vCell,
                                      g_WorldMap.m_vEvent));
  EXPECT_EQ(UndoSteps(), 2u);

  qvtest::g_nWorldTestFreeMemory = nEstimate;
  EXPECT_FALSE(g_ChipUndo.PushSnapshot(g_ChipUndo.m_lsUndoCells, g_ChipUndo.m_lsUndoEvents,
                                       g_WorldMap.m_vCell, g_WorldMap.m_vEvent));
  EXPECT_TRUE(g_ChipUndo.m_lsUndoCells.empty() && g_ChipUndo.m_lsUndoEvents.empty());
  EXPECT_TRUE(g_ChipUndo.m_lsRedoCells.empty() && g_ChipUndo.m_lsRedoEvents.empty());
}

TEST_F(WorldMapEditTest, AnUndoWhoseRedoSnapshotFindsNoMemoryRestoresNothing) {
  MakeState(1);
  edit_.PushUndo();
  MakeState(2);
  qvtest::g_nWorldTestFreeMemory = 0;
  // Undo has to save the present state for redo before it restores anything. When that snapshot
  // fails, the map keeps state 2, and the whole history goes, including the step that was to be
  // undone.
  EXPECT_FALSE(g_ChipUndo.Undo(g_WorldMap.m_vCell, g_WorldMap.m_vEvent));
  EXPECT_EQ(StateNow(), 2);
  EXPECT_EQ(UndoSteps(), 0u);
  EXPECT_EQ(qvtest::TakeCloseRequests(), 0);
}

TEST_F(WorldMapEditTest, EachPaletteKindGetsBackItsToolDragSelectionListTopAndBrush) {
  cChipUndo& e = g_ChipUndo;
  // Values that differ from those of a fresh palette, so that a mix-up between the two records
  // would show.
  e.m_nTool = 2;
  e.m_bRightDragUsed = 1;
  e.m_nSelIndex = 7;
  e.m_nListTop = 4;
  e.m_nBrushW = 5;
  e.m_nBrushH = 3;

  // Changing the kind stores the live values in the record of the old kind and then loads the
  // record of the new one.
  e.SetPltKind(kChipPltEvent);
  // The event palette's record as Clear made it: the first template.
  EXPECT_EQ(e.m_nPltKind, kChipPltEvent);
  EXPECT_EQ(e.m_nTool, 0);
  EXPECT_EQ(e.m_bRightDragUsed, 0);
  EXPECT_EQ(e.m_nSelIndex, 0);
  EXPECT_EQ(e.m_nListTop, 0);
  EXPECT_EQ(e.m_nBrushW, 1);
  EXPECT_EQ(e.m_nBrushH, 1);
  // Gives the event palette the values of an empty selection, which must come back as they are
  // when it is next chosen.
  e.m_nSelIndex = -1;
  e.m_nListTop = -1;
  e.m_nBrushW = e.m_nBrushH = 0;

  // With two kinds, each step goes to the other one: from event back to chip, and then to event
  // again.
  e.NextPltKind();
  EXPECT_EQ(e.m_nPltKind, kChipPltChip);
  EXPECT_EQ(e.m_nTool, 2);
  EXPECT_EQ(e.m_bRightDragUsed, 1);
  EXPECT_EQ(e.m_nSelIndex, 7);
  EXPECT_EQ(e.m_nListTop, 4);
  EXPECT_EQ(e.m_nBrushW, 5);
  EXPECT_EQ(e.m_nBrushH, 3);

  e.NextPltKind();
  EXPECT_EQ(e.m_nSelIndex, -1);
  EXPECT_EQ(e.m_nListTop, -1);
  EXPECT_EQ(e.m_nBrushW, 0);

  // Setting the kind in use again loads nothing; other kinds do nothing.
  e.m_nSelIndex = 3;
  e.SetPltKind(kChipPltEvent);
  e.SetPltKind(2);
  e.SetPltKind(-1);
  EXPECT_EQ(e.m_nPltKind, kChipPltEvent);
  EXPECT_EQ(e.m_nSelIndex, 3);
  // The host is told of the three changes and also of setting the kind already in use, but not of
  // the kinds 2 and -1.
  EXPECT_EQ(host_.m_vKinds, (std::vector<int>{1, 0, 1, 1}));
}

TEST_F(WorldMapEditTest, ToolZeroClearsTheRightDragUsedFlag) {
  g_ChipUndo.m_bRightDragUsed = 1;
  g_ChipUndo.SetTool(1);
  EXPECT_EQ(g_ChipUndo.m_bRightDragUsed, 1);
  g_ChipUndo.SetTool(0);
  EXPECT_EQ(g_ChipUndo.m_bRightDragUsed, 0);
  EXPECT_EQ(g_ChipUndo.m_nTool, 0);
}

TEST_F(WorldMapEditTest, ClearPreparesTheEventPaletteFromTheTemplates) {
  cChipUndo& e = g_ChipUndo;
  cEdWorldEvent first = Event("first");
  g_WorldMap.m_vTemplate = {first, Event("second")};
  e.m_SavedState[kChipPltEvent].m_nTool = 3;

  struct Case {
    bool bTemplates;
    int nSel, nTop, nW, nH;
  };
  // The second case runs on what the first left behind, so the order matters: the name "first"
  // checked at the end comes from the Clear that still had templates.
  for (const Case& c : {Case{true, 0, 0, 1, 1}, Case{false, -1, -1, 0, 0}}) {
    SCOPED_TRACE(c.bTemplates ? "templates" : "none");
    if (!c.bTemplates) g_WorldMap.m_vTemplate.clear();
    e.SetPltKind(kChipPltEvent);
    // Set after the change of kind, because that change stores the live chip values in this very
    // record. Clear resets the live selection to 0 but leaves the 9 stored here.
    e.m_SavedState[kChipPltChip].m_nSelIndex = 9;
    e.m_bRightDrag = 1;
    e.m_bEventClipValid = 1;
    e.m_nDragStartX = 4;
    edit_.PushUndo();
    e.Clear();

    EXPECT_EQ(e.m_nPltKind, kChipPltChip);
    EXPECT_EQ(e.m_nSelIndex, 0);
    EXPECT_EQ(e.m_nBrushW, 1);
    EXPECT_EQ(e.m_nBrushH, 1);
    EXPECT_EQ(e.m_nDragStartX, -1);
    EXPECT_EQ(e.m_nDragStartY, -1);
    EXPECT_EQ(e.m_bRightDrag, 0);
    EXPECT_EQ(e.m_bEventClipValid, 0);
    EXPECT_EQ(UndoSteps(), 0u);
    const cChipPltState& s = e.m_SavedState[kChipPltEvent];
    EXPECT_EQ(s.m_nSelIndex, c.nSel);
    EXPECT_EQ(s.m_nListTop, c.nTop);
    EXPECT_EQ(s.m_nBrushW, c.nW);
    EXPECT_EQ(s.m_nBrushH, c.nH);
    EXPECT_EQ(s.m_nTool, 3);  // kept
    EXPECT_EQ(e.m_SavedState[kChipPltChip].m_nSelIndex, 9);
    // With no template the current event is left as the last Clear made it.
    EXPECT_EQ(e.m_CurEvent.m_strName, "first");
  }
}

TEST(ChipUndoState, ANewStateReadsNoWorldMap) {
  // g_WorldMap holds a template, but a state built now must not look.
  g_WorldMap.Init();
  // Without a template the record would be -1 and 0 anyway, and the checks below would prove
  // nothing.
  ASSERT_FALSE(g_WorldMap.m_vTemplate.empty());
  cChipUndo e;
  EXPECT_EQ(e.m_nPltKind, kChipPltChip);
  EXPECT_EQ(e.m_nBrushW, 1);
  EXPECT_EQ(e.m_SavedState[kChipPltEvent].m_nSelIndex, -1);
  EXPECT_EQ(e.m_SavedState[kChipPltEvent].m_nBrushW, 0);
  EXPECT_EQ(e.m_SavedState[kChipPltChip].m_nSelIndex, 0);
  EXPECT_EQ(e.m_nBrush[149][199], 0u);
  EXPECT_TRUE(e.m_lsUndoCells.empty());
}

}  // namespace
