// The key condition dialog with real windows, opened as the flow page
// opens it, driven through messages to its controls and the record read
// back.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "base/safe_delete.h"
#include "editor/flow_editors/key_cond_dlg_win.h"
#include "resources/editor_ids.h"
#include "tests/editor/flow_editors/cmd_test_dlgs_win.h"
#include "tests/support/dlg_script_win.h"
#include "tests/support/input_win.h"

namespace qvtest {

namespace {

class KeyCondDlgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(opener_.Create(0, 1), 1);
    opener_.Move(100, 100);
  }
  void TearDown() override { opener_.Destroy(); }
  int Run(cEdKeyCond& key, int bNew, DlgScript script) {
    harness_.On(IDD_KEY_COND, std::move(script));
    KeyCondEditCtx ctx;
    ctx.m_pKeyCond = &key;
    ctx.m_bNew = bNew;
    cKeyCondDlg* p =
        new cKeyCondDlg(IDD_KEY_COND, &opener_, kWndDialog, &ctx, &opener_.m_WndList, opener_.List(), 1);
    const int r = static_cast<int>(p->DoModal(0));
    SafeDelete(p);
    EXPECT_EQ(harness_.Pending(), 0);
    return r;
  }

  OpenerDlg opener_;
  DlgHarness harness_;
};

// A new key condition shows 1 and 1 and stores them; the key states, the
// flag and the judge type are written as chosen.
TEST_F(KeyCondDlgTest, NewKeyConditionStoresWhatItShows) {
  cEdKeyCond key;
  EXPECT_EQ(Run(key, 1,
                DlgScript()
                    .Then([](const DlgView& v) {
                      EXPECT_EQ(v.Title(), "キー条件");
                      EXPECT_EQ(v.Text(1038), "1");
                      EXPECT_EQ(v.Text(1109), "1");
                      EXPECT_EQ(v.ComboItems(1091), (std::vector<std::string>{"--", "押", "離"}));
                      EXPECT_EQ(v.ComboItems(1112).size(), 3u);
                      EXPECT_EQ(v.ComboSel(1107), 0);
                      EXPECT_FALSE(v.Visible(1075));
                      EXPECT_TRUE(v.Enabled(1038));
                    })
                    .SelectCombo(1091, 1)
                    .SelectCombo(1099, 1)
                    .SelectCombo(1106, 2)
                    .SelectCombo(1112, 2)
                    .Click(1108)
                    .Ok()),
            1);
  EXPECT_EQ(key.m_wTimeMin, 1);
  EXPECT_EQ(key.m_wTimeMax, 1);
  EXPECT_EQ(key.m_bDirFront, 1);
  EXPECT_EQ(key.m_byJudge, 2);
  std::vector<uint8_t> want(19, 0);
  want[1] = 1;
  want[11] = 1;
  want[18] = 2;
  EXPECT_EQ(key.m_byKey, want);
}

// "from" 500 raises "to" 100 to 500 at once, and a smaller "to" typed later
// is raised again; "1～∞" disables both times and OK still writes them.
TEST_F(KeyCondDlgTest, FromRaisesToAndAnyTimeDisablesBoth) {
  cEdKeyCond key;
  key.m_wTimeMin = 10;
  key.m_wTimeMax = 100;
  EXPECT_EQ(Run(key, 0,
                DlgScript()
                    .Then([](const DlgView& v) { EXPECT_EQ(v.Text(1109), "100"); })
                    .SetText(1038, "500")
                    .Then([](const DlgView& v) { EXPECT_EQ(v.Text(1109), "500"); })
                    .SetText(1109, "20")
                    .Then([](const DlgView& v) { EXPECT_EQ(v.Text(1109), "500"); })
                    .SetText(1109, "700")
                    .Click(1111)
                    .Then([](const DlgView& v) {
                      EXPECT_FALSE(v.Enabled(1038));
                      EXPECT_FALSE(v.Enabled(1109));
                      EXPECT_FALSE(v.Enabled(1039));
                    })
                    .Ok()),
            1);
  EXPECT_EQ(key.m_wTimeMin, 500);
  EXPECT_EQ(key.m_wTimeMax, 700);
  EXPECT_EQ(key.m_bTimeOpen, 1);
}

