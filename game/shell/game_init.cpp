// The start-up steps that need nothing of Windows: project files, folders,
// "System.ini" and the stage to play.
#include "game/shell/game_init.h"

#include <cstring>

#include "base/path_util.h"
#include "base/platform.h"
#include "base/report.h"
#include "data_model/arrange_param.h"
#include "data_model/data_path.h"
#include "data_model/database.h"
#include "data_model/default_data.h"
#include "data_model/ed_flow.h"
#include "data_model/ed_palette.h"
#include "data_model/ed_stage.h"
#include "data_model/globals.h"
#include "data_model/save_leftovers.h"
#include "data_model/serial.h"
#include "data_model/stage_file.h"
#include "data_model/system_data.h"
#include "data_model/world_map.h"
#include "framework/program/frame_timer.h"
#include "framework/program/system_ini.h"
#include "game/records/game_option.h"
#include "game/records/save_data.h"
#include "game/shell/boot_data.h"
#include "game/shell/load_err_msg.h"
#include "game/shell/scene_mgr.h"
#include "game/shell/stage_load.h"
#include "game/shell/window_data.h"

int g_bFromEditor = 0;
int g_bFreeStage = 0;
int g_bFreeStageBoot = 0;
int g_bWindowMode = 0;
int g_nScreenBpp = 0;
int g_bNoFlip = 0;
int g_bStartCancelled = 0;
uint8_t g_bLoopStarted = 0;

namespace {

const char kSystemIni[] = "System.ini";
// A free play: its game mode and its title-menu entry.
const int32_t kFreeGameMode = 2;
const int32_t kFreeTitleChoice = 3;

void ReportMissingStage(const char* pName) {
  ReportErr("「%s」の読み込みに失敗しました！", pName);
}

}  // namespace

bool RunInitSteps(const cGameInitStep* pSteps, size_t nCount, cStartArgs& args) {
  for (size_t i = 0; i < nCount; ++i) {
    if (pSteps[i].pfnRun(args)) continue;
    // The report's last line says where the start ended: not every step
    // that fails has a line of its own.
    if (!g_bStartCancelled) ReportErr("起動に失敗しました（%s）", pSteps[i].pName);
    return false;
  }
  return true;
}

bool InitSerializer(cStartArgs&) {
  cSerial::SetSerialVersion(cSerial::kVersion, 1);
  // A short stage palette is completed with plain entries, not the
  // editor's project defaults.
  cEdStage::m_bGameValidate = 1;
  cSerial::SetLoadErrMsg(LoadErrMsg);
  // Flows are read as the game keeps them: no memos, and no test-play
  // flows outside a test play (the system data may keep them too).
  cEdFlow::m_bGameReader = 1;
  cEdFlow::m_bKeepTestFlows = g_bFromEditor ? 1 : 0;
  // Entries inherit from the palette of the stage in play.
  SetStagePlt(&g_StageDoc);
  return true;
}

bool InitArrangeParams(cStartArgs&) {
  BuildArrangeParamTable();
  return true;
}

bool InitDataFolder(cStartArgs& args) {
  if (CreateDefaultData(args.hWnd)) return true;
  ReportErrBox("「data」フォルダの作成に失敗…\n「default」フォルダに問題がある可能性があります。");
  return false;
}

bool InitFolders(cStartArgs&) {
  CreateFolders(g_strProjectFolder);
  SweepStageLeftovers();
  SettleProjectSaves();
  const cSavedFile playerFiles[] = {
      {g_DataPath[kPathOption], RecordReadsWhole<cGameOption>},
      {g_DataPath[kPathBoot], RecordReadsWhole<cBootData>},
      {kWindowDataPath, RecordReadsWhole<cWindowData>},
  };
  SettleSaveLeftovers(playerFiles, sizeof(playerFiles) / sizeof(playerFiles[0]));
  return true;
}

bool InitFrameStamp(cStartArgs&) {
  FrameTimer::Start();
  return true;
}

