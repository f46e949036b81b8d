/*
 * Runs the editor from start to exit in one function whose order matters. The working folder is
 * settled before the report files, which have relative names, are set up, and the window class is
 * registered before EditorInit. Each failed step returns early, so EditorTerm runs only after a
 * successful EditorInit.
 */
#include "editor/shell/editor_entry_win.h"

// windows.h first
#include <mmsystem.h>

#include "base/platform.h"
#include "base/report.h"
#include "data_model/serial.h"
#include "editor/shell/editor_app_win.h"
#include "editor/shell/frame_wnd_win.h"
#include "framework/program/frame_timer.h"
#include "framework/program/instance_mutex_win.h"
#include "framework/program/start_folder_win.h"
#include "framework/program/system_report_win.h"
#include "framework/windows/dlg_win.h"

// The build may name a development folder; started there, the editor works
// on the project folder "..\\Game" beside it.
#ifndef QV_EDITOR_DEV_FOLDER
#define QV_EDITOR_DEV_FOLDER ""
#endif

namespace {

const char kMutexName[] = "エディター";
const char kTwiceText[] = "既に起動しています。\n二重起動しますか？  ※非推奨。データの上書き保存に注意！\n";
const char kTwiceCaption[] = "二重起動";
const WORD kScrollIdH = 1008, kScrollIdV = 1009;

void LeaveDevFolder() {
  const char* pDev = QV_EDITOR_DEV_FOLDER;
  // The match is exact text, so another spelling of the same folder leaves the current folder
  // unchanged.
  if (*pDev == '\0' || PlatformCurrentFolder() != pDev) return;
  if (!SetCurrentDirectoryA("..\\Game")) ErrLog("SetCurrentDirectory失敗？");
}

}  // namespace

int EditorMain(HINSTANCE hInst) {
  timeBeginPeriod(1);
  FrameTimer::Start();
  SetDlgScrollIds(kScrollIdH, kScrollIdV);
  LeaveDevFolder();
  ErrLogSet(0, "EC_Editor.txt");
  if (!OpenStartFolder("Report_Editor.txt")) return kExitStartFailed;
  Report("App : ver %u", cSerial::kVersion);
  SysReport();

  // A local, so it lives until EditorTerm has run.
  cInstanceMutex mutex(kMutexName);
  // The question appears only when Create fails; any answer but Yes ends with 0.
  if (!mutex.Create() && MessageBoxA(nullptr, kTwiceText, kTwiceCaption, MB_YESNO) != IDYES) return 0;
  if (!RegisterEditorClass(hInst)) return 0;
  if (!EditorInit()) return 0;
  const int nExit = RunEditorLoop();
  EditorTerm();
  return nExit;
}
