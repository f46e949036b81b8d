// The chip picker on the sample project's chip sheets: clicks sent as
// messages and one real click, the close box, the sheet a graphic kind
// opens, and the view read back pixel by pixel.
#include <gtest/gtest.h>

#include <vector>

#include "editor/data_editors/chip_pick_dlg_win.h"
#include "editor/data_editors/graphic_numbers.h"
#include "editor/shell/edit_sheets_win.h"
#include "tests/editor/data_editors/chara_sheet_fixture_win.h"
#include "tests/support/dlg_script_win.h"
#include "tests/support/editor_project.h"
#include "tests/support/input_win.h"
#include "tests/support/platform_host.h"

namespace qvtest {

namespace {

const uint32_t kWhite = 0xFFFFFF;
const uint16_t kUntouched = 999;

void SendClick(const DlgView& v, int x, int y) {
  SendMessageA(v.Dlg(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
}

// The real cursor over a point of the picker's view, and the picker told
// that the mouse moved.
void CursorTo(const DlgView& v, int x, int y) {
  POINT pt = {x, y};
  ClientToScreen(v.Dlg(), &pt);
  SetCursorPos(pt.x, pt.y);
  SendMessageA(v.Dlg(), WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
}

uint32_t Rgb(const cMemDC& dc, int x, int y) {
  const uint8_t* px = dc.View().At(x, y);
  return static_cast<uint32_t>(px[2]) << 16 | static_cast<uint32_t>(px[1]) << 8 | px[0];
}

// What a sheet looks like on the view's black.
class SheetPicture {
 public:
  explicit SheetPicture(int nSheet) {
    m_DC.CreateDib(kChipCols * kChipSize, kChipRows * kChipSize, 32, 0);
    m_DC.Fill(RGB(0, 0, 0));
    const cMemDC& sheet = ChipSheets[nSheet];
    m_DC.Blt(0, 0, sheet.m_nWidth, sheet.m_nHeight, sheet, 0, 0, 0);
  }
  uint32_t At(int x, int y) const { return Rgb(m_DC, x, y); }

 private:
  cMemDC m_DC;
};

// The picker's view surface.
const cMemDC& ViewOf(const DlgView& v) {
  for (cCtrl* p : v.Object()->m_vCtrl) {
    if (p->m_wId == IDC_CHIP_VIEW && p->m_nKind == kCtrlCanvas) return static_cast<cCtrlCanvas*>(p)->m_BackDC;
  }
  static const cMemDC none;
  ADD_FAILURE() << "no view";
  return none;
}

// The view's chip against the sheet's, the frame's two pixels left out.
int ChipDiffers(const DlgView& v, const SheetPicture& want, int nChip) {
  const cMemDC& view = ViewOf(v);
  if (view.m_pBits == nullptr) return 1;
  int nDiffer = 0;
  for (int y = 2; y < kChipSize - 2; ++y) {
    for (int x = 2; x < kChipSize - 2; ++x) {
      const int px = ChipLeft(nChip) + x, py = ChipTop(nChip) + y;
      nDiffer += Rgb(view, px, py) != want.At(px, py);
    }
  }
  return nDiffer;
}

class ChipPickTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(project_.Loaded());
    ASSERT_TRUE(LoadPictureSheets());
    TakeShownBoxes();
  }
  void TearDown() override {
    EXPECT_EQ(harness_.Pending(), 0);
    EXPECT_TRUE(TakeShownBoxes().empty());
  }

  EditorProject project_{QV_SAMPLE_PROJECT};
  DlgHarness harness_;
};

// A click picks the chip under its own point, wherever the cursor was
// tracked before (here over chip 0 of the view).
TEST_F(ChipPickTest, AClickPicksTheChipUnderIt) {
  const struct { int x, y, nChip; } aCase[] = {{5, 5, 0}, {5, 40, 1}, {40, 5, 15}, {250, 470, 119}};
  for (const auto& c : aCase) {
    SCOPED_TRACE(c.nChip);
    harness_.On(IDD_CHIP_PICK,
                DlgScript().Then([](const DlgView& v) { CursorTo(v, 10, 10); }).Then([&](const DlgView& v) {
                  SendClick(v, c.x, c.y);
                }));
    uint16_t wNo = kUntouched;
    EXPECT_EQ(OpenChipPicker(wNo, 1, nullptr, nullptr), 1);
    EXPECT_EQ(wNo, c.nChip);
  }
}

// A point off the view (only a sent message can give one) picks nothing
// and the picker stays; the close box leaves the number as it was.
TEST_F(ChipPickTest, NothingPickedLeavesTheNumber) {
  harness_.On(IDD_CHIP_PICK, DlgScript()
                                 .Then([](const DlgView& v) {
                                   SendClick(v, 300, 10);
                                   EXPECT_TRUE(IsWindowVisible(v.Dlg()));
                                 })
                                 .CloseBox());
  uint16_t wNo = kUntouched;
  EXPECT_EQ(OpenChipPicker(wNo, 0, nullptr, nullptr), 0);
  EXPECT_EQ(wNo, kUntouched);
  ASSERT_EQ(harness_.SeenDialogs().size(), 1u);
  EXPECT_FALSE(harness_.SeenDialogs()[0].bLeftOpen);
}

// The user's own click through the input queue reaches the picker through
// its view.
TEST_F(ChipPickTest, ARealClick) {
  harness_.On(IDD_CHIP_PICK, DlgScript().Then([](const DlgView& v) {
    POINT pt = {40, 40};
    ClientToScreen(v.Dlg(), &pt);
    BringToFront(v.Dlg(), v.Dlg());
    SendMouse(pt.x, pt.y, true, true);
    cDlg* pDlg = v.Object();
    EXPECT_TRUE(PumpUntil([pDlg] { return pDlg->m_bInit == 0; }));
  }));
  uint16_t wNo = kUntouched;
  EXPECT_EQ(OpenChipPicker(wNo, 2, nullptr, nullptr), 1);
  EXPECT_EQ(wNo, 16);
}

// The view shows the sheet of the kind: kinds 1 to 3 their own sheets,
// others the block sheet, "専用bmp" no picker at all.
TEST_F(ChipPickTest, TheSheetOfAGraphicKind) {
  const struct { int nKind, nSheet; } aCase[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {7, 0}};
  for (const auto& c : aCase) {
    SCOPED_TRACE(c.nKind);
    const SheetPicture want(c.nSheet);
    harness_.On(IDD_CHIP_PICK, DlgScript()
                                   .Then([&](const DlgView& v) {
                                     CursorTo(v, 250, 470);
                                     RECT rc = {};
                                     GetClientRect(v.Dlg(), &rc);
                                     EXPECT_EQ(rc.right, 256);
                                     EXPECT_EQ(rc.bottom, 480);
                                     EXPECT_EQ(v.Title(), "グラフィック");
                                     int nDiffer = 0;
                                     for (int nChip = 0; nChip < kChipCount; ++nChip)
                                       nDiffer += ChipDiffers(v, want, nChip);
                                     EXPECT_EQ(nDiffer, 0);
                                   })
                                   .CloseBox());
    uint16_t wNo = kUntouched;
    EXPECT_EQ(OpenChipPickerForKind(wNo, c.nKind, nullptr, nullptr), 0);
  }
  const size_t nSeen = harness_.SeenDialogs().size();
  uint16_t wNo = kUntouched;
  EXPECT_EQ(OpenChipPickerForKind(wNo, 4, nullptr, nullptr), 0);
  EXPECT_EQ(harness_.SeenDialogs().size(), nSeen);
  EXPECT_EQ(wNo, kUntouched);
}

// The character sheet's chip 16 at (32, 32), and a white frame two pixels
// wide inside the cell under the cursor, which follows it.
TEST_F(ChipPickTest, TheViewReadBack) {
  const SheetPicture want(1);
  harness_.On(IDD_CHIP_PICK,
              DlgScript()
                  .Then([&](const DlgView& v) {
                    CursorTo(v, 100, 200);
                    EXPECT_EQ(static_cast<cChipPickDlg*>(v.Object())->m_nCursorChip, 51);
                    EXPECT_EQ(ChipDiffers(v, want, 16), 0);
                    int nDrawn = 0;
                    for (int y = 32; y < 64; ++y)
                      for (int x = 32; x < 64; ++x) nDrawn += want.At(x, y) != 0;
                    EXPECT_GT(nDrawn, 0);
                    for (int i = 0; i < kChipSize; ++i) {
                      for (int w = 0; w < 2; ++w) {
                        EXPECT_EQ(v.CanvasPixel(IDC_CHIP_VIEW, 96 + i, 192 + w), kWhite);
                        EXPECT_EQ(v.CanvasPixel(IDC_CHIP_VIEW, 96 + i, 223 - w), kWhite);
                        EXPECT_EQ(v.CanvasPixel(IDC_CHIP_VIEW, 96 + w, 192 + i), kWhite);
                        EXPECT_EQ(v.CanvasPixel(IDC_CHIP_VIEW, 127 - w, 192 + i), kWhite);
                      }
                    }
                    EXPECT_EQ(ChipDiffers(v, want, 51), 0);
                    // Chip 16 carries no frame.
                    EXPECT_EQ(v.CanvasPixel(IDC_CHIP_VIEW, 32, 32), want.At(32, 32));
                  })
                  .Then([&](const DlgView& v) {
                    CursorTo(v, 40, 40);
                    EXPECT_EQ(v.CanvasPixel(IDC_CHIP_VIEW, 32, 32), kWhite);
                    EXPECT_EQ(v.CanvasPixel(IDC_CHIP_VIEW, 96, 192), want.At(96, 192));
                    // What the screen shows is the view.
                    HDC hDC = GetDC(v.Item(IDC_CHIP_VIEW));
                    const COLORREF c = GetPixel(hDC, 33, 33);
                    ReleaseDC(v.Item(IDC_CHIP_VIEW), hDC);
                    EXPECT_EQ(static_cast<uint32_t>(GetRValue(c)) << 16 | GetGValue(c) << 8 | GetBValue(c),
                              kWhite);
                  })
                  .CloseBox());
  uint16_t wNo = kUntouched;
  EXPECT_EQ(OpenChipPicker(wNo, 1, nullptr, nullptr), 0);
}

}  // namespace

}  // namespace qvtest
