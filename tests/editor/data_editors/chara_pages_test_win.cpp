// Pages 2 and 3 of the character data sheet in the real sheet: every field
// typed or chosen and read back from the stored record, the enable rules
// of the graphic kind, the mark, the sight, the block, the action group
// and the computer-only controls, inheritance, the chip pickers of the
// page and its two pictures read back pixel by pixel.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data_model/database.h"
#include "editor/data_editors/chara_pages_win.h"
#include "editor/shell/data_graphic_win.h"
#include "resources/editor_ids.h"
#include "tests/editor/data_editors/chara_sheet_fixture_win.h"
#include "tests/editor/data_editors/sheet_input_win.h"

namespace qvtest {

namespace {

const int kViewPage = 1;
const int kAbilityPage = 2;

// A control's value as the record holds it after OK.
struct FieldCase {
  int nId;
  bool bCombo;  // a position to choose, else a text to type
  int nPos;
  std::string strText;
  std::function<long long(const cEdChara&)> fnField;
  long long nWant;
};

DlgScript Fill(const std::vector<FieldCase>& vCase) {
  DlgScript script;
  for (const FieldCase& c : vCase) {
    if (c.bCombo) {
      script.SelectCombo(c.nId, c.nPos);
    } else if (c.strText == "click") {
      script.Click(c.nId);
    } else {
      script.SetText(c.nId, c.strText);
    }
  }
  return script;
}

void ExpectFields(const std::vector<FieldCase>& vCase, const cEdChara& c) {
  for (const FieldCase& f : vCase) EXPECT_EQ(f.fnField(c), f.nWant) << f.nId;
}

// Drops a combo box by a click and reads its list's pixels once painted:
// every row it shows has its background (the chosen row highlighted) as
// most of its pixels and its text drawn on it. The list closes again by a
// click on the combo box.
void ExpectDroppedListDrawn(cWndList& list, HWND hCombo) {
  ClickWindow(hCombo);
  ASSERT_TRUE(RouteUntil(list, [&] { return SendMessageA(hCombo, CB_GETDROPPEDSTATE, 0, 0) != 0; }));
  COMBOBOXINFO info = {};
  info.cbSize = sizeof info;
  ASSERT_TRUE(GetComboBoxInfo(hCombo, &info));
  HWND hList = info.hwndList;
  ASSERT_TRUE(
      RouteUntil(list, [&] { return IsWindowVisible(hList) && !GetUpdateRect(hList, nullptr, FALSE); }));
  RECT rc = {};
  GetClientRect(hList, &rc);
  cMemDC shot;
  ASSERT_EQ(shot.CreateDib(rc.right, rc.bottom, 32, 0), 1);
  HDC hDC = GetDC(hList);
  BitBlt(shot.m_hDC, 0, 0, rc.right, rc.bottom, hDC, 0, 0, SRCCOPY);
  ReleaseDC(hList, hDC);
  GdiFlush();
  const int nHeight = static_cast<int>(SendMessageA(hList, LB_GETITEMHEIGHT, 0, 0));
  const int nTop = static_cast<int>(SendMessageA(hList, LB_GETTOPINDEX, 0, 0));
  const int nCount = static_cast<int>(SendMessageA(hList, LB_GETCOUNT, 0, 0));
  const int nSel = static_cast<int>(SendMessageA(hList, LB_GETCURSEL, 0, 0));
  ASSERT_GT(nHeight, 0);
  ASSERT_GT(nCount, 1);
  int nRows = 0;
  for (int i = nTop; i < nCount && (i - nTop + 1) * nHeight <= rc.bottom; ++i, ++nRows) {
    const COLORREF back = GetSysColor(i == nSel ? COLOR_HIGHLIGHT : COLOR_WINDOW);
    int nBack = 0, nInk = 0;
    for (int y = (i - nTop) * nHeight; y < (i - nTop + 1) * nHeight; ++y) {
      for (int x = 0; x < rc.right; ++x) {
        const uint8_t* px = shot.View().At(x, y);
        (RGB(px[2], px[1], px[0]) == back ? nBack : nInk) += 1;
      }
    }
    EXPECT_GT(nBack, nInk) << "row " << i;
    EXPECT_GT(nInk, 0) << "row " << i;
  }
  EXPECT_GE(nRows, 2);
  ClickWindow(hCombo);
  ASSERT_TRUE(RouteUntil(list, [&] { return SendMessageA(hCombo, CB_GETDROPPEDSTATE, 0, 0) == 0; }));
}

class CharaPagesTest : public CharaSheetFixture {
 protected:
  void SetUp() override {
    CharaSheetFixture::SetUp();
    InstallCharaPages();
    ASSERT_TRUE(LoadPictureSheets());
    g_Database.m_vAnimeSet.resize(3);
    g_Database.m_vCharaEffect.resize(4);
    g_Database.m_vEffect.resize(5);
    g_Database.m_vBmp_CharaExc.resize(4);
  }
  void TearDown() override {
    for (int i = 1; i < kCharaPages; ++i) RegisterCharaPage(i, nullptr);
    CharaSheetFixture::TearDown();
  }
  // A placed computer character with page nPage in front.
  void RunPlaced(cEdChara& placed, int nPage, DlgScript script) {
    EditConfig.m_nCharaPage = nPage;
    Run(0, &placed, -1, std::move(script), nPage == kViewPage ? IDD_CHARA_PAGE2 : IDD_CHARA_PAGE3);
  }
};

// Every control of page 2 reaches its field; "巨大化" stores its position
// + 1.
TEST_F(CharaPagesTest, PageTwoStoresEveryField) {
  const std::vector<FieldCase> vCase = {
      {1254, true, 2, "", [](const cEdChara& c) { return c.m_byGraphicKind; }, 2},
      {1036, false, 0, "17", [](const cEdChara& c) { return c.m_wGraphicNo; }, 17},
      {1263, true, 2, "", [](const cEdChara& c) { return c.m_wAnimeSet; }, 2},
      {1256, false, 0, "6", [](const cEdChara& c) { return c.m_byZ; }, 6},
      {1258, true, 1, "", [](const cEdChara& c) { return c.m_bTransparent; }, 1},
      {1270, true, 3, "", [](const cEdChara& c) { return c.m_wInitEffect; }, 3},
      {1452, true, 2, "", [](const cEdChara& c) { return c.m_byInitEffectRun; }, 2},
      {1186, false, 0, "click", [](const cEdChara& c) { return c.m_bInitEffectLoop; }, 0},
      {1264, true, 2, "", [](const cEdChara& c) { return c.m_wDeadEffect; }, 2},
      {1179, true, 1, "", [](const cEdChara& c) { return c.m_byDeadEffectRun; }, 1},
      {1260, true, 2, "", [](const cEdChara& c) { return c.m_byMarkShow; }, 2},
      {11040, false, 0, "33", [](const cEdChara& c) { return c.m_wMark; }, 33},
      {1059, false, 0, "click", [](const cEdChara& c) { return c.m_bFixDir; }, 0},
      {1265, true, 3, "", [](const cEdChara& c) { return c.m_byFly; }, 3},
      {1261, true, 2, "", [](const cEdChara& c) { return c.m_byInvincible; }, 2},
      {1271, true, 9, "", [](const cEdChara& c) { return c.m_byInvincibleColor; }, 9},
      {1262, true, 1, "", [](const cEdChara& c) { return c.m_bBlock; }, 1},
      {1266, true, 9, "", [](const cEdChara& c) { return c.m_byGiant; }, 10},
      {1061, false, 0, "click", [](const cEdChara& c) { return c.m_bAutoScrollSync; }, 1},
  };
  cEdChara placed = Entry("P");
  placed.m_byControl = 1;
  RunPlaced(placed, kViewPage, Fill(vCase).SheetButton(PSBTN_OK));
  ExpectFields(vCase, placed);

  // A player's sight and its range; "しない" stands for 1.
  placed.m_byControl = 0;
  RunPlaced(placed, kViewPage,
            DlgScript().SelectCombo(1266, 0).SelectCombo(1267, 3).SetText(1268, "40").SheetButton(PSBTN_OK));
  EXPECT_EQ(placed.m_byGiant, 1);
  EXPECT_EQ(placed.m_byVisionShape, 3);
  EXPECT_EQ(placed.m_byVisionRange, 40);
}

// Every control of page 3; the ramming impact is a signed byte, the
// defence stops at 999999 and the score goes down to -999999.
TEST_F(CharaPagesTest, PageThreeStoresEveryField) {
  const std::vector<FieldCase> vCase = {
      {1061, false, 0, "1234", [](const cEdChara& c) { return c.m_nHP; }, 1234},
      {1063, false, 0, "56", [](const cEdChara& c) { return c.m_nSP; }, 56},
      {1231, true, 3, "", [](const cEdChara& c) { return c.m_byBodyHitRange; }, 3},
      {1065, false, 0, "-999999", [](const cEdChara& c) { return c.m_nBodyPower; }, -999999},
      {1067, false, 0, "-20", [](const cEdChara& c) { return c.m_cBodyImpact; }, -20},
      {1230, true, 4, "", [](const cEdChara& c) { return c.m_wBodyEffect; }, 4},
      {1081, false, 0, "1000000", [](const cEdChara& c) { return c.m_nDefense; }, 999999},
      {1069, false, 0, "20", [](const cEdChara& c) { return c.m_byImpactResist; }, 20},
      {1259, false, 0, "200", [](const cEdChara& c) { return c.m_wStopEase; }, 200},
      {1257, true, 3, "", [](const cEdChara& c) { return c.m_byActRange; }, 3},
      {1078, true, 2, "", [](const cEdChara& c) { return c.m_byActJudge; }, 2},
      {1180, false, 0, "click", [](const cEdChara& c) { return c.m_bGroup; }, 1},
      {1079, false, 0, "59", [](const cEdChara& c) { return c.m_wGroupNo; }, 59},
      {1071, false, 0, "-999999", [](const cEdChara& c) { return c.m_nScore; }, -999999},
      {1077, false, 0, "click", [](const cEdChara& c) { return c.m_bHoldItem; }, 0},
  };
  cEdChara placed = Entry("P");
  placed.m_byControl = 1;
  RunPlaced(placed, kAbilityPage,
            Fill(vCase)
                .Then([](const DlgView& v) {
                  EXPECT_EQ(v.Text(1081), "999999");
                  EXPECT_FALSE(v.Visible(1073));
                  EXPECT_FALSE(v.Visible(1075));
                })
                .SheetButton(PSBTN_OK));
  ExpectFields(vCase, placed);
}

// The graphic kind decides the number's range, the offset and the picker;
// "専用bmp" counts the Bmp_CharaExc records and never inverts its range.
TEST_F(CharaPagesTest, TheGraphicKindRule) {
  const struct {
    int nKind;
    size_t nExc;
    bool bShift;
    const char* pShiftMin;
    const char* pNoMax;
    bool bPick;
  } aCase[] = {{1, 4, true, "-19", "119", true},
               {4, 4, true, "-239", "3", false},
               {4, 1, true, "-239", "1", false},
               {0, 4, false, nullptr, "119", true},
               {3, 4, false, nullptr, "119", true}};
  for (const auto& c : aCase) {
    SCOPED_TRACE(c.nKind);
    g_Database.m_vBmp_CharaExc.resize(c.nExc);
    cEdChara placed = Entry("P");
    placed.m_byGraphicKind = 2;
    RunPlaced(placed, kViewPage,
              DlgScript()
                  .SelectCombo(1254, c.nKind)
                  .SetText(1036, "999")
                  .Then([&](const DlgView& v) {
                    EXPECT_EQ(v.Text(1036), c.pNoMax);
                    EXPECT_EQ(v.Enabled(1038), c.bShift);
                    EXPECT_EQ(v.Enabled(1446), c.bPick);
                  })
                  .SetText(1038, "-999")
                  .Then([&](const DlgView& v) {
                    if (c.bShift) {
                      EXPECT_EQ(v.Text(1038), c.pShiftMin);
                    }
                  })
                  .SheetButton(PSBTN_CANCEL));
  }
  // A number beyond the kind's range is brought into it as the page opens.
  cEdChara placed = Entry("P");
  placed.m_byGraphicKind = 1;
  placed.m_wGraphicNo = 150;
  RunPlaced(placed, kViewPage,
            DlgScript().Then([](const DlgView& v) { EXPECT_EQ(v.Text(1036), "119"); }).SheetButton(PSBTN_OK));
  EXPECT_EQ(placed.m_wGraphicNo, 119);
}

// The mark's number and picker only while it is shown; the block belongs
// to computer characters, the sight to the player's.
TEST_F(CharaPagesTest, MarkBlockAndSightRules) {
  cEdChara placed = Entry("P");
  placed.m_byControl = 0;
  RunPlaced(placed, kViewPage,
            DlgScript()
                .SelectCombo(1260, 0)
                .Then([](const DlgView& v) {
                  EXPECT_FALSE(v.Enabled(11040));
                  EXPECT_FALSE(v.Enabled(1445));
                })
                .SelectCombo(1260, 1)
                .Then([](const DlgView& v) {
                  EXPECT_TRUE(v.Enabled(11040));
                  EXPECT_TRUE(v.Enabled(1445));
                  EXPECT_FALSE(v.Enabled(1262));
                  EXPECT_TRUE(v.Enabled(1267));
                  EXPECT_FALSE(v.Enabled(1268));
                })
                .SelectCombo(1267, 1)
                .Then([](const DlgView& v) { EXPECT_TRUE(v.Enabled(1268)); })
                .SheetButton(PSBTN_CANCEL));
  placed.m_byControl = 1;
  placed.m_byVisionShape = 2;
  RunPlaced(placed, kViewPage,
            DlgScript()
                .Then([](const DlgView& v) {
                  EXPECT_TRUE(v.Enabled(1262));
                  EXPECT_FALSE(v.Enabled(1267));
                  EXPECT_FALSE(v.Enabled(1268));
                })
                .SheetButton(PSBTN_CANCEL));
}

// A player's action condition, group and reward are not edited; clearing
// "グループあり" of a computer character locks the number but keeps it.
TEST_F(CharaPagesTest, ActionGroupAndReward) {
  const std::vector<int> vComputerOnly = {1257, 1078, 1180, 1079, 1071, 1077};
  cEdChara placed = Entry("P");
  placed.m_byControl = 0;
  placed.m_bGroup = 1;
  RunPlaced(placed, kAbilityPage,
            DlgScript()
                .Then([&](const DlgView& v) {
                  for (int nId : vComputerOnly) EXPECT_FALSE(v.Enabled(nId)) << nId;
                  EXPECT_TRUE(v.Enabled(1061));
                })
                .SheetButton(PSBTN_CANCEL));
  placed.m_byControl = 1;
  placed.m_wGroupNo = 12;
  RunPlaced(placed, kAbilityPage,
            DlgScript()
                .Then([&](const DlgView& v) {
                  for (int nId : vComputerOnly) EXPECT_TRUE(v.Enabled(nId)) << nId;
                })
                .Click(1180)
                .Then([](const DlgView& v) { EXPECT_FALSE(v.Enabled(1079)); })
                .SheetButton(PSBTN_OK));
  EXPECT_EQ(placed.m_bGroup, 0);
  EXPECT_EQ(placed.m_wGroupNo, 12);
}

// Ticking a group pulls the parent's values and locks its controls; without
// a parent palette the checks are locked.
TEST_F(CharaPagesTest, InheritanceOnPagesTwoAndThree) {
  g_CommonPlt.m_vChara[2].m_byZ = 5;
  g_CommonPlt.m_vChara[2].m_nHP = 77;
  cEdChara& e = g_Stage.m_vChara[4];
  e.m_byParentKind = 1;
  e.m_wParentIndex = 2;
  EditConfig.m_nCharaPage = kViewPage;
  harness_.On(IDD_CHARA_PAGE3, DlgScript()
                                   .Click(1024)
                                   .Then([](const DlgView& v) {
                                     EXPECT_EQ(v.Text(1061), "77");
                                     EXPECT_FALSE(v.Enabled(1061));
                                   })
                                   .SheetButton(PSBTN_OK));
  Run(1, &e, 4,
      DlgScript()
          .Click(1026)
          .Then([](const DlgView& v) {
            EXPECT_EQ(v.Text(1256), "5");
            EXPECT_FALSE(v.Enabled(1256));
            EXPECT_TRUE(v.Enabled(1024));
          })
          .SheetPage(kAbilityPage),
      IDD_CHARA_PAGE2);
  EXPECT_EQ(e.m_byZ, 5);
  EXPECT_EQ(e.m_nHP, 77);
  EXPECT_EQ(e.m_bbInherit[11], 1);
  EXPECT_EQ(e.m_bbInherit[23], 1);

  cEdChara placed = Entry("P");
  RunPlaced(placed, kViewPage,
            DlgScript()
                .Then([](const DlgView& v) {
                  for (int nId : {1024, 1030, 11036, 1041}) EXPECT_FALSE(v.Enabled(nId)) << nId;
                })
                .SheetButton(PSBTN_CANCEL));
}

// A change on page 2 reaches the record when another page is in front at
// OK.
TEST_F(CharaPagesTest, PageTwoHandsItsCopyOn) {
  cEdChara placed = Entry("P");
  harness_.On(IDD_CHARA_PAGE3, DlgScript().SheetButton(PSBTN_OK));
  RunPlaced(placed, kViewPage, DlgScript().SetText(1256, "7").SheetPage(kAbilityPage));
  EXPECT_EQ(placed.m_byZ, 7);
  EXPECT_EQ(EditConfig.m_nCharaPage, kAbilityPage);
}

// Stepping on pages 2 and 3 shows each entry's values, and the entries
// changed on the way are stored together.
TEST_F(CharaPagesTest, SteppingOnPagesTwoAndThree) {
  for (int i = 1; i < kStageEntries; ++i) {
    g_Stage.m_vChara[i].m_byZ = static_cast<uint8_t>(i % 8);
    g_Stage.m_vChara[i].m_nHP = 100 + i;
  }
  EditConfig.m_nCharaPage = kViewPage;
  harness_.On(IDD_CHARA_PAGE3, DlgScript()
                                   .Then([](const DlgView& v) {
                                     EXPECT_EQ(v.Text(1023), "No.3");
                                     EXPECT_EQ(v.Text(1061), "103");
                                   })
                                   .Click(1021)
                                   .Then([](const DlgView& v) { EXPECT_EQ(v.Text(1061), "102"); })
                                   .SetText(1061, "222")
                                   .SheetButton(PSBTN_OK));
  Run(1, &g_Stage.m_vChara[1], 1,
      DlgScript()
          .Click(1022)
          .Then([](const DlgView& v) {
            EXPECT_EQ(v.Text(1023), "No.2");
            EXPECT_EQ(v.Text(1256), "2");
          })
          .SetText(1256, "7")
          .Click(1022)
          .Then([](const DlgView& v) { EXPECT_EQ(v.Text(1256), "3"); })
          .SheetPage(kAbilityPage),
      IDD_CHARA_PAGE2);
  EXPECT_EQ(g_Stage.m_vChara[2].m_byZ, 7);
  EXPECT_EQ(g_Stage.m_vChara[2].m_nHP, 222);
  EXPECT_EQ(g_Stage.m_vChara[3].m_byZ, 3);
  EXPECT_EQ(g_Stage.m_vChara[3].m_nHP, 103);
}

// The fields page 1 shows, in one line.
std::string CharaPage1Fields(const cEdChara& c) {
  std::string s = c.m_strName;
  for (int n : {int(c.m_byParentKind), int(c.m_wParentIndex), int(c.m_byControl), int(c.m_byForce),
                int(c.m_byCharaId), int(c.m_byCondMode), int(c.m_bCondOnce), int(c.m_bRight),
                int(c.m_byCloneNum), int(c.m_sOfsX), int(c.m_sOfsXClone), int(c.m_sOfsY), int(c.m_sOfsYClone),
                int(c.m_bFlipX), int(c.m_bFlipY), int(c.m_vCond.size())})
    s += " " + std::to_string(n);
  s += " /";
  for (size_t g = 0; g < 9 && g < c.m_bbInherit.size(); ++g) s += std::to_string(c.m_bbInherit[g]);
  return s;
}

// "→" on page 2 to an entry of another parent palette, a field of page 2
// changed, page 1 looked at, OK: each entry keeps its own page 1 (its
// parent too), the entry stepped to gets the change, and a character
// placed on the map that inherits from it keeps what it takes from it;
// the saved stage reads back the same. Clicks and the drop-down list as a
// user's, through the input queue.
TEST_F(CharaPagesTest, SteppingOnPageTwoKeepsEachEntrysFirstPage) {
  for (bool bPage1 : {false, true}) {
    SCOPED_TRACE(bPage1);
    g_CommonPlt.m_vChara[3].m_byForce = 5;
    cEdChara& coin = g_Stage.m_vChara[4];
    coin = Entry("Coin");
    coin.m_sOfsY = -4;
    coin.m_byCharaId = 2;
    cEdChara& heart = g_Stage.m_vChara[5];
    heart = Entry("Heart");
    heart.m_byParentKind = 1;
    heart.m_wParentIndex = 3;
    heart.m_bbInherit[2] = 1;  // the force
    heart.m_byForce = 5;
    heart.m_sOfsX = 12;
    heart.m_byCharaId = 9;
    cEdChara heir = Entry("heir");
    heir.m_byParentKind = 2;
    heir.m_wParentIndex = 5;
    for (size_t g : {0u, 2u, 7u}) heir.m_bbInherit[g] = 1;
    heir.ApplyInherit();
    g_Stage.CharaAt(0, 0) = heir;
    const std::string strCoin = CharaPage1Fields(coin);
    const std::string strHeart = CharaPage1Fields(heart);
    const std::string strHeir = CharaPage1Fields(heir);
    ASSERT_EQ(heir.m_strName, "Heart");
    ASSERT_EQ(heir.m_sOfsX, 12);

    EditConfig.m_nCharaPage = kViewPage;
    Run(1, &coin, 4, DlgScript().Then([&](const DlgView& v) {
      HWND hSheet = SheetOf(v);
      ClickWindow(v.Item(1022));
      ASSERT_TRUE(RouteUntil(wndList_, [&] { return v.Text(1023) == "No.5"; }));
      ASSERT_TRUE(PickComboRow(wndList_, v.Item(1266), 1));
      if (bPage1) {
        ASSERT_TRUE(ClickSheetTab(wndList_, hSheet, 0));
      }
      EXPECT_TRUE(ClickSheetButton(wndList_, hSheet, IDOK, [&] { return SheetClosed(hSheet); }));
    }),
        IDD_CHARA_PAGE2);
    cEdStage saved;
    ASSERT_EQ(g_Stage.Save("stage.bin"), 1);
    ASSERT_EQ(saved.Load("stage.bin"), 1);
    for (cEdStage* pStage : {&g_Stage, &saved}) {
      EXPECT_EQ(CharaPage1Fields(pStage->m_vChara[4]), strCoin);
      EXPECT_EQ(CharaPage1Fields(pStage->m_vChara[5]), strHeart);
      EXPECT_EQ(pStage->m_vChara[5].m_byGiant, 2);
      EXPECT_EQ(CharaPage1Fields(pStage->CharaAt(0, 0)), strHeir);
    }
  }
}

// "一覧" opens the chip picker on the kind's sheet and on the mark sheet;
// the picked chip goes into the number.
TEST_F(CharaPagesTest, ThePickersFillTheNumbers) {
  auto pick = [](int x, int y) {
    return DlgScript().Then(
        [x, y](const DlgView& v) { SendMessageA(v.Dlg(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y)); });
  };
  harness_.On(IDD_CHIP_PICK, pick(40, 165));
  harness_.On(IDD_CHIP_PICK, pick(69, 5));
  harness_.On(IDD_CHIP_PICK, DlgScript().CloseBox());
  cEdChara placed = Entry("P");
  placed.m_byMarkShow = 1;
  RunPlaced(placed, kViewPage,
            DlgScript()
                .Click(1446)
                .Then([](const DlgView& v) { EXPECT_EQ(v.Text(1036), "20"); })
                .Click(1445)
                .Then([](const DlgView& v) { EXPECT_EQ(v.Text(11040), "30"); })
                .Click(1445)
                .Then([](const DlgView& v) { EXPECT_EQ(v.Text(11040), "30"); })
                .SheetButton(PSBTN_OK));
  EXPECT_EQ(placed.m_wGraphicNo, 20);
  EXPECT_EQ(placed.m_wMark, 30);
}

// Both pictures show the graphic the controls hold, before OK.
TEST_F(CharaPagesTest, ThePicturesFollowTheControls) {
  auto drawn = [](uint16_t wNo) {
    cEdChara c = Entry("P");
    c.m_byGraphicKind = 1;
    c.m_wGraphicNo = wNo;
    auto dc = std::make_shared<cMemDC>();
    dc->CreateDib(32, 32, 32, 0);
    dc->Fill(RGB(0, 0, 0));
    DrawCharaGraphic(*dc, 0, 0, c, 0);
    return dc;
  };
  const auto want = drawn(5);
  const auto before = drawn(1);
  cEdChara placed = Entry("P");
  placed.m_byGraphicKind = 1;
  RunPlaced(placed, kViewPage,
            DlgScript()
                .SetText(1036, "5")
                .Then([&](const DlgView& v) {
                  int nDiffer = 0;
                  for (int y = 0; y < 32; ++y) {
                    for (int x = 0; x < 32; ++x) {
                      const uint8_t* px = want->View().At(x, y);
                      const uint32_t rgb = static_cast<uint32_t>(px[2]) << 16 | px[1] << 8 | px[0];
                      const uint8_t* old = before->View().At(x, y);
                      nDiffer += rgb != (static_cast<uint32_t>(old[2]) << 16 | old[1] << 8 | old[0]);
                      EXPECT_EQ(v.CanvasPixel(1060, x, y), rgb) << x << "," << y;
                      EXPECT_EQ(v.CanvasPixel(1070, x, y), rgb) << x << "," << y;
                    }
                  }
                  EXPECT_GT(nDiffer, 0);
                })
                .SheetButton(PSBTN_CANCEL));
  EXPECT_EQ(placed.m_wGraphicNo, 1);
}

// The drop-down lists show their rows: page 1's parent palette and
// judgement type, and the flow page's timing, the sheet having been
// opened and closed once before.
TEST_F(CharaPagesTest, DroppedListsShowTheirRows) {
  cEdChara placed = Entry("P");
  placed.m_byParentKind = 1;
  placed.m_wParentIndex = 2;
  for (int nRun = 0; nRun < 2; ++nRun) {
    Run(0, &placed, -1, DlgScript().Then([&](const DlgView& v) {
      HWND hSheet = SheetOf(v);
      ExpectDroppedListDrawn(wndList_, v.Item(1268));
      ExpectDroppedListDrawn(wndList_, v.Item(1255));
      ASSERT_TRUE(ClickSheetTab(wndList_, hSheet, 3));
      const DlgView flow(PropSheet_GetCurrentPageHwnd(hSheet));
      ASSERT_TRUE(IsWindowEnabled(flow.Item(1089)));
      ExpectDroppedListDrawn(wndList_, flow.Item(1089));
      EXPECT_TRUE(ClickSheetButton(wndList_, hSheet, IDCANCEL, [&] { return SheetClosed(hSheet); }));
    }));
    EditConfig.m_nCharaPage = 0;
  }
}

}  // namespace

}  // namespace qvtest