bool LoadDatabases(cStartArgs&) {
  // The database names the file that failed itself.
  if (g_Database.Load()) return true;
  ReportErrBox("データベースの読み込みに失敗…");
  return false;
}

bool LoadSystemData(cStartArgs&) {
  const char* pPath = g_DataPath[kPathSystem];
  if (g_SystemData.Load(pPath)) {
    if (g_SystemData.m_bTestFlowAlways) cEdFlow::m_bKeepTestFlows = 1;
    return true;
  }
  ReportErrBox("%s の読み込みに失敗…", pPath);
  return false;
}

bool LoadSystemIni(cStartArgs&) {
  IniDefaults(g_SystemIni, g_SystemData.m_vIniOption);
  if (!ReadIniFile(kSystemIni, g_SystemIni, g_SystemData.m_vIniOption)) {
    ReportErrBox("System.ini の読み込みに失敗しました！");
    // Nothing read from a damaged file counts.
    IniDefaults(g_SystemIni, g_SystemData.m_vIniOption);
  }
  return true;
}

bool ApplyCommandLineStage(cStartArgs& args) {
  if (!g_bFromEditor) return true;
  if (args.strCmdLine.empty()) {
    // A whole-game test play skips the opening stage.
    if (g_SystemData.m_bFreeStageToTitle) g_SystemIni.FreeStage[0] = '\0';
    return true;
  }
  if (args.strCmdLine.size() >= sizeof(g_SystemIni.FreeStage)) {
    // No stage file has a name that long.
    ReportMissingStage(args.strCmdLine.c_str());
    g_SystemIni.FreeStage[0] = '\0';
    return true;
  }
  std::memcpy(g_SystemIni.FreeStage, args.strCmdLine.c_str(), args.strCmdLine.size() + 1);
  return true;
}

bool LoadWorldMapAndPalette(cStartArgs&) {
  const char* pWorldMap = g_DataPath[kPathWorldMap];
  if (!g_WorldMap.Load(pWorldMap)) {
    ReportErrBox("%s のロードに失敗！", pWorldMap);
    return false;
  }
  const char* pCommonPlt = g_DataPath[kPathCommonPlt];
  if (!g_CommonPlt.Load(pCommonPlt)) {
    ReportErrBox("%s のロードに失敗！", pCommonPlt);
    return false;
  }
  ErrLog("4");
  return true;
}

bool LocateFreeStage() {
  char* pStage = g_SystemIni.FreeStage;
  if (pStage[0] == '\0') return false;
  // The newest numbered version of the file, else the name as it stands.
  FindLatestVersionFile(pStage, pStage, g_strFileKind.At(kFileStage));
  if (!PlatformExists(pStage)) {
    ReportMissingStage(pStage);
    pStage[0] = '\0';
    return false;
  }
  g_bFreeStage = 1;
  // The project's opening stage leads to the title menu, except in a test
  // play, and is never ranked.
  if (g_SystemData.m_bFreeStageToTitle && !g_bFromEditor) {
    g_bFreeStageBoot = 1;
    g_SceneMgr.g_bRankingOn = 0;
  } else {
    g_SceneMgr.g_bRankingOn = 1;
  }
  return true;
}

bool StartFreeStage(cStartArgs& args) {
  if (!LocateFreeStage()) return true;
  return OpenFreeStage(args);
}

bool ResetProgressAtStart(cStartArgs&) {
  ResetProgress(g_SaveData, ChallengeWorldCount());
  return true;
}

bool OpenFreeStage(cStartArgs&) {
  // "FreeStage" already names the newest version, or the file as it stands
  // when there is none: it is read as it is.
  if (OpenStage(g_SystemIni.FreeStage, 0) != kStageLoadDone) return false;
  g_SaveData.m_bNewRun = 0;
  g_SceneMgr.g_nGameMode = kFreeGameMode;
  g_SceneMgr.g_nTitleChoice = kFreeTitleChoice;
  g_SceneMgr.m_nCurrent = kSceneStage;
  g_SceneMgr.m_nPrevious = kSceneMenu;
  return true;
}

bool FinishStart(cStartArgs&) {
  return true;
}
