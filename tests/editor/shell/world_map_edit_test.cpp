// What the world map editor does to the map: the cursor, the pen with its
// stamping and event placement, the chip selection by right-drag, the event
// popup and its commands, the clear commands, saving and the save prompt.
#include <filesystem>
#include <utility>
#include <vector>

#include "tests/editor/shell/world_map_edit_fixture.h"

namespace {

using qvtest::WorldMapEditTest;

// Exercises the map editing state without a window: a test puts the map cursor on a cell, sends
// mouse events or popup commands, and reads the map, the brush and undo state and the modified
// flag. The cursor has to be moved first, because OnMouse gets no coordinates and works on the
// cursor's cell. The recorder host_ answers for the dialog and the menu while a call runs, so its
// answers are set beforehand. Derived fixtures switch to the event palette for the popup, or put a
// map file on disk for saving.
void SetBrush(int w, int h, uint32_t nChip) {
  g_ChipUndo.m_nBrushW = w;
  g_ChipUndo.m_nBrushH = h;
  for (int r = 0; r < h; ++r) {
    for (int c = 0; c < w; ++c) g_ChipUndo.m_nBrush[r][c] = nChip;
  }
}

// Each comparison adds 0 or 1. The loop runs over the old cells, so the map must not have shrunk
// since the copy was taken.
size_t ChangedCells(const std::vector<uint32_t>& vBefore) {
  size_t n = 0;
  for (size_t i = 0; i < vBefore.size(); ++i) n += vBefore[i] != g_WorldMap.m_vCell[i];
  return n;
}

TEST_F(WorldMapEditTest, TheCursorTakesTheCellUnderThePointerAndAnOutsidePointerTheEdgeCell) {
  struct Case {
    // The pointer is given in view pixels, the scroll position in cells.
    int px, py, sx, sy;
    cCursorRec want;
  };
  // The record holds the map cell, then that cell's corner in view pixels. For (95, 33) scrolled
  // by (10, 4), 95 / 32 = 2 and 33 / 32 = 1 give cell (12, 5), while the corner stays at (64, 32).
  // A pointer at x = 700 is pulled back to 639, which is column 19 at pixel 608.
  const Case cases[] = {
      {0, 0, 0, 0, {0, 0, 0, 0}},
      {95, 33, 0, 0, {2, 1, 64, 32}},
      {95, 33, 10, 4, {12, 5, 64, 32}},
      {-40, 500, 3, 2, {3, 2 + 479 / 32, 0, 448}},  // pulled onto a 640 x 480 view
      {700, -1, 0, 0, {19, 0, 608, 0}},
  };
  for (const Case& c : cases) {
    cWorldMapEdit::UpdateMapCursor(c.px, c.py, 640, 480, c.sx, c.sy);
    EXPECT_EQ(*g_MenuCursor.m_pTop, c.want) << c.px << ", " << c.py;
  }
}

TEST_F(WorldMapEditTest, APressMarksTheMapModifiedEvenWhenNothingChanges) {
  for (int nMsg : {kMapLButtonDown, kMapRButtonDown}) {
    g_StageEdit.g_bWorldMapModified = 0;
    // An empty brush has nothing to paint, so the flag can only come from the press itself.
    g_ChipUndo.m_nBrushW = g_ChipUndo.m_nBrushH = 0;
    edit_.OnMouse(nMsg, nMsg == kMapLButtonDown);
    EXPECT_EQ(g_StageEdit.g_bWorldMapModified, 1);
  }
  g_StageEdit.g_bWorldMapModified = 0;
  // Moves and releases alone do not mark the map.
  for (int nMsg : {kMapMouseMove, kMapLButtonUp, kMapRButtonUp}) edit_.OnMouse(nMsg, 0);
  EXPECT_EQ(g_StageEdit.g_bWorldMapModified, 0);
}

TEST_F(WorldMapEditTest, StampingIsCutAtTheMapEdgesAndSkipsChipsBeyondTheChipList) {
  struct Case {
    int x, y, w, h;
    uint32_t nChip;
    size_t nChanged;
  };
  // The map is 20 by 15 cells and the chip list holds 10, so 9 is the highest index that stamps.
  // At (18, 13) a 3 by 2 brush keeps columns 18 and 19 of rows 13 and 14, four cells. The chips
  // that should stamp are not 0, or the fresh map would show no change.
  const Case cases[] = {
      {19, 14, 3, 2, 4, 1},  // the bottom-right cell only
      {18, 13, 3, 2, 4, 4},  // two columns of two rows
      {0, 0, 3, 2, 9, 6},    // the last chip
      {0, 0, 3, 2, 10, 0},   // the chip count: nothing
      {0, 0, 3, 2, 0xFFFFFFFFu, 0},
  };
  for (const Case& c : cases) {
    // Each case starts from an empty map; the chip list is sized again after Init, since the limit
    // under test is its length.
    g_WorldMap.Init();
    g_WorldMap.m_vChip.resize(10);
    const std::vector<uint32_t> vBefore = g_WorldMap.m_vCell;
    SetBrush(c.w, c.h, c.nChip);
    PointAt(c.x, c.y);
    edit_.OnMouse(kMapLButtonDown, 1);
    EXPECT_EQ(ChangedCells(vBefore), c.nChanged) << c.x << ", " << c.y << " chip " << c.nChip;
    // The only case with a single changed cell is the one at the corner (19, 14).
    if (c.nChanged == 1) {
      EXPECT_EQ(Cell(19, 14), c.nChip);
    }
  }
}

// A stroke paints every cell between the points the window read, which
// are fewer than the moves of a fast hand; off the view it pauses, and
// where the pointer comes back it goes on without a line from where it
// left.
TEST_F(WorldMapEditTest, AStrokeIsOneUndoStepAndPaintsWhereverTheHeldButtonGoes) {
  SetBrush(1, 1, 3);
  PointAt(1, 1);
  edit_.OnMouse(kMapLButtonDown, 1);
  // One move jumps three cells, so (2, 1) and (3, 1) can only come from the line drawn between the
  // two points.
  PointAt(4, 1);
  edit_.OnMouse(kMapMouseMove, 1);
  PointAt(19, 1);
  // The last argument 0 says the pointer is off the view: (19, 1) stays unpainted although the
  // cursor is there.
  edit_.OnMouse(kMapMouseMove, 1, 0);
  PointAt(9, 6);
  // Back on the view, the stroke starts afresh at (9, 6); a line from (4, 1) would show up in the
  // list below.
  edit_.OnMouse(kMapMouseMove, 1);
  PointAt(10, 6);
  // The release does not paint its own cell, so (10, 6) stays empty.
  edit_.OnMouse(kMapLButtonUp, 0);
  edit_.OnMouse(kMapMouseMove, 0);
  std::vector<std::pair<int, int>> vPainted;
  for (int y = 0; y < 15; ++y) {
    for (int x = 0; x < 20; ++x) {
      if (Cell(x, y) == 3u) vPainted.emplace_back(x, y);
    }
  }
  EXPECT_EQ(vPainted, (std::vector<std::pair<int, int>>{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {9, 6}}));
  EXPECT_EQ(UndoSteps(), 1u);
  EXPECT_GE(host_.m_nRepaints, 2);
  // A single undo has to take back all five cells, those before and after the pause alike.
  edit_.Undo();
  for (const auto& c : vPainted) EXPECT_EQ(Cell(c.first, c.second), 0u);
}

TEST_F(WorldMapEditTest, ARightDragTakesTheRectangleBetweenItsEndsAsTheBrush) {
  for (uint32_t y = 0; y < 15; ++y) {
    // Neighbouring cells get different chips, so a brush taken one cell off would not match.
    for (uint32_t x = 0; x < 20; ++x) Cell(x, y) = (x + y) % 10;
  }
  g_ChipUndo.m_nSelIndex = 4;
  PointAt(5, 5);
  edit_.OnMouse(kMapRButtonDown, 0);
  // The brush is now to come from the map, so no chip of the palette stays selected.
  EXPECT_EQ(g_ChipUndo.m_nSelIndex, -1);
  EXPECT_EQ(g_ChipUndo.m_bRightDragUsed, 1);
  EXPECT_EQ(g_ChipUndo.m_bRightDrag, 1);
  // The drag runs left and down, from (5, 5) to (2, 7). Its corners have to be sorted: columns 2
  // to 5 and rows 5 to 7 make a brush 4 wide and 3 high, with (2, 5) at its top left.
  PointAt(2, 7);
  edit_.OnMouse(kMapRButtonUp, 0);

  EXPECT_EQ(g_ChipUndo.m_nBrushW, 4);
  EXPECT_EQ(g_ChipUndo.m_nBrushH, 3);
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 4; ++c) EXPECT_EQ(g_ChipUndo.m_nBrush[r][c], Cell(2 + c, 5 + r)) << r << ", " << c;
  }
  EXPECT_EQ(g_ChipUndo.m_bRightDrag, 0);
  EXPECT_EQ(g_ChipUndo.m_bRightDragUsed, 0);
  EXPECT_EQ(host_.m_nRepaints, 1);

  // A drag cancelled keeps the brush; the event palette takes none.
  PointAt(0, 0);
  edit_.OnMouse(kMapRButtonDown, 0);
  // Without the cancel, the release at (0, 0) would take a brush of one cell and the width would
  // drop from 4 to 1.
  edit_.CancelRightDrag();
  edit_.OnMouse(kMapRButtonUp, 0);
  EXPECT_EQ(g_ChipUndo.m_nBrushW, 4);
  g_ChipUndo.SetPltKind(kChipPltEvent);
  edit_.OnMouse(kMapRButtonDown, 0);
  EXPECT_EQ(g_ChipUndo.m_bRightDrag, 0);
}

