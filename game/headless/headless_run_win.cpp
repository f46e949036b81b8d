// The headless run of the game program: the script read, the start-up table
// with the script's seed and stage, the frame-step host that drops the
// pacing and writes each frame's results, and the run's end.
#include <d3d9.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

#include "data_model/crt_rand.h"
#include "framework/program/system_ini.h"
#include "framework/windows/main_window_win.h"
#include "game/graphics/d3d_frame_win.h"
#include "game/graphics/d3d_scene_win.h"
#include "game/graphics/dd_display_win.h"
#include "game/headless/digest_line.h"
#include "game/headless/headless_win.h"
#include "game/headless/run_script.h"
#include "game/headless/run_stop.h"
#include "game/headless/script_replay.h"
#include "game/objects/key_config.h"
#include "game/objects/stage_world.h"
#include "game/shell/game_entry_win.h"
#include "game/shell/game_init.h"
#include "game/shell/game_window_win.h"
#include "game/shell/scene_host.h"
#include "game/shell/scene_mgr.h"
#include "game/shell/scene_present_win.h"
#include "game/shell/sound_requests.h"
#include "game/shell/stage_setup.h"

namespace {

const int kBadScript = 2;

struct cHeadlessRun {
  cRunScript script;
  std::string strResults;  // absolute, ending in a backslash
  FILE* pDigest = nullptr;
  int64_t nFrame = 0;
  std::string strStop;   // the stop reason once one was met
  std::string strError;  // what went wrong after the start
  WNDPROC pfnWndProc = nullptr;
};

cHeadlessRun g_Run;

// Every sound effect the game asks for, logged with its frame, then passed
// on to the program's sink.
class cSoundLog : public cSoundSink {
 public:
  int PlaySE(int nSound) override {
    if (pFile != nullptr) {
      std::fprintf(pFile, "%lld %d\n", static_cast<long long>(g_Run.nFrame), nSound);
      std::fflush(pFile);
    }
    return pNext != nullptr ? pNext->PlaySE(nSound) : 0;
  }
  cSoundSink* pNext = nullptr;
  FILE* pFile = nullptr;
};

cSoundLog g_SoundLog;
cScriptDevices g_Devices(g_Run.script, g_KeyConfig);

// After each frame: dump, digest line, stop test, then the next step's input.
void FrameDone() {
  cHeadlessRun& run = g_Run;
  if (!run.strStop.empty()) return;
  const int64_t n = run.nFrame;
  if (run.script.DumpsFrame(n)) DumpBackBuffer(run.strResults + "frame_" + std::to_string(n) + ".bmp");
  const std::string strLine = DigestLine(n, g_SceneMgr.m_nCurrent, g_SceneMgr.m_nNext, g_pSceneStage);
  std::fprintf(run.pDigest, "%s\n", strLine.c_str());
  std::fflush(run.pDigest);
  const cScene* pScene = g_SceneMgr.Current();
  const int nStagePhase = g_SceneMgr.m_nCurrent == kSceneStage && pScene != nullptr ? pScene->m_nPhase : -1;
  run.strStop = RunStopReason(run.script, n, g_SceneMgr, g_pSceneStage, nStagePhase);
  if (!run.strStop.empty() && !run.script.strSaveReplay.empty() &&
      !SaveScriptReplay(run.script.strSaveReplay))
    run.strError = "cannot write the replay " + run.script.strSaveReplay;
  // The game closes as its close box would close it.
  if (!run.strStop.empty() && g_hMainWnd != nullptr) PostMessageA(g_hMainWnd, WM_CLOSE, 0, 0);
  run.nFrame = n + 1;
  uint16_t wDir = 0, wButton = 0;
  run.script.input.Play(wDir, wButton);
  g_Devices.SetStep(run.nFrame, wDir, wButton);
}

// The program's host with every frame due at once and each present
// preceded by the frame's results.
class cHeadlessHost : public cSceneHost {
 public:
  int Display() override { return Program().Display(); }
  bool WindowMode() override { return Program().WindowMode(); }
  bool FrameDue(int32_t) override { return true; }
  bool Wait(uint32_t dwMs) override { return Program().Wait(dwMs); }
  int RestoreLost() override { return Program().RestoreLost(); }
  int PresentD3D(int32_t) override {
    if (lpDTCon == nullptr || lpDevice == nullptr) {
      FrameDone();
      return 1;
    }
    // As the program's present: a frame drawn into the virtual back buffer
    // (a screen effect runs) reaches the back buffer before it is dumped.
    if (lpDTCon->bVirBack) D3DFlushVirBack(&g_BackBuffer, &g_VirBackBuffer);
    D3DEndScene();
    FrameDone();
    return lpDevice->Present(nullptr, nullptr, nullptr, nullptr) != D3DERR_DEVICELOST ? 1 : 0;
  }
  void PresentDD(ePresentWay way) override {
    FrameDone();
    Program().PresentDD(way == kPresentVBlankBlit ? kPresentBlit : way);
  }
  void SendRestore() override { Program().SendRestore(); }
  void SendBgm(int nSlot) override { Program().SendBgm(nSlot); }
  void SendStageBgm(int32_t nEntry) override { Program().SendStageBgm(nEntry); }
  void DrawFps(int nShow, const char* pText) override { Program().DrawFps(nShow, pText); }
  bool DrawLoadingPicture() override { return Program().DrawLoadingPicture(); }

 private:
  static cSceneHost& Program() { return ProgramSceneHost(); }
};

cHeadlessHost g_Host;

// A headless run has nobody to switch away to: the game stays active.
LRESULT CALLBACK StayActiveProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  if (uMsg == WM_ACTIVATEAPP) wParam = TRUE;
  return CallWindowProcA(g_Run.pfnWndProc, hWnd, uMsg, wParam, lParam);
}

