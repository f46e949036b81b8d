// The sound-effect descriptions of the start-up: the 17 built-in effects
// first, then the Sound database from its entry 1 on.
#include "game/graphics/sound_table.h"

#include <gtest/gtest.h>

#include "data_model/media.h"

namespace {

std::vector<std::string> SystemSounds() {
  std::vector<std::string> v;
  for (int i = 0; i < 17; ++i) v.push_back("wave\\sys" + std::to_string(i) + ".wav");
  return v;
}

std::vector<cSound> DbSounds(int n) {
  std::vector<cSound> v(n);
  for (int i = 0; i < n; ++i) v[i].m_strPath = "wave\\db" + std::to_string(i) + ".wav";
  return v;
}

TEST(SoundTable, BuiltInEffectsThenTheDatabase) {
  std::vector<DSSOUNDDESC> v;
  // Only entry 0 of the database: the built-in effects alone.
  BuildSoundDescs(SystemSounds(), DbSounds(1), v);
  ASSERT_EQ(v.size(), 17u);
  EXPECT_STREQ(v[0].szFile, "wave\\sys0.wav");
  EXPECT_STREQ(v[16].szFile, "wave\\sys16.wav");
  // Three records: two more entries, 17 from record 1.
  BuildSoundDescs(SystemSounds(), DbSounds(3), v);
  ASSERT_EQ(v.size(), 19u);
  EXPECT_STREQ(v[16].szFile, "wave\\sys16.wav");
  EXPECT_STREQ(v[17].szFile, "wave\\db1.wav");
  EXPECT_STREQ(v[18].szFile, "wave\\db2.wav");
  for (const DSSOUNDDESC& d : v) {
    EXPECT_EQ(d.nCount, 1);
    EXPECT_EQ(d.nVolume, 0);
  }
}

TEST(SoundTable, AlwaysTheBuiltInEntries) {
  EXPECT_EQ(SoundTableSize(0), 17u);
  EXPECT_EQ(SoundTableSize(1), 17u);
  EXPECT_EQ(SoundTableSize(2), 18u);
  std::vector<DSSOUNDDESC> v;
  // An empty database and a short built-in list leave empty names.
  BuildSoundDescs({"wave\\a.wav"}, {}, v);
  ASSERT_EQ(v.size(), 17u);
  EXPECT_STREQ(v[0].szFile, "wave\\a.wav");
  EXPECT_STREQ(v[1].szFile, "");
  // A name too long for an entry is cut to fit.
  std::vector<cSound> vDb = DbSounds(2);
  vDb[1].m_strPath.assign(400, 'x');
  BuildSoundDescs(SystemSounds(), vDb, v);
  EXPECT_EQ(std::string(v[17].szFile), std::string(259, 'x'));
}

}  // namespace
