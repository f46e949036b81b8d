// The Ogg player on its own thread: a piece plays once or as often as the
// loop count says, without end on the endless count, at its volume, into
// the output opened for its format; stopping never waits for the device,
// and without a device a piece plays silently until it is stopped.
#include "framework/sound/vox/vox_engine.h"

#include <gtest/gtest.h>

#include <cmath>

#include "framework/sound/vox/vox_api.h"
#include "tests/framework/sound/vox/vox_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace qvtest;

class VoxEngineTest : public ::testing::Test {
 protected:
  VoxEngineTest() : sink_(std::make_shared<sVoxSink>()), engine_(RecordingOut(sink_)) {}

  // Waits until the piece is over and its device closed.
  bool WaitForEnd() {
    return sink_->WaitFor([&] {
      return !sink_->bOpen && !sink_->vCalls.empty() && sink_->vCalls.back() == "Close" &&
             !engine_.IsPlaying();
    });
  }
  std::vector<int16_t> Pcm() {
    std::lock_guard<std::mutex> hold(sink_->lock);
    return sink_->vPcm;
  }

  std::shared_ptr<sVoxSink> sink_;
  cVoxEngine engine_;
};

TEST_F(VoxEngineTest, LoopCountZeroPlaysOnce) {
  const sPcm pcm = DecodeDirectly(VoxMusic("stereo.ogg"));
  ASSERT_TRUE(engine_.Open(VoxMusic("stereo.ogg").c_str()));
  EXPECT_FALSE(engine_.IsPlaying());
  ASSERT_TRUE(engine_.Play());
  ASSERT_TRUE(WaitForEnd());
  EXPECT_EQ(Pcm(), pcm.vSamples);
  EXPECT_EQ(sink_->Calls(), (std::vector<std::string>{"Open 2 44100", "Drain", "Close"}));
}

TEST_F(VoxEngineTest, LoopCountRepeatsThePieceThatOftenAndPlayStartsAgain) {
  const sPcm pcm = DecodeDirectly(VoxMusic("mono.ogg"));
  ASSERT_TRUE(engine_.Open(VoxMusic("mono.ogg").c_str()));
  engine_.SetLoop(2);
  ASSERT_TRUE(engine_.Play());
  ASSERT_TRUE(WaitForEnd());
  EXPECT_EQ(Pcm(), Repeated(pcm.vSamples, 3));
  // Each start counts again from the beginning of the piece.
  ASSERT_TRUE(engine_.Play());
  ASSERT_TRUE(WaitForEnd());
  EXPECT_EQ(Pcm(), Repeated(pcm.vSamples, 6));
  EXPECT_EQ(sink_->Calls(),
            (std::vector<std::string>{"Open 1 22050", "Drain", "Close", "Open 1 22050", "Drain", "Close"}));
}

TEST_F(VoxEngineTest, TheEndlessCountLoopsUntilStopped) {
  const sPcm pcm = DecodeDirectly(VoxMusic("mono.ogg"));
  const size_t nFrames = pcm.vSamples.size();
  sink_->nBlockAfter = nFrames * 5 + 100;  // then the device is full until the stop
  ASSERT_TRUE(engine_.Open(VoxMusic("mono.ogg").c_str()));
  engine_.SetLoop(kVoxLoopEndless);
  ASSERT_TRUE(engine_.Play());
  ASSERT_TRUE(sink_->WaitFor([&] { return sink_->bBlocked; }));
  EXPECT_TRUE(engine_.IsPlaying());
  engine_.Stop();
  ASSERT_TRUE(WaitForEnd());
  const std::vector<int16_t> v = Pcm();
  ASSERT_GE(v.size(), nFrames * 5);
  const std::vector<int16_t> five = Repeated(pcm.vSamples, 5);
  EXPECT_TRUE(std::equal(five.begin(), five.end(), v.begin()));
  EXPECT_EQ(sink_->Calls(), (std::vector<std::string>{"Open 1 22050", "Close"}));
}

