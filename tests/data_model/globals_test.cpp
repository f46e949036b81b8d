// The global data objects before any start-up code ran, the path table and
// the label tables.
#include "data_model/globals.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "base/platform.h"
#include "tests/support/temp_dir.h"

namespace {

// Nothing in this program changes the global objects, so they still hold
// what static construction gave them.
TEST(GlobalsTest, UsableWithDefaultsBeforeStartUp) {
  // Built after the path table, the configuration took its template stage
  // from it.
  EXPECT_EQ(EditConfig.m_strNewStage, "data\\lumd\\Default.lumd_***");
  EXPECT_EQ(EditConfig.m_nPltSource, 1);
  EXPECT_EQ(EditConfig.m_strConvFolder, "bmp\\convert");
  for (const cWindowPos& pos : EditConfig.m_vWndPos) {
    // Windows start without a valid stored position but with the show flag already on.
    EXPECT_EQ(pos.m_bValid, 0);
    EXPECT_EQ(pos.m_bShow, 1);
  }
  EXPECT_EQ(SheetSize.m_dRateX, 0.0);
  EXPECT_TRUE(SheetSize.m_strFont.empty());
  EXPECT_TRUE(g_vGValInfo.empty());
  EXPECT_EQ(g_App.m_hInstance, nullptr);
  // Index 9 is the last of the ten colour labels, so this shows the table filled to its end.
  EXPECT_EQ(std::string(g_strColorName[9]), "4色");
}

TEST(GlobalsTest, PathTable) {
  // Indexes 0 to 48 are in use. The cases below also ask for -1 and 49, one step outside either
  // end, and expect an empty string.
  EXPECT_EQ(g_DataPath.Size(), 49);
  // The odd indexes from 7 to 37 are left out of this list because the loop after it checks them
  // as templates.
  struct {
    int n;
    const char* path;
  } const kCases[] = {
      {0, "data\\"},
      {1, "default\\"},
      {2, "data\\lumd\\old_ver\\"},
      {3, "data\\work\\"},
      {4, "e_data\\SheetSize.dat"},
      {5, "e_data\\EditConfig.dat"},
      {6, "data\\PrjOption.dat"},
      {8, "data\\CommonPalette.tosva"},
      {10, "data\\GValInfo.dat"},
      {12, "data\\lumd\\Default.lumd_***"},
      {14, "data\\WorldMap.dat"},
      {16, "data\\database\\AnimeSet.dat"},
      {18, "data\\database\\Anime.dat"},
      {20, "data\\database\\Bmp_CharaExc.dat"},
      {22, "data\\database\\SwordType.dat"},
      {24, "data\\database\\Effect.dat"},
      {26, "data\\database\\CharaEffect.dat"},
      {28, "data\\database\\ScrEffect.dat"},
      {30, "data\\database\\Picture.dat"},
      {32, "data\\database\\Sound.dat"},
      {34, "data\\database\\Bgm.dat"},
      {36, "data\\System.dat"},
      {38, "data\\lumd\\c"},
      {39, "user_data\\story\\"},
      {40, "user_data\\challenge\\"},
      {41, "user_data\\free\\"},
      {42, "user_data\\story\\Story"},
      {43, "user_data\\challenge\\Challenge.dat"},
      {44, "user_data\\Option.dat"},
      {45, "user_data\\"},
      {46, "user_data\\KeyConfig.dat"},
      {47, "user_data\\Boot.dat"},
      {48, "user_data\\Window.dat"},
      {-1, ""},
      {49, ""},
  };
  for (const auto& c : kCases) EXPECT_EQ(std::string(g_DataPath[c.n]), c.path) << c.n;
  // Every project file from 6 to 37 is followed by its template.
  for (int n = kPathPrjOption; n <= kPathSystem; n += 2) {
    std::string strData = g_DataPath[n];
    // substr(5) below cuts the five characters of "data\\", so the prefix has to be there first.
    // For n = 6, "data\\PrjOption.dat" calls for "default\\PrjOption.dat" at 7.
    ASSERT_EQ(strData.rfind("data\\", 0), 0u) << n;
    EXPECT_EQ(std::string(g_DataPath[n + 1]), "default\\" + strData.substr(5)) << n;
  }
  // The last named index is the table size less one, which ties the constants to the 49 entries.
  EXPECT_EQ(kPathWindow, 48);
}

TEST(GlobalsTest, LabelLookupsInAndOutOfRange) {
  struct {
    const cLabelTable& table;
    int nCount;  // labels before the empty end
    int n;
    const char* label;
  } const kCases[] = {
      {g_strColorName, 10, 0, "なし"},
      {g_strColorName, 10, 8, "青紫"},
      {g_strColorName, 10, 10, ""},
      {g_strColorName, 10, 11, ""},
      {g_strColorName, 10, -1, ""},
      {g_strPltSource, 4, 0, "上記ステージのパレットをそのまま使用"},
      {g_strPltSource, 4, 3, "ステージパレットファイルからコピー"},
      {g_strPltSource, 4, 4, ""},
      {g_strPltSource, 4, 100, ""},
      {g_strFileKind, 4, 0, "tosva"},
      {g_strFileKind, 4, kFileStage, "lumd"},
      {g_strFileKind, 4, 2, "kavr"},
      {g_strFileKind, 4, 3, "rkg"},
      {g_strFileKind, 4, 4, ""},
      {g_strFileKind, 4, -5, ""},
  };
  for (const auto& c : kCases) {
    // Count() stops at the empty end entry, so a table can hold more entries than it has labels.
    // The file kinds have no such entry, and there Count() and Size() are both 4.
    EXPECT_EQ(c.table.Count(), c.nCount);
    // The end entry, an index past the table and a negative index give the same empty string, so a
    // caller can look up a stored number without checking its range first.
    EXPECT_EQ(std::string(c.table[c.n]), c.label) << c.n;
  }
  // The file kinds have no end entry.
  EXPECT_EQ(g_strFileKind.Size(), 4);
}

TEST(GlobalsTest, FoldersCreatedInOrderAndFailuresPassedOver) {
  qvtest::TempDir dir;
  // A plain file stands where the folder "bmp" would go, so neither that folder nor anything under
  // it can be made. The other folders must appear all the same.
  qvtest::WriteFileBytes("bmp", "a file in the way");
  // The test helpers take forward slashes and the program's own paths use backslashes; both lead
  // to the same folder.
  qvtest::WriteFileBytes("data/keep.txt", "kept");
  CreateFolders(g_strEditorFolder);
  CreateFolders(g_strProjectFolder);
  const char* const kMade[] = {"e_data", "e_bmp", "user_data\\welm", "data\\lumd\\old_ver", "data\\kavr",
                               "wave",   "bgm"};
  for (const char* p : kMade) EXPECT_TRUE(PlatformIsFolder(p)) << p;
  EXPECT_EQ(g_strEditorFolder.Count(), 2);
  EXPECT_EQ(g_strProjectFolder.Count(), 22);
  // A creation that fails must not remove or replace what holds the name.
  EXPECT_EQ(qvtest::ReadFileBytes("bmp"), "a file in the way");
  EXPECT_FALSE(PlatformExists("bmp\\back"));
  // "data" was there before the calls with a file in it, and making folders inside it leaves that
  // file alone.
  EXPECT_EQ(qvtest::ReadFileBytes("data/keep.txt"), "kept");
}

}  // namespace
