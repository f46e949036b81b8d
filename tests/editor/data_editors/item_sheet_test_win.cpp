// The item data sheet's page 1 in its real sheet on a fresh sample project:
// the controls each origin offers, inheritance groups, the offsets and Z
// limits, stepping through the palette copy, what OK, Apply and Cancel
// store by origin, the condition list, a later page closed with OK and the
// pictures read back pixel by pixel.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data_model/cond.h"
#include "editor/data_editors/item_base_page_win.h"
#include "editor/data_editors/item_sheet_win.h"
#include "editor/shell/data_graphic_win.h"
#include "resources/editor_ids.h"
#include "tests/editor/data_editors/chara_sheet_fixture_win.h"

namespace qvtest {

namespace {

const int kGraphicNo = 1036;
const int kFrame = 1038;
const int kLaterPage = 9403;  // a test page 2: the sound in edit 1100

// A later page: the sound on template 9403, handing its copy to page 1 as
// it is left.
class SoundPage : public cDlg {
 public:
  SoundPage(cWnd* pParent, cWndList* pList) : cDlg(kLaterPage, pParent, kWndPage, pList) {
    if (g_StageEdit.m_pEditItem != nullptr) m_Copy = *g_StageEdit.m_pEditItem;
    m_vSound.Resize(1);
    SetCtrlDesc<uint16_t>(m_vSound.Desc(0), 1100, &m_Copy.m_wSound, 0, 999, 0, 1);
  }
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam) override {
    cDlg::OnInitDialog(wParam, lParam);
    CreateCtrls(this, m_vSound);
    DataToCtrls();
    m_bInit = 1;
    return 0;
  }
  LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override {
    const LRESULT r = OnMessage(hWnd, uMsg, wParam, lParam);
    if (uMsg != WM_NOTIFY || lParam == 0) return r;
    const UINT nCode = reinterpret_cast<const NMHDR*>(lParam)->code;
    if (nCode == static_cast<UINT>(PSN_SETACTIVE)) UpdateCtrls();
    if (nCode == static_cast<UINT>(PSN_KILLACTIVE)) {
      CtrlsToData();
      SyncItemPages(static_cast<cItemDataSheet*>(m_pSheet), m_Copy, kItemToPage1);
    }
    return r;
  }
  cEdItem m_Copy;
  cCtrlSet<cCtrlEditVal<uint16_t>> m_vSound;
};

ItemPage MakeSoundPage(WORD, cWnd* pParent, cWndList* pList) {
  SoundPage* p = new SoundPage(pParent, pList);
  return ItemPage{p, &p->m_Copy};
}

class ItemSheetTest : public CharaSheetFixture {
 protected:
  void SetUp() override {
    CharaSheetFixture::SetUp();
    ASSERT_TRUE(LoadPictureSheets());
    g_Stage.m_vItem.assign(1, cEdItem());
    for (int i = 1; i < kStageEntries; ++i) g_Stage.m_vItem.push_back(Item("S" + std::to_string(i)));
    g_CommonPlt.m_vItem.assign(1, cEdItem());
    for (int i = 1; i < kCommonEntries; ++i) g_CommonPlt.m_vItem.push_back(Item("C" + std::to_string(i)));
    EditConfig.m_nItemPage = 0;
    host_.Take();
  }
  void TearDown() override {
    RegisterItemPage2(nullptr);
    CharaSheetFixture::TearDown();
  }
  void RunItem(int nFrom, cEdItem* pRecord, int nSel, DlgScript script, int nTemplate = IDD_ITEM_PAGE1) {
    RunSheet(pItemSheet_, &cStageEdit::m_pItemSheet, &cStageEdit::m_pEditItem, nFrom, pRecord, nSel,
             std::move(script), nTemplate);
    EXPECT_STREQ(szTitle_, "アイテムデータ");
  }
  // A placed item inheriting from stage entry 3.
  cEdItem Placed() {
    cEdItem i = Item("placed");
    i.m_byParentKind = 2;
    i.m_wParentIndex = 3;
    return i;
  }

