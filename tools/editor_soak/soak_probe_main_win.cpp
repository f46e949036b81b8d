// The editor soak's eyes inside Wine: a console program that answers
// questions about the running editor, one command a line on its standard
// input, each answer ending with a line ".":
//   attach            the editor's frame window: "ok <pid>" or "none"
//   ping <ms>         a message to the frame window, answered within ms:
//                     "ok <elapsed ms>", "timeout" or "gone"
//   alive             "alive", or "dead <exit code>"
//   mem               "<working set KB> <private KB>" of the editor
//   wins              the visible top-level windows, topmost first:
//                     "w <hwnd> <owner> <enabled> <l> <t> <r> <b> <owner hwnd> <class>\t<title>",
//                     owner 1 for the editor, 0 for another program
//   kids <hwnd>       its visible child windows, in the same form with the
//                     control id in place of the owner, plus the style
//   count <hwnd>      the items of a list box, combo box or tab control
//   vals <hwnd>       what its visible controls hold, one line each:
//                     "v <id> <enabled> <class>\t<value>": an edit's text,
//                     a combo box's chosen row and its text, a check box's
//                     state, a track bar's position, a list box's rows
//   rows <hwnd>       a list box's visible rows: "r <row> <l> <t> <r> <b>
//                     <selected>\t<text>" (screen coordinates)
//   tabs <hwnd>       a tab control's tabs: "t <tab> <l> <t> <r> <b>
//                     <current>\t<text>"
//   gui               the editor thread's active, focus and capture
//                     windows and its menu mode: "<hwnd> <hwnd> <hwnd> <0|1>"
//   tbsize <hwnd>     a tool bar's button width and height and its buttons
//   undo              whether the stage editor's undo and redo buttons are
//                     enabled: "<0|1> <0|1>", or "none"
//   type <ms> <hex>.. characters typed one at a time, ms apart, each given
//                     as its UTF-16 code unit in hex: "ok"
// It looks, and types the characters no key of the X server's keyboard
// carries (Japanese text): they come as an input method hands them on, as
// key input of the character itself. Every other input goes through the X
// server.
#include <windows.h>
// windows.h first
#include <commctrl.h>
#include <psapi.h>

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "framework/program/test_play_msg.h"

namespace {

HWND g_hFrame = nullptr;
DWORD g_dwPid = 0;
HANDLE g_hProcess = nullptr;

const int kToolBarId = 124;
const int kUndoCmd = 40052, kRedoCmd = 40053;

void Line(const char* pFormat, ...) {
  va_list args;
  va_start(args, pFormat);
  std::vfprintf(stdout, pFormat, args);
  va_end(args);
  std::fputc('\n', stdout);
}

void Done() {
  std::fputs(".\n", stdout);
  std::fflush(stdout);
}

// Tabs and line breaks of a title would break the answer's form.
std::string Flat(const char* p) {
  std::string s(p);
  for (char& c : s) {
    if (c == '\t' || c == '\r' || c == '\n') c = ' ';
  }
  return s;
}

std::string TextOf(HWND h) {
  char sz[4096] = "";
  // A window of a hung editor does not answer WM_GETTEXT: ask with a bound.
  DWORD_PTR nResult = 0;
  if (!SendMessageTimeoutA(h, WM_GETTEXT, sizeof(sz), reinterpret_cast<LPARAM>(sz), SMTO_ABORTIFHUNG, 2000,
                           &nResult)) {
    return "";
  }
  sz[sizeof(sz) - 1] = 0;
  return Flat(sz);
}

std::string ClassOf(HWND h) {
  char sz[128] = "";
  GetClassNameA(h, sz, sizeof(sz));
  return sz;
}

void Attach() {
  if (g_hProcess != nullptr) CloseHandle(g_hProcess);
  g_hProcess = nullptr;
  g_dwPid = 0;
  g_hFrame = FindWindowA(kEditorClass, nullptr);
  if (g_hFrame != nullptr) GetWindowThreadProcessId(g_hFrame, &g_dwPid);
  if (g_dwPid != 0) {
    g_hProcess = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, g_dwPid);
  }
  if (g_hProcess == nullptr) {
    Line("none");
  } else {
    Line("ok %lu", static_cast<unsigned long>(g_dwPid));
  }
}

