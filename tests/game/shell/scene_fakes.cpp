/*
 * Lets the scene manager be tested by what it asks of its scenes and of the display. The fake
 * scenes write their steps into one shared log, while the host writes its calls into its own list
 * and answers from fields the test sets. The fixture starts a fresh manager with these fakes
 * plugged in and unplugs them at its end. Two further functions reset the globals that stage tests
 * change.
 */
#include "tests/game/shell/scene_fakes.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "data_model/system_data.h"
#include "data_model/world_map.h"
#include "framework/program/system_ini.h"
#include "game/objects/input.h"
#include "game/objects/player.h"
#include "game/records/game_option.h"
#include "game/records/ranking.h"
#include "game/records/replay_input.h"
#include "game/records/save_data.h"
#include "game/shell/game_init.h"
#include "game/shell/stage_load.h"

namespace qvtest {

// The log lives for the whole process, so lines stay from test to test until someone clears it;
// the fixture does so at both ends.
std::vector<std::string>& SceneLog() {
  static std::vector<std::string> log;
  return log;
}

namespace {
void Note(const char* pWhat, int32_t nType) {
  SceneLog().push_back(std::string(pWhat) + " " + std::to_string(nType));
}
}  // namespace

FakeScene::FakeScene(int32_t nType) : nType(nType) {
  SetPhases<FakeScene>({&FakeScene::Play});
}

FakeScene::~FakeScene() {
  Note("delete", nType);
}

// The line is noted before the throw, so the log shows "enter" for a failed Enter too. What is
// thrown is a plain const char*.
void FakeScene::Enter() {
  Note("enter", nType);
  if (pThrow != nullptr) throw pThrow;
}

void FakeScene::FadeIn() {
  Note("fade", nType);
}

void FakeScene::Play() {
  Note("play", nType);
}

// Hands over at once to the type the play chose.
void FakeScene::Leave() {
  Note("leave", nType);
  g_SceneMgr.m_nPrevious = nType;
  g_SceneMgr.m_nCurrent = g_SceneMgr.m_nNext;
}

cScene* NewNoScene() {
  return nullptr;
}

// Counts the refusals down: with nNotDue 2 the answers are false, false, then true from there on.
bool RecordingHost::FrameDue(int32_t nRate) {
  calls.push_back("due " + std::to_string(nRate));
  if (nNotDue == 0) return true;
  --nNotDue;
  return false;
}

bool RecordingHost::Wait(uint32_t dwMs) {
  calls.push_back("wait " + std::to_string(dwMs));
  return bWaitEnds;
}

int RecordingHost::RestoreLost() {
  calls.push_back("restore");
  return nRestoreResult;
}

int RecordingHost::PresentD3D(int32_t nRate) {
  calls.push_back("present D3D " + std::to_string(nRate));
  return nPresentResult;
}

void RecordingHost::PresentDD(ePresentWay way) {
  calls.push_back("present DD " + std::to_string(static_cast<int>(way)));
}

void RecordingHost::DrawFps(int nShow, const char* pText) {
  calls.push_back("fps " + std::to_string(nShow) + " " + pText);
}

bool RecordingHost::DrawLoadingPicture() {
  calls.push_back("loading");
  return bLoadingPicture;
}

// Of the manager only the title choice is reset; the scenes it holds stay alive.
void ResetStageRecords() {
  cStartArgs args;
  InitSerializer(args);
  g_SystemData = cSystemData();
  g_SaveData = cSaveData();
  g_GameOption = cGameOption();
  g_bFreeStage = 0;
  g_bFreeStageBoot = 0;
  g_bFromEditor = 0;
  g_SceneMgr.g_nTitleChoice = 0;
  g_ReplayCur.Clear();
}

// Release runs while the manager still holds its scene pointers, before the assignment overwrites
// them. The log is cleared last because deleting fake scenes writes to it.
SceneMgrFixture::SceneMgrFixture() {
  g_SceneMgr.Release();
  g_SceneMgr = cSceneMgr();
  cStartArgs args;
  InitSceneConstants(args);
  SetSceneFactory(kSceneMenu, NewFakeScene<kSceneMenu>);
  SetSceneFactory(kSceneWorldMap, NewFakeScene<kSceneWorldMap>);
  SetSceneFactory(kSceneSave, NewFakeScene<kSceneSave>);
  SetSceneFactory(kSceneSelect, NewFakeScene<kSceneSelect>);
  SetSceneFactory(kSceneStage, NewFakeScene<kSceneStage>);
  SetSceneFactory(kSceneOption, NewFakeScene<kSceneOption>);
  SetSceneHost(&host);
  g_vInput.assign(1, cInput());
  g_SystemIni.ShowFps = 0;
  SceneLog().clear();
}

SceneMgrFixture::~SceneMgrFixture() {
  g_SceneMgr.Release();
  g_SceneMgr = cSceneMgr();
  for (int32_t n = 0; n < kSceneTypes; ++n) SetSceneFactory(n, nullptr);
  SetSceneHost(nullptr);
  g_vInput.assign(1, cInput());
  SceneLog().clear();
}

void ResetPlayGlobals() {
  cStartArgs args;
  InitSerializer(args);
  g_SystemData = cSystemData();
  g_RunStage = cEdStage();
  g_SaveData = cSaveData();
  g_GameOption = cGameOption();
  g_RankingSet.Reset();
  g_SceneMgr = cSceneMgr();
  g_WorldMap = cEdWorldMap();
  g_bFreeStage = 0;
  g_bFromEditor = 0;
  g_PlayerList.assign(1, cPlayer());
}

}  // namespace qvtest