  cItemDataSheet* pItemSheet_ = nullptr;
};

// The parent palettes and arrows each origin offers; the unbound check
// 1032 stays hidden.
TEST_F(ItemSheetTest, OriginsOfferTheirChoices) {
  struct Case {
    int nFrom;
    size_t nParents;
    bool bParentEnabled;
    bool bArrows;
  };
  const Case cases[] = {{0, 3, true, false}, {1, 2, true, true}, {2, 1, false, true}, {3, 1, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nFrom);
    cEdItem record = Item("x");
    cEdItem* pRecord = &record;
    if (c.nFrom == 1) pRecord = &g_Stage.m_vItem[4];
    if (c.nFrom == 2) pRecord = &g_CommonPlt.m_vItem[4];
    RunItem(c.nFrom, pRecord, 4,
            DlgScript()
                .Then([&](const DlgView& v) {
                  EXPECT_EQ(v.ComboItems(1268).size(), c.nParents);
                  EXPECT_EQ(v.Enabled(1268), c.bParentEnabled);
                  EXPECT_FALSE(v.Enabled(1269));  // no parent chosen
                  for (int nId : {1021, 1022, 1023}) {
                    EXPECT_TRUE(v.Visible(nId)) << nId;
                    EXPECT_EQ(v.Enabled(nId), c.bArrows) << nId;
                  }
                  if (c.bArrows) {
                    EXPECT_EQ(v.Text(1023), "No.4");
                  }
                  EXPECT_FALSE(v.Visible(1032));
                  EXPECT_EQ(v.ComboSel(1254), 2);
                  EXPECT_EQ(v.Text(1256), "6");
                })
                .SheetButton(PSBTN_CANCEL));
  }
  EXPECT_EQ(EditConfig.m_nItemPage, 0);
  EXPECT_EQ(host_.Take(), std::vector<std::string>(4, "ApplyItemData"));
}

// Ticking group 4 pulls the parent's graphic at once, locks it and shows
// it in both pictures; "継承しない" clears every flag, page 2's too.
TEST_F(ItemSheetTest, InheritanceGroups) {
  cEdItem& parent = g_Stage.m_vItem[3];
  parent.m_byGraphicKind = 1;
  parent.m_wGraphicNo = 5;
  parent.m_wFrame = 2;
  cEdItem placed = Placed();
  placed.m_bbInherit[0] = 1;
  for (size_t i = 8; i < cEdItem::kInheritGroups; ++i) placed.m_bbInherit[i] = 1;
  auto want = std::make_shared<cMemDC>();
  want->CreateDib(32, 32, 32, 0);
  want->Fill(RGB(0, 0, 0));
  DrawDataGraphic(*want, 0, 0, 2, 1, 5, 2, nullptr, 0, 0, 0);
  int nLit = 0;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const uint8_t* px = want->View().At(x, y);
      nLit += (px[0] | px[1] | px[2]) != 0;
    }
  }
  ASSERT_GT(nLit, 0);
  RunItem(0, &placed, -1,
          DlgScript()
              .Then([](const DlgView& v) {
                EXPECT_EQ(v.ComboSel(1268), 2);
                EXPECT_EQ(v.ComboSel(1269), 2);
                EXPECT_EQ(v.Text(1002), "S3");
                EXPECT_FALSE(v.Enabled(1002));
                EXPECT_TRUE(v.Enabled(1254));
              })
              .Click(1028)
              .Then([&](const DlgView& v) {
                EXPECT_EQ(v.ComboSel(1254), 1);
                EXPECT_EQ(v.Text(kGraphicNo), "5");
                EXPECT_EQ(v.Text(kFrame), "2");
                for (int nId : {1254, 1036, 1446, 1038}) EXPECT_FALSE(v.Enabled(nId)) << nId;
                ExpectPicture(v, 1060, *want);
                ExpectPicture(v, 1070, *want);
              })
              .SelectCombo(1268, 0)
              .Then([](const DlgView& v) {
                for (int i = 0; i < 8; ++i) {
                  EXPECT_EQ(v.Checked(1024 + i), 0) << i;
                  EXPECT_FALSE(v.Enabled(1024 + i)) << i;
                }
                for (int nId : {1002, 1044, 1041, 1255, 1040, 1048, 1254, 1036, 1256, 1258, 1260})
                  EXPECT_TRUE(v.Enabled(nId)) << nId;
                EXPECT_FALSE(v.Enabled(1269));
              })
              .SheetButton(PSBTN_OK));
  EXPECT_EQ(placed.m_byParentKind, 0);
  EXPECT_EQ(placed.m_bbInherit, std::vector<uint8_t>(cEdItem::kInheritGroups, 0));
  EXPECT_EQ(placed.m_strName, "S3");
  EXPECT_EQ(placed.m_byGraphicKind, 1);
  EXPECT_EQ(placed.m_wGraphicNo, 5);
  EXPECT_EQ(placed.m_wFrame, 2);
}

