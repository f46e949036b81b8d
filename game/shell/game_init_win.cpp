// The start-up and shut-down tables, and their steps that call on Windows.
#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include "data_model/crt_rand.h"
#include "data_model/system_data.h"
#include "framework/program/frame_timer.h"
#include "framework/windows/hook_win.h"
#include "framework/windows/main_window_win.h"
#include "framework/windows/wnd_list_win.h"
#include "game/shell/game_entry_win.h"
#include "game/shell/game_init.h"
#include "game/shell/game_window_win.h"

// Fixes the order in which the game comes up and goes down, and does the steps that call Windows
// directly. GameInit packs its arguments into one cStartArgs, which the steps share by reference,
// and leaves the walk and the stop at a failure to RunInitSteps. GameEnd walks its own table to
// the end, since release steps return nothing. g_bTimerPeriod carries the outcome of the first
// start-up step over to EndTimerPeriod.
const cGameInitStep g_GameInitSteps[] = {
    {"timer and random seed", InitTimerAndRandom},
    {"serializer", InitSerializer},
    {"arrangeable parameters", InitArrangeParams},
    {"data folder", InitDataFolder},
    {"folders", InitFolders},
    {"frame stamp", InitFrameStamp},
    {"databases", LoadDatabases},
    {"database tables", BuildDatabaseTables},
    {"system data", LoadSystemData},
    {"System.ini", LoadSystemIni},
    {"drawing mode", ChooseDrawingMode},
    {"command-line stage", ApplyCommandLineStage},
    {"scene constants", InitSceneConstants},
    {"input repeat", InitInputRepeat},
    {"screen mode", ChooseScreenMode},
    {"main window", BindMainWindow},
    {"video stretch", LimitVideoStretch},
    {"display", InitDisplay},
    {"texture error text", InitTextureErrorText},
    {"window placement", RestoreWindowPlacement},
    {"show window", ShowMainWindow},
    {"display report", ReportDisplay},
    {"palette", LoadPalette},
    {"present mode", ChoosePresentMode},
    {"loading picture", ShowLoadingPicture},
    {"start surfaces", LoadStartSurfaces},
    {"fonts", CreateGameFonts},
    {"input records", ResetInputRecords},
    {"key configuration", LoadKeyConfiguration},
    {"player options", LoadPlayerOptions},
    {"palette variant", LoadStartPaletteVariant},
    {"MIDI device", ChooseMidiDevice},
    {"music", StartMusic},
    {"sound table", BuildSoundTable},
    {"sound effects", InitSoundEffects},
    {"world map and common palette", LoadWorldMapAndPalette},
    {"progress", ResetProgressAtStart},
    {"free stage", StartFreeStage},
    {"finish", FinishStart},
};
// Counted here because other files see the array only as extern, without a size, and cannot apply
// sizeof to it.
const size_t g_nGameInitSteps = sizeof(g_GameInitSteps) / sizeof(g_GameInitSteps[0]);
// A step added or removed must change this number too, and the step numbers in the header with it.
static_assert(sizeof(g_GameInitSteps) / sizeof(g_GameInitSteps[0]) == 39, "the start-up has 39 steps");

// Not the start-up order reversed: the timer, taken first, is given back second.
const cGameEndStep g_GameEndSteps[] = {
    {"font caches", ReportFontCaches},
    {"timer", EndTimerPeriod},
    {"sound effects", ReleaseSoundEffects},
    {"music", EndMusic},
    {"scenes", ReleaseScenes},
    {"fonts", ReleaseFonts},
    {"digit surfaces", ReleaseDigitSurfaces},
    {"display", ReleaseDisplay},
    {"hook and icon", RemoveHookAndIcon},
};
const size_t g_nGameEndSteps = sizeof(g_GameEndSteps) / sizeof(g_GameEndSteps[0]);

namespace {

bool g_bTimerPeriod = false;  // the 1 ms timer resolution is ours to give back

// Takes the handle by reference so that the caller's variable is cleared, which makes a second
// call do nothing.
void DestroyIconOnce(HICON& hIcon) {
  if (hIcon == nullptr) return;
  DestroyIcon(hIcon);
  hIcon = nullptr;
}

}  // namespace

bool GameInit(const char* pCmdLine, int nCmdShow) {
  return GameInit(pCmdLine, nCmdShow, g_GameInitSteps, g_nGameInitSteps);
}

// The main window must exist by now, as its handle is copied into args here. args ends with this
// call, so no step may keep its address.
bool GameInit(const char* pCmdLine, int nCmdShow, const cGameInitStep* pSteps, size_t nCount) {
  // A cancel from an earlier start must not excuse a failure of this one.
  g_bStartCancelled = 0;
  cStartArgs args;
  // A std::string must not be built from a null pointer.
  args.strCmdLine = pCmdLine != nullptr ? pCmdLine : "";
  args.nCmdShow = nCmdShow;
  args.hWnd = g_GameWnd.m_hWnd;
  return RunInitSteps(pSteps, nCount, args);
}

void GameEnd() {
  for (size_t i = 0; i < g_nGameEndSteps; ++i) g_GameEndSteps[i].pfnRun();
}

bool InitTimerAndRandom(cStartArgs&) {
  // Windows wants each successful timeBeginPeriod matched by a timeEndPeriod of the same value, so
  // a refused request leaves the flag false.
  g_bTimerPeriod = timeBeginPeriod(1) == TIMERR_NOERROR;
  CrtSrand(timeGetTime());
  return true;
}

bool BindMainWindow(cStartArgs&) {
  InitCommonControls();
  // Kept across Init, so that Attach gets the handle whatever Init does to the member.
  HWND hWnd = g_GameWnd.m_hWnd;
  g_GameWnd.Init(0, nullptr, &g_WndList);
  g_GameWnd.Attach(hWnd);
  g_hMainWnd = hWnd;
  SetWindowTextA(g_hMainWnd, g_SystemData.m_strTitle.c_str());
  FrameTimer::Start();
  return true;
}

void EndTimerPeriod() {
  if (!g_bTimerPeriod) return;
  timeEndPeriod(1);
  g_bTimerPeriod = false;
}

void RemoveHookAndIcon() {
  cHook::Remove();
  DestroyIconOnce(g_hGameIcon);
  DestroyIconOnce(g_hGameIconSmall);
}
