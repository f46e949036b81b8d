// The character data sheet with real windows on a fresh copy of the sample
// project: opened from each origin as the editor opens it (modeless, the
// window list routing its messages and deleting it once closed), driven
// through messages to page 1's controls and the sheet's buttons, and the
// records read back. The stage editor window's calls are recorded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data_model/database.h"
#include "data_model/ed_palette.h"
#include "data_model/ed_stage.h"
#include "data_model/globals.h"
#include "data_model/prj_option.h"
#include "editor/data_editors/chara_base_page_win.h"
#include "editor/data_editors/chara_sheet_win.h"
#include "editor/shell/edit_sheets_win.h"
#include "editor/shell/stage_edit.h"
#include "framework/pictures/bmp_palette.h"
#include "tests/editor/data_editors/chara_sheet_fixture_win.h"
#include "tests/support/dlg_script_win.h"
#include "tests/support/editor_project.h"
#include "tests/support/editor_seams.h"
#include "tests/support/platform_host.h"
#include "tests/support/temp_dir.h"

namespace qvtest {

namespace {

const std::vector<int> kChecks = {1024, 1025, 1026, 1027, 1028, 1029, 1030, 1031, 1032};
const std::vector<int> kAppearance = {1044, 1041, 1042, 1043, 1255, 1051};

// A later page: the HP on template 9403.
class HpPage : public cCharaPage {
 public:
  HpPage(WORD, cWnd* pParent, int nIndex, cWndList* pList) : cCharaPage(9403, pParent, nIndex, pList) {
    m_vHp.Resize(1);
    Rebind();
  }
  void Rebind() override {
    SetCtrlDesc<int32_t>(m_vHp.Desc(0), 1100, &m_Copy.m_nHP, 1, 999999, 0, 1);
    if (m_vHp.m_bCreated) ReattachCtrls(this, m_vHp);
  }
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam) override {
    cDlg::OnInitDialog(wParam, lParam);
    CreateCtrls(this, m_vHp);
    DataToCtrls();
    m_bInit = 1;
    return 0;
  }
  cCtrlSet<cCtrlEditVal<int32_t>> m_vHp;
};

cCharaPage* MakeHpPage(WORD wId, cWnd* pParent, int nIndex, cWndList* pList) {
  return new HpPage(wId, pParent, nIndex, pList);
}

class CharaSheetTest : public CharaSheetFixture {
 protected:
  void TearDown() override {
    RegisterCharaPage(1, nullptr);
    CharaSheetFixture::TearDown();
  }
};

// What page 1 offers by origin: the parent palettes, the arrows and number
// of palette entries, and the control group locked for a placed character
// and the default record.
TEST_F(CharaSheetTest, TheOriginShapesPageOne) {
  struct Case {
    int nFrom;
    int nLabels;
    bool bParentChoice;
    bool bArrows;
    bool bControl;
  };
  const Case aCase[] = {{0, 3, true, false, false},
                        {1, 2, true, true, true},
                        {2, 1, false, true, true},
                        {3, 1, false, false, false}};
  for (const Case& c : aCase) {
    SCOPED_TRACE(c.nFrom);
    cEdChara placed = Entry("P");
    placed.m_byParentKind = 1;
    placed.m_wParentIndex = 2;
    cEdChara* pRecord = &placed;
    if (c.nFrom == 1) pRecord = &g_Stage.m_vChara[5];
    if (c.nFrom == 2) pRecord = &g_CommonPlt.m_vChara[5];
    if (c.nFrom == 3) pRecord = &g_PrjOption.m_DefChara;
    if (c.nFrom == 1) *pRecord = placed;
    Run(c.nFrom, pRecord, 5,
        DlgScript()
            .Then([&](const DlgView& v) {
              EXPECT_EQ(v.ComboItems(1268).size(), static_cast<size_t>(c.nLabels));
              EXPECT_EQ(v.Enabled(1268), c.bParentChoice);
              for (int nId : {1021, 1022, 1023}) EXPECT_EQ(v.Visible(nId), c.bArrows);
              if (c.bArrows) {
                EXPECT_EQ(v.Text(1023), "No.5");
              }
              EXPECT_EQ(v.Enabled(1256), c.bControl);
              // Checks need a parent palette.
              EXPECT_EQ(v.Enabled(1025), c.bControl && c.bParentChoice);
              EXPECT_EQ(v.Enabled(1024), c.bParentChoice);
              EXPECT_FALSE(v.Visible(1257));
            })
            .SheetButton(PSBTN_CANCEL));
    EXPECT_STREQ(szTitle_, "キャラデータ");
    EXPECT_EQ(host_.Take(), std::vector<std::string>{"ApplyCharaData"});
  }
}

// "継承しない" clears every flag of the record, not only page 1's, and
// disables the parent entry and the checks; OK on a placed character pushes
// one undo step of the character layer, and so does each Apply.
TEST_F(CharaSheetTest, NoParentClearsEveryFlag) {
  cEdChara placed = Entry("P");
  placed.m_byParentKind = 2;
  placed.m_wParentIndex = 3;
  placed.m_bbInherit.assign(cEdChara::kInheritGroups, 1);
  Run(0, &placed, -1,
      DlgScript()
          .Then([](const DlgView& v) {
            EXPECT_EQ(v.ComboSel(1269), 2);
            EXPECT_EQ(v.Text(1002), "S3");
            EXPECT_FALSE(v.Enabled(1002));
          })
          .SelectCombo(1268, 0)
          .Then([](const DlgView& v) {
            EXPECT_FALSE(v.Enabled(1269));
            for (int nId : kChecks) {
              EXPECT_FALSE(v.Enabled(nId)) << nId;
              EXPECT_EQ(v.Checked(nId), 0) << nId;
            }
            EXPECT_TRUE(v.Enabled(1002));
          })
          .SheetButton(PSBTN_APPLYNOW)
          .SetText(1002, "Applied")
          .SheetButton(PSBTN_APPLYNOW)
          .SheetButton(PSBTN_OK));
  EXPECT_EQ(placed.m_byParentKind, 0);
  EXPECT_EQ(placed.m_bbInherit, std::vector<uint8_t>(cEdChara::kInheritGroups, 0));
  EXPECT_EQ(placed.m_strName, "Applied");
  EXPECT_EQ(host_.Take(),
            (std::vector<std::string>{"PushUndo 2", "PushUndo 2", "PushUndo 2", "ApplyCharaData"}));
  EXPECT_EQ(g_StageEdit.g_bStageModified, 1);
}

// "コモンパレット" for a stage entry lists the common palette from entry 1;
// a parent beyond the palette turns the choice back to "継承しない".
TEST_F(CharaSheetTest, CommonParentList) {
  Run(1, &g_Stage.m_vChara[4], 4,
      DlgScript()
          .SelectCombo(1268, 1)
          .Then([](const DlgView& v) {
            EXPECT_EQ(v.ComboItems(1269),
                      (std::vector<std::string>{"001 C1", "002 C2", "003 C3", "004 C4", "005 C5"}));
            EXPECT_TRUE(v.Enabled(1269));
            EXPECT_TRUE(v.Enabled(1024));
          })
          .SheetButton(PSBTN_OK));
  EXPECT_EQ(g_Stage.m_vChara[4].m_byParentKind, 1);
  EXPECT_EQ(g_Stage.m_vChara[4].m_wParentIndex, 1);

  g_CommonPlt.m_vChara.resize(1);
  g_Stage.m_vChara[4].m_byParentKind = 0;
  g_Stage.m_vChara[4].m_wParentIndex = 7;
  Run(1, &g_Stage.m_vChara[4], 4,
      DlgScript()
          .SelectCombo(1268, 1)
          .Then([](const DlgView& v) {
            EXPECT_TRUE(v.ComboItems(1269).empty());
            EXPECT_EQ(v.ComboSel(1268), 0);
          })
          .SheetButton(PSBTN_OK));
  EXPECT_EQ(g_Stage.m_vChara[4].m_byParentKind, 0);
}

// Ticking a group pulls the parent's values in and locks them; the control
// decides whether the appearance and the clones can be edited.
TEST_F(CharaSheetTest, InheritanceAndControl) {
  cEdChara& e = g_Stage.m_vChara[5];
  e.m_byParentKind = 1;
  e.m_wParentIndex = 2;
  e.m_byControl = 1;
  Run(1, &e, 5,
      DlgScript()
          .Click(1024)
          .Then([](const DlgView& v) {
            EXPECT_EQ(v.Text(1002), "C2");
            EXPECT_FALSE(v.Enabled(1002));
          })
          .SelectCombo(1256, 0)
          .Then([](const DlgView& v) {
            for (int nId : kAppearance) EXPECT_FALSE(v.Enabled(nId)) << nId;
            EXPECT_FALSE(v.Enabled(1259));
          })
          .SelectCombo(1256, 1)
          .Then([](const DlgView& v) {
            for (int nId : kAppearance) EXPECT_TRUE(v.Enabled(nId)) << nId;
            EXPECT_TRUE(v.Enabled(1259));
          })
          .Click(1028)
          .Click(1030)
          .Then([](const DlgView& v) {
            for (int nId : kAppearance) EXPECT_FALSE(v.Enabled(nId)) << nId;
            EXPECT_FALSE(v.Enabled(1259));
          })
          .SheetButton(PSBTN_OK));
  EXPECT_EQ(e.m_strName, "C2");
  EXPECT_EQ(e.m_bbInherit[0], 1);
  EXPECT_EQ(e.m_bbInherit[4], 1);
  EXPECT_EQ(e.m_bbInherit[6], 1);
}

// The arrows wrap within entries 1 to 9; entries changed on the way are
// stored together, and a placed character inheriting the name of one of
// them shows the new name. Cancel stores none of them.
TEST_F(CharaSheetTest, SteppingThroughThePalette) {
  cEdChara& placed = g_Stage.m_vMapChara[0];
  placed = Entry("P");
  placed.m_byParentKind = 2;
  placed.m_wParentIndex = 3;
  placed.m_bbInherit[0] = 1;
  const std::string strBefore = Bytes(g_Stage.m_vChara);
  const DlgScript rename = DlgScript()
                               .Click(1021)
                               .Then([](const DlgView& v) {
                                 EXPECT_EQ(v.Text(1023), "No.9");
                                 EXPECT_EQ(v.Text(1002), "S9");
                               })
                               .Click(1022)
                               .Then([](const DlgView& v) { EXPECT_EQ(v.Text(1023), "No.1"); })
                               .Click(1022)
                               .Click(1022)
                               .SetText(1002, "Three")
                               .Click(1022)
                               .Then([](const DlgView& v) { EXPECT_EQ(v.Text(1023), "No.4"); })
                               .SetText(1002, "Four");
  Run(1, &g_Stage.m_vChara[1], 1, DlgScript(rename).SheetButton(PSBTN_CANCEL));
  EXPECT_EQ(Bytes(g_Stage.m_vChara), strBefore);
  EXPECT_EQ(g_StageEdit.g_bStageModified, 0);

  Run(1, &g_Stage.m_vChara[1], 1, DlgScript(rename).SheetButton(PSBTN_OK));
  EXPECT_EQ(g_Stage.m_vChara[3].m_strName, "Three");
  EXPECT_EQ(g_Stage.m_vChara[4].m_strName, "Four");
  EXPECT_EQ(g_Stage.m_vMapChara[0].m_strName, "Three");
  EXPECT_EQ(g_StageEdit.m_nSelIndex, 4);
  EXPECT_EQ(g_StageEdit.g_bStageModified, 1);
  EXPECT_EQ(host_.Take(), (std::vector<std::string>{"ApplyCharaData", "ApplyCharaData"}));
}

// A common entry goes back into the common palette, and the stage's
// heirs of it follow; the default record takes no undo step.
TEST_F(CharaSheetTest, CommonEntryAndDefaultRecord) {
  g_Stage.m_vChara[2].m_byParentKind = 1;
  g_Stage.m_vChara[2].m_wParentIndex = 3;
  g_Stage.m_vChara[2].m_bbInherit[0] = 1;
  Run(2, &g_CommonPlt.m_vChara[3], 3, DlgScript().SetText(1002, "New").SheetButton(PSBTN_OK));
  EXPECT_EQ(g_CommonPlt.m_vChara[3].m_strName, "New");
  EXPECT_EQ(g_Stage.m_vChara[2].m_strName, "New");
  EXPECT_EQ(g_StageEdit.g_bCommonPltModified, 1);
  EXPECT_EQ(g_StageEdit.g_bStageModified, 0);

  Run(3, &g_PrjOption.m_DefChara, -1, DlgScript().SetText(1261, "6").SheetButton(PSBTN_OK));
  EXPECT_EQ(g_PrjOption.m_DefChara.m_byForce, 6);
  EXPECT_EQ(host_.Take(), (std::vector<std::string>{"ApplyCharaData", "ApplyCharaData"}));
}

// Opened on a later page, the sheet still stores the record on OK and
// tells the stage editor it closed; it reopens on the page it closed on,
// as the editor's settings file keeps it.
TEST_F(CharaSheetTest, ClosedOnALaterPage) {
  RegisterCharaPage(1, &MakeHpPage);
  EditConfig.m_nCharaPage = 1;
  cEdChara placed = Entry("P");
  placed.m_vFlow.clear();
  Run(0, &placed, -1, DlgScript().SetText(1100, "77").SheetButton(PSBTN_OK), 9403);
  EXPECT_EQ(placed.m_nHP, 77);
  EXPECT_EQ(placed.m_vFlow.size(), 1u);
  EXPECT_EQ(host_.Take(), (std::vector<std::string>{"PushUndo 2", "ApplyCharaData"}));

  CreateDirectoryA("e_data", nullptr);
  ASSERT_EQ(EditConfig.Save("e_data\\EditConfig.dat"), 1);
  EditConfig.m_nCharaPage = 0;
  ASSERT_EQ(EditConfig.Load("e_data\\EditConfig.dat"), 1);
  EXPECT_EQ(EditConfig.m_nCharaPage, 1);
  Run(0, &placed, -1, DlgScript().SheetPage(0).SheetButton(PSBTN_CANCEL), 9403);
  EXPECT_EQ(EditConfig.m_nCharaPage, 0);
  EXPECT_EQ(placed.m_nHP, 77);
}

// A record without flows gains one as its sheet opens, kept on Cancel.
TEST_F(CharaSheetTest, OneFlowEvenWhenCancelled) {
  cEdChara placed = Entry("P");
  placed.m_vFlow.clear();
  Run(0, &placed, -1, DlgScript().SetText(1002, "X").SheetButton(PSBTN_CANCEL));
  EXPECT_EQ(placed.m_vFlow.size(), 1u);
  EXPECT_EQ(placed.m_strName, "P");
  EXPECT_EQ(host_.Take(), std::vector<std::string>{"ApplyCharaData"});
}

// A right click on a line of the appearance conditions selects it and
// opens the list's pop-up menu there; conditions copied on the page stay
// in the editor's clipboard after it closed.
TEST_F(CharaSheetTest, RightClickOnACondition) {
  cEdChara placed = Entry("P");
  for (int i = 0; i < 3; ++i) {
    cCond c;
    c.m_byKind = kCondCommonVar;
    c.m_nValue = i;
    placed.m_vCond.push_back(c);
  }
  g_StageEdit.m_vCondClip.clear();
  MenuWatch watch;
  Run(0, &placed, -1,
      DlgScript()
          .Then([](const DlgView& v) { RightClickRow(v, 1044, 2); })
          .Then([](const DlgView& v) {
            EXPECT_EQ(v.ListSel(1044), std::vector<int>{2});
            EXPECT_EQ(MenuWatch::s_vvMenus, std::vector<std::vector<UINT>>{MenuItems(115)});
          })
          .Command(40039)
          .SheetButton(PSBTN_CANCEL));
  EXPECT_EQ(g_StageEdit.m_vCondClip, std::vector<cCond>{placed.m_vCond[2]});
  g_StageEdit.m_vCondClip.clear();
}

// The picture follows the facing check at once, before OK, and the idle
// step's repaint of the sheet draws it again.
TEST_F(CharaSheetTest, ThePictureFacesAsTheCheckSays) {
  ASSERT_TRUE(LoadPictureSheets());
  ASSERT_FALSE(g_Database.m_vAnimeSet.empty());
  cEdChara placed = Entry("P");
  placed.m_byGraphicKind = 1;
  placed.m_wGraphicNo = 1;
  placed.m_wAnimeSet = 0;
  placed.m_bRight = 0;
  std::vector<uint32_t> vLeft;
  Run(0, &placed, -1,
      DlgScript()
          .Then([&](const DlgView& v) {
            for (int y = 0; y < 32; ++y)
              for (int x = 0; x < 32; ++x) vLeft.push_back(v.CanvasPixel(1060, x, y));
          })
          .Click(1052)
          .Then([&](const DlgView& v) {
            int nDiffer = 0;
            for (int y = 0; y < 32; ++y) {
              for (int x = 0; x < 32; ++x) {
                EXPECT_EQ(v.CanvasPixel(1060, x, y), vLeft[static_cast<size_t>(y * 32 + 31 - x)])
                    << x << "," << y;
                nDiffer += v.CanvasPixel(1060, x, y) != vLeft[static_cast<size_t>(y * 32 + x)];
              }
            }
            EXPECT_GT(nDiffer, 0);
            // Wiped, then drawn again by the sheet's repaint.
            const uint32_t nFacing = v.CanvasPixel(1060, 0, 0);
            cCtrlCanvas* pCanvas = nullptr;
            for (cCtrl* p : v.Object()->m_vCtrl) {
              if (p->m_wId == 1060) pCanvas = static_cast<cCtrlCanvas*>(p);
            }
            ASSERT_NE(pCanvas, nullptr);
            pCanvas->m_BackDC.Fill(RGB(1, 2, 3));
            pSheet_->RefreshCurPage();
            EXPECT_EQ(v.CanvasPixel(1060, 0, 0), nFacing);
            EXPECT_EQ(v.CanvasPixel(1060, 31, 31), vLeft[static_cast<size_t>(31 * 32)]);
            // A repaint of the page leaves the picture on the screen.
            InvalidateRect(v.Dlg(), nullptr, TRUE);
            UpdateWindow(v.Dlg());
            HDC hDC = GetDC(v.Item(1060));
            for (int y = 0; y < 32; y += 3) {
              for (int x = 0; x < 32; x += 3) {
                const COLORREF c = GetPixel(hDC, x, y);
                EXPECT_EQ(GetRValue(c) << 16 | GetGValue(c) << 8 | GetBValue(c), v.CanvasPixel(1060, x, y))
                    << x << "," << y;
              }
            }
            ReleaseDC(v.Item(1060), hDC);
          })
          .SheetButton(PSBTN_CANCEL));
  EXPECT_EQ(placed.m_bRight, 0);
  for (cMemDC& dc : g_EditBmp) dc.Release();
}

}  // namespace

}  // namespace qvtest