TEST_F(WorldMapEditTest, OnAMapLargerThanTheBrushDragsAndStampsStayInsideTheBrush) {
  // A hand-made file may hold a 256 x 200 map: the data model keeps it.
  g_WorldMap.m_nWidth = 256;
  g_WorldMap.m_nHeight = 200;
  // Pitch and shift have to agree, as cells are addressed by shifting: 1 << 8 is 256, and cell
  // (199, 149) lies at 149 * 256 + 199 = 38343.
  g_WorldMap.m_nPitch = 256;
  g_WorldMap.m_nPitchShift = 8;
  g_WorldMap.m_vCell.assign(256 * 200, 0);
  Cell(199, 149) = 7;
  Cell(255, 199) = 8;

  PointAt(0, 0);
  edit_.OnMouse(kMapRButtonDown, 0);
  // The drag spans 256 by 200 cells, more than the brush can hold, so its size is cut to the
  // array's.
  PointAt(255, 199);
  edit_.OnMouse(kMapRButtonUp, 0);
  EXPECT_EQ(g_ChipUndo.m_nBrushW, cChipUndo::kBrushCols);
  EXPECT_EQ(g_ChipUndo.m_nBrushH, cChipUndo::kBrushRows);
  EXPECT_EQ(g_ChipUndo.m_nBrush[149][199], 7u);

  // A brush claiming more than the array holds stamps the array's cells
  // only; one near the far corner stops at the map's edge.
  g_ChipUndo.m_nBrush[0][0] = 5;
  // The size fields are plain numbers that could exceed the array, so stamping has to limit them
  // itself.
  g_ChipUndo.m_nBrushW = 100000;
  g_ChipUndo.m_nBrushH = 100000;
  PointAt(0, 0);
  edit_.OnMouse(kMapLButtonDown, 1);
  EXPECT_EQ(Cell(0, 0), 5u);
  EXPECT_EQ(Cell(199, 149), 7u);
  // The far corner keeps its 8, as the stamp from (0, 0) ends before it.
  EXPECT_EQ(Cell(255, 199), 8u);
  PointAt(200, 150);
  edit_.OnMouse(kMapLButtonDown, 1);
  EXPECT_EQ(Cell(200, 150), 5u);
  // From (200, 150), the corner is 255 - 200 = 55 columns and 199 - 150 = 49 rows into the brush.
  EXPECT_EQ(Cell(255, 199), g_ChipUndo.m_nBrush[49][55]);
}

