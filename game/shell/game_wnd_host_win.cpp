// What the main window reaches in the other parts of the game: the
// program's own answers to its requests and its close.
#include <new>

#include "framework/windows/wnd_list_win.h"
#include "game/graphics/dd_restore_win.h"
#include "game/records/replay_file.h"
#include "game/records/replay_input.h"
#include "game/records/save_data.h"
#include "game/shell/game_dialogs_win.h"
#include "game/shell/game_requests_win.h"
#include "game/shell/scene_mgr.h"
#include "game/shell/sound_start_win.h"
#include "game/shell/stage_load.h"

namespace {

cGameWndHost g_ProgramHost;
cGameWndHost* g_pHost = &g_ProgramHost;

}  // namespace

cGameWndHost& GameWndHost() {
  return *g_pHost;
}

void SetGameWndHost(cGameWndHost* pHost) {
  g_pHost = pHost != nullptr ? pHost : &g_ProgramHost;
}

int cGameWndHost::CurrentScene() {
  return g_SceneMgr.m_nCurrent;
}

// Game file and name entry dialogs.
bool cGameWndHost::NewNameEntryDlg(cWnd* pOwner, cDlg*& pDlg) {
  pDlg = new (std::nothrow) cNameEntryDlg(kNameEntryDlgId, pOwner, kWndDialog, &g_WndList);
  return true;
}

bool cGameWndHost::NewFileDlg(cWnd* pOwner, int nKind, std::string* pPath, cDlg*& pDlg) {
  pDlg = new (std::nothrow) cGameFileDlg(kGameFileDlgId, pOwner, kWndDialog, &g_WndList, pPath, nKind);
  return true;
}

// Stage loading.
int cGameWndHost::OpenStage(const std::string& strPath) {
  return ::OpenStage(strPath.c_str(), 0);
}

// Replays.
bool cGameWndHost::ReplayLoad(const std::string& strPath) {
  if (!::ReplayLoad(strPath.c_str(), g_StageDoc, g_RunStage, g_ReplayCur, g_SaveData)) return false;
  g_strStagePath = strPath;
  return true;
}

bool cGameWndHost::MakeReplayName(std::string& strPath) {
  return ::MakeReplayName(strPath, g_SaveData.m_strStageName) != 0;
}

bool cGameWndHost::ReplaySave(const std::string& strPath, int nWhich) {
  return SaveChosenReplay(nWhich, strPath.c_str(), g_StageDoc, g_RunStage) != 0;
}

// Sound effects.
int cGameWndHost::SoundEffectCount() {
  return ::SoundEffectCount();
}

void cGameWndHost::PlaySoundEffect(int n) {
  ::PlaySoundEffect(n);
}

// Music manager.
cMusicPort* cGameWndHost::Music() {
  return GameMusic();
}

// Device loss and restore. A device that cannot be reset yet stays lost:
// the next present that finds it so asks again.
void cGameWndHost::RestoreDevice() {
  DDRestoreSurface();
}
