// The warp and target setting dialogs with real windows on a fresh copy
// of the sample project, opened through the command kind chooser (item
// commands through their launcher); the commands are read back.
#include <gtest/gtest.h>

#include <vector>

#include "data_model/cmd_kind.h"
#include "data_model/ed_move.h"
#include "tests/editor/flow_editors/cmd_test_dlgs_win.h"
#include "tests/support/dlg_script_win.h"

namespace qvtest {
namespace {

const int kWarpTemplate = 264;
const int kTargetTemplate = 265;
// The target setting's filters and range.
const int kFilterIds[] = {1391, 1261, 1397, 1395, 1263, 1398, 1429, 1477, 1479, 1392, 1393, 1396, 1394};
const int kCoordIds[] = {1397, 1135, 1137, 1144, 1149, 1388, 1390, 1145, 1129, 1151, 1130};

using CmdWarpTargetDlgTest = CmdDlgTest;

// A new warp goes two half blocks ahead in parallel, its coordinate
// controls disabled; its part is a fresh one, not mirrored, anchored by
// the walking or flying state.
TEST_F(CmdWarpTargetDlgTest, NewWarpDefaults) {
  EXPECT_EQ(New(kCmdWarp, kWarpTemplate,
                DlgScript()
                    .Then([](const DlgView& v) {
                      EXPECT_EQ(v.Title(), "ワープ");
                      EXPECT_EQ(v.ComboItems(1127).at(v.ComboSel(1127)), "方向と距離で指定");
                      EXPECT_EQ(v.ComboItems(1128).at(v.ComboSel(1128)), "前");
                      EXPECT_EQ(v.Text(1122), "2");
                      for (int nId : {1128, 1122, 11240}) EXPECT_TRUE(v.Enabled(nId)) << nId;
                      for (int nId : kCoordIds) EXPECT_FALSE(v.Enabled(nId)) << nId;
                      EXPECT_EQ(v.ComboItems(1129).size(), 3u);
                    })
                    .Ok()),
            1);
  ASSERT_NE(Cmd().m_spMove, nullptr);
  const cEdMove& m = *Cmd().m_spMove;
  EXPECT_EQ(m.m_sDist, 2);
  EXPECT_EQ(m.m_bMirrorX, 0);
  EXPECT_EQ(m.m_byGiantAnchor, 2);
  EXPECT_EQ(m.m_bySetType, 0);
  EXPECT_EQ(Cmd().m_bParallel, 1);
  EXPECT_EQ(Cmd().m_wTime, 0);
}

// Target coordinates: mirroring for relative ones, the large character's
// anchor for a Y in absolute or screen coordinates; OK writes the boxes
// the rules unchecked.
TEST_F(CmdWarpTargetDlgTest, WarpCoordinateRules) {
  cEdCmd start = KindCmd(kCmdWarp);
  start.NewEdMove();
  start.m_spMove->m_bMirrorX = 1;
  start.m_spMove->m_bMirrorY = 1;
  EXPECT_EQ(Edit(start, kWarpTemplate,
                 DlgScript()
                     .SelectCombo(1127, 5)
                     .Then([](const DlgView& v) {
                       EXPECT_EQ(v.ComboItems(1127).at(5), "目標座標で指定");
                       for (int nId : {1128, 1122, 11240, 1130}) EXPECT_FALSE(v.Enabled(nId)) << nId;
                       for (int nId : {1397, 1149, 1129, 1151, 1144, 1145, 1135, 1388})
                         EXPECT_TRUE(v.Enabled(nId)) << nId;
                       EXPECT_EQ(v.Checked(1144), 1);
                     })
                     .SelectCombo(1129, 1)
                     .Then([](const DlgView& v) {
                       EXPECT_EQ(v.ComboItems(1129).at(1), "絶対座標");
                       for (int nId : {1144, 1145}) {
                         EXPECT_FALSE(v.Enabled(nId)) << nId;
                         EXPECT_EQ(v.Checked(nId), 0) << nId;
                       }
                       EXPECT_TRUE(v.Enabled(1130));
                     })
                     .Click(1149)
                     .Then([](const DlgView& v) {
                       for (int nId : {1388, 1390, 1130}) EXPECT_FALSE(v.Enabled(nId)) << nId;
                       EXPECT_TRUE(v.Enabled(1135));
                     })
                     .Click(1397)
                     .Then([](const DlgView& v) { EXPECT_FALSE(v.Enabled(1135)); })
                     .SetText(1122, "99")
                     .Ok()),
            1);
  const cEdMove& m = *Cmd().m_spMove;
  EXPECT_EQ(m.m_bySetType, 5);
  EXPECT_EQ(m.m_byTargetType, 1);
  EXPECT_EQ(m.m_bMirrorX, 0);
  EXPECT_EQ(m.m_bMirrorY, 0);
  EXPECT_EQ(m.m_bTargetX, 0);
  EXPECT_EQ(m.m_bTargetY, 0);
  EXPECT_EQ(m.m_sDist, 64);
}

// An existing warp without its movement part is edited on a default one
// that only OK hands over.
TEST_F(CmdWarpTargetDlgTest, MissingWarpPartArrivesOnlyWithOk) {
  const cEdCmd start = KindCmd(kCmdWarp);
  EXPECT_EQ(Edit(start, kWarpTemplate, DlgScript().SetText(1122, "5").Cancel()), 0);
  EXPECT_EQ(Cmd().m_spMove, nullptr);
  EXPECT_EQ(Edit(start, kWarpTemplate, DlgScript().SetText(1122, "5").Ok()), 1);
  ASSERT_NE(Cmd().m_spMove, nullptr);
  EXPECT_EQ(Cmd().m_spMove->m_sDist, 5);
}

// A new target setting sets target 1 to the hero with every filter
// disabled; searching characters enables the filters by their boxes.
TEST_F(CmdWarpTargetDlgTest, TargetSettingRules) {
  EXPECT_EQ(New(kCmdTarget, kTargetTemplate,
                DlgScript()
                    .Then([](const DlgView& v) {
                      EXPECT_EQ(v.ComboItems(1483).at(v.ComboSel(1483)), "ターゲット1");
                      EXPECT_EQ(v.ComboItems(1390).at(v.ComboSel(1390)), "主人公");
                      for (int nId : kFilterIds) EXPECT_FALSE(v.Enabled(nId)) << nId;
                      EXPECT_TRUE(v.Enabled(1399));
                      EXPECT_EQ(v.ComboItems(1429).at(v.ComboSel(1429)), "1 キャラ変数-1");
                    })
                    .SelectCombo(1390, 2)
                    .Then([](const DlgView& v) {
                      for (int nId : {1391, 1397, 1395, 1398, 1392, 1393, 1396, 1394, 1261})
                        EXPECT_TRUE(v.Enabled(nId)) << nId;
                      for (int nId : {1263, 1429, 1477, 1479}) EXPECT_FALSE(v.Enabled(nId)) << nId;
                    })
                    .Click(1397)
                    .Then([](const DlgView& v) { EXPECT_FALSE(v.Enabled(1261)); })
                    .Click(1397)
                    .Then([](const DlgView& v) { EXPECT_TRUE(v.Enabled(1261)); })
                    .Click(1395)
                    .Click(1398)
                    .Then([](const DlgView& v) {
                      for (int nId : {1263, 1429, 1477, 1479}) EXPECT_TRUE(v.Enabled(nId)) << nId;
                    })
                    .SelectCombo(1390, 3)
                    .Then([](const DlgView& v) {
                      EXPECT_FALSE(v.Enabled(1391));
                      EXPECT_TRUE(v.Enabled(1392));
                    })
                    .SelectCombo(1390, 6)
                    .Then([](const DlgView& v) { EXPECT_FALSE(v.Enabled(1391)); })
                    .SelectCombo(1390, 4)
                    .Then([](const DlgView& v) {
                      for (int nId : kFilterIds) EXPECT_FALSE(v.Enabled(nId)) << nId;
                    })
                    .SelectCombo(1390, 3)
                    .SelectCombo(1429, 2)
                    .Ok()),
            1);
  EXPECT_EQ(Cmd().m_nnParam, std::vector<int32_t>({0, 3, 0, 0, 0, 1, 0, 1, 0, 1, 0, 1, 3, 0, 0, 0}));
  EXPECT_EQ(Cmd().m_bParallel, 1);
  EXPECT_EQ(Cmd().m_wTime, 0);
  // The first character variable stores 1.
  EXPECT_EQ(New(kCmdTarget, kTargetTemplate, DlgScript().SelectCombo(1429, 0).Ok()), 1);
  EXPECT_EQ(Cmd().m_nnParam.at(12), 1);
}

// Item commands 4 to 6 open the same dialogs, with the item kinds'
// parameter counts; their set stays the item set.
TEST_F(CmdWarpTargetDlgTest, ItemCommandsOpenTheSameDialogs) {
  struct Case {
    int nItemKind, nTemplate;
    size_t nParams;
    const char* pTitle;
  };
  const Case cases[] = {{kCmdMessage - kItemKindOffset, 239, 19, "メッセージ"},
                        {kCmdWarp - kItemKindOffset, kWarpTemplate, 0, "ワープ"},
                        {kCmdTarget - kItemKindOffset, kTargetTemplate, 16, "ターゲットの設定"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nItemKind);
    const std::string title = c.pTitle;
    EXPECT_EQ(NewItemCmd(c.nItemKind, c.nTemplate,
                         DlgScript().Then([title](const DlgView& v) { EXPECT_EQ(v.Title(), title); }).Ok()),
              1);
    EXPECT_EQ(Cmd().m_bySet, kCmdSetItem);
    EXPECT_EQ(Cmd().m_cKind, c.nItemKind);
    EXPECT_EQ(Cmd().m_nnParam.size(), c.nParams);
  }
  EXPECT_EQ(Cmd().m_nnParam.at(5), 1);
}

}  // namespace
}  // namespace qvtest