// Event placement by the pen, over the three flags of the event palette
// and whether an event lies at the cell already.
TEST_F(WorldMapEditTest, ThePenPlacesEventsThroughTheDialogTheFlagsAsk) {
  // Which event the dialog is expected to run on: none, the one already on the map, or the new one
  // about to be placed.
  enum Dlg { kNone, kOnPlaced, kOnNew };
  struct Case {
    int bEditPlaced, bEditBefore, bNumber;
    bool bOccupied, bOk;
    Dlg dialog;
    const char* pPlaced;  // name at (4, 3) afterwards
    size_t nUndo;
  };
  // On an occupied cell the edit-placed flag decides first, even with the edit-before flag set
  // too. Otherwise edit-before opens the dialog on the new event, and with neither applying the
  // event is placed at once. A cancelled dialog leaves the cell as it was and adds no step.
  const Case cases[] = {
      {0, 0, 0, false, true, kNone, "tpl", 1},
      {0, 0, 1, true, true, kNone, "tpl", 1},  // replaces the event there
      {1, 0, 0, false, true, kNone, "tpl", 1},
      {1, 0, 0, true, true, kOnPlaced, "edited", 1},  // the dialog's own step
      {1, 0, 0, true, false, kOnPlaced, "old", 0},
      {0, 1, 0, false, true, kOnNew, "edited", 1},
      {0, 1, 0, false, false, kOnNew, nullptr, 0},  // Cancel: nothing placed, no step
      {0, 1, 1, true, true, kOnNew, "edited", 1},
      {0, 1, 0, true, false, kOnNew, "old", 0},
      {1, 1, 0, true, false, kOnPlaced, "old", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.bEditPlaced << c.bEditBefore << c.bNumber << " occupied "
                                      << c.bOccupied << " ok " << c.bOk);
    g_WorldMap.m_vEvent.clear();
    Place("world 5", 0, 0);
    // World number 1 is taken by this event, whatever its name says, so numbering has to give 2.
    g_WorldMap.m_vEvent[0].m_vEntry[0].m_nWorldNo = 1;
    if (c.bOccupied) Place("old", 4, 3);
    // Steps of the previous case must not count towards nUndo.
    g_ChipUndo.ClearHistory();
    g_ChipUndo.SetPltKind(kChipPltEvent);
    g_ChipUndo.m_CurEvent = Event("tpl", 0);
    EditConfig.m_bEditPlacedEvent = c.bEditPlaced;
    EditConfig.m_bEditBeforePlace = c.bEditBefore;
    EditConfig.m_bNumberWorlds = c.bNumber;
    host_.m_bDialogOk = c.bOk;
    host_.m_vDialog.clear();

    PointAt(4, 3);
    edit_.OnMouse(kMapLButtonDown, 1);

    // Stops here on a wrong count, since the lines below index the first record.
    ASSERT_EQ(host_.m_vDialog.size(), c.dialog == kNone ? 0u : 1u);
    if (c.dialog == kOnPlaced) {
      EXPECT_EQ(host_.m_vDialog[0].strNameBefore, "old");
    }
    if (c.dialog == kOnNew) {
      EXPECT_EQ(host_.m_vDialog[0].strNameBefore, "tpl");
      // The dialog edits the work event, not one on the map, which is why Cancel has nothing to
      // take back.
      EXPECT_EQ(host_.m_vDialog[0].pEvent, &edit_.m_WorkEvent);
      // Numbered before the dialog; the event at the cell does not count.
      EXPECT_EQ(edit_.m_WorkEvent.m_vEntry[0].m_nWorldNo, c.bNumber ? 2u : 0u);
    }
    cEdWorldEvent* pAt = g_WorldMap.GetEvent(4, 3);
    if (c.pPlaced == nullptr) {
      EXPECT_EQ(pAt, nullptr);
    } else {
      ASSERT_NE(pAt, nullptr);
      EXPECT_EQ(pAt->m_strName, c.pPlaced);
      EXPECT_EQ(pAt->m_nX, 4u);
      EXPECT_EQ(pAt->m_nY, 3u);
    }
    // The event at (0, 0) always counts, plus one at (4, 3) if there is any. A total of 2 also
    // shows that a replaced event is gone.
    EXPECT_EQ(g_WorldMap.m_vEvent.size(), c.pPlaced == nullptr ? 1u : 2u);
    EXPECT_EQ(UndoSteps(), c.nUndo);
    if (c.dialog == kNone && c.bNumber) {
      EXPECT_EQ(pAt->m_vEntry[0].m_nWorldNo, 2u);
    }

    // Moves with the button held never open a dialog, nor after one ran.
    host_.m_vDialog.clear();
    for (int x = 5; x < 9; ++x) {
      PointAt(x, 3);
      edit_.OnMouse(kMapMouseMove, 1);
    }
    EXPECT_TRUE(host_.m_vDialog.empty());
  }
}

