#include "tests/game/shell/game_process_win.h"

#include <cstring>
#include <filesystem>

#include "data_model/serial.h"
#include "game/records/game_option.h"

namespace qvtest {

namespace {

std::vector<FakeEditor::Received>* g_pReceived = nullptr;

LRESULT CALLBACK EditorProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  if (uMsg == WM_COPYDATA && g_pReceived != nullptr) {
    const COPYDATASTRUCT* pCds = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
    FakeEditor::Received r = {pCds->dwData, pCds->cbData, 0, reinterpret_cast<HWND>(wParam)};
    if (pCds->cbData >= sizeof(int32_t)) std::memcpy(&r.nValue, pCds->lpData, sizeof(int32_t));
    g_pReceived->push_back(r);
    return TRUE;
  }
  return DefWindowProcA(hWnd, uMsg, wParam, lParam);
}

std::string WindowText(HWND hWnd) {
  char szBuf[2048] = {};
  GetWindowTextA(hWnd, szBuf, sizeof(szBuf));
  return szBuf;
}

struct FindArgs {
  DWORD dwPid;
  const char* pClass;
  bool bVisibleOnly;
  std::vector<HWND> found;
};

BOOL CALLBACK CollectWindow(HWND hWnd, LPARAM lParam) {
  FindArgs& args = *reinterpret_cast<FindArgs*>(lParam);
  DWORD dwPid = 0;
  GetWindowThreadProcessId(hWnd, &dwPid);
  char szClass[64] = {};
  GetClassNameA(hWnd, szClass, sizeof(szClass));
  if (dwPid == args.dwPid && lstrcmpA(szClass, args.pClass) == 0 &&
      (!args.bVisibleOnly || IsWindowVisible(hWnd)))
    args.found.push_back(hWnd);
  return TRUE;
}

std::vector<HWND> WindowsOf(DWORD dwPid, const char* pClass, bool bVisibleOnly) {
  FindArgs args = {dwPid, pClass, bVisibleOnly, {}};
  EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&args));
  return args.found;
}

}  // namespace

int WritePlayerOptions(cGameOption& option) {
  std::filesystem::create_directory("user_data");
  cSerial::SetSerialVersion(cSerial::kVersion, 1);
  return option.Save("user_data\\Option.dat");
}

FakeEditor::FakeEditor() {
  static std::vector<Received> s_received;
  g_pReceived = &s_received;
  s_received.clear();
  WNDCLASSA wc = {};
  wc.lpfnWndProc = EditorProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "Quorvane_Editor";
  RegisterClassA(&wc);
  m_hWnd = CreateWindowA("Quorvane_Editor", "クォルヴェイン", WS_OVERLAPPED, 0, 0, 100, 100, nullptr, nullptr,
                         wc.hInstance, nullptr);
}

FakeEditor::~FakeEditor() {
  if (m_hWnd != nullptr) DestroyWindow(m_hWnd);
}

std::vector<FakeEditor::Received> FakeEditor::Take() {
  std::vector<Received> v;
  v.swap(*g_pReceived);
  return v;
}

GameProcess::GameProcess(const std::filesystem::path& exe, const std::filesystem::path& dir,
                         const std::string& tail, int nShow) {
  std::string strCmd = "\"" + exe.string() + "\"";
  if (!tail.empty()) strCmd += " " + tail;
  STARTUPINFOA si = {};
  si.cb = sizeof(si);
  si.dwFlags = STARTF_USESHOWWINDOW;
  si.wShowWindow = static_cast<WORD>(nShow);
  std::vector<char> cmd(strCmd.begin(), strCmd.end());
  cmd.push_back('\0');
  const std::string strDir = dir.string();
  if (!CreateProcessA(nullptr, cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, strDir.c_str(), &si, &m_pi))
    m_pi = {};
}

GameProcess::~GameProcess() {
  if (m_pi.hProcess == nullptr) return;
  if (WaitForSingleObject(m_pi.hProcess, 0) == WAIT_TIMEOUT) {
    TerminateProcess(m_pi.hProcess, 99);
    WaitForSingleObject(m_pi.hProcess, 5000);
  }
  CloseHandle(m_pi.hThread);
  CloseHandle(m_pi.hProcess);
}

HWND GameProcess::FindMainWindow() {
  std::vector<HWND> v = WindowsOf(m_pi.dwProcessId, "Quorvane", true);
  if (v.empty()) return nullptr;
  m_bShowedWindow = true;
  return v[0];
}

template <class F>
bool GameProcess::WaitFor(F done, DWORD dwTimeoutMs) {
  const DWORD dwStart = GetTickCount();
  for (;;) {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    FindMainWindow();
    if (done()) return true;
    if (WaitForSingleObject(m_pi.hProcess, 0) != WAIT_TIMEOUT) return done();
    if (GetTickCount() - dwStart >= dwTimeoutMs) return false;
    MsgWaitForMultipleObjects(1, &m_pi.hProcess, FALSE, 10, QS_ALLINPUT);
  }
}

HWND GameProcess::WaitWindow(DWORD dwTimeoutMs) {
  HWND hWnd = nullptr;
  WaitFor([&] { return (hWnd = FindMainWindow()) != nullptr; }, dwTimeoutMs);
  return hWnd;
}

HWND GameProcess::WaitDialog(DWORD dwTimeoutMs) {
  HWND hBox = nullptr;
  WaitFor(
      [&] {
        for (HWND h : WindowsOf(m_pi.dwProcessId, "#32770", true)) {
          bool bAnswered = false;
          for (HWND a : m_vAnswered) bAnswered = bAnswered || a == h;
          if (!bAnswered) hBox = h;
        }
        return hBox != nullptr;
      },
      dwTimeoutMs);
  if (hBox != nullptr) m_vAnswered.push_back(hBox);
  return hBox;
}

bool GameProcess::WaitBox(ProcessBox& box, int nAnswer, DWORD dwTimeoutMs) {
  HWND hBox = WaitDialog(dwTimeoutMs);
  if (hBox == nullptr) return false;
  HWND hText = GetDlgItem(hBox, 0xFFFF);
  box.text = hText ? WindowText(hText) : std::string();
  box.caption = WindowText(hBox);
  HWND hButton = GetDlgItem(hBox, nAnswer);
  if (hButton == nullptr) return false;
  PostMessageA(hBox, WM_COMMAND, MAKEWPARAM(nAnswer, BN_CLICKED), reinterpret_cast<LPARAM>(hButton));
  return true;
}

DWORD GameProcess::WaitExit(DWORD dwTimeoutMs) {
  WaitFor([] { return false; }, dwTimeoutMs);
  DWORD dwCode = STILL_ACTIVE;
  GetExitCodeProcess(m_pi.hProcess, &dwCode);
  return dwCode;
}

DWORD GameProcess::Close() {
  HWND hWnd = FindMainWindow();
  if (hWnd != nullptr) PostMessageA(hWnd, WM_CLOSE, 0, 0);
  return WaitExit();
}

void CopyStartPictures() {
  namespace fs = std::filesystem;
  const fs::path from = fs::path(QV_SAMPLE_PROJECT) / "bmp";
  fs::create_directory("bmp");
  for (const fs::directory_entry& e : fs::directory_iterator(from)) {
    if (e.is_regular_file()) fs::copy_file(e.path(), fs::path("bmp") / e.path().filename());
  }
  for (const char* pFolder : {"plt", "hbt"}) fs::copy(from / pFolder, fs::path("bmp") / pFolder);
}

}  // namespace qvtest
