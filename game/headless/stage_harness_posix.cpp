#include <algorithm>
#include <cstring>
#include <filesystem>

#include "data_model/crt_rand.h"
#include "framework/program/system_ini.h"
#include "game/graphics/draw_sink.h"
#include "game/headless/digest_line.h"
#include "game/headless/harness_draw_sink.h"
#include "game/headless/run_script.h"
#include "game/headless/run_stop.h"
#include "game/headless/script_input.h"
#include "game/headless/script_replay.h"
#include "game/headless/stage_harness.h"
#include "game/objects/input_source.h"
#include "game/objects/item.h"
#include "game/objects/key_config.h"
#include "game/objects/player.h"
#include "game/objects/stage_objects.h"
#include "game/objects/stage_world.h"
#include "game/shell/game_init.h"
#include "game/shell/scene_host.h"
#include "game/shell/scene_mgr.h"
#include "game/shell/scene_stage.h"
#include "game/shell/stage_setup.h"

namespace {

// The run in progress: the harness runs one at a time.
struct cHarness {
  cRunScript* pScript = nullptr;
  const cHarnessOptions* pOptions = nullptr;
  cScriptDevices* pDevices = nullptr;
  cHarnessRun* pRun = nullptr;
  int64_t nFrame = 0;
  std::string strStop;
  std::string strError;
};

cHarness g_Harness;

// After each frame, as the headless program does: the digest line, the
// stop test (a stop saves the record when asked), the next step's input.
void FrameDone() {
  cHarness& h = g_Harness;
  if (!h.strStop.empty()) return;
  const int64_t n = h.nFrame;
  if (h.pOptions->bDigest)
    h.pRun->vDigest.push_back(DigestLine(n, g_SceneMgr.m_nCurrent, g_SceneMgr.m_nNext, g_pSceneStage));
  const cScene* pScene = g_SceneMgr.Current();
  const int nStagePhase = g_SceneMgr.m_nCurrent == kSceneStage && pScene != nullptr ? pScene->m_nPhase : -1;
  h.strStop = RunStopReason(*h.pScript, n, g_SceneMgr, g_pSceneStage, nStagePhase);
  if (h.pOptions->onFrame && !h.pOptions->onFrame(n) && h.strStop.empty()) h.strStop = "caller";
  if (!h.strStop.empty() && !h.pScript->strSaveReplay.empty() && !SaveScriptReplay(h.pScript->strSaveReplay))
    h.strError = "cannot write the replay " + h.pScript->strSaveReplay;
  h.nFrame = n + 1;
  uint16_t wDir = 0, wButton = 0;
  h.pScript->input.Play(wDir, wButton);
  h.pDevices->SetStep(h.nFrame, wDir, wButton);
}

// Every frame due at once; a Direct3D display without one, whose present
// ends the frame.
class cHarnessHost : public cSceneHost {
 public:
  int Display() override { return kDisplayD3D; }
  bool WindowMode() override { return true; }
  bool FrameDue(int32_t) override { return true; }
  bool Wait(uint32_t) override { return true; }
  int RestoreLost() override { return 1; }
  int PresentD3D(int32_t) override {
    FrameDone();
    return 1;
  }
  void PresentDD(ePresentWay) override { FrameDone(); }
  void SendRestore() override {}
  void SendBgm(int) override {}
  void SendStageBgm(int32_t) override {}
  void DrawFps(int, const char*) override {}
  // The program shows its loading picture when the project has one.
  bool DrawLoadingPicture() override { return std::filesystem::exists("bmp/Loading.bmp"); }
};

bool SeedFromScript(cStartArgs&) {
  CrtSrand(g_Harness.pScript->dwSeed);
  g_bScriptStageSeed = 1;
  g_dwScriptStageSeed = g_Harness.pScript->dwSeed;
  return true;
}

bool StageFromScript(cStartArgs&) {
  const std::string& strStage = g_Harness.pScript->strStage;
  if (strStage.size() >= sizeof(g_SystemIni.FreeStage)) return false;
  std::memcpy(g_SystemIni.FreeStage, strStage.c_str(), strStage.size() + 1);
  return true;
}

bool ReplayFromScript(cStartArgs&) {
  const std::string& strReplay = g_Harness.pScript->strReplay;
  return strReplay.empty() || StartScriptReplay(strReplay);
}

// The program's start-up without the display, the window, the sounds and
// the music, with the script's seed, stage and replay.
const cGameInitStep kHarnessSteps[] = {
    {"random seed", SeedFromScript},
    {"serializer", InitSerializer},
    {"arrangeable parameters", InitArrangeParams},
    {"folders", InitFolders},
    {"frame stamp", InitFrameStamp},
    {"databases", LoadDatabases},
    {"database tables", BuildDatabaseTables},
    {"system data", LoadSystemData},
    {"System.ini", LoadSystemIni},
    {"script stage", StageFromScript},
    {"scene constants", InitSceneConstants},
    {"input repeat", InitInputRepeat},
    {"input records", ResetInputRecords},
    {"key configuration", LoadKeyConfiguration},
    {"player options", LoadPlayerOptions},
    {"world map and common palette", LoadWorldMapAndPalette},
    {"progress", ResetProgressAtStart},
    {"free stage", StartFreeStage},
    {"script replay", ReplayFromScript},
    {"finish", FinishStart},
};

// The current folder for the run, and back afterwards.
class cEnterFolder {
 public:
  explicit cEnterFolder(const std::string& strFolder) {
    if (strFolder.empty()) return;
    std::string str = strFolder;
    std::replace(str.begin(), str.end(), '\\', '/');
    std::error_code ec;
    m_Previous = std::filesystem::current_path(ec);
    std::filesystem::current_path(str, ec);
    m_bFailed = static_cast<bool>(ec);
  }
  ~cEnterFolder() {
    std::error_code ec;
    if (!m_Previous.empty()) std::filesystem::current_path(m_Previous, ec);
  }
  bool Failed() const { return m_bFailed; }