TEST_F(WorldMapEditTest, HeldMovesPlaceEventsOnlyWhereNoDialogWouldOpen) {
  g_ChipUndo.SetPltKind(kChipPltEvent);
  g_ChipUndo.m_CurEvent = Event("tpl");
  // With these flags an empty cell takes the event without a dialog, while an occupied one would
  // ask.
  EditConfig.m_bEditBeforePlace = 0;
  EditConfig.m_bEditPlacedEvent = 1;
  EditConfig.m_bNumberWorlds = 0;
  Place("old", 2, 0);
  PointAt(0, 0);
  edit_.OnMouse(kMapLButtonDown, 1);
  for (int x = 1; x < 4; ++x) {
    PointAt(x, 0);
    edit_.OnMouse(kMapMouseMove, 1);
  }
  EXPECT_TRUE(host_.m_vDialog.empty());
  EXPECT_EQ(g_WorldMap.GetEvent(1, 0)->m_strName, "tpl");
  // The stroke passes over the occupied cell: it neither opens the dialog nor replaces the event,
  // and goes on at (3, 0).
  EXPECT_EQ(g_WorldMap.GetEvent(2, 0)->m_strName, "old");
  EXPECT_EQ(g_WorldMap.GetEvent(3, 0)->m_strName, "tpl");
  EXPECT_EQ(UndoSteps(), 1u);

  // No template selected: the pen places nothing.
  g_ChipUndo.m_nSelIndex = -1;
  g_ChipUndo.m_nBrushW = g_ChipUndo.m_nBrushH = 1;
  PointAt(9, 9);
  edit_.OnMouse(kMapLButtonDown, 1);
  EXPECT_EQ(g_WorldMap.GetEvent(9, 9), nullptr);
}

