// The sound requests of the game threads, through a recording sink.
#include "game/shell/sound_requests.h"

#include <gtest/gtest.h>

#include "tests/support/recording_sound_sink.h"

namespace {

TEST(SoundRequests, NumbersOfTheBuiltInAndDatabaseSounds) {
  qvtest::cRecordingSoundSink sounds;
  EXPECT_EQ(PlaySE(kSeTimeWarning), 0);
  PlayDbSE(0);        // no sound
  PlayDbSE(3);        // database entry 3 is number 19
  PlayDbSE(-2);       // would reach a built-in sound
  PlayDbSE(0x10001);  // taken as 16 bits: entry 1
  PlayDbSE(0xFFFF);   // -1
  EXPECT_EQ(sounds.m_vPlayed, (std::vector<int>{13, 19, 17}));
}

TEST(SoundRequests, WithoutASinkNothingPlays) {
  ASSERT_EQ(g_pSoundSink, nullptr);
  EXPECT_EQ(PlaySE(1), 0);
  PlayDbSE(1);
}

}  // namespace
