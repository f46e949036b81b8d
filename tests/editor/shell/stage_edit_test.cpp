// The stage edit state without its history: construction, Init, palette
// kinds with their remembered selections, tools and the palette clipboard.
#include <memory>

#include "tests/editor/shell/stage_edit_fixture.h"

namespace {

using qvtest::StageEditTest;
using Calls = std::vector<std::string>;

// Exercises the stage edit state with no window: a test puts fields of a cStageEdit to values
// unlike the defaults, calls its methods and reads the fields back. Apart from the first test,
// which builds its own object, they share g_StageEdit, which the fixture resets before each one,
// so they may count on kind 0 and an empty call record at the start. FillClipboard and
// ClipboardEmpty form a pair: the first sets all five clipboard fields, so the second passes
// afterwards only if every one of them was cleared.
void FillClipboard(cStageEdit& e) {
  e.m_spClipBlock = std::make_shared<cEdBlock>();
  e.m_spClipChara = std::make_shared<cEdChara>();
  e.m_spClipItem = std::make_shared<cEdItem>();
  e.m_bClipValid = 1;
  e.m_bClipCut = 1;
}

// m_nClipIndex is left out, since emptying the clipboard does not touch it; the Init and click
// mode tests check that it stays.
bool ClipboardEmpty(const cStageEdit& e) {
  return !e.m_bClipValid && !e.m_bClipCut && !e.m_spClipBlock && !e.m_spClipChara && !e.m_spClipItem;
}

TEST(StageEditState, ANewStateIsInitWithEmptyHistoryAndPlainSelections) {
  cStageEdit e;
  EXPECT_EQ(e.m_nAnchorX, -1);
  EXPECT_EQ(e.m_nAnchorY, -1);
  EXPECT_EQ(e.m_nBrushW, 1);
  EXPECT_EQ(e.m_nBrushH, 1);
  EXPECT_EQ(e.m_nSelIndex, 0);
  ASSERT_EQ(e.m_vBrushBlock.size(), 1u);
  ASSERT_EQ(e.m_vBrushChara.size(), 1u);
  ASSERT_EQ(e.m_vBrushItem.size(), 1u);
  cEdChara fresh;
  EXPECT_TRUE(cSerial::IsEqual(e.m_vBrushChara[0], fresh));
  for (const PltSelection& sel : e.m_SavedSel) {
    EXPECT_EQ(sel.m_nSelIndex, 0);
    EXPECT_EQ(sel.m_nBrushW, 1);
    EXPECT_EQ(sel.m_nBrushH, 1);
  }
  EXPECT_TRUE(e.m_vUndoBlock.empty() && e.m_vRedoItem.empty() && e.m_vUndoMask.empty());
  EXPECT_EQ(e.m_nUndoCount + e.m_nRedoCount, 0);
  EXPECT_EQ(e.m_pEditFlows, nullptr);
  EXPECT_TRUE(ClipboardEmpty(e));
}

TEST_F(StageEditTest, InitResetsTheEditingFieldsAndKeepsOriginListsSelectionsAndHistory) {
  // The history must be sized before the push. The one step pushed here is what the undo count of
  // 1 at the end proves Init kept.
  OpenStage(8, 4, 2);
  g_Stage.BlockAt(0, 0).m_wGraphicNo = 1;
  g_StageEdit.PushUndo(kLayerBlock);
  cStageEdit& e = g_StageEdit;
  e.m_strStagePath = "data\\lumd\\a.lumd_896";
  e.g_bStageOpen = e.g_bStageModified = e.g_bCommonPltModified = e.g_bWorldMapModified = 1;
  e.m_nPltKind = 2;
  e.m_nPltKindRet = 1;
  e.m_nPenTool = 3;
  e.m_nEditMode = 5;
  e.m_nRightClickMode = 1;
  e.m_bSelFromStage = 1;
  e.m_nSelIndex = -1;
  e.m_nAnchorX = e.m_nAnchorY = 4;
  e.m_nBrushW = e.m_nBrushH = 3;
  e.m_bSelecting = 1;
  e.m_vBrushBlock.assign(9, cEdBlock());
  cEdChara edited;
  // edited is a local while g_StageEdit outlives the test, so this pointer has to be null again
  // before the test returns; Init sees to that.
  e.m_pEditChara = &edited;
  FillClipboard(e);
  e.m_nClipIndex = 7;
  e.g_nEditFrom = 3;
  e.m_vCondClip.resize(2);
  e.m_SavedSel[1] = PltSelection{5, 2, 2};

  e.Init();

  EXPECT_EQ(e.m_strStagePath, "");
  EXPECT_EQ(e.g_bStageOpen + e.g_bStageModified + e.g_bCommonPltModified + e.g_bWorldMapModified, 0);
  EXPECT_EQ(e.m_nPltKind + e.m_nPltKindRet + e.m_nPenTool + e.m_nEditMode + e.m_nRightClickMode, 0);
  EXPECT_EQ(e.m_bSelFromStage + e.m_nSelIndex + e.m_bSelecting, 0);
  EXPECT_EQ(e.m_nAnchorX, -1);
  EXPECT_EQ(e.m_nBrushW * e.m_nBrushH, 1);
  EXPECT_EQ(e.m_vBrushBlock.size(), 1u);
  EXPECT_EQ(e.m_pEditChara, nullptr);
  EXPECT_TRUE(ClipboardEmpty(e));
  // Not Init's.
  EXPECT_EQ(e.m_nClipIndex, 7);
  EXPECT_EQ(e.g_nEditFrom, 3);
  EXPECT_EQ(e.m_vCondClip.size(), 2u);
  EXPECT_EQ(e.m_SavedSel[1].m_nSelIndex, 5);
  EXPECT_EQ(e.m_nUndoCount, 1);
}

TEST_F(StageEditTest, SwitchingKindsKeepsEachKindsSelectionAndEmptiesTheClipboard) {
  cStageEdit& e = g_StageEdit;
  e.m_nSelIndex = 4;
  e.m_nBrushW = 2;
  e.m_nBrushH = 3;
  e.m_nPenTool = 2;
  e.m_nEditMode = 5;  // a selection on the map
  e.m_nRightClickMode = 1;
  FillClipboard(e);

  // Leaving blocks stores {4, 2, 3} for them and takes up the items' fresh selection, index 0 with
  // a 1 × 1 brush. Edit mode 5 gives way to the mode of pen tool 2.
  e.SetPltKind(kPltItem);
  EXPECT_EQ(e.m_nPltKind, 2);
  EXPECT_EQ(e.m_nPltKindRet, 2);
  EXPECT_EQ(e.m_nSelIndex, 0);
  EXPECT_EQ(e.m_nBrushW * e.m_nBrushH, 1);
  EXPECT_EQ(e.m_nEditMode, 2);
  EXPECT_EQ(e.m_nRightClickMode, 1);
  EXPECT_TRUE(ClipboardEmpty(e));

  FillClipboard(e);
  e.SetPltKind(kPltBlock);
  EXPECT_EQ(e.m_nSelIndex, 4);
  EXPECT_EQ(e.m_nBrushW, 2);
  EXPECT_EQ(e.m_nBrushH, 3);
  EXPECT_TRUE(ClipboardEmpty(e));
  // The number in each call is the new kind, not the tool or mode: the pen tool is still 2 here,
  // yet going back to blocks gives "pen 0".
  EXPECT_EQ(recorder_.m_vCall, (Calls{"show 2", "pen 2", "click 2", "show 0", "pen 0", "click 0"}));

  // A data editor shows characters for a while, then the kind returns.
  e.SetPltKindTemp(kPltChara);
  EXPECT_EQ(e.m_nPltKind, 1);
  EXPECT_EQ(e.m_nPltKindRet, 0);
  e.m_nSelIndex = 9;
  // Leaving the temporary kind stores its selection too, so 9 ends up in m_SavedSel[1], while
  // blocks get back index 4 and their 2 × 3 brush.
  e.SetPltKind(e.m_nPltKindRet);
  EXPECT_EQ(e.m_nPltKind, 0);
  EXPECT_EQ(e.m_nSelIndex, 4);
  EXPECT_EQ(e.m_nBrushW * e.m_nBrushH, 6);
  EXPECT_EQ(e.m_SavedSel[1].m_nSelIndex, 9);

  // Switching to the kind shown keeps its selection as it is.
  e.m_nSelIndex = 8;
  e.SwitchPltKind(kPltBlock);
  EXPECT_EQ(e.m_nSelIndex, 8);
}

TEST_F(StageEditTest, AKindOutsideTheThreeOnlyEmptiesTheClipboard) {
  cStageEdit& e = g_StageEdit;
  e.m_nEditMode = 5;
  // The pen tool is 0 here, so a switch that went through would have turned edit mode 5 into 0.
  for (int nKind : {-1, 3, 5}) {
    FillClipboard(e);
    e.SwitchPltKind(nKind);
    EXPECT_TRUE(ClipboardEmpty(e)) << nKind;
    EXPECT_EQ(e.m_nPltKind, 0) << nKind;
    EXPECT_EQ(e.m_nEditMode, 5) << nKind;
  }
  EXPECT_TRUE(recorder_.m_vCall.empty());
  // Nobody listening is no fault.
  g_StageEdit.SetPltKindView(nullptr);
  e.SetPltKind(1);
  EXPECT_EQ(e.m_nPltKind, 1);
}

TEST_F(StageEditTest, NextKindCyclesThroughTheThree) {
  // Kind 2 wraps round to 0. The return kind moves along, unlike with SetPltKindTemp.
  for (int nExpect : {1, 2, 0, 1}) {
    g_StageEdit.NextPltKind();
    EXPECT_EQ(g_StageEdit.m_nPltKind, nExpect);
    EXPECT_EQ(g_StageEdit.m_nPltKindRet, nExpect);
  }
}

TEST_F(StageEditTest, ToolsGiveTheirEditModes) {
  struct {
    int nTool;
    int nMode;  // from mode 5
  } const kCase[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 3}, {5, 5}, {7, 5}, {-1, 5}};
  for (const auto& c : kCase) {
    // Put back to 5 for each case, so that a mode left by the tool before cannot pass for this
    // one's. Tools 3 and 4 share mode 3; 7 and -1 end at 5 but are still stored as the pen tool.
    g_StageEdit.m_nEditMode = 5;
    g_StageEdit.SetTool(c.nTool);
    EXPECT_EQ(g_StageEdit.m_nPenTool, c.nTool);
    EXPECT_EQ(g_StageEdit.m_nEditMode, c.nMode) << c.nTool;
  }
}

TEST_F(StageEditTest, SettingTheClickModeEmptiesTheClipboard) {
  FillClipboard(g_StageEdit);
  g_StageEdit.m_nClipIndex = 3;
  g_StageEdit.SetPltClickMode(1);
  EXPECT_EQ(g_StageEdit.m_nRightClickMode, 1);
  EXPECT_TRUE(ClipboardEmpty(g_StageEdit));
  // Where the entry came from is left for the next copy to overwrite.
  EXPECT_EQ(g_StageEdit.m_nClipIndex, 3);
}

}  // namespace
