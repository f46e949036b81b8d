// The palette windows' entry operations on the global palettes: the
// clipboard's and the selection's bookkeeping, new stage entries linked to
// the common palette, the entry count, the pop-up enabling and the
// scrolling rules.
#include "editor/data_editors/plt_ops.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data_model/ed_palette.h"
#include "data_model/ed_stage.h"
#include "data_model/inherit.h"
#include "data_model/prj_option.h"
#include "editor/shell/stage_edit.h"

namespace {

cEdChara Named(const std::string& strName) {
  cEdChara c;
  c.m_strName = strName;
  c.m_wGraphicNo = 1;
  c.m_bbInherit.assign(cEdChara::kInheritGroups, 0);
  return c;
}

// nCount entries named prefix + number after the empty entry 0.
std::vector<cEdChara> Palette(const std::string& strPrefix, int nCount) {
  std::vector<cEdChara> v(1);
  v[0].SetEmpty();
  for (int i = 1; i < nCount; ++i) v.push_back(Named(strPrefix + std::to_string(i)));
  return v;
}

std::vector<std::string> Names(const std::vector<cEdChara>& v) {
  std::vector<std::string> vName;
  for (const cEdChara& c : v) vName.push_back(c.m_strName);
  return vName;
}

class PltOpsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_Stage.Init();
    g_Stage.SetSize(4, 4, 0, 0);
    g_CommonPlt.m_vChara = Palette("C", 10);
    g_Stage.m_vChara = Palette("S", 10);
    g_StageEdit.Init();
    g_StageEdit.ClearPltClipboard();
    g_StageEdit.m_bSelFromStage = 1;
    g_StageEdit.m_nSelIndex = -1;
    g_StageEdit.g_bStageModified = 0;
    g_StageEdit.g_bCommonPltModified = 0;
    g_PrjOption.DefInheritPlt[cPrjOption::kRelStage][kEntryChara] = kParentNone;
    g_PrjOption.DefInheritCheck[cPrjOption::kRelStage][kEntryChara].assign(cEdChara::kInheritGroups, 0);
  }
  void TearDown() override {
    g_StageEdit.ClearPltClipboard();
    g_Stage.Init();
    g_PrjOption = cPrjOption();
  }
  PltView<cEdChara> common_ = CharaPlt(0);
  PltView<cEdChara> stage_ = CharaPlt(1);
};

// Cut from the common palette, inserted into the stage's: the record moves
// with its parent palette 0 and the clipboard empties.
TEST_F(PltOpsTest, CutAndInsertMovesAnEntryBetweenPalettes) {
  CopyToClip(common_, 5, 1);
  ASSERT_TRUE(g_StageEdit.m_spClipChara);
  InsertClip(stage_, common_, 3);
  EXPECT_EQ(Names(g_Stage.m_vChara),
            (std::vector<std::string>{"", "S1", "S2", "C5", "S3", "S4", "S5", "S6", "S7", "S8", "S9"}));
  EXPECT_EQ(g_Stage.m_vChara[3].m_byParentKind, 0);
  EXPECT_EQ(Names(g_CommonPlt.m_vChara),
            (std::vector<std::string>{"", "C1", "C2", "C3", "C4", "C6", "C7", "C8", "C9"}));
  EXPECT_EQ(g_StageEdit.m_bClipValid, 0);
  EXPECT_EQ(g_StageEdit.m_bClipCut, 0);
}

// A pasted stage record inheriting from the stage palette keeps only a
// common parent; pasted into the common palette it keeps none. An empty
// slot of the kind pastes nothing, though the shared flag is on.
TEST_F(PltOpsTest, PasteResetsTheParentAndNeedsTheKindsSlot) {
  g_Stage.m_vChara[2].m_byParentKind = kParentStage;
  g_Stage.m_vChara[2].m_wParentIndex = 1;
  CopyToClip(stage_, 2, 0);
  PasteAt(stage_, 40);  // clamped to the last entry
  EXPECT_EQ(g_Stage.m_vChara[9].m_strName, "S2");
  EXPECT_EQ(g_Stage.m_vChara[9].m_byParentKind, 0);
  g_Stage.m_vChara[2].m_byParentKind = kParentCommon;
  CopyToClip(stage_, 2, 0);
  PasteAt(stage_, 8);
  EXPECT_EQ(g_Stage.m_vChara[8].m_byParentKind, kParentCommon);
  PasteAt(common_, 1);
  EXPECT_EQ(g_CommonPlt.m_vChara[1].m_strName, "S2");
  EXPECT_EQ(g_CommonPlt.m_vChara[1].m_byParentKind, 0);

  g_StageEdit.m_spClipChara.reset();
  const std::vector<std::string> before = Names(g_Stage.m_vChara);
  PasteAt(stage_, 4);
  InsertClip(stage_, common_, 4);
  EXPECT_EQ(Names(g_Stage.m_vChara), before);
}