// --- The event popup ---

class WorldPopupTest : public WorldMapEditTest {
 protected:
  void SetUp() override {
    // The base set-up has to run first: it turns world numbering on, which is switched off again
    // below.
    WorldMapEditTest::SetUp();
    g_ChipUndo.SetPltKind(kChipPltEvent);
    EditConfig.m_bNumberWorlds = 0;
  }
  // A right click completed at a cell, the menu answering nCmd.
  void ClickAt(int x, int y, int nCmd) {
    // The popup takes its cell from the map cursor, so the cursor is placed before the menu runs.
    // An answer of 0 stands for a menu closed without a choice.
    PointAt(x, y);
    host_.m_nPopupCmd = nCmd;
    edit_.RunEventPopup();
  }
};

TEST_F(WorldPopupTest, TheMenuEnablesEventCommandsOnAnEventAndPasteWithAClipboard) {
  Place("a", 3, 2);
  ClickAt(0, 0, 0);
  ClickAt(3, 2, 0);
  // Only the flag is set, without copying an event: the menu goes by the flag alone when it offers
  // Paste.
  g_ChipUndo.m_bEventClipValid = 1;
  ClickAt(0, 0, 0);
  ASSERT_EQ(host_.m_vPopup.size(), 3u);
  EXPECT_EQ(host_.m_vPopup[0].bEvent, 0);
  EXPECT_EQ(host_.m_vPopup[0].bPaste, 0);
  EXPECT_EQ(host_.m_vPopup[1].bEvent, 1);
  EXPECT_EQ(host_.m_vPopup[2].bPaste, 1);
}

