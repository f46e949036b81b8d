// The controls under Wine, in a dialog from a resource template driven by
// real messages: every kind of control round-trips its record's values
// within their limits on OK and leaves the record alone on Cancel; typed
// keys are filtered; the up-down control steps; ranges change while the
// dialog is open; combo boxes refill and never confirm a value they do not
// show.
#include <windows.h>
// windows.h first
#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/report.h"
#include "tests/framework/windows/test_dlg_win.h"
#include "tests/support/input_win.h"
#include "tests/support/platform_host.h"

namespace {

using namespace qvtest;

class CtrlTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_UPDOWN_CLASS | ICC_BAR_CLASSES};
    InitCommonControlsEx(&icc);
  }
  void TearDown() override { cHook::Remove(); }
  Rec Start() {
    Rec r;
    r.c = 5;
    r.uc = 7;
    r.s = -3;
    r.us = 9;
    r.i = 42;
    r.ui = 100;
    r.f = 1.5f;
    r.d = 2.5;
    r.nCombo = 3;
    r.cTable = 20;
    r.nFlag = 1;
    r.nRadio = 1;
    r.nTrack = 70000;
    return r;
  }
  cWndList list_;
};

HWND Item(HWND hDlg, int nId) {
  return GetDlgItem(hDlg, nId);
}

LRESULT Cur(HWND hDlg, int nId) {
  return SendMessageA(Item(hDlg, nId), CB_GETCURSEL, 0, 0);
}

// Selects a combo box item as the user would: the box tells its dialog.
void SelectItem(HWND hDlg, int nId, int nPos) {
  HWND h = Item(hDlg, nId);
  SendMessageA(h, CB_SETCURSEL, nPos, 0);
  SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(nId, CBN_SELCHANGE), reinterpret_cast<LPARAM>(h));
}

// A press on the upper or lower arrow of an up-down control.
void SpinClick(HWND hDlg, int nId, bool bUp) {
  HWND h = Item(hDlg, nId);
  RECT rc;
  GetClientRect(h, &rc);
  const LPARAM pt = MAKELPARAM(rc.right / 2, bUp ? rc.bottom / 4 : rc.bottom * 3 / 4);
  SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, pt);
  SendMessageA(h, WM_LBUTTONUP, 0, pt);
}

void MakeEdits(HWND h) {
  SetItemText(h, 1100, "200");         // char -100..100
  SetItemText(h, 1101, "-5");          // unsigned char 0..200
  SetItemText(h, 1102, "-99999");      // short -1000..1000
  SetItemText(h, 1103, "70000");       // unsigned short 0..60000
  SetItemText(h, 1104, "7");           // int 0..999, up-down step 5
  SetItemText(h, 1105, "4294967295");  // unsigned int, its whole range
  SetItemText(h, 1106, "12");          // float -10..10, step 0.5
  SetItemText(h, 1107, "1.26");        // double 0..100, step 0.1
}