void Ping(int nMs) {
  if (g_hFrame == nullptr || !IsWindow(g_hFrame)) {
    Line("gone");
    return;
  }
  const DWORD t0 = GetTickCount();
  DWORD_PTR nResult = 0;
  if (SendMessageTimeoutA(g_hFrame, WM_NULL, 0, 0, SMTO_NORMAL, static_cast<UINT>(nMs), &nResult)) {
    Line("ok %lu", static_cast<unsigned long>(GetTickCount() - t0));
  } else {
    Line(IsWindow(g_hFrame) ? "timeout" : "gone");
  }
}

void Alive() {
  DWORD dwCode = 0;
  if (g_hProcess != nullptr && GetExitCodeProcess(g_hProcess, &dwCode) && dwCode == STILL_ACTIVE) {
    Line("alive");
  } else {
    Line("dead %lu", static_cast<unsigned long>(dwCode));
  }
}

void Mem() {
  PROCESS_MEMORY_COUNTERS pmc{};
  pmc.cb = sizeof(pmc);
  if (g_hProcess != nullptr && GetProcessMemoryInfo(g_hProcess, &pmc, sizeof(pmc))) {
    Line("%llu %llu", static_cast<unsigned long long>(pmc.WorkingSetSize / 1024),
         static_cast<unsigned long long>(pmc.PagefileUsage / 1024));
  } else {
    Line("0 0");
  }
}

BOOL CALLBACK OnTopWindow(HWND h, LPARAM) {
  if (!IsWindowVisible(h)) return TRUE;
  DWORD dwPid = 0;
  GetWindowThreadProcessId(h, &dwPid);
  if (dwPid == GetCurrentProcessId()) return TRUE;
  RECT r{};
  GetWindowRect(h, &r);
  Line("w %llu %d %d %ld %ld %ld %ld %llu %s\t%s",
       static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(h)), dwPid == g_dwPid ? 1 : 0,
       IsWindowEnabled(h) ? 1 : 0, r.left, r.top, r.right, r.bottom,
       static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(GetWindow(h, GW_OWNER))),
       ClassOf(h).c_str(), TextOf(h).c_str());
  return TRUE;
}

BOOL CALLBACK OnChild(HWND h, LPARAM) {
  if (!IsWindowVisible(h)) return TRUE;
  RECT r{};
  GetWindowRect(h, &r);
  const LONG nStyle = GetWindowLongA(h, GWL_STYLE);
  Line("c %llu %d %d %ld %ld %ld %ld %lx %s\t%s",
       static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(h)), GetDlgCtrlID(h),
       IsWindowEnabled(h) ? 1 : 0, r.left, r.top, r.right, r.bottom, static_cast<unsigned long>(nStyle),
       ClassOf(h).c_str(), TextOf(h).c_str());
  return TRUE;
}

HWND HandleArg(const char* p) {
  return reinterpret_cast<HWND>(static_cast<uintptr_t>(std::strtoull(p, nullptr, 10)));
}

LRESULT Ask(HWND h, UINT nMsg, WPARAM wParam = 0) {
  DWORD_PTR nResult = 0;
  if (!SendMessageTimeoutA(h, nMsg, wParam, 0, SMTO_ABORTIFHUNG, 2000, &nResult)) return -1;
  return static_cast<LRESULT>(nResult);
}

void Count(HWND h) {
  const std::string strClass = ClassOf(h);
  LRESULT n = -1;
  if (_stricmp(strClass.c_str(), "ListBox") == 0 || _stricmp(strClass.c_str(), "ComboLBox") == 0) {
    n = Ask(h, LB_GETCOUNT);
  } else if (_stricmp(strClass.c_str(), "ComboBox") == 0) {
    n = Ask(h, CB_GETCOUNT);
  } else if (_stricmp(strClass.c_str(), WC_TABCONTROLA) == 0) {
    n = Ask(h, TCM_GETITEMCOUNT);
  }
  Line("%lld", static_cast<long long>(n));
}