TEST_F(WorldPopupTest, CutThenPasteMovesTheEventWithOneUndoStepEach) {
  Place("a", 3, 2);
  ClickAt(3, 2, kCmdEventCut);
  EXPECT_EQ(g_WorldMap.GetEvent(3, 2), nullptr);
  EXPECT_EQ(g_ChipUndo.m_bEventClipValid, 1);
  EXPECT_EQ(g_ChipUndo.m_EventClip.m_strName, "a");
  // The event is also handed to the host for the template list's clipboard.
  EXPECT_EQ(host_.m_vListClip, (std::vector<std::string>{"a"}));
  EXPECT_EQ(UndoSteps(), 1u);
  EXPECT_EQ(g_StageEdit.g_bWorldMapModified, 1);

  ClickAt(6, 6, kCmdEventPaste);
  // Stops if the paste failed, as the next line uses the event without a null check.
  ASSERT_EQ(g_WorldMap.m_vEvent.size(), 1u);
  EXPECT_EQ(g_WorldMap.GetEvent(6, 6)->m_strName, "a");
  EXPECT_EQ(UndoSteps(), 2u);

  // Copy leaves the map and the history alone.
  ClickAt(6, 6, kCmdEventCopy);
  EXPECT_EQ(g_WorldMap.m_vEvent.size(), 1u);
  EXPECT_EQ(UndoSteps(), 2u);
  EXPECT_EQ(host_.m_vListClip.size(), 2u);

  // Undo runs backwards: the first takes back the paste, the second the cut. The copy between them
  // left no step.
  edit_.Undo();
  EXPECT_EQ(g_WorldMap.GetEvent(6, 6), nullptr);
  edit_.Undo();
  EXPECT_EQ(g_WorldMap.GetEvent(3, 2)->m_strName, "a");
}

TEST_F(WorldPopupTest, PasteNumbersTheCopyWhenTheFlagSaysSo) {
  Place("a", 0, 0);
  g_WorldMap.m_vEvent[0].m_vEntry[0].m_nWorldNo = 1;
  ClickAt(0, 0, kCmdEventCopy);
  // The flag is turned on only after the copy, so the clipboard still holds number 1 and the paste
  // itself has to give out 2.
  EditConfig.m_bNumberWorlds = 1;
  ClickAt(5, 5, kCmdEventPaste);
  EXPECT_EQ(g_WorldMap.GetEvent(5, 5)->m_vEntry[0].m_nWorldNo, 2u);
  EXPECT_EQ(g_WorldMap.GetEvent(0, 0)->m_vEntry[0].m_nWorldNo, 1u);
}

TEST_F(WorldPopupTest, DeleteRemovesEveryEventAtTheCell) {
  Place("a", 3, 2);
  // Appended directly, because placing an event through the editor replaces the one at that cell
  // and could not leave two.
  g_WorldMap.m_vEvent.push_back(g_WorldMap.m_vEvent[0]);  // a second one, as a damaged file may hold
  Place("b", 4, 2);
  ClickAt(3, 2, kCmdEventDelete);
  ASSERT_EQ(g_WorldMap.m_vEvent.size(), 1u);
  EXPECT_EQ(g_WorldMap.m_vEvent[0].m_strName, "b");
  EXPECT_EQ(UndoSteps(), 1u);
}

TEST_F(WorldPopupTest, EditAndNewRunTheDialogOnTheClickedCell) {
  Place("a", 3, 2);
  ClickAt(3, 2, kCmdEventEdit);
  ASSERT_EQ(host_.m_vDialog.size(), 1u);
  EXPECT_EQ(host_.m_vDialog[0].strNameBefore, "a");
  EXPECT_EQ(g_WorldMap.GetEvent(3, 2)->m_strName, "edited");

  host_.m_bDialogOk = false;
  g_StageEdit.g_bWorldMapModified = 0;
  // The edit above already left a step, so the count is compared from here on.
  const size_t nSteps = UndoSteps();
  ClickAt(8, 1, kCmdEventNew);
  EXPECT_EQ(host_.m_vDialog.back().bNew, 1);
  // The new event gets the clicked cell before the dialog opens, so the coordinates are there even
  // after Cancel.
  EXPECT_EQ(edit_.m_WorkEvent.m_nX, 8u);
  EXPECT_EQ(edit_.m_WorkEvent.m_nY, 1u);
  EXPECT_EQ(g_WorldMap.GetEvent(8, 1), nullptr);
  EXPECT_EQ(g_StageEdit.g_bWorldMapModified, 1);  // marked even on Cancel
  EXPECT_EQ(UndoSteps(), nSteps);

  host_.m_bDialogOk = true;
  ClickAt(8, 1, kCmdEventNew);
  ASSERT_NE(g_WorldMap.GetEvent(8, 1), nullptr);
  EXPECT_EQ(g_WorldMap.GetEvent(8, 1)->m_vEntry.size(), 1u);
  // The dialog's OK records the step; placing the event afterwards must not add a second one.
  EXPECT_EQ(UndoSteps(), nSteps + 1);
}

