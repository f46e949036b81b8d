#include "editor/shell/editor_app_win.h"

// windows.h first
#include <commctrl.h>
#include <mmsystem.h>

#include "base/platform.h"
#include "base/report.h"
#include "data_model/arrange_param.h"
#include "data_model/data_path.h"
#include "data_model/default_data.h"
#include "data_model/globals.h"
#include "data_model/save_leftovers.h"
#include "data_model/serial.h"
#include "data_model/stage_file.h"
#include "data_model/system_data.h"
#include "data_model/val_info.h"
#include "editor/shell/frame_wnd_win.h"
#include "editor/shell/project_load_win.h"
#include "editor/shell/sheet_calibration_win.h"
#include "editor/shell/stage_edit.h"
#include "editor/shell/stage_edit_wnd_win.h"
#include "framework/program/frame_timer.h"
#include "framework/program/system_ini.h"
#include "framework/sound/mci_sound_win.h"
#include "framework/sound/music_slots.h"
#include "framework/sound/sound_mgr_win.h"
#include "framework/windows/hook_win.h"
#include "framework/windows/main_window_win.h"
#include "framework/windows/prop_sheet_win.h"
#include "framework/windows/wnd_list_win.h"

bool g_bAppActive = false;
bool g_bInitDone = false;
bool g_bFocusRequest = false;
int g_nCurEditor = 0;

namespace {

const char kSystemIni[] = "System.ini";
const char kPreviewWave[] = "wave\\free.wav";
// The frames a second of the database window's animated previews.
const uint32_t kPreviewFps = 60;

// The music manager keeps the addresses of the editor's one preview slot.
cMusicSlots g_EditorMusic = cMusicSlots::Editor();

iIdleClock g_DefaultClock;
iIdleClock* g_pIdleClock = nullptr;
iDatabaseIdle* g_pDatabaseIdle = nullptr;
bool s_bIdleTurn = false;

bool DesktopIs640x480() {
  RECT rc;
  return ::GetClientRect(GetDesktopWindow(), &rc) && rc.right - rc.left == 640 && rc.bottom - rc.top == 480;
}

void ReadSystemIni() {
  IniDefaults(g_SystemIni, g_SystemData.m_vIniOption);
  // Nothing read from a damaged file counts.
  if (!ReadIniFile(kSystemIni, g_SystemIni, g_SystemData.m_vIniOption))
    IniDefaults(g_SystemIni, g_SystemData.m_vIniOption);
}

void StartSound() {
  g_SoundMgr.Init(1, g_EditorMusic.Ogg(), g_EditorMusic.Midi(), g_EditorMusic.Count(),
                  static_cast<uint32_t>(g_SystemIni.Midi_DirectMusic));
  g_MciSound.Init();
  const char* const ppWaves[] = {kPreviewWave, nullptr};
  // Without a wave device the editor still edits; only the sound previews
  // stay silent.
  if (!g_MciSound.Open("waveaudio", ppWaves) || g_MciSound.DeviceId(0) == 0)
    Report("MCI : %s を開けません。効果音の試聴はできません", kPreviewWave);
}

bool CreateWindows() {
  INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_WIN95_CLASSES | ICC_BAR_CLASSES | ICC_TAB_CLASSES};
  InitCommonControlsEx(&icc);
  g_hFrameWnd = CreateFrameWnd(GetModuleHandleA(nullptr));
  if (g_hFrameWnd == nullptr) {
    NoMemoryExit();
    return false;
  }
  g_hMainWnd = g_hFrameWnd;
  ShowWindow(g_hFrameWnd, SW_SHOW);
  UpdateWindow(g_hFrameWnd);
  g_FrameWnd.Init(&g_WndList);
  g_FrameWnd.CreateStageEditWnd();
  g_pStageEditWnd = g_FrameWnd.m_pStageEditWnd;
  if (g_pStageEditWnd != nullptr) {
    g_pStageEditWnd->CreatePaletteWnds();
    SetFocus(g_pStageEditWnd->m_hWnd);
  }
  return true;
}

// To the window of the current editor: the stage editor window, or the
// world map editor while it is open.
void GiveFocusBack() {
  cStageEditWnd* pStage = g_pStageEditWnd;
  if (pStage == nullptr) return;
  if (g_nCurEditor == 0) {
    SetFocus(pStage->m_hWnd);
  } else if (g_nCurEditor == 1 && pStage->m_pWorldMapEditWnd != nullptr &&
             pStage->m_pWorldMapEditWnd->m_hWnd != nullptr) {
    SetFocus(pStage->m_pWorldMapEditWnd->m_hWnd);
  }
}

}  // namespace

void iIdleClock::WaitMessage() {
  ::WaitMessage();
}

bool iIdleClock::FrameDue(uint32_t nFps) {
  return FrameTimer::FrameDue(nFps);
}

void iIdleClock::Sleep(uint32_t nMilliseconds) {
  PlatformSleep(nMilliseconds);
}

