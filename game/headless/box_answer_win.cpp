// Message boxes of a headless run: a watcher thread finds each one this
// process shows, logs it and presses its default button, so no run waits
// for a person. The game's own dialogs (the drawing-mode question, the
// name entry) are answered the same way; the script's text is typed into
// an edit field first, key by key, so the field's own limits apply.
#include <cstdio>
#include <string>

#include "game/headless/headless_win.h"

namespace {

const DWORD kSweepMs = 5;

std::string TextOf(HWND hWnd) {
  char sz[2048] = {};
  GetWindowTextA(hWnd, sz, sizeof(sz));
  std::string str;
  for (const char* p = sz; *p != '\0'; ++p) {
    if (*p == '\r') continue;
    if (*p == '\n')
      str += "\\n";
    else
      str += *p;
  }
  return str;
}

struct cSweep {
  cBoxAnswerer* pThis;
  HWND hFound[16];
  int nFound;
};

BOOL CALLBACK CollectBox(HWND hWnd, LPARAM lParam) {
  cSweep& s = *reinterpret_cast<cSweep*>(lParam);
  DWORD dwPid = 0;
  GetWindowThreadProcessId(hWnd, &dwPid);
  char szClass[16] = {};
  GetClassNameA(hWnd, szClass, sizeof(szClass));
  // Message boxes and dialogs; those without a default button wait.
  if (dwPid == GetCurrentProcessId() && lstrcmpA(szClass, "#32770") == 0 && IsWindowVisible(hWnd) &&
      s.nFound < 16)
    s.hFound[s.nFound++] = hWnd;
  return TRUE;
}

// Types the text into the field as its keys would: the whole old text
// selected, then one WM_CHAR per byte (a double-byte character as its
// two bytes).
void TypeInto(HWND hEdit, const std::string& strText) {
  SendMessageA(hEdit, EM_SETSEL, 0, -1);
  for (char c : strText) SendMessageA(hEdit, WM_CHAR, static_cast<unsigned char>(c), 1);
}

}  // namespace

bool cBoxAnswerer::Start(const std::string& strLogPath, const std::string& strTyped) {
  m_strTyped = strTyped;
  m_pLog = std::fopen(strLogPath.c_str(), "wb");
  if (m_pLog == nullptr) return false;
  m_hStop = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  m_hThread = CreateThread(nullptr, 0, Main, this, 0, nullptr);
  return m_hStop != nullptr && m_hThread != nullptr;
}

void cBoxAnswerer::Stop() {
  if (m_hThread != nullptr) {
    SetEvent(m_hStop);
    WaitForSingleObject(m_hThread, INFINITE);
    CloseHandle(m_hThread);
    m_hThread = nullptr;
  }
  if (m_hStop != nullptr) {
    CloseHandle(m_hStop);
    m_hStop = nullptr;
  }
  if (m_pLog != nullptr) {
    std::fclose(m_pLog);
    m_pLog = nullptr;
  }
}

DWORD WINAPI cBoxAnswerer::Main(void* pArg) {
  cBoxAnswerer& self = *static_cast<cBoxAnswerer*>(pArg);
  while (WaitForSingleObject(self.m_hStop, kSweepMs) == WAIT_TIMEOUT) self.Sweep();
  self.Sweep();
  return 0;
}

void cBoxAnswerer::Sweep() {
  cSweep s = {this, {}, 0};
  EnumWindows(CollectBox, reinterpret_cast<LPARAM>(&s));
  for (size_t j = 0; j < m_vAnswered.size();) {
    if (IsWindow(m_vAnswered[j]))
      ++j;
    else
      m_vAnswered.erase(m_vAnswered.begin() + static_cast<ptrdiff_t>(j));
  }
  for (int i = 0; i < s.nFound; ++i) {
    HWND hBox = s.hFound[i];
    bool bSeen = false;
    for (HWND h : m_vAnswered) bSeen = bSeen || h == hBox;
    if (bSeen) continue;
    const LRESULT lDef = SendMessageA(hBox, DM_GETDEFID, 0, 0);
    int nId = HIWORD(lDef) == DC_HASDEFID ? LOWORD(lDef) : IDOK;
    if (GetDlgItem(hBox, 0xFFFF) == nullptr) {
      // A dialog: only its own default button answers it.
      if (HIWORD(lDef) != DC_HASDEFID || GetDlgItem(hBox, nId) == nullptr) continue;
    } else if (GetDlgItem(hBox, nId) == nullptr) {
      nId = GetDlgItem(hBox, IDYES) != nullptr ? IDYES : IDOK;
    }
    m_vAnswered.push_back(hBox);
    HWND hText = GetDlgItem(hBox, 0xFFFF);
    if (hText == nullptr) {
      hText = FindWindowExA(hBox, nullptr, "Edit", nullptr);
      if (hText != nullptr && !m_strTyped.empty()) TypeInto(hText, m_strTyped);
    }
    std::fprintf(m_pLog, "%s\t%s\t%d\n", TextOf(hBox).c_str(), hText != nullptr ? TextOf(hText).c_str() : "",
                 nId);
    std::fflush(m_pLog);
    PostMessageA(hBox, WM_COMMAND, MAKEWPARAM(nId, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(hBox, nId)));
  }
}