// The clipboard's source follows deletes and inserts in its palette and
// empties when the source itself goes; the twin palette leaves it alone.
TEST_F(PltOpsTest, TheClipboardSourceFollowsTheEntries) {
  CopyToClip(common_, 5, 1);
  DeleteAt(common_, 2);
  EXPECT_EQ(g_StageEdit.m_nClipIndex, 4);
  InsertNew(common_, 3);
  EXPECT_EQ(g_StageEdit.m_nClipIndex, 5);
  InsertNew(stage_, 1);
  DeleteAt(stage_, 1);
  EXPECT_EQ(g_StageEdit.m_nClipIndex, 5);
  EXPECT_EQ(g_CommonPlt.m_vChara[5].m_strName, "C5");
  DeleteAt(common_, 5);
  EXPECT_EQ(g_StageEdit.m_bClipValid, 0);
  EXPECT_EQ(g_StageEdit.m_bClipCut, 0);
}

// After an edit of either palette every record of the kind takes its
// parent's groups again: a stage entry pasted from a copy older than its
// common parent's last change, the placed records and the brush; both
// palettes are marked modified when both changed.
TEST_F(PltOpsTest, AnEditBringsEveryRecordOfTheKindUpToDate) {
  auto linked = [](cEdChara c, int nParentKind, int nParent) {
    c.m_byParentKind = static_cast<uint8_t>(nParentKind);
    c.m_wParentIndex = static_cast<uint16_t>(nParent);
    c.m_bbInherit[0] = 1;  // the name
    return c;
  };
  g_Stage.m_vChara[2] = linked(Named("C2"), kParentCommon, 2);
  CopyToClip(stage_, 2, 0);
  g_CommonPlt.m_vChara[2].m_strName = "C2 renamed";
  g_Stage.InheritCommonChara();
  g_Stage.CharaAt(1, 1) = linked(Named("old"), kParentCommon, 4);
  g_Stage.CharaAt(2, 1) = linked(Named("old"), kParentStage, 7);
  g_StageEdit.m_vBrushChara = {linked(Named("old"), kParentCommon, 3), linked(Named("old"), kParentStage, 6)};

  PasteAt(stage_, 6);
  AfterPltEdit(kEntryChara, 1, 1);
  EXPECT_EQ(g_Stage.m_vChara[6].m_strName, "C2 renamed");
  EXPECT_EQ(g_Stage.CharaAt(1, 1).m_strName, "C4");
  EXPECT_EQ(g_Stage.CharaAt(2, 1).m_strName, "S7");
  EXPECT_EQ(Names(g_StageEdit.m_vBrushChara), (std::vector<std::string>{"C3", "C2 renamed"}));
  EXPECT_EQ(g_StageEdit.g_bStageModified, 1);
  EXPECT_EQ(g_StageEdit.g_bCommonPltModified, 1);
}

// A new stage entry inherits from the common entry of its number where
// there is one, by the default flags; else it has no parent and no flags.
TEST_F(PltOpsTest, NewStageEntriesLinkToTheCommonPalette) {
  g_PrjOption.DefInheritPlt[cPrjOption::kRelStage][kEntryChara] = kParentCommon;
  g_PrjOption.DefInheritCheck[cPrjOption::kRelStage][kEntryChara][0] = 1;
  g_Stage.m_vChara = Palette("S", 12);
  struct Case {
    int nCommon;
    int nParentKind;
    int nParent;
    uint8_t byFlag;
    std::string strName;
  };
  const Case cases[] = {{13, kParentCommon, 12, 1, "C12"}, {12, 0, 0, 0, "default"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nCommon);
    g_CommonPlt.m_vChara = Palette("C", c.nCommon);
    g_PrjOption.m_DefChara.m_strName = "default";
    std::vector<cEdChara> v = g_Stage.m_vChara;
    InsertNew(stage_, 9999);
    ASSERT_EQ(g_Stage.m_vChara.size(), 13u);
    const cEdChara& e = g_Stage.m_vChara[12];
    EXPECT_EQ(e.m_byParentKind, c.nParentKind);
    EXPECT_EQ(e.m_wParentIndex, c.nParent);
    EXPECT_EQ(e.m_bbInherit[0], c.byFlag);
    EXPECT_EQ(e.m_strName, c.strName);
    g_Stage.m_vChara = v;
  }
}