// A list box row's text. Asked for in UTF-16: the ANSI form of the message
// does not carry a double-byte text whole across processes under Wine.
std::string RowText(HWND h, int nRow) {
  const LRESULT nLen = Ask(h, LB_GETTEXTLEN, static_cast<WPARAM>(nRow));
  if (nLen < 0 || nLen > 2000) return "";
  wchar_t wsz[4096] = L"";
  DWORD_PTR nResult = 0;
  if (!SendMessageTimeoutW(h, LB_GETTEXT, static_cast<WPARAM>(nRow), reinterpret_cast<LPARAM>(wsz),
                           SMTO_ABORTIFHUNG, 2000, &nResult)) {
    return "";
  }
  wsz[4095] = 0;
  char sz[8192] = "";
  WideCharToMultiByte(CP_ACP, 0, wsz, -1, sz, sizeof(sz), nullptr, nullptr);
  sz[sizeof(sz) - 1] = 0;
  return Flat(sz);
}

bool IsCheckBox(HWND h) {
  const LONG nType = GetWindowLongA(h, GWL_STYLE) & BS_TYPEMASK;
  return nType == BS_CHECKBOX || nType == BS_AUTOCHECKBOX || nType == BS_3STATE || nType == BS_AUTO3STATE ||
         nType == BS_RADIOBUTTON || nType == BS_AUTORADIOBUTTON;
}

// A list box's rows as one value: their count, a digest of every row and
// the first rows for a reader.
std::string ListValue(HWND h) {
  const LRESULT n = Ask(h, LB_GETCOUNT);
  uint32_t nHash = 2166136261u;
  std::string strFirst;
  for (LRESULT i = 0; i < n; ++i) {
    const std::string s = RowText(h, static_cast<int>(i));
    for (char c : s + "\n") nHash = (nHash ^ static_cast<unsigned char>(c)) * 16777619u;
    if (i < 3) strFirst += (i ? " | " : "") + s;
  }
  char sz[64];
  std::snprintf(sz, sizeof(sz), "%lld rows %08x: ", static_cast<long long>(n), nHash);
  return sz + strFirst;
}

BOOL CALLBACK OnValue(HWND h, LPARAM) {
  if (!IsWindowVisible(h)) return TRUE;
  const std::string strClass = ClassOf(h);
  const char* p = strClass.c_str();
  std::string strValue;
  if (_stricmp(p, "Edit") == 0) {
    strValue = TextOf(h);
  } else if (_stricmp(p, "ComboBox") == 0) {
    const LRESULT nSel = Ask(h, CB_GETCURSEL);
    strValue = std::to_string(nSel) + " " + TextOf(h);
  } else if (_stricmp(p, "Button") == 0 && IsCheckBox(h)) {
    strValue = std::to_string(Ask(h, BM_GETCHECK));
  } else if (_stricmp(p, TRACKBAR_CLASSA) == 0) {
    strValue = std::to_string(Ask(h, TBM_GETPOS));
  } else if (_stricmp(p, "ListBox") == 0) {
    strValue = ListValue(h);
  } else {
    return TRUE;
  }
  Line("v %d %d %s\t%s", GetDlgCtrlID(h), IsWindowEnabled(h) ? 1 : 0, p, strValue.c_str());
  return TRUE;
}