TEST_F(WorldPopupTest, CommandsActOnTheClickedCellWhereverThePointerWent) {
  Place("a", 3, 2);
  // Moves the map cursor while the menu is up, as a moving pointer would. The command still has to
  // use the cell that was clicked.
  host_.m_fnDuringPopup = [] { PointAt(10, 10); };
  ClickAt(3, 2, kCmdEventDelete);
  EXPECT_TRUE(g_WorldMap.m_vEvent.empty());
  // The level the menu pushed is gone; the cursor follows the pointer.
  EXPECT_EQ(g_MenuCursor.Depth(), 1);
  EXPECT_EQ(g_MenuCursor.m_pTop->nColumn, 10);
}

TEST_F(WorldPopupTest, EveryRunOfTheMenuLeavesTheCursorAtOneLevel) {
  Place("a", 3, 2);
  host_.m_bDialogOk = false;
  // Besides real commands, the list holds 0 for no choice and an id no command has. The cancelled
  // dialog covers the early way out of New and Edit.
  const int cmds[] = {0, kCmdEventNew, kCmdEventCopy, kCmdEventEdit, kCmdEventPaste, 12345};
  // Column and command step together: at i = 3, Edit meets the event at (3, 2), while most other
  // runs hit an empty cell.
  for (int i = 0; i < 100; ++i) ClickAt(i % 20, 2, cmds[i % 6]);
  EXPECT_EQ(host_.m_vPopup.size(), 100u);
  EXPECT_EQ(g_MenuCursor.Depth(), 1);
  // A pointer into the event list must not outlast the menu, as it would dangle once the list is
  // changed.
  EXPECT_EQ(g_ChipUndo.m_pCursorEvent, nullptr);
}

// --- Clear commands, saving and the save prompt ---

TEST_F(WorldMapEditTest, ClearingAsksAndOnYesTakesOneUndoStep) {
  Cell(1, 1) = 5;
  Place("a", 2, 2);
  qvtest::SetBoxAnswer(QV_IDNO);
  edit_.ClearChips();
  edit_.ClearEvents();
  EXPECT_EQ(Cell(1, 1), 5u);
  EXPECT_EQ(g_WorldMap.m_vEvent.size(), 1u);
  EXPECT_EQ(UndoSteps(), 0u);
  EXPECT_EQ(g_StageEdit.g_bWorldMapModified, 0);
  // Taking the boxes also empties the record, so the later count covers the second round only.
  auto boxes = qvtest::TakeShownBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, "全てのマップチップをクリアしますか？");
  EXPECT_EQ(boxes[1].text, "全てのイベントをクリアしますか？");
  EXPECT_EQ(boxes[0].caption, "データクリアの確認");
#ifndef _WIN32  // the Windows box watcher sees no type
  EXPECT_EQ(boxes[0].type & 0xF, QV_MB_YESNO);
#endif

  qvtest::SetBoxAnswer(QV_IDYES);
  edit_.ClearChips();
  for (uint32_t n : g_WorldMap.m_vCell) EXPECT_EQ(n, 0u);
  // Clearing the chips leaves the events in place, and each clear is a step of its own.
  EXPECT_EQ(g_WorldMap.m_vEvent.size(), 1u);
  EXPECT_EQ(UndoSteps(), 1u);
  edit_.ClearEvents();
  EXPECT_TRUE(g_WorldMap.m_vEvent.empty());
  EXPECT_EQ(UndoSteps(), 2u);
  EXPECT_EQ(g_StageEdit.g_bWorldMapModified, 1);
  // Both clears asked again before they cleared.
  EXPECT_EQ(qvtest::TakeShownBoxes().size(), 2u);
  edit_.Undo();
  edit_.Undo();
  EXPECT_EQ(Cell(1, 1), 5u);
}

