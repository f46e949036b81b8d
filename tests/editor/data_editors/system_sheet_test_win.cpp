// The system settings sheet opened by the stage editor window's command on
// a fresh copy of the sample project, its pages driven by real messages,
// "data\\System.dat" read back; the sound previews go to a recorder.
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "data_model/data_path.h"
#include "data_model/database.h"
#include "data_model/system_labels.h"
#include "editor/shell/editor_app_win.h"
#include "framework/windows/dlg_template.h"
#include "framework/windows/prop_sheet_win.h"
#include "tests/editor/data_editors/sheet_input_win.h"
#include "tests/editor/data_editors/system_sheet_fixture_win.h"
#include "tests/support/file_dialog_driver_win.h"

namespace qvtest {

// Nine tabs "1" to "9", each page's template scaled by the rates in force;
// the stage editor is back once the sheet closed.
TEST_F(SystemSheetTest, NineTabsOnScaledTemplates) {
  g_dSheetRateX = 1.5;
  g_dSheetRateY = 1.25;
  std::vector<std::string> vTabs;
  std::vector<std::pair<int, int>> vSizes;
  Run(DlgScript()
          .Then([&](const DlgView& v) {
            EXPECT_FALSE(IsWindowEnabled(g_pStageEditWnd->m_hWnd));
            HWND hTab = reinterpret_cast<HWND>(SendMessageA(SheetOf(v), PSM_GETTABCONTROL, 0, 0));
            for (int i = 0; i < TabCtrl_GetItemCount(hTab); ++i) {
              char szText[16] = {};
              TCITEMA item = {};
              item.mask = TCIF_TEXT;
              item.pszText = szText;
              item.cchTextMax = sizeof szText;
              SendMessageA(hTab, TCM_GETITEMA, i, reinterpret_cast<LPARAM>(&item));
              vTabs.push_back(szText);
            }
            char szTitle[64] = {};
            GetWindowTextA(SheetOf(v), szTitle, sizeof szTitle);
            EXPECT_EQ(std::string(szTitle), "システムの設定");
            for (const std::vector<uint8_t>& vTemplate : g_pStageEditWnd->m_pSystemSheet->m_vTemplate) {
              cDlgTemplateHead head;
              ASSERT_TRUE(ReadDlgTemplateHead(vTemplate.data(), vTemplate.size(), head));
              vSizes.push_back({head.cx, head.cy});
            }
          })
          .SheetButton(PSBTN_CANCEL));
  g_dSheetRateX = g_dSheetRateY = 1.0;
  EXPECT_EQ(vTabs, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
  const int kSize[9][2] = {{451, 381}, {441, 401}, {443, 415}, {450, 401}, {423, 401},
                           {421, 351}, {451, 415}, {451, 415}, {451, 415}};
  ASSERT_EQ(vSizes.size(), 9u);
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(vSizes[i].first, static_cast<int>(kSize[i][0] * 1.5)) << i;
    EXPECT_EQ(vSizes[i].second, static_cast<int>(kSize[i][1] * 1.25)) << i;
  }
  EXPECT_TRUE(IsWindowEnabled(g_pStageEditWnd->m_hWnd));
  EXPECT_TRUE(IsWindowVisible(g_pStageEditWnd->m_hWnd));
}

// Page 1 on a new project's data: the defaults, the greyed score still
// stored, the preview following the font box before Apply; Cancel keeps
// the stored font.
TEST_F(SystemSheetTest, GeneralPage) {
  g_SystemData.Init();
  std::vector<uint32_t> vBefore, vAfter;
  Run(DlgScript()
          .Then([&](const DlgView& v) {
            EXPECT_EQ(v.ComboSel(1454), 60);
            EXPECT_EQ(v.ComboItems(1454).size(), 122u);
            EXPECT_EQ(v.ComboItems(1454)[60], "ＭＳ Ｐゴシック");
            EXPECT_EQ(v.Text(1327), "100");
            EXPECT_EQ(v.Text(1329), "16");
            EXPECT_EQ(v.Checked(1318), 1);
            EXPECT_FALSE(v.Enabled(1318));  // no pause with the Space key
            EXPECT_FALSE(v.Enabled(1327));
            EXPECT_FALSE(v.Enabled(1329));
            EXPECT_EQ(v.ComboItems(1455), (std::vector<std::string>{"速度重視", "互換性重視"}));
            vBefore = Preview(v);
            EXPECT_FALSE(AllBlack(vBefore));
          })
          .Click(1320)
          .Click(1357)
          .SetText(1327, "250")
          .Then([](const DlgView& v) {
            EXPECT_TRUE(v.Enabled(1318));
            EXPECT_TRUE(v.Enabled(1327));
          })
          .Click(1357)
          .Then([](const DlgView& v) { EXPECT_FALSE(v.Enabled(1327)); })
          .SetText(1317, "My Game")
          .SelectCombo(1454, kSymbolFace)
          .Then([&](const DlgView& v) { vAfter = Preview(v); })
          .SheetButton(PSBTN_APPLYNOW)
          .SelectCombo(1454, 3)
          .SheetButton(PSBTN_CANCEL));
  EXPECT_NE(vBefore, vAfter);
  EXPECT_FALSE(AllBlack(vAfter));
  cSystemData d = Stored();
  EXPECT_EQ(d.m_strTitle, "My Game");
  EXPECT_EQ(d.m_bSpacePause, 1u);
  EXPECT_EQ(d.m_b1UpClear, 0u);
  EXPECT_EQ(d.m_n1UpScore, 250u);
  EXPECT_EQ(d.m_nFont, static_cast<uint32_t>(kSymbolFace));
  EXPECT_EQ(g_SystemData.m_nFont, static_cast<uint32_t>(kSymbolFace));  // the later choice was cancelled
  EXPECT_EQ(preview_.Take(), (std::vector<std::string>{"stop"}));
}

// A font index outside the table (a damaged file) leaves the preview black;
// so does one the table holds no face for.
TEST_F(SystemSheetTest, FontOutsideTheTableLeavesThePreviewBlack) {
  g_SystemData.Init();
  g_SystemData.m_nFont = 200;
  bool bBlack = false;
  Run(DlgScript()
          .Then([&](const DlgView& v) {
            EXPECT_EQ(v.ComboSel(1454), -1);
            bBlack = AllBlack(Preview(v));
          })
          .SheetButton(PSBTN_CANCEL));
  EXPECT_TRUE(bBlack);
}

// Page 2: the new project's modes, shared lives taking the map choices
// with it, ranking items greyed but kept, lives within 1 to 99.
TEST_F(SystemSheetTest, ModePage) {
  g_SystemData.Init();
  DlgScript page2;
  page2
      .Then([](const DlgView& v) {
        for (int nId : {1327, 1328, 1344}) EXPECT_EQ(v.Checked(nId), 1) << nId;
        for (int nId : {1321, 1330, 1337}) {
          EXPECT_FALSE(v.Enabled(nId)) << nId;
          EXPECT_EQ(v.Text(nId), "5") << nId;
        }
        EXPECT_TRUE(v.Enabled(1356));
        EXPECT_EQ(v.Checked(1356), 1);
      })
      .Click(1320)
      .Then([](const DlgView& v) {
        for (int nId : {1356, 1358}) {
          EXPECT_FALSE(v.Enabled(nId)) << nId;
          EXPECT_EQ(v.Checked(nId), 0) << nId;
        }
      })
      .Click(1320)
      .Then([](const DlgView& v) {
        for (int nId : {1356, 1358}) {
          EXPECT_TRUE(v.Enabled(nId)) << nId;
          EXPECT_EQ(v.Checked(nId), 0) << nId;
        }
      })
      .Click(1335)
      .Then([](const DlgView& v) {
        for (int nId : {1332, 1333, 1334, 1352, 1353}) {
          EXPECT_FALSE(v.Enabled(nId)) << nId;
          EXPECT_EQ(v.Checked(nId), 1) << nId;
        }
        for (int nId : {1326, 1339}) EXPECT_TRUE(v.Enabled(nId)) << nId;
      })
      .Click(1328)
      .Click(1344)
      .Then([](const DlgView& v) {
        EXPECT_TRUE(v.Enabled(1330));
        EXPECT_TRUE(v.Enabled(1337));
      })
      .SetText(1330, "0")
      .SetText(1337, "100")
      .SetText(1336, "12")
      .SheetButton(PSBTN_OK);
  harness_.On(kIddSysMode, std::move(page2));
  Run(DlgScript().SheetPage(1));
  cSystemData d = Stored();
  EXPECT_EQ(d.m_bShareLives, 1u);
  EXPECT_EQ(d.m_bDeathToMap, 0u);
  EXPECT_EQ(d.m_bMapShowLives, 0u);
  EXPECT_EQ(d.m_vRanking[1].m_bRanking, 0u);
  EXPECT_EQ(d.m_vRanking[1].m_bbItem, (std::vector<uint8_t>{1, 1, 1, 1, 1}));
  EXPECT_EQ(d.m_nnLivesInfinite, (std::vector<int32_t>{1, 0, 0, 1}));
  EXPECT_EQ(d.m_nnLives[1], 1);
  EXPECT_EQ(d.m_nnLives[2], 99);
  EXPECT_EQ(d.m_nChallengeWorlds, 12u);
  EXPECT_EQ(d.m_nnLives[3], g_SystemData.m_nnLives[3]);
}

// Page 3: the previews play what the boxes show now and report what does
// not play; the colour edits follow the format; a stock box greys its reset
// box and keeps the mark; a music choice beyond the database is stored as 0.
TEST_F(SystemSheetTest, StockSoundPage) {
  g_SystemData.Init();
  g_Database.m_vBgm.resize(3);
  g_Database.m_vBgm[1].m_strName = "here";
  g_Database.m_vBgm[1].m_strPath = "bgm\\here.ogg";
  g_Database.m_vBgm[1].m_nVolume = 80;
  g_Database.m_vBgm[2].m_strName = "gone";
  g_Database.m_vBgm[2].m_strPath = "bgm\\gone.ogg";
  g_Database.m_vBgm[2].m_nVolume = 100;
  CreateDirectoryA("bgm", nullptr);
  CreateDirectoryA("wave", nullptr);
  for (const char* p : {"bgm\\here.ogg", "wave\\typed.wav"}) {
    HANDLE h = CreateFileA(p, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    CloseHandle(h);
  }
  g_SystemData.m_nnBgm[3] = 2;
  std::vector<std::vector<std::string>> vCalls;
  std::vector<std::vector<std::string>> vBoxes;
  auto note = [&](const DlgView&) {
    vCalls.push_back(preview_.Take());
    vBoxes.push_back(Boxes());
  };
  DlgScript page3;
  page3
      .Then([](const DlgView& v) {
        EXPECT_EQ(v.ComboItems(1349), (std::vector<std::string>{"なし", "001 here", "002 gone"}));
        EXPECT_EQ(v.ComboSel(1404), 2);
        for (int nId : {1410, 1412, 1414}) EXPECT_FALSE(v.Enabled(nId)) << nId;
        EXPECT_EQ(v.Checked(1468), 1);  // HP reset after a death
        EXPECT_FALSE(v.Enabled(1468));
        EXPECT_TRUE(v.Enabled(1457));
      })
      .Click(1350)  // "なし"
      .Then(note)
      .SelectCombo(1352, 1)
      .Click(1351)
      .Then(note)
      .SelectCombo(1354, 2)
      .Click(1353)
      .Then(note)
      .SetText(1358, "wave\\typed.wav")
      .Click(1360)
      .Then(note)
      .SetText(1358, "wave\\missing.wav")
      .Click(1360)
      .Then(note)
      .Click(1363)  // an empty box plays nothing
      .Then(note)
      .SelectCombo(1409, 1)
      .Then([](const DlgView& v) {
        for (int nId : {1410, 1412, 1414}) EXPECT_TRUE(v.Enabled(nId)) << nId;
      })
      .SetText(1412, "177")
      .Click(1327)
      .Then([](const DlgView& v) {
        EXPECT_FALSE(v.Enabled(1457));
        EXPECT_TRUE(v.Enabled(1458));
      })
      .Click(1338)
      .Then([](const DlgView& v) {
        EXPECT_TRUE(v.Enabled(1468));
        EXPECT_EQ(v.Checked(1468), 1);
      })
      .Then([&](const DlgView&) { g_Database.m_vBgm.resize(2); })
      .SheetButton(PSBTN_OK);
  harness_.On(kIddSysStockSound, std::move(page3));
  Run(DlgScript().SheetPage(2));
  const std::vector<std::vector<std::string>> kCalls = {
      {},
      {"slot 0 bgm\\here.ogg 80", "play 0 0 1 1"},
      {"slot 0 bgm\\gone.ogg 100", "play 0 0 1 1"},
      {"wave 0 wave\\typed.wav 0 owned"},
      {"wave 0 wave\\missing.wav 0 owned"},
      {},
  };
  EXPECT_EQ(vCalls, kCalls);
  const std::vector<std::string> kFailed = {"読み込み失敗！"};
  const std::vector<std::vector<std::string>> kBoxes = {{}, {}, kFailed, {}, kFailed, {}};
  EXPECT_EQ(vBoxes, kBoxes);
  cSystemData d = Stored();
  EXPECT_EQ(d.m_strSound[1], "wave\\missing.wav");
  EXPECT_EQ(d.m_nnBgm, (std::vector<int32_t>{0, 1, 0, 0}));  // entry 2 is gone now
  EXPECT_EQ(d.m_nBmpFormat, 1u);
  EXPECT_EQ(d.m_byKeyGreen, 177);
  EXPECT_EQ(d.m_bbStock[0], 0);
  EXPECT_EQ(d.m_bbStock[11], 1);
  EXPECT_EQ(d.m_bbStockReset[11], 1);
  EXPECT_EQ(preview_.Take(), (std::vector<std::string>{"stop"}));
}

// "参照" puts the picked sound's path relative to the project folder into
// the box; the field changes only on Apply.
TEST_F(SystemSheetTest, BrowsedSoundGoesIntoItsBox) {
  g_SystemData.Init();
  CreateDirectoryA("wave", nullptr);
  CloseHandle(CreateFileA("wave\\pick.wav", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  std::string strShown;
  harness_.On(kIddSysStockSound, DlgScript()
                                     .Then([&](const DlgView& v) {
                                       std::thread driver = DriveFileDialog("効果音の選択", "pick.wav", IDOK);
                                       SendMessageA(v.Item(1359), BM_CLICK, 0, 0);
                                       driver.join();
                                       strShown = v.Text(1358);
                                     })
                                     .SheetButton(PSBTN_CANCEL));
  Run(DlgScript().SheetPage(2));
  EXPECT_EQ(strShown, ".\\wave\\pick.wav");
  EXPECT_EQ(g_SystemData.m_strSound[1], "");
}

// A file that cannot be written: the box names it, the sheet stays open
// with the values in memory, and the file keeps its bytes.
TEST_F(SystemSheetTest, UnwritableFileKeepsTheSheetOpen) {
  ASSERT_EQ(g_SystemData.SaveFile(0), 1);
  const std::string strBefore = ReadFileBytes(kSystemFile);
  ASSERT_TRUE(SetFileAttributesA(kSystemFile, FILE_ATTRIBUTE_READONLY));
  bool bStayed = false;
  std::vector<std::string> vBoxes;
  Run(DlgScript()
          .SetText(1317, "Unsaved")
          .SheetButton(PSBTN_OK)
          .Then([&](const DlgView& v) {
            bStayed = IsWindow(SheetOf(v)) && IsWindowVisible(SheetOf(v));
            vBoxes = Boxes();
          })
          .SheetButton(PSBTN_CANCEL));
  SetFileAttributesA(kSystemFile, FILE_ATTRIBUTE_NORMAL);
  EXPECT_TRUE(bStayed);
  EXPECT_EQ(vBoxes, (std::vector<std::string>{"data\\System.dat の保存に失敗しました！"}));
  EXPECT_EQ(ReadFileBytes(kSystemFile), strBefore);
  EXPECT_EQ(g_SystemData.m_strTitle, "Unsaved");
}

// Opened again, the sheet shows what was stored; with page 2 shown Apply
// runs for both pages and stores one content.
TEST_F(SystemSheetTest, ReopenedSheetShowsTheStoredValues) {
  g_SystemData.Init();
  harness_.On(kIddSysMode, DlgScript().Click(1345).SheetButton(PSBTN_APPLYNOW).SheetButton(PSBTN_CANCEL));
  Run(DlgScript().SetText(1329, "7").Click(1361).SheetPage(1));
  const std::string strSaved = ReadFileBytes(kSystemFile);
  cSystemData d = Stored();
  EXPECT_EQ(d.m_nInvincibleSpeed, 7u);
  EXPECT_EQ(d.m_bStoryHiScore, 0u);
  ASSERT_EQ(g_SystemData.Save("again.dat"), 1);
  EXPECT_EQ(ReadFileBytes("again.dat"), strSaved);
  harness_.On(
      kIddSysMode,
      DlgScript().Then([](const DlgView& v) { EXPECT_EQ(v.Checked(1345), 0); }).SheetButton(PSBTN_CANCEL));
  Run(DlgScript()
          .Then([](const DlgView& v) {
            EXPECT_EQ(v.Text(1329), "7");
            EXPECT_TRUE(v.Enabled(1329));
          })
          .SheetPage(1));
}

// The focus in an edit of page 1 or 2, a value typed there key by key and
// a real click on OK: the editor's own loop serves the click, the file
// holds the value, and the sheet is gone as soon as the queue ran empty,
// without a second click that would close it unsaved.
TEST_F(SystemSheetTest, OkWithTheFocusInAnEditClosesAtOnce) {
  struct Case {
    int nPage;
    WORD wEdit;
    std::function<std::string(const cSystemData&)> fnStored;
  };
  const Case cases[] = {{0, 1317, [](const cSystemData& d) { return d.m_strTitle; }},
                        {1, 1336, [](const cSystemData& d) { return std::to_string(d.m_nChallengeWorlds); }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nPage);
    SendMessageA(g_pStageEditWnd->m_hWnd, WM_COMMAND, 40122, 0);
    ASSERT_NE(g_pStageEditWnd->m_pSystemSheet, nullptr);
    HWND hSheet = g_pStageEditWnd->m_pSystemSheet->m_hSheetWnd;
    if (c.nPage != 0) {
      ASSERT_TRUE(ClickSheetTab(g_WndList, hSheet, c.nPage));
    }
    HWND hPage = reinterpret_cast<HWND>(SendMessageA(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0));
    HWND hEdit = GetDlgItem(hPage, c.wEdit);
    ASSERT_NE(hEdit, nullptr);
    ClickWindow(hEdit);
    ASSERT_TRUE(RouteUntil(g_WndList, [&] { return GetFocus() == hEdit; }));
    // The whole text selected, then two digits typed over it.
    SendKeys({VK_END, -VK_END, VK_SHIFT, VK_HOME, -VK_HOME, -VK_SHIFT});
    ASSERT_TRUE(RouteUntil(g_WndList, [&] {
      DWORD dwFrom = 1, dwTo = 0;
      SendMessageA(hEdit, EM_GETSEL, reinterpret_cast<WPARAM>(&dwFrom), reinterpret_cast<LPARAM>(&dwTo));
      return dwFrom == 0 && dwTo > 0;
    }));
    for (const char* pShown : {"2", "24"}) {
      const int nKey = pShown[std::string(pShown).size() - 1];
      ASSERT_TRUE(TypeKey(g_WndList, nKey, [&] {
        char szShown[64] = {};
        GetWindowTextA(hEdit, szShown, sizeof szShown);
        return std::string(szShown) == pShown;
      }));
    }
    // The pointer rests on OK before the button goes down and up, as a
    // user's does: the release is the last message the click brings.
    ASSERT_TRUE(PointAt(g_WndList, GetDlgItem(hSheet, IDOK)));
    PressLeftButton();
    // The editor's loop, without its idle step: the messages up to the
    // click handled and the file written, then not one more.
    bool bWritten = false;
    const DWORD dwStart = GetTickCount();
    while (!bWritten && GetTickCount() - dwStart < kInputWaitMs) {
      int nQuit = 0;
      ASSERT_EQ(ServeEditorMessages(&nQuit), 0);
      cSystemData d;
      bWritten = d.Load(kSystemFile) == 1 && c.fnStored(d) == "24";
      if (!bWritten) MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    ASSERT_TRUE(bWritten);
    EXPECT_EQ(g_pStageEditWnd->m_pSystemSheet, nullptr);
    EXPECT_FALSE(IsWindow(hSheet));
    if (g_pStageEditWnd->m_pSystemSheet != nullptr) {
      SendMessageA(hSheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
      RouteWhileOpen(g_WndList, g_pStageEditWnd->m_pSystemSheet);
    }
  }
}

}  // namespace qvtest
