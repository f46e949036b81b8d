/*
 * Plays queued scripts on real dialogs by means of a hook on the thread's window messages and a
 * message-only runner window. The hook records each cDlg dialog as it initialises, and its first
 * showing posts one message to the runner. Whichever message loop is running then, often the
 * dialog's own modal one, dispatches that message, and the script's steps are sent in order. A
 * step may open another dialog, so the playing code can be entered again before the outer script
 * has ended. The hook and the runner reach the harness through one global pointer, so one harness
 * may live at a time, on the thread that opens the dialogs.
 */
#include "tests/support/dlg_script_win.h"

#include <commctrl.h>
#include <prsht.h>

#include "framework/windows/ctrl_win.h"
#include "framework/windows/dlg_win.h"
#include "tests/support/input_win.h"

namespace qvtest {

namespace {

// Private message to the runner window; lParam carries the dialog's handle.
const UINT kRunScript = WM_APP + 77;
const char kRunnerClass[] = "QvDlgScriptRunner";

DlgHarness* g_pHarness = nullptr;

// Null when the window has no cWnd object or one of another class, so callers test the result.
cDlg* DlgOf(HWND hDlg) {
  return dynamic_cast<cDlg*>(cWnd::FromHandle(hDlg));
}

// Still open: not ended, not destroyed.
bool IsOpen(HWND hDlg) {
  // A valid handle is not enough: an ended modal dialog keeps its window until its loop returns,
  // so the object's own state is asked as well.
  if (!IsWindow(hDlg)) return false;
  const cDlg* pDlg = DlgOf(hDlg);
  return pDlg != nullptr && pDlg->m_hWnd == hDlg && pDlg->m_bInit != 0;
}

// Pages are child windows of their sheet, which is how steps meant for the top-level window know
// to go to the parent.
bool IsPage(HWND hDlg) {
  return (GetWindowLongA(hDlg, GWL_STYLE) & WS_CHILD) != 0;
}

// A modal dialog: what a test waits on.
bool IsModal(HWND hDlg) {
  const cDlg* pDlg = DlgOf(hDlg);
  return pDlg != nullptr && pDlg->m_nKind == kWndDialog && !pDlg->m_bModeless;
}

std::string WindowText(HWND hWnd) {
  const int nLen = GetWindowTextLengthA(hWnd);
  // One byte more than the text for the terminator, which the last resize cuts off: 5 characters
  // use a buffer of 6.
  std::string str(static_cast<size_t>(nLen > 0 ? nLen : 0) + 1, '\0');
  GetWindowTextA(hWnd, &str[0], nLen + 1);
  str.resize(static_cast<size_t>(nLen > 0 ? nLen : 0));
  return str;
}

std::string ItemString(HWND hItem, UINT uLenMsg, UINT uTextMsg, int nIndex) {
  // The text message takes no buffer size, so the length must be asked first. A bad index answers
  // with a negative length and gives an empty string.
  const LRESULT nLen = SendMessageA(hItem, uLenMsg, static_cast<WPARAM>(nIndex), 0);
  if (nLen < 0) return std::string();
  std::string str(static_cast<size_t>(nLen) + 1, '\0');
  SendMessageA(hItem, uTextMsg, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(&str[0]));
  str.resize(static_cast<size_t>(nLen));
  return str;
}

bool IsMultiList(HWND hList) {
  return (GetWindowLongA(hList, GWL_STYLE) & (LBS_EXTENDEDSEL | LBS_MULTIPLESEL)) != 0;
}

void SelectListRows(HWND hList, const std::vector<int>& vRows) {
  if (IsMultiList(hList)) {
    // Index -1 clears the whole selection; without it the new rows would be added to the old ones.
    SendMessageA(hList, LB_SETSEL, FALSE, -1);
    for (int nRow : vRows) SendMessageA(hList, LB_SETSEL, TRUE, nRow);
    if (!vRows.empty()) SendMessageA(hList, LB_SETCARETINDEX, static_cast<WPARAM>(vRows.front()), FALSE);
  } else {
    // Here -1 removes the selection, so an empty vRows works for both kinds of list.
    SendMessageA(hList, LB_SETCURSEL, static_cast<WPARAM>(vRows.empty() ? -1 : vRows.front()), 0);
  }
}

// Controls do not report a selection set by message, so this sends the WM_COMMAND they would have
// sent after a user's choice.
void Notify(HWND hDlg, int nId, int nCode) {
  SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(nId, nCode), reinterpret_cast<LPARAM>(GetDlgItem(hDlg, nId)));
}

}  // namespace

