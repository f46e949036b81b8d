// Pages 4 to 9 of the system settings sheet: the status window, menus and
// ranking kinds, the terms, the "System.ini" table and the compatibility
// switches, driven by real messages and read back from "data\\System.dat".
#include <string>
#include <vector>

#include "tests/editor/data_editors/system_sheet_fixture_win.h"
#include "tests/support/hex_fixture.h"

namespace qvtest {

namespace {

// The switches: page index, check box, member.
struct Switch {
  // Zero-based page index, as SheetPage takes it: 6 is the page the headings call page 7.
  int nPage;
  // Not unique without nPage: 1495 to 1499 stand on both page 7 and page 8 for different members,
  // so a lookup by id has to filter by page first.
  int nId;
  // A pointer to member lets one loop read the same switch from the stored file's data or from
  // g_SystemData.
  uint32_t cSystemData::*pMember;
  const char* pName;
};
// Rows stay grouped by rising page index: OldProjectShowsItsSwitches gathers names page by page
// and compares them with SwitchesOn, which goes in table order. A new row also changes the count
// of 44 checked in CompatBoxesSetTheirSwitches.
const Switch kSwitches[] = {
    {6, 1358, &cSystemData::m_bOld212, "m_bOld212"},
    {6, 1359, &cSystemData::m_bOld260, "m_bOld260"},
    {6, 1364, &cSystemData::m_bOld523, "m_bOld523"},
    {6, 1365, &cSystemData::m_bOld554, "m_bOld554"},
    {6, 1366, &cSystemData::m_bOld616, "m_bOld616"},
    {6, 1367, &cSystemData::m_bOld668, "m_bOld668"},
    {6, 1368, &cSystemData::m_bOld676, "m_bOld676"},
    {6, 1369, &cSystemData::m_bOld694, "m_bOld694"},
    {6, 1370, &cSystemData::m_bOld696, "m_bOld696"},
    {6, 1371, &cSystemData::m_bOld720, "m_bOld720"},
    {6, 1372, &cSystemData::m_bOld722, "m_bOld722"},
    {6, 1373, &cSystemData::m_bOld732, "m_bOld732"},
    {6, 1374, &cSystemData::m_bOld734, "m_bOld734"},
    {6, 1375, &cSystemData::m_bOld747, "m_bOld747"},
    {6, 1376, &cSystemData::m_bOld751, "m_bOld751"},
    {6, 1377, &cSystemData::m_bOld759Order, "m_bOld759Order"},
    {6, 1378, &cSystemData::m_bOld759Shot, "m_bOld759Shot"},
    {7, 1485, &cSystemData::m_bOld759Line, "m_bOld759Line"},
    {7, 1486, &cSystemData::m_bOld772, "m_bOld772"},
    {7, 1487, &cSystemData::m_bOld780, "m_bOld780"},
    {7, 1488, &cSystemData::m_bOld781, "m_bOld781"},
    {7, 1489, &cSystemData::m_bOld782, "m_bOld782"},
    {7, 1490, &cSystemData::m_bOld792, "m_bOld792"},
    {7, 1491, &cSystemData::m_bOld804, "m_bOld804"},
    {7, 1492, &cSystemData::m_bOld807, "m_bOld807"},
    {7, 1493, &cSystemData::m_bOld816, "m_bOld816"},
    {7, 1494, &cSystemData::m_bOld817, "m_bOld817"},
    {7, 1495, &cSystemData::m_bOld818, "m_bOld818"},
    {7, 1496, &cSystemData::m_bOld821, "m_bOld821"},
    {7, 1497, &cSystemData::m_bOld825, "m_bOld825"},
    {7, 1498, &cSystemData::m_bOld829, "m_bOld829"},
    {7, 1499, &cSystemData::m_bOld817to832, "m_bOld817to832"},
    {8, 1495, &cSystemData::m_bOld836, "m_bOld836"},
    {8, 1496, &cSystemData::m_bOld837, "m_bOld837"},
    {8, 1497, &cSystemData::m_bOld840, "m_bOld840"},
    {8, 1498, &cSystemData::m_bOld844Player, "m_bOld844Player"},
    {8, 1499, &cSystemData::m_bOld844Enemy, "m_bOld844Enemy"},
    {8, 1500, &cSystemData::m_bOld844Height, "m_bOld844Height"},
    {8, 1501, &cSystemData::m_bOld656to844, "m_bOld656to844"},
    {8, 1502, &cSystemData::m_bOld860, "m_bOld860"},
    {8, 1503, &cSystemData::m_bOld873, "m_bOld873"},
    {8, 1504, &cSystemData::m_bOld822to890, "m_bOld822to890"},
    {8, 1505, &cSystemData::m_bOld890Pos, "m_bOld890Pos"},
    {8, 1506, &cSystemData::m_bOld890Code, "m_bOld890Code"},
};

// The names of the switches that are on.
std::vector<std::string> SwitchesOn(const cSystemData& d) {
  // Names come out in table order, and a nonzero value counts as on, not just 1.
  std::vector<std::string> v;
  for (const Switch& s : kSwitches) {
    if (d.*s.pMember != 0) v.push_back(s.pName);
  }
  return v;
}

// An existing file is replaced whole. The assertion needs a void function and leaves only this
// helper, not the calling test.
void WriteBytes(const char* pPath, const std::string& strBytes) {
  HANDLE h = CreateFileA(pPath, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  DWORD dwDone = 0;
  WriteFile(h, strBytes.data(), static_cast<DWORD>(strBytes.size()), &dwDone, nullptr);
  CloseHandle(h);
}

}  // namespace

// Page 4: the new project's texts and digits; "シンボルを表示" greys an
// item's text, "表示" all of the item's controls, the option menu's
// "ランキング登録" the four kinds; greyed values are still stored.
TEST_F(SystemSheetTest, StatusPage) {
  ASSERT_TRUE(LoadNewProjectData());
  DlgScript page4;
  // The steps are only queued here; they run inside Run, once the page's dialog is up.
  page4
      .Then([](const DlgView& v) {
        const std::vector<std::string> kTexts = {"スコア", "スコア", "HP", "SP", "人"};
        for (int i = 0; i < 5; ++i) {
          EXPECT_EQ(v.Text(1002 + i), kTexts[i]) << i;
          EXPECT_FALSE(v.Enabled(1002 + i)) << i;  // shown as a symbol
        }
        EXPECT_EQ(v.Text(1360), "4");
        EXPECT_EQ(v.Text(1363), "3");
        EXPECT_EQ(v.Text(1372), "2");
        EXPECT_EQ(v.Checked(1369), 0);
        EXPECT_EQ(v.Text(1007), "はじめから");
        EXPECT_EQ(v.Text(1023), "タイトルへ");
        EXPECT_EQ(v.Text(1024), "手動登録（登録名入力）");
        EXPECT_EQ(v.ComboItems(1463), (std::vector<std::string>{"  ", "％"}));
        for (int nId : {1017, 1018, 1019, 1020, 1021, 1022}) EXPECT_FALSE(v.Text(nId).empty()) << nId;
        for (int nId : {1024, 1025, 1026, 1027}) EXPECT_TRUE(v.Enabled(nId)) << nId;
      })
      .Click(1362)
      .Then([](const DlgView& v) { EXPECT_TRUE(v.Enabled(1003)); })
      .SetText(1003, "PT")
      .SetText(1363, "7")
      .Click(1361)
      .Then([](const DlgView& v) {
        // Box 1361 hides status item 1, which greys its symbol box, its text and its digits just
        // after "PT" and "7" were put in. 1369 stays enabled, so the greying is limited to this
        // item.
        for (int nId : {1362, 1003, 1363}) EXPECT_FALSE(v.Enabled(nId)) << nId;
        EXPECT_TRUE(v.Enabled(1369));
      })
      .Click(1387)
      .Then([](const DlgView& v) {
        // Box 1387 turns off option menu entry 3, which greys its text 1020 and the four ranking
        // kinds 1024 to 1027. "AUTO" is put into 1027 after this, while the box is grey.
        for (int nId : {1020, 1024, 1025, 1026, 1027}) EXPECT_FALSE(v.Enabled(nId)) << nId;
      })
      .Click(1374)
      .Then([](const DlgView& v) { EXPECT_FALSE(v.Enabled(1007)); })
      .SetText(1392, "30")
      .SelectCombo(1463, 1)
      .SetText(1027, "AUTO")
      .SheetButton(PSBTN_OK);
  // The page's script has to be registered before Run, since Run returns only after the sheet has
  // been served to its end.
  harness_.On(kIddSysStatus, std::move(page4));
  Run(DlgScript().SheetPage(3));
  // Reading the file, not g_SystemData, shows that OK wrote the values to disk.
  cSystemData d = Stored();
  EXPECT_EQ(d.m_vStatus[1].m_bShow, 0u);
  EXPECT_EQ(d.m_vStatus[1].m_bShowSymbol, 0u);
  EXPECT_EQ(d.m_vStatus[1].m_strText, "PT");
  EXPECT_EQ(d.m_vStatus[1].m_nDigits, 7u);
  // The limit comes from box 1392 and the unit from the second entry of combo 1463, the percent
  // sign.
  EXPECT_EQ(d.m_vStatus[2].m_nBarLimit, 30u);
  EXPECT_EQ(d.m_vStatus[2].m_nBarUnit, 1u);
  EXPECT_EQ(d.m_vOptionMenu[3].m_bEnable, 0u);
  EXPECT_EQ(d.m_vTitleMenu[0].m_bEnable, 0u);
  EXPECT_EQ(d.m_vTitleMenu[0].m_strText, "はじめから");
  // Kind 3 is box 1024 + 3 = 1027, the one filled while grey.
  EXPECT_EQ(d.m_strRankKind[3], "AUTO");
}

// Page 5: every term of a new project filled; an edited term round-trips.
TEST_F(SystemSheetTest, TermPage) {
  ASSERT_TRUE(LoadNewProjectData());
  DlgScript page5;
  page5
      .Then([](const DlgView& v) {
        // Term t sits in box 1375 + t, so the 29 terms take 1375 to 1403; box 1397, edited below,
        // is term 22.
        for (int t = 0; t < 29; ++t) {
          EXPECT_FALSE(v.Text(1375 + t).empty()) << t;
          EXPECT_EQ(v.Text(1375 + t), g_SystemData.m_strTerm[static_cast<size_t>(t)]) << t;
        }
        // The loop compares the page only with the loaded data; this literal also pins the wording
        // of term 16 (1391 - 1375).
        EXPECT_EQ(v.Text(1391), "保存先が不明です！一度は「セーブ」して下さい！");
      })
      .SetText(1397, "MAP")
      .SheetButton(PSBTN_OK);
  harness_.On(kIddSysTerm, std::move(page5));
  Run(DlgScript().SheetPage(4));
  EXPECT_EQ(Stored().m_strTerm[22], "MAP");
  // A second opening shows the edited term coming back from the data into its box. Cancel ends it,
  // as there is nothing more to store.
  harness_.On(
      kIddSysTerm,
      DlgScript().Then([](const DlgView& v) { EXPECT_EQ(v.Text(1397), "MAP"); }).SheetButton(PSBTN_CANCEL));
  Run(DlgScript().SheetPage(4));
}

// Page 6: a changed key is stored; the text setting "FreeStage" has a text
// box and no up-down.
TEST_F(SystemSheetTest, IniPage) {
  // The values expected below are those Init sets, not those of the new project template.
  g_SystemData.Init();
  DlgScript page6;
  page6
      .Then([](const DlgView& v) {
        EXPECT_EQ(v.Text(1420), "Bpp");
        EXPECT_EQ(v.Text(1441), "FreeStage");
        EXPECT_EQ(v.Text(1442), "");
        EXPECT_EQ(v.Text(1423), "2");
        // No up-down has the stage box as its buddy.
        for (HWND h = GetWindow(v.Dlg(), GW_CHILD); h != nullptr; h = GetWindow(h, GW_HWNDNEXT)) {
          char szClass[32] = {};
          GetClassNameA(h, szClass, sizeof szClass);
          // The class is checked before asking for a buddy because UDM_GETBUDDY lies in the
          // WM_USER range, where another control class may give the same number another meaning.
          if (std::string(szClass) == UPDOWN_CLASSA) {
            EXPECT_NE(reinterpret_cast<HWND>(SendMessageA(h, UDM_GETBUDDY, 0, 0)), v.Item(1442));
          }
        }
        EXPECT_EQ(v.ComboSel(1467), 2);
      })
      .SetText(1420, "Bits")
      .SetText(1442, "data\\lumd\\Opening.lumd_896")
      .SetText(1430, "150")
      .Click(1497)
      .SelectCombo(1466, 1)
      .SheetButton(PSBTN_OK);
  harness_.On(kIddSysIni, std::move(page6));
  Run(DlgScript().SheetPage(5));
  cSystemData d = Stored();
  EXPECT_EQ(d.m_vIniOption[2].m_strKey, "Bits");
  // Only the key of this entry was edited, so its number is expected to be 0 still.
  EXPECT_EQ(d.m_vIniOption[2].m_nDefault, 0u);
  // The 150 typed into box 1430 is expected back as 99, the upper limit for this number.
  EXPECT_EQ(d.m_vIniOption[3].m_nDefault, 99u);
  EXPECT_EQ(d.m_vIniOption[8].m_bText, 1u);
  // With m_bText still 1, the box's content goes to m_strDefault and not to m_nDefault.
  EXPECT_EQ(d.m_vIniOption[8].m_strDefault, "data\\lumd\\Opening.lumd_896");
  // Set by box 1497 of this page; the same id on the compatibility pages belongs to other
  // switches.
  EXPECT_EQ(d.m_bFreeStageToTitle, 1u);
  EXPECT_EQ(d.m_nBpp0D3D, 1u);
}

// A file that stores "FreeStage" as a number opens the page with the
// number in the stage box; nothing asks the editor to close.
TEST_F(SystemSheetTest, IniPageTakesAKindTheTemplateDoesNotExpect) {
  g_SystemData.Init();
  // Entry 8 is turned from text to number in memory, then saved and loaded again, so that the page
  // opens on data as read from a file.
  g_SystemData.m_vIniOption[8].m_bText = 0;
  g_SystemData.m_vIniOption[8].m_nDefault = 5;
  ASSERT_EQ(g_SystemData.SaveFile(0), 1);
  ASSERT_EQ(g_SystemData.Load(kSystemFile), 1);
  // Drops close requests left from before, so the count after Run covers this sheet alone.
  TakeCloseRequests();
  harness_.On(kIddSysIni, DlgScript()
                              .Then([](const DlgView& v) { EXPECT_EQ(v.Text(1442), "5"); })
                              .SetText(1442, "12")
                              .SheetButton(PSBTN_OK));
  Run(DlgScript().SheetPage(5));
  EXPECT_EQ(TakeCloseRequests(), 0);
  EXPECT_TRUE(IsWindow(g_pStageEditWnd->m_hWnd));
  // The entry keeps its number kind, so "12" is stored as the number 12.
  EXPECT_EQ(Stored().m_vIniOption[8].m_nDefault, 12u);
}

// Pages 7 to 9: each box, checked and applied, sets exactly its switch
// (the boxes 1495 to 1499 of pages 8 and 9 included); the switch without a
// box keeps its value.
TEST_F(SystemSheetTest, CompatBoxesSetTheirSwitches) {
  // The test relies on the listed switches being off after Init: each Apply is expected to show
  // exactly one name.
  g_SystemData.Init();
  // This switch has no box and no table row, so it is set by hand and checked after each Apply.
  g_SystemData.m_bOld695 = 1;
  // vExpected grows while a script is built, vOn while it is played; both follow page and table
  // order, so entry i of each belongs to the same switch.
  std::vector<std::vector<std::string>> vOn;
  std::vector<std::vector<std::string>> vExpected;
  for (int nPage = 6; nPage <= 8; ++nPage) {
    DlgScript script;
    for (const Switch& s : kSwitches) {
      if (s.nPage != nPage) continue;
      vExpected.push_back({s.pName});
      // Apply stores without closing the sheet, so the file can be read between two steps.
      // Capturing vOn by reference works because the script is played by Run within this same
      // pass.
      script.Click(s.nId).SheetButton(PSBTN_APPLYNOW).Then([&](const DlgView&) {
        cSystemData d = Stored();
        vOn.push_back(SwitchesOn(d));
        EXPECT_EQ(d.m_bOld695, 1u);
      });
      // The second click clears the box again, so the next Apply finds only its own switch on. The
      // last box of a page is cleared in the file by the closing OK.
      script.Click(s.nId);
    }
    script.SheetButton(PSBTN_OK);
    harness_.On(nPage == 6   ? kIddSysCompat1
                : nPage == 7 ? kIddSysCompat2
                             : kIddSysCompat3,
                std::move(script));
    Run(DlgScript().SheetPage(nPage));
    EXPECT_TRUE(SwitchesOn(Stored()).empty());
  }
  // 17 rows for page index 6, 15 for 7 and 12 for 8. A row with another index would be missing
  // from both lists, and comparing them alone would not show it.
  EXPECT_EQ(vExpected.size(), 44u);
  EXPECT_EQ(vOn, vExpected);
}

// A project file of version 180 opens the pages with the switches its
// reading turned on checked.
TEST_F(SystemSheetTest, OldProjectShowsItsSwitches) {
  WriteBytes(kSystemFile, HexFixture("old_project/System.dat.hex"));
  ASSERT_EQ(g_SystemData.Load(kSystemFile), 1);
  // Without a switch on, the final comparison would hold between two empty lists and prove
  // nothing.
  ASSERT_FALSE(SwitchesOn(g_SystemData).empty());
  std::vector<std::string> vShown;
  for (int nPage = 6; nPage <= 8; ++nPage) {
    harness_.On(nPage == 6   ? kIddSysCompat1
                : nPage == 7 ? kIddSysCompat2
                             : kIddSysCompat3,
                DlgScript()
                    .Then([&, nPage](const DlgView& v) {
                      // The page test comes before the box is read, as an id shared by two pages
                      // would otherwise report the wrong switch.
                      for (const Switch& s : kSwitches) {
                        if (s.nPage == nPage && v.Checked(s.nId)) vShown.push_back(s.pName);
                      }
                    })
                    .SheetButton(PSBTN_CANCEL));
    Run(DlgScript().SheetPage(nPage));
  }
  // Each page was left by Cancel, so g_SystemData is still as loaded and can serve as the expected
  // value.
  EXPECT_EQ(vShown, SwitchesOn(g_SystemData));
}

}  // namespace qvtest