// The rows a list box shows, by its row height and first visible row.
void Rows(HWND h) {
  RECT rc{};
  GetClientRect(h, &rc);
  MapWindowPoints(h, nullptr, reinterpret_cast<POINT*>(&rc), 2);
  const LRESULT n = Ask(h, LB_GETCOUNT);
  const LRESULT nTop = Ask(h, LB_GETTOPINDEX);
  const LRESULT nHeight = Ask(h, LB_GETITEMHEIGHT);
  if (n < 0 || nTop < 0 || nHeight <= 0) return;
  for (LRESULT i = nTop; i < n; ++i) {
    const long t = rc.top + static_cast<long>((i - nTop) * nHeight);
    if (t >= rc.bottom) break;
    const long b = t + static_cast<long>(nHeight) < rc.bottom ? t + static_cast<long>(nHeight) : rc.bottom;
    Line("r %lld %ld %ld %ld %ld %d\t%s", static_cast<long long>(i), rc.left, t, rc.right, b,
         Ask(h, LB_GETSEL, static_cast<WPARAM>(i)) > 0 ? 1 : 0, RowText(h, static_cast<int>(i)).c_str());
  }
}

// A tab's rectangle and text: the control's messages carry no data across
// processes, so they fill memory of the editor's, read back here.
void Tabs(HWND h) {
  const LRESULT n = Ask(h, TCM_GETITEMCOUNT);
  const LRESULT nCur = Ask(h, TCM_GETCURSEL);
  DWORD dwPid = 0;
  GetWindowThreadProcessId(h, &dwPid);
  HANDLE hProcess = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, dwPid);
  if (hProcess == nullptr) return;
  const size_t nText = 128;
  char* pRemote = static_cast<char*>(
      VirtualAllocEx(hProcess, nullptr, sizeof(TCITEMA) + nText + sizeof(RECT), MEM_COMMIT, PAGE_READWRITE));
  for (LRESULT i = 0; pRemote != nullptr && i < n; ++i) {
    RECT rc{};
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    item.pszText = pRemote + sizeof(TCITEMA);
    item.cchTextMax = static_cast<int>(nText);
    char* pRect = pRemote + sizeof(TCITEMA) + nText;
    char szText[nText] = "";
    DWORD_PTR nResult = 0;
    WriteProcessMemory(hProcess, pRemote, &item, sizeof(item), nullptr);
    if (!SendMessageTimeoutA(h, TCM_GETITEMA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(pRemote),
                             SMTO_ABORTIFHUNG, 2000, &nResult) ||
        !SendMessageTimeoutA(h, TCM_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(pRect),
                             SMTO_ABORTIFHUNG, 2000, &nResult) ||
        !ReadProcessMemory(hProcess, pRect, &rc, sizeof(rc), nullptr) ||
        !ReadProcessMemory(hProcess, item.pszText, szText, sizeof(szText), nullptr)) {
      break;
    }
    szText[nText - 1] = 0;
    MapWindowPoints(h, nullptr, reinterpret_cast<POINT*>(&rc), 2);
    Line("t %lld %ld %ld %ld %ld %d\t%s", static_cast<long long>(i), rc.left, rc.top, rc.right, rc.bottom,
         i == nCur ? 1 : 0, Flat(szText).c_str());
  }
  if (pRemote != nullptr) VirtualFreeEx(hProcess, pRemote, 0, MEM_RELEASE);
  CloseHandle(hProcess);
}

void GuiState() {
  GUITHREADINFO gti{};
  gti.cbSize = sizeof(gti);
  const DWORD dwThread = g_hFrame != nullptr ? GetWindowThreadProcessId(g_hFrame, nullptr) : 0;
  if (dwThread == 0 || !GetGUIThreadInfo(dwThread, &gti)) {
    Line("0 0 0 0");
    return;
  }
  Line("%llu %llu %llu %d", static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(gti.hwndActive)),
       static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(gti.hwndFocus)),
       static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(gti.hwndCapture)),
       (gti.flags & GUI_INMENUMODE) ? 1 : 0);
}

void ToolBarSize(HWND h) {
  const LRESULT nSize = Ask(h, TB_GETBUTTONSIZE);
  Line("%d %d %lld", static_cast<int>(LOWORD(nSize)), static_cast<int>(HIWORD(nSize)),
       static_cast<long long>(Ask(h, TB_BUTTONCOUNT)));
}

// The stage editor window is the editor's dialog whose tool bar has the
// undo button.
struct cFindStage {
  HWND hBar = nullptr;
};

