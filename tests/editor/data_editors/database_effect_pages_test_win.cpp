// The database window's sword type, effect, character effect and screen
// effect pages driven by real messages on a fresh copy of the sample
// project, the lists and files read back.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "data_model/effect_kind.h"
#include "editor/data_editors/effect_page_win.h"
#include "editor/data_editors/kind_effect_pages_win.h"
#include "editor/data_editors/sword_type_page_win.h"
#include "framework/pictures/bmp_palette.h"
#include "framework/windows/list_rows.h"
#include "tests/editor/data_editors/database_fixture_win.h"
#include "tests/support/file_dialog_driver_win.h"
#include "tests/support/temp_dir.h"

namespace qvtest {

namespace {

const char kBitmapDlg[] = "ビットマップの選択";
// The row the lists show after their last entry. Parentheses matter here: with braces the string
// would hold the two characters 64 ('@') and '-', not 64 dashes.
const std::string kEndRow(64, '-');

// The texts come back in the order of vIds, so an expected list has to name its values in the
// order the call names the ids.
std::vector<std::string> Texts(const DlgView& v, const std::vector<int>& vIds) {
  std::vector<std::string> vTexts;
  for (int nId : vIds) vTexts.push_back(v.Text(nId));
  return vTexts;
}

// The five parameter edits and their labels.
const std::vector<int> kParams = {1160, 1161, 1162, 1169, 1171};
// Runs parallel to kParams, index for index. The ids follow no common step: index 3 pairs edit
// 1169 with label 1168, and index 4 pairs edit 1171 with label 1170, so neither list can be
// computed from the other.
const std::vector<int> kLabels = {1165, 1166, 1167, 1168, 1170};

// One flag per entry of kParams, in its order. The state is copied out while the page exists, as
// the controls are gone once the window has closed.
std::vector<bool> Enables(const DlgView& v) {
  std::vector<bool> vOn;
  for (int nId : kParams) vOn.push_back(v.Enabled(nId));
  return vOn;
}

// Fills the parameters from the first one on and leaves the rest as the constructor set them: {7,
// 1, 2} sets three of the five. There is no bounds check, so vParam must not be longer than
// kEffectParamCount.
cCharaEffect CharaEffect(uint32_t nKind, std::vector<int32_t> vParam) {
  cCharaEffect e;
  e.m_nKind = nKind;
  for (size_t i = 0; i < vParam.size(); ++i) e.m_nParam[i] = vParam[i];
  return e;
}

// Copies the parameter array into a vector so that EXPECT_EQ compares the values; two bare arrays
// would be compared by address. A template because character and screen effects are separate types
// that both have m_nParam.
template <class T>
std::vector<int32_t> Params(const T& e) {
  return std::vector<int32_t>(e.m_nParam, e.m_nParam + kEffectParamCount);
}

// A bitmap of the sample project the tests' copies share no drive with.
std::string OtherDriveBitmap() {
  // The macro must expand to a string literal, since it is joined with the literal after it at
  // compile time.
  std::string s = QV_SAMPLE_PROJECT "/bmp/effect/Spark.bmp";
  for (char& ch : s) {
    if (ch == '/') ch = '\\';
  }
  return s;
}

// Counts the PSM_CHANGED a sheet receives.
int g_nChanged = 0;
// The sheet's own window procedure, kept while CountChanged stands in for it. It has to be set
// before a message reaches CountChanged, and it is what the test puts back afterwards.
WNDPROC g_pfnSheetProc = nullptr;
LRESULT CALLBACK CountChanged(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  // A page sends PSM_CHANGED to its sheet to report an edit. The message is counted and still
  // passed on, so the sheet behaves as it would without the counter.
  if (uMsg == PSM_CHANGED) ++g_nChanged;
  return CallWindowProcA(g_pfnSheetProc, hWnd, uMsg, wParam, lParam);
}

// Turns the sheet to the page of the template.
std::function<void(const DlgView&)> TurnTo(WORD wTemplate) {
  // The template id is captured by value because the step runs after TurnTo has returned. It needs
  // the database window to be open, as it reads the sheet from the stage editor window.
  return [wTemplate](const DlgView& v) {
    const cPropSheet* pSheet = g_pStageEditWnd->m_pDatabaseDlg;
    for (size_t i = 0; i < pSheet->m_vPage.size(); ++i) {
      // PSM_SETCURSEL takes the page's position, so the order of m_vPage has to be that of the
      // sheet's tabs. With no page of that template nothing is sent and the sheet stays where it
      // is.
      if (pSheet->m_vPage[i]->m_wTemplateId == wTemplate)
        SendMessageA(GetParent(v.Dlg()), PSM_SETCURSEL, i, 0);
    }
  };
}

// Chooses a file with "参照" (nButton), the dialog typed strName.
void Choose(const DlgView& v, int nButton, const std::string& strName) {
  // The driver has to be running before the click: SendMessage returns only when the button's
  // handler has finished, and that handler waits in the modal file dialog. Started afterwards, the
  // driver would come too late and the test would hang.
  std::thread driver = DriveFileDialog(kBitmapDlg, strName, IDOK);
  SendMessageA(v.Item(nButton), BM_CLICK, 0, 0);
  // Joined before returning, because a std::thread destroyed while still joinable ends the
  // program.
  driver.join();
}

}  // namespace

// A new effect: 32 × 32 cells and one frame; "挿入" cancelled leaves the
// frames, "編集", "挿入" and a double click edit in the frame dialog; the
// cell size is kept in its ranges; OK stores it all.
TEST_F(DatabaseDlgTest, EffectFrames) {
  // The page edits from index 1 on, so two entries give one shown effect. The new one lands behind
  // it at index 2, which is the record checked at the end.
  g_Database.m_vEffect.resize(2);
  // Four scripts for four openings of the frame dialog, used in this order: the cancelled insert,
  // the edit, the second insert and the double click. Adding or removing a click below shifts
  // which script answers which opening.
  harness_.On(kIddEffectFrame, DlgScript().SetText(1202, "99").Cancel());
  harness_.On(kIddEffectFrame, DlgScript()
                                   .Then([](const DlgView& v) {
                                     EXPECT_EQ(v.Title(), "アニメ");
                                     EXPECT_EQ(Texts(v, {1202, 1204}), (std::vector<std::string>{"0", "1"}));
                                   })
                                   .SetText(1202, "3")
                                   .SetText(1204, "5")
                                   .Ok());
  // Both values are one above their limits: cell 641 becomes 640 and time 1000 becomes 999, which
  // gives the row "640-999".
  harness_.On(kIddEffectFrame, DlgScript().SetText(1202, "641").SetText(1204, "1000").Ok());
  harness_.On(kIddEffectFrame, DlgScript().SetText(1204, "8").Cancel());
  std::vector<std::string> vNew, vRows;
  RunOnPage(kIddEffectPage, DlgScript()
                                .Click(1066)
                                .Then([&](const DlgView& v) {
                                  // Read before the later steps change the frames and the size, so
                                  // these are the values a new effect starts with.
                                  vNew = Texts(v, {11210, 11211});
                                  vNew.push_back(v.ListRows(1206).at(0));
                                })
                                .Click(1227)
                                .Click(1228)
                                .Click(1227)
                                .DblClickRow(1206, 1)
                                .SetText(11210, "0")
                                .SetText(11211, "481")
                                .Then([&](const DlgView& v) {
                                  // The sizes typed just before are out of range on either side:
                                  // width 0 is raised to 1 and height 481 lowered to 480.
                                  vRows = v.ListRows(1206);
                                  vRows.push_back(v.Text(11210));
                                  vRows.push_back(v.Text(11211));
                                })
                                .SheetButton(PSBTN_OK));
  EXPECT_EQ(vNew, (std::vector<std::string>{"32", "32", "0-1"}));
  // The inserted frame stands before the edited one, "3-5", because an insert goes in front of the
  // selected row. The double click typed time 8 into that second row, but its dialog was
  // cancelled, so the 5 remains.
  EXPECT_EQ(vRows, (std::vector<std::string>{"640-999", "3-5", kEndRow, "1", "480"}));
  ASSERT_EQ(g_Database.m_vEffect.size(), 3u);
  const cEffect& e = g_Database.m_vEffect[2];
  EXPECT_EQ(e.m_nWidth, 1u);
  EXPECT_EQ(e.m_nHeight, 480u);
  ASSERT_EQ(e.m_vFrame.size(), 2u);
  EXPECT_EQ(e.m_vFrame[0].m_nCell, 640u);
  EXPECT_EQ(e.m_vFrame[1].m_nTime, 5u);
}

// The frame list's menu and keys copy, paste and delete frames of the
// record under edit, and the record keeps them.
TEST_F(DatabaseDlgTest, EffectFrameListCommands) {
  g_Database.m_vEffect.resize(2);
  g_Database.m_vEffect[1].m_vFrame.assign(3, cEffectFrame());
  // Cells 1, 2 and 3 make the frames distinguishable, so the rows show which one was copied,
  // pasted or deleted.
  for (uint32_t i = 0; i < 3; ++i) g_Database.m_vEffect[1].m_vFrame[i].m_nCell = i + 1;
  uint16_t menu[kListSlots] = {};
  uint16_t keys[kListSlots] = {};
  // The command ids are asked for instead of written out, so the test sends what the menu and the
  // keys would send. Without them the steps below would send id 0, hence the ASSERT.
  ASSERT_EQ(ListMenuIds(1, 1, menu), 1);
  ASSERT_EQ(ListAccelIds(1, 1, keys), 1);
  // Run before each command so that it is sent with the focus in the frame list, as when a user
  // opens that list's menu or presses its keys.
  const auto Focus = [](const DlgView& v) { SetFocus(v.Item(kIdEffectFrames)); };
  std::vector<std::string> vRows;
  // Starting from cells 1, 2, 3: row 0 is copied, the paste at row 2 goes in front of it and gives
  // 1, 2, 1, 3, and deleting row 1 leaves 1, 1, 3.
  RunOnPage(kIddEffectPage, DlgScript()
                                .SelectRows(kIdEffectFrames, {0})
                                .Then(Focus)
                                .Command(menu[kListCopy])
                                .SelectRows(kIdEffectFrames, {2})
                                .Then(Focus)
                                .Command(keys[kListPaste])
                                .SelectRows(kIdEffectFrames, {1})
                                .Then(Focus)
                                .Command(menu[kListDelete])
                                .Then([&](const DlgView& v) { vRows = v.ListRows(kIdEffectFrames); })
                                .SheetButton(PSBTN_OK));
  EXPECT_EQ(vRows, (std::vector<std::string>{"1-1", "1-1", "3-1", kEndRow}));
  std::vector<uint32_t> vCells;
  // The rows were checked while the page was open; this checks that the record itself holds the
  // same frames after OK.
  for (const cEffectFrame& f : g_Database.m_vEffect[1].m_vFrame) vCells.push_back(f.m_nCell);
  EXPECT_EQ(vCells, (std::vector<uint32_t>{1, 1, 3}));
}

// "ファイル名と同じ": the chosen bitmap names the effect and the name edit
// is disabled; a bitmap on another drive is dropped and the sheet hears
// nothing of it.
TEST_F(DatabaseDlgTest, EffectFileChoice) {
  g_Database.m_vEffect.resize(2);
  // Two bytes are enough here, as the test looks at the name and the path and not at a picture.
  WriteFileBytes("bmp/effect/Fire.bmp", "BM");
  // Starts at -1 so that the comparison with 0 fails if the step that counts did not run.
  int nChangedByDrop = -1;
  std::vector<std::string> vShown;
  RunOnPage(kIddEffectPage,
            DlgScript()
                .Click(14390)
                .Then([&](const DlgView& v) {
                  Choose(v, 1055, "Fire.bmp");
                  vShown = Texts(v, {1002, 1003});
                  EXPECT_FALSE(v.Enabled(1002));
                  const HWND hSheet = GetParent(v.Dlg());
                  // The counter is put in after the first choice, whose change the sheet is meant
                  // to hear. Only what follows is to be counted.
                  g_pfnSheetProc = reinterpret_cast<WNDPROC>(
                      SetWindowLongPtrA(hSheet, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CountChanged)));
                  // The click would move the focus to the button anyway. Moving it before the
                  // reset keeps messages caused by another control losing the focus out of the
                  // count.
                  SetFocus(v.Item(1055));  // a push button tells nobody of its focus
                  g_nChanged = 0;
                  Choose(v, 1055, OtherDriveBitmap());
                  nChangedByDrop = g_nChanged;
                  // The sheet gets its own procedure back while it still exists, so its closing
                  // does not run through the counter.
                  SetWindowLongPtrA(hSheet, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_pfnSheetProc));
                  EXPECT_EQ(v.Text(1003), ".\\bmp\\effect\\Fire.bmp");
                })
                .SheetButton(PSBTN_OK));
  EXPECT_EQ(vShown, (std::vector<std::string>{"Fire", ".\\bmp\\effect\\Fire.bmp"}));
  EXPECT_EQ(nChangedByDrop, 0);
  EXPECT_EQ(g_Database.m_vEffect[1].m_strName, "Fire");
  EXPECT_EQ(g_Database.m_vEffect[1].m_strPath, ".\\bmp\\effect\\Fire.bmp");
  EXPECT_EQ(g_Database.m_vEffect[1].m_bNameFromFile, 1u);
}