cDlg* DlgView::Object() const {
  return DlgOf(m_hDlg);
}

bool DlgView::Enabled(int nId) const {
  HWND h = Item(nId);
  return h != nullptr && IsWindowEnabled(h);
}

bool DlgView::Visible(int nId) const {
  HWND h = Item(nId);
  // IsWindowVisible would also require visible parents, so the style bit is read instead.
  return h != nullptr && (GetWindowLongA(h, GWL_STYLE) & WS_VISIBLE) != 0;
}

// A missing item gives 0, the same as an unchecked one; Exists tells them apart.
int DlgView::Checked(int nId) const {
  return static_cast<int>(SendMessageA(Item(nId), BM_GETCHECK, 0, 0));
}

std::string DlgView::Text(int nId) const {
  HWND h = Item(nId);
  return h != nullptr ? WindowText(h) : std::string();
}

std::string DlgView::Title() const {
  return WindowText(m_hDlg);
}

int DlgView::ComboSel(int nId) const {
  return static_cast<int>(SendMessageA(Item(nId), CB_GETCURSEL, 0, 0));
}

std::vector<std::string> DlgView::ComboItems(int nId) const {
  std::vector<std::string> v;
  HWND h = Item(nId);
  const int nCount = h != nullptr ? static_cast<int>(SendMessageA(h, CB_GETCOUNT, 0, 0)) : 0;
  for (int i = 0; i < nCount; ++i) v.push_back(ItemString(h, CB_GETLBTEXTLEN, CB_GETLBTEXT, i));
  return v;
}

std::vector<int> DlgView::ListSel(int nId) const {
  std::vector<int> v;
  HWND h = Item(nId);
  if (h == nullptr) return v;
  // LB_GETSELCOUNT and LB_GETSELITEMS fail on a single-selection list, so each kind is asked in
  // its own way.
  if (IsMultiList(h)) {
    const int nCount = static_cast<int>(SendMessageA(h, LB_GETSELCOUNT, 0, 0));
    if (nCount <= 0) return v;
    v.resize(static_cast<size_t>(nCount));
    SendMessageA(h, LB_GETSELITEMS, static_cast<WPARAM>(nCount), reinterpret_cast<LPARAM>(v.data()));
  } else {
    const int nSel = static_cast<int>(SendMessageA(h, LB_GETCURSEL, 0, 0));
    if (nSel >= 0) v.push_back(nSel);
  }
  return v;
}

std::vector<std::string> DlgView::ListRows(int nId) const {
  std::vector<std::string> v;
  HWND h = Item(nId);
  const int nCount = h != nullptr ? static_cast<int>(SendMessageA(h, LB_GETCOUNT, 0, 0)) : 0;
  for (int i = 0; i < nCount; ++i) v.push_back(ItemString(h, LB_GETTEXTLEN, LB_GETTEXT, i));
  return v;
}

uint32_t DlgView::CanvasPixel(int nId, int x, int y) const {
  // The top byte is never set in a real pixel's value, so this cannot be mistaken for black, which
  // is 0.
  const uint32_t kNone = 0xFF000000u;
  cDlg* pDlg = Object();
  if (pDlg == nullptr) return kNone;
  for (cCtrl* p : pDlg->m_vCtrl) {
    // The kind is compared before the cast below, as an id alone does not prove the control is a
    // canvas.
    if (p->m_wId != nId || p->m_nKind != kCtrlCanvas) continue;
    const PixelView view = static_cast<cCtrlCanvas*>(p)->m_BackDC.View();
    if (view.pBits == nullptr || x < 0 || y < 0 || x >= view.nWidth || y >= view.nHeight) return kNone;
    const uint8_t* px = view.At(x, y);
    // An indexed pixel is one byte, so px[1] and px[2] would belong to its neighbours.
    if (view.format == ePixelFormat::Index8) return kNone;
    // Bytes lie in the order blue, green, red: 0x56, 0x34, 0x12 give 0x123456.
    return static_cast<uint32_t>(px[2]) << 16 | static_cast<uint32_t>(px[1]) << 8 | px[0];
  }
  return kNone;
}