class WorldSaveTest : public WorldMapEditTest {
 protected:
  // The file is written under the name "saved" and the map in memory then renamed "edited", so the
  // name alone tells which of the two a test is looking at. The folder has to exist before Save.
  void SetUp() override {
    WorldMapEditTest::SetUp();
    std::filesystem::create_directory("data");
    g_WorldMap.m_strName = "saved";
    ASSERT_EQ(g_WorldMap.Save("data\\WorldMap.dat"), 1);
    g_WorldMap.m_strName = "edited";
    g_StageEdit.g_bWorldMapModified = 1;
  }
  // Loads into a map of its own, so looking at the file leaves g_WorldMap alone. EXPECT is used
  // because ASSERT cannot return from a function with a result.
  static std::string Stored() {
    cEdWorldMap map;
    EXPECT_EQ(map.Load("data\\WorldMap.dat"), 1);
    return map.m_strName;
  }
};

TEST_F(WorldSaveTest, ThePromptSavesReloadsOrStays) {
  struct Case {
    int nAnswer;
    int nResult;
    const char* pInMemory;
    const char* pOnDisk;
    int bModified;
  };
  // Yes writes the map and clears the flag. No reads the file back over the edits and leaves the
  // flag set. Cancel touches neither side and returns 0, which tells the caller to stay open.
  const Case cases[] = {
      {QV_IDYES, 1, "edited", "edited", 0},
      {QV_IDNO, 1, "saved", "saved", 1},
      {QV_IDCANCEL, 0, "edited", "saved", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nAnswer);
    g_WorldMap.m_strName = "edited";
    g_StageEdit.g_bWorldMapModified = 1;
    ASSERT_EQ(g_WorldMap.m_strName, "edited");
    // The Yes case has overwritten the file with "edited", so each case writes it anew.
    cEdWorldMap saved;
    saved.m_strName = "saved";
    ASSERT_EQ(saved.Save("data\\WorldMap.dat"), 1);
    qvtest::SetBoxAnswer(c.nAnswer);
    EXPECT_EQ(AskSaveWorldMap(), c.nResult);
    EXPECT_EQ(g_WorldMap.m_strName, c.pInMemory);
    EXPECT_EQ(Stored(), c.pOnDisk);
    EXPECT_EQ(g_StageEdit.g_bWorldMapModified, c.bModified);
    auto boxes = qvtest::TakeShownBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "ワールドマップが変更された可能性があります。\n保存しますか？");
    EXPECT_EQ(boxes[0].caption, "保存確認");
#ifndef _WIN32
    EXPECT_EQ(boxes[0].type & 0xF, QV_MB_YESNOCANCEL);
#endif
  }
  // Nothing changed: no question.
  g_StageEdit.g_bWorldMapModified = 0;
  // An unmodified map gives the same 1 as a settled prompt, so the caller may go on.
  EXPECT_EQ(AskSaveWorldMap(), 1);
  EXPECT_TRUE(qvtest::TakeShownBoxes().empty());
}

TEST_F(WorldSaveTest, AFailedSaveOrReloadKeepsTheEditsAndTheWindow) {
  // A folder where the file should be: neither writing nor reading works.
  std::filesystem::remove("data/WorldMap.dat");
  // The folder takes the file's exact name, so the file can neither be created nor opened there.
  std::filesystem::create_directory("data/WorldMap.dat");

  EXPECT_EQ(SaveWorldMap(), 0);
  EXPECT_EQ(g_StageEdit.g_bWorldMapModified, 1);
  auto boxes = qvtest::TakeShownBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "data\\WorldMap.dat の保存に失敗しました！");

  qvtest::SetBoxAnswer(QV_IDYES);
  // The save asked for by Yes fails, so the result is 0 and the flag stays set. Two boxes come up:
  // the question and the error.
  EXPECT_EQ(AskSaveWorldMap(), 0);
  EXPECT_EQ(g_StageEdit.g_bWorldMapModified, 1);
  EXPECT_EQ(qvtest::TakeShownBoxes().size(), 2u);

  qvtest::SetBoxAnswer(QV_IDNO);
  EXPECT_EQ(AskSaveWorldMap(), 0);
  // The failed reload after No must leave the map in memory as it was; giving up the edits is only
  // right once the file has been read.
  EXPECT_EQ(g_WorldMap.m_strName, "edited");
  boxes = qvtest::TakeShownBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_NE(boxes[1].text.find("data\\WorldMap.dat の読み込みに失敗しました！"), std::string::npos);
}

}  // namespace
