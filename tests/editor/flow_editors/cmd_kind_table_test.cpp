// The chooser's kind table, the launcher registration and the sizing of a
// command's parameters, natively.
#include <gtest/gtest.h>

#include "data_model/cmd_kind.h"
#include "data_model/ed_cmd.h"
#include "editor/flow_editors/cmd_kind_buttons.h"
#include "editor/flow_editors/dlg_registry.h"

namespace {

// An entry's index is its kind, and entry 0 stays blank. Button ids run 1266 + kind up to kind 32
// and 1267 + kind from 33 on, so 32 gives 1298 and 33 gives 1300. Kinds 40 to 45 keep a button id
// but get no dialog, no slot and a cleared enabled flag.
TEST(CmdKindTable, ButtonsSkip1299AndOnlyKinds1To39HaveDialogs) {
  cCmdParamDlg* slots[kCmdKindSlots] = {};
  const std::vector<CmdKindButton> v = MakeCmdKindButtons(slots);
  ASSERT_EQ(v.size(), 46u);
  EXPECT_EQ(v[0].m_wButtonId, 0);
  EXPECT_EQ(v[0].m_wDlgId, 0);
  EXPECT_EQ(v[0].m_bEnabled, 0);
  EXPECT_EQ(v[0].m_ppSlot, nullptr);
  struct Row {
    int nKind;
    uint16_t wButton, wDlg;
  };
  const Row rows[] = {{1, 1267, 207},  {7, 1273, 262},  {8, 1274, 273}, {19, 1285, 239}, {32, 1298, 233},
                      {33, 1300, 238}, {39, 1306, 280}, {40, 1307, 0},  {45, 1312, 0}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.nKind);
    const CmdKindButton& b = v[static_cast<size_t>(r.nKind)];
    EXPECT_EQ(b.m_wButtonId, r.wButton);
    EXPECT_EQ(b.m_wDlgId, r.wDlg);
    EXPECT_EQ(b.m_bEnabled, r.nKind <= 39 ? 1 : 0);
    // The entry points into the caller's own array at the kind's index, so that array has to
    // outlive the table.
    EXPECT_EQ(b.m_ppSlot, r.nKind <= 39 ? &slots[r.nKind] : nullptr);
  }
  // Every button id once, in order.
  for (int k = 2; k < kCmdKindSlots; ++k) EXPECT_GT(v[k].m_wButtonId, v[k - 1].m_wButtonId);
  for (const CmdKindButton& b : v) EXPECT_NE(b.m_wButtonId, 1299);
  EXPECT_EQ(CmdKindDlgId(0), 0);
  EXPECT_EQ(CmdKindDlgId(40), 0);
  EXPECT_EQ(CmdKindDlgId(-3), 0);
  // The lookup by kind gives 0 here although the table entry for 45 holds 1312; the two are not
  // interchangeable for kinds without a dialog.
  EXPECT_EQ(CmdKindButtonId(45), 0);
}

// The launchers are compared by address and not called. Their differing bodies keep the addresses
// apart even where a linker folds identical functions.
int LaunchA(int n) {
  return n + 1;
}
int LaunchB(int n) {
  return n + 2;
}

TEST(CmdKindTable, OneLauncherServesTheTwoAvoidTemplatesAndUnknownTemplatesHaveNone) {
  using Fn = int (*)(int);
  // Entries are keyed by template id, and Register returns the launcher it displaced, or null if
  // there was none.
  cDlgRegistry<Fn> reg;
  // As the avoid dialog's family registers: kinds 7 and 8 through one class.
  EXPECT_EQ(reg.Register(CmdKindDlgId(kCmdMoveAvoid), &LaunchA), nullptr);
  EXPECT_EQ(reg.Register(CmdKindDlgId(kCmdMoveCancel), &LaunchA), nullptr);
  EXPECT_EQ(reg.Find(262), &LaunchA);
  EXPECT_EQ(reg.Find(273), &LaunchA);
  EXPECT_EQ(reg.Find(207), nullptr);
  // 0 is the dialog id of a kind without a dialog, so it must find nothing.
  EXPECT_EQ(reg.Find(0), nullptr);
  // A stand-in replaces an entry and gives back the one to restore.
  EXPECT_EQ(reg.Register(262, &LaunchB), &LaunchA);
  EXPECT_EQ(reg.Find(262), &LaunchB);
  EXPECT_EQ(reg.Register(262, &LaunchA), &LaunchB);
  // Registering null clears one template only; 262 keeps the same launcher.
  EXPECT_EQ(reg.Register(273, nullptr), &LaunchA);
  EXPECT_EQ(reg.Find(273), nullptr);
  EXPECT_EQ(reg.Find(262), &LaunchA);
}

// Every kind of both sets gets exactly its count from any start; what was
// there stays, added parameters are 0.
TEST(CmdKindTable, ParametersFitEveryKindOfBothSets) {
  for (int nSet = 0; nSet < 2; ++nSet) {
    const int nKinds = nSet == 0 ? kCmdKindCharaNum : kCmdKindItemNum;
    for (int nKind = 1; nKind < nKinds; ++nKind) {
      // Starting from none, a few and 40 makes the sizing both grow and cut the list.
      for (size_t nStart : {0u, 3u, 40u}) {
        SCOPED_TRACE(testing::Message() << "set " << nSet << " kind " << nKind << " from " << nStart);
        cEdCmd cmd;
        cmd.m_bySet = static_cast<uint8_t>(nSet);
        cmd.m_cKind = static_cast<int8_t>(nKind);
        // Values from 100 up tell kept parameters from added zeros: a message started with 3 ends
        // as 100, 101, 102 and sixteen zeros.
        for (size_t i = 0; i < nStart; ++i) cmd.m_nnParam.push_back(static_cast<int32_t>(i) + 100);
        ASSERT_TRUE(FitCmdParams(cmd));
        const size_t nWant = CmdKindAt(nSet, nKind)->m_nParamNum;
        ASSERT_EQ(cmd.m_nnParam.size(), nWant);
        for (size_t i = 0; i < nWant; ++i)
          EXPECT_EQ(cmd.m_nnParam[i], i < nStart ? static_cast<int32_t>(i) + 100 : 0);
      }
    }
  }
  // Spot checks against the kind table as users know it.
  cEdCmd message;
  message.m_cKind = kCmdMessage;
  message.m_nnParam.assign(3, 7);
  FitCmdParams(message);
  EXPECT_EQ(message.m_nnParam.size(), 19u);
  cEdCmd wait;
  wait.m_cKind = kCmdWait;
  wait.m_nnParam.assign(40, 7);
  FitCmdParams(wait);
  EXPECT_TRUE(wait.m_nnParam.empty());
}

TEST(CmdKindTable, AKindOutsideTheTablesLeavesTheParameters) {
  // Kind 40 has a button entry yet no parameter count, so it is refused like -3.
  for (int nKind : {-3, 45, 40}) {
    cEdCmd cmd;
    cmd.m_cKind = static_cast<int8_t>(nKind);
    cmd.m_nnParam.assign(3, 5);
    EXPECT_FALSE(FitCmdParams(cmd));
    EXPECT_EQ(cmd.m_nnParam, std::vector<int32_t>(3, 5));
  }
  cEdCmd item;
  // Kind 1 is valid in the character set, so the refusal comes from the set number.
  item.m_bySet = 7;
  item.m_cKind = 1;
  EXPECT_FALSE(FitCmdParams(item));
}

}  // namespace