RECT DlgView::ScreenRect(int nId) const {
  RECT rc = {};
  if (HWND h = Item(nId)) GetWindowRect(h, &rc);
  return rc;
}

RECT DlgView::DlgRect() const {
  RECT rc = {};
  GetWindowRect(m_hDlg, &rc);
  return rc;
}

namespace {

DlgScript& Add(DlgScript& script, DlgStep step) {
  script.m_vStep.push_back(std::move(step));
  return script;
}

DlgStep Step(DlgStep::Kind kind, int nId, int nValue = 0) {
  DlgStep step;
  step.kind = kind;
  step.nId = nId;
  step.nValue = nValue;
  return step;
}

}  // namespace

DlgScript& DlgScript::SetText(int nId, const std::string& strText) {
  DlgStep step = Step(DlgStep::kSetText, nId);
  step.strText = strText;
  return Add(*this, step);
}

DlgScript& DlgScript::SelectCombo(int nId, int nIndex) {
  return Add(*this, Step(DlgStep::kSelectCombo, nId, nIndex));
}

DlgScript& DlgScript::Click(int nId) {
  return Add(*this, Step(DlgStep::kClick, nId));
}

DlgScript& DlgScript::SelectRows(int nId, const std::vector<int>& vRows) {
  DlgStep step = Step(DlgStep::kSelectRows, nId);
  step.vRows = vRows;
  return Add(*this, step);
}

DlgScript& DlgScript::DblClickRow(int nId, int nRow) {
  DlgStep step = Step(DlgStep::kDblClickRow, nId);
  // A list of one row, so that playing the step can share SelectListRows with kSelectRows.
  step.vRows = {nRow};
  return Add(*this, step);
}

DlgScript& DlgScript::Command(int nId, int nCode) {
  return Add(*this, Step(DlgStep::kCommand, nId, nCode));
}

DlgScript& DlgScript::RightClick(int nId, int x, int y) {
  DlgStep step = Step(DlgStep::kRightClick, nId);
  step.x = x;
  step.y = y;
  return Add(*this, step);
}

DlgScript& DlgScript::SheetPage(int nIndex) {
  return Add(*this, Step(DlgStep::kSheetPage, 0, nIndex));
}

DlgScript& DlgScript::SheetButton(int nButton) {
  return Add(*this, Step(DlgStep::kSheetButton, 0, nButton));
}

DlgScript& DlgScript::CloseBox() {
  return Add(*this, Step(DlgStep::kCloseBox, 0));
}

// The function runs when the dialog plays the script, not here, so what it captures by reference
// must live until then.
DlgScript& DlgScript::Then(std::function<void(const DlgView&)> fn) {
  DlgStep step = Step(DlgStep::kThen, 0);
  step.fn = std::move(fn);
  return Add(*this, step);
}

void RightClickRow(const DlgView& v, int nId, int nRow) {
  RECT rc = {};
  // The rectangle is in the list box's client coordinates, as kRightClick expects, so the row must
  // be scrolled into view. A row from (0, 32) to (100, 48) is clicked at (50, 40).
  SendMessageA(v.Item(nId), LB_GETITEMRECT, static_cast<WPARAM>(nRow), reinterpret_cast<LPARAM>(&rc));
  DlgStep step;
  step.kind = DlgStep::kRightClick;
  step.nId = nId;
  step.x = (rc.left + rc.right) / 2;
  step.y = (rc.top + rc.bottom) / 2;
  PlayDlgStep(v.Dlg(), step);
}

