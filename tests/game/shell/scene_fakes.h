// Fake scenes and a recording scene host for the scene manager's tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/shell/scene_host.h"
#include "game/shell/scene_mgr.h"

namespace qvtest {

// Every fake scene writes what it does here: "enter 0", "fade 0",
// "play 0", "leave 0", "delete 0".
std::vector<std::string>& SceneLog();

class FakeScene : public cScene {
 public:
  explicit FakeScene(int32_t nType);
  ~FakeScene() override;
  void Enter() override;
  void FadeIn() override;
  void Leave() override;
  void Play();

  int32_t nType;
  const char* pThrow = nullptr;  // Enter throws this text
};

// The factories of the six types, and one that cannot allocate.
template <int32_t kType>
cScene* NewFakeScene() {
  return new FakeScene(kType);
}
cScene* NewNoScene();

// Notes every call; the display kind and the answers are set by the test.
class RecordingHost : public cSceneHost {
 public:
  int Display() override { return nDisplay; }
  bool WindowMode() override { return bWindow; }
  bool FrameDue(int32_t nRate) override;
  bool Wait(uint32_t dwMs) override;
  int RestoreLost() override;
  int PresentD3D(int32_t nRate) override;
  void PresentDD(ePresentWay way) override;
  void SendRestore() override { calls.push_back("UM_RESTORE"); }
  void SendBgm(int nSlot) override { calls.push_back("UM_BGM " + std::to_string(nSlot)); }
  void SendStageBgm(int32_t nEntry) override { calls.push_back("UM_BGM 4 " + std::to_string(nEntry)); }
  void DrawFps(int nShow, const char* pText) override;
  bool DrawLoadingPicture() override;

  int nDisplay = kDisplayNone;
  bool bWindow = true;
  int nNotDue = 0;        // the pacing test answers no this often first
  bool bWaitEnds = true;  // false: a park or quit ends each wait
  int nRestoreResult = 1;
  int nPresentResult = 1;
  bool bLoadingPicture = false;
  std::vector<std::string> calls;
};

// The records a stage play reads back to a fresh start: the serializer, the
// system data, progress and options, no free stage or editor start, no
// replay.
void ResetStageRecords();

// Puts the manager, its factories and the host back as a test found them.
class SceneMgrFixture {
 public:
  SceneMgrFixture();
  ~SceneMgrFixture();
  RecordingHost host;
};

// The globals of stage play as a fresh play finds them (tests call it
// again when they end, so that no later test finds their state): the
// serializer, the system data, the run-time stage, the progress record,
// the options, the ranking set, the scene manager, the world map, the start
// flags cleared and one player.
void ResetPlayGlobals();

}  // namespace qvtest
