// The dialogs of the status 2, status 3 and distance conditions with real
// windows, opened through the condition kind chooser on a fresh copy of
// the sample project; the condition records are read back after each run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data_model/cond.h"
#include "data_model/stage_labels.h"
#include "tests/data_model/record_bytes.h"
#include "tests/editor/flow_editors/cond_dlg_test_win.h"

namespace qvtest {

namespace {

using CondStateDlgTest = CondDlgTest;

// Each test queues its scripts on harness_ by template number before it calls Run, since Run
// returns only once a script has closed the dialog. A new condition takes two scripts, one that
// clicks a kind in chooser 170 and one for the dialog this opens; an existing condition takes only
// the second. Checks inside a script read the live controls, and the record is checked after Run,
// as single fields or whole through WriteBytes. Pending() at 0 shows that no script was left
// waiting.
const std::vector<std::string> kCharaStates = {"透明", "向き固定", "飛行",
                                               "無敵", "巨大化",   "オートスクロールとシンクロ"};
const std::vector<std::string> kSystemStates = {"横スクロール", "縦スクロール"};
const std::vector<std::string> kOffOn = {"OFF", "ON"};
const std::vector<std::string> kScroll = {"主人公の位置に合わせてスクロール", "オートスクロール"};

// The chosen value of this kind lives in m_sVar, not in m_nValue. nStatus counts from 1 for a
// character, where 1 is "透明", but from 0 for the system, where 1 is "縦スクロール".
cCond Cond2(int nSubject, int nStatus, int nValue) {
  cCond c;
  c.m_byKind = kCondStatusFlag;
  c.m_bySubject = static_cast<uint8_t>(nSubject);
  c.m_byStatus = static_cast<uint8_t>(nStatus);
  c.m_sVar = static_cast<int16_t>(nValue);
  return c;
}

// A new status 2 condition: the first object, "透明", "OFF".
TEST_F(CondStateDlgTest, NewStatus2ShowsTransparentOff) {
  harness_.On(170, DlgScript().Click(1271));
  harness_.On(274, DlgScript()
                       .Then([](const DlgView& v) {
                         EXPECT_EQ(v.Title(), "ステータス条件2");
                         EXPECT_EQ(v.Text(11174), "自分");
                         EXPECT_EQ(v.ComboItems(11174).size(), 6u);
                         EXPECT_EQ(v.ComboItems(1173), kCharaStates);
                         EXPECT_EQ(v.Text(1173), "透明");
                         EXPECT_EQ(v.ComboItems(1397), kOffOn);
                         EXPECT_EQ(v.Text(1397), "OFF");
                         EXPECT_EQ(v.ComboItems(1048).size(), 8u);
                       })
                       .SelectCombo(1397, 1)
                       .SelectCombo(1048, 1)
                       .Ok());
  cCond cond;
  EXPECT_EQ(Run(cond, 1), 1);
  // "ON" at position 1 is stored as 1, and so is "透明" at position 0, because a character's states
  // count from 1. Comparing the bytes also catches a change to a field this dialog should leave
  // alone.
  cCond want = Cond2(0, 1, 1);
  want.m_byCompare = 1;
  EXPECT_EQ(WriteBytes(cond), WriteBytes(want));
  EXPECT_EQ(harness_.Pending(), 0);
}

// "巨大化" offers "しない" .. "×100" for 1..10: a stored 0 rises to 1 as the
// state is chosen, and each position stores its value.
TEST_F(CondStateDlgTest, GiantValuesFromOne) {
  struct Case {
    int nPick, nStored;
  };
  // A pick of -1 leaves the value combo as the change of state set it. Otherwise position p stores
  // p + 1, so position 3 gives 4.
  const Case cases[] = {{-1, 1}, {0, 1}, {3, 4}, {9, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nPick);
    DlgScript script;
    script.SelectCombo(1173, 4).Then([](const DlgView& v) {
      const std::vector<std::string> items = v.ComboItems(1397);
      ASSERT_EQ(items.size(), 10u);
      EXPECT_EQ(items.front(), "しない");
      EXPECT_EQ(items.back(), "×100");
      EXPECT_EQ(v.Text(1397), "しない");
    });
    if (c.nPick >= 0) script.SelectCombo(1397, c.nPick);
    harness_.On(274, script.Ok());
    // The record starts on status 2 with value 0, which "巨大化" does not offer; position 4 of the
    // state combo then gives status 5.
    cCond cond = Cond2(1, 2, 0);
    EXPECT_EQ(Run(cond, 0), 1);
    EXPECT_EQ(cond.m_byStatus, 5);
    EXPECT_EQ(cond.m_sVar, c.nStored);
  }
  EXPECT_EQ(harness_.Pending(), 0);
}

// Between a character and the system the state list, its first state and
// that state's default change; between two targets nothing does.
TEST_F(CondStateDlgTest, Status2ObjectSwitches) {
  struct Case {
    const char* pName;
    int nObj;
    std::vector<std::string> states, values;
    const char* pState;
    const char* pValue;
  };
  // The rows share one dialog, each going on from where the last one ended. The first keeps the
  // record's status 3, "飛行", and its value 2, the third entry. The last comes back from the
  // system, so it begins at "透明" and not at the earlier "飛行".
  const Case cases[] = {
      {"ターゲット1 → ターゲット2",
       2,
       kCharaStates,
       {"OFF", "ON (ブロックをすり抜ける)", "ON (ブロックに当たる)", "ON (ブロックに当たると即死)"},
       "飛行",
       "ON (ブロックに当たる)"},
      {"→ システム", 5, kSystemStates, kScroll, "横スクロール", "主人公の位置に合わせてスクロール"},
      {"→ ターゲット3", 3, kCharaStates, kOffOn, "透明", "OFF"},
  };
  DlgScript script;
  for (const Case& c : cases) {
    script.SelectCombo(11174, c.nObj).Then([&c](const DlgView& v) {
      SCOPED_TRACE(c.pName);
      EXPECT_EQ(v.ComboItems(1173), c.states);
      EXPECT_EQ(v.Text(1173), c.pState);
      EXPECT_EQ(v.ComboItems(1397), c.values);
      EXPECT_EQ(v.Text(1397), c.pValue);
    });
  }
  harness_.On(274, script.SelectCombo(11174, 5).SelectCombo(1173, 1).SelectCombo(1397, 1).Ok());
  cCond cond = Cond2(1, 3, 2);
  EXPECT_EQ(Run(cond, 0), 1);
  cCond want = Cond2(5, 1, 1);
  EXPECT_EQ(WriteBytes(cond), WriteBytes(want));

  // A state no table has opens with nothing to offer and is kept.
  harness_.On(274, DlgScript()
                       .Then([](const DlgView& v) {
                         EXPECT_EQ(v.ComboSel(1173), -1);
                         EXPECT_TRUE(v.ComboItems(1397).empty());
                       })
                       .Ok());
  // Status 9 lies beyond the six character states, so the combos have no selection to store and OK
  // must leave both the 9 and the 3 in place.
  cCond damaged = Cond2(1, 9, 3);
  const std::string before = WriteBytes(damaged);
  EXPECT_EQ(Run(damaged, 0), 1);
  EXPECT_EQ(WriteBytes(damaged), before);
  EXPECT_EQ(harness_.Pending(), 0);
}

// Status 3 speaks of characters only.
TEST_F(CondStateDlgTest, Status3HasNoSystem) {
  harness_.On(170, DlgScript().Click(1272));
  harness_.On(275, DlgScript()
                       .Then([](const DlgView& v) {
                         EXPECT_EQ(v.Title(), "ステータス条件3");
                         EXPECT_EQ(v.ComboItems(11174),
                                   std::vector<std::string>(
                                       {"自分", "ターゲット1", "ターゲット2", "ターゲット3", "ターゲット4"}));
                         EXPECT_EQ(v.ComboItems(1173).size(), 5u);
                         EXPECT_EQ(v.ComboItems(1048), std::vector<std::string>({"なら", "でないなら"}));
                       })
                       .SelectCombo(11174, 4)
                       .SelectCombo(1173, 2)
                       .SelectCombo(1048, 1)
                       .Ok());
  cCond cond;
  EXPECT_EQ(Run(cond, 1), 1);
  // Unlike status 2, this kind stores the state's combo position as it is, so position 2 gives 2.
  cCond want;
  want.m_byKind = kCondCharaState;
  want.m_bySubject = 4;
  want.m_byStatus = 2;
  want.m_byCompare = 1;
  EXPECT_EQ(WriteBytes(cond), WriteBytes(want));
  EXPECT_EQ(harness_.Pending(), 0);
}

// A new distance condition: 10 (hbl), 0 (dot), the range not shown with
// its colour and both flags disabled but ticked; showing it enables them.
TEST_F(CondStateDlgTest, NewDistanceAndItsRangeDisplay) {
  harness_.On(170, DlgScript().Click(1273));
  DlgScript script;
  script.Then([](const DlgView& v) {
    EXPECT_EQ(v.Title(), "距離条件");
    EXPECT_EQ(v.Text(1183), "10");
    EXPECT_EQ(v.Text(1185), "0");
    EXPECT_EQ(v.Text(1475), "表示しない");
    for (int id : {1476, 1474, 1477}) EXPECT_FALSE(v.Enabled(id)) << id;
    EXPECT_EQ(v.Checked(1474), 1);
    EXPECT_EQ(v.Checked(1477), 1);
    EXPECT_EQ(v.ComboItems(1476).size(), 8u);
  });
  // The 0 in the middle checks that the controls are disabled again after being enabled. The last
  // 2 is the value expected in m_byLeftType. Each step copies nShow, as the loop variable is gone
  // when the script runs.
  for (int nShow : {1, 2, 0, 2}) {
    script.SelectCombo(1475, nShow).Then([nShow](const DlgView& v) {
      for (int id : {1476, 1474, 1477}) EXPECT_EQ(v.Enabled(id), nShow != 0) << nShow << " " << id;
    });
  }
  harness_.On(219, script.SelectCombo(1476, 7).Click(1477).SelectCombo(1049, 6).Ok());
  cCond cond;
  EXPECT_EQ(Run(cond, 1), 1);
  // The distance stays at the 10 it opened with, 1476 goes to m_byStatus and 1049 to m_byAxis.
  // With 1474 still ticked and 1477 cleared, m_byRightType is 1.
  cCond want;
  want.m_byKind = kCondDistance;
  want.m_nValue = 10;
  want.m_byLeftType = 2;
  want.m_byStatus = 7;
  want.m_byRightType = 1;
  want.m_byAxis = 6;
  EXPECT_EQ(WriteBytes(cond), WriteBytes(want));

  // Cancel keeps the new condition's defaults only.
  harness_.On(170, DlgScript().Click(1273));
  harness_.On(219, DlgScript().SetText(1183, "3").SelectCombo(1464, 2).Cancel());
  cCond cancelled;
  EXPECT_EQ(Run(cancelled, 1), 0);
  // The typed 3 and the pick in 1464 are both dropped, so 10 and 0 remain.
  EXPECT_EQ(cancelled.m_nValue, 10);
  EXPECT_EQ(cancelled.m_bySubject, 0);
  EXPECT_EQ(harness_.Pending(), 0);
}

// The distance edits keep to 0..40 half blocks and -15..15 dots.
TEST_F(CondStateDlgTest, DistanceEditsClamp) {
  struct Case {
    const char* pHbl;
    const char* pDot;
    int nHbl, nDot;
  };
  const Case cases[] = {
      {"0", "-15", 0, -15}, {"40", "15", 40, 15}, {"41", "16", 40, 15}, {"-1", "-16", 0, -15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pHbl);
    harness_.On(219, DlgScript().SetText(1183, c.pHbl).SetText(1185, c.pDot).Ok());
    cCond cond;
    cond.m_byKind = kCondDistance;
    // 5 is neither 0 nor 40, so m_nValue can match only if OK wrote the edit's number, clamped
    // from "41" to 40 or from "-1" to 0. The dots go to m_sRightVar with their sign.
    cond.m_nValue = 5;
    EXPECT_EQ(Run(cond, 0), 1);
    EXPECT_EQ(cond.m_nValue, c.nHbl);
    EXPECT_EQ(cond.m_sRightVar, c.nDot);
  }
  EXPECT_EQ(harness_.Pending(), 0);
}

}  // namespace

}  // namespace qvtest