TEST_F(CtrlTest, EveryControlRoundTripsItsValueWithinItsLimits) {
  Rec rec = Start();
  TestDlg dlg(&rec, &list_);
  dlg.script = [&] {
    HWND h = dlg.m_hWnd;
    // The record as shown.
    EXPECT_EQ(ItemText(h, 1100), "5");
    EXPECT_EQ(ItemText(h, 1102), "-3");
    EXPECT_EQ(ItemText(h, 1104), "42");
    EXPECT_EQ(ItemText(h, 1106), "1.5");
    EXPECT_EQ(ItemText(h, 1107), "2.5");
    EXPECT_EQ(Cur(h, 1120), 2);
    EXPECT_EQ(Cur(h, 1121), 1);
    EXPECT_EQ(SendMessageA(Item(h, 1130), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(SendMessageA(Item(h, 1131), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(SendMessageA(Item(h, 1141), BM_GETCHECK, 0, 0), BST_CHECKED);
    // A track bar's range is 32-bit.
    EXPECT_EQ(SendMessageA(Item(h, 1150), TBM_GETRANGEMAX, 0, 0), 100000);
    EXPECT_EQ(SendMessageA(Item(h, 1150), TBM_GETPOS, 0, 0), 70000);
    EXPECT_EQ(ItemText(h, 1151), "70000");
    // The controls filter by themselves.
    EXPECT_FALSE(GetWindowLongA(Item(h, 1104), GWL_STYLE) & ES_NUMBER);
    EXPECT_FALSE(GetWindowLongA(Item(h, 1110), GWL_STYLE) & UDS_SETBUDDYINT);

    // Texts as pasted: each field shows at once what it will write.
    MakeEdits(h);
    EXPECT_EQ(ItemText(h, 1100), "100");
    EXPECT_EQ(ItemText(h, 1101), "0");
    EXPECT_EQ(ItemText(h, 1102), "-1000");
    EXPECT_EQ(ItemText(h, 1103), "60000");
    EXPECT_EQ(ItemText(h, 1105), "4294967295");
    EXPECT_EQ(ItemText(h, 1106), "10.0");
    EXPECT_EQ(ItemText(h, 1107), "1.26");  // the user's digits while typing
    // Up-down steps: 7 + 5, and 1.26 read as 1.3 plus 0.1.
    SpinClick(h, 1110, true);
    EXPECT_EQ(ItemText(h, 1104), "12");
    SpinClick(h, 1111, true);
    EXPECT_EQ(ItemText(h, 1107), "1.4");

    SelectItem(h, 1120, 3);
    SelectItem(h, 1121, 2);
    Click(h, 1130);
    Click(h, 1131);
    Click(h, 1142);
    SendMessageA(Item(h, 1150), WM_KEYDOWN, VK_END, 0);  // the track bar to its end
    EXPECT_EQ(ItemText(h, 1151), "100000");
    Click(h, 1170);
    Click(h, 1000);
  };
  EXPECT_EQ(dlg.DoModal(0), 1);

  Rec want = Start();
  want.c = 100;
  want.uc = 0;
  want.s = -1000;
  want.us = 60000;
  want.i = 12;
  want.ui = 4294967295u;
  want.f = 10.0f;
  want.d = 1.4;
  want.nCombo = 4;
  want.cTable = 30;
  want.byFlag = 1;
  want.nFlag = 0;
  want.nRadio = 2;
  want.nTrack = 100000;
  EXPECT_EQ(rec.byGuard0, 0xAA);
  EXPECT_EQ(rec.byGuard1, 0xBB);
  EXPECT_EQ(rec.nMissing, 77);  // its item is not in the template
  EXPECT_EQ(rec.d, 1.4);
  EXPECT_TRUE(rec == want);

  // GetChangedCtrlId named every changed control: edits, up-downs through
  // their edits, combo boxes, checks, the track bar and the button; never a
  // radio button.
  for (WORD wId : {1100, 1101, 1102, 1103, 1104, 1105, 1106, 1107, 1120, 1121, 1130, 1131, 1150, 1170}) {
    EXPECT_NE(std::find(dlg.vChanged.begin(), dlg.vChanged.end(), wId), dlg.vChanged.end()) << wId;
  }
  EXPECT_EQ(std::find(dlg.vChanged.begin(), dlg.vChanged.end(), 1142), dlg.vChanged.end());
  EXPECT_NE(std::find(dlg.vZeroChange.begin(), dlg.vZeroChange.end(), 1142), dlg.vZeroChange.end());
}

TEST_F(CtrlTest, CancelLeavesTheRecordAsItWas) {
  Rec rec = Start();
  TestDlg dlg(&rec, &list_);
  dlg.script = [&] {
    HWND h = dlg.m_hWnd;
    MakeEdits(h);
    SelectItem(h, 1120, 0);
    Click(h, 1130);
    Click(h, 1140);
    SendMessageA(Item(h, 1150), WM_KEYDOWN, VK_HOME, 0);
    Click(h, 1001);
  };
  EXPECT_EQ(dlg.DoModal(0), 0);
  EXPECT_TRUE(rec == Start());
}

TEST_F(CtrlTest, TypedKeysAreFilteredAndAnEmptiedFieldFallsBack) {
  Rec rec = Start();
  rec.i = 5;
  TestDlg dlg(&rec, &list_);
  std::string strTyped, strEmptied, strAfter;
  dlg.script = [&] {
    HWND h = dlg.m_hWnd;
    HWND hEdit = Item(h, 1104);
    EXPECT_TRUE(WithFocus(h, hEdit, [&] {
      SetWindowTextA(hEdit, "");
      // A letter is refused, a point is taken and ignored by the value.
      SendKeys({'A', -'A', '1', -'1', '2', -'2', VK_OEM_PERIOD, -VK_OEM_PERIOD});
      PumpUntil([&] { return ItemText(h, 1104) == "12"; });
      PumpUntil([] { return false; }, 50);
      strTyped = ItemText(h, 1104);
      SendKeys({VK_BACK, -VK_BACK, VK_BACK, -VK_BACK, VK_BACK, -VK_BACK});
      PumpUntil([&] { return ItemText(h, 1104).empty(); });
      strEmptied = ItemText(h, 1104);
    }));
    // The emptied field stays empty until it loses the focus.
    SetFocus(Item(h, 1170));
    strAfter = ItemText(h, 1104);
    SetWindowTextA(hEdit, "");
    Click(h, 1000);
  };
  EXPECT_EQ(dlg.DoModal(0), 1);
  EXPECT_EQ(strTyped, "12");
  EXPECT_EQ(strEmptied, "");
  EXPECT_EQ(strAfter, "0");
  EXPECT_EQ(rec.i, 0);  // an emptied field with minimum 0 writes 0
}

// Digits the field keeps as typed are not written back: the edit control
// keeps what Ctrl+Z takes back.
TEST_F(CtrlTest, TypedDigitsCanBeUndone) {
  Rec rec = Start();
  TestDlg dlg(&rec, &list_);
  std::string strTyped, strUndone;
  LRESULT bCanUndo = 0;
  dlg.script = [&] {
    HWND h = dlg.m_hWnd;
    HWND hEdit = Item(h, 1104);
    EXPECT_TRUE(WithFocus(h, hEdit, [&] {
      SetWindowTextA(hEdit, "");
      SendKeys({'3', -'3', '4', -'4'});
      PumpUntil([&] { return ItemText(h, 1104) == "34"; });
      strTyped = ItemText(h, 1104);
      bCanUndo = SendMessageA(hEdit, EM_CANUNDO, 0, 0);
      SendMessageA(hEdit, WM_UNDO, 0, 0);
      strUndone = ItemText(h, 1104);
    }));
    Click(h, 1001);
  };
  dlg.DoModal(0);
  EXPECT_EQ(strTyped, "34");
  EXPECT_NE(bCanUndo, 0);
  EXPECT_EQ(strUndone, "");
}

// What a typed field shows after each key: its text, the caret and what it
// writes to the record.
struct Typed {
  std::string strText;
  int nCaret;
  int nData;
};

// Types the keys one at a time into the focused field of the record's int,
// reading it after each.
std::vector<Typed> TypeInto(TestDlg& dlg, HWND hEdit, std::initializer_list<int> keys) {
  std::vector<Typed> v;
  for (int k : keys) {
    TypeKeyInto(hEdit, k);
    // What a page writes after each change.
    dlg.CtrlsToData();
    v.push_back(Typed{FieldText(hEdit), EditCaret(hEdit), dlg.m_pRec->i});
  }
  return v;
}

// In a 16..207 field, 53 and 136 can be typed digit by digit: digits below
// the minimum stay as typed with the caret after them while the field has
// the focus, and the record gets the minimum meanwhile; the focus loss and
// OK show and write the minimum. A number above the maximum is lowered at
// once, as ever.
TEST_F(CtrlTest, DigitsBelowTheMinimumStayAsTypedWhileTheFieldHasTheFocus) {
  Rec rec = Start();
  TestDlg dlg(&rec, &list_);
  std::vector<Typed> v53, v136, v300, v9;
  std::string strLeft;
  int nLeft = 0;
  dlg.script = [&] {
    HWND h = dlg.m_hWnd;
    HWND hEdit = Item(h, 1104);
    cCtrlEditVal<int>* pEdit = FindCtrl(dlg.m_vInt, 1104);
    ASSERT_NE(pEdit, nullptr);
    pEdit->SetRange(16, 207);
    EXPECT_TRUE(WithFocus(h, hEdit, [&] {
      SendMessageA(hEdit, EM_SETSEL, 0, -1);
      v53 = TypeInto(dlg, hEdit, {'5', '3'});
      SendMessageA(hEdit, EM_SETSEL, 0, -1);
      v136 = TypeInto(dlg, hEdit, {'1', '3', '6'});
      SendMessageA(hEdit, EM_SETSEL, 0, -1);
      v300 = TypeInto(dlg, hEdit, {'3', '0', '0'});
      SendMessageA(hEdit, EM_SETSEL, 0, -1);
      v9 = TypeInto(dlg, hEdit, {'9'});
    }));
    SetFocus(Item(h, 1170));
    strLeft = ItemText(h, 1104);
    dlg.CtrlsToData();
    nLeft = rec.i;
    // Typed again and confirmed at once.
    EXPECT_TRUE(WithFocus(h, hEdit, [&] {
      SendMessageA(hEdit, EM_SETSEL, 0, -1);
      TypeInto(dlg, hEdit, {'1', '2'});
    }));
    Click(h, 1000);
  };
  EXPECT_EQ(dlg.DoModal(0), 1);
  auto texts = [](const std::vector<Typed>& v) {
    std::vector<std::string> out;
    for (const Typed& t : v) out.push_back(t.strText);
    return out;
  };
  auto carets = [](const std::vector<Typed>& v) {
    std::vector<int> out;
    for (const Typed& t : v) out.push_back(t.nCaret);
    return out;
  };
  auto data = [](const std::vector<Typed>& v) {
    std::vector<int> out;
    for (const Typed& t : v) out.push_back(t.nData);
    return out;
  };
  EXPECT_EQ(texts(v53), (std::vector<std::string>{"5", "53"}));
  EXPECT_EQ(carets(v53), (std::vector<int>{1, 2}));
  EXPECT_EQ(data(v53), (std::vector<int>{16, 53}));
  EXPECT_EQ(texts(v136), (std::vector<std::string>{"1", "13", "136"}));
  EXPECT_EQ(carets(v136), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(data(v136), (std::vector<int>{16, 16, 136}));
  EXPECT_EQ(texts(v300), (std::vector<std::string>{"3", "30", "207"}));
  EXPECT_EQ(data(v300), (std::vector<int>{16, 30, 207}));
  EXPECT_EQ(texts(v9), (std::vector<std::string>{"9"}));
  EXPECT_EQ(data(v9), (std::vector<int>{16}));
  EXPECT_EQ(strLeft, "16");
  EXPECT_EQ(nLeft, 16);
  EXPECT_EQ(rec.i, 16);  // "12" confirmed
}

TEST_F(CtrlTest, RangesEnablingAndUnknownIds) {
  Rec rec = Start();
  TestDlg dlg(&rec, &list_);
  dlg.script = [&] {
    HWND h = dlg.m_hWnd;
    SetItemText(h, 1104, "900");
    cCtrlEditVal<int>* pEdit = FindCtrl(dlg.m_vInt, 1104);
    ASSERT_NE(pEdit, nullptr);
    pEdit->SetRange(0, 10);
    pEdit->OnChange();
    EXPECT_EQ(ItemText(h, 1104), "10");
    pEdit->SetValueText(-5);
    EXPECT_EQ(ItemText(h, 1104), "0");
    int nLow = -1, nHigh = -1;
    SendMessageA(Item(h, 1110), UDM_GETRANGE32, reinterpret_cast<WPARAM>(&nLow),
                 reinterpret_cast<LPARAM>(&nHigh));
    EXPECT_EQ(nLow, 0);
    EXPECT_EQ(nHigh, 10);

    EnableCtrl(dlg.m_vInt, 1104, 0);
    EXPECT_FALSE(IsWindowEnabled(Item(h, 1104)));
    EXPECT_FALSE(IsWindowEnabled(Item(h, 1110)));
    EnableCtrl(dlg.m_vTrack, 1150, 0);
    EXPECT_FALSE(IsWindowEnabled(Item(h, 1151)));

    // An id no entry has: null, and the program closes.
    TakeCloseCounts();
    EXPECT_EQ(FindCtrl(dlg.m_vInt, 4242), nullptr);
    EXPECT_EQ(TakeCloseCounts().destroyed, 1);
    EXPECT_TRUE(TakeShownBoxes().empty());  // the debug box only with the error log on

    // Sets keep their entries once created.
    EXPECT_FALSE(dlg.m_vInt.Resize(5));
    EXPECT_EQ(dlg.m_vInt.Size(), 2);
    Click(h, 1000);
  };
  EXPECT_EQ(dlg.DoModal(0), 1);
  EXPECT_EQ(rec.i, 0);
}

TEST_F(CtrlTest, CanvasTakesItsSizeAndPlace) {
  Rec rec = Start();
  TestDlg dlg(&rec, &list_);
  dlg.script = [&] {
    HWND h = dlg.m_hWnd;
    cCtrlCanvas& canvas = dlg.m_vCanvas.At(0);
    RECT rc;
    GetWindowRect(canvas.m_hWnd, &rc);
    EXPECT_EQ(rc.right - rc.left, 32);
    EXPECT_EQ(rc.bottom - rc.top, 24);
    RECT rcUnits = {0, 0, 4, 8};
    MapDialogRect(h, &rcUnits);
    POINT pt = {rc.left, rc.top};
    ScreenToClient(h, &pt);
    EXPECT_EQ(pt.x, 100 * rcUnits.right / 4);
    EXPECT_EQ(pt.y, 140 * rcUnits.bottom / 8);
    EXPECT_EQ(canvas.m_nRelX, pt.x);
    EXPECT_EQ(canvas.m_BackDC.m_nWidth, 32);
    EXPECT_EQ(canvas.m_BackDC.m_nHeight, 24);
    // A modal dialog shows itself once its loop is idle; the script runs
    // before that.
    ShowWindow(h, SW_SHOW);
    UpdateWindow(h);
    canvas.m_BackDC.Fill(RGB(255, 0, 0));
    canvas.Flip();
    HDC hDC = GetDC(canvas.m_hWnd);
    EXPECT_EQ(GetPixel(hDC, 5, 5), RGB(255, 0, 0));
    ReleaseDC(canvas.m_hWnd, hDC);
    // The edges belong to the control.
    EXPECT_EQ(canvas.HitTest(POINT{rc.left, rc.top}), 1);
    EXPECT_EQ(canvas.HitTest(POINT{rc.right, rc.bottom}), 1);
    EXPECT_EQ(canvas.HitTest(POINT{rc.right + 1, rc.bottom}), 0);
    Click(h, 1001);
  };
  EXPECT_EQ(dlg.DoModal(0), 0);
}

// White windows, each holding its window context as a canvas of another
// page would, so that every context the system keeps free goes to one.
class ContextHolders {
 public:
  explicit ContextHolders(int nCount) {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "QvContextHolder";
    RegisterClassA(&wc);
    m_hFrame = CreateWindowExA(0, wc.lpszClassName, "", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 400, 300,
                               32 * kCell, (nCount + 31) / 32 * kCell, nullptr, nullptr, wc.hInstance, nullptr);
    for (int i = 0; i < nCount && m_hFrame != nullptr; ++i) {
      HWND h = CreateWindowExA(0, wc.lpszClassName, "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, i % 32 * kCell,
                               i / 32 * kCell, kCell, kCell, m_hFrame, nullptr, wc.hInstance, nullptr);
      if (h == nullptr) continue;
      HDC hDC = GetDC(h);
      const RECT rc = {0, 0, kCell, kCell};
      FillRect(hDC, &rc, wc.hbrBackground);
      m_v.push_back({h, hDC});
    }
  }
  ~ContextHolders() {
    for (const auto& w : m_v) ReleaseDC(w.first, w.second);
    if (m_hFrame != nullptr) DestroyWindow(m_hFrame);
  }
  int Painted(COLORREF color) const {
    int n = 0;
    for (const auto& w : m_v) n += GetPixel(w.second, 5, 5) == color ? 1 : 0;
    return n;
  }
  size_t Size() const { return m_v.size(); }

 private:
  static const int kCell = 16;
  HWND m_hFrame = nullptr;
  std::vector<std::pair<HWND, HDC>> m_v;
};

TEST_F(CtrlTest, CanvasPaintsNoWindowAfterItsOwnIsGone) {
  Rec rec = Start();
  TestDlg dlg(&rec, &list_);
  dlg.script = [&] {
    ShowWindow(dlg.m_hWnd, SW_SHOW);
    UpdateWindow(dlg.m_hWnd);
    cCtrlCanvas& canvas = dlg.m_vCanvas.At(0);
    canvas.m_BackDC.Fill(RGB(0, 0, 255));
    canvas.Flip();
    Click(dlg.m_hWnd, 1001);
  };
  EXPECT_EQ(dlg.DoModal(0), 0);
  // The dialog's window is gone, the object and its canvas are not: a page
  // of a sheet the user closed, until the sheet is deleted.
  ContextHolders others(256);
  ASSERT_EQ(others.Size(), 256u);
  EXPECT_EQ(others.Painted(RGB(255, 255, 255)), 256);
  cCtrlCanvas& canvas = dlg.m_vCanvas.At(0);
  canvas.m_BackDC.Fill(RGB(0, 0, 0));
  canvas.Flip();
  EXPECT_EQ(others.Painted(RGB(0, 0, 0)), 0);
  EXPECT_EQ(others.Painted(RGB(255, 255, 255)), 256);
}

TEST_F(CtrlTest, ComboBoxesRefillAndConfirmOnlyWhatTheyShow) {
  static const char* const kTwo[] = {"A", "B", ""};
  static const char* const kFour[] = {"A", "B", "C", "D", ""};
  Rec rec = Start();
  rec.nCombo = 9;   // not an item (values 1 to 4)
  rec.cTable = 25;  // not in the value table
  TestDlg dlg(&rec, &list_);
  dlg.script = [&] {
    HWND h = dlg.m_hWnd;
    EXPECT_EQ(Cur(h, 1120), CB_ERR);
    EXPECT_EQ(Cur(h, 1121), CB_ERR);
    cCtrlCombo<int>& combo = dlg.m_vCombo.At(0);
    EXPECT_EQ(combo.GetSel(), 0);  // no selection reads as offset - 1

    // Refilling: the fourth item is not among two, so the first is taken;
    // the second stays the second.
    combo.SelectValue(4);
    combo.SetLabels(kTwo);
    EXPECT_EQ(Cur(h, 1120), 0);
    combo.SetLabels(kFour);
    combo.SelectValue(2);
    combo.SetLabels(kTwo);
    EXPECT_EQ(Cur(h, 1120), 1);
    const std::vector<std::string> vNone;
    combo.SetStrList(&vNone);
    EXPECT_EQ(Cur(h, 1120), CB_ERR);
    EXPECT_EQ(combo.GetSel(), 0);
    combo.SetLabels(kFour);
    combo.DataToCtrl();
    EXPECT_EQ(Cur(h, 1120), CB_ERR);
    Click(h, 1000);
  };
  EXPECT_EQ(dlg.DoModal(0), 1);
  // Neither box showed a value: the record keeps its own.
  EXPECT_EQ(rec.nCombo, 9);
  EXPECT_EQ(rec.cTable, 25);
}

TEST_F(CtrlTest, ComboSetMinRaisesTheBoundValue) {
  Rec rec = Start();
  rec.nCombo = 1;
  TestDlg dlg(&rec, &list_);
  dlg.script = [&] {
    HWND h = dlg.m_hWnd;
    cCtrlCombo<int>& combo = dlg.m_vCombo.At(0);
    combo.SetMin(3);
    EXPECT_EQ(rec.nCombo, 3);  // at once, before any confirmation
    EXPECT_EQ(Cur(h, 1120), 0);
    EXPECT_EQ(combo.GetSel(), 3);
    SelectItem(h, 1120, 2);
    // The value table's combo refuses.
    cCtrlCombo<signed char>& table = dlg.m_vTable.At(0);
    table.SetMin(50);
    EXPECT_EQ(table.m_nOffset, 0);
    Click(h, 1000);
  };
  EXPECT_EQ(dlg.DoModal(0), 1);
  EXPECT_EQ(rec.nCombo, 5);
}

TEST(CtrlSet, IsCtrlChange) {
  EXPECT_EQ(IsCtrlChange(kCtrlButton, 10, MAKEWPARAM(10, BN_CLICKED)), 1);
  EXPECT_EQ(IsCtrlChange(kCtrlCheckVal, 10, MAKEWPARAM(10, BN_CLICKED)), 1);
  EXPECT_EQ(IsCtrlChange(kCtrlEditVal, 10, MAKEWPARAM(10, EN_CHANGE)), 1);
  EXPECT_EQ(IsCtrlChange(kCtrlEditVal, 10, MAKEWPARAM(10, EN_UPDATE)), 0);
  EXPECT_EQ(IsCtrlChange(kCtrlCombo, 10, MAKEWPARAM(10, CBN_SELCHANGE)), 1);
  EXPECT_EQ(IsCtrlChange(kCtrlList, 10, MAKEWPARAM(10, LBN_SELCHANGE)), 1);
  EXPECT_EQ(IsCtrlChange(kCtrlCombo, 11, MAKEWPARAM(10, CBN_SELCHANGE)), 0);
  EXPECT_EQ(IsCtrlChange(kCtrlTrackBar, 10, MAKEWPARAM(10, 0)), 0);
  EXPECT_EQ(IsCtrlChange(kCtrlStatic, 10, MAKEWPARAM(10, 0)), 0);
}

}  // namespace