// Messages are sent, not posted, so a step returns once it has been handled. A click that opens a
// modal dialog therefore returns after that dialog has closed, its own script having played inside
// its loop.
void PlayDlgStep(HWND hDlg, const DlgStep& step) {
  HWND hItem = GetDlgItem(hDlg, step.nId);
  switch (step.kind) {
    case DlgStep::kSetText:
      SendMessageA(hItem, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(step.strText.c_str()));
      break;
    case DlgStep::kSelectCombo:
      SendMessageA(hItem, CB_SETCURSEL, static_cast<WPARAM>(step.nValue), 0);
      Notify(hDlg, step.nId, CBN_SELCHANGE);
      break;
    case DlgStep::kClick:
      // The button itself sends BN_CLICKED to the dialog, so no Notify follows.
      SendMessageA(hItem, BM_CLICK, 0, 0);
      break;
    case DlgStep::kSelectRows:
      SelectListRows(hItem, step.vRows);
      Notify(hDlg, step.nId, LBN_SELCHANGE);
      break;
    case DlgStep::kDblClickRow:
      SelectListRows(hItem, step.vRows);
      // A user's double click selects the row first, so the dialog hears of the selection before
      // LBN_DBLCLK.
      Notify(hDlg, step.nId, LBN_SELCHANGE);
      Notify(hDlg, step.nId, LBN_DBLCLK);
      break;
    case DlgStep::kCommand:
      Notify(hDlg, step.nId, step.nValue);
      break;
    case DlgStep::kRightClick: {
      HWND hTarget = step.nId != 0 ? hItem : hDlg;
      POINT pt = {step.x, step.y};
      ClientToScreen(hTarget, &pt);
      // Real mouse input goes to whatever window lies under the point, so the top-level window,
      // for a page its sheet, must be in front.
      HWND hTop = IsPage(hDlg) ? GetParent(hDlg) : hDlg;
      BringToFront(hTop, hTarget);
      // Done once the release has been handled, a menu it opens with it.
      TakenWatch release(WM_RBUTTONUP);
      // The watch above exists before the click is sent, so the release cannot slip by unnoticed.
      SendRightClick(pt.x, pt.y);
      PumpUntil([&] { return release.Taken(); });
      break;
    }
    case DlgStep::kSheetPage:
      // Valid on a page alone, since the parent is taken to be the sheet.
      SendMessageA(GetParent(hDlg), PSM_SETCURSEL, static_cast<WPARAM>(step.nValue), 0);
      break;
    case DlgStep::kSheetButton:
      SendMessageA(GetParent(hDlg), PSM_PRESSBUTTON, static_cast<WPARAM>(step.nValue), 0);
      break;
    case DlgStep::kCloseBox:
      SendMessageA(IsPage(hDlg) ? GetParent(hDlg) : hDlg, WM_CLOSE, 0, 0);
      break;
    case DlgStep::kThen:
      if (step.fn) step.fn(DlgView(hDlg));
      break;
  }
}

DlgHarness::DlgHarness() {
  // The window class outlasts the harness, so it is registered once per process.
  static bool bRegistered = false;
  if (!bRegistered) {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = RunnerProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = kRunnerClass;
    RegisterClassA(&wc);
    bRegistered = true;
  }
  // A message-only window is never seen, yet any message loop on this thread dispatches what is
  // posted to it, a modal dialog's loop included.
  m_hRunner = CreateWindowA(kRunnerClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, GetModuleHandleA(nullptr),
                            nullptr);
  // This kind of hook runs after the window procedure, so at WM_INITDIALOG the dialog has already
  // done its own set-up.
  m_hHook = SetWindowsHookExA(WH_CALLWNDPROCRET, HookProc, nullptr, GetCurrentThreadId());
  g_pHarness = this;
}

DlgHarness::~DlgHarness() {
  // Cleared first: both callbacks test the pointer and so leave the harness alone while it is
  // taken apart.
  g_pHarness = nullptr;
  UnhookWindowsHookEx(m_hHook);
  DestroyWindow(m_hRunner);
}

DlgHarness& DlgHarness::On(int nTemplate, DlgScript script) {
  m_Scripts[nTemplate].push_back(std::move(script));
  return *this;
}

int DlgHarness::Pending() const {
  int n = 0;
  // A script stops counting when its dialog takes it, even if the dialog closes before the last
  // step.
  for (const auto& e : m_Scripts) n += static_cast<int>(e.second.size());
  return n;
}

int DlgHarness::Count(int nTemplate, bool bShownOnly) const {
  int n = 0;
  for (const Seen& s : m_vSeen) n += s.nTemplate == nTemplate && (s.bShown || !bShownOnly);
  return n;
}