iIdleClock& IdleClock() {
  return g_pIdleClock != nullptr ? *g_pIdleClock : g_DefaultClock;
}

iIdleClock* SetIdleClock(iIdleClock* pClock) {
  iIdleClock* pOld = g_pIdleClock;
  g_pIdleClock = pClock;
  return pOld;
}

iDatabaseIdle* DatabaseIdle() {
  return g_pDatabaseIdle;
}

iDatabaseIdle* SetDatabaseIdle(iDatabaseIdle* pDatabase) {
  iDatabaseIdle* pOld = g_pDatabaseIdle;
  g_pDatabaseIdle = pDatabase;
  return pOld;
}

bool EditorInit() {
  cSerial::SetSerialVersion(cSerial::kVersion, 0);
  BuildArrangeParamTable();
  if (!CreateDefaultData(nullptr)) return false;
  CreateFolders(g_strEditorFolder);
  CreateFolders(g_strProjectFolder);
  SweepStageLeftovers();
  SettleProjectSaves();
  SettleEditorSaves();
  if (!EditConfig.Load(g_DataPath[kPathEditConfig])) ErrLog("EditConfig.Load 失敗");
  if (!LoadProject()) {
    // A newer file has been named by its own message already.
    if (cSerial::m_bNewerFile) {
      ErrBox("プロジェクトのロードに失敗しました！");
    } else {
      ErrBox(
          "プロジェクトのロードに失敗しました！フォルダやファイルの位置や名称が変更された可能性があります！");
    }
    // The settings stay as they were: once the file is mended, the stage
    // worked on opens again.
    return false;
  }
  ReopenLastStage(EditConfig.m_strLastStage);
  ReadSystemIni();
  StartSound();
  if (!CreateWindows()) return false;
  if (g_pStageEditWnd != nullptr) CalibrateSheets(*g_pStageEditWnd, g_DataPath[kPathSheetSize]);
  Report("Sheet Rate = (%lf,%lf)", g_dSheetRateX, g_dSheetRateY);
  g_bInitDone = true;
  return true;
}

void RequestIdleTurn() {
  s_bIdleTurn = true;
}

bool EditorIdle() {
  if (g_pStageEditWnd == nullptr) return true;
  iIdleClock& clock = IdleClock();
  iDatabaseIdle* pDatabase = DatabaseIdle();
  const int nPage = pDatabase != nullptr ? pDatabase->GetCurPage() : -1;
  const bool bTurn = s_bIdleTurn;
  s_bIdleTurn = false;
  if (nPage == 0 || nPage == 1) {
    while (!clock.FrameDue(kPreviewFps)) clock.Sleep(1);
    FrameTimer::CountFps(1);
  } else if (!bTurn) {
    clock.WaitMessage();
  }
  // A game in full screen has the desktop: the editor rests until it is
  // activated again.
  if (g_bAppActive && DesktopIs640x480()) {
    g_bAppActive = false;
    return true;
  }
  if (g_bFocusRequest) {
    g_bFocusRequest = false;
    GiveFocusBack();
  }
  // By index: an idle operation may take windows off the list.
  for (size_t i = 0; i < g_WndList.m_vWnd.size(); ++i) g_WndList.m_vWnd[i]->OnIdle();
  // What the idle operations did may have ended the window.
  if (g_pStageEditWnd != nullptr) g_pStageEditWnd->RefreshDataSheets();
  pDatabase = DatabaseIdle();
  if (pDatabase != nullptr) pDatabase->OnIdleStep(1);
  if (g_pStageEditWnd != nullptr) g_pStageEditWnd->RedrawChangedPalettes();
  return true;
}

int ServeEditorMessages(int* pQuit) {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      *pQuit = static_cast<int>(msg.wParam);
      return 1;
    }
    if (RouteDlgMsg(g_WndList, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  // A sheet closed by the last message goes now: its OK may leave no
  // message behind to be routed, and the loop would wait with it shown.
  DeleteClosedSheets(g_WndList);
  return 0;
}

int RunEditorLoop() {
  int nExit = 0;
  for (;;) {
    if (ServeEditorMessages(&nExit)) return nExit;
    if (!g_bAppActive) {
      IdleClock().WaitMessage();
    } else {
      EditorIdle();
    }
  }
}

void EditorTerm() {
  timeEndPeriod(1);
  if (g_bInitDone) {
    EditConfig.m_strLastStage = g_StageEdit.m_strStagePath;
    // The safe save keeps the old file when the new one cannot be written.
    if (!EditConfig.Save(g_DataPath[kPathEditConfig]))
      Report("%s を保存できません", g_DataPath[kPathEditConfig]);
  }
  if (!SaveGValInfo(g_vGValInfo, g_DataPath[kPathGValInfo]))
    Report("%s を保存できません", g_DataPath[kPathGValInfo]);
  g_MciSound.Term();
  g_SoundMgr.Term();
  cHook::Remove();
}
