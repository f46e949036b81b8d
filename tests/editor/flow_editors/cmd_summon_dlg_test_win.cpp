// The block, character and item summon dialogs with real windows on a
// fresh copy of the sample project, opened through the command kind
// chooser; the commands' shot parts are read back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data_model/cmd_kind.h"
#include "data_model/ed_palette.h"
#include "data_model/ed_shot.h"
#include "editor/data_editors/chara_store.h"
#include "editor/shell/stage_edit.h"
#include "framework/windows/db_pickers.h"
#include "tests/editor/flow_editors/cmd_test_dlgs_win.h"
#include "tests/editor/flow_editors/dlg_checks_win.h"
#include "tests/support/dlg_script_win.h"

namespace qvtest {
namespace {

const int kBlockTemplate = 258;
const int kCharaTemplate = 256;
const int kItemTemplate = 257;

using CmdSummonDlgTest = CmdDlgTest;

// A new block summon: the common palette's first block, failing on an
// enemy, mirrored; the count below the edit's minimum is saved as 1.
// Removing blocks disables what to summon, which OK still writes.
TEST_F(CmdSummonDlgTest, BlockSummon) {
  std::vector<std::string> vBlocks;
  MakeNumNameList(vBlocks, CommonPlt().m_vBlock);
  EXPECT_EQ(New(kCmdSummonBlock, kBlockTemplate,
                DlgScript()
                    .Then([&](const DlgView& v) {
                      EXPECT_EQ(v.Title(), "ブロック召喚");
                      EXPECT_EQ(Label(v, 1129), "ブロックを召喚");
                      EXPECT_EQ(Label(v, 1379), "コモンパレット");
                      EXPECT_EQ(v.ComboItems(1385), vBlocks);
                      EXPECT_EQ(Label(v, 1385).substr(0, 4), "001 ");
                      EXPECT_EQ(v.Checked(1057), 1);
                      EXPECT_EQ(v.Checked(1054), 0);
                      EXPECT_EQ(v.Checked(1053), 1);
                      EXPECT_FALSE(v.Enabled(1136));
                      EXPECT_FALSE(v.Enabled(1484));
                    })
                    .SelectCombo(1129, 1)
                    .Then([](const DlgView& v) {
                      for (int nId : {1379, 1385, 1054, 1057}) EXPECT_FALSE(v.Enabled(nId)) << nId;
                    })
                    .SelectCombo(1129, 2)
                    .Then([](const DlgView& v) {
                      for (int nId : {1379, 1385, 1054, 1057}) EXPECT_TRUE(v.Enabled(nId)) << nId;
                    })
                    .SelectCombo(1129, 1)
                    .Click(1054)
                    .Ok()),
            1);
  ASSERT_NE(Cmd().m_spShot, nullptr);
  const cEdShot& s = *Cmd().m_spShot;
  EXPECT_EQ(s.m_byNum, 1);
  EXPECT_EQ(s.m_bySummonType, 1);
  EXPECT_EQ(s.m_bFailHero, 1);
  EXPECT_EQ(s.m_bFailEnemy, 1);
  EXPECT_EQ(s.m_byPalette, 0);
  EXPECT_EQ(s.m_wEntry, 1);
  EXPECT_EQ(Cmd().m_wTime, 1);
}

// A new character summon lives 10 seconds, scores nothing and takes the
// faction of its palette entry.
TEST_F(CmdSummonDlgTest, CharaSummonDefaults) {
  EXPECT_EQ(New(kCmdSummonChara, kCharaTemplate,
                DlgScript()
                    .Then([](const DlgView& v) {
                      EXPECT_EQ(v.Title(), "キャラ召喚");
                      EXPECT_EQ(v.Checked(1393), 1);
                      EXPECT_EQ(v.Text(1394), "100");
                      EXPECT_EQ(v.Checked(1381), 1);
                      EXPECT_EQ(Label(v, 1129), "パレットの設定に準ずる");
                      EXPECT_FALSE(v.Enabled(1261));
                      EXPECT_FALSE(v.Enabled(1231));
                    })
                    .SelectCombo(1129, 2)
                    .Then([](const DlgView& v) { EXPECT_TRUE(v.Enabled(1261)); })
                    .Click(1393)
                    .Then([](const DlgView& v) { EXPECT_FALSE(v.Enabled(1394)); })
                    .Click(1160)
                    .Then([](const DlgView& v) { EXPECT_TRUE(v.Enabled(1231)); })
                    .Ok()),
            1);
  const cEdShot& s = *Cmd().m_spShot;
  EXPECT_EQ(s.m_bRange, 0);
  EXPECT_EQ(s.m_sRange, 100);
  EXPECT_EQ(s.m_byForceMode, 2);
  EXPECT_EQ(s.m_bAttack, 1);
  EXPECT_EQ(s.m_bNoScore, 1);
}

// Switching the palette lists the other palette's entries of the kind and
// keeps the number where that palette has it.
TEST_F(CmdSummonDlgTest, PaletteSwitchKeepsTheNumber) {
  // Palettes of a few entries each, the stage's longer.
  for (cPltArrays* p : {&CommonPlt(), &StagePlt()}) {
    const size_t n = p == &CommonPlt() ? 3 : 5;
    p->m_vBlock.resize(n);
    p->m_vChara.resize(n);
    p->m_vItem.resize(n);
  }
  struct Case {
    int nKind, nTemplate;
    size_t nCommon, nStage;
  };
  const Case cases[] = {
      {kCmdSummonBlock, kBlockTemplate, CommonPlt().m_vBlock.size(), StagePlt().m_vBlock.size()},
      {kCmdSummonChara, kCharaTemplate, CommonPlt().m_vChara.size(), StagePlt().m_vChara.size()},
      {kCmdSummonItem, kItemTemplate, CommonPlt().m_vItem.size(), StagePlt().m_vItem.size()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nKind);
    cEdCmd start = KindCmd(c.nKind);
    start.NewEdShot();
    start.m_spShot->m_wEntry = 2;
    EXPECT_EQ(Edit(start, c.nTemplate,
                   DlgScript()
                       .Then([&](const DlgView& v) {
                         EXPECT_EQ(v.ComboItems(1385).size(), c.nCommon - 1);
                         EXPECT_EQ(v.ComboSel(1385), 1);
                       })
                       .SelectCombo(1379, 1)
                       .Then([&](const DlgView& v) {
                         EXPECT_EQ(v.ComboItems(1385).size(), c.nStage - 1);
                         EXPECT_EQ(v.ComboSel(1385), 1);
                       })
                       .Ok()),
              1);
    EXPECT_EQ(Cmd().m_spShot->m_byPalette, 1);
    EXPECT_EQ(Cmd().m_spShot->m_wEntry, 2);
  }
}

// "包囲" aiming at the hero leaves the target slot to choose for blocks and
// items, not for characters; a summon from a common palette entry offers
// the common palette alone.
TEST_F(CmdSummonDlgTest, SurroundTargetAndCommonOrigin) {
  const struct {
    int nKind, nTemplate;
    bool bTarget;
  } cases[] = {{kCmdSummonBlock, kBlockTemplate, true},
               {kCmdSummonChara, kCharaTemplate, false},
               {kCmdSummonItem, kItemTemplate, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nKind);
    const bool bTarget = c.bTarget;
    EXPECT_EQ(New(c.nKind, c.nTemplate,
                  DlgScript()
                      .SelectCombo(12641, 5)
                      .SelectCombo(1136, 1)
                      .Then([bTarget](const DlgView& v) {
                        EXPECT_TRUE(v.Enabled(1136));
                        EXPECT_EQ(v.Enabled(1484), bTarget);
                        EXPECT_EQ(v.Text(1041), "6");
                        EXPECT_EQ(v.Text(1151), "距離(hbl)");
                      })
                      .SelectCombo(12641, 0)
                      .Then([](const DlgView& v) {
                        EXPECT_FALSE(v.Enabled(1136));
                        EXPECT_FALSE(v.Enabled(1484));
                      })
                      .Ok()),
              1);
  }
  g_StageEdit.g_nEditFrom = kEditFromCommonPlt;
  EXPECT_EQ(New(kCmdSummonItem, kItemTemplate,
                DlgScript()
                    .Then([](const DlgView& v) {
                      EXPECT_EQ(v.ComboItems(1379), std::vector<std::string>{"コモンパレット"});
                    })
                    .Cancel()),
            0);
  g_StageEdit.g_nEditFrom = kEditFromMap;
}

}  // namespace
}  // namespace qvtest