TEST_F(VoxEngineTest, VolumeScalesTheSamplesAndResetRestoresFullVolumeAndOnePass) {
  const sPcm pcm = DecodeDirectly(VoxMusic("mono.ogg"));
  ASSERT_TRUE(engine_.Open(VoxMusic("mono.ogg").c_str()));
  engine_.SetVolume(0.5f);
  engine_.SetLoop(3);
  ASSERT_TRUE(engine_.Play());
  ASSERT_TRUE(WaitForEnd());
  std::vector<int16_t> half;
  for (int16_t s : pcm.vSamples) half.push_back(static_cast<int16_t>(std::lround(s * 0.5f)));
  EXPECT_EQ(Pcm(), Repeated(half, 4));

  engine_.Reset();
  EXPECT_EQ(engine_.Volume(), 1.0f);
  EXPECT_EQ(engine_.Loop(), 0u);
  EXPECT_FALSE(engine_.Play());  // the file went too
  ASSERT_TRUE(engine_.Open(VoxMusic("mono.ogg").c_str()));
  sink_->vPcm.clear();
  ASSERT_TRUE(engine_.Play());
  ASSERT_TRUE(WaitForEnd());
  EXPECT_EQ(Pcm(), pcm.vSamples);
}

TEST_F(VoxEngineTest, VolumeIsAFactorFromSilenceToFull) {
  for (const auto& c : {std::make_pair(0.25f, 0.25f), std::make_pair(2.0f, 1.0f), std::make_pair(-1.0f, 0.0f),
                        std::make_pair(std::nanf(""), 0.0f)}) {
    engine_.SetVolume(c.first);
    EXPECT_EQ(engine_.Volume(), c.second) << c.first;
  }
}

TEST_F(VoxEngineTest, OpeningStopsWhatPlaysAndAFileThatFailsLeavesNothingToPlay) {
  TempDir dir;
  WriteFileBytes(dir.path() / "bad.ogg", "not Ogg");
  sink_->nBlockAfter = 1;
  ASSERT_TRUE(engine_.Open(VoxMusic("stereo.ogg").c_str()));
  engine_.SetLoop(kVoxLoopEndless);
  ASSERT_TRUE(engine_.Play());
  ASSERT_TRUE(sink_->WaitFor([&] { return sink_->bBlocked; }));
  EXPECT_FALSE(engine_.Open("bad.ogg"));
  EXPECT_FALSE(engine_.IsPlaying());
  ASSERT_TRUE(WaitForEnd());
  EXPECT_FALSE(engine_.Play());
  EXPECT_FALSE(engine_.Open("missing.ogg"));
  EXPECT_FALSE(engine_.Play());
}

// Without a device the piece counts as playing, silently, until stopped;
// a new start tries the device again.
TEST_F(VoxEngineTest, WithoutADevicePlaysSilentlyUntilStopped) {
  sink_->bNoDevice = true;
  ASSERT_TRUE(engine_.Open(VoxMusic("mono.ogg").c_str()));
  ASSERT_TRUE(engine_.Play());
  ASSERT_TRUE(sink_->WaitFor([&] { return !sink_->vCalls.empty(); }));
  EXPECT_TRUE(engine_.IsPlaying());
  ASSERT_TRUE(engine_.Play());
  ASSERT_TRUE(sink_->WaitFor([&] { return sink_->vCalls.size() == 2; }));
  engine_.Stop();
  EXPECT_FALSE(engine_.IsPlaying());
  EXPECT_EQ(sink_->Calls(), (std::vector<std::string>{"Open 1 22050", "Open 1 22050"}));
  EXPECT_TRUE(Pcm().empty());
}

// A player deleted while its device is full ends at once.
TEST(VoxEngineEndTest, DeletingAPlayingPlayerEndsItsThread) {
  auto sink = std::make_shared<sVoxSink>();
  sink->nBlockAfter = 1;
  {
    cVoxEngine engine(RecordingOut(sink));
    ASSERT_TRUE(engine.Open(VoxMusic("mono.ogg").c_str()));
    ASSERT_TRUE(engine.Play());
    ASSERT_TRUE(sink->WaitFor([&] { return sink->bBlocked; }));
  }
  EXPECT_EQ(sink->Calls().back(), "Close");
}

}  // namespace
