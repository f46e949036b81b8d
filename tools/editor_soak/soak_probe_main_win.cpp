// The editor soak's eyes inside Wine: a console program that answers
// questions about the running editor, one command a line on its standard
// input, each answer ending with a line ".":
//   attach            the editor's frame window: "ok <pid>" or "none"
//   ping <ms>         a message to the frame window, answered within ms:
//                     "ok <elapsed ms>", "timeout" or "gone"
//   alive             "alive", or "dead <exit code>"
//   mem               "<working set KB> <private KB>" of the editor
//   wins              the visible top-level windows, topmost first:
//                     "w <hwnd> <owner> <enabled> <l> <t> <r> <b> <class>\t<title>",
//                     owner 1 for the editor, 0 for another program
//   kids <hwnd>       its visible child windows, in the same form with the
//                     control id in place of the owner, plus the style
//   count <hwnd>      the items of a list box, combo box or tab control
//   gui               the editor thread's active, focus and capture
//                     windows and its menu mode: "<hwnd> <hwnd> <hwnd> <0|1>"
//   tbsize <hwnd>     a tool bar's button width and height and its buttons
//   undo              whether the stage editor's undo and redo buttons are
//                     enabled: "<0|1> <0|1>", or "none"
// It only looks: every input the soak gives goes through the X server.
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
  char sz[256] = "";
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
  Line("w %llu %d %d %ld %ld %ld %ld %s\t%s", static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(h)),
       dwPid == g_dwPid ? 1 : 0, IsWindowEnabled(h) ? 1 : 0, r.left, r.top, r.right, r.bottom,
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

LRESULT Ask(HWND h, UINT nMsg) {
  DWORD_PTR nResult = 0;
  if (!SendMessageTimeoutA(h, nMsg, 0, 0, SMTO_ABORTIFHUNG, 2000, &nResult)) return -1;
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

}  // namespace

int main() {
  char szLine[512];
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
    } else if (cmd == "count") {
      Count(HandleArg(szArg));
    } else if (cmd == "gui") {
      GuiState();
    } else if (cmd == "tbsize") {
      ToolBarSize(HandleArg(szArg));
    } else if (cmd == "undo") {
      Undo();
    } else if (cmd == "quit") {
      break;
    } else {
      Line("? %s", szCmd);
    }
    Done();
  }
  return 0;
}
