// The sounds and music of the sample project: every sound effect the system
// data and the Sound database name is a PCM WAV file the sound-effect
// player takes, every MIDI file passes the MIDI file reader's check and
// every Ogg Vorbis file decodes.
#include <gtest/gtest.h>

#include <filesystem>

#include "data_model/database.h"
#include "data_model/serial.h"
#include "data_model/system_data.h"
#include "framework/sound/smf.h"
#include "tests/support/temp_dir.h"
#include "tests/tools/sample_project/media_readers.h"

// Debian's Ogg Vorbis decoder; vorbis_decoder.cpp compiles it.
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace {

namespace fs = std::filesystem;

// Project files are read as this version writes them.
class SampleSoundsTest : public ::testing::Test {
 protected:
  void SetUp() override { cSerial::SetSerialVersion(cSerial::kVersion, 0); }
};

const char* const kMusic[] = {"Title", "WorldMap", "Challenge", "Option", "Stage", "Free"};

std::string SampleBytes(const std::string& strPath) {
  return qvtest::ReadFileBytes(qvtest::ProjectFile(qvtest::BuiltSample(), strPath));
}

void ExpectEffectWav(const std::string& strPath) {
  qvtest::cWav wav;
  std::string strError;
  ASSERT_TRUE(qvtest::ReadWav(SampleBytes(strPath), wav, strError)) << strPath << ": " << strError;
  // The player refuses "fmt " chunks of 19 bytes or more and anything but PCM.
  EXPECT_LT(wav.nFmtSize, 19u) << strPath;
  EXPECT_EQ(wav.nFormat, 1) << strPath;
  // The primary buffer's format, so nothing is converted.
  EXPECT_EQ(wav.nChannels, 1) << strPath;
  EXPECT_EQ(wav.nRate, 22050) << strPath;
  EXPECT_EQ(wav.nBits, 8) << strPath;
  EXPECT_GT(wav.data.size(), 500u) << strPath;
  // Not silence.
  EXPECT_NE(wav.data.find_first_not_of('\x80'), std::string::npos) << strPath;
}

TEST_F(SampleSoundsTest, EverySoundEffectNamedIsAPcmWavFile) {
  cSystemData data;
  ASSERT_EQ(data.Load(qvtest::ProjectFile(qvtest::BuiltSample(), "data\\System.dat").string().c_str()), 1);
  ASSERT_EQ(data.m_strSound.size(), 17u);
  for (const std::string& strPath : data.m_strSound) {
    ASSERT_FALSE(strPath.empty());
    ExpectEffectWav(strPath);
  }
  std::vector<cSound> sounds;
  ASSERT_EQ(
      LoadVector(sounds,
                 qvtest::ProjectFile(qvtest::BuiltSample(), "data\\database\\Sound.dat").string().c_str()),
      1);
  ASSERT_GT(sounds.size(), 1u);
  for (size_t i = 1; i < sounds.size(); ++i) ExpectEffectWav(sounds[i].m_strPath);
  ExpectEffectWav("wave\\free.wav");
}

TEST_F(SampleSoundsTest, EveryMidiFilePassesTheReadersCheck) {
  for (const char* pName : kMusic) {
    const std::string strPath = std::string("bgm\\") + pName + ".mid";
    const std::string bytes = SampleBytes(strPath);
    std::string strReason;
    EXPECT_TRUE(cSmf::CheckBytes(bytes.data(), bytes.size(), &strReason)) << strPath << ": " << strReason;
    qvtest::cSmfSummary smf;
    std::string strError;
    ASSERT_TRUE(qvtest::CheckSmf(bytes, smf, strError)) << strPath << ": " << strError;
    EXPECT_EQ(smf.nFormat, 1) << strPath;
    EXPECT_GE(smf.nTracks, 3) << strPath;
    EXPECT_EQ(smf.nDivision, 480) << strPath;
    EXPECT_GT(smf.nTempo, 0u) << strPath;
    EXPECT_GT(smf.nNotes, 8) << strPath;
  }
}

TEST_F(SampleSoundsTest, EveryOggFileDecodes) {
  for (const char* pName : kMusic) {
    const std::string bytes = SampleBytes(std::string("bgm\\") + pName + ".ogg");
    ASSERT_FALSE(bytes.empty()) << pName;
    int nChannels = 0, nRate = 0;
    short* pOut = nullptr;
    int nSamples = stb_vorbis_decode_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                            static_cast<int>(bytes.size()), &nChannels, &nRate, &pOut);
    EXPECT_GT(nSamples, 22050 * 4) << pName;  // several seconds
    EXPECT_EQ(nChannels, 1) << pName;
    EXPECT_EQ(nRate, 22050) << pName;
    free(pOut);
  }
}

// The music database and the system data name music the project has.
TEST_F(SampleSoundsTest, EveryPieceOfMusicNamedExists) {
  std::vector<cBgm> bgm;
  ASSERT_EQ(
      LoadVector(bgm, qvtest::ProjectFile(qvtest::BuiltSample(), "data\\database\\Bgm.dat").string().c_str()),
      1);
  ASSERT_GT(bgm.size(), 4u);
  for (size_t i = 1; i < bgm.size(); ++i) {
    EXPECT_TRUE(fs::is_regular_file(qvtest::ProjectFile(qvtest::BuiltSample(), bgm[i].m_strPath)))
        << bgm[i].m_strPath;
  }
}

}  // namespace
