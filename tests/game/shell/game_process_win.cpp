/*
 * Prepares the current folder for a separately started game and plays the editor's window it
 * reports to. EditorProc turns WM_COPYDATA into records in a list at file scope, which Take hands
 * over and empties. Messages sent from another process arrive only while the thread that made the
 * FakeEditor handles its messages.
 */
#include "tests/game/shell/game_process_win.h"

#include <cstring>
#include <filesystem>

#include "data_model/serial.h"
#include "framework/program/test_play_msg.h"
#include "game/records/game_option.h"

namespace qvtest {

namespace {

// A window procedure has no object to work on, so it finds the list here. The list is shared by
// successive FakeEditors, and each new one clears it.
std::vector<FakeEditor::Received>* g_pReceived = nullptr;

LRESULT CALLBACK EditorProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  if (uMsg == WM_COPYDATA && g_pReceived != nullptr) {
    const COPYDATASTRUCT* pCds = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
    FakeEditor::Received r = {pCds->dwData, pCds->cbData, 0, reinterpret_cast<HWND>(wParam)};
    // The sender's data is valid only during the message, so the value is copied out; fewer than
    // four bytes leave nValue at 0.
    if (pCds->cbData >= sizeof(int32_t)) std::memcpy(&r.nValue, pCds->lpData, sizeof(int32_t));
    g_pReceived->push_back(r);
    return TRUE;
  }
  return DefWindowProcA(hWnd, uMsg, wParam, lParam);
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
  wc.lpszClassName = kEditorClass;
  RegisterClassA(&wc);
  m_hWnd = CreateWindowA(kEditorClass, kEditorTitle, WS_OVERLAPPED, 0, 0, 100, 100, nullptr, nullptr,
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

void CopyStartPictures() {
  namespace fs = std::filesystem;
  const fs::path from = fs::path(QV_SAMPLE_PROJECT) / "bmp";
  fs::create_directory("bmp");
  for (const fs::directory_entry& e : fs::directory_iterator(from)) {
    if (e.is_regular_file()) fs::copy_file(e.path(), fs::path("bmp") / e.path().filename());
  }
  // Without the recursive option, copy takes the files directly inside each folder and no deeper
  // ones.
  for (const char* pFolder : {"plt", "hbt"}) fs::copy(from / pFolder, fs::path("bmp") / pFolder);
}

}  // namespace qvtest