 private:
  std::filesystem::path m_Previous;
  bool m_bFailed = false;
};

// The play's objects go with the run, as the next stage's set-up would take
// them (the game leaves them to the end of its process).
void ClearPlay() {
  cSceneStage* pScene = SceneStage();
  if (pScene != nullptr) pScene->ClearPlayObjects();
}

}  // namespace

cHarnessRun RunStageHarness(const cRunScript& script, const cHarnessOptions& options) {
  cHarnessRun run;
  cEnterFolder folder(script.strProject);
  if (folder.Failed()) {
    run.strEnd = "error cannot enter " + script.strProject;
    return run;
  }
  // The script's input is played from its start; the caller's copy stays.
  cRunScript own = script;
  own.input.Rewind();
  cScriptDevices devices(own, g_KeyConfig);
  g_Harness = cHarness();
  g_Harness.pScript = &own;
  g_Harness.pOptions = &options;
  g_Harness.pDevices = &devices;
  g_Harness.pRun = &run;

  cHarnessHost host;
  cHarnessDrawSink sink;
  cDrawSink* pOldSink = g_pDrawSink;
  g_pDrawSink = options.pDraw != nullptr ? options.pDraw : &sink;
  // As a fresh process finds them.
  g_SceneMgr.Release();
  g_SceneMgr = cSceneMgr();
  g_bFromEditor = 0;
  g_bFreeStage = 0;
  g_bFreeStageBoot = 0;
  RegisterSceneStage();
  // A run that plays a stage from its start adds the play-state digest.
  if (!own.strStage.empty() || !own.strReplay.empty()) AddPlayDigestPart();
  uint16_t wDir = 0, wButton = 0;
  own.input.Play(wDir, wButton);
  devices.SetStep(0, wDir, wButton);
  SetInputSource(&devices);
  SetSceneHost(&host);

  cStartArgs args;
  if (RunInitSteps(kHarnessSteps, sizeof(kHarnessSteps) / sizeof(kHarnessSteps[0]), args)) {
    while (g_Harness.strStop.empty() && g_SceneMgr.Step() != 0) {
    }
    run.strEnd = g_Harness.strStop.empty() ? std::string("closed") : "stop " + g_Harness.strStop;
  } else {
    run.strEnd = "error the start-up failed";
  }
  if (!g_Harness.strError.empty()) run.strEnd = "error " + g_Harness.strError;

  ClearPlay();
  g_SceneMgr.Release();
  SetSceneHost(nullptr);
  SetInputSource(nullptr);
  SetDigestPart("play", nullptr);
  g_pDrawSink = pOldSink;
  g_Harness = cHarness();
  return run;
}
