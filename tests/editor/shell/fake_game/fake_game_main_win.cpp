// A stand-in for the game program in test-play tests: it carries string 1
// "GAME", writes to "fake_game.txt" in its current folder its own file name,
// command tail, show command and process id, then does what the variable
// QV_FAKE_GAME says: "end" sends the editor the start and end messages,
// anything else sends nothing; "crash" ends the process abnormally; "fail"
// writes a report ("Report_Game.txt") and ends with exit code 3 before any
// window, "refuse" writes one between the start message and the end
// message of a failed start-up and ends with 1. While the event
// "QvFakeGameGo" exists it waits for it before it ends.
#include <windows.h>

#include <cstdio>
#include <cstring>

#include "framework/program/test_play_msg.h"
#include "tests/support/hang_time.h"

namespace {

void SendToEditor(ULONG_PTR dwData, int32_t nValue) {
  HWND hEditor = FindWindowA(kEditorClass, kEditorTitle);
  if (hEditor == nullptr) return;
  COPYDATASTRUCT cds = {dwData, sizeof(nValue), &nValue};
  SendMessageA(hEditor, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&cds));
}

// Written whole under another name first: the test never reads half a file.
bool WriteRecord(const char* pTail, int nCmdShow) {
  char szModule[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, szModule, sizeof(szModule));
  const char* pName = std::strrchr(szModule, '\\');
  pName = pName != nullptr ? pName + 1 : szModule;
  FILE* f = std::fopen("fake_game.tmp", "wb");
  if (f == nullptr) return false;
  std::fprintf(f, "program=%s\ntail=%s\nshow=%d\npid=%lu\n", pName, pTail, nCmdShow,
               static_cast<unsigned long>(GetCurrentProcessId()));
  if (std::fclose(f) != 0) return false;
  return MoveFileExA("fake_game.tmp", "fake_game.txt", MOVEFILE_REPLACE_EXISTING) != 0;
}

// The report as the game writes it: line ends of its text mode, the last
// line followed by a blank one.
bool WriteReport(const char* pLastLine) {
  FILE* f = std::fopen("Report_Game.txt", "wb");
  if (f == nullptr) return false;
  std::fprintf(f, "App : ver 896\r\n%s\r\n\r\n", pLastLine);
  return std::fclose(f) == 0;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR lpCmdLine, int nCmdShow) {
  char szMode[16] = {};
  GetEnvironmentVariableA("QV_FAKE_GAME", szMode, sizeof(szMode));
  if (!WriteRecord(lpCmdLine, nCmdShow)) return 2;
  if (std::strcmp(szMode, "end") == 0) {
    SendToEditor(TESTPLAY_START, 1);
    SendToEditor(TESTPLAY_END, 1);
  }
  if (std::strcmp(szMode, "fail") == 0) return WriteReport("データベースの読み込みに失敗…") ? 3 : 2;
  if (std::strcmp(szMode, "refuse") == 0) {
    SendToEditor(TESTPLAY_START, 1);
    const bool bWritten = WriteReport("DDInit失敗");
    SendToEditor(TESTPLAY_END, 0);
    return bWritten ? 1 : 2;
  }
  HANDLE hGo = OpenEventA(SYNCHRONIZE, FALSE, "QvFakeGameGo");
  if (hGo != nullptr) {
    // The test's hold ends far sooner; this only ends a game left behind.
    WaitForSingleObject(hGo, qvtest::kHangMs);
    CloseHandle(hGo);
  }
  // As a crash looks from outside: no message, the code of an access fault.
  if (std::strcmp(szMode, "crash") == 0) TerminateProcess(GetCurrentProcess(), 0xC0000005);
  return 0;
}