// The offsets stay within -640..640 and Z within 0..7.
TEST_F(ItemSheetTest, OffsetsAndZKeepTheirLimits) {
  struct Case {
    const char* pX;
    const char* pY;
    const char* pZ;
    int16_t sX;
    int16_t sY;
    uint8_t byZ;
  };
  const Case cases[] = {
      {"-700", "700", "9", -640, 640, 7}, {"-640", "640", "0", -640, 640, 0}, {"12", "-3", "7", 12, -3, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pZ);
    cEdItem placed = Item("x");
    RunItem(0, &placed, -1,
            DlgScript().SetText(1040, c.pX).SetText(1048, c.pY).SetText(1256, c.pZ).SheetButton(PSBTN_OK));
    EXPECT_EQ(placed.m_sOfsX, c.sX);
    EXPECT_EQ(placed.m_sOfsY, c.sY);
    EXPECT_EQ(placed.m_byZ, c.byZ);
  }
}

// Stepping wraps within 1..count - 1; OK stores every entry edited on the
// way and inherits again, Cancel stores nothing.
TEST_F(ItemSheetTest, SteppingStoresOrDrops) {
  const std::string strBefore = Bytes(g_Stage.m_vItem);
  RunItem(1, &g_Stage.m_vItem[9], 9,
          DlgScript()
              .SetText(1002, "last")
              .Click(1022)
              .Then([](const DlgView& v) {
                EXPECT_EQ(v.Text(1023), "No.1");
                EXPECT_EQ(v.Text(1002), "S1");
              })
              .SetText(1002, "first")
              .SheetButton(PSBTN_CANCEL));
  EXPECT_EQ(Bytes(g_Stage.m_vItem), strBefore);
  EXPECT_EQ(g_StageEdit.g_bStageModified, 0);

  // A placed item naming entry 9 by inheritance shows its new name.
  cEdItem heir = Item("heir");
  heir.m_byParentKind = 2;
  heir.m_wParentIndex = 9;
  heir.m_bbInherit[0] = 1;
  g_Stage.ItemAt(0, 0) = heir;
  RunItem(1, &g_Stage.m_vItem[9], 9,
          DlgScript()
              .SetText(1002, "last")
              .Click(1022)
              .SetText(1002, "first")
              .Click(1021)
              .Then([](const DlgView& v) {
                EXPECT_EQ(v.Text(1023), "No.9");
                EXPECT_EQ(v.Text(1002), "last");
              })
              .SheetButton(PSBTN_OK));
  EXPECT_EQ(g_Stage.m_vItem[1].m_strName, "first");
  EXPECT_EQ(g_Stage.m_vItem[9].m_strName, "last");
  EXPECT_EQ(g_Stage.m_vItem[2].m_strName, "S2");
  EXPECT_EQ(g_Stage.ItemAt(0, 0).m_strName, "last");
  EXPECT_EQ(g_StageEdit.g_bStageModified, 1);
  EXPECT_EQ(host_.Take(), std::vector<std::string>(2, "ApplyItemData"));
}