LRESULT CALLBACK DlgHarness::HookProc(int nCode, WPARAM wParam, LPARAM lParam) {
  if (nCode == HC_ACTION && g_pHarness != nullptr) {
    const CWPRETSTRUCT* p = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    switch (p->message) {
      case WM_INITDIALOG:
        g_pHarness->OnInit(p->hwnd);
        break;
      case WM_SHOWWINDOW:
        if (p->wParam) g_pHarness->OnShown(p->hwnd);
        break;
      // SetWindowPos can show a window as well as ShowWindow can. A showing noticed both ways does
      // no harm, as OnShown posts once per dialog.
      case WM_WINDOWPOSCHANGED:
        if (reinterpret_cast<const WINDOWPOS*>(p->lParam)->flags & SWP_SHOWWINDOW)
          g_pHarness->OnShown(p->hwnd);
        break;
      // The last message a window gets. Its handle may be reused afterwards, so the open entry
      // must go now.
      case WM_NCDESTROY:
        g_pHarness->OnGone(p->hwnd);
        break;
    }
  }
  return CallNextHookEx(nullptr, nCode, wParam, lParam);
}

void DlgHarness::OnInit(HWND hDlg) {
  const cDlg* pDlg = DlgOf(hDlg);
  // Dialogs not built on cDlg, such as message boxes, are left out of the records.
  if (pDlg == nullptr) return;
  Seen seen;
  seen.nTemplate = pDlg->m_wTemplateId;
  m_vSeen.push_back(seen);
  // Holds an index, not a pointer, because m_vSeen may move its elements when further dialogs
  // open.
  m_vOpen.push_back(Open{hDlg, m_vSeen.size() - 1, false});
  // A dialog created visible is shown before its initialisation ends.
  if (IsWindowVisible(hDlg)) OnShown(hDlg);
}

// A modal dialog shows once its message queue first runs empty: its
// script waits for that, as a user would.
void DlgHarness::OnShown(HWND hDlg) {
  // Called for any window of the thread that shows; those not recorded by OnInit match nothing.
  for (Open& o : m_vOpen) {
    if (o.hDlg != hDlg) continue;
    m_vSeen[o.nSeen].bShown = true;
    if (!o.bPosted) PostMessageA(m_hRunner, kRunScript, 0, reinterpret_cast<LPARAM>(hDlg));
    // Stays set while the dialog is open, so hiding and showing it again does not take a second
    // script.
    o.bPosted = true;
  }
}

void DlgHarness::OnGone(HWND hDlg) {
  for (auto it = m_vOpen.begin(); it != m_vOpen.end(); ++it) {
    if (it->hDlg == hDlg) {
      // The Seen entry remains, so SeenDialogs and Count still cover closed dialogs.
      m_vOpen.erase(it);
      return;
    }
  }
}

LRESULT CALLBACK DlgHarness::RunnerProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  if (uMsg == kRunScript && g_pHarness != nullptr) {
    g_pHarness->Run(reinterpret_cast<HWND>(lParam));
    return 0;
  }
  return DefWindowProcA(hWnd, uMsg, wParam, lParam);
}

void DlgHarness::Run(HWND hDlg) {
  // One past the last index means not found, as when the dialog was destroyed before its message
  // arrived.
  size_t nSeen = m_vSeen.size();
  for (const Open& o : m_vOpen) {
    if (o.hDlg == hDlg) nSeen = o.nSeen;
  }
  // A dialog that ended meanwhile has nothing to play.
  if (nSeen >= m_vSeen.size() || !IsOpen(hDlg)) return;
  const int nTemplate = m_vSeen[nSeen].nTemplate;
  // Read before the steps, which may end the dialog and take its object away.
  const bool bModal = IsModal(hDlg);
  auto q = m_Scripts.find(nTemplate);
  if (q != m_Scripts.end() && !q->second.empty()) {
    // Taken off the queue before playing: a step may open another dialog of the same template,
    // which must get the next script and not this one again.
    const DlgScript script = std::move(q->second.front());
    q->second.pop_front();
    m_vSeen[nSeen].bScripted = true;
    for (const DlgStep& step : script.m_vStep) {
      // A step may close the dialog, for example through Ok(); the steps after it are then
      // dropped.
      if (!IsOpen(hDlg)) break;
      PlayDlgStep(hDlg, step);
    }
  }
  // Modeless dialogs and pages hold up no modal loop of their own, so they stay open.
  if (!bModal || !IsOpen(hDlg)) return;
  m_vSeen[nSeen].bLeftOpen = true;
  SendMessageA(hDlg, WM_CLOSE, 0, 0);
}

}  // namespace qvtest