BOOL CALLBACK OnStageCandidate(HWND h, LPARAM lParam) {
  DWORD dwPid = 0;
  GetWindowThreadProcessId(h, &dwPid);
  if (dwPid != g_dwPid) return TRUE;
  HWND hBar = GetDlgItem(h, kToolBarId);
  if (hBar == nullptr || ClassOf(hBar) != TOOLBARCLASSNAMEA) return TRUE;
  DWORD_PTR nIndex = 0;
  if (!SendMessageTimeoutA(hBar, TB_COMMANDTOINDEX, kUndoCmd, 0, SMTO_ABORTIFHUNG, 2000, &nIndex) ||
      static_cast<LRESULT>(nIndex) < 0) {
    return TRUE;
  }
  reinterpret_cast<cFindStage*>(lParam)->hBar = hBar;
  return FALSE;
}

void Undo() {
  cFindStage find;
  EnumWindows(OnStageCandidate, reinterpret_cast<LPARAM>(&find));
  if (find.hBar == nullptr) {
    Line("none");
    return;
  }
  DWORD_PTR nUndo = 0, nRedo = 0;
  SendMessageTimeoutA(find.hBar, TB_ISBUTTONENABLED, kUndoCmd, 0, SMTO_ABORTIFHUNG, 2000, &nUndo);
  SendMessageTimeoutA(find.hBar, TB_ISBUTTONENABLED, kRedoCmd, 0, SMTO_ABORTIFHUNG, 2000, &nRedo);
  Line("%d %d", nUndo ? 1 : 0, nRedo ? 1 : 0);
}

// Each character as one key press and release of the character itself, as
// an input method commits it: the focused window gets WM_CHAR.
void Type(const char* pArgs) {
  char* pEnd = nullptr;
  const long nMs = std::strtol(pArgs, &pEnd, 10);
  for (const char* p = pEnd;;) {
    const unsigned long nUnit = std::strtoul(p, &pEnd, 16);
    if (pEnd == p) break;
    p = pEnd;
    INPUT in[2] = {};
    for (int i = 0; i < 2; ++i) {
      in[i].type = INPUT_KEYBOARD;
      in[i].ki.wScan = static_cast<WORD>(nUnit);
      in[i].ki.dwFlags = KEYEVENTF_UNICODE | (i == 1 ? KEYEVENTF_KEYUP : 0);
    }
    SendInput(2, in, sizeof(INPUT));
    Sleep(static_cast<DWORD>(nMs));
  }
  Line("ok");
}

}  // namespace

int main() {
  char szLine[4096];
  while (std::fgets(szLine, sizeof(szLine), stdin) != nullptr) {
    char szCmd[32] = "", szArg[64] = "";
    if (std::sscanf(szLine, "%31s %63s", szCmd, szArg) < 1) continue;
    const std::string cmd = szCmd;
    if (cmd == "attach") {
      Attach();
    } else if (cmd == "ping") {
      Ping(std::atoi(szArg));
    } else if (cmd == "alive") {
      Alive();
    } else if (cmd == "mem") {
      Mem();
    } else if (cmd == "wins") {
      EnumWindows(OnTopWindow, 0);
    } else if (cmd == "kids") {
      EnumChildWindows(HandleArg(szArg), OnChild, 0);
    } else if (cmd == "vals") {
      EnumChildWindows(HandleArg(szArg), OnValue, 0);
    } else if (cmd == "rows") {
      Rows(HandleArg(szArg));
    } else if (cmd == "tabs") {
      Tabs(HandleArg(szArg));
    } else if (cmd == "count") {
      Count(HandleArg(szArg));
    } else if (cmd == "gui") {
      GuiState();
    } else if (cmd == "tbsize") {
      ToolBarSize(HandleArg(szArg));
    } else if (cmd == "undo") {
      Undo();
    } else if (cmd == "type") {
      Type(szLine + std::strspn(szLine, " ") + cmd.size());
    } else if (cmd == "quit") {
      break;
    } else {
      Line("? %s", szCmd);
    }
    Done();
  }
  return 0;
}