// Where OK stores by origin: a placed item with one undo step, a common
// entry with its stage heir inherited again, the default record alone.
TEST_F(ItemSheetTest, OkStoresByOrigin) {
  cEdItem placed = Item("x");
  RunItem(0, &placed, -1, DlgScript().SetText(1002, "map").SheetButton(PSBTN_OK));
  EXPECT_EQ(placed.m_strName, "map");
  EXPECT_EQ(g_StageEdit.g_bStageModified, 1);
  EXPECT_EQ(host_.Take(), (std::vector<std::string>{"PushUndo 4", "ApplyItemData"}));

  g_StageEdit.g_bStageModified = 0;
  g_Stage.m_vItem[2].m_byParentKind = 1;
  g_Stage.m_vItem[2].m_wParentIndex = 3;
  g_Stage.m_vItem[2].m_bbInherit[0] = 1;
  RunItem(2, &g_CommonPlt.m_vItem[3], 3, DlgScript().SetText(1002, "common").SheetButton(PSBTN_OK));
  EXPECT_EQ(g_CommonPlt.m_vItem[3].m_strName, "common");
  EXPECT_EQ(g_Stage.m_vItem[2].m_strName, "common");
  EXPECT_EQ(g_StageEdit.g_bCommonPltModified, 1);
  EXPECT_EQ(g_StageEdit.g_bStageModified, 0);
  EXPECT_EQ(host_.Take(), std::vector<std::string>{"ApplyItemData"});

  cEdItem def = Item("def");
  RunItem(3, &def, -1, DlgScript().SetText(1040, "5").SheetButton(PSBTN_OK));
  EXPECT_EQ(def.m_sOfsX, 5);
  EXPECT_EQ(host_.Take(), std::vector<std::string>{"ApplyItemData"});
}

// A distance condition is refused on paste; a right click on a row opens
// menu 115, a double click the condition's own dialog.
TEST_F(ItemSheetTest, ConditionList) {
  cCond dist;
  dist.m_byKind = kCondDistance;
  dist.m_nValue = 4;
  g_StageEdit.m_vCondClip = {dist};
  cEdItem placed = Item("x");
  cCond var;
  var.m_byKind = kCondCommonVar;
  var.m_nValue = 10;
  placed.m_vCond = {var};
  MenuWatch watch;
  harness_.On(IDD_COND_COMMON_VAR, DlgScript().SetText(1046, "45").Ok());
  RunItem(0, &placed, -1,
          DlgScript()
              .Then([](const DlgView& v) { RightClickRow(v, 1044, 0); })
              .Then([](const DlgView&) {
                ASSERT_EQ(MenuWatch::s_vvMenus.size(), 1u);
                EXPECT_EQ(MenuWatch::s_vvMenus[0], MenuItems(115));
              })
              .DblClickRow(1044, 0)
              .Command(40040)
              .SheetButton(PSBTN_OK));
  ASSERT_EQ(placed.m_vCond.size(), 1u);
  EXPECT_EQ(placed.m_vCond[0].m_byKind, kCondCommonVar);
  EXPECT_EQ(placed.m_vCond[0].m_nValue, 45);
  const std::vector<ShownBox> boxes = TakeShownBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "「距離条件」の貼り付けはできません！");
  g_StageEdit.m_vCondClip.clear();
}

// Opened on a later page, edited there and closed with OK: page 1 (made
// with the sheet) stores the record with the later page's edit and tells
// the stage editor once; Apply and Cancel remember the page.
TEST_F(ItemSheetTest, ClosedOnALaterPage) {
  RegisterItemPage2(&MakeSoundPage);
  EditConfig.m_nItemPage = 1;
  cEdItem placed = Item("P");
  RunItem(0, &placed, -1, DlgScript().SetText(1100, "7").SheetButton(PSBTN_OK), kLaterPage);
  EXPECT_EQ(placed.m_wSound, 7);
  EXPECT_EQ(placed.m_strName, "P");
  EXPECT_EQ(host_.Take(), (std::vector<std::string>{"PushUndo 4", "ApplyItemData"}));
  EXPECT_EQ(EditConfig.m_nItemPage, 1);

  // Edits on both pages reach the record.
  RunItem(0, &placed, -1, DlgScript().SetText(1100, "9").SheetPage(0).SheetButton(PSBTN_CANCEL), kLaterPage);
  EXPECT_EQ(EditConfig.m_nItemPage, 0);
  EXPECT_EQ(placed.m_wSound, 7);
  harness_.On(kLaterPage, DlgScript().SetText(1100, "3").SheetButton(PSBTN_OK));
  RunItem(0, &placed, -1, DlgScript().SetText(1002, "named").SheetPage(1));
  EXPECT_EQ(placed.m_strName, "named");
  EXPECT_EQ(placed.m_wSound, 3);
}

}  // namespace
}  // namespace qvtest
