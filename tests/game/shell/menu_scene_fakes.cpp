/*
 * Runs menu scenes without a window or a real fade-in. SetUp resets the globals and installs the
 * fixture's fakes; a test then enters a scene and steps it one frame at a time with chosen input.
 * Whatever the scene asks of the host, the draw sink or the sound sink collects in lists, which
 * the Take methods hand over and empty, so each check sees only the calls since the last one.
 */
#include "tests/game/shell/menu_scene_fakes.h"

#include "base/report.h"
#include "data_model/data_path.h"
#include "data_model/database.h"
#include "data_model/system_data.h"
#include "data_model/world_map.h"
#include "framework/windows/menu_cursor.h"
#include "game/records/game_option.h"
#include "game/records/save_data.h"
#include "game/records/save_slot.h"
#include "game/shell/game_init.h"
#include "game/shell/name_entry.h"
#include "game/shell/scene_fade.h"
#include "game/shell/scene_mgr.h"

namespace qvtest {

// Noted as one text, such as "load 3 4" for the indexes 3 and 4, and noted even when the load is
// set to fail.
bool RecordingMenuHost::LoadOffScreens(const int* pIndex, int nCount) {
  std::string s = "load";
  for (int i = 0; i < nCount; ++i) s += " " + std::to_string(pIndex[i]);
  calls.push_back(s);
  return !bLoadFails;
}

void RecordingMenuHost::ReleaseOffScreens(const int* pIndex, int nCount) {
  std::string s = "release";
  for (int i = 0; i < nCount; ++i) s += " " + std::to_string(pIndex[i]);
  calls.push_back(s);
}

void RecordingMenuHost::RequestNameEntry() {
  calls.push_back("name entry");
  // The dialog edits the string the request names.
  if (std::string* pName = NameEntryTarget()) *pName = strEnteredName;
}

// The fakes go in last, after the globals have their fresh values.
void MenuSceneTest::SetUp() {
  cSerial::SetSerialVersion(cSerial::kVersion, 0);
  ReportCreate("report.txt");
  CreateFolders(g_strProjectFolder);
  g_SystemData = cSystemData();
  g_Database = cDatabase();
  g_WorldMap = cEdWorldMap();
  g_SaveData = cSaveData();
  g_GameOption = cGameOption();
  g_vSlotList.assign(cSaveData::kSlotCount, cSlotEntry());
  g_vInput.assign(1, cInput());
  g_MenuCursor.Reset();
  g_bFreeStageBoot = 0;
  g_bFreeStage = 0;
  g_SceneMgr.m_nFadeSteps = 2;
  ResetFades();
  SetMenuHost(&host_);
  SetGameRequests(&replays_);
}

// The installed pointers lead to members of this fixture, so they are cleared before those members
// are destroyed.
void MenuSceneTest::TearDown() {
  SetGameRequests(nullptr);
  SetMenuHost(nullptr);
  g_vInput.assign(1, cInput());
}

void MenuSceneTest::Press(uint16_t wDir, uint16_t wButton) {
  g_vInput[0].m_wDir = wDir;
  g_vInput[0].m_wButton = wButton;
}

// Sets the phase by hand instead of running the fade-in, and drops the calls Enter made.
void MenuSceneTest::EnterMainOf(cScene& scene) {
  scene.Enter();
  scene.m_nPhase = 1;
  TakeDraws();
  TakeHost();
  TakeSounds();
}

// Calls the handler at index m_nPhase directly, so m_nPhase must be a valid index into m_vPhases.
void MenuSceneTest::FrameOf(cScene& scene, uint16_t wDir, uint16_t wButton) {
  Press(wDir, wButton);
  (scene.*scene.m_vPhases[static_cast<size_t>(scene.m_nPhase)])();
}

std::vector<std::string> MenuSceneTest::TakeDraws() {
  std::vector<std::string> v;
  v.swap(sink_.m_vCall);
  return v;
}

std::vector<std::string> MenuSceneTest::TakeHost() {
  std::vector<std::string> v;
  v.swap(host_.calls);
  return v;
}

std::vector<int> MenuSceneTest::TakeSounds() {
  std::vector<int> v;
  v.swap(sounds_.m_vPlayed);
  return v;
}

}  // namespace qvtest