// A kind chosen for the entry shown at opening: the labels, note, enabled
// parameters and defaults of the kind, on both pages.
TEST_F(DatabaseDlgTest, EffectKinds) {
  // One kind with what its page should show. nKind counts from 1, as the records store it, while
  // the combo box and the note tables count from 0, hence the nKind - 1 below. The three lists
  // follow the order of kParams and kLabels.
  struct Case {
    const char* pName;
    WORD wPage;
    int nKind;
    std::vector<std::string> vValues;
    std::vector<bool> vEnabled;
    std::vector<std::string> vLabels;
  };
  const Case cases[] = {
      {"波（横）",
       kIddCharaEffectPage,
       4,
       {"5", "0", "32", "2", "2"},
       {true, true, true, true, true},
       {"実行時間(1/10s)", "開始幅(dot)", "終了幅(dot)", "波の数", "波の粗さ(dot)"}},
      {"点滅",
       kIddCharaEffectPage,
       6,
       {"10", "2", "0", "0", "0"},
       {true, true, false, false, false},
       {"実行時間(1/10s)", "点滅間隔(1/60s)", "", "", ""}},
      {"振動（横）",
       kIddScrEffectPage,
       2,
       {"10", "4", "4", "0", "0"},
       {true, true, true, false, false},
       {"実行時間(1/10s)", "振動幅(dot)", "振動回数", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pName);
    // Both lists start afresh in each round, so the kind is chosen on a default record and not on
    // what the previous case stored.
    g_Database.m_vCharaEffect.assign(2, cCharaEffect());
    g_Database.m_vScrEffect.assign(2, cScrEffect());
    std::vector<std::string> vValues, vLabels;
    std::vector<bool> vEnabled;
    std::string strNote;
    RunOnPage(c.wPage, DlgScript()
                           .SelectCombo(kIdEffectKind, c.nKind - 1)
                           .Then([&](const DlgView& v) {
                             vValues = Texts(v, kParams);
                             vLabels = Texts(v, kLabels);
                             vEnabled = Enables(v);
                             strNote = v.Text(1455);
                           })
                           .SheetButton(PSBTN_OK));
    EXPECT_EQ(vValues, c.vValues);
    EXPECT_EQ(vEnabled, c.vEnabled);
    EXPECT_EQ(vLabels, c.vLabels);
    // Bound by reference to the note table of the page under test; the kind's note stands at nKind
    // - 1, so kind 4 reads entry 3.
    const cLabelTable& notes = c.wPage == kIddCharaEffectPage ? g_strCharaEffectNote : g_strScrEffectNote;
    EXPECT_EQ(strNote, notes.At(c.nKind - 1));
    const std::vector<int32_t> vStored = c.wPage == kIddCharaEffectPage ? Params(g_Database.m_vCharaEffect[1])
                                                                        : Params(g_Database.m_vScrEffect[1]);
    // The stored numbers are turned into text so that one expected list serves both the edits and
    // the record. Disabled parameters take part too and must be stored as 0.
    std::vector<std::string> vStoredText;
    for (int32_t n : vStored) vStoredText.push_back(std::to_string(n));
    EXPECT_EQ(vStoredText, c.vValues);
  }
}

// "色変化" alone shows the colour sample, in the project palette's colour
// of parameter 4.
TEST_F(DatabaseDlgTest, CharaEffectColorSample) {
  ASSERT_EQ(LoadBmpPalette(g_ProjectPalette, "bmp\\plt\\Palette.bmp"), 1);
  g_Database.m_vCharaEffect.assign(2, cCharaEffect());
  const BmpColor c16 = g_ProjectPalette[16];
  const BmpColor c40 = g_ProjectPalette[40];
  // If the two palette entries had the same colour, a sample that did not follow the parameter
  // would still pass.
  ASSERT_FALSE(c16.SameRgb(c40));
  std::vector<int> vShownKinds;
  uint32_t nPixel16 = 0, nPixel40 = 0;
  DlgScript script;
  for (int k = 1; k <= 16; ++k) {
    // k is captured by value because the steps run after the loop has ended. The result list is
    // captured by reference and outlives the run.
    script.SelectCombo(kIdEffectKind, k - 1).Then([&vShownKinds, k](const DlgView& v) {
      if (v.Visible(kIdEffectColor)) vShownKinds.push_back(k);
    });
    // Kind 13 is the one with the sample. Its default for parameter 4 is expected to be 16, so the
    // first pixel is read before anything is typed; 1169 is the edit of parameter 4, and typing 40
    // must repaint the sample.
    if (k == 13) {
      script.Then([&](const DlgView& v) { nPixel16 = v.CanvasPixel(kIdEffectColor, 5, 5); })
          .SetText(1169, "40")
          .Then([&](const DlgView& v) { nPixel40 = v.CanvasPixel(kIdEffectColor, 30, 30); });
    }
  }
  script.SheetButton(PSBTN_CANCEL);
  RunOnPage(kIddCharaEffectPage, std::move(script));
  EXPECT_EQ(vShownKinds, std::vector<int>{13});
  // Packs a colour as 0xRRGGBB to match the canvas pixels: r 255, g 128, b 0 gives 0xFF8000. The
  // casts widen the bytes before they are shifted.
  const auto Rgb = [](const BmpColor& c) { return uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b; };
  EXPECT_EQ(nPixel16, Rgb(c16));
  EXPECT_EQ(nPixel40, Rgb(c40));
}

// Focusing or opening the kind box resets nothing; choosing the kind last
// chosen keeps the parameters (brought into its ranges); another kind
// gives its defaults.
TEST_F(DatabaseDlgTest, KindChoiceKeepsParameters) {
  // List rows 0 and 1 are the records at index 1 and 2. The first is given kind 4 below, which
  // makes 4 the kind last chosen when the second record, still of kind 1, is shown.
  g_Database.m_vCharaEffect = {cCharaEffect(), CharaEffect(1, {5, 0, 32}), CharaEffect(1, {7, 1, 2})};
  std::vector<std::string> vAfterFocus, vSameKind, vOtherKind;
  RunOnPage(kIddCharaEffectPage, DlgScript()
                                     .SelectCombo(kIdEffectKind, 3)  // entry A: "波（横）"
                                     .SelectRows(kIdCharaEffectList, {1})
                                     .Then([](const DlgView& v) {
                                       // The box is opened and closed for real, and then its
                                       // notifications are sent by hand as well, none of them a
                                       // selection change. The record must keep 7, 1, 2 through
                                       // both.
                                       const HWND hKind = v.Item(kIdEffectKind);
                                       SetFocus(hKind);
                                       SendMessageA(hKind, CB_SHOWDROPDOWN, TRUE, 0);
                                       SendMessageA(hKind, CB_SHOWDROPDOWN, FALSE, 0);
                                     })
                                     .Command(kIdEffectKind, CBN_SETFOCUS)
                                     .Command(kIdEffectKind, CBN_DROPDOWN)
                                     .Command(kIdEffectKind, CBN_CLOSEUP)
                                     .Command(kIdEffectKind, CBN_SELENDCANCEL)
                                     .Command(kIdEffectKind, CBN_KILLFOCUS)
                                     .Then([&](const DlgView& v) { vAfterFocus = Texts(v, kParams); })
                                     .SelectCombo(kIdEffectKind, 3)
                                     .Then([&](const DlgView& v) { vSameKind = Texts(v, kParams); })
                                     .SelectCombo(kIdEffectKind, 0)
                                     .Then([&](const DlgView& v) { vOtherKind = Texts(v, kParams); })
                                     .SheetButton(PSBTN_OK));
  EXPECT_EQ(vAfterFocus, (std::vector<std::string>{"7", "1", "2", "0", "0"}));
  // Kind 4 was the last one chosen, on the other record, so 7, 1, 2 stay. The fourth and fifth
  // were 0 and are raised to the lowest values kind 4 allows, 2 and 1.
  EXPECT_EQ(vSameKind, (std::vector<std::string>{"7", "1", "2", "2", "1"}));
  // Going from kind 4 to kind 1 is a different choice, so the defaults of kind 1 replace the kept
  // values.
  EXPECT_EQ(vOtherKind, (std::vector<std::string>{"5", "0", "32", "0", "0"}));
  EXPECT_EQ(Params(g_Database.m_vCharaEffect[1]), (std::vector<int32_t>{5, 0, 32, 2, 2}));
  EXPECT_EQ(Params(g_Database.m_vCharaEffect[2]), (std::vector<int32_t>{5, 0, 32, 0, 0}));
}

// A drop-down cancelled with Esc takes its selection back without a
// selection change: the kind it shows again is set up and stored at the
// box's next notification.
TEST_F(DatabaseDlgTest, SilentlyRevertedKindIsSetUp) {
  g_Database.m_vCharaEffect = {cCharaEffect(), CharaEffect(6, {10, 2})};
  std::vector<std::string> vValues, vLabels;
  // Starts as true so that the check fails if the step that reads it did not run.
  bool bColorShown = true;
  // Index 12 selects kind 13, which shows the colour sample. CB_SETCURSEL then moves the box back
  // to index 5, kind 6, and as Windows sends no CBN_SELCHANGE for that message, the page can learn
  // of it only from the notifications after it.
  RunOnPage(kIddCharaEffectPage,
            DlgScript()
                .SelectCombo(kIdEffectKind, 12)
                .Then([](const DlgView& v) { SendMessageA(v.Item(kIdEffectKind), CB_SETCURSEL, 5, 0); })
                .Command(kIdEffectKind, CBN_SELENDCANCEL)
                .Command(kIdEffectKind, CBN_CLOSEUP)
                .Then([&](const DlgView& v) {
                  vValues = Texts(v, kParams);
                  vLabels = Texts(v, {1166, 1167});
                  bColorShown = v.Visible(kIdEffectColor);
                })
                .SheetButton(PSBTN_OK));
  EXPECT_EQ(vValues, (std::vector<std::string>{"10", "2", "0", "0", "0"}));
  EXPECT_EQ(vLabels, (std::vector<std::string>{"点滅間隔(1/60s)", ""}));
  EXPECT_FALSE(bColorShown);
  EXPECT_EQ(g_Database.m_vCharaEffect[1].m_nKind, 6u);
  EXPECT_EQ(Params(g_Database.m_vCharaEffect[1]), (std::vector<int32_t>{10, 2, 0, 0, 0}));
}

// A record is shown through its own kind's ranges, not through those of the
// record shown before it.
TEST_F(DatabaseDlgTest, SelectionKeepsValuesOfOtherRanges) {
  // The second parameter of kind 6 and the fourth of kind 12 hold values the other kind's ranges
  // could cut: 9999 and -16. They would be changed if the edits were filled while the ranges of
  // the previous record still applied.
  g_Database.m_vCharaEffect = {cCharaEffect(), CharaEffect(6, {10, 9999}),
                               CharaEffect(12, {10, 100, 5, -16, 0})};
  std::string strA, strB;
  // Goes from the first record to the second and back, so the change of ranges is tried in both
  // directions.
  RunOnPage(kIddCharaEffectPage, DlgScript()
                                     .SelectRows(kIdCharaEffectList, {1})
                                     .Then([&](const DlgView& v) { strB = v.Text(1169); })
                                     .SelectRows(kIdCharaEffectList, {0})
                                     .Then([&](const DlgView& v) { strA = v.Text(1161); })
                                     .SheetButton(PSBTN_OK));
  EXPECT_EQ(strB, "-16");
  EXPECT_EQ(strA, "9999");
  // The stored values are checked too, since leaving a record must not write back a value that was
  // cut on the page.
  EXPECT_EQ(g_Database.m_vCharaEffect[1].m_nParam[1], 9999);
  EXPECT_EQ(g_Database.m_vCharaEffect[2].m_nParam[3], -16);
}

// Sword types: a new type's position row, the count limits, "挿入"
// cancelled, a double click opening the position dialog, and a direction
// read from a file beyond the four shown without a label.
TEST_F(DatabaseDlgTest, SwordTypePositions) {
  // Sword types are edited from index 0, unlike the effect lists, whose first shown record is
  // index 1.
  g_Database.m_vSwordType.assign(1, cSwordType());
  g_Database.m_vSwordType[0].m_vPos[0].m_nDir = 7;
  g_Database.m_vSwordType[0].m_vPos[0].m_nOfsX = -3;
  // Taken before the window opens. The same text afterwards shows that nothing was added to the
  // log during the run, even with a direction outside the four.
  const std::string strLog = ReadFileBytes("EC_Editor.txt");
  // Answers for the two clicks on the count button, in this order: the first keeps one type, so
  // the insert makes two; the second fills the list to 128, so the insert after it finds no room.
  Count("1");
  Count("128");
  // The first opening of the position dialog comes from the insert button and is cancelled; the
  // second comes from the double click and gets the long script below.
  harness_.On(kIddSwordPos, DlgScript().Cancel());
  harness_.On(kIddSwordPos, DlgScript()
                                .Then([](const DlgView& v) {
                                  EXPECT_EQ(v.Title(), "ソードの位置");
                                  EXPECT_EQ(v.ComboSel(1128), 0);
                                  EXPECT_EQ(v.Checked(1053), 1);
                                })
                                .SelectCombo(1128, 3)
                                .SetText(1040, "-321")
                                .SetText(1048, "17")
                                .SetText(11210, "641")
                                .SetText(11211, "24")
                                .SetText(1216, "640")
                                .SetText(1218, "5")
                                .SetText(1113, "1000")
                                .Click(1053)
                                .Click(1055)
                                .Ok());
  std::vector<std::string> vFirst, vNew, vRows;
  int nTypes = 0;
  // The type inserted behind the first one is at row 1, and it is selected again after the count
  // change so that the position edit goes to a known record.
  RunOnPage(kIddSwordTypePage,
            DlgScript()
                .Then([&](const DlgView& v) { vFirst = v.ListRows(1215); })
                .Click(11071)
                .Click(1066)
                .Then([&](const DlgView& v) { vNew = v.ListRows(1215); })
                .Click(11071)
                .Click(1066)
                .Then([&](const DlgView& v) { nTypes = static_cast<int>(v.ListRows(1207).size()); })
                .SelectRows(1207, {1})
                .Click(1214)
                .DblClickRow(1215, 0)
                .Then([&](const DlgView& v) { vRows = v.ListRows(1215); })
                .SheetButton(PSBTN_OK));
  EXPECT_EQ(vFirst, (std::vector<std::string>{"(-3,0) 横0 縦0 時間1", kEndRow}));
  EXPECT_EQ(vNew, (std::vector<std::string>{"前(0,0) 横0 縦0 時間1", kEndRow}));
  // 128 types and the end row. Had the insert at the limit added one, this would be 130.
  EXPECT_EQ(nTypes, 129);
  // The values typed one past their limits are brought back by one: -321 to -320, 641 to 640 and
  // 1000 to 999. Those within range, 17 and 24, stay as typed.
  EXPECT_EQ(vRows, (std::vector<std::string>{"下(-320,17) 横640 縦24 時間999", kEndRow}));
  EXPECT_EQ(ReadFileBytes("EC_Editor.txt"), strLog);
  ASSERT_EQ(g_Database.m_vSwordType.size(), 128u);
  // Direction 7 has no entry in the combo box, yet showing the type and pressing OK must not
  // replace it.
  EXPECT_EQ(g_Database.m_vSwordType[0].m_vPos[0].m_nDir, 7u);
  const cSwordPos& p = g_Database.m_vSwordType[1].m_vPos.at(0);
  // The source position ends at 639, not 640 like the width, so the 640 typed loses one.
  EXPECT_EQ(p.m_nSrcX, 639u);
  EXPECT_EQ(p.m_nSrcY, 5u);
  // The box was checked when the dialog opened, so one click cleared it; the other box was clicked
  // once and ends up set.
  EXPECT_EQ(p.m_bFlipX, 0u);
  EXPECT_EQ(p.m_bFlipY, 1u);
}

// "ファイル名と同じ" follows the left bitmap, typed or chosen; a right
// bitmap alone leaves the name.
TEST_F(DatabaseDlgTest, SwordTypeNameFromTheLeftBitmap) {
  g_Database.m_vSwordType.assign(1, cSwordType());
  g_Database.m_vSwordType[0].m_strName = "Kept";
  std::vector<std::string> vAfterRight, vAfterLeft, vTyped;
  RunOnPage(kIddSwordTypePage, DlgScript()
                                   .Click(14390)
                                   .Then([&](const DlgView& v) {
                                     // The right bitmap is chosen first, with the option already
                                     // on. The name still being "Kept" then shows that the right
                                     // one has no part in it.
                                     Choose(v, 1211, "SlashR.bmp");
                                     vAfterRight = Texts(v, {1002, 1210});
                                     Choose(v, 1209, "SlashL.bmp");
                                     vAfterLeft = Texts(v, {1002, 1208});
                                   })
                                   .SetText(1208, "bmp\\sword\\Wide.Slash.bmp")
                                   .Then([&](const DlgView& v) {
                                     vTyped = Texts(v, {1002});
                                     EXPECT_FALSE(v.Enabled(1002));
                                   })
                                   .Click(14390)
                                   .Then([](const DlgView& v) { EXPECT_TRUE(v.Enabled(1002)); })
                                   .SheetButton(PSBTN_OK));
  EXPECT_EQ(vAfterRight, (std::vector<std::string>{"Kept", ".\\bmp\\sword\\SlashR.bmp"}));
  EXPECT_EQ(vAfterLeft, (std::vector<std::string>{"SlashL", ".\\bmp\\sword\\SlashL.bmp"}));
  // Just the folder and the last extension are removed, so the dot inside "Wide.Slash.bmp" stays
  // in the name.
  EXPECT_EQ(vTyped, std::vector<std::string>{"Wide.Slash"});
  const cSwordType& t = g_Database.m_vSwordType[0];
  EXPECT_EQ(t.m_strName, "Wide.Slash");
  EXPECT_EQ(t.m_strBmpRight, ".\\bmp\\sword\\SlashR.bmp");
  // The second click on the option switched it off before OK. The name taken from the file
  // remains, but the edit is open again and the flag is stored as 0.
  EXPECT_EQ(t.m_bNameFromFile, 0u);
}

// OK commits the four lists edited on their pages, and their files read
// back as the project holds them.
TEST_F(DatabaseDlgTest, OkCommitsTheEffectAndSwordLists) {
  // These two lists are made here so that index 1 exists. The sword and effect lists are used as
  // the sample project has them and need at least one shown record.
  g_Database.m_vCharaEffect.assign(2, cCharaEffect());
  g_Database.m_vScrEffect.assign(2, cScrEffect());
  // The scripts form a chain: sword types, effects, character effects, screen effects, where OK is
  // pressed. A sheet creates a page when it is first shown, so the scripts for the later pages are
  // registered before the run begins.
  harness_.On(kIddEffectPage,
              DlgScript().SetText(1002, "Boom").SetText(11210, "48").Then(TurnTo(kIddCharaEffectPage)));
  harness_.On(kIddCharaEffectPage,
              DlgScript().SetText(1002, "Shake").SetText(1160, "77").Then(TurnTo(kIddScrEffectPage)));
  harness_.On(kIddScrEffectPage, DlgScript().SetText(1002, "Quake").Click(1066).SheetButton(PSBTN_OK));
  RunOnPage(kIddSwordTypePage, DlgScript().SetText(1002, "Blade").Then(TurnTo(kIddEffectPage)));
  // OK was pressed on the last page, so these checks show that the edits on the three pages left
  // earlier were committed as well.
  EXPECT_EQ(g_Database.m_vSwordType[0].m_strName, "Blade");
  EXPECT_EQ(g_Database.m_vEffect[1].m_strName, "Boom");
  EXPECT_EQ(g_Database.m_vEffect[1].m_nWidth, 48u);
  EXPECT_EQ(g_Database.m_vCharaEffect[1].m_strName, "Shake");
  EXPECT_EQ(g_Database.m_vCharaEffect[1].m_nParam[0], 77);
  EXPECT_EQ(g_Database.m_vScrEffect[1].m_strName, "Quake");
  EXPECT_EQ(g_Database.m_vScrEffect.size(), 3u);
  // Files 3 to 6 belong to these four lists, in the order of the pages. Each is compared byte for
  // byte with its list written out again.
  EXPECT_EQ(Bytes(cDatabase::FilePath(3)), ListBytes(g_Database.m_vSwordType));
  EXPECT_EQ(Bytes(cDatabase::FilePath(4)), ListBytes(g_Database.m_vEffect));
  EXPECT_EQ(Bytes(cDatabase::FilePath(5)), ListBytes(g_Database.m_vCharaEffect));
  EXPECT_EQ(Bytes(cDatabase::FilePath(6)), ListBytes(g_Database.m_vScrEffect));
}

}  // namespace qvtest