// The press times typed digit by digit, as a user types them, each field
// selected whole first: the texts after each key.
std::vector<std::string> TypeTime(const DlgView& v, int nId, std::initializer_list<int> keys) {
  std::vector<std::string> vShown;
  EXPECT_TRUE(WithFocus(v.Dlg(), v.Item(nId), [&] {
    vShown.clear();
    SendMessageA(v.Item(nId), EM_SETSEL, 0, -1);
    for (int k : keys) {
      TypeKeyInto(v.Item(nId), k);
      vShown.push_back(v.Text(nId));
    }
  }));
  return vShown;
}

// Typed digits: "from" 500 raises "to" at once; "to" then takes 600, and
// 200 stays as typed with the caret after it until the focus leaves, when
// it shows 500; OK stores what the fields show.
TEST_F(KeyCondDlgTest, TypedTimesAboveAndBelowFromStayAsTyped) {
  cEdKeyCond key;
  key.m_wTimeMin = 10;
  key.m_wTimeMax = 100;
  std::vector<std::string> vFrom, vTo;
  std::string strTo;
  EXPECT_EQ(Run(key, 0,
                DlgScript()
                    .Then([&](const DlgView& v) {
                      vFrom = TypeTime(v, 1038, {'5', '0', '0'});
                      strTo = v.Text(1109);
                      vTo = TypeTime(v, 1109, {'6', '0', '0'});
                    })
                    .Ok()),
            1);
  EXPECT_EQ(vFrom, (std::vector<std::string>{"5", "50", "500"}));
  EXPECT_EQ(strTo, "500");
  EXPECT_EQ(vTo, (std::vector<std::string>{"6", "60", "600"}));
  EXPECT_EQ(key.m_wTimeMin, 500);
  EXPECT_EQ(key.m_wTimeMax, 600);

  int nCaret = -1;
  std::string strLeft;
  EXPECT_EQ(Run(key, 0,
                DlgScript()
                    .Then([&](const DlgView& v) {
                      vTo = TypeTime(v, 1109, {'2', '0', '0'});
                      nCaret = EditCaret(v.Item(1109));
                      SetFocus(v.Item(1038));
                      strLeft = v.Text(1109);
                    })
                    .Ok()),
            1);
  EXPECT_EQ(vTo, (std::vector<std::string>{"2", "20", "200"}));
  EXPECT_EQ(nCaret, 3);
  EXPECT_EQ(strLeft, "500");
  EXPECT_EQ(key.m_wTimeMax, 500);

  // Confirmed while "to" still shows what was typed: OK writes it raised.
  EXPECT_EQ(Run(key, 0, DlgScript().Then([&](const DlgView& v) { TypeTime(v, 1109, {'3'}); }).Ok()), 1);
  EXPECT_EQ(key.m_wTimeMax, 500);
}

// Cancel and the close box leave the record; a record holding fewer than
// 19 states is shown with "--" for the rest and gets 19 on OK, one holding
// more keeps those past 19.
TEST_F(KeyCondDlgTest, CancelKeepsAndShortOrLongStatesSurvive) {
  cEdKeyCond key;
  key.m_wTimeMin = 3;
  key.m_wTimeMax = 4;
  key.m_byKey.assign(5, 1);
  const cEdKeyCond before = key;
  EXPECT_EQ(Run(key, 0, DlgScript().SelectCombo(1091, 2).SetText(1038, "9").Cancel()), 0);
  EXPECT_EQ(key, before);
  EXPECT_EQ(Run(key, 0, DlgScript().SelectCombo(1091, 2).CloseBox()), 0);
  EXPECT_EQ(key, before);

  EXPECT_EQ(Run(key, 0,
                DlgScript()
                    .Then([](const DlgView& v) {
                      EXPECT_EQ(v.ComboSel(1094), 1);
                      EXPECT_EQ(v.ComboSel(1095), 0);
                      EXPECT_EQ(v.ComboSel(1106), 0);
                    })
                    .SelectCombo(1091, 2)
                    .Ok()),
            1);
  std::vector<uint8_t> want(19, 0);
  for (int i = 0; i < 5; ++i) want[static_cast<size_t>(i)] = 1;
  want[1] = 2;
  EXPECT_EQ(key.m_byKey, want);

  key.m_byKey.assign(25, 0);
  key.m_byKey[22] = 1;
  EXPECT_EQ(Run(key, 0, DlgScript().SelectCombo(1106, 1).Ok()), 1);
  ASSERT_EQ(key.m_byKey.size(), 25u);
  EXPECT_EQ(key.m_byKey[18], 1);
  EXPECT_EQ(key.m_byKey[22], 1);
}

}  // namespace

}  // namespace qvtest
