// The replay save keys, the replay load request and the per-step recording
// and playback, over scripted keys and a recording main window.
#include "game/objects/replay_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data_model/system_data.h"
#include "game/objects/input.h"
#include "game/objects/input_source.h"
#include "game/objects/window_request.h"
#include "game/records/replay_input.h"
#include "tests/support/scripted_input.h"

namespace qvtest {
namespace {

// Drives the replay functions with scripted keys and checks the requests they send and the input
// words they store. Keys reach ReplaySaveKey through the input source, and its sounds and saves
// arrive at cRecordingRequests, which writes them down in order. The recordings, the system data
// and the refusal cool-down outlive a single test, so the fixture resets them around each one. The
// last test skips the keys and passes input words straight through a recording and back.
enum { kVkF1 = 0x70, kVkF2 = 0x71 };
using Sent = std::vector<std::string>;

// The main window's stand-in: notes each request; a load finds a replay or
// not.
class cRecordingRequests : public IGameRequests {
 public:
  // The object registers itself for as long as it lives, and the destructor takes the pointer out
  // again so that no later call reaches a destroyed object.
  cRecordingRequests() { SetGameRequests(this); }
  ~cRecordingRequests() override { SetGameRequests(nullptr); }
  void SaveReplay(int nWhich) override { m_vSent.push_back("save " + std::to_string(nWhich)); }
  int LoadReplay() override {
    m_vSent.push_back("load");
    return m_bLoads;
  }
  void PlaySoundEffect(int nSound) override { m_vSent.push_back("sound " + std::to_string(nSound)); }
  Sent m_vSent;
  int m_bLoads = 1;
};

class ReplayKeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetInputSource(&keys_);
    g_SystemData.m_bReplayKey = 1;
    g_ReplayCur.Clear();
    g_ReplayPrev.Clear();
    // Calls without a key run any refusal cool-down out.
    for (int i = 0; i < 60; ++i) ReplaySaveKey(0);
    // Whatever was sent while the cool-down ran out is dropped, so a test sees its own requests
    // alone.
    window_.m_vSent.clear();
  }
  void TearDown() override {
    // keys_ ends with the fixture, so the source must not go on pointing at it.
    SetInputSource(nullptr);
    g_SystemData = cSystemData();
    g_ReplayCur.Clear();
    g_ReplayPrev.Clear();
  }
  cScriptedInput keys_;
  cRecordingRequests window_;
};

TEST_F(ReplayKeysTest, NothingRecordedRefusesOncePer60Calls) {
  keys_.Hold({kVkF1});
  int nSaved = 0;
  // The refusal sounds on calls 1, 61 and 121, hence three sounds in 121 calls.
  for (int i = 0; i < 121; ++i) nSaved += ReplaySaveKey(0);
  EXPECT_EQ(nSaved, 0);
  EXPECT_EQ(window_.m_vSent, (Sent{"sound 3", "sound 3", "sound 3"}));
}

TEST_F(ReplayKeysTest, SavesTheChosenPlay) {
  g_ReplayCur.Record(1, 2);
  g_ReplayPrev.Record(3, 4);
  keys_.Hold({kVkF1});
  // Three saves in three calls in a row all go through, so a successful save starts no cool-down.
  EXPECT_EQ(ReplaySaveKey(0), 1);
  keys_.Hold({kVkF2});
  EXPECT_EQ(ReplaySaveKey(0), 1);
  // F1 wins over F2.
  keys_.Hold({kVkF1, kVkF2});
  EXPECT_EQ(ReplaySaveKey(0), 1);
  keys_.Hold({});
  EXPECT_EQ(ReplaySaveKey(0), 0);
  EXPECT_EQ(window_.m_vSent, (Sent{"sound 1", "save 0", "sound 1", "save 1", "sound 1", "save 0"}));
}

TEST_F(ReplayKeysTest, OffInPlaybackAndWithoutTheSwitch) {
  g_ReplayCur.Record(1, 2);
  keys_.Hold({kVkF1});
  EXPECT_EQ(ReplaySaveKey(1), 0);
  g_SystemData.m_bReplayKey = 0;
  EXPECT_EQ(ReplaySaveKey(0), 0);
  g_ReplayCur.Clear();
  // With the switch off, even an empty recording brings no refusal sound.
  EXPECT_EQ(ReplaySaveKey(0), 0);
  EXPECT_TRUE(window_.m_vSent.empty());
}

TEST_F(ReplayKeysTest, LoadRequest) {
  EXPECT_EQ(ReplayLoadRequest(), 1);
  window_.m_bLoads = 0;
  EXPECT_EQ(ReplayLoadRequest(), 0);
  EXPECT_EQ(window_.m_vSent, (Sent{"load", "load"}));
  // Without a window nothing is delivered.
  SetGameRequests(nullptr);
  EXPECT_EQ(ReplayLoadRequest(), 0);
  keys_.Hold({kVkF1});
  g_ReplayCur.Record(1, 2);
  // The save still reports 1 with nobody to receive it, but the list stays at the two loads.
  EXPECT_EQ(ReplaySaveKey(0), 1);
  EXPECT_EQ(window_.m_vSent.size(), 2u);
}

TEST_F(ReplayKeysTest, RecordThenPlayGivesTheSameWords) {
  // The repeated values in the two tables fall on different steps, so one word holds while the
  // other changes.
  const uint16_t kDir[] = {0,           kDirBitLeft, kDirBitLeft | kDirBitUp, kDirBitLeft | kDirBitUp,
                           kDirBitDown, kDirBitRight};
  const uint16_t kButton[] = {0, 1, 1, 3, 0, 0x80};
  cInput in;
  for (int i = 0; i < 6; ++i) {
    in.m_wDir = kDir[i];
    in.m_wButton = kButton[i];
    RecordReplayStep(g_ReplayCur, in);
  }
  g_ReplayCur.Rewind();
  cInput out;
  for (int i = 0; i < 6; ++i) {
    // A value that no step recorded is put in first, so a playback that left the word alone would
    // show.
    out.m_wButton = 0xFFFF;
    ASSERT_EQ(PlayReplayStep(g_ReplayCur, out), 0);
    EXPECT_EQ(out.m_wDir, kDir[i]);
    EXPECT_EQ(out.m_wButton, kButton[i]);
    EXPECT_EQ(out.m_nDirCode, DirectionCode(kDir[i]));
  }
  // Both words are set so that the step past the end, which returns 1, can be seen to clear them.
  out.m_wDir = kDirBitLeft;
  out.m_wButton = 1;
  EXPECT_EQ(PlayReplayStep(g_ReplayCur, out), 1);
  EXPECT_EQ(out.m_wDir, 0);
  EXPECT_EQ(out.m_wButton, 0);
  // Recording off: nothing appended.
  g_SystemData.m_bReplayKey = 0;
  RecordReplayStep(g_ReplayCur, in);
  EXPECT_EQ(g_ReplayCur.m_Dir.Steps(), 6);
}

}  // namespace
}  // namespace qvtest
