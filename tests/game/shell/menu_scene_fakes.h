// What the title menu and options tests share: a recording menu host,
// replay requests answered by the test, and a fixture with a fresh project
// folder, the recording sinks and every global the scenes read reset.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/objects/input.h"
#include "game/objects/window_request.h"
#include "game/shell/menu_host.h"
#include "tests/game/shell/scene_fakes.h"
#include "tests/support/recording_draw_sink.h"
#include "tests/support/recording_sound_sink.h"
#include "tests/support/temp_dir.h"

namespace qvtest {

using Strings = std::vector<std::string>;
using Ints = std::vector<int>;

inline bool Has(const Strings& v, const std::string& s) {
  return std::find(v.begin(), v.end(), s) != v.end();
}

class RecordingMenuHost : public cMenuHost {
 public:
  bool LoadOffScreens(const int* pIndex, int nCount) override;
  void ReleaseOffScreens(const int* pIndex, int nCount) override;
  int RequestStageFile() override {
    calls.push_back("stage file");
    return nStageFile;
  }
  void RequestNameEntry() override;
  bool MusicActive() override { return bMusic; }
  void MusicTerm() override {
    calls.push_back("music term");
    bMusic = false;
  }
  void MusicInit() override {
    calls.push_back("music init");
    bMusic = true;
  }
  void SetSoundVolume(int32_t nVolume) override { calls.push_back("volume " + std::to_string(nVolume)); }
  void PostClose() override { calls.push_back("close"); }

  std::vector<std::string> calls;
  bool bLoadFails = false;
  int nStageFile = 0;
  bool bMusic = true;
  std::string strEnteredName;  // what the name entry "types"
};

class FakeReplayRequests : public IGameRequests {
 public:
  void SaveReplay(int) override {}
  int LoadReplay() override {
    ++nLoads;
    return nResult;
  }
  void PlaySoundEffect(int) override {}
  int nResult = 0;
  int nLoads = 0;
};

class MenuSceneTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // This frame's direction and buttons of record 0.
  void Press(uint16_t wDir, uint16_t wButton);
  // Enter, then phase 1 as the fade-in leaves it; the calls so far taken.
  void EnterMainOf(cScene& scene);
  // One frame of the scene's current phase with this input.
  void FrameOf(cScene& scene, uint16_t wDir, uint16_t wButton);
  // The calls of the sinks and the host since the last take.
  std::vector<std::string> TakeDraws();
  std::vector<std::string> TakeHost();
  std::vector<int> TakeSounds();

  TempDir dir_;
  SceneMgrFixture mgr_;
  cRecordingDrawSink sink_;
  cRecordingSoundSink sounds_;
  RecordingMenuHost host_;
  FakeReplayRequests replays_;
};

}  // namespace qvtest