// Deleting the selected entry selects entry 0; deleting one before it
// lowers it; either loads the brush again.
TEST_F(PltOpsTest, TheSelectionFollowsDeletes) {
  g_StageEdit.m_nSelIndex = 6;
  EXPECT_EQ(DeleteAt(stage_, 2), 1);
  EXPECT_EQ(g_StageEdit.m_nSelIndex, 5);
  ASSERT_EQ(g_StageEdit.m_vBrushChara.size(), 1u);
  EXPECT_EQ(g_StageEdit.m_vBrushChara[0].m_strName, "S6");
  EXPECT_EQ(g_StageEdit.m_vBrushChara[0].m_byParentKind, kParentStage);
  EXPECT_EQ(g_StageEdit.m_vBrushChara[0].m_wParentIndex, 5);
  EXPECT_EQ(DeleteAt(stage_, 7), 0);
  EXPECT_EQ(DeleteAt(common_, 1), 0);
  EXPECT_EQ(DeleteAt(stage_, 5), 1);
  EXPECT_EQ(g_StageEdit.m_nSelIndex, 0);
  EXPECT_EQ(DeleteAt(stage_, 0), 0);  // the empty entry stays
  EXPECT_EQ(g_Stage.m_vChara[0].m_wGraphicNo, 0);
}

// The entry count: 1 keeps a two-entry palette but empties the clipboard;
// lowering it below the selection moves the next brush to entry 0; new
// stage entries are linked.
TEST_F(PltOpsTest, EntryCount) {
  g_Stage.m_vChara = Palette("S", 2);
  CopyToClip(stage_, 1, 0);
  SetEntryCount(stage_, 1);
  EXPECT_EQ(Names(g_Stage.m_vChara), (std::vector<std::string>{"", "S1"}));
  EXPECT_EQ(g_StageEdit.m_bClipValid, 0);
  EXPECT_FALSE(g_StageEdit.m_spClipChara);
  EXPECT_EQ(g_StageEdit.g_bStageModified, 1);

  g_PrjOption.DefInheritPlt[cPrjOption::kRelStage][kEntryChara] = kParentCommon;
  SetEntryCount(stage_, 7);
  ASSERT_EQ(g_Stage.m_vChara.size(), 8u);
  EXPECT_EQ(g_Stage.m_vChara[6].m_byParentKind, kParentCommon);
  EXPECT_EQ(g_Stage.m_vChara[6].m_wParentIndex, 6);

  g_StageEdit.m_nSelIndex = 6;
  SetEntryCount(stage_, 3);
  EXPECT_EQ(g_Stage.m_vChara.size(), 4u);
  LoadPltBrush(kEntryChara);
  EXPECT_EQ(g_StageEdit.m_nSelIndex, 0);
  EXPECT_EQ(g_StageEdit.m_vBrushChara[0].m_wGraphicNo, 0);

  SetEntryCount(common_, 99999);
  EXPECT_EQ(g_CommonPlt.m_vChara.size(), 10000u);
  EXPECT_EQ(g_StageEdit.g_bCommonPltModified, 1);
}

// The pop-up items enabled by entry and clipboard, all nine listed.
TEST(PltPopupTest, Enables) {
  const struct {
    int nEntry;
    int bValid;
    int bCut;
    std::vector<int> vOn;
  } cases[] = {{0, 1, 0, {40151, 40152}},
               {0, 0, 0, {40152}},
               {3, 1, 1, {40141, 40142, 40143, 40147, 40146, 40145, 40151, 40152}},
               {3, 1, 0, {40141, 40142, 40143, 40144, 40147, 40146, 40145, 40151, 40152}},
               {3, 0, 0, {40141, 40142, 40143, 40146, 40145, 40152}}};
  for (const auto& c : cases) {
    std::vector<int> vOn;
    const std::vector<std::pair<int, int>> v = PltPopupEnables(c.nEntry, c.bValid, c.bCut);
    EXPECT_EQ(v.size(), 9u);
    for (const auto& item : v) {
      if (item.second) vOn.push_back(item.first);
    }
    EXPECT_EQ(vOn, c.vOn) << c.nEntry << c.bValid << c.bCut;
  }
}

// The wheel, the size change and the cells.
TEST(PltScrollTest, Rules) {
  const struct {
    int nDelta;
    int nRows;
  } wheel[] = {{-360, 1}, {-120, 1}, {120, -1}, {60, 0}, {1200, -10}, {2400, -20}};
  for (const auto& w : wheel) EXPECT_EQ(PltWheelRows(w.nDelta), w.nRows) << w.nDelta;
  EXPECT_EQ(PltFirstRowAfterSize(10, 200, 96), 3);
  EXPECT_EQ(PltFirstRowAfterSize(1, 200, 96), 1);
  EXPECT_EQ(PltFirstRowAfterSize(10, 50, 96), 0);
  const struct {
    int nEntries;
    int nRows;
  } rows[] = {{2, 1}, {8, 1}, {9, 2}, {16, 2}, {17, 3}};
  for (const auto& r : rows) EXPECT_EQ(PltRows(r.nEntries), r.nRows) << r.nEntries;
  EXPECT_EQ(PltCellAt(70, 40, 3), 34);
}

}  // namespace
