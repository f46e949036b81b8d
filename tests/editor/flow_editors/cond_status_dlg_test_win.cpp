// The status condition's dialog with real windows, opened through the
// condition kind chooser on a fresh copy of the sample project; the
// condition records are read back after each run.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "data_model/cmd_param_labels.h"
#include "data_model/ed_stage.h"
#include "data_model/globals.h"
#include "data_model/status_desc.h"
#include "tests/data_model/record_bytes.h"
#include "tests/editor/flow_editors/cond_dlg_test_win.h"
#include "tests/editor/flow_editors/dlg_checks_win.h"

namespace qvtest {

namespace {

using CondStatusDlgTest = CondDlgTest;
using Picks = std::vector<std::pair<int, int>>;

// Builds status condition records and drives dialog 269 through chains of combo picks, checking
// after each link which controls are enabled and what they show. The tests of enabling put all
// their rows into one script, and so into one dialog, which makes each row depend on the picks
// before it. The tests of storing run the dialog anew for each record and compare what OK or
// Cancel left in it. A script must be queued before Run, which blocks until the script closes the
// dialog.
cCond Status(int nSubject, int nStatus) {
  cCond c;
  c.m_byKind = kCondStatus;
  c.m_bySubject = static_cast<uint8_t>(nSubject);
  c.m_byStatus = static_cast<uint8_t>(nStatus);
  return c;
}

// Each pair is a control id and a position in its combo. The steps are appended to s itself in the
// given order, which matters because one pick can refill or disable the next control. Returning s
// lets the caller chain the check that belongs to these picks.
DlgScript& Pick(DlgScript& s, const Picks& picks) {
  for (const auto& p : picks) s.SelectCombo(p.first, p.second);
  return s;
}

// The first empty label ends the list, so the table must give an empty string after its last
// entry.
std::vector<std::string> Labels(const cLabelTable& t) {
  std::vector<std::string> v;
  for (int i = 0; t.At(i)[0] != '\0'; ++i) v.push_back(t.At(i));
  return v;
}

// A new status condition: "自分" "の" "キャラ変数" "1 キャラ変数-1" against
// a constant; OK stores the two first variables and what the controls show.
TEST_F(CondStatusDlgTest, NewConditionShowsTheFirstEntries) {
  harness_.On(170, DlgScript().Click(1270));
  harness_.On(269, DlgScript()
                       .Then([](const DlgView& v) {
                         EXPECT_EQ(v.Title(), "ステータス条件");
                         const std::vector<std::string> subjects = v.ComboItems(1400);
                         ASSERT_EQ(subjects.size(), 6u);
                         EXPECT_EQ(subjects[0], "自分");
                         EXPECT_EQ(subjects[5], "システム");
                         EXPECT_EQ(v.ComboItems(1401).size(), 17u);
                         EXPECT_EQ(v.Text(1401), "キャラ変数");
                         EXPECT_EQ(v.ComboItems(1402), Labels(g_strCharaVar));
                         EXPECT_EQ(v.Text(1402), "1 キャラ変数-1");
                         EXPECT_EQ(v.ComboItems(1407).size(), 8u);
                         ExpectEnables(v, {{1400, true},
                                           {1401, true},
                                           {11176, false},
                                           {1402, true},
                                           {1405, false},
                                           {1498, false},
                                           {1500, false},
                                           {1403, true},
                                           {1048, false},
                                           {1054, false},
                                           {11178, false},
                                           {1176, false},
                                           {11179, false},
                                           {1051, false},
                                           {1052, false},
                                           {1175, false}});
                       })
                       .SetText(1403, "-12")
                       .SelectCombo(1407, 3)
                       .Ok());
  cCond cond;
  EXPECT_EQ(Run(cond, 1), 1);
  // Variables are stored by number, not by position, so the first entry of 1402 gives 1. The right
  // variable is stored as 1 too, although its combo 1051 is disabled while the right side is a
  // constant.
  cCond want = Status(0, 0);
  want.m_sVar = 1;
  want.m_sRightVar = 1;
  want.m_nValue = -12;
  want.m_byCompare = 3;
  EXPECT_EQ(WriteBytes(cond), WriteBytes(want));
  EXPECT_EQ(harness_.Pending(), 0);
}

// The left side's controls follow its source, object, status and
// coordinate type; each row picks on from the one before.
TEST_F(CondStatusDlgTest, LeftSideEnables) {
  const std::vector<std::string> system = {"時間", "横スクロール速度", "縦スクロール速度", "スコア",
                                           "残り人数"};
  struct Case {
    const char* pName;
    Picks picks;
    Enables want;
  };
  // A row names only the picks that differ from the row before. "Y座標 絶対座標" sets just 1498, because
  // 1401 still stands at 7. Through the three coordinate types 1498 stays enabled, while 1500 is
  // enabled for positions 1 and 2 but not for 0.
  const Case cases[] = {
      {"変数",
       {{11175, 1}},
       {{1400, false},
        {1401, false},
        {11176, true},
        {1402, true},
        {1405, true},
        {1498, false},
        {1500, false}}},
      {"X座標",
       {{11175, 0}, {1401, 6}},
       {{1400, true},
        {1401, true},
        {11176, false},
        {1402, false},
        {1405, false},
        {1498, true},
        {1500, false}}},
      {"Y座標 相対座標", {{1401, 7}}, {{1498, true}, {1500, false}}},
      {"Y座標 絶対座標", {{1498, 1}}, {{1498, true}, {1500, true}}},
      {"Y座標 画面座標", {{1498, 2}}, {{1498, true}, {1500, true}}},
      {"back to 相対座標", {{1498, 0}}, {{1498, true}, {1500, false}}},
      {"ターゲット2 Y座標", {{1400, 2}, {1498, 1}}, {{1498, true}, {1500, true}}},
      {"システム", {{1400, 5}}, {{1401, true}, {1498, false}, {1500, false}, {1402, false}, {1175, false}}},
      {"キャラ変数", {{1400, 0}, {1401, 0}}, {{1402, true}, {1405, false}, {1498, false}, {1500, false}}},
  };
  DlgScript script;
  for (const Case& c : cases) {
    // c and system are captured by reference, which holds because both live until Run has carried
    // out the script.
    Pick(script, c.picks).Then([&c, &system](const DlgView& v) {
      SCOPED_TRACE(c.pName);
      ExpectEnables(v, c.want);
      if (v.ComboSel(1400) == 5) {
        EXPECT_EQ(v.ComboItems(1401), system);
      }
      // Position 0 is "キャラ変数" only in a character's list; in the system's it is "時間", which has no
      // variables to compare.
      if (v.ComboSel(1401) == 0 && v.ComboSel(1400) != 5) {
        EXPECT_EQ(v.ComboItems(1402), Labels(g_strCharaVar));
      }
    });
  }
  harness_.On(269, script.Cancel());
  cCond cond = Status(0, 1);
  const std::string before = WriteBytes(cond);
  EXPECT_EQ(Run(cond, 0), 0);
  EXPECT_EQ(WriteBytes(cond), before);
  EXPECT_EQ(harness_.Pending(), 0);
}

// The right side's controls follow its source, and a status there its
// coordinate type.
TEST_F(CondStatusDlgTest, RightSideEnables) {
  // Every id here is checked for each row, so a control missing from a row's list must be
  // disabled, not just unmentioned.
  const std::vector<int> ids = {1403, 1048, 1054, 11178, 1176, 11179, 1051, 1052, 1499, 1501};
  struct Case {
    const char* pName;
    Picks picks;
    std::vector<int> enabled;
  };
  // The source 11177 stays at 2 from the third row to the sixth. The "システム" row therefore follows
  // "Y座標 画面座標" and shows that choosing the system disables 1499 and 1501 again.
  const Case cases[] = {
      {"定数", {{11177, 0}}, {1403}},
      {"乱数", {{11177, 1}}, {1048, 1054}},
      {"ステータス キャラ変数", {{11177, 2}, {1176, 0}}, {11178, 1176, 1051}},
      {"ステータス HP", {{1176, 1}}, {11178, 1176}},
      {"ステータス Y座標 画面座標", {{1176, 7}, {1499, 2}}, {11178, 1176, 1499, 1501}},
      {"ステータス システム", {{11178, 5}}, {11178, 1176}},
      {"変数", {{11177, 3}}, {11179, 1051, 1052}},
  };
  DlgScript script;
  for (const Case& c : cases) {
    Pick(script, c.picks).Then([&c, &ids](const DlgView& v) {
      SCOPED_TRACE(c.pName);
      for (int id : ids) {
        const bool bWant = std::find(c.enabled.begin(), c.enabled.end(), id) != c.enabled.end();
        EXPECT_EQ(v.Enabled(id), bWant) << id;
      }
    });
  }
  harness_.On(269, script.Cancel());
  cCond cond = Status(0, 1);
  EXPECT_EQ(Run(cond, 0), 0);
  EXPECT_EQ(harness_.Pending(), 0);
}

// "％で指定" only for "HP" and "SP" of a character: any other status, a
// system value or a variable disables and clears it.
TEST_F(CondStatusDlgTest, PercentOnlyForHpAndSp) {
  struct Case {
    const char* pName;
    Picks picks;
    bool bEnabled;
  };
  // Position 1 of 1401 is "HP" for a character but "横スクロール速度" for the system, so the "システム" row
  // checks that the object counts as well as the position.
  const Case cases[] = {
      {"HP", {{1401, 1}}, true},
      {"SP", {{1401, 2}}, true},
      {"最大HP", {{1401, 3}}, false},
      {"X座標", {{1401, 6}}, false},
      {"システム", {{1400, 5}, {1401, 1}}, false},
      {"変数", {{1400, 0}, {1401, 1}, {11175, 1}}, false},
  };
  DlgScript script;
  // Each row first passes through "最大HP" at position 3, which clears the box. Without that detour
  // the box left ticked by the "HP" row would be unticked by the next click on 1175, and the later
  // rows would start from the wrong state.
  for (const Case& c : cases) {
    // From "HP" with the box ticked.
    script.SelectCombo(11175, 0).SelectCombo(1400, 0).SelectCombo(1401, 3).SelectCombo(1401, 1).Click(1175);
    Pick(script, c.picks).Then([&c](const DlgView& v) {
      SCOPED_TRACE(c.pName);
      EXPECT_EQ(v.Enabled(1175), c.bEnabled);
      EXPECT_EQ(v.Checked(1175), c.bEnabled ? 1 : 0);
    });
  }
  harness_.On(269, script.SelectCombo(11175, 0).SelectCombo(1401, 2).Click(1175).Ok());
  // The record starts on "最大HP" without a percent flag, so the stored 2 and 1 can come only from
  // the script's pick of "SP" and its click.
  cCond cond = Status(0, 3);
  EXPECT_EQ(Run(cond, 0), 1);
  EXPECT_EQ(cond.m_byStatus, 2);
  EXPECT_EQ(cond.m_bPercent, 1);
  EXPECT_EQ(harness_.Pending(), 0);
}

// The number edits take the left status's range: a value shown before is
// clamped at once, a typed one on OK; the system's values have their own.
TEST_F(CondStatusDlgTest, RangesOfTheLeftStatus) {
  struct Case {
    const char* pName;
    int nSubject, nStatus, nRight;
    const char* pText;
    int nStored;
  };
  // The rows sit on a limit or just past it: "16385" becomes 16384 and "-481" becomes -480, while
  // "100" lives are kept and "101" falls back to 100. The "random" row shows that the same limits
  // hold for the random edit, where "-20000" becomes -16384.
  const Case cases[] = {
      {"X座標 lowest", 0, 6, 0, "-16384", -16384},       {"X座標 above", 1, 6, 0, "16385", 16384},
      {"X座標 random", 0, 6, 1, "-20000", -16384},       {"横スクロール速度 lowest", 5, 1, 0, "-480", -480},
      {"横スクロール速度 below", 5, 1, 0, "-481", -480}, {"残り人数 unlimited", 5, 4, 0, "100", 100},
      {"残り人数 above", 5, 4, 0, "101", 100},           {"HP", 0, 1, 0, "-5", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pName);
    // nRight is the right side's source: 0 is a constant, typed in 1403 and stored in m_nValue,
    // and 1 is random, where 1048 goes to m_nRandMin.
    const int nEdit = c.nRight == 0 ? 1403 : 1048;
    harness_.On(269, DlgScript()
                         .Then([&c](const DlgView& v) {
                           EXPECT_EQ(v.Enabled(1498), c.nSubject != 5 && c.nStatus == 6);
                           EXPECT_EQ(v.Enabled(1175), c.nSubject != 5 && c.nStatus == 1);
                         })
                         .SetText(nEdit, c.pText)
                         .Ok());
    cCond cond = Status(c.nSubject, c.nStatus);
    cond.m_byRightType = static_cast<uint8_t>(c.nRight);
    EXPECT_EQ(Run(cond, 0), 1);
    EXPECT_EQ(c.nRight == 0 ? cond.m_nValue : cond.m_nRandMin, c.nStored);
  }

  // A larger value shown before "X座標" is chosen becomes its highest.
  harness_.On(269, DlgScript()
                       .Then([](const DlgView& v) { EXPECT_EQ(v.Text(1403), "999999"); })
                       .SelectCombo(1401, 6)
                       .Then([](const DlgView& v) { EXPECT_EQ(v.Text(1403), "16384"); })
                       .Ok());
  cCond shown = Status(0, 1);
  // 999999 is accepted for "HP", so the later 16384 comes from the change of status and not from
  // opening the dialog.
  shown.m_nValue = 999999;
  EXPECT_EQ(Run(shown, 0), 1);
  EXPECT_EQ(shown.m_nValue, 16384);

  // "残り人数 が 100 以上" opens and is confirmed unchanged.
  harness_.On(269, DlgScript().Ok());
  cCond lives = Status(5, 4);
  lives.m_nValue = 100;
  lives.m_byCompare = kCmpAtLeast;
  const std::string before = WriteBytes(lives);
  EXPECT_EQ(Run(lives, 0), 1);
  EXPECT_EQ(WriteBytes(lives), before);
  EXPECT_EQ(harness_.Pending(), 0);
}

// OK writes every control, the disabled ones too; Cancel writes nothing;
// numbers from a damaged file that no list has are kept as stored.
TEST_F(CondStatusDlgTest, OkWritesEveryControlCancelNothing) {
  // Both sides are variables, so the left status and coordinates, the constant 77 and the random
  // -5 to 9 all sit behind disabled controls. Giving them values other than the defaults makes a
  // field lost or reset by OK show up in the bytes.
  cCond full = Status(2, 7);
  full.m_byLeftType = 1;
  full.m_byLeftScope = 1;
  full.m_sVar = 12;
  full.m_byLeftCoord = 2;
  full.m_byLeftAnchor = 1;
  full.m_byRightType = 3;
  full.m_nValue = 77;
  full.m_nRandMin = -5;
  full.m_nRandMax = 9;
  full.m_byRightSubject = 3;
  full.m_byRightStatus = 9;
  full.m_byRightScope = 0;
  full.m_sRightVar = 998;
  full.m_byRightCoord = 1;
  full.m_byRightAnchor = 2;
  full.m_byCompare = 7;
  const std::string before = WriteBytes(full);

  harness_.On(269, DlgScript().Ok());
  cCond same = full;
  EXPECT_EQ(Run(same, 0), 1);
  EXPECT_EQ(WriteBytes(same), before);

  // Object 4 picked while the left side is a status, then back to a
  // variable.
  const Picks objectThenVariable = {{11175, 0}, {1400, 4}, {11175, 1}};
  DlgScript cancel;
  Pick(cancel, objectThenVariable).SelectCombo(11177, 0).SetText(1403, "5").SelectCombo(1407, 1).Cancel();
  harness_.On(269, cancel);
  cCond cancelled = full;
  EXPECT_EQ(Run(cancelled, 0), 0);
  EXPECT_EQ(WriteBytes(cancelled), before);

  // The object picked while the left side was a status is written though
  // its combo is disabled now.
  DlgScript ok;
  Pick(ok, objectThenVariable).Then([](const DlgView& v) { EXPECT_FALSE(v.Enabled(1400)); }).Ok();
  harness_.On(269, ok);
  cCond changed = full;
  EXPECT_EQ(Run(changed, 0), 1);
  EXPECT_EQ(changed.m_bySubject, 4);
  EXPECT_EQ(changed.m_byLeftType, 1);

  struct Damaged {
    const char* pName;
    int nStatus, nVar, nShownStatus, nShownVar;
  };
  // A shown position of -1 means that the combo has no selection. In the second row status 0 is
  // valid and selected, and only variable 9 is not in the list.
  const Damaged damaged[] = {{"status 99", 99, 3, -1, -1}, {"character variable 9", 0, 9, 0, -1}};
  for (const Damaged& d : damaged) {
    SCOPED_TRACE(d.pName);
    harness_.On(269, DlgScript()
                         .Then([&d](const DlgView& v) {
                           EXPECT_EQ(v.ComboSel(1401), d.nShownStatus);
                           // 1402 lists the character variables only under status 0, so the
                           // variable is not checked for status 99.
                           if (d.nShownStatus == 0) {
                             EXPECT_EQ(v.ComboSel(1402), d.nShownVar);
                           }
                           EXPECT_TRUE(v.Enabled(1403));
                           EXPECT_FALSE(v.Enabled(1175));
                         })
                         .SetText(1403, "-999999")
                         .Ok());
    cCond cond = Status(1, d.nStatus);
    cond.m_sVar = static_cast<int16_t>(d.nVar);
    EXPECT_EQ(Run(cond, 0), 1);
    // OK leaves a field alone when its combo has no selection, so 99 and 9 survive, while the
    // number typed beside them is still stored and -999999 is not clamped.
    EXPECT_EQ(cond.m_byStatus, d.nStatus);
    EXPECT_EQ(cond.m_sVar, d.nVar);
    EXPECT_EQ(cond.m_nValue, -999999);
  }
  EXPECT_EQ(harness_.Pending(), 0);
}

// Renaming from either variable combo changes the names in memory only:
// the combos show the new name at once, "data\\GValInfo.dat" stays as it
// was, whatever the dialog's end.
TEST_F(CondStatusDlgTest, RenameKeepsTheNamesFile) {
  const std::string file = ReadFileBytes("data/GValInfo.dat");
  // Both sides are set to common variables first, so that one rename through 1405 must reach both
  // combos. Position 4 is variable 5, shown as "005". The right side then moves to the stage's
  // variables, where position 6 is variable 7.
  harness_.On(269, DlgScript()
                       .SelectCombo(11175, 1)
                       .SelectCombo(11176, 0)
                       .SelectCombo(1402, 4)
                       .SelectCombo(11177, 3)
                       .SelectCombo(11179, 0)
                       .Click(1405)
                       .Then([](const DlgView& v) {
                         EXPECT_EQ(v.ComboItems(1402).at(4), "005 新名");
                         EXPECT_EQ(v.ComboItems(1051).at(4), "005 新名");
                         EXPECT_EQ(v.ComboSel(1402), 4);
                       })
                       .SelectCombo(11179, 1)
                       .SelectCombo(1051, 6)
                       .Click(1052)
                       .Then([](const DlgView& v) { EXPECT_EQ(v.ComboItems(1051).at(6), "007 扉"); })
                       .Cancel());
  // The two name inputs share template 102 and are answered in the order queued: "新名" for the
  // click on 1405, "扉" for the one on 1052.
  harness_.On(102, DlgScript().SetText(1003, "新名").Ok());
  harness_.On(102, DlgScript().SetText(1003, "扉").Ok());
  cCond cond = Status(0, 1);
  EXPECT_EQ(Run(cond, 0), 0);
  EXPECT_EQ(g_vGValInfo[5].m_strName, "新名");
  EXPECT_EQ(g_Stage.m_vValInfo[7].m_strName, "扉");
  // This differs from dialog 196, where renaming a common variable writes the file at once, even
  // if the dialog is then cancelled.
  EXPECT_EQ(ReadFileBytes("data/GValInfo.dat"), file);
  EXPECT_EQ(harness_.Pending(), 0);
}

}  // namespace

}  // namespace qvtest
