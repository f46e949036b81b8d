// Drives the editor's dialogs, sheets and pages with real windows: a test
// queues a script per dialog template, opens its dialog as the editor
// would (DoModal, a sheet's Create ...), and each dialog of that template
// plays its script once it is initialised and shown, from within its own
// message loop, so nested dialogs play theirs as they open:
//
//   DlgHarness harness;
//   harness.On(205, DlgScript().Click(1267));            // the chooser
//   harness.On(207, DlgScript().SetText(1113, "30").Ok());  // its dialog
//   EXPECT_EQ(chooser.DoModal(0), 1);
//   EXPECT_EQ(harness.Pending(), 0);
//
// A step is a message (or a few) sent to the dialog, one of its items or
// its property sheet, told by item id only, so a driver holding the
// dialog's window handle can replay a script in another process; Then()
// adds a step that runs test code on a DlgView of the dialog (reads of
// enables, checks, selections, texts and canvas pixels, and expectations).
// Message boxes are answered by the box watcher (SetBoxAnswer,
// TakeShownBoxes of platform_host.h); file dialogs by DriveFileDialog.
//
// A modal dialog that opens with no script queued for its template is
// closed at once (WM_CLOSE) and noted; a script that leaves its modal
// dialog open closes it the same way, so a test never hangs on a modal
// loop. Modeless dialogs and pages are left alone: without a script they
// just show. Scripts run on dialogs built on cDlg once they mark
// themselves initialised (m_bInit).
#pragma once

#include <windows.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

class cDlg;

namespace qvtest {

// What a script can read of a dialog.
class DlgView {
 public:
  explicit DlgView(HWND hDlg) : m_hDlg(hDlg) {}
  HWND Dlg() const { return m_hDlg; }
  HWND Item(int nId) const { return GetDlgItem(m_hDlg, nId); }
  // The dialog's object, or null.
  cDlg* Object() const;
  bool Exists(int nId) const { return Item(nId) != nullptr; }
  bool Enabled(int nId) const;
  // The item's own visibility (WS_VISIBLE), also while the dialog hides.
  bool Visible(int nId) const;
  int Checked(int nId) const;
  std::string Text(int nId) const;
  // The dialog's own title.
  std::string Title() const;
  // Combo box: the selected position (-1 none) and the list.
  int ComboSel(int nId) const;
  std::vector<std::string> ComboItems(int nId) const;
  // List box: the selected rows (all of a multiple-selection list) and
  // the rows' texts.
  std::vector<int> ListSel(int nId) const;
  std::vector<std::string> ListRows(int nId) const;
  // A pixel of a canvas control (cCtrlCanvas) as last drawn into its
  // surface, 0xRRGGBB; 0xFF000000 when the item is no canvas or the point
  // lies outside.
  uint32_t CanvasPixel(int nId, int x, int y) const;
  // The item's window rectangle on the screen.
  RECT ScreenRect(int nId) const;
  // The dialog's window rectangle on the screen.
  RECT DlgRect() const;

 private:
  HWND m_hDlg;
};

// The property sheet a page of the view sits in.
inline HWND SheetOf(const DlgView& v) {
  return GetParent(v.Dlg());
}

struct DlgStep {
  enum Kind {
    kSetText,      // WM_SETTEXT to the item (an edit reports EN_UPDATE and EN_CHANGE)
    kSelectCombo,  // CB_SETCURSEL nValue, then CBN_SELCHANGE to the dialog
    kClick,        // BM_CLICK to the item
    kSelectRows,   // LB_SETSEL (or LB_SETCURSEL) of vRows, then LBN_SELCHANGE
    kDblClickRow,  // the row selected, then LBN_DBLCLK
    kCommand,      // WM_COMMAND (nId, nValue as notification code)
    kRightClick,   // a real right click at (x, y) of the item (nId 0: the dialog)
    kSheetPage,    // PSM_SETCURSEL nValue to the page's sheet
    kSheetButton,  // PSM_PRESSBUTTON nValue (PSBTN_OK, PSBTN_CANCEL, PSBTN_APPLYNOW) to the sheet
    kCloseBox,     // WM_CLOSE to the dialog (a page: to its sheet)
    kThen,         // test code
  };
  Kind kind = kThen;
  int nId = 0;
  int nValue = 0;
  int x = 0, y = 0;
  std::string strText;
  std::vector<int> vRows;
  std::function<void(const DlgView&)> fn;
};

class DlgScript {
 public:
  DlgScript& SetText(int nId, const std::string& strText);
  DlgScript& SelectCombo(int nId, int nIndex);
  DlgScript& Click(int nId);
  DlgScript& SelectRows(int nId, const std::vector<int>& vRows);
  DlgScript& DblClickRow(int nId, int nRow);
  DlgScript& Command(int nId, int nCode = 0);
  DlgScript& RightClick(int nId, int x, int y);
  DlgScript& SheetPage(int nIndex);
  DlgScript& SheetButton(int nButton);
  DlgScript& CloseBox();
  DlgScript& Ok() { return Click(1000); }
  DlgScript& Cancel() { return Click(1001); }
  DlgScript& Then(std::function<void(const DlgView&)> fn);

  std::vector<DlgStep> m_vStep;
};

// Plays one step on the dialog (messages only, but for kThen).
void PlayDlgStep(HWND hDlg, const DlgStep& step);
// A real right click in the middle of a row of a list box of the dialog.
void RightClickRow(const DlgView& v, int nId, int nRow);

class DlgHarness {
 public:
  DlgHarness();
  ~DlgHarness();
  DlgHarness(const DlgHarness&) = delete;
  DlgHarness& operator=(const DlgHarness&) = delete;

  // The next dialog of the template plays the script; several scripts for
  // one template serve its openings in turn.
  DlgHarness& On(int nTemplate, DlgScript script);
  // Scripts not played yet.
  int Pending() const;

  // Every dialog and page that opened, in order.
  struct Seen {
    int nTemplate = 0;
    bool bShown = false;     // it became visible at some time
    bool bScripted = false;  // a script was played on it
    bool bLeftOpen = false;  // its script ended with it open (or it had none)
  };
  const std::vector<Seen>& SeenDialogs() const { return m_vSeen; }
  // The dialogs of the template that opened (that became visible, with
  // bShownOnly).
  int Count(int nTemplate, bool bShownOnly) const;

 private:
  struct Open {
    HWND hDlg;
    size_t nSeen;
    bool bPosted;  // its script is on its way
  };
  static LRESULT CALLBACK HookProc(int nCode, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK RunnerProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
  void OnInit(HWND hDlg);
  void OnShown(HWND hDlg);
  void OnGone(HWND hDlg);
  void Run(HWND hDlg);

  HHOOK m_hHook = nullptr;
  HWND m_hRunner = nullptr;
  std::map<int, std::deque<DlgScript>> m_Scripts;
  std::vector<Seen> m_vSeen;
  std::vector<Open> m_vOpen;
};

}  // namespace qvtest