bool SeedFromScript(cStartArgs& args) {
  if (!InitTimerAndRandom(args)) return false;
  CrtSrand(g_Run.script.dwSeed);
  g_bScriptStageSeed = 1;
  g_dwScriptStageSeed = g_Run.script.dwSeed;
  return true;
}

bool StageFromScript(cStartArgs&) {
  const std::string& strStage = g_Run.script.strStage;
  if (strStage.size() >= sizeof(g_SystemIni.FreeStage)) return false;
  std::memcpy(g_SystemIni.FreeStage, strStage.c_str(), strStage.size() + 1);
  return true;
}

bool ReplayFromScript(cStartArgs&) {
  const std::string& strReplay = g_Run.script.strReplay;
  return strReplay.empty() || StartScriptReplay(strReplay);
}

bool StartDriver(cStartArgs&) {
  uint16_t wDir = 0, wButton = 0;
  g_Run.script.input.Play(wDir, wButton);
  g_Devices.SetStep(0, wDir, wButton);
  SetInputSource(&g_Devices);
  SetSceneHost(&g_Host);
  g_SoundLog.pNext = g_pSoundSink;
  g_pSoundSink = &g_SoundLog;
  if (g_Run.script.nStartScene >= 0) g_SceneMgr.m_nCurrent = g_Run.script.nStartScene;
  g_bActive = 1;
  g_Run.pfnWndProc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(g_hMainWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(StayActiveProc)));
  return true;
}

// The program's table with the script's seed and stage, and the driver last.
std::vector<cGameInitStep> HeadlessSteps() {
  std::vector<cGameInitStep> v;
  for (size_t i = 0; i < g_nGameInitSteps; ++i) {
    cGameInitStep step = g_GameInitSteps[i];
    if (step.pfnRun == InitTimerAndRandom) step.pfnRun = SeedFromScript;
    v.push_back(step);
    if (step.pfnRun == LoadSystemIni) v.push_back({"script stage", StageFromScript});
    if (step.pfnRun == StartFreeStage) v.push_back({"script replay", ReplayFromScript});
  }
  v.push_back({"headless driver", StartDriver});
  return v;
}

std::string FullPath(const std::string& strPath) {
  char sz[MAX_PATH] = {};
  const DWORD n = GetFullPathNameA(strPath.c_str(), sizeof(sz), sz, nullptr);
  return n > 0 && n < sizeof(sz) ? std::string(sz) : strPath;
}

void WriteEnd(const std::string& strFolder, const std::string& strText) {
  const std::string str = strText + "\n";
  WriteWholeFile(strFolder + "end.txt", str.data(), str.size());
}

// The script of the command line; false with the reason.
bool ReadScript(const std::string& strArg, std::string& strText, std::string& strError) {
  if (strArg.empty() || strArg[0] != '@') {
    strText = strArg;
    return true;
  }
  std::ifstream in(strArg.substr(1), std::ios::binary);
  if (!in) {
    strError = "cannot read " + strArg.substr(1);
    return false;
  }
  std::ostringstream ss;
  ss << in.rdbuf();
  strText = ss.str();
  return true;
}

}  // namespace

bool HeadlessRequested(const char* pCmdLine) {
  std::string strScript, strTail;
  return pCmdLine != nullptr && SplitRunScriptArg(pCmdLine, strScript, strTail);
}

int HeadlessMain(HINSTANCE hInst, const char* pCmdLine, int nCmdShow) {
  std::string strArg, strTail, strText, strError;
  SplitRunScriptArg(pCmdLine, strArg, strTail);
  cRunScript& script = g_Run.script;
  const bool bRead = ReadScript(strArg, strText, strError) && ParseRunScript(strText, script, strError);
  std::string strResults = FullPath(script.strResults.empty() ? "." : script.strResults);
  if (strResults.back() != '\\') strResults += '\\';
  CreateDirectoryA(strResults.c_str(), nullptr);
  if (!bRead) {
    WriteEnd(strResults, "error " + strError);
    return kBadScript;
  }
  if (!script.strProject.empty() && !SetCurrentDirectoryA(script.strProject.c_str())) {
    WriteEnd(strResults, "error cannot enter " + script.strProject);
    return kBadScript;
  }
  g_Run.strResults = strResults;
  g_Run.pDigest = std::fopen((strResults + "digest.txt").c_str(), "wb");
  g_SoundLog.pFile = std::fopen((strResults + "sounds.txt").c_str(), "wb");
  cBoxAnswerer boxes;
  if (g_Run.pDigest == nullptr || g_SoundLog.pFile == nullptr ||
      !boxes.Start(strResults + "boxes.txt", script.strTyped)) {
    WriteEnd(strResults, "error cannot write to " + strResults);
    return kBadScript;
  }
  // A run that plays a stage from its start adds the play-state digest.
  if (!script.strStage.empty() || !script.strReplay.empty()) AddPlayDigestPart();
  const std::vector<cGameInitStep> steps = HeadlessSteps();
  const int nExit = GameMain(hInst, strTail.c_str(), nCmdShow, steps.data(), steps.size());
  SetSceneHost(nullptr);
  SetInputSource(nullptr);
  // The game threads have ended: no effect is asked for any more.
  if (g_pSoundSink == &g_SoundLog) g_pSoundSink = nullptr;
  boxes.Stop();
  std::fclose(g_Run.pDigest);
  std::fclose(g_SoundLog.pFile);
  if (!g_Run.strError.empty())
    WriteEnd(strResults, "error " + g_Run.strError);
  else
    WriteEnd(strResults, g_Run.strStop.empty() ? std::string("closed") : "stop " + g_Run.strStop);
  return nExit;
}
