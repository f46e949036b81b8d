// The template folder of a new project: the files the build wrote, the same
// files written again by this build of the writer, and their contents.
#include "tools/default_data/default_template.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "data_model/serial.h"
#include "data_model/system_data.h"
#include "data_model/world_map.h"
#include "tests/data_model/hand_bytes.h"
#include "tests/support/temp_dir.h"
#include "tests/tools/default_data/template_files.h"

namespace {

namespace fs = std::filesystem;
using qvtest::ReadFileBytes;
using qvtest::ReadTree;
using qvtest::U32;

const char* const kTemplateFiles[] = {"PrjOption.dat",
                                      "CommonPalette.tosva",
                                      "GValInfo.dat",
                                      "WorldMap.dat",
                                      "System.dat",
                                      "database/AnimeSet.dat",
                                      "database/Anime.dat",
                                      "database/Bmp_CharaExc.dat",
                                      "database/SwordType.dat",
                                      "database/Effect.dat",
                                      "database/CharaEffect.dat",
                                      "database/ScrEffect.dat",
                                      "database/Picture.dat",
                                      "database/Sound.dat",
                                      "database/Bgm.dat",
                                      "lumd/Default.lumd_896"};

class DefaultTemplateTest : public ::testing::Test {
 protected:
  void SetUp() override { cSerial::SetSerialVersion(cSerial::kVersion, 0); }
  qvtest::TempDir dir_;
};

// The build wrote the folder with the native tool; a test program of a
// Windows build writing the same bytes shows that every configuration ships
// one template.
TEST_F(DefaultTemplateTest, ThisBuildWritesTheBytesTheBuildShips) {
  std::string strFailed;
  ASSERT_EQ(WriteDefaultTemplate(".", strFailed), 1) << strFailed;
  auto written = ReadTree("default");
  auto built = ReadTree(qvtest::BuiltTemplate());
  ASSERT_FALSE(built.empty());
  qvtest::ExpectSameFiles(built, written);
}

TEST_F(DefaultTemplateTest, EveryFileIsThereAndOfThisVersion) {
  auto built = ReadTree(qvtest::BuiltTemplate());
  for (const char* pName : kTemplateFiles) {
    auto it = built.find(pName);
    ASSERT_NE(it, built.end()) << pName;
    EXPECT_EQ(it->second.substr(0, 4), U32(cSerial::kVersion)) << pName;
  }
}

TEST_F(DefaultTemplateTest, VariableNamesAreAThousandEmptyNames) {
  std::string expected = U32(896) + U32(1000);
  for (int i = 0; i < 1000; ++i) expected += U32(0) + U32(1) + U32(1);
  EXPECT_TRUE(ReadFileBytes(qvtest::BuiltTemplate() / "GValInfo.dat") == expected);
}

TEST_F(DefaultTemplateTest, TheWorldMapHasChipsToPaintWith) {
  cEdWorldMap map;
  ASSERT_EQ(map.Load((qvtest::BuiltTemplate() / "WorldMap.dat").string().c_str()), 1);
  ASSERT_EQ(map.m_vChip.size(), 10u);
  for (uint32_t i = 0; i < 10; ++i) {
    EXPECT_EQ(map.m_vChip[i].m_nGraphic, i);
    EXPECT_EQ(map.m_vChip[i].m_bBlock, i < 5 ? 1u : 0u);
    EXPECT_EQ(map.m_vChip[i].m_strName, i < 5 ? "移動不可" : "移動可");
  }
  EXPECT_EQ(map.m_nWidth, 20u);
  EXPECT_EQ(map.m_nHeight, 15u);
  EXPECT_EQ(map.m_vCell, std::vector<uint32_t>(32 * 15, 0));
  EXPECT_TRUE(map.m_vEvent.empty());
  ASSERT_EQ(map.m_vTemplate.size(), 1u);
  EXPECT_EQ(map.m_vTemplate[0].m_strName, "デフォルト");
}

// What a new system data leaves open, the template fills as the settings
// pages and older projects have it.
TEST_F(DefaultTemplateTest, SystemDataFillsWhatANewRecordLeavesOpen) {
  cSystemData data;
  ASSERT_EQ(data.Load((qvtest::BuiltTemplate() / "System.dat").string().c_str()), 1);
  const char* const kOptionMenu[] = {"カラー", "BGM", "SE", "ランキング登録", "ランキング登録名", "もどる"};
  ASSERT_EQ(data.m_vOptionMenu.size(), 6u);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(data.m_vOptionMenu[i].m_strText, kOptionMenu[i]);
    EXPECT_EQ(data.m_vOptionMenu[i].m_bEnable, 1u);
  }
  EXPECT_EQ(data.m_strTerm[22], "マップへ戻る");
  EXPECT_EQ(data.m_strTerm[24], "マップへ戻る");
  EXPECT_EQ(data.m_byKeyRed, 0);
  EXPECT_EQ(data.m_byKeyGreen, 177);
  EXPECT_EQ(data.m_byKeyBlue, 0);
  // Everything else is a new record's.
  cSystemData fresh;
  data.m_vOptionMenu = fresh.m_vOptionMenu;
  data.m_strTerm[22] = fresh.m_strTerm[22];
  data.m_byKeyGreen = 0;
  EXPECT_EQ(cSerial::IsEqual(data, fresh), 1);
  EXPECT_EQ(data.m_strTerm, fresh.m_strTerm);
}

// A template left by an earlier build must not keep files this build does
// not write: a stray older stage would be found as a second default stage.
TEST_F(DefaultTemplateTest, WritingAgainLeavesNothingOfTheOldFolder) {
  qvtest::WriteFileBytes("default/lumd/Default.lumd_895", "old");
  qvtest::WriteFileBytes("default/GValInfo.dat", "old");
  std::string strFailed;
  ASSERT_EQ(WriteDefaultTemplate(".", strFailed), 1) << strFailed;
  EXPECT_FALSE(fs::exists("default/lumd/Default.lumd_895"));
  EXPECT_EQ(ReadFileBytes("default/GValInfo.dat").substr(0, 4), U32(896));
}

TEST_F(DefaultTemplateTest, AFolderThatCannotBeMadeIsNamed) {
  qvtest::WriteFileBytes("blocked", "a file where the folder should go");
  std::string strFailed;
  EXPECT_EQ(WriteDefaultTemplate("blocked", strFailed), 0);
  EXPECT_NE(strFailed.find("blocked"), std::string::npos);
}

}  // namespace
