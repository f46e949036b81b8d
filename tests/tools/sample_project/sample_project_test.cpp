// The sample project as a whole: this build of the writer writes the bytes
// the build ships (every configuration ships one sample), its templates are
// the template folder's, and its "System.ini" holds the keys and defaults
// of the system data but a window, ending where the game's reader stops.
#include "tools/sample_project/sample_project.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "data_model/serial.h"
#include "data_model/system_data.h"
#include "tests/support/temp_dir.h"
#include "tests/tools/default_data/template_files.h"
#include "tests/tools/sample_project/media_readers.h"

namespace {

namespace fs = std::filesystem;
using qvtest::ReadTree;

class SampleProjectTest : public ::testing::Test {
 protected:
  void SetUp() override { cSerial::SetSerialVersion(cSerial::kVersion, 0); }
  qvtest::TempDir dir_;
};

TEST_F(SampleProjectTest, ThisBuildWritesTheBytesTheBuildShips) {
  std::string strFailed;
  ASSERT_EQ(WriteSampleProject(".", strFailed), 1) << strFailed;
  auto written = ReadTree(kSampleFolder);
  auto built = ReadTree(qvtest::BuiltSample());
  ASSERT_FALSE(built.empty());
  // The Ogg Vorbis files come from the build's encoder, not from the writer.
  for (const std::string& strName : MusicNames()) {
    EXPECT_EQ(built.erase("bgm/" + strName + ".ogg"), 1u) << strName;
  }
  qvtest::ExpectSameFiles(built, written);
}

TEST_F(SampleProjectTest, ItsTemplatesAreTheTemplateFolder) {
  auto sample = ReadTree(qvtest::BuiltSample() / "default");
  auto templ = ReadTree(qvtest::BuiltTemplate());
  ASSERT_FALSE(templ.empty());
  qvtest::ExpectSameFiles(templ, sample);
}

// The sample opens in a window; every other key keeps its default.
TEST_F(SampleProjectTest, SystemIniHoldsTheKeysAndDefaultsOfTheSystemData) {
  cSystemData data;
  ASSERT_EQ(data.Load(qvtest::ProjectFile(qvtest::BuiltSample(), "data\\System.dat").string().c_str()), 1);
  std::string expected;
  for (const cSysOption& opt : data.m_vIniOption) {
    expected +=
        opt.m_strKey + "=" + (opt.m_bText ? opt.m_strDefault : std::to_string(opt.m_nDefault)) + "\r\n";
  }
  const std::string ini = qvtest::ReadFileBytes(qvtest::BuiltSample() / "System.ini");
  EXPECT_EQ(ini.substr(0, 26), "Direct3D=2\r\nWindowMode=1\r\n");
  EXPECT_EQ(expected.substr(0, 26), "Direct3D=2\r\nWindowMode=0\r\n");
  EXPECT_EQ(ini.substr(26), expected.substr(26) + "Exit\r\n");
}

// A second run writes over the first and leaves nothing of it behind.
TEST_F(SampleProjectTest, WritingAgainReplacesTheFolder) {
  qvtest::WriteFileBytes(fs::path(kSampleFolder) / "bmp" / "Stale.bmp", "old");
  std::string strFailed;
  ASSERT_EQ(WriteSampleProject(".", strFailed), 1) << strFailed;
  EXPECT_FALSE(fs::exists(fs::path(kSampleFolder) / "bmp" / "Stale.bmp"));
  qvtest::WriteFileBytes("blocked", "a file where the folder should go");
  EXPECT_EQ(WriteSampleProject("blocked", strFailed), 0);
  EXPECT_NE(strFailed.find("blocked"), std::string::npos);
}

TEST_F(SampleProjectTest, MusicRenderingsAreTheEncodersPcmInput) {
  std::string strFailed;
  ASSERT_EQ(WriteMusicRenderings(".", strFailed), 1) << strFailed;
  for (const std::string& strName : MusicNames()) {
    qvtest::cWav wav;
    std::string strError;
    ASSERT_TRUE(qvtest::ReadWav(qvtest::ReadFileBytes(strName + ".wav"), wav, strError))
        << strName << strError;
    EXPECT_EQ(wav.nFormat, 1);
    EXPECT_EQ(wav.nBits, 16);
    EXPECT_EQ(wav.nRate, 22050);
    EXPECT_GT(wav.data.size(), 22050u * 2 * 4) << strName;
  }
}

}  // namespace
